#include "NetworkServices/Services/AdapterReader.h"

#include "Network/SystemNetwork.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace NetworkServices {

AdapterNameMap::AdapterNameMap() {
  names_ = {{"SMSC91181", "eth0"}, {"SDIO86861", "wlan0"}, {"HAYES COMPATIBLE ON SER8:", "ppp0"}};
  if (const char* text = std::getenv("YQ_NET_ADAPTER_MAP")) Parse(text);
}

AdapterNameMap::AdapterNameMap(const std::string& mapText) { Parse(mapText); }

void AdapterNameMap::Parse(const std::string& mapText) {
  std::istringstream entries(mapText);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    // The adapter name may hold ":"; the interface name follows the last "=".
    const auto equals = entry.rfind('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == entry.size()) continue;
    names_[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
}

std::string AdapterNameMap::InterfaceFor(const std::string& adapterName) const {
  const auto found = names_.find(adapterName);
  return found == names_.end() ? adapterName : found->second;
}

AdapterSettings SystemAdapterReader::Read(const std::string& adapterName) {
  AdapterSettings settings;
  settings.interfaceName = map_.InterfaceFor(adapterName);
  Platform::Network::SystemNetwork system;
  Platform::Network::AdapterInfo info;
  if (settings.interfaceName.empty() || !system.ReadAdapter(settings.interfaceName, &info)) return settings;
  settings.present = true;
  settings.macAddress = info.macAddress;
  settings.ipAddress = info.ipAddress.empty() ? "0.0.0.0" : info.ipAddress;
  settings.subnetMask = info.ipAddress.empty() ? "0.0.0.0" : info.subnetMask;
  settings.defaultGateway = info.defaultGateway;
  std::vector<std::string> servers;
  if (system.ReadDnsServers(&servers)) {
    if (!servers.empty()) settings.dns1 = servers[0];
    if (servers.size() > 1) settings.dns2 = servers[1];
  }
  return settings;
}

}  // namespace NetworkServices
