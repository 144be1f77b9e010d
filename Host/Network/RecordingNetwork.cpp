/*
 * Keeps adapters, leases and name servers in memory and answers the reads from them. Static
 * addresses and name servers that are applied go both into the log and into the state the reads
 * use, while a DHCP change is only logged. The setters change that state without logging, so the
 * log holds just what was applied. One mutex guards everything, and each method takes it once and
 * calls no other locking method.
 */
#include "Network/RecordingNetwork.h"

#include "Network/NetworkTexts.h"

namespace Host {
namespace Network {

bool RecordingNetwork::ReadAdapter(const std::string& interfaceName, AdapterInfo* info) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = adapters_.find(interfaceName);
  if (found == adapters_.end()) return false;
  *info = found->second;
  return true;
}

bool RecordingNetwork::ReadDnsServers(std::vector<std::string>* servers) {
  std::lock_guard<std::mutex> guard(lock_);
  if (failDns_) return false;
  *servers = dns_;
  return true;
}

bool RecordingNetwork::ReadDhcpLease(const std::string& interfaceName, DhcpLease* lease) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = leases_.find(interfaceName);
  if (found == leases_.end()) return false;
  *lease = found->second;
  return true;
}

bool RecordingNetwork::ApplyStatic(const std::string& interfaceName, const std::string& address,
                                   const std::string& mask, const std::string& gateway) {
  if (!IsIpv4(address) || PrefixLength(mask) < 0 || (!gateway.empty() && !IsIpv4(gateway))) return false;
  std::lock_guard<std::mutex> guard(lock_);
  // With no gateway the entry ends in a space after the mask, which an exact comparison has to
  // include.
  applied_.push_back("static " + interfaceName + " " + address + " " + mask + " " + gateway);
  // An unknown name gets a new adapter here, with no MAC address and not operational; a known one
  // keeps both of those values.
  auto& adapter = adapters_[interfaceName];
  adapter.ipAddress = address;
  adapter.subnetMask = mask;
  adapter.defaultGateway = gateway;
  return true;
}

bool RecordingNetwork::ApplyDhcp(const std::string& interfaceName, bool enabled) {
  std::lock_guard<std::mutex> guard(lock_);
  applied_.push_back("dhcp " + interfaceName + (enabled ? " on" : " off"));
  return true;
}

bool RecordingNetwork::WriteDnsServers(const std::vector<std::string>& servers) {
  std::lock_guard<std::mutex> guard(lock_);
  // An empty list is logged as plain "dns" and leaves no name servers to read back.
  std::string line = "dns";
  for (const auto& server : servers) line += " " + server;
  applied_.push_back(line);
  dns_ = servers;
  return true;
}

void RecordingNetwork::SetAdapter(const std::string& interfaceName, const AdapterInfo& info) {
  std::lock_guard<std::mutex> guard(lock_);
  adapters_[interfaceName] = info;
}

void RecordingNetwork::RemoveAdapter(const std::string& interfaceName) {
  std::lock_guard<std::mutex> guard(lock_);
  adapters_.erase(interfaceName);
}

void RecordingNetwork::SetLease(const std::string& interfaceName, const DhcpLease& lease) {
  std::lock_guard<std::mutex> guard(lock_);
  leases_[interfaceName] = lease;
}

void RecordingNetwork::SetDnsServers(std::vector<std::string> servers) {
  std::lock_guard<std::mutex> guard(lock_);
  dns_ = std::move(servers);
}

void RecordingNetwork::FailDnsReads(bool fail) {
  // Only reads are affected: the stored servers stay, and writes still update them, so they can be
  // read once the failure is switched off.
  std::lock_guard<std::mutex> guard(lock_);
  failDns_ = fail;
}

std::vector<std::string> RecordingNetwork::applied() const {
  // The copy is made under the lock, so a test can go through it while other threads go on
  // applying values.
  std::lock_guard<std::mutex> guard(lock_);
  return applied_;
}

}  // namespace Network
}  // namespace Host
