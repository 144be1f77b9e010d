#include "NetworkServices/Services/AdapterReader.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace NetworkServices {
namespace {

std::string Ipv4Text(const sockaddr* address) {
  if (!address || address->sa_family != AF_INET) return {};
  char text[INET_ADDRSTRLEN] = {};
  const auto* in = reinterpret_cast<const sockaddr_in*>(address);
  if (!::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) return {};
  return text;
}

std::string MacText(const sockaddr* address) {
  if (!address || address->sa_family != AF_PACKET) return {};
  const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
  std::string text;
  char part[4];
  for (int i = 0; i < link->sll_halen && i < 8; ++i) {
    std::snprintf(part, sizeof part, i ? "-%02X" : "%02X", link->sll_addr[i]);
    text += part;
  }
  return text;
}

// The default route of the interface from /proc/net/route (gateway in network order, hex).
std::string DefaultGateway(const std::string& interfaceName) {
  std::ifstream routes("/proc/net/route");
  std::string line;
  std::getline(routes, line);
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway;
    if (!(fields >> name >> destination >> gateway)) continue;
    if (name != interfaceName || destination != "00000000") continue;
    const unsigned long value = std::strtoul(gateway.c_str(), nullptr, 16);
    in_addr address{};
    address.s_addr = static_cast<in_addr_t>(value);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &address, text, sizeof text)) return text;
  }
  return {};
}

void ReadNameServers(AdapterSettings& settings) {
  std::ifstream resolv("/etc/resolv.conf");
  std::string line;
  while (std::getline(resolv, line)) {
    std::istringstream fields(line);
    std::string keyword, address;
    if (!(fields >> keyword >> address) || keyword != "nameserver") continue;
    if (settings.dns1.empty())
      settings.dns1 = address;
    else if (settings.dns2.empty())
      settings.dns2 = address;
  }
}

}  // namespace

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
  ifaddrs* list = nullptr;
  if (settings.interfaceName.empty() || ::getifaddrs(&list) != 0) return settings;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name || settings.interfaceName != entry->ifa_name) continue;
    settings.present = true;
    if (!entry->ifa_addr) continue;
    if (entry->ifa_addr->sa_family == AF_PACKET) settings.macAddress = MacText(entry->ifa_addr);
    if (entry->ifa_addr->sa_family == AF_INET && settings.ipAddress.empty()) {
      settings.ipAddress = Ipv4Text(entry->ifa_addr);
      settings.subnetMask = Ipv4Text(entry->ifa_netmask);
    }
  }
  ::freeifaddrs(list);
  if (!settings.present) return settings;
  if (settings.ipAddress.empty()) {
    settings.ipAddress = "0.0.0.0";
    settings.subnetMask = "0.0.0.0";
  }
  settings.defaultGateway = DefaultGateway(settings.interfaceName);
  ReadNameServers(settings);
  return settings;
}

}  // namespace NetworkServices
