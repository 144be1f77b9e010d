/*
 * Resolves adapter names without keeping any state: each lookup reads the environment again and
 * parses its map afresh, so an entry there overrides the built-in names. Only the wired adapter's
 * default makes it ask the system for its interfaces.
 */
#include "Devices/Network/AdapterInterface.h"

#include "Utils/Text/TextConversion.h"

#include <ifaddrs.h>

#include <cstdlib>
#include <set>
#include <sstream>

namespace Devices {

namespace {

std::string FirstWiredInterface() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return "eth0";
  std::set<std::string> wired;
  // The system can list one interface several times, once per address, and the set drops the
  // repeats. It also sorts by text, so of eth0 and enp3s0 the result is enp3s0, as "n" comes
  // before "t".
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    const std::string name = entry->ifa_name ? entry->ifa_name : "";
    if (name.rfind("eth", 0) == 0 || name.rfind("en", 0) == 0) wired.insert(name);
  }
  ::freeifaddrs(list);
  return wired.empty() ? "eth0" : *wired.begin();
}

}  // namespace

std::string InterfaceForAdapter(const std::wstring& adapterName) {
  const std::string name = Util::WideToUtf8(adapterName);
  if (const char* map = std::getenv("YQ_NET_ADAPTER_MAP")) {
    const std::map<std::string, std::string> names = ParseAdapterMap(map);
    const auto found = names.find(name);
    if (found != names.end()) return found->second;
  }
  if (name == "SMSC91181") return FirstWiredInterface();
  if (name == "SDIO86861") return "wlan0";
  if (name == "HAYES COMPATIBLE ON SER8:") return "ppp0";
  return name;
}

std::map<std::string, std::string> ParseAdapterMap(const std::string& mapText) {
  std::map<std::string, std::string> names;
  std::istringstream entries(mapText);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    // The adapter name may hold ":" or "="; the interface name follows the last "=".
    const auto equals = entry.rfind('=');
    // "=eth0" and "NAME=" fail here, as does an empty entry between two semicolons.
    if (equals == std::string::npos || equals == 0 || equals + 1 == entry.size()) continue;
    names[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  return names;
}

}  // namespace Devices
