/*
 * Turns stack calls into remembered state: an inquiry fills the device list, registration stores a
 * virtual port handle, and signal readings keep the link-lost flag and connection tick current.
 * Callers read copies out of the list by index, while registering and deregistering replace or
 * clear the handle. The list, the handle changes and the private stream each have their own mutex,
 * and no method here takes one while holding another. The wait-pointer callback stands outside the
 * object, so all models in the process share it.
 */
#include "Devices/Bluetooth/BTModel.h"

#include <cstdio>

#include "Utils/Logging/ProgramLog.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"

using Bluetooth::BtAddress;

namespace {

constexpr int kLogLevel = 2;

// A function-local static is built on first use, so a callback can be installed even during static
// initialisation of another source file.
std::mutex& WaitPointerLock() {
  static std::mutex lock;
  return lock;
}

std::function<void(bool)>& WaitPointer() {
  static std::function<void(bool)> show;
  return show;
}

// Copies the callback under the lock and calls it after the release, so a callback that itself
// calls SetWaitPointer does not block on the same mutex.
void ShowWaitPointer(bool wait) {
  std::function<void(bool)> show;
  {
    std::lock_guard<std::mutex> guard(WaitPointerLock());
    show = WaitPointer();
  }
  if (show) show(wait);
}
constexpr int kRegisterSettleMs = 100;

// The UUID text's sixteen bytes, most significant first; empty unless all eleven fields convert.
std::optional<std::vector<std::uint8_t>> ParseUuid(const char* text) {
  unsigned a = 0, b = 0, c = 0, d[8] = {};
  // The text splits into one 32-bit field, two 16-bit fields and eight single bytes, which makes
  // eleven conversions; sscanf returns how many succeeded, so a text that breaks off early gives a
  // smaller number.
  if (std::sscanf(text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", &a, &b, &c, &d[0], &d[1], &d[2], &d[3],
                  &d[4], &d[5], &d[6], &d[7]) != 11)
    return std::nullopt;
  // Shifting puts the high byte first whatever the machine's byte order: 0x00001101 gives 00 00 11
  // 01, and 0x1000 gives 10 00.
  std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(a >> 24), static_cast<std::uint8_t>(a >> 16),
                                     static_cast<std::uint8_t>(a >> 8),  static_cast<std::uint8_t>(a),
                                     static_cast<std::uint8_t>(b >> 8),  static_cast<std::uint8_t>(b),
                                     static_cast<std::uint8_t>(c >> 8),  static_cast<std::uint8_t>(c)};
  for (unsigned byte : d) bytes.push_back(static_cast<std::uint8_t>(byte));
  return bytes;
}

}  // namespace

// An empty tickMs falls back to Util::TickCount. The port may be null as far as the model's own
// Open and Close calls go, since each of them tests it.
BTModel::BTModel(BasicPort* port, Bluetooth::IBluetoothStack& stack, std::function<std::uint32_t()> tickMs,
                 Util::ISleeper& sleeper, std::shared_ptr<const Registry::Store> registry)
    : port_(port),
      stack_(stack),
      tickMs_(tickMs ? std::move(tickMs) : std::function<std::uint32_t()>(&Util::TickCount)),
      sleeper_(sleeper),
      registry_(std::move(registry)),
      source_(port),
      destination_(port) {}

BTModel::~BTModel() {
  // The serial service stays with the stack: it is offered for the life of the process.
  DeregisterVirtualPort();
  std::lock_guard<std::mutex> guard(streamLock_);
  privateStream_.reset();
}

bool BTModel::Init() {
  // Without the service the other operations still work: the result is not the caller's concern.
  RegisterSerialService();
  return true;
}

void BTModel::SetWaitPointer(std::function<void(bool)> show) {
  std::lock_guard<std::mutex> guard(WaitPointerLock());
  WaitPointer() = std::move(show);
}

// Inquire collects the results first; then each named one is listed, connected to for its class
// and signal, and disconnected again. Results without a name take no slot. If the inquiry fails
// before it begins, the previous list stays as it was.
bool BTModel::FindRemoteDevices() {
  // Set before the stack is touched, so that registration and OpenPort refuse from here on. Each
  // return below has to clear it, or they would go on refusing.
  discovering_.store(true);
  Util::ProgramLogPrintf(kLogLevel, "BTModel::FindRemoteDevices(): started");
  std::vector<Bluetooth::InquiryResult> results;
  // Once the inquiry has begun the list is empty; it fills as the results are read.
  bool pointerShown = false;
  const auto begun = [this, &pointerShown] {
    {
      std::lock_guard<std::mutex> guard(listLock_);
      devices_.clear();
    }
    ShowWaitPointer(true);
    pointerShown = true;
    Util::ProgramLogPrintf(kLogLevel, "BTModel::FindRemoteDevices(): before WSALookupServiceNext");
  };
  if (!stack_.Inquire(results, begun)) {
    // A stack that failed after the start still gives the pointer back.
    if (pointerShown) ShowWaitPointer(false);
    Util::ProgramLogPrintf(kLogLevel, "BTModel::FindRemoteDevices(): WSALookupServiceBegin failed!!!");
    discovering_.store(false);
    return false;
  }
  for (const Bluetooth::InquiryResult& result : results) {
    const bool haveName = !result.name.empty();
    Util::ProgramLogPrintf(kLogLevel, "BTModel::FindRemoteDevices(): bHaveName=%d", haveName ? 1 : 0);
    if (!haveName) continue;
    BtDeviceEntry entry;
    entry.name = Util::Utf8ToWide(result.name).substr(0, kMaxNameLength);
    entry.address = result.address & Bluetooth::kAddressMask;
    int index = 0;
    {
      // Each entry is listed as soon as it is read; the class and signal follow the connection.
      std::lock_guard<std::mutex> guard(listLock_);
      // With 32 entries listed, the remaining results are still walked through but neither listed
      // nor connected to.
      if (devices_.size() >= static_cast<std::size_t>(kMaxDevices)) continue;
      index = static_cast<int>(devices_.size());
      devices_.push_back(entry);
    }
    Util::ProgramLogPrintf(kLogLevel, "BTModel::FindRemoteDevices(): m_bDeviceList[%d].BT_Name='%s'", index,
                           Util::WideToUtf8(entry.name).c_str());
    // A device that cannot be reached stays listed with its name and address, class 255 and signal
    // 0.
    if (stack_.Connect(entry.address)) {
      // A class the device does not give keeps the "not connected" value.
      entry.deviceClass = stack_.GetRemoteClass(entry.address).value_or(kNoClass);
      if (const auto rssi = stack_.ReadRssi(entry.address)) entry.rssi = *rssi;
      stack_.Disconnect(entry.address);
      std::lock_guard<std::mutex> guard(listLock_);
      // The lock was free during the connection, so the list may have been cleared meanwhile; the
      // index is tested again before the completed entry replaces the provisional one.
      if (index < static_cast<int>(devices_.size())) devices_[static_cast<std::size_t>(index)] = entry;
    }
  }
  ShowWaitPointer(false);
  discovering_.store(false);
  return true;
}

int BTModel::GetDeviceCount() {
  std::lock_guard<std::mutex> guard(listLock_);
  return static_cast<int>(devices_.size());
}

// Returns a copy, because a reference into the list could dangle once the lock is released and a
// new inquiry clears it.
std::optional<BtDeviceEntry> BTModel::GetDevice(int index) {
  std::lock_guard<std::mutex> guard(listLock_);
  if (index < 0 || index >= static_cast<int>(devices_.size())) return std::nullopt;
  return devices_[static_cast<std::size_t>(index)];
}

bool BTModel::GetDeviceName(int index, wchar_t* buffer, int capacity) {
  if (!buffer || capacity < 1 || capacity > kMaxNameLength + 1) return false;
  const auto entry = GetDevice(index);
  if (!entry) return false;
  // One place is kept for the terminator, which wstring::copy does not write: a five-character
  // name with capacity 4 gives three characters and the zero.
  const std::size_t length = std::min(entry->name.size(), static_cast<std::size_t>(capacity - 1));
  entry->name.copy(buffer, length);
  buffer[length] = L'\0';
  return true;
}

// 255 stands both for an index outside the list and for a listed device whose class is not known.
unsigned BTModel::GetDeviceClass(int index) {
  const auto entry = GetDevice(index);
  return entry ? entry->deviceClass : kNoClass;
}

bool BTModel::HasDevice(const std::wstring& name) {
  std::lock_guard<std::mutex> guard(listLock_);
  for (const BtDeviceEntry& entry : devices_)
    if (entry.name == name) return true;
  return false;
}

bool BTModel::AddDevice(const BtDeviceEntry& entry) {
  std::lock_guard<std::mutex> guard(listLock_);
  // The limit is tested before the name, so with 31 entries stored even a name already listed
  // gives false. Discovery itself may fill all 32 places.
  if (devices_.size() >= static_cast<std::size_t>(kMaxDevices - 1)) return false;
  for (const BtDeviceEntry& listed : devices_)
    if (listed.name == entry.name) return true;
  BtDeviceEntry stored = entry;
  stored.name = stored.name.substr(0, kMaxNameLength);
  devices_.push_back(std::move(stored));
  return true;
}

// The length bytes are fixed and must follow any change of content. The outer 0x3D is 61: 19 bytes
// of class list with its UUID, 17 of protocols, 14 of language base and 8 of name come to 58, plus
// the 3-byte attribute id that opens the class list.
std::vector<std::uint8_t> BTModel::BuildServiceRecord(int channel) {
  std::vector<std::uint8_t> record = {0x35, 0x3D,                    // sequence of 61 bytes
                                      0x09, 0x00, 0x01, 0x35, 0x11,  // ServiceClassIDList
                                      0x1C};
  // kSerialPortUuid has the form ParseUuid reads, so the optional holds sixteen bytes; a changed
  // constant must keep that form.
  const auto uuid = ParseUuid(kSerialPortUuid);
  record.insert(record.end(), uuid->begin(), uuid->end());
  const std::vector<std::uint8_t> rest = {
      0x09, 0x00, 0x04, 0x35, 0x0C,                                 // ProtocolDescriptorList
      0x35, 0x03, 0x19, 0x01, 0x00,                                 // L2CAP
      0x35, 0x05, 0x19, 0x00, 0x03, 0x08, static_cast<std::uint8_t>(channel),  // RFCOMM, channel
      0x09, 0x00, 0x06, 0x35, 0x09, 0x09, 0x65, 0x6E, 0x09, 0x00, 0x6A, 0x09, 0x01, 0x00,  // "en", UTF-8
      0x09, 0x01, 0x00, 0x25, 0x03, 0x53, 0x53, 0x41};              // name "SSA"
  record.insert(record.end(), rest.begin(), rest.end());
  return record;
}

// Repeated calls after a success return true without asking the stack again. The flag is set only
// on success, so a failed registration can be tried again later.
bool BTModel::RegisterSerialService() {
  if (serviceRegistered_.load()) return true;
  Bluetooth::SerialServiceSpec service;
  service.record = BuildServiceRecord();
  service.uuid = kSerialPortUuid;
  service.name = "SSA";
  service.channel = kSerialChannel;
  // Open to paired peers only: the service reaches the program's serial data, and without
  // authentication any device in radio range could open it without the user ever pairing it.
  service.requireAuthentication = true;
  service.requireEncryption = true;
  if (!stack_.RegisterSerialService(service)) return false;
  serviceRegistered_.store(true);
  return true;
}

bool BTModel::RegisterVirtualPort(BtAddress address, bool secure) {
  if (discovering_.load()) return false;
  std::lock_guard<std::mutex> guard(portLock_);
  // The old port is closed before the new one is opened, and the handle reads 0 in between. If
  // opening fails it stays 0, so the earlier binding is gone as well.
  if (const int old = handle_.exchange(0); old != 0) stack_.CloseVirtualPort(old);
  const int handle = stack_.OpenVirtualPort(address, kSerialChannel, kVirtualPortName, secure);
  if (handle <= 0) return false;
  handle_.store(handle);
  // The pause runs with portLock_ held, so a deregistration from another thread waits until the
  // new port has settled.
  sleeper_.SleepMs(kRegisterSettleMs);
  return true;
}

void BTModel::DeregisterVirtualPort() {
  std::lock_guard<std::mutex> guard(portLock_);
  // Exchanging the handle for 0 lets one caller alone close it; a second call, such as the
  // destructor's, finds 0 and does nothing.
  if (const int old = handle_.exchange(0); old != 0) stack_.CloseVirtualPort(old);
}

// Reads the atomics without portLock_, so a caller on the timer thread does not wait behind a
// registration and its pause.
bool BTModel::IsVirtualPortRegistered() {
  if (discovering_.load()) return false;
  const int handle = handle_.load();
  return handle != 0 && handle != -1;
}

int BTModel::GetVirtualPortHandle() { return discovering_.load() ? -1 : handle_.load(); }

// True means that no inquiry is running. It does not tell whether the port opened, and a model
// without a port returns it too.
bool BTModel::OpenPort() {
  if (discovering_.load()) return false;
  if (port_ && !port_->IsOpen()) port_->Open();
  return true;
}

void BTModel::ClosePort() {
  if (port_ && port_->IsOpen()) port_->Close();
}

// The PIN goes to the stack before the connection is made. The low byte of each character is used,
// so L"1234" becomes 31 32 33 34 in hex, and characters after the sixteenth are dropped.
bool BTModel::Pair(const std::wstring& pin, BtAddress address) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < pin.size() && i < kMaxPinLength; ++i)
    bytes.push_back(static_cast<std::uint8_t>(pin[i] & 0xFF));
  stack_.SetPin(address, bytes);
  if (!stack_.Connect(address)) return false;
  // A link that is not both authenticated and encrypted must not carry the virtual port.
  const bool authenticated = stack_.Authenticate(address);
  // Encryption is attempted only after authentication succeeded; the disconnect below runs in
  // either case, so the link made for pairing is not left open.
  const bool encrypted = authenticated && stack_.SetEncryption(address, true);
  stack_.Disconnect(address);
  return authenticated && encrypted;
}

int BTModel::ReadRssi(BtAddress address) {
  const auto rssi = stack_.ReadRssi(address);
  if (!rssi) {
    linkLost_.store(true);
    return kNoLink;
  }
  // The first answer after a lost link starts the connection time anew, and later answers leave it
  // alone. linkLost_ begins as true, so the very first answer sets the time as well.
  if (connectedSince_.load() == 0 || linkLost_.load()) {
    linkLost_.store(false);
    connectedSince_.store(tickMs_());
  }
  return static_cast<std::uint8_t>(*rssi);
}

// The model keeps ownership, so the pointer is valid only as long as the model. The stream works
// through source_ and destination_, which must outlive it; the lock keeps two first callers from
// making two streams.
Util::IDataStream* BTModel::GetPrivateDataStream() {
  std::lock_guard<std::mutex> guard(streamLock_);
  if (!privateStream_) privateStream_ = std::make_unique<Util::CDataStream>("BtPrivDS", &source_, &destination_);
  if (port_ && !port_->IsOpen()) port_->Open();
  return privateStream_.get();
}

// A code other than the two known ones gives false without reaching the stack.
bool BTModel::ControlStack(unsigned code) {
  if (code == kServiceStop) return stack_.SetPowered(false);
  if (code == kServiceStart) return stack_.SetPowered(true);
  return false;
}

bool BTModel::ReadLocalVersion(Bluetooth::LocalVersion& version) { return stack_.ReadLocalVersion(version); }

std::wstring BTModel::GetLocalDeviceName() {
  Registry::Value value;
  if (!registry_ || registry_->GetValue(Registry::Root::LocalMachine, L"Ident\\", L"Name", value) != Registry::Status::Ok)
    return std::wstring();
  // A value of another type counts as no name, even though the read succeeded.
  return value.type == Registry::ValueType::String || value.type == Registry::ValueType::ExpandString ? value.text
                                                                                                      : std::wstring();
}

std::wstring BTModel::GetLocalAddressText() {
  const auto address = stack_.ReadLocalAddress();
  return address ? Util::Utf8ToWide(Bluetooth::FormatColonAddress(*address)) : L"--";
}

std::wstring BTModel::ManufacturerText(int id) {
  static const wchar_t* const kNames[] = {L"Ericsson", L"Nokia",    L"Intel", L"IBM",      L"Toshiba",
                                          L"3COM",     L"Microsoft", L"Lucent", L"Motorola", L"Infineon",
                                          L"CSR",      L"Silicon Wave", L"Digianswer"};
  // The id is the index into the table, so the order of the names matters: 12 is the last one, and
  // 13 or a negative id gives "Unknown".
  if (id < 0 || id >= static_cast<int>(sizeof kNames / sizeof kNames[0])) return L"Unknown";
  return kNames[id];
}

std::wstring BTModel::GetManufacturerText() {
  Bluetooth::LocalVersion version;
  return stack_.ReadLocalVersion(version) ? ManufacturerText(version.manufacturer) : std::wstring();
}

// The table follows the numeric order of the hardware states, so 3 gives "HW RUNNING". A state
// added to the table also needs the bound of 5 raised. No state at all is told apart from an
// unknown number.
std::wstring BTModel::HardwareStatusText(std::optional<int> state) {
  static const wchar_t* const kStates[] = {L"HW UNKNOWN",  L"HW NOT PRESENT", L"HW INITIALIZING",
                                           L"HW RUNNING",  L"HW SHUTDOWN",    L"HW ERROR"};
  if (!state) return L"SERVICE NOT ACTIVE";
  if (*state < 0 || *state > 5) return L"ERR: UNKNOWN";
  return kStates[*state];
}

std::wstring BTModel::GetHardwareStatusText() {
  const auto state = stack_.GetHardwareState();
  return HardwareStatusText(state ? std::optional<int>(static_cast<int>(*state)) : std::nullopt);
}
