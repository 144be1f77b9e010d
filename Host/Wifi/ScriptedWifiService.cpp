#include "Wifi/ScriptedWifiService.h"

#include <algorithm>

namespace Host {
namespace Wifi {

bool ScriptedWifiService::KnowsInterface(const std::string& name) const {
  return reachable_ && std::find(interfaces_.begin(), interfaces_.end(), name) != interfaces_.end();
}

bool ScriptedWifiService::ListInterfaces(std::vector<std::string>& names) {
  std::lock_guard<std::mutex> guard(lock_);
  names = reachable_ ? interfaces_ : std::vector<std::string>{};
  return reachable_;
}

bool ScriptedWifiService::QueryVisible(const std::string& interfaceName, std::vector<VisibleNetwork>& networks) {
  std::lock_guard<std::mutex> guard(lock_);
  networks.clear();
  if (!KnowsInterface(interfaceName)) return false;
  networks = visible_;
  return true;
}

bool ScriptedWifiService::RequestScan(const std::string& interfaceName) {
  std::lock_guard<std::mutex> guard(lock_);
  ++counts_.scans;
  return KnowsInterface(interfaceName);
}

bool ScriptedWifiService::QueryPreferred(const std::string& interfaceName, std::vector<std::string>& ssids) {
  std::lock_guard<std::mutex> guard(lock_);
  ssids.clear();
  if (!KnowsInterface(interfaceName)) return false;
  for (const PreferredNetwork& network : preferred_) ssids.push_back(network.ssid);
  return true;
}

bool ScriptedWifiService::AddPreferredFirst(const std::string& interfaceName, const PreferredNetwork& network) {
  std::lock_guard<std::mutex> guard(lock_);
  ++counts_.adds;
  if (!KnowsInterface(interfaceName) || failAdds_) return false;
  preferred_.insert(preferred_.begin(), network);
  return true;
}

bool ScriptedWifiService::ClearPreferred(const std::string& interfaceName) {
  std::lock_guard<std::mutex> guard(lock_);
  ++counts_.clears;
  if (!KnowsInterface(interfaceName)) return false;
  preferred_.clear();
  return true;
}

bool ScriptedWifiService::Enable(const std::string& interfaceName) {
  std::lock_guard<std::mutex> guard(lock_);
  ++counts_.enables;
  if (!KnowsInterface(interfaceName)) return false;
  enabled_ = true;
  return true;
}

const VisibleNetwork* ScriptedWifiService::AssociatedNetwork() const {
  if (!enabled_) return nullptr;
  for (const PreferredNetwork& wanted : preferred_)
    for (const VisibleNetwork& seen : visible_)
      if (seen.ssid == wanted.ssid) return &seen;
  return nullptr;
}

bool ScriptedWifiService::IsAssociatedNow() {
  std::lock_guard<std::mutex> guard(lock_);
  return AssociatedNetwork() != nullptr;
}

bool ScriptedWifiService::QueryAssociation(const std::string& interfaceName, Association& association) {
  std::lock_guard<std::mutex> guard(lock_);
  ++counts_.associationQueries;
  association = Association{};
  if (!KnowsInterface(interfaceName)) return false;
  association.bssidReported = true;
  const VisibleNetwork* network = nullptr;
  if (!script_.empty()) {
    const bool associated = script_.front();
    script_.pop_front();
    if (associated && !visible_.empty()) network = &visible_.front();
  } else {
    network = AssociatedNetwork();
  }
  if (network != nullptr) {
    association.bssid = network->bssid;
    association.ssid = network->ssid;
  }
  return true;
}

bool ScriptedWifiService::ReadRssi(const std::string& interfaceName, int& dbm) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!KnowsInterface(interfaceName) || !rssiReadable_) return false;
  dbm = rssi_;
  return true;
}

void ScriptedWifiService::SetInterfaces(std::vector<std::string> names, bool reachable) {
  std::lock_guard<std::mutex> guard(lock_);
  interfaces_ = std::move(names);
  reachable_ = reachable;
}

void ScriptedWifiService::SetVisible(std::vector<VisibleNetwork> networks) {
  std::lock_guard<std::mutex> guard(lock_);
  visible_ = std::move(networks);
}

void ScriptedWifiService::SetRssi(bool readable, int dbm) {
  std::lock_guard<std::mutex> guard(lock_);
  rssiReadable_ = readable;
  rssi_ = dbm;
}

void ScriptedWifiService::ScriptAssociation(std::deque<bool> answers) {
  std::lock_guard<std::mutex> guard(lock_);
  script_ = std::move(answers);
}

void ScriptedWifiService::FailAdds(bool fail) {
  std::lock_guard<std::mutex> guard(lock_);
  failAdds_ = fail;
}

std::vector<PreferredNetwork> ScriptedWifiService::Preferred() const {
  std::lock_guard<std::mutex> guard(lock_);
  return preferred_;
}

ScriptedWifiService::Counts ScriptedWifiService::GetCounts() const {
  std::lock_guard<std::mutex> guard(lock_);
  return counts_;
}

}  // namespace Wifi
}  // namespace Host
