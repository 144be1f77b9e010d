#include "Platform/kp4_wince/ProgramWifi.h"

#include <cstdlib>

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
}  // namespace

ProgramWifi::ProgramWifi(WQKP4DeviceManager& devices) : devices_(devices) {
  Devices::WQWiFi::LinkReports reports;
  reports.isWiFiConnected = [this] { return IsWiFiConnected(); };
  reports.raiseLinkCounter = [this] { devices_.GetSystemState().RaiseEventCounter(kWiFiLinkCounter, 1); };
  reports.setSignal = [this](int dbm) { devices_.GetSystemState().wifiSignal.store(dbm); };
  wifi_ = std::make_unique<Devices::WQWiFi>(std::make_shared<Host::Wifi::WpaSupplicantService>(ControlFolder()),
                                            std::move(reports));
  devices_.SetWiFi(wifi_.get());
}

ProgramWifi::~ProgramWifi() { devices_.SetWiFi(nullptr); }

bool ProgramWifi::IsWiFiConnected() {
  WQNetworkAdapterManager* adapters = devices_.GetNetworkAdapterManager();
  if (adapters == nullptr) return false;
  adapters->SetWiFiAssociated(wifi_->IsActive());
  return adapters->IsWiFiConnected();
}

void ProgramWifi::Upkeep() {
  wifi_->CheckLink();
  devices_.SetWiFiAdapterFlag(wifi_->IsGprsFallback());
  if (WQNetworkAdapterManager* adapters = devices_.GetNetworkAdapterManager())
    adapters->SetWiFiAssociated(wifi_->IsActive());
}

}  // namespace AppStartup
