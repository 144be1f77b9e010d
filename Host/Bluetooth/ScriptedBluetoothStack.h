#pragma once
// A Bluetooth stack that plays a script: the devices an inquiry finds, what each call answers,
// and a record of the calls made. Its virtual port is a pseudo-terminal entered in the port map
// under the port's name, or, when the script names a device path, that path (a modem simulator's
// terminal, say). Safe to drive from several threads.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Bluetooth/IBluetoothStack.h"
#include "Utils/Ports/PseudoTerminal.h"

namespace Bluetooth {

struct ScriptedDevice {
  std::string name;
  BtAddress address = 0;
  bool connectable = true;
  std::optional<std::uint32_t> deviceClass;
  std::optional<std::int8_t> rssi;
};

struct BluetoothScript {
  std::optional<HardwareState> hardware = HardwareState::Running;
  bool inquiryFails = false;
  std::vector<ScriptedDevice> devices;
  bool authenticationFails = false;
  bool encryptionFails = false;
  bool serviceFails = false;
  bool portFails = false;
  bool localReadFails = false;
  LocalVersion version;
  BtAddress localAddress = 0;
  std::string localName;
  // Where the virtual port's name points; empty: a terminal of the stack's own.
  std::string portTarget;
};

class ScriptedBluetoothStack : public IBluetoothStack {
 public:
  ScriptedBluetoothStack() = default;
  explicit ScriptedBluetoothStack(BluetoothScript script) : script_(std::move(script)) {}
  ~ScriptedBluetoothStack() override;

  void Edit(const std::function<void(BluetoothScript&)>& change);
  // One line per call: "inquire", "connect 00:11:22:33:44:55", "pin <n bytes>" (never the PIN
  // itself), "authenticate ...", "encrypt ... on", "register-service", "open-port COM0 ...", ...
  std::vector<std::string> GetCalls();
  void ClearCalls();
  std::vector<std::uint8_t> GetLastPin();
  std::optional<SerialServiceSpec> GetRegisteredService();
  bool IsPortOpen();
  // What the last OpenVirtualPort asked: an authenticated, encrypted link or none.
  std::optional<bool> GetLastPortSecurity();
  // The near end of the stack's own terminal while the port is open (null otherwise).
  Communication::PseudoTerminal* GetPortTerminal();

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

 private:
  const ScriptedDevice* FindDevice(BtAddress address) const;
  void Record(std::string call) { calls_.push_back(std::move(call)); }
  void ClosePortLocked();

  std::mutex lock_;
  BluetoothScript script_;
  std::vector<std::string> calls_;
  std::vector<std::uint8_t> pin_;
  std::optional<bool> lastPortSecurity_;
  std::optional<SerialServiceSpec> service_;
  int nextHandle_ = 1;
  int portHandle_ = 0;
  std::string portName_;
  std::unique_ptr<Communication::PseudoTerminal> terminal_;
};

}  // namespace Bluetooth
