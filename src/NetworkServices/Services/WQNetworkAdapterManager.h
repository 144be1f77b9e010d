#pragma once
// The network adapters of the device: the Ethernet adapter object and the Wi-Fi device (both
// made on first use and owned), and the choice of the adapter whose TCP/IP settings the program
// shows and uses: the cable adapter when the system state says the cable is in, else Wi-Fi while
// it is associated, else the dial-up adapter while the GPRS modem is connected.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "NetworkServices/Services/AdapterReader.h"

class CGUITableModel;
class SystemState;
class WQEthernet;
class WQWiFi;

class WQNetworkAdapterManager {
 public:
  static constexpr const wchar_t* kEthernetAdapter = L"SMSC91181";
  static constexpr const wchar_t* kDialUpAdapter = L"HAYES COMPATIBLE ON SER8:";
  static constexpr int kAdapterRows = 11;

  // Without a reader the system's adapters are read; without a state the cable is never in.
  explicit WQNetworkAdapterManager(SystemState* state = nullptr,
                                   std::shared_ptr<NetworkServices::IAdapterReader> reader = nullptr);
  ~WQNetworkAdapterManager();
  WQNetworkAdapterManager(const WQNetworkAdapterManager&) = delete;
  WQNetworkAdapterManager& operator=(const WQNetworkAdapterManager&) = delete;

  WQEthernet* GetEthernet();
  WQWiFi* GetWiFi();
  // Whether the GPRS modem is connected (the modem's own model answers it once it exists).
  void SetGprsConnectedQuery(std::function<bool()> query);

  // The adapter the choice gives now; empty when none applies.
  std::wstring ChooseAdapter();
  std::wstring GetIpAddress();
  std::wstring GetSubnetMask();
  std::wstring GetDefaultGateway();
  bool HasIpAddress();

  bool IsEthernetConnected();
  bool IsWiFiConnected();

  // Points the adapter object at `adapterName`, refreshes it and writes the rows "Adapter Name"
  // ... "WINS Servers" (at least `rowCount`, at least 11) as label and value columns.
  void FillAdapterRows(CGUITableModel& model, int rowCount, const std::wstring& adapterName);

 private:
  // Chooses, points the adapter object at the choice and refreshes it.
  void Reload();

  SystemState* const state_;
  const std::shared_ptr<NetworkServices::IAdapterReader> reader_;
  std::mutex lock_;
  std::unique_ptr<WQEthernet> ethernet_;
  std::unique_ptr<WQWiFi> wifi_;
  std::function<bool()> gprsConnected_;
};
