#pragma once
// `yq-tool devices wifi`: the Wi-Fi model on wpa_supplicant's control sockets, or on the
// scripted service (--double: two networks in view, "YQ-Office" WPA2 and "YQ-Cafe" open).
//
//   devices wifi [--double] [--control DIR] [--interface NAME]
//       (psk SSID PASS | scan | connect SSID KEY | status)
//
// psk prints the 64-digit pre-shared key; scan one line per network (SSID, BSSID, RSSI, quality,
// authentication and privacy codes); connect adds the network ahead of the service's list and
// checks the link up to five times; status the association. The key is never printed. Exit code
// 0 on success, 1 on failure (connect: not associated), 2 on bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kWifiUsage;

int RunWifiCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
