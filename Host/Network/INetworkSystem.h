#pragma once
// What the device's network adapter screens read from and apply to the system: one adapter's
// link, hardware and first IPv4 address, the default gateway, the resolver's name servers and
// the DHCP client's lease; static addresses, DHCP and name servers applied.

#include <ctime>
#include <string>
#include <vector>

namespace Host {
namespace Network {

struct AdapterInfo {
  std::string macAddress;      // "00-1A-2B-3C-4D-5E", upper-case hexadecimal
  std::string ipAddress;       // first IPv4 address, dotted; empty when none
  std::string subnetMask;
  std::string defaultGateway;  // empty when the routing table has no default route for it
  bool operational = false;    // the link is up and carries traffic
};

struct DhcpLease {
  std::string server;
  std::time_t obtained = 0;  // seconds since 1970; 0 when unknown
  std::time_t expires = 0;
};

class INetworkSystem {
 public:
  virtual ~INetworkSystem() = default;
  // False when the system lists no interface of that name.
  virtual bool ReadAdapter(const std::string& interfaceName, AdapterInfo* info) = 0;
  // The resolver's name servers in their order; false when they cannot be read.
  virtual bool ReadDnsServers(std::vector<std::string>* servers) = 0;
  // The newest lease of the interface; false when there is none.
  virtual bool ReadDhcpLease(const std::string& interfaceName, DhcpLease* lease) = 0;

  // Replaces the interface's addresses with this one and its default route with the gateway
  // (none when empty). False when a value is not a dotted IPv4 address or a command failed.
  virtual bool ApplyStatic(const std::string& interfaceName, const std::string& address, const std::string& mask,
                           const std::string& gateway) = 0;
  // Starts (true) or releases (false) the DHCP client on the interface.
  virtual bool ApplyDhcp(const std::string& interfaceName, bool enabled) = 0;
  // Rewrites the resolver file's name server lines.
  virtual bool WriteDnsServers(const std::vector<std::string>& servers) = 0;
};

}  // namespace Network
}  // namespace Host
