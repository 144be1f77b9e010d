#pragma once
// The program's Wi-Fi device: a Devices::WQWiFi over wpa_supplicant's control sockets in the
// folder YQ_WPA_CONTROL_DIR names (the device configuration sets /run/wpa_supplicant; unset,
// the device finds no service), installed into the device manager while this object lives.
// Its link check reports to the system state (the Wi-Fi signal, counter 10) and asks the
// network adapter manager whether Wi-Fi has an address; the adapter manager learns the
// association from here.

#include <memory>

class WQKP4DeviceManager;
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
  Devices::WQWiFi& Device() { return *wifi_; }

 private:
  bool IsWiFiConnected();

  WQKP4DeviceManager& devices_;
  std::unique_ptr<Devices::WQWiFi> wifi_;
};

}  // namespace AppStartup
