/*
 * Binds the shared device-search screen to the two radios: each constructor hands the base a
 * context text and a search function that blocks, and each Choose turns the picked row into a
 * selection. The Wi-Fi pick goes by name into a setting, the Bluetooth pick by address to the
 * radio's device list.
 */
#include "Screens/NetworkScreens/WirelessSearchScreens.h"

#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

using namespace NetworkScreens;

namespace {

const wchar_t* const kWiFiContext = L"Wi-Fi Networks";
const wchar_t* const kBluetoothContext = L"Bluetooth Devices";

[[maybe_unused]] const bool wiFiNetworksScreenRegistered =
    RegisterScreen(CKP4WiFiNetworksScreen::kScreenId, kWiFiContext, &CreateScreen<CKP4WiFiNetworksScreen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool bluetoothDevicesScreenRegistered =
    RegisterScreen(CKP4BluetoothDevicesScreen::kScreenId, kBluetoothContext,
                   &CreateScreen<CKP4BluetoothDevicesScreen>, ScreenStyles::kSettings, 0);

}  // namespace

CKP4WiFiNetworksScreen::CKP4WiFiNetworksScreen(const ScreenCreateArgs& args) : CKP4DeviceSearchScreen(args, kWiFiContext, &ScanWiFiNetworks) {}

void CKP4WiFiNetworksScreen::Choose(const FoundDevice& found) const {
  Settings::SetValue<std::wstring>(kNetworkNameId, found.name, Settings::kDeferChange);
}

CKP4BluetoothDevicesScreen::CKP4BluetoothDevicesScreen(const ScreenCreateArgs& args)
    : CKP4DeviceSearchScreen(args, kBluetoothContext, &SearchBluetoothDevices, true) {}

void CKP4BluetoothDevicesScreen::Choose(const FoundDevice& found) const {
  // An address that does not parse or is not listed leaves the earlier selection as it was.
  NetworkScreens::SelectBluetoothDevice(found.address);
}
