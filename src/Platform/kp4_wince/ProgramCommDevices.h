#pragma once
// The communication devices as the status controller drives them, over the device manager. So
// far the Wi-Fi device, the GPRS modem, Bluetooth and the network services' upkeep are
// connected: every other device answers as absent (modem off, no adapter address), which
// leaves the controller idle there.
// Detach before the objects it reaches go: a call in progress finishes first, later calls do
// nothing.

#include <memory>
#include <mutex>

#include "Core/Controllers/CommDevices.h"
#include "Platform/kp4_wince/ProgramBluetooth.h"
#include "Platform/kp4_wince/ProgramGprsModem.h"
#include "Platform/kp4_wince/ProgramWifi.h"

class WQKP4DeviceManager;

namespace AppStartup {

class ProgramCommDevices : public Core::ICommDevices {
 public:
  // Makes the program's Wi-Fi device (ProgramWifi.h); Detach removes it.
  explicit ProgramCommDevices(WQKP4DeviceManager& devices);
  ~ProgramCommDevices() override;
  void Detach();

  // The Wi-Fi device's link check, then the running network service.
  void UpdateWifiAndNetworkServices() override;

  int GetUhfState() override { return 0; }
  int GetUhfModemType() override { return 0; }
  bool IsBluetoothVirtualPortRegistered() override;
  void OpenUhfDataStream() override {}
  std::string ReadUhfTxByteCount() override { return {}; }
  void ApplyUhfStartupConnectionKind() override {}
  std::vector<std::string> ReadUhfLinkQuality() override { return {}; }
  std::vector<std::string> ReadUhfStates() override { return {}; }
  bool CheckUhfAnswer() override { return true; }
  // The GPRS modem's step (ProgramGprsModem.h).
  void UpdateGprsStatus() override;
  bool GsmNeedsStart() override { return false; }
  void StartGsmConnection() override {}
  bool UpdateEthernet() override { return false; }
  // Bluetooth (ProgramBluetooth.h).
  int GetBluetoothConnectionState(const std::wstring& address) override;
  void CheckBluetoothStack(int state) override;
  void ReconnectBluetooth(int state) override;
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
  void SetBluetoothState(int state) override;

 private:
  static constexpr int kNoBluetoothDevice = 256;

  std::mutex lock_;
  WQKP4DeviceManager* devices_;
  GprsLinkUpkeep gprs_;
  std::unique_ptr<ProgramWifi> wifi_;
  std::unique_ptr<ProgramBluetooth> bluetooth_;
};

}  // namespace AppStartup
