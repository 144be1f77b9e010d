#pragma once
// The live state the network services screen shows: the type text of the running connection
// and the state text of the chosen service, read from the network service manager. Tests
// replace the source.

#include <functional>
#include <string>

namespace NetworkScreens {

struct ServiceStatusTexts {
  std::string type = "-";   // "RTN", "NTRIP", "RCV" or "-"
  std::string state = "-";  // "CONNECTED", "INVALID LOGIN/PASSWORD", ... or "-"
};

using ServiceStatusSource = std::function<ServiceStatusTexts(const std::string& clientType)>;

// Null restores the program's source (the device manager's network service manager).
void SetServiceStatusSource(ServiceStatusSource source);
ServiceStatusTexts ReadServiceStatus(const std::string& clientType);

}  // namespace NetworkScreens
