#pragma once
// A network double: adapters, name servers and leases set by the test; what is applied is
// recorded and, like the system, read back.

#include "Network/INetworkSystem.h"

#include <map>
#include <mutex>

namespace Host {
namespace Network {

class RecordingNetwork : public INetworkSystem {
 public:
  bool ReadAdapter(const std::string& interfaceName, AdapterInfo* info) override;
  bool ReadDnsServers(std::vector<std::string>* servers) override;
  bool ReadDhcpLease(const std::string& interfaceName, DhcpLease* lease) override;
  bool ApplyStatic(const std::string& interfaceName, const std::string& address, const std::string& mask,
                   const std::string& gateway) override;
  bool ApplyDhcp(const std::string& interfaceName, bool enabled) override;
  bool WriteDnsServers(const std::vector<std::string>& servers) override;

  void SetAdapter(const std::string& interfaceName, const AdapterInfo& info);
  void RemoveAdapter(const std::string& interfaceName);
  void SetLease(const std::string& interfaceName, const DhcpLease& lease);
  void SetDnsServers(std::vector<std::string> servers);
  // Makes the reads of name servers fail.
  void FailDnsReads(bool fail);

  // "static eth0 192.0.2.5 255.255.255.0 192.0.2.1", "dhcp eth0 on", "dns 192.0.2.53".
  std::vector<std::string> applied() const;

 private:
  mutable std::mutex lock_;
  std::map<std::string, AdapterInfo> adapters_;
  std::map<std::string, DhcpLease> leases_;
  std::vector<std::string> dns_;
  std::vector<std::string> applied_;
  bool failDns_ = false;
};

}  // namespace Network
}  // namespace Host
