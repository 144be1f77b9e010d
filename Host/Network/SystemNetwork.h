#pragma once
// The network layer on Linux: getifaddrs for the adapter (its flags for the link state), the
// kernel's routing table for the gateway, a configured resolver file and DHCP lease file; static
// values applied through iproute2 `ip` and DHCP through a configured client command, each started
// with an argument vector (no shell).

#include "Network/INetworkSystem.h"

#include <chrono>

namespace Host {
namespace Network {

struct SystemNetworkConfig {
  std::string resolverFile = "/etc/resolv.conf";
  // The DHCP client's lease file; "%s" stands for the interface name.
  std::string leaseFile = "/var/lib/dhcp/dhclient.%s.leases";
  std::string routesFile = "/proc/net/route";
  std::string ipProgram = "ip";
  // The DHCP client and its release form; the interface name is added as the last argument.
  std::vector<std::string> dhcpStart = {"dhclient"};
  std::vector<std::string> dhcpRelease = {"dhclient", "-r"};
  std::chrono::milliseconds commandTimeout{15000};
};

class SystemNetwork : public INetworkSystem {
 public:
  explicit SystemNetwork(SystemNetworkConfig config = SystemNetworkConfig()) : config_(std::move(config)) {}

  bool ReadAdapter(const std::string& interfaceName, AdapterInfo* info) override;
  bool ReadDnsServers(std::vector<std::string>* servers) override;
  bool ReadDhcpLease(const std::string& interfaceName, DhcpLease* lease) override;
  bool ApplyStatic(const std::string& interfaceName, const std::string& address, const std::string& mask,
                   const std::string& gateway) override;
  bool ApplyDhcp(const std::string& interfaceName, bool enabled) override;
  bool WriteDnsServers(const std::vector<std::string>& servers) override;

 private:
  // Runs the program with the arguments; true when it ended with 0 in time.
  bool Run(const std::string& program, const std::vector<std::string>& arguments) const;

  const SystemNetworkConfig config_;
};

// An interface name the kernel could hold: 1..15 of A-Z a-z 0-9 . _ - (no '/', not "." or "..").
bool IsInterfaceName(const std::string& name);

}  // namespace Network
}  // namespace Host
