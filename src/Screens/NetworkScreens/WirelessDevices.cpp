#include "Screens/NetworkScreens/WirelessDevices.h"

#include <algorithm>

#include "Bluetooth/BluetoothAddress.h"
#include "Core/Controllers/BluetoothPower.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Devices/Network/WQWiFi.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Utils/Text/TextConversion.h"

namespace NetworkScreens {
namespace {

constexpr int kListedNameCapacity = 62;

struct Sources {
  std::function<Devices::WQWiFi*()> wifi;
  std::function<WQBluetooth*()> bluetooth;
};

Sources& Installed() {
  static Sources sources;
  return sources;
}

// Queries the networks in reach into the model's slots; the count copied.
int ScanIntoSlots(Devices::WQWiFi& wifi) {
  Devices::WiFiModel& model = wifi.GetModel();
  const std::wstring adapter = wifi.GetAdapterName();
  const int visible = std::min(model.QueryVisibleCount(adapter), static_cast<int>(Devices::WiFiModel::kSlots));
  int copied = 0;
  while (copied < visible && model.GetNetwork(adapter, copied)) ++copied;
  return copied;
}

}  // namespace

void SetWirelessDevices(std::function<Devices::WQWiFi*()> wifi, std::function<WQBluetooth*()> bluetooth) {
  Installed() = {std::move(wifi), std::move(bluetooth)};
}

Devices::WQWiFi* CurrentWiFi() {
  if (Installed().wifi) return Installed().wifi();
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  WQNetworkAdapterManager* adapters = manager ? manager->GetNetworkAdapterManager() : nullptr;
  return adapters ? adapters->GetWiFi() : nullptr;
}

WQBluetooth* CurrentBluetooth() {
  if (Installed().bluetooth) return Installed().bluetooth();
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  return manager ? manager->GetBluetooth() : nullptr;
}

SearchResult ScanWiFiNetworks() {
  SearchResult result;
  Devices::WQWiFi* wifi = CurrentWiFi();
  if (!wifi) return result;
  const int count = ScanIntoSlots(*wifi);
  result.ok = true;
  for (int i = 0; i < count; ++i) {
    const Devices::WiFiNetwork network = wifi->GetModel().GetNetworkSlot(i);
    result.found.push_back({network.ssid, std::to_wstring(network.rssi) + L" dBm", std::string()});
  }
  return result;
}

SearchResult SearchBluetoothDevices() {
  SearchResult result;
  WQBluetooth* bluetooth = CurrentBluetooth();
  if (!bluetooth) return result;
  // An inquiry needs a running stack: one that is down (module off, stack stopped) is brought up
  // with the module's power cycled and the stored device's port registered again.
  PrepareBluetoothDiscovery(false);
  // The inquiry rebuilds the list: a pick kept from before would name whichever device now
  // stands at its row.
  bluetooth->SetSelectedDevice(-1);
  if (!bluetooth->FindRemoteDevices()) return result;
  result.ok = true;
  const int count = bluetooth->GetDeviceCount();
  for (int i = 0; i < count; ++i) {
    const std::optional<BtDeviceEntry> device = bluetooth->GetModel().GetDevice(i);
    // The list's name field holds 62 characters with the terminator: a longer name shows cut.
    wchar_t name[kListedNameCapacity] = {};
    if (!device || !bluetooth->GetDeviceName(i, name, kListedNameCapacity)) continue;
    result.found.push_back({name, Util::Utf8ToWide(Bluetooth::FormatColonAddress(device->address)), Bluetooth::FormatSettingAddress(device->address)});
  }
  return result;
}

void SelectBluetoothDevice(const std::string& addressText) {
  WQBluetooth* bluetooth = CurrentBluetooth();
  const std::optional<Bluetooth::BtAddress> address = Bluetooth::ParseSettingAddress(addressText);
  if (!bluetooth || !address) return;
  const int count = bluetooth->GetDeviceCount();
  for (int i = 0; i < count; ++i) {
    const std::optional<BtDeviceEntry> device = bluetooth->GetModel().GetDevice(i);
    if (!device || device->address != *address) continue;
    bluetooth->SetSelectedDevice(i);
    return;
  }
}

FoundDevice ChosenBluetoothDevice() {
  if (WQBluetooth* bluetooth = CurrentBluetooth()) {
    const std::optional<BtDeviceEntry> device = bluetooth->GetModel().GetDevice(bluetooth->GetSelectedDevice());
    if (device) return {device->name, std::wstring(), Bluetooth::FormatSettingAddress(device->address)};
  }
  return {Util::Utf8ToWide(ReadDeviceNameSetting()), std::wstring(), ReadDeviceBTAddressSetting()};
}

int ProfileAuthMode(const std::wstring& securityType) {
  if (securityType == L"Open") return 0;
  if (securityType == L"Shared") return 1;
  return 4;  // "WPA_PSK", the profile's default
}

int ProfilePrivacy(const std::wstring& encryptionType) {
  if (encryptionType == L"AES") return 6;
  return 4;  // "TKIP", the profile's default
}

bool JoinWiFiNetwork(const std::wstring& ssid, int authMode, const std::wstring& key, int privacy,
                     std::wstring& result) {
  Devices::WQWiFi* wifi = CurrentWiFi();
  if (!wifi) {
    result = Devices::WiFiModel::GetErrorText(Devices::WiFiModel::NoCard);
    return false;
  }
  Devices::WiFiModel& model = wifi->GetModel();
  const int count = ScanIntoSlots(*wifi);
  for (int i = 0; i < count; ++i) {
    Devices::WiFiNetwork network = model.GetNetworkSlot(i);
    if (network.ssid != ssid) continue;
    model.SetSelectedNetwork(i);
    if (!model.AddToPreferredList(wifi->GetAdapterName(), ssid, authMode, key, privacy)) {
      result = Devices::WiFiModel::GetErrorText(model.GetLastError());
      return false;
    }
    network.authMode = authMode;
    network.privacy = privacy;
    network.key = key;
    wifi->AddPreferred(network);
    wifi->SavePreferredList();
    result = Devices::WiFiModel::GetErrorText(Devices::WiFiModel::Success);
    return true;
  }
  result = Devices::WiFiModel::GetErrorText(Devices::WiFiModel::OutOfRange);
  return false;
}

bool PairBluetoothDevice(const std::string& addressText, const std::wstring& pin, bool secure) {
  WQBluetooth* bluetooth = CurrentBluetooth();
  const std::optional<Bluetooth::BtAddress> address = Bluetooth::ParseSettingAddress(addressText);
  if (!bluetooth || !address || *address == 0) return false;
  // A module left off or a stack that stopped would fail the pairing: the module is powered and
  // the stack restarted first (which binds the stored device again until the new one replaces it).
  BluetoothPowerOnAndReconnect();
  return bluetooth->ConnectToDevice(*address, pin, secure);
}

}  // namespace NetworkScreens
