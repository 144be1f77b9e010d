#pragma once
// The Bluetooth stack as the device model drives it: the adapter's state, power, identity and
// inquiry; per remote device a short connection for its class and signal, pairing with a PIN,
// authentication and encryption; the program's own serial service; and the virtual serial port,
// a serial link to one remote device that the port map names (for instance "COM0") so the
// program's port classes open it like any serial line. Nothing throws: every call reports
// failure through its result.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Bluetooth/BluetoothAddress.h"

namespace Bluetooth {

// The adapter's state as the status screens number it.
enum class HardwareState : int {
  Unknown = 0,
  NotPresent = 1,
  Initializing = 2,
  Running = 3,
  Shutdown = 4,
  Error = 5,
};

struct InquiryResult {
  std::string name;  // UTF-8; empty when the device told none
  BtAddress address = 0;
};

struct LocalVersion {
  std::uint8_t hciVersion = 0;
  std::uint16_t hciRevision = 0;
  std::uint8_t lmpVersion = 0;
  std::uint16_t lmpSubversion = 0;
  std::uint16_t manufacturer = 0;
};

// What the serial service offers; the record is the service's SDP record as the model built it.
struct SerialServiceSpec {
  std::vector<std::uint8_t> record;
  std::string uuid;  // "00001101-0000-1000-8000-00805f9b34fb"
  std::string name;
  int channel = 1;
  bool requireAuthentication = true;
  bool requireEncryption = true;
};

class IBluetoothStack {
 public:
  virtual ~IBluetoothStack() = default;

  // Empty when the stack service itself does not answer.
  virtual std::optional<HardwareState> GetHardwareState() = 0;
  // Powers the adapter off (stop) or on (start); true when the adapter took it.
  virtual bool SetPowered(bool on) = 0;

  // A blocking device inquiry; false when it could not start (results untouched then).
  // `started`, when given, is called once the inquiry has begun, before its results are in.
  virtual bool Inquire(std::vector<InquiryResult>& results, const std::function<void()>& started) = 0;
  bool Inquire(std::vector<InquiryResult>& results) { return Inquire(results, {}); }
  virtual bool Connect(BtAddress address) = 0;
  virtual std::optional<std::uint32_t> GetRemoteClass(BtAddress address) = 0;
  // The signed RSSI of the link to the device; empty when no link answers.
  virtual std::optional<std::int8_t> ReadRssi(BtAddress address) = 0;
  virtual void Disconnect(BtAddress address) = 0;

  // The PIN answered when the device asks for one during pairing (at most 16 bytes).
  virtual bool SetPin(BtAddress address, const std::vector<std::uint8_t>& pin) = 0;
  virtual bool Authenticate(BtAddress address) = 0;
  virtual bool SetEncryption(BtAddress address, bool on) = 0;

  virtual bool RegisterSerialService(const SerialServiceSpec& service) = 0;
  virtual void UnregisterSerialService() = 0;

  // Opens the serial link to the device's channel and enters it under portName in the port map;
  // a positive handle on success, 0 on failure. `secure`: the link is to be authenticated and
  // encrypted (a connection the user made secure and that was paired); otherwise it asks no
  // security of its own.
  virtual int OpenVirtualPort(BtAddress address, int channel, const std::string& portName, bool secure) = 0;
  virtual void CloseVirtualPort(int handle) = 0;

  virtual bool ReadLocalVersion(LocalVersion& version) = 0;
  virtual std::optional<BtAddress> ReadLocalAddress() = 0;
  // Empty when not known.
  virtual std::string GetLocalName() = 0;
};

}  // namespace Bluetooth
