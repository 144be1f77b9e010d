/*
 * Reads adapter state from getifaddrs and from configured files, and changes it by running
 * external programs or replacing the resolver file. File contents go through the parsers of
 * NetworkTexts, and every command goes through Run, which reduces its outcome to true or false.
 * Interface names are checked before they become part of a path or an argument list, and addresses
 * before any change begins. The object holds nothing but its constant configuration, so each read
 * asks the system afresh.
 */
#include "Network/SystemNetwork.h"

#include "Network/NetworkTexts.h"
#include "Process/Process.h"
#include "Process/ProgramSearch.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <signal.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Host {
namespace Network {

namespace {

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path);
  if (!in) return false;
  std::stringstream content;
  // An empty file sets the fail bit on content, which is not tested: the result is then empty text
  // and true.
  content << in.rdbuf();
  *text = content.str();
  return true;
}

std::string Ipv4Text(const sockaddr* address) {
  if (!address || address->sa_family != AF_INET) return {};
  char text[INET_ADDRSTRLEN];
  const auto* inet = reinterpret_cast<const sockaddr_in*>(address);
  return ::inet_ntop(AF_INET, &inet->sin_addr, text, sizeof text) ? text : "";
}

}  // namespace

bool IsInterfaceName(const std::string& name) {
  // 15 characters is the kernel's IFNAMSIZ of 16 less the terminator. Leaving out '/' keeps a name
  // within one path component when it is put into the lease file path.
  return !name.empty() && name.size() <= 15 && name != "." && name != ".." &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
         });
}

bool SystemNetwork::ReadAdapter(const std::string& interfaceName, AdapterInfo* info) {
  if (!IsInterfaceName(interfaceName)) return false;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  // Filled locally and copied out at the end, so a false return leaves the caller's info
  // unchanged.
  AdapterInfo read;
  bool listed = false;
  unsigned flags = 0;
  // The list has one entry per address, so an interface usually appears several times: the
  // AF_PACKET entry carries its MAC address, the AF_INET ones its IPv4 addresses.
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name || interfaceName != entry->ifa_name) continue;
    listed = true;
    flags = entry->ifa_flags;
    // An entry without an address still proves that the interface exists and supplies its flags.
    if (!entry->ifa_addr) continue;
    if (entry->ifa_addr->sa_family == AF_PACKET) {
      const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
      read.macAddress = MacText(link->sll_addr, link->sll_halen);
    } else if (entry->ifa_addr->sa_family == AF_INET && read.ipAddress.empty()) {
      // Address and mask are taken from the same entry, so they belong together even when the
      // interface has several addresses.
      read.ipAddress = Ipv4Text(entry->ifa_addr);
      read.subnetMask = Ipv4Text(entry->ifa_netmask);
    }
  }
  ::freeifaddrs(list);
  if (!listed) return false;

  // The kernel sets the running flag when the link is operationally up (RFC 2863), so the flags
  // answer for the interface's own namespace, which the sysfs view may not show.
  read.operational = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;

  std::string routes;
  // An unreadable routing table leaves the gateway empty but does not fail the read.
  if (ReadFile(config_.routesFile, &routes)) read.defaultGateway = DefaultGatewayFromRoutes(routes, interfaceName);
  *info = read;
  return true;
}

bool SystemNetwork::ReadDnsServers(std::vector<std::string>* servers) {
  std::string text;
  if (!ReadFile(config_.resolverFile, &text)) return false;
  *servers = ParseNameServers(text);
  return true;
}

bool SystemNetwork::ReadDhcpLease(const std::string& interfaceName, DhcpLease* lease) {
  if (!IsInterfaceName(interfaceName)) return false;
  std::string path = config_.leaseFile;
  // Only the first "%s" is replaced; a path without one serves every interface, and the parser
  // then picks the blocks by name.
  const auto mark = path.find("%s");
  if (mark != std::string::npos) path.replace(mark, 2, interfaceName);
  std::string text;
  return ReadFile(path, &text) && ParseDhclientLease(text, interfaceName, lease);
}

bool SystemNetwork::Run(const std::string& program, const std::vector<std::string>& arguments) const {
  const std::string path = Process::FindProgram(program);
  // Only an absolute path is started, so a program that was not found ends here.
  if (path.empty() || path[0] != '/') return false;
  const Process::SpawnResult started = Process::Spawn(path, arguments);
  if (!started.started) return false;
  int code = -1;
  const Process::ExitWait waited = Process::WaitForExit(started.pid, config_.commandTimeout, &code);
  if (waited == Process::ExitWait::TimedOut) {
    ::kill(started.pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so a short second wait is enough. Its result is not
    // used: a command that ran out of time counts as failed.
    Process::WaitForExit(started.pid, std::chrono::milliseconds(2000), &code);
    return false;
  }
  return waited == Process::ExitWait::Exited && code == 0;
}

bool SystemNetwork::ApplyStatic(const std::string& interfaceName, const std::string& address, const std::string& mask,
                                const std::string& gateway) {
  const int prefix = PrefixLength(mask);
  if (!IsInterfaceName(interfaceName) || !IsIpv4(address) || prefix < 0 || (!gateway.empty() && !IsIpv4(gateway)))
    return false;
  const std::string& ip = config_.ipProgram;
  // "addr add" would leave existing addresses in place, so they are flushed first. All values are
  // checked before this point because the steps below do not restore what was removed.
  if (!Run(ip, {"-4", "addr", "flush", "dev", interfaceName})) return false;
  if (!Run(ip, {"-4", "addr", "add", address + "/" + std::to_string(prefix), "dev", interfaceName})) return false;
  // The link has to be up before the route is set, as the kernel refuses a gateway route through a
  // device that is down.
  if (!Run(ip, {"link", "set", "dev", interfaceName, "up"})) return false;
  if (gateway.empty()) return true;
  // "replace" also works when a default route already exists, where "add" would fail.
  return Run(ip, {"-4", "route", "replace", "default", "via", gateway, "dev", interfaceName});
}

bool SystemNetwork::ApplyDhcp(const std::string& interfaceName, bool enabled) {
  const auto& command = enabled ? config_.dhcpStart : config_.dhcpRelease;
  if (!IsInterfaceName(interfaceName) || command.empty()) return false;
  // The first element is the program and the rest are its arguments, so the default release
  // command runs as dhclient -r eth0. The test for an empty command above keeps begin() + 1 valid.
  std::vector<std::string> arguments(command.begin() + 1, command.end());
  arguments.push_back(interfaceName);
  return Run(command[0], arguments);
}

bool SystemNetwork::WriteDnsServers(const std::vector<std::string>& servers) {
  // One bad address refuses the whole list before any file is touched.
  for (const auto& server : servers)
    if (!IsIpv4(server)) return false;
  std::string text;
  // If the file does not exist, text stays empty and the new file holds just the name server
  // lines.
  ReadFile(config_.resolverFile, &text);
  // The temporary file sits beside the target, since rename cannot cross file systems.
  const std::string temporary = config_.resolverFile + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    if (!out) return false;
    out << ReplaceNameServers(text, servers);
    // Flushing brings out write errors, such as a full disk, while the old file is still in place.
    if (!out.flush()) return false;
  }
  // The stream was closed at the end of its block. The rename swaps the files in one step, so a
  // reader sees either the old or the new content, not a partial one.
  return std::rename(temporary.c_str(), config_.resolverFile.c_str()) == 0;
}

}  // namespace Network
}  // namespace Host
