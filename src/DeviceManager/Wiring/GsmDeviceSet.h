#pragma once
// The communication board and the GSM modem of the device manager, by its controlling mode
// (1: the board over its own port and the AT model over the module's port; 2: both through the
// GNSS board), and the manager's side of what the call worker asks (DeviceManagerGsmHost).

#include <memory>
#include <mutex>
#include <string>

#include "DeviceManager/IGsmDevices.h"
#include "DeviceModel/GSM_Model/IGsmCallHost.h"
#include "Utils/Time/Sleeper.h"

class WQKP4DeviceManager;
class WQComBoard;
class WQGsmModem;

namespace GsmDevice {

struct GsmDeviceOptions {
  std::wstring boardAddress = L"Serial:COM2:115200";
  // Empty: from "Stng/Connection/GSMModem/PortPrefix", "PortIndex" and "Baudrate".
  std::wstring modemAddress;
  Util::ISleeper* sleeper = nullptr;  // the fixed waits; null: real time
};

// The board's phone switch, the receiver's corrections port (port 2) and the simplified router.
class DeviceManagerGsmHost : public IGsmCallHost {
 public:
  explicit DeviceManagerGsmHost(WQKP4DeviceManager& manager) : manager_(manager) {}
  bool SwitchPhone(bool on) override;
  Util::IDataStream* GetCorrectionsStream() override;
  std::unique_ptr<IGsmCallRouter> CreateRouter() override;

 private:
  WQKP4DeviceManager& manager_;
};

class GsmDeviceSet : public IGsmDevices {
 public:
  GsmDeviceSet(WQKP4DeviceManager& manager, GsmDeviceOptions options);
  ~GsmDeviceSet() override;

  WQComBoard* GetComBoard() override;
  WQGsmModem* GetGsmModem() override;
  void Close() override;

  // "GSMModem at " + the port, from the settings.
  static std::wstring ModemAddressFromSettings();

 private:
  WQKP4DeviceManager& manager_;
  GsmDeviceOptions options_;
  DeviceManagerGsmHost host_;
  std::recursive_mutex lock_;
  std::unique_ptr<WQComBoard> board_;
  std::unique_ptr<WQGsmModem> modem_;
};

// The factory the start-up hands to DeviceManagerHost::gsmDevices.
std::unique_ptr<IGsmDevices> MakeGsmDevices(WQKP4DeviceManager& manager, GsmDeviceOptions options = {});

}  // namespace GsmDevice
