#pragma once
// The Bluetooth stack over BlueZ. The D-Bus half (sd-bus): the adapter's Adapter1 for state,
// power, address, alias and discovery; each remote device's Device1 for name, address, class,
// RSSI and Pair; an Agent1 of our own that answers the PIN given with SetPin; ProfileManager1 for
// the serial service, whose incoming links are bridged to the terminal named by the service's
// port name. The HCI half (libbluetooth): the RSSI of an open link and the controller's version.
// The virtual port is an RFCOMM client socket bridged to a pseudo-terminal the port map names.
//
// BlueZ has no separate ACL connection for the caller: Connect answers whether the device is
// known to the adapter (pairing and the serial link connect on their own), the class comes from
// the device object, and the RSSI from the link (HCI) or, without one and only between Connect
// and Disconnect, from the inquiry.
// Authentication is BlueZ's pairing; encryption counts as on once the device is paired (a bonded
// link is encrypted, and the serial link to a paired device asks for a security level that
// needs it).

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "Bluetooth/IBluetoothStack.h"

struct sd_bus;
struct sd_bus_slot;
struct sd_bus_message;

namespace Bluetooth {

class StreamPtyBridge;

struct BluezOptions {
  enum class Bus { System, Session };
  Bus bus = Bus::System;
  // A bus address ("unix:path=..."); when set it wins over `bus`.
  std::string busAddress;
  std::string adapter = "hci0";
  // How long an inquiry listens (BlueZ's own default inquiry is about 10 s).
  int inquiryMs = 10240;
  int pairTimeoutMs = 30000;
  std::string agentPath = "/org/yq/bluetooth/agent";
  std::string profilePath = "/org/yq/bluetooth/serial";
  // The port name the serial service's incoming links get.
  std::string servicePortName = "COM9";
  // Opens the serial link to a device's channel, returning a connected stream socket or -1;
  // empty: an RFCOMM client socket that asks for an encrypted, authenticated link.
  std::function<int(BtAddress, int channel, bool secure)> openLink;
};

class BluezStack : public IBluetoothStack {
 public:
  explicit BluezStack(BluezOptions options = {});
  ~BluezStack() override;
  BluezStack(const BluezStack&) = delete;
  BluezStack& operator=(const BluezStack&) = delete;

  // False when the bus could not be reached; every call then fails.
  bool IsConnected() const { return bus_ != nullptr; }
  // True once the agent is the adapter's default agent.
  bool IsAgentRegistered() const { return agentRegistered_; }
  const std::string& GetLastError() const { return lastError_; }
  // The connection's unique bus name (":1.42"); empty without a bus.
  std::string GetUniqueName();

  std::optional<HardwareState> GetHardwareState() override;
  bool SetPowered(bool on) override;
  using IBluetoothStack::Inquire;
  bool Inquire(std::vector<InquiryResult>& results, const std::function<void()>& started) override;
  bool Connect(BtAddress address) override;
  std::optional<std::uint32_t> GetRemoteClass(BtAddress address) override;
  std::optional<std::int8_t> ReadRssi(BtAddress address) override;
  void Disconnect(BtAddress address) override;
  bool SetPin(BtAddress address, const std::vector<std::uint8_t>& pin) override;
  bool Authenticate(BtAddress address) override;
  bool SetEncryption(BtAddress address, bool on) override;
  bool RegisterSerialService(const SerialServiceSpec& service) override;
  void UnregisterSerialService() override;
  int OpenVirtualPort(BtAddress address, int channel, const std::string& portName, bool secure) override;
  void CloseVirtualPort(int handle) override;
  bool ReadLocalVersion(LocalVersion& version) override;
  std::optional<BtAddress> ReadLocalAddress() override;
  std::string GetLocalName() override;

  // The agent's answers (called on the bus thread).
  std::optional<std::string> PinFor(const std::string& devicePath);
  void AcceptServiceLink(int socket);
  void DropServiceLink();

  // An RFCOMM client socket to the channel, or -1 (errno set).
  // paired: the link is authenticated and encrypted with the device's key; else no security.
  static int OpenRfcommSocket(BtAddress address, int channel, bool secure);
  // The HCI parts: empty / false without a controller.
  static std::optional<std::int8_t> ReadHciRssi(BtAddress address);
  static bool ReadHciLocalVersion(LocalVersion& version);

 private:
  std::string AdapterPath() const;
  std::string DevicePath(BtAddress address) const;
  void Serve();
  void Wake();
  // Under busLock_: a property of an object; false with lastError_ set when it cannot be read.
  bool GetProperty(const std::string& path, const char* interface, const char* name, char type, void* out);
  bool CallNoArgs(const std::string& path, const char* interface, const char* member);

  BluezOptions options_;
  sd_bus* bus_ = nullptr;
  sd_bus_slot* agentSlot_ = nullptr;
  sd_bus_slot* profileSlot_ = nullptr;
  bool agentRegistered_ = false;
  bool serviceRegistered_ = false;
  std::string lastError_;

  std::mutex busLock_;
  std::thread serveThread_;
  std::atomic<bool> stop_{false};
  int wake_[2] = {-1, -1};

  std::mutex pinLock_;  // the PINs and the connected set
  std::map<BtAddress, std::string> pins_;
  // Devices between Connect and Disconnect: only these read the inquiry's RSSI without a link.
  std::set<BtAddress> connected_;

  std::mutex portLock_;
  int nextHandle_ = 1;
  std::map<int, std::unique_ptr<StreamPtyBridge>> ports_;
  std::unique_ptr<StreamPtyBridge> serviceLink_;
};

}  // namespace Bluetooth
