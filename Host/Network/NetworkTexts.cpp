/*
 * Turns resolver, routing table and dhclient lease text into values, and formats or checks
 * hardware addresses, IPv4 addresses and masks. The file readers share one pattern: split the text
 * into lines, split each line into words, and skip lines that lack the words they need. No
 * function keeps state between calls or opens a file, so they can run in any order and on any
 * thread. Empty text, -1 or false is the answer when the input holds nothing usable.
 */
#include "Network/NetworkTexts.h"

#include <arpa/inet.h>

#include <cstdio>
#include <sstream>

namespace Host {
namespace Network {

std::string MacText(const unsigned char* bytes, std::size_t length) {
  if (!bytes || length < 6) return {};
  // Six pairs of digits, five dashes and the terminator: 12 + 5 + 1 = 18.
  char text[18];
  std::snprintf(text, sizeof text, "%.2X-%.2X-%.2X-%.2X-%.2X-%.2X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4],
                bytes[5]);
  return text;
}

bool IsIpv4(const std::string& text) {
  in_addr address{};
  return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

int PrefixLength(const std::string& mask) {
  in_addr address{};
  if (::inet_pton(AF_INET, mask.c_str(), &address) != 1) return -1;
  // In host order the first octet holds the top bits, which the count from the left below relies
  // on.
  const std::uint32_t bits = ntohl(address.s_addr);
  int prefix = 0;
  while (prefix < 32 && (bits & (0x80000000u >> prefix))) ++prefix;
  const std::uint32_t expected = prefix == 0 ? 0 : ~0u << (32 - prefix);
  return bits == expected ? prefix : -1;
}

std::vector<std::string> ParseNameServers(const std::string& resolverText) {
  std::vector<std::string> servers;
  std::istringstream lines(resolverText);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string keyword, server;
    if (words >> keyword >> server && keyword == "nameserver") servers.push_back(server);
  }
  return servers;
}

std::string ReplaceNameServers(const std::string& resolverText, const std::vector<std::string>& servers) {
  std::string text;
  std::istringstream lines(resolverText);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string keyword;
    // A blank line yields no keyword and is therefore kept.
    if (words >> keyword && keyword == "nameserver") continue;
    text += line + "\n";
  }
  // The new servers go after all the kept lines, not where the old ones stood.
  for (const auto& server : servers) text += "nameserver " + server + "\n";
  return text;
}

std::string DefaultGatewayFromRoutes(const std::string& routesText, const std::string& interfaceName) {
  std::istringstream lines(routesText);
  std::string line;
  std::getline(lines, line);  // heading
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway;
    if (!(fields >> name >> destination >> gateway)) continue;
    // An all-zero destination marks the default route; the first such row of the interface
    // decides.
    if (name != interfaceName || destination != "00000000") continue;
    // The column is the address word printed as a native hexadecimal number, so no byte swap
    // follows. On a little-endian machine 010200C0 lies in memory as C0 00 02 01, which is
    // 192.0.2.1.
    const unsigned long value = std::strtoul(gateway.c_str(), nullptr, 16);
    in_addr address{};
    address.s_addr = static_cast<in_addr_t>(value);  // the file holds it in network order
    char text[INET_ADDRSTRLEN];
    if (::inet_ntop(AF_INET, &address, text, sizeof text)) return text;
  }
  return {};
}

namespace {

// "W YYYY/MM/DD HH:MM:SS" (UTC) or "epoch N".
std::time_t LeaseTime(std::istringstream& words) {
  // The first word is either "epoch" or the weekday, which is read past and not used. Text that
  // does not parse gives 0, the value for an unknown time.
  std::string first;
  if (!(words >> first)) return 0;
  if (first == "epoch") {
    long long seconds = 0;
    words >> seconds;
    return static_cast<std::time_t>(seconds);
  }
  std::string date, time;
  if (!(words >> date >> time)) return 0;
  std::tm parts{};
  if (std::sscanf(date.c_str(), "%d/%d/%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday) != 3 ||
      std::sscanf(time.c_str(), "%d:%d:%d", &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 3)
    return 0;
  // std::tm counts years from 1900 and months from 0, so 2026/12 becomes 126 and 11.
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  // timegm takes the fields as UTC; mktime would shift them by the local time zone.
  return ::timegm(&parts);
}

}  // namespace

bool ParseDhclientLease(const std::string& leaseText, const std::string& interfaceName, DhcpLease* lease) {
  std::istringstream lines(leaseText);
  std::string line;
  bool inLease = false, found = false;
  DhcpLease current;
  std::string currentInterface;
  long long leaseTime = 0;
  while (std::getline(lines, line)) {
    // With quotes and semicolons blanked, a line such as interface "eth0"; splits into two bare
    // words.
    for (char& c : line)
      if (c == ';' || c == '"') c = ' ';
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    if (keyword == "lease") {
      inLease = true;
      // Each block starts empty so that a value missing from it is not taken from the block
      // before.
      current = DhcpLease();
      currentInterface.clear();
      leaseTime = 0;
    } else if (keyword == "}" && inLease) {
      inLease = false;
      // A block counts only at its closing brace, so one cut off at the end of the file is
      // ignored. Later matches overwrite earlier ones, and the caller's lease stays untouched when
      // none matches.
      if (currentInterface == interfaceName) {
        // Worked out here because the expiry and the lease time may come in either order within
        // the block. Without both, the obtained time stays 0.
        if (leaseTime > 0 && current.expires > 0) current.obtained = current.expires - static_cast<std::time_t>(leaseTime);
        *lease = current;
        found = true;
      }
    } else if (!inLease) {
      continue;
    } else if (keyword == "interface") {
      words >> currentInterface;
    } else if (keyword == "expire") {
      current.expires = LeaseTime(words);
    } else if (keyword == "option") {
      std::string name;
      words >> name;
      if (name == "dhcp-server-identifier") words >> current.server;
      if (name == "dhcp-lease-time") words >> leaseTime;
    }
  }
  return found;
}

}  // namespace Network
}  // namespace Host
