#pragma once
// The live state the network services screen shows: the type text of the running connection
// and the state text of the chosen service, read from the network service manager, and the
// device's current network address, read from the network adapter manager. Tests replace the
// source.

#include <functional>
#include <string>

namespace NetworkScreens {

struct ServiceStatusTexts {
  std::string type = "-";   // "RTN", "NTRIP", "RCV" or "-"
  std::string state = "-";  // "CONNECTED", "INVALID LOGIN/PASSWORD", ... or "-"
  std::wstring address;     // the active adapter's address; empty while it has none
};

using ServiceStatusSource = std::function<ServiceStatusTexts(const std::string& clientType)>;

// Null restores the program's source (the device manager's network service manager).
void SetServiceStatusSource(ServiceStatusSource source);
ServiceStatusTexts ReadServiceStatus(const std::string& clientType);

}  // namespace NetworkScreens
