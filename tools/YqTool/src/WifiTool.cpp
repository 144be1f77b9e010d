#include "WifiTool.h"

#include "Devices/Network/WQWiFi.h"
#include "Utils/Text/TextConversion.h"
#include "Wifi/Psk.h"
#include "Wifi/ScriptedWifiService.h"
#include "Wifi/WifiCodes.h"
#include "Wifi/WpaSupplicantService.h"

#include <filesystem>
#include <cstdlib>

namespace YqTool {

const char* const kWifiUsage =
    "  devices wifi [--double] [--control DIR] [--interface NAME]\n"
    "      (psk SSID PASS | scan | connect SSID KEY | status)";

namespace {

std::shared_ptr<Host::Wifi::IWifiService> MakeDouble() {
  auto service = std::make_shared<Host::Wifi::ScriptedWifiService>();
  Host::Wifi::VisibleNetwork office;
  office.ssid = "YQ-Office";
  Host::Wifi::ParseBssid("02:00:00:00:00:01", office.bssid);
  office.rssi = -52;
  office.authMode = Host::Wifi::AuthWpa2Psk;
  office.privacy = Host::Wifi::PrivacyAes;
  Host::Wifi::VisibleNetwork cafe;
  cafe.ssid = "YQ-Cafe";
  Host::Wifi::ParseBssid("02:00:00:00:00:02", cafe.bssid);
  cafe.rssi = -78;
  service->SetVisible({office, cafe});
  service->SetRssi(true, -52);
  return service;
}

// A folder of its own for the device's preferred list: the tool leaves the program's list alone.
struct ScratchFolder {
  ScratchFolder() {
    char pattern[] = "/tmp/yq-tool-wifi-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

int RunWifiCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  bool useDouble = false;
  std::string control = "/run/wpa_supplicant";
  std::string interfaceName = "SDIO86861";
  std::size_t i = 1;
  while (i < args.size() && args[i].rfind("--", 0) == 0) {
    if (args[i] == "--double") {
      useDouble = true;
      ++i;
    } else if ((args[i] == "--control" || args[i] == "--interface") && i + 1 < args.size()) {
      (args[i] == "--control" ? control : interfaceName) = args[i + 1];
      i += 2;
    } else {
      err << "wifi: unknown option " << args[i] << "\n";
      return 2;
    }
  }
  const Arguments rest(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  const bool known = (rest.size() == 3 && (rest[0] == "psk" || rest[0] == "connect")) ||
                     (rest.size() == 1 && (rest[0] == "scan" || rest[0] == "status"));
  if (!known) {
    err << "usage:\n" << kWifiUsage << "\n";
    return 2;
  }
  if (rest[0] == "psk") {
    Host::Wifi::PskBytes psk{};
    if (!Host::Wifi::DerivePsk(rest[2], rest[1], psk)) {
      err << "wifi: the pass phrase needs 8 to 63 characters and the SSID 1 to 32 bytes\n";
      return 1;
    }
    out << Host::Wifi::HexText(psk.data(), psk.size()) << "\n";
    return 0;
  }

  std::shared_ptr<Host::Wifi::IWifiService> service =
      useDouble ? MakeDouble() : std::make_shared<Host::Wifi::WpaSupplicantService>(control);
  ScratchFolder scratch;
  Devices::WQWiFi wifi(service, {}, Util::Utf8ToWide(scratch.path + "/WiFi"), [](std::chrono::milliseconds) {});
  Devices::WiFiModel& model = wifi.GetModel();
  const std::wstring name = Util::Utf8ToWide(interfaceName);
  if (rest[0] == "scan") {
    const int count = model.QueryVisibleCount(name);
    if (model.GetLastError() == Devices::WiFiModel::ServiceDisabled || model.GetLastError() == Devices::WiFiModel::NoCard) {
      err << "wifi: " << Util::WideToUtf8(Devices::WiFiModel::GetErrorText(model.GetLastError())) << "\n";
      return 1;
    }
    for (int index = 0; index < count; ++index) {
      if (!model.GetNetwork(name, index)) continue;
      const Devices::WiFiNetwork network = model.GetNetworkSlot(index);
      out << Util::WideToUtf8(network.ssid) << "\t" << Util::WideToUtf8(network.bssid) << "\t" << network.rssi << "\t"
          << Util::WideToUtf8(Devices::WQWiFi::GetSignalQualityText(network.rssi)) << "\tauth " << network.authMode
          << "\tprivacy " << network.privacy << "\n";
    }
    return 0;
  }
  if (rest[0] == "connect") {
    const std::wstring ssid = Util::Utf8ToWide(rest[1]);
    const int count = model.QueryVisibleCount(name);
    Devices::WiFiNetwork chosen;
    for (int index = 0; index < count; ++index) {
      std::wstring seen;
      if (model.GetNetwork(name, index, &seen) && seen == ssid) {
        chosen = model.GetNetworkSlot(index);
        model.SetSelectedNetwork(index);
      }
    }
    if (chosen.ssid != ssid) {
      err << "wifi: " << rest[1] << " is not in view\n";
      return 1;
    }
    chosen.key = Util::Utf8ToWide(rest[2]);
    wifi.AddPreferred(chosen);
    if (!model.AddToPreferredList(name, chosen.ssid, chosen.authMode, chosen.key, chosen.privacy)) {
      err << "wifi: " << Util::WideToUtf8(Devices::WiFiModel::GetErrorText(model.GetLastError())) << "\n";
      return 1;
    }
    model.EnableZeroConfig();
    for (int check = 0; check < 5 && !wifi.IsActive(); ++check) wifi.CheckLink();
  } else {
    model.ReadAssociation(name);
  }
  if (!wifi.IsActive()) {
    out << "not associated\n";
    return 1;
  }
  const Devices::WiFiNetwork associated = model.GetAssociatedNetworkInfo();
  int rssi = associated.rssi;
  int bars = 0;
  model.ReadSignal(name, rssi, bars);
  out << "associated " << Util::WideToUtf8(associated.ssid) << " " << Util::WideToUtf8(associated.bssid) << " rssi "
      << rssi << " bars " << bars << " " << Util::WideToUtf8(Devices::WQWiFi::GetSignalQualityText(rssi)) << "\n";
  return 0;
}

}  // namespace YqTool
