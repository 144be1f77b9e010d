/*
 * Resolves a device's adapter name to an interface and fills in its addresses from the system. The
 * name map is asked first, and the system is read only if that gives a non-empty name.
 */
#include "NetworkServices/Services/AdapterReader.h"

#include "Network/AdapterInterface.h"
#include "Network/SystemNetwork.h"
#include "Utils/Text/TextConversion.h"

#include <vector>

namespace NetworkServices {

AdapterNameMap::AdapterNameMap(const std::string& mapText)
    : deviceDefault_(false), names_(Devices::ParseAdapterMap(mapText)) {}

std::string AdapterNameMap::InterfaceFor(const std::string& adapterName) const {
  if (deviceDefault_) return Devices::InterfaceForAdapter(Util::Utf8ToWide(adapterName));
  const auto found = names_.find(adapterName);
  return found == names_.end() ? adapterName : found->second;
}

AdapterSettings SystemAdapterReader::Read(const std::string& adapterName) {
  AdapterSettings settings;
  settings.interfaceName = map_.InterfaceFor(adapterName);
  Platform::Network::SystemNetwork system;
  Platform::Network::AdapterInfo info;
  // An early return still carries the interface name, but present stays false.
  if (settings.interfaceName.empty() || !system.ReadAdapter(settings.interfaceName, &info)) return settings;
  settings.present = true;
  settings.macAddress = info.macAddress;
  settings.ipAddress = info.ipAddress.empty() ? "0.0.0.0" : info.ipAddress;
  settings.subnetMask = info.ipAddress.empty() ? "0.0.0.0" : info.subnetMask;
  settings.defaultGateway = info.defaultGateway;
  std::vector<std::string> servers;
  // A failed read leaves both DNS fields empty while the adapter still counts as present; servers
  // after the second are dropped.
  if (system.ReadDnsServers(&servers)) {
    if (!servers.empty()) settings.dns1 = servers[0];
    if (servers.size() > 1) settings.dns2 = servers[1];
  }
  return settings;
}

}  // namespace NetworkServices
