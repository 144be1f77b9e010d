// The Wi-Fi task's work each second: one WQWiFi::CheckLink while associated, over the
// wpa_supplicant backend against a control-socket stand-in with recorded replies (the status,
// the scan results, the signal on every fourth call).

#include "ControlSocketDouble.h"
#include "Devices/Network/WQWiFi.h"
#include "Wifi/WpaSupplicantService.h"

#include <benchmark/benchmark.h>

#include <filesystem>

static void CheckLinkAssociated(benchmark::State& state) {
  WifiTest::ControlSocketDouble wpa;
  wpa.Reply("STATUS", "bssid=00:11:22:33:44:55\nfreq=2437\nssid=Office\nwpa_state=COMPLETED\n");
  wpa.Reply("SCAN_RESULTS",
            "bssid / frequency / signal level / flags / ssid\n"
            "00:11:22:33:44:55\t2437\t-48\t[WPA2-PSK-CCMP][ESS]\tOffice\n"
            "66:77:88:99:aa:bb\t2412\t-75\t[WPA-PSK-TKIP][ESS]\tCafe\n");
  wpa.Reply("SCAN", "OK\n");
  wpa.Reply("SIGNAL_POLL", "RSSI=-52\n");
  wpa.Reply("ENABLE_NETWORK", "OK\n");
  wpa.Reply("REASSOCIATE", "OK\n");
  const std::string folder = wpa.Folder() + "-list";
  Devices::WQWiFi wifi(std::make_shared<Host::Wifi::WpaSupplicantService>(wpa.Folder()), {},
                       std::wstring(folder.begin(), folder.end()), [](std::chrono::milliseconds) {});
  for (auto _ : state) wifi.CheckLink();
  if (!wifi.IsActive()) state.SkipWithError("not associated");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(CheckLinkAssociated)->Unit(benchmark::kMicrosecond);
