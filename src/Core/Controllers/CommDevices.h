#pragma once
// The communication devices as the communication status controller drives them (UHF modem,
// GSM/GPRS modems, Ethernet and Wi-Fi adapters, Bluetooth, the TCP server of the network
// services) and the system-state fields it writes. The device manager implements it; until then
// the controller does nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace Core {

class ICommDevices {
 public:
  virtual ~ICommDevices() = default;
  // UHF modem: state 0 off, 1 receiving, 2 transmitting; the selected modem type.
  virtual int GetUhfState() = 0;
  virtual int GetUhfModemType() = 0;
  virtual bool IsBluetoothVirtualPortRegistered() = 0;
  virtual void OpenUhfDataStream() = 0;
  // The reply to "/par/modem/a/uhf/inf/link/tx/cnt/byte" as it came (may be no number).
  virtual std::string ReadUhfTxByteCount() = 0;
  virtual void ApplyUhfStartupConnectionKind() = 0;
  virtual std::vector<std::string> ReadUhfLinkQuality() = 0;
  virtual std::vector<std::string> ReadUhfStates() = 0;
  virtual bool CheckUhfAnswer() = 0;
  // GSM/GPRS.
  virtual void UpdateGprsStatus() = 0;
  virtual bool GsmNeedsStart() = 0;
  virtual void StartGsmConnection() = 0;
  // Ethernet: names the adapter, runs its upkeep, answers its link state.
  virtual bool UpdateEthernet() = 0;
  virtual void UpdateWifiAndNetworkServices() = 0;
  // Bluetooth: 256 when no device is connected.
  virtual int GetBluetoothConnectionState(const std::wstring& address) = 0;
  virtual void CheckBluetoothStack(int state) = 0;
  virtual void ReconnectBluetooth(int state) = 0;
  // The TCP server of the network services.
  virtual bool IsServerListening() = 0;
  virtual bool ServerListen(const std::string& address) = 0;
  virtual void ServerClose() = 0;
  virtual std::string GetAdapterIpAddress() = 0;
  virtual std::string GetServerAddress() = 0;
  virtual void ServerRestart(const std::string& address) = 0;
  // System state.
  virtual void SetUhfTxBytes(std::uint32_t bytes) = 0;
  virtual void SetUhfLinkQuality(const std::vector<std::string>& entries) = 0;
  virtual void SetUhfStates(const std::vector<std::string>& entries) = 0;
  virtual void SetUhfAnswer(bool answers) = 0;
  virtual void SetLanLink(bool up) = 0;
  virtual void SetBluetoothState(int state) = 0;
};

void SetCommDevices(ICommDevices* devices);
ICommDevices* GetCommDevices();

}  // namespace Core
