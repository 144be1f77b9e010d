#pragma once
// The network adapters of the device: the one adapter object and the Wi-Fi device (made here and
// owned) and the choice
// of the adapter whose TCP/IP settings the program shows and uses: the cable adapter when the
// system state says the cable is in, else Wi-Fi while it is associated, else the dial-up adapter
// while the GPRS modem is connected.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Devices/Network/WQEthernet.h"

class SystemState;
class WQKP4DeviceManager;
namespace Devices {
class WQWiFi;
}

// Makes the network adapter the device manager's Internet connection (kind 5); the GPRS screen's
// APN connect asks it. Nothing without a device manager.
void SelectAdapterInternetConnection(WQKP4DeviceManager* devices);

class WQNetworkAdapterManager {
 public:
  static constexpr const wchar_t* kEthernetAdapter = L"SMSC91181";
  static constexpr const wchar_t* kDialUpAdapter = L"HAYES COMPATIBLE ON SER8:";
  static constexpr int kAdapterRows = 11;

  // Without a network the system's adapters are read; without a state the cable is never in;
  // without a resolver adapter names map to interfaces as the devices map them; without a store
  // no adapter counts as using DHCP, so no lease is shown.
  explicit WQNetworkAdapterManager(SystemState* state = nullptr,
                                   std::shared_ptr<Host::Network::INetworkSystem> network = nullptr,
                                   Devices::EthernetModel::InterfaceResolver resolver = nullptr,
                                   std::shared_ptr<Registry::Store> store = nullptr);
  ~WQNetworkAdapterManager();
  WQNetworkAdapterManager(const WQNetworkAdapterManager&) = delete;
  WQNetworkAdapterManager& operator=(const WQNetworkAdapterManager&) = delete;

  Devices::WQEthernet* GetEthernet() { return &ethernet_; }
  // The Wi-Fi device, made on first use by the maker the program installs and owned here until
  // the manager ends; null while no maker is installed.
  using WiFiMaker = std::function<std::unique_ptr<Devices::WQWiFi>()>;
  void SetWiFiMaker(WiFiMaker maker);
  Devices::WQWiFi* GetWiFi();
  // A device object of its own for the adapter screens' apply, over the same system and store:
  // the shown object is repointed by every choice, which would carry the values written for
  // one adapter into another's key.
  std::unique_ptr<Devices::WQEthernet> MakeAdapterDevice(const std::wstring& adapterName);
  // Whether the Wi-Fi device is associated with an access point (the device reports it).
  void SetWiFiAssociated(bool associated) { wifiAssociated_.store(associated); }
  // Whether the GPRS modem is connected (the modem's own model answers it once it exists).
  void SetGprsConnectedQuery(std::function<bool()> query);

  // The adapter the choice gives now; empty when none applies.
  std::wstring ChooseAdapter();
  // The chosen adapter's values; empty while the system does not list it.
  std::wstring GetIpAddress();
  std::wstring GetSubnetMask();
  std::wstring GetDefaultGateway();
  bool HasIpAddress();

  bool IsEthernetConnected();
  bool IsWiFiConnected();
  // Whether the system reports the cable adapter's link up (its interface up and running),
  // whichever adapter is chosen: Linux raises no cable event, so the LAN task polls this.
  bool IsCableLinkUp();
  // The LAN task's check, once a second: the cable adapter's link state, after its link check
  // (from the 61st check in a row with the link up, each one while the LAN does not count as
  // connected raises the system state's counter 11).
  bool UpdateCableLink();

  // Points the adapter object at `adapterName`, refreshes it and answers the 11 rows "Adapter
  // Name" ... "WINS Servers", each its translated label and its value; the status screens put
  // them into their table.
  std::vector<std::pair<std::wstring, std::wstring>> AdapterRows(const std::wstring& adapterName);

 private:
  // Chooses, points the adapter object at the choice and refreshes it; true when it is listed.
  bool Reload();
  // Points the adapter object at `adapterName` and refreshes it; true when it is listed.
  bool Point(const std::wstring& adapterName);
  Devices::WQEthernet::LinkReports CableReports();

  SystemState* const state_;
  std::mutex lock_;
  const std::shared_ptr<Host::Network::INetworkSystem> network_;
  const std::shared_ptr<Registry::Store> store_;
  const Devices::EthernetModel::InterfaceResolver resolver_;
  Devices::WQEthernet ethernet_;
  // Stays on the cable adapter, so polling its link never repoints the shown adapter.
  Devices::WQEthernet cable_;
  std::atomic<bool> wifiAssociated_{false};
  std::function<bool()> gprsConnected_;
  std::mutex wifiLock_;
  WiFiMaker wifiMaker_;
  std::unique_ptr<Devices::WQWiFi> wifi_;
};
