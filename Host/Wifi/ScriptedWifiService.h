#pragma once
// A Wi-Fi service double: scripted interfaces, visible networks, RSSI and association. It keeps a
// preferred list as the real service would and, while enabled, associates with the first
// listed network that is visible (or follows a per-call association script). Calls are counted.

#include <deque>
#include <mutex>

#include "Wifi/IWifiService.h"

namespace Host {
namespace Wifi {

class ScriptedWifiService : public IWifiService {
 public:
  struct Counts {
    int clears = 0;
    int enables = 0;
    int adds = 0;
    int associationQueries = 0;
    int scans = 0;
  };

  bool ListInterfaces(std::vector<std::string>& names) override;
  bool QueryVisible(const std::string& interfaceName, std::vector<VisibleNetwork>& networks) override;
  bool RequestScan(const std::string& interfaceName) override;
  bool QueryPreferred(const std::string& interfaceName, std::vector<std::string>& ssids) override;
  bool AddPreferredFirst(const std::string& interfaceName, const PreferredNetwork& network) override;
  bool ClearPreferred(const std::string& interfaceName) override;
  bool Enable(const std::string& interfaceName) override;
  bool QueryAssociation(const std::string& interfaceName, Association& association) override;
  bool ReadRssi(const std::string& interfaceName, int& dbm) override;

  // Empty: no adapter; reachable false: the service is down.
  void SetInterfaces(std::vector<std::string> names, bool reachable = true);
  void SetVisible(std::vector<VisibleNetwork> networks);
  void SetRssi(bool readable, int dbm);
  // Each association query takes the next scripted answer (true associated with the first
  // visible network); with the script empty the service's own rule applies.
  void ScriptAssociation(std::deque<bool> answers);
  // Adding to the preferred list fails.
  void FailAdds(bool fail);
  // Seen as associated only while enabled with a visible preferred network.
  bool IsAssociatedNow();

  std::vector<PreferredNetwork> Preferred() const;
  Counts GetCounts() const;

 private:
  bool KnowsInterface(const std::string& name) const;
  const VisibleNetwork* AssociatedNetwork() const;

  mutable std::mutex lock_;
  std::vector<std::string> interfaces_{"wlan0"};
  bool reachable_ = true;
  std::vector<VisibleNetwork> visible_;
  std::vector<PreferredNetwork> preferred_;
  std::deque<bool> script_;
  bool enabled_ = false;
  bool failAdds_ = false;
  bool rssiReadable_ = true;
  int rssi_ = -60;
  Counts counts_;
};

}  // namespace Wifi
}  // namespace Host
