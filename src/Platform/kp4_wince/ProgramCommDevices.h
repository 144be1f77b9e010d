#pragma once
// The communication devices as the status controller drives them, over the device manager. So
// far the Wi-Fi device, the GPRS modem, the GSM modem's data call, Bluetooth, the UHF modem's
// link mode, transmitted bytes, link-quality and signal texts, the network services' upkeep and the TCP
// server of the network servers are connected, and the UHF answer flag: every other device
// answers as absent, which leaves the controller idle there.
// Detach before the objects it reaches go: a call in progress finishes first, later calls do
// nothing.

#include <memory>
#include <mutex>

#include "Core/Controllers/CommDevices.h"
#include "Platform/kp4_wince/ProgramBluetooth.h"
#include "Platform/kp4_wince/ProgramGprsModem.h"
#include "Platform/kp4_wince/ProgramWifi.h"

class WQKP4DeviceManager;
class WQNetworkServers;
class WQUhfModem;

namespace AppStartup {

class ProgramCommDevices : public Core::ICommDevices {
 public:
  // Makes the program's Wi-Fi device (ProgramWifi.h); Detach removes it.
  explicit ProgramCommDevices(WQKP4DeviceManager& devices);
  ~ProgramCommDevices() override;
  void Detach();

  // The Wi-Fi device's link check, then the running network service.
  void UpdateWifiAndNetworkServices() override;

  // The device manager's current UHF modem; without one the modem is off and has no link.
  int GetUhfState() override;
  int GetUhfModemType() override;
  bool IsBluetoothVirtualPortRegistered() override;
  void OpenUhfDataStream() override;
  std::string ReadUhfTxByteCount() override;
  void ApplyUhfStartupConnectionKind() override;
  // The six texts of the correction link the status pop-ups show.
  std::vector<std::string> ReadUhfLinkQuality() override;
  // The radio's signal level and bit-error texts (ProgramUhfSignal.cpp).
  std::vector<std::string> ReadUhfStates() override;
  // Whether the radio's port still answers (WQUhfModem::CheckPortAlarm); true for a modem that
  // carries no data, and without a modem.
  bool CheckUhfAnswer() override;
  // The GPRS modem's step (ProgramGprsModem.h).
  void UpdateGprsStatus() override;
  // The device manager's GSM modem: a data call its formats ask for that nothing has started
  // since the modem was last stopped (WQGsmModem::NeedsStart); started with the profile of the
  // communication board's current SIM slot. Without a modem neither does anything.
  bool GsmNeedsStart() override;
  void StartGsmConnection() override;
  // The cable adapter's link as the system reports it (YQ_NET_ADAPTER_MAP names its interface).
  bool UpdateEthernet() override;
  // Bluetooth (ProgramBluetooth.h).
  int GetBluetoothConnectionState(const std::wstring& address) override;
  void CheckBluetoothStack(int state) override;
  void ReconnectBluetooth(int state) override;
  // The TCP server of the device manager's network servers; without them it never listens.
  // The address the controller compares with the server's is the one the server is to listen
  // on: the active adapter's current address.
  bool IsServerListening() override;
  bool ServerListen(const std::string& address) override;
  void ServerClose() override;
  std::string GetAdapterIpAddress() override;
  std::string GetServerAddress() override;
  void ServerRestart(const std::string& address) override;
  void SetUhfTxBytes(std::uint32_t bytes) override;
  // Kept in the state record, where the status pop-ups copy them.
  void SetUhfLinkQuality(const std::vector<std::string>& entries) override;
  void SetUhfStates(const std::vector<std::string>& entries) override;
  // Kept in the system state as its UHF answer flag.
  void SetUhfAnswer(bool answers) override;
  // The system state's cable flag, which the adapter choice reads.
  void SetLanLink(bool up) override;
  void SetBluetoothState(int state) override;

 private:
  static constexpr int kNoBluetoothDevice = 256;

  // With lock_ held: the servers while attached.
  WQNetworkServers* ServersLocked();
  std::shared_ptr<WQUhfModem> UhfModemLocked();

  std::mutex lock_;
  WQKP4DeviceManager* devices_;
  GprsLinkUpkeep gprs_;
  std::unique_ptr<ProgramWifi> wifi_;
  std::unique_ptr<ProgramBluetooth> bluetooth_;
};

}  // namespace AppStartup
