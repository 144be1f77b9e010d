#pragma once
// The network adapter device: one adapter's TCP/IP values through its EthernetModel, the LAN
// flag the screens set, and the periodic link check of the main controller's LAN task.

#include "Devices/Network/EthernetModel.h"

#include <atomic>
#include <functional>

namespace Devices {

class WQEthernet {
 public:
  // What the link check reports to: whether the adapter manager counts the LAN as connected
  // (the LAN flag and an address), and the system state's event counter 11.
  struct LinkReports {
    std::function<bool()> isLanConnected;
    std::function<void()> raiseLinkCounter;
  };
  static constexpr int kQuietChecks = 60;

  WQEthernet(std::shared_ptr<Host::Network::INetworkSystem> system, std::shared_ptr<Registry::Store> store,
             LinkReports reports = LinkReports(), EthernetModel::InterfaceResolver resolver = nullptr);
  virtual ~WQEthernet();

  void SetAdapterName(const std::wstring& name) { model_.SetAdapterName(name); }
  std::wstring GetAdapterName() const { return model_.GetAdapterName(); }
  bool Refresh(bool* listed = nullptr) { return model_.Refresh(listed); }
  // Refreshes; true when the system lists the adapter and it has a usable address.
  bool HasIpAddress();

  std::wstring GetIpAddress() const { return model_.GetTexts().ipAddress; }
  std::wstring GetSubnetMask() const { return model_.GetTexts().subnetMask; }
  std::wstring GetDefaultGateway() const { return model_.GetTexts().defaultGateway; }
  std::wstring GetMacAddress() const { return model_.GetTexts().macAddress; }
  std::wstring GetDhcpServer() const { return model_.GetTexts().dhcpServer; }
  std::wstring GetLeaseObtained() const { return model_.GetTexts().leaseObtained; }
  std::wstring GetLeaseExpires() const { return model_.GetTexts().leaseExpires; }
  void GetDnsServers(std::wstring* primary, std::wstring* secondary) const;

  // False also clears the LAN flag.
  bool IsConnected();
  bool IsDhcpEnabled() { return model_.IsDhcpEnabled(); }
  void SetDhcpEnabled(std::uint32_t value, const std::wstring& adapterName) { model_.SetDhcpEnabled(value, adapterName); }
  void SetStaticAddresses(const std::wstring& ip, const std::wstring& mask, const std::wstring& gateway) {
    model_.SetStaticAddresses(ip, mask, gateway);
  }
  void SetDnsServers(const std::wstring& primary, const std::wstring& secondary) {
    model_.SetDnsServers(primary, secondary);
  }
  void RebindAdapter() { model_.RebindAdapter(); }
  // Once a second: counts the checks that found the link up; from the 61st on, each one while
  // the manager does not count the LAN as connected raises the link counter.
  void CheckLink();

  void SetLanInUse(bool inUse) { lanInUse_.store(inUse); }
  bool IsLanInUse() const { return lanInUse_.load(); }
  int GetLinkUpCount() const { return linkUpCount_.load(); }
  EthernetModel& Model() { return model_; }

 private:
  EthernetModel model_;
  const LinkReports reports_;
  std::atomic<bool> lanInUse_{false};
  std::atomic<int> linkUpCount_{0};
};

// A usable address: not empty and not "0.0.0.0".
bool IsUsableIpAddress(const std::wstring& address);

}  // namespace Devices
