#pragma once
// The program's Wi-Fi device: the network adapter manager makes and owns it (a Devices::WQWiFi
// over wpa_supplicant's control sockets in the folder YQ_WPA_CONTROL_DIR names; the device
// configuration sets /run/wpa_supplicant; unset, the device finds no service). This object
// installs how it is made, publishes it to the device manager while it lives and runs its link
// check. The link check reports to the system state (the Wi-Fi signal, counter 10) and asks the
// adapter manager whether Wi-Fi has an address; the adapter manager learns the association from
// here. Without an adapter manager there is no Wi-Fi device.

class WQKP4DeviceManager;
class WQNetworkAdapterManager;
namespace Devices {
class WQWiFi;
}

namespace AppStartup {

class ProgramWifi {
 public:
  explicit ProgramWifi(WQKP4DeviceManager& devices);
  ~ProgramWifi();
  ProgramWifi(const ProgramWifi&) = delete;
  ProgramWifi& operator=(const ProgramWifi&) = delete;

  // The main controller's Wi-Fi step (once a second).
  void Upkeep();
  // The adapter manager's device; null without an adapter manager.
  Devices::WQWiFi* Device() const { return wifi_; }

 private:
  WQKP4DeviceManager& devices_;
  WQNetworkAdapterManager* const adapters_;
  Devices::WQWiFi* wifi_ = nullptr;
};

}  // namespace AppStartup
