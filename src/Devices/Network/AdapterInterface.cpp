#include "Network/AdapterInterface.h"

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
    std::istringstream entries(map);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
      const auto equals = entry.find('=');
      if (equals != std::string::npos && entry.substr(0, equals) == name) return entry.substr(equals + 1);
    }
  }
  if (name == "SMSC91181") return FirstWiredInterface();
  return name;
}

}  // namespace Devices
