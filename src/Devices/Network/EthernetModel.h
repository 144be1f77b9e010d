#pragma once
// One network adapter's TCP/IP values: read from the system by Refresh, kept as the texts the
// screens show, changed in the registry store and applied to the system by RebindAdapter.
//
// The periodic LAN task refreshes on a timer thread while the screens read on the GUI thread, so
// the texts are read and replaced under a mutex.

#include "Network/INetworkSystem.h"
#include "Utils/Registry/Store.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Devices {

struct EthernetTexts {
  std::wstring macAddress;
  std::wstring adapterName;
  std::wstring ipAddress;
  std::wstring subnetMask;
  std::wstring defaultGateway;
  std::wstring dhcpServer;
  std::wstring leaseObtained;
  std::wstring leaseExpires;
  std::wstring primaryDns;
  std::wstring secondaryDns;
};

class EthernetModel {
 public:
  static constexpr const wchar_t* kDefaultAdapter = L"SMSC91181";
  using InterfaceResolver = std::function<std::string(const std::wstring& adapterName)>;

  // The resolver turns adapter names into interface names (default: InterfaceForAdapter).
  EthernetModel(std::shared_ptr<Host::Network::INetworkSystem> system, std::shared_ptr<Registry::Store> store,
                InterfaceResolver resolver = nullptr);
  virtual ~EthernetModel();
  EthernetModel(const EthernetModel&) = delete;
  EthernetModel& operator=(const EthernetModel&) = delete;

  void SetAdapterName(const std::wstring& name);
  std::wstring GetAdapterName() const;
  EthernetTexts GetTexts() const;

  // False when the name servers could not be read. An adapter the system does not list keeps its
  // texts; `listed` tells the callers that must not take them for the adapter's own.
  bool Refresh(bool* listed = nullptr);
  bool IsConnected();
  bool IsDhcpEnabled();
  void SetDhcpEnabled(std::uint32_t value, const std::wstring& adapterName);
  void SetStaticAddresses(const std::wstring& ip, const std::wstring& mask, const std::wstring& gateway);
  void SetDnsServers(const std::wstring& primary, const std::wstring& secondary);
  void RebindAdapter();

 private:
  std::string InterfaceName() const;

  const std::shared_ptr<Host::Network::INetworkSystem> system_;
  const std::shared_ptr<Registry::Store> store_;
  const InterfaceResolver resolver_;
  mutable std::mutex lock_;
  EthernetTexts texts_;
};

// "12/18/2026, 13 : 5 : 9": month/day/year, hour : minute : second of the local time.
std::wstring LeaseTimeText(std::time_t seconds);

}  // namespace Devices
