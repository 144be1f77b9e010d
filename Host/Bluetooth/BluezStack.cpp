/*
 * Drives BlueZ over one D-Bus connection, and reads signal strength and version data straight from
 * the HCI device. A background thread dispatches incoming calls, so BlueZ can ask the exported
 * agent object for PINs and hand new serial links to the exported profile object. Outgoing calls
 * share the connection under busLock_; PINs and connected addresses are under pinLock_, serial
 * bridges under portLock_. Incoming handlers run with busLock_ already held and then take one of
 * the other two, so no code may wait for busLock_ while holding pinLock_ or portLock_.
 */
#include "Bluetooth/BluezStack.h"
#include "Bluetooth/SdpRecordXml.h"

#include <bluetooth/bluetooth.h>
#include <bluetooth/hci.h>
#include <bluetooth/hci_lib.h>
#include <bluetooth/rfcomm.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Bluetooth/StreamPtyBridge.h"
#include "Utils/Logging/ProgramLog.h"

namespace Bluetooth {

namespace {

constexpr const char* kService = "org.bluez";
constexpr const char* kAdapterInterface = "org.bluez.Adapter1";
constexpr const char* kDeviceInterface = "org.bluez.Device1";

// Frees an sd-bus error and message at the end of a scope.
struct CallScope {
  // Both members start out empty, and freeing them in that state does nothing, so a scope may end
  // before a call was made.
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  ~CallScope() {
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
  }
  std::string Text() const {
    return std::string(error.name ? error.name : "") + (error.message ? std::string(": ") + error.message : "");
  }
};

// bdaddr_t stores the least significant byte first: for 0x001122AABBCC, b[0] is 0xCC and b[5] is
// 0x00.
bdaddr_t ToBdaddr(BtAddress address) {
  bdaddr_t out{};
  for (int i = 0; i < 6; ++i) out.b[i] = static_cast<std::uint8_t>((address >> (8 * i)) & 0xFF);
  return out;
}

// The address in an object path's last element ("dev_AA_BB_CC_DD_EE_FF").
std::optional<BtAddress> AddressOfDevicePath(const std::string& path) {
  // The 5 below is the length of "/dev_". A path that goes on below the device leaves more than 17
  // characters, which ParseColonAddress refuses.
  const std::size_t at = path.rfind("/dev_");
  if (at == std::string::npos) return std::nullopt;
  std::string text = path.substr(at + 5);
  for (char& c : text)
    if (c == '_') c = ':';
  return ParseColonAddress(text);
}

BluezStack* Self(void* userdata) { return static_cast<BluezStack*>(userdata); }

int OnEmptyReply(sd_bus_message* m, void*, sd_bus_error*) { return sd_bus_reply_method_return(m, ""); }

// Answers with the PIN stored by SetPin for the device that BlueZ names, or rejects the request.
// PinFor takes only pinLock_, which matters because the dispatching thread already holds busLock_.
int OnRequestPinCode(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const char* device = nullptr;
  if (sd_bus_message_read(m, "o", &device) < 0 || !device)
    return sd_bus_error_set(error, "org.bluez.Error.Rejected", "bad request");
  const auto pin = Self(userdata)->PinFor(device);
  if (!pin) return sd_bus_error_set(error, "org.bluez.Error.Rejected", "no PIN for this device");
  return sd_bus_reply_method_return(m, "s", pin->c_str());
}

int OnRequestPasskey(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const char* device = nullptr;
  if (sd_bus_message_read(m, "o", &device) < 0 || !device)
    return sd_bus_error_set(error, "org.bluez.Error.Rejected", "bad request");
  const auto pin = Self(userdata)->PinFor(device);
  // A passkey is a number from 0 to 999999, so only one to six digits pass. "0042" is sent as 42;
  // the length check also keeps strtoul from overflowing.
  if (!pin || pin->empty() || pin->size() > 6 || pin->find_first_not_of("0123456789") != std::string::npos)
    return sd_bus_error_set(error, "org.bluez.Error.Rejected", "no numeric PIN for this device");
  return sd_bus_reply_method_return(m, "u", static_cast<std::uint32_t>(std::strtoul(pin->c_str(), nullptr, 10)));
}

// Confirmation and authorisation only for a device we were given a PIN for: an unknown peer
// does not get in by asking.
int OnConfirm(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const char* device = nullptr;
  // Only the leading object path is read. The passkey of RequestConfirmation and the UUID of
  // AuthorizeService follow it and play no part in the decision.
  if (sd_bus_message_read(m, "o", &device) < 0 || !device || !Self(userdata)->PinFor(device))
    return sd_bus_error_set(error, "org.bluez.Error.Rejected", "not the device being paired");
  return sd_bus_reply_method_return(m, "");
}

// The methods BlueZ calls on the agent. Handlers get the BluezStack as userdata and run inside
// sd_bus_process, in Serve or in Authenticate, with busLock_ held. A handler that locked busLock_
// again would deadlock.
const sd_bus_vtable kAgentVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Release", "", "", OnEmptyReply, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("RequestPinCode", "o", "s", OnRequestPinCode, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("RequestPasskey", "o", "u", OnRequestPasskey, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("DisplayPinCode", "os", "", OnEmptyReply, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("DisplayPasskey", "ouq", "", OnEmptyReply, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("RequestConfirmation", "ou", "", OnConfirm, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("RequestAuthorization", "o", "", OnConfirm, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("AuthorizeService", "os", "", OnConfirm, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Cancel", "", "", OnEmptyReply, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

// Takes the descriptor of a newly connected peer and hands it to AcceptServiceLink. The dictionary
// of extra properties that follows it is left unread.
int OnNewConnection(sd_bus_message* m, void* userdata, sd_bus_error* error) {
  const char* device = nullptr;
  int fd = -1;
  if (sd_bus_message_read(m, "oh", &device, &fd) < 0 || fd < 0)
    return sd_bus_error_set(error, "org.bluez.Error.Rejected", "bad connection");
  // The message owns its descriptor.
  const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  // The duplicate outlives the message, whose own descriptor is closed when the message is freed.
  // The 3 in the call above keeps the copy clear of the standard streams.
  if (own < 0) return sd_bus_error_set(error, "org.bluez.Error.Rejected", "descriptor");
  Self(userdata)->AcceptServiceLink(own);
  return sd_bus_reply_method_return(m, "");
}

// The device path is not read: there is one service link at most, so that is the one dropped.
int OnRequestDisconnection(sd_bus_message* m, void* userdata, sd_bus_error*) {
  Self(userdata)->DropServiceLink();
  return sd_bus_reply_method_return(m, "");
}

const sd_bus_vtable kProfileVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Release", "", "", OnEmptyReply, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("NewConnection", "oha{sv}", "", OnNewConnection, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("RequestDisconnection", "o", "", OnRequestDisconnection, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

// One a{sv} entry appended: key and a variant of a basic type.
template <class T>
int AppendOption(sd_bus_message* m, const char* key, const char* type, T value) {
  // A dictionary entry wraps the key and a variant, which wraps the value, hence two containers
  // opened and two closed. The first failure skips the remaining steps and is returned. As the
  // append is variadic, T must match the type code: an int for "b", a C string for "s".
  int r = sd_bus_message_open_container(m, 'e', "sv");
  if (r >= 0) r = sd_bus_message_append(m, "s", key);
  if (r >= 0) r = sd_bus_message_open_container(m, 'v', type);
  if (r >= 0) r = sd_bus_message_append(m, type, value);
  if (r >= 0) r = sd_bus_message_close_container(m);
  if (r >= 0) r = sd_bus_message_close_container(m);
  return r;
}

}  // namespace

// Connects, exports the two objects, registers the agent and starts the serving thread last, so
// nothing here needs busLock_. If the connection or the pipe fails, bus_ stays null and the public
// methods that use the bus return early. A failed agent registration is only noted in lastError_;
// the rest still works.
BluezStack::BluezStack(BluezOptions options) : options_(std::move(options)) {
  int r = 0;
  if (!options_.busAddress.empty()) {
    r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, options_.busAddress.c_str());
    // Makes sd-bus say hello to the bus daemon, without which the connection would get no unique
    // name and could not be routed to.
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
  } else {
    r = options_.bus == BluezOptions::Bus::Session ? sd_bus_open_user(&bus_) : sd_bus_open_system(&bus_);
  }
  // The pipe must not block: Serve drains it until a read fails, and Wake must not hang on a full
  // one. sd-bus returns a negative errno while pipe2 sets errno, so the message picks whichever of
  // the two failed.
  if (r < 0 || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    lastError_ = std::string("bus: ") + std::strerror(r < 0 ? -r : errno);
    bus_ = sd_bus_flush_close_unref(bus_);
    return;
  }
  // The objects are exported before BlueZ is told their paths, so they exist by the time it can
  // call them.
  sd_bus_add_object_vtable(bus_, &agentSlot_, options_.agentPath.c_str(), "org.bluez.Agent1", kAgentVtable, this);
  sd_bus_add_object_vtable(bus_, &profileSlot_, options_.profilePath.c_str(), "org.bluez.Profile1", kProfileVtable,
                           this);
  {
    CallScope call;
    // "KeyboardOnly" declares that this side can enter a code but not show one, so BlueZ asks the
    // agent for it.
    r = sd_bus_call_method(bus_, kService, "/org/bluez", "org.bluez.AgentManager1", "RegisterAgent", &call.error,
                           nullptr, "os", options_.agentPath.c_str(), "KeyboardOnly");
    if (r >= 0)
      r = sd_bus_call_method(bus_, kService, "/org/bluez", "org.bluez.AgentManager1", "RequestDefaultAgent",
                             &call.error, nullptr, "o", options_.agentPath.c_str());
    agentRegistered_ = r >= 0;
    if (!agentRegistered_) lastError_ = "agent: " + call.Text();
  }
  serveThread_ = std::thread([this] { Serve(); });
}

// The order matters. The service is unregistered while the bus still works, then the thread is
// stopped and joined, which is why the UnregisterAgent call needs no lock. The slots go before the
// bus they belong to, and the pipe goes last because Wake and Serve use it.
BluezStack::~BluezStack() {
  UnregisterSerialService();
  {
    std::lock_guard<std::mutex> guard(portLock_);
    ports_.clear();
    serviceLink_.reset();
  }
  if (!bus_) return;
  stop_.store(true);
  Wake();
  if (serveThread_.joinable()) serveThread_.join();
  if (agentRegistered_)
    sd_bus_call_method(bus_, kService, "/org/bluez", "org.bluez.AgentManager1", "UnregisterAgent", nullptr, nullptr,
                       "o", options_.agentPath.c_str());
  sd_bus_slot_unref(agentSlot_);
  sd_bus_slot_unref(profileSlot_);
  sd_bus_flush_close_unref(bus_);
  ::close(wake_[0]);
  ::close(wake_[1]);
}

// Ends the poll in Serve early. A full pipe makes the write fail, which does no harm since unread
// bytes already wake the thread.
void BluezStack::Wake() {
  const char byte = 1;
  if (wake_[1] != -1) (void)!::write(wake_[1], &byte, 1);
}

// Dispatches under busLock_ but polls without it, so other threads can make their calls in
// between. Even with no wake-up the loop looks at stop_ again after 50 ms at most.
void BluezStack::Serve() {
  while (!stop_.load()) {
    int fd = -1;
    short events = 0;
    std::uint64_t timeoutUs = 0;
    {
      std::lock_guard<std::mutex> guard(busLock_);
      // One call handles at most one message; a positive result means there may be more, 0 that
      // the queue is empty.
      while (sd_bus_process(bus_, nullptr) > 0) {
      }
      fd = sd_bus_get_fd(bus_);
      events = static_cast<short>(sd_bus_get_events(bus_));
      sd_bus_get_timeout(bus_, &timeoutUs);
    }
    // A call on another thread may have queued requests without the descriptor showing them:
    // the short wait picks them up.
    pollfd fds[2] = {{fd, events, 0}, {wake_[0], POLLIN, 0}};
    ::poll(fds, 2, 50);
    if (fds[1].revents & POLLIN) {
      char drain[64];
      while (::read(wake_[0], drain, sizeof drain) > 0) {
      }
    }
    (void)timeoutUs;
  }
}

std::string BluezStack::GetUniqueName() {
  if (!bus_) return {};
  std::lock_guard<std::mutex> guard(busLock_);
  const char* name = nullptr;
  // The name belongs to the bus, so it is copied into the returned string while the lock is still
  // held.
  return sd_bus_get_unique_name(bus_, &name) >= 0 && name ? name : "";
}

std::string BluezStack::AdapterPath() const { return "/org/bluez/" + options_.adapter; }

// With adapter "hci0", 0x001122AABBCC gives "/org/bluez/hci0/dev_00_11_22_AA_BB_CC". The
// upper-case digits matter, since object paths are case-sensitive.
std::string BluezStack::DevicePath(BtAddress address) const {
  std::string text = FormatColonAddress(address);
  for (char& c : text)
    if (c == ':') c = '_';
  return AdapterPath() + "/dev_" + text;
}

// The caller must hold busLock_. For type 's', `out` must point to a std::string; otherwise it
// must point to the exact type sd-bus writes: int for 'b', std::uint32_t for 'u', std::int16_t for
// 'n'. On failure lastError_ names the property.
bool BluezStack::GetProperty(const std::string& path, const char* interface, const char* name, char type, void* out) {
  CallScope call;
  int r = 0;
  if (type == 's') {
    char* text = nullptr;
    r = sd_bus_get_property_string(bus_, kService, path.c_str(), interface, name, &call.error, &text);
    if (r >= 0) {
      *static_cast<std::string*>(out) = text ? text : "";
      std::free(text);
    }
  } else {
    r = sd_bus_get_property_trivial(bus_, kService, path.c_str(), interface, name, &call.error, type, out);
  }
  if (r < 0) lastError_ = std::string(name) + ": " + call.Text();
  return r >= 0;
}

// The caller must hold busLock_. While waiting for its reply, the call may read and queue
// unrelated requests, so Serve is woken to dispatch them.
bool BluezStack::CallNoArgs(const std::string& path, const char* interface, const char* member) {
  CallScope call;
  const int r = sd_bus_call_method(bus_, kService, path.c_str(), interface, member, &call.error, nullptr, "");
  if (r < 0) lastError_ = std::string(member) + ": " + call.Text();
  Wake();
  return r >= 0;
}

std::optional<HardwareState> BluezStack::GetHardwareState() {
  if (!bus_) return std::nullopt;
  std::lock_guard<std::mutex> guard(busLock_);
  CallScope call;
  // sd-bus writes a boolean as an int; a bool would be too small for it.
  int powered = 0;
  const int r = sd_bus_get_property_trivial(bus_, kService, AdapterPath().c_str(), kAdapterInterface, "Powered",
                                            &call.error, 'b', &powered);
  if (r >= 0) return powered ? HardwareState::Running : HardwareState::Shutdown;
  lastError_ = "Powered: " + call.Text();
  // Nobody owns the service name: the stack itself is not running.
  if (sd_bus_error_has_name(&call.error, SD_BUS_ERROR_SERVICE_UNKNOWN) ||
      sd_bus_error_has_name(&call.error, SD_BUS_ERROR_NAME_HAS_NO_OWNER))
    return std::nullopt;
  // BlueZ answered, or at least owns its name, but the property could not be read, as when the
  // adapter object does not exist.
  return HardwareState::NotPresent;
}

bool BluezStack::SetPowered(bool on) {
  if (!bus_) return false;
  std::lock_guard<std::mutex> guard(busLock_);
  CallScope call;
  const int r = sd_bus_set_property(bus_, kService, AdapterPath().c_str(), kAdapterInterface, "Powered", &call.error,
                                    "b", static_cast<int>(on));
  if (r < 0) lastError_ = "Powered: " + call.Text();
  return r >= 0;
}

// Starts discovery, waits, lists the objects BlueZ knows and keeps the devices of this adapter
// that carry an RSSI. `started` runs without busLock_ and only once discovery has begun. `results`
// is cleared only after the listing succeeded, so earlier failures leave it as it was.
bool BluezStack::Inquire(std::vector<InquiryResult>& results, const std::function<void()>& started) {
  if (!bus_) return false;
  {
    std::lock_guard<std::mutex> guard(busLock_);
    // Classic devices only: the serial profile is not offered over LE.
    sd_bus_message* filter = nullptr;
    // The filter is optional: if building or sending it fails, discovery starts without it.
    if (sd_bus_message_new_method_call(bus_, &filter, kService, AdapterPath().c_str(), kAdapterInterface,
                                       "SetDiscoveryFilter") >= 0 &&
        sd_bus_message_open_container(filter, 'a', "{sv}") >= 0 && AppendOption(filter, "Transport", "s", "bredr") >= 0 &&
        sd_bus_message_close_container(filter) >= 0)
      sd_bus_call(bus_, filter, 0, nullptr, nullptr);
    sd_bus_message_unref(filter);
    if (!CallNoArgs(AdapterPath(), kAdapterInterface, "StartDiscovery")) return false;
  }
  if (started) started();
  // The caller asked to block for the inquiry; the bus thread keeps serving meanwhile.
  if (options_.inquiryMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options_.inquiryMs));
  std::lock_guard<std::mutex> guard(busLock_);
  // Read while the inquiry still runs: BlueZ drops the signal of the devices it heard when the
  // discovery stops, and the signal is what tells a device in reach from one it only remembers.
  CallScope call;
  const int listed = sd_bus_call_method(bus_, kService, "/", "org.freedesktop.DBus.ObjectManager", "GetManagedObjects",
                                        &call.error, &call.reply, "");
  // Stopped before the listing is checked, so a failed listing does not leave discovery running.
  // Setting lastError_ afterwards lets the listing's error win over one from the stop.
  CallNoArgs(AdapterPath(), kAdapterInterface, "StopDiscovery");
  if (listed < 0) {
    lastError_ = "GetManagedObjects: " + call.Text();
    return false;
  }
  results.clear();
  const std::string prefix = AdapterPath() + "/dev_";
  sd_bus_message* m = call.reply;
  if (sd_bus_message_enter_container(m, 'a', "{oa{sa{sv}}}") < 0) return false;
  // Three nested levels follow: object path, then interface name, then property name and value. A
  // container has to be read or skipped to its end before it can be left, so unwanted parts are
  // skipped, not just ignored.
  while (sd_bus_message_enter_container(m, 'e', "oa{sa{sv}}") > 0) {
    const char* path = nullptr;
    sd_bus_message_read(m, "o", &path);
    // rfind from position 0 tests for a prefix, which leaves out devices that belong to another
    // adapter.
    const bool ours = path && std::string(path).rfind(prefix, 0) == 0;
    sd_bus_message_enter_container(m, 'a', "{sa{sv}}");
    while (sd_bus_message_enter_container(m, 'e', "sa{sv}") > 0) {
      const char* interface = nullptr;
      sd_bus_message_read(m, "s", &interface);
      if (!ours || !interface || std::strcmp(interface, kDeviceInterface) != 0) {
        sd_bus_message_skip(m, "a{sv}");
        sd_bus_message_exit_container(m);
        continue;
      }
      // Properties come in no fixed order, so the entry is judged only after the last of them has
      // been read.
      InquiryResult found;
      bool haveAddress = false;
      bool heard = false;  // an RSSI: the device answered this inquiry
      sd_bus_message_enter_container(m, 'a', "{sv}");
      while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
        const char* key = nullptr;
        sd_bus_message_read(m, "s", &key);
        const std::string name = key ? key : "";
        if (name == "Address" || name == "Name") {
          const char* value = nullptr;
          if (sd_bus_message_read(m, "v", "s", &value) >= 0 && value) {
            if (name == "Name") {
              found.name = value;
            } else if (const auto address = ParseColonAddress(value)) {
              found.address = *address;
              haveAddress = true;
            }
          }
        } else {
          // Only the presence of the RSSI counts here; its value is skipped like that of an unused
          // property.
          heard = heard || name == "RSSI";
          sd_bus_message_skip(m, "v");
        }
        sd_bus_message_exit_container(m);
      }
      sd_bus_message_exit_container(m);
      if (haveAddress && heard) results.push_back(found);
      sd_bus_message_exit_container(m);
    }
    // Leaves the interface array first and then the object's own entry, which moves the outer loop
    // to the next object.
    sd_bus_message_exit_container(m);
    sd_bus_message_exit_container(m);
  }
  return true;
}

// Opens no link. It checks that BlueZ has an object for the device and then marks the address,
// which lets ReadRssi fall back on the inquiry's value. busLock_ is released before pinLock_ is
// taken.
bool BluezStack::Connect(BtAddress address) {
  if (!bus_) return false;
  std::string text;
  {
    std::lock_guard<std::mutex> guard(busLock_);
    if (!GetProperty(DevicePath(address), kDeviceInterface, "Address", 's', &text)) return false;
  }
  std::lock_guard<std::mutex> guard(pinLock_);
  connected_.insert(address);
  return true;
}

std::optional<std::uint32_t> BluezStack::GetRemoteClass(BtAddress address) {
  if (!bus_) return std::nullopt;
  std::lock_guard<std::mutex> guard(busLock_);
  std::uint32_t deviceClass = 0;
  if (!GetProperty(DevicePath(address), kDeviceInterface, "Class", 'u', &deviceClass)) return std::nullopt;
  return deviceClass;
}

// Prefers the live value of an open link, read over HCI, and falls back on BlueZ's property for a
// device marked by Connect. The pinLock_ scope ends before busLock_ is taken; holding both in that
// order could deadlock with a PIN request being dispatched.
std::optional<std::int8_t> BluezStack::ReadRssi(BtAddress address) {
  if (const auto rssi = ReadHciRssi(address)) return rssi;
  {
    // The inquiry's value stands for a link only between Connect and Disconnect; a device with
    // no link otherwise reads as none.
    std::lock_guard<std::mutex> guard(pinLock_);
    if (connected_.count(address) == 0) return std::nullopt;
  }
  if (!bus_) return std::nullopt;
  std::lock_guard<std::mutex> guard(busLock_);
  std::int16_t rssi = 0;
  if (!GetProperty(DevicePath(address), kDeviceInterface, "RSSI", 'n', &rssi)) return std::nullopt;
  // The property has 16 bits and the result 8, so -200 becomes -128 instead of wrapping round to
  // 56.
  return static_cast<std::int8_t>(rssi < -128 ? -128 : rssi > 127 ? 127 : rssi);
}

void BluezStack::Disconnect(BtAddress address) {
  std::lock_guard<std::mutex> guard(pinLock_);
  connected_.erase(address);
}

// Only stores the PIN, replacing an earlier one for the address; it is used when BlueZ asks the
// agent during pairing.
bool BluezStack::SetPin(BtAddress address, const std::vector<std::uint8_t>& pin) {
  std::lock_guard<std::mutex> guard(pinLock_);
  pins_[address] = std::string(pin.begin(), pin.end());
  return true;
}

std::optional<std::string> BluezStack::PinFor(const std::string& devicePath) {
  const auto address = AddressOfDevicePath(devicePath);
  if (!address) return std::nullopt;
  std::lock_guard<std::mutex> guard(pinLock_);
  const auto found = pins_.find(*address);
  if (found == pins_.end()) return std::nullopt;
  return found->second;
}

// Pairs with the device unless BlueZ already lists it as paired. busLock_ is held until the answer
// or the timeout, so other bus methods wait that long, and the agent's handlers run on this
// thread.
bool BluezStack::Authenticate(BtAddress address) {
  if (!bus_) return false;
  std::lock_guard<std::mutex> guard(busLock_);
  const std::string path = DevicePath(address);
  int paired = 0;
  if (GetProperty(path, kDeviceInterface, "Paired", 'b', &paired) && paired) return true;
  // Pair asks our agent for the PIN while it runs: this thread serves the bus until the answer.
  CallScope call;
  sd_bus_message* request = nullptr;
  int r = sd_bus_message_new_method_call(bus_, &request, kService, path.c_str(), kDeviceInterface, "Pair");
  // Filled in by the reply callback. A timeout also arrives there, as an error reply, so the loop
  // below ends in that case too.
  struct Pending {
    bool done = false;
    std::string error;
  } pending;
  sd_bus_slot* slot = nullptr;
  if (r >= 0)
    r = sd_bus_call_async(
        bus_, &slot, request,
        [](sd_bus_message* reply, void* userdata, sd_bus_error*) {
          auto* state = static_cast<Pending*>(userdata);
          state->done = true;
          if (const sd_bus_error* error = sd_bus_message_get_error(reply))
            state->error = error->name ? error->name : "error";
          return 0;
        },
        &pending, static_cast<std::uint64_t>(options_.pairTimeoutMs) * 1000u);
  sd_bus_message_unref(request);
  if (r < 0) {
    lastError_ = std::string("Pair: ") + std::strerror(-r);
    return false;
  }
  while (!pending.done) {
    r = sd_bus_process(bus_, nullptr);
    if (r < 0) break;
    // Waits only when nothing was left to process, and for 100 ms at most before looking again.
    if (r == 0) sd_bus_wait(bus_, 100000);
  }
  // Dropping the slot cancels a call still open, so the callback cannot write to `pending` after
  // this function has returned.
  sd_bus_slot_unref(slot);
  Wake();
  // AlreadyExists means the pairing is there already, so it goes on to the final check. That check
  // reads Paired afresh, and its answer is what counts.
  if (!pending.done || (!pending.error.empty() && pending.error != "org.bluez.Error.AlreadyExists")) {
    lastError_ = "Pair: " + (pending.error.empty() ? std::string("no answer") : pending.error);
    return false;
  }
  paired = 0;
  return GetProperty(path, kDeviceInterface, "Paired", 'b', &paired) && paired;
}

// Changes nothing on the link: turning encryption off just succeeds, and turning it on succeeds
// only for a paired device.
bool BluezStack::SetEncryption(BtAddress address, bool on) {
  if (!on) return true;
  if (!bus_) return false;
  std::lock_guard<std::mutex> guard(busLock_);
  int paired = 0;
  return GetProperty(DevicePath(address), kDeviceInterface, "Paired", 'b', &paired) && paired;
}

// Registers the serial profile once. While it is registered, a further call returns true without
// looking at the new settings.
bool BluezStack::RegisterSerialService(const SerialServiceSpec& service) {
  if (!bus_) return false;
  std::lock_guard<std::mutex> guard(busLock_);
  if (serviceRegistered_) return true;
  CallScope call;
  sd_bus_message* request = nullptr;
  int r = sd_bus_message_new_method_call(bus_, &request, kService, "/org/bluez", "org.bluez.ProfileManager1",
                                         "RegisterProfile");
  if (r >= 0) r = sd_bus_message_append(request, "os", options_.profilePath.c_str(), service.uuid.c_str());
  if (r >= 0) r = sd_bus_message_open_container(request, 'a', "{sv}");
  // The "q" and "b" options need the casts below, because the variadic append trusts the type code
  // and not the argument.
  if (r >= 0) r = AppendOption(request, "Name", "s", service.name.c_str());
  if (r >= 0) r = AppendOption(request, "Role", "s", "server");
  if (r >= 0) r = AppendOption(request, "Channel", "q", static_cast<std::uint16_t>(service.channel));
  // BlueZ asks for an encrypted link whenever it asks for authentication.
  if (r >= 0)
    r = AppendOption(request, "RequireAuthentication", "b",
                     static_cast<int>(service.requireAuthentication || service.requireEncryption));
  if (r >= 0) r = AppendOption(request, "RequireAuthorization", "b", 0);
  if (r >= 0) r = AppendOption(request, "AutoConnect", "b", 0);
  // The record itself, so a peer reads the program's record and not one BlueZ builds.
  const std::string record = SdpRecordXml(service.record);
  if (r >= 0 && !record.empty()) r = AppendOption(request, "ServiceRecord", "s", record.c_str());
  if (r >= 0) r = sd_bus_message_close_container(request);
  if (r >= 0) r = sd_bus_call(bus_, request, 0, &call.error, nullptr);
  sd_bus_message_unref(request);
  Wake();
  if (r < 0) {
    lastError_ = "RegisterProfile: " + call.Text();
    return false;
  }
  serviceRegistered_ = true;
  return true;
}

// The flag is cleared before the call, whose result is ignored, so a second call does nothing.
// busLock_ is released before the link is dropped.
void BluezStack::UnregisterSerialService() {
  if (!bus_) return;
  {
    std::lock_guard<std::mutex> guard(busLock_);
    if (!serviceRegistered_) return;
    serviceRegistered_ = false;
    sd_bus_call_method(bus_, kService, "/org/bluez", "org.bluez.ProfileManager1", "UnregisterProfile", nullptr,
                       nullptr, "o", options_.profilePath.c_str());
  }
  DropServiceLink();
}

// The bridge is built before portLock_ is taken. A new link replaces the current one, which is
// destroyed by the assignment.
void BluezStack::AcceptServiceLink(int socket) {
  auto bridge = std::make_unique<StreamPtyBridge>(socket, options_.servicePortName);
  std::lock_guard<std::mutex> guard(portLock_);
  serviceLink_ = std::move(bridge);
}

// Moves the link out under portLock_ and destroys it after the lock is released, so a slow
// teardown does not hold up other ports. With no link this does nothing.
void BluezStack::DropServiceLink() {
  std::unique_ptr<StreamPtyBridge> link;
  {
    std::lock_guard<std::mutex> guard(portLock_);
    link = std::move(serviceLink_);
  }
}

// Returns a handle for CloseVirtualPort, or 0 on failure. A function in the options can stand in
// for the RFCOMM socket; it must return a negative value and set errno when it fails.
int BluezStack::OpenVirtualPort(BtAddress address, int channel, const std::string& portName, bool secure) {
  const int socket =
      options_.openLink ? options_.openLink(address, channel, secure) : OpenRfcommSocket(address, channel, secure);
  if (socket < 0) {
    lastError_ = std::string("serial link: ") + std::strerror(errno);
    return 0;
  }
  auto bridge = std::make_unique<StreamPtyBridge>(socket, portName);
  if (!bridge->IsOpen()) return 0;
  std::lock_guard<std::mutex> guard(portLock_);
  const int handle = nextHandle_++;
  ports_[handle] = std::move(bridge);
  return handle;
}

// An unknown or already closed handle is ignored. The bridge is destroyed only after portLock_ is
// released, as in DropServiceLink.
void BluezStack::CloseVirtualPort(int handle) {
  std::unique_ptr<StreamPtyBridge> bridge;
  {
    std::lock_guard<std::mutex> guard(portLock_);
    const auto found = ports_.find(handle);
    if (found == ports_.end()) return;
    bridge = std::move(found->second);
    ports_.erase(found);
  }
}

bool BluezStack::ReadLocalVersion(LocalVersion& version) { return ReadHciLocalVersion(version); }

std::optional<BtAddress> BluezStack::ReadLocalAddress() {
  if (!bus_) return std::nullopt;
  std::lock_guard<std::mutex> guard(busLock_);
  std::string text;
  if (!GetProperty(AdapterPath(), kAdapterInterface, "Address", 's', &text)) return std::nullopt;
  return ParseColonAddress(text);
}

std::string BluezStack::GetLocalName() {
  if (!bus_) return {};
  std::lock_guard<std::mutex> guard(busLock_);
  std::string text;
  return GetProperty(AdapterPath(), kAdapterInterface, "Alias", 's', &text) ? text : std::string();
}

// Returns a connected descriptor that the caller owns, or -1 with errno set. The security level is
// set before connecting so that it applies while the link is set up.
int BluezStack::OpenRfcommSocket(BtAddress address, int channel, bool secure) {
  const int fd = ::socket(AF_BLUETOOTH, SOCK_STREAM | SOCK_CLOEXEC, BTPROTO_RFCOMM);
  if (fd < 0) return -1;
  // The port asks no security of its own; only a connection the user made secure (and paired)
  // is authenticated and encrypted with its link key. A device paired in an earlier session
  // whose key the peer has since forgotten is still reached on a plain connection.
  bt_security security{};
  security.level = secure ? BT_SECURITY_MEDIUM : BT_SECURITY_LOW;
  if (::setsockopt(fd, SOL_BLUETOOTH, BT_SECURITY, &security, sizeof security) != 0) {
    // close may change errno, which OpenVirtualPort reads for its message, so the value from the
    // failed call is put back.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
  }
  sockaddr_rc remote{};
  remote.rc_family = AF_BLUETOOTH;
  remote.rc_bdaddr = ToBdaddr(address);
  remote.rc_channel = static_cast<std::uint8_t>(channel);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
  }
  return fd;
}

// Yields a value only while an ACL link to the device is open, and is empty if any step fails.
std::optional<std::int8_t> BluezStack::ReadHciRssi(BtAddress address) {
  const int device = hci_get_route(nullptr);
  if (device < 0) return std::nullopt;
  const int dd = hci_open_dev(device);
  if (dd < 0) return std::nullopt;
  // The handle of the open ACL link to the device.
  std::vector<unsigned char> buffer(sizeof(hci_conn_info_req) + sizeof(hci_conn_info));
  // The request ends in an array without a size of its own, so the buffer has room for one
  // connection entry behind it.
  auto* request = reinterpret_cast<hci_conn_info_req*>(buffer.data());
  request->bdaddr = ToBdaddr(address);
  request->type = ACL_LINK;
  std::optional<std::int8_t> result;
  if (::ioctl(dd, HCIGETCONNINFO, request) == 0) {
    std::int8_t rssi = 0;
    // The handle goes out in Bluetooth's little-endian order, hence htobs; the read gives up after
    // 1000 ms.
    if (hci_read_rssi(dd, htobs(request->conn_info->handle), &rssi, 1000) == 0) result = rssi;
  }
  hci_close_dev(dd);
  return result;
}

// Fills `version` only after the read succeeded, so a failure leaves the caller's values alone.
// The device is closed before the result is checked.
bool BluezStack::ReadHciLocalVersion(LocalVersion& version) {
  const int device = hci_get_route(nullptr);
  if (device < 0) return false;
  const int dd = hci_open_dev(device);
  if (dd < 0) return false;
  hci_version read{};
  const bool ok = hci_read_local_version(dd, &read, 1000) == 0;
  hci_close_dev(dd);
  if (!ok) return false;
  version.hciVersion = read.hci_ver;
  version.hciRevision = read.hci_rev;
  version.lmpVersion = read.lmp_ver;
  version.lmpSubversion = read.lmp_subver;
  version.manufacturer = read.manufacturer;
  return true;
}

}  // namespace Bluetooth
