#pragma once
// The communication devices as the status controller drives them, over the device manager. So
// far only the network services' upkeep is connected: every other device answers as absent
// (modem off, no Bluetooth device, no adapter address), which leaves the controller idle there.
// Detach before the objects it reaches go: a call in progress finishes first, later calls do
// nothing.

#include <mutex>

#include "Core/Controllers/CommDevices.h"

class WQKP4DeviceManager;

namespace AppStartup {

class ProgramCommDevices : public Core::ICommDevices {
 public:
  explicit ProgramCommDevices(WQKP4DeviceManager& devices) : devices_(&devices) {}
  void Detach();

  // The Wi-Fi device has no upkeep of its own yet; the running network service is driven.
  void UpdateWifiAndNetworkServices() override;

  int GetUhfState() override { return 0; }
  int GetUhfModemType() override { return 0; }
  bool IsBluetoothVirtualPortRegistered() override { return false; }
  void OpenUhfDataStream() override {}
  std::string ReadUhfTxByteCount() override { return {}; }
  void ApplyUhfStartupConnectionKind() override {}
  std::vector<std::string> ReadUhfLinkQuality() override { return {}; }
  std::vector<std::string> ReadUhfStates() override { return {}; }
  bool CheckUhfAnswer() override { return true; }
  void UpdateGprsStatus() override {}
  bool GsmNeedsStart() override { return false; }
  void StartGsmConnection() override {}
  bool UpdateEthernet() override { return false; }
  int GetBluetoothConnectionState(const std::wstring&) override { return kNoBluetoothDevice; }
  void CheckBluetoothStack(int) override {}
  void ReconnectBluetooth(int) override {}
  bool IsServerListening() override { return false; }
  bool ServerListen(const std::string&) override { return false; }
  void ServerClose() override {}
  std::string GetAdapterIpAddress() override { return {}; }
  std::string GetServerAddress() override { return {}; }
  void ServerRestart(const std::string&) override {}
  void SetUhfTxBytes(std::uint32_t) override {}
  void SetUhfLinkQuality(const std::vector<std::string>&) override {}
  void SetUhfStates(const std::vector<std::string>&) override {}
  void SetUhfAnswer(bool) override {}
  void SetLanLink(bool) override {}
  void SetBluetoothState(int) override {}

 private:
  static constexpr int kNoBluetoothDevice = 256;

  std::mutex lock_;
  WQKP4DeviceManager* devices_;
};

}  // namespace AppStartup
