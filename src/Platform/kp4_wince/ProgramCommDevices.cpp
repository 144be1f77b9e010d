#include "Platform/kp4_wince/ProgramCommDevices.h"

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "NetworkServices/Manager/WQNetworkServiceManager.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "NetworkServices/Services/WQNetworkServers.h"

namespace AppStartup {

ProgramCommDevices::ProgramCommDevices(WQKP4DeviceManager& devices)
    : devices_(&devices),
      wifi_(std::make_unique<ProgramWifi>(devices)),
      bluetooth_(std::make_unique<ProgramBluetooth>(devices)) {}

ProgramCommDevices::~ProgramCommDevices() { Detach(); }

void ProgramCommDevices::Detach() {
  std::lock_guard<std::mutex> guard(lock_);
  devices_ = nullptr;
  wifi_.reset();
  bluetooth_.reset();
}

void ProgramCommDevices::UpdateWifiAndNetworkServices() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!devices_) return;
  if (wifi_) wifi_->Upkeep();
  if (WQNetworkServiceManager* services = devices_->GetNetworkServiceManager()) services->Update();
}

bool ProgramCommDevices::UpdateEthernet() {
  std::lock_guard<std::mutex> guard(lock_);
  WQNetworkAdapterManager* adapters = devices_ ? devices_->GetNetworkAdapterManager() : nullptr;
  return adapters && adapters->UpdateCableLink();
}

void ProgramCommDevices::SetLanLink(bool up) {
  std::lock_guard<std::mutex> guard(lock_);
  if (devices_) devices_->GetSystemState().lanLink.store(up ? 1 : 0);
}

void ProgramCommDevices::SetUhfLinkQuality(const std::vector<std::string>& entries) {
  std::lock_guard<std::mutex> guard(lock_);
  if (devices_) devices_->GetSystemState().SetLinkQualityTexts(entries);
}

bool ProgramCommDevices::GsmNeedsStart() {
  // Without a GSM corrections format the modem is not made (nor its port opened) on this turn.
  if (Settings::GetValueTextById("Stng/Gnss/ReceiveData/GSMFormat") == L"None" &&
      Settings::GetValueTextById("Stng/Gnss/TransmitData/GSMFormat") == L"None")
    return false;
  std::lock_guard<std::mutex> guard(lock_);
  WQGsmModem* modem = devices_ ? devices_->GetGsmModem() : nullptr;
  return modem && modem->NeedsStart();
}

void ProgramCommDevices::StartGsmConnection() {
  std::lock_guard<std::mutex> guard(lock_);
  WQGsmModem* modem = devices_ ? devices_->GetGsmModem() : nullptr;
  if (!modem) return;
  WQComBoard* board = devices_->GetComBoard();
  const int slot = board && board->GetSimSlot() == 2 ? 2 : 1;
  modem->StartConnection(slot);
}

std::shared_ptr<WQUhfModem> ProgramCommDevices::UhfModemLocked() { return devices_ ? devices_->GetUhfModem() : nullptr; }

int ProgramCommDevices::GetUhfState() {
  std::lock_guard<std::mutex> guard(lock_);
  const std::shared_ptr<WQUhfModem> modem = UhfModemLocked();
  return modem ? modem->GetLinkMode() : WQUhfModem::LinkOff;
}

int ProgramCommDevices::GetUhfModemType() {
  std::lock_guard<std::mutex> guard(lock_);
  return devices_ ? devices_->GetUhfModemType() : 0;
}

void ProgramCommDevices::OpenUhfDataStream() {
  std::lock_guard<std::mutex> guard(lock_);
  if (const std::shared_ptr<WQUhfModem> modem = UhfModemLocked()) modem->GetDataStream();
}

std::string ProgramCommDevices::ReadUhfTxByteCount() {
  std::lock_guard<std::mutex> guard(lock_);
  const std::shared_ptr<WQUhfModem> modem = UhfModemLocked();
  int count = 0;
  return modem && modem->GetTransmittedByteCount(count) ? std::to_string(count) : std::string();
}

void ProgramCommDevices::ApplyUhfStartupConnectionKind() {
  std::lock_guard<std::mutex> guard(lock_);
  if (const std::shared_ptr<WQUhfModem> modem = UhfModemLocked()) modem->UpdateConnectionTypeOnce();
}

std::vector<std::string> ProgramCommDevices::ReadUhfLinkQuality() {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> texts;
  if (const std::shared_ptr<WQUhfModem> modem = UhfModemLocked()) modem->GetLinkQualityTexts(texts);
  return texts;
}

void ProgramCommDevices::SetUhfTxBytes(std::uint32_t bytes) {
  std::lock_guard<std::mutex> guard(lock_);
  // The counter wraps as the device's 32-bit counter did.
  if (devices_) devices_->GetSystemState().uhfTransmittedBytes.store(static_cast<std::int32_t>(bytes));
}

void ProgramCommDevices::UpdateGprsStatus() {
  std::lock_guard<std::mutex> guard(lock_);
  if (devices_) gprs_.Step(*devices_);
}

int ProgramCommDevices::GetBluetoothConnectionState(const std::wstring& address) {
  std::lock_guard<std::mutex> guard(lock_);
  return bluetooth_ ? bluetooth_->ReadLinkQuality(address) : kNoBluetoothDevice;
}

void ProgramCommDevices::SetBluetoothState(int state) {
  std::lock_guard<std::mutex> guard(lock_);
  if (bluetooth_) bluetooth_->StoreLinkQuality(state);
}

void ProgramCommDevices::CheckBluetoothStack(int state) {
  std::lock_guard<std::mutex> guard(lock_);
  if (bluetooth_) bluetooth_->CheckStack(state);
}

void ProgramCommDevices::ReconnectBluetooth(int state) {
  std::lock_guard<std::mutex> guard(lock_);
  if (bluetooth_) bluetooth_->SuperviseExternalRadio(state);
}

bool ProgramCommDevices::IsBluetoothVirtualPortRegistered() {
  std::lock_guard<std::mutex> guard(lock_);
  return bluetooth_ && bluetooth_->IsVirtualPortRegistered();
}

WQNetworkServers* ProgramCommDevices::ServersLocked() { return devices_ ? devices_->GetNetworkServers() : nullptr; }

bool ProgramCommDevices::IsServerListening() {
  std::lock_guard<std::mutex> guard(lock_);
  WQNetworkServers* servers = ServersLocked();
  return servers && servers->IsListening();
}

// The servers take their address from the settings (the controller's is the same one).
bool ProgramCommDevices::ServerListen(const std::string&) {
  std::lock_guard<std::mutex> guard(lock_);
  WQNetworkServers* servers = ServersLocked();
  return servers && servers->Listen();
}

void ProgramCommDevices::ServerClose() {
  std::lock_guard<std::mutex> guard(lock_);
  if (WQNetworkServers* servers = ServersLocked()) servers->Close();
}

std::string ProgramCommDevices::GetAdapterIpAddress() {
  std::lock_guard<std::mutex> guard(lock_);
  WQNetworkServers* servers = ServersLocked();
  return servers ? servers->GetListenAddress() : std::string();
}

std::string ProgramCommDevices::GetServerAddress() {
  std::lock_guard<std::mutex> guard(lock_);
  WQNetworkServers* servers = ServersLocked();
  return servers ? servers->GetServerAddress() : std::string();
}

void ProgramCommDevices::ServerRestart(const std::string&) {
  std::lock_guard<std::mutex> guard(lock_);
  if (WQNetworkServers* servers = ServersLocked()) servers->Restart();
}

}  // namespace AppStartup
