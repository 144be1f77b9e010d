#include "Platform/kp4_wince/ProgramWifi.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Network/WQWiFi.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Wifi/WpaSupplicantService.h"

namespace AppStartup {

namespace {
constexpr int kWiFiLinkCounter = 10;

// Unset: no service at all. The link check's recovery clears the service's network list, which
// must never reach the supplicant of a development machine that merely runs the program.
std::string ControlFolder() {
  const char* folder = std::getenv("YQ_WPA_CONTROL_DIR");
  return folder && *folder ? folder : "";
}

// The device reports to the device manager and the adapter manager, which both outlive it; this
// object may go first.
std::unique_ptr<Devices::WQWiFi> MakeWiFi(WQKP4DeviceManager& devices, WQNetworkAdapterManager& adapters) {
  Devices::WQWiFi::LinkReports reports;
  reports.isWiFiConnected = [&adapters] {
    if (Devices::WQWiFi* wifi = adapters.GetWiFi()) adapters.SetWiFiAssociated(wifi->IsActive());
    return adapters.IsWiFiConnected();
  };
  reports.raiseLinkCounter = [&devices] { devices.GetSystemState().RaiseEventCounter(kWiFiLinkCounter, 1); };
  reports.setSignal = [&devices](int dbm) { devices.GetSystemState().wifiSignal.store(dbm); };
  return std::make_unique<Devices::WQWiFi>(std::make_shared<Host::Wifi::WpaSupplicantService>(ControlFolder()),
                                           std::move(reports));
}
}  // namespace

ProgramWifi::ProgramWifi(WQKP4DeviceManager& devices)
    : devices_(devices), adapters_(devices.GetNetworkAdapterManager()) {
  if (adapters_ == nullptr) return;
  WQNetworkAdapterManager& adapters = *adapters_;
  adapters.SetWiFiMaker([&devices, &adapters] { return MakeWiFi(devices, adapters); });
  wifi_ = adapters.GetWiFi();
  devices_.SetWiFi(wifi_);
}

ProgramWifi::~ProgramWifi() {
  if (wifi_) devices_.SetWiFi(nullptr);
}

void ProgramWifi::Upkeep() {
  if (!wifi_) return;
  wifi_->CheckLink();
  devices_.SetWiFiAdapterFlag(wifi_->IsGprsFallback());
  adapters_->SetWiFiAssociated(wifi_->IsActive());
}

}  // namespace AppStartup
