#pragma once
// The search lists of the two radios: 338 the Wi-Fi networks in reach (a pick names the network
// 337 joins), 265 the Bluetooth devices in reach (a pick marks the device 264 pairs with; its name and address are stored once it is connected).

#include "Screens/NetworkScreens/CKP4DeviceSearchScreen.h"

class CKP4WiFiNetworksScreen : public CKP4DeviceSearchScreen {
 public:
  static constexpr int kScreenId = 338;
  static constexpr const char* kNetworkNameId = "Stng/Connection/WiFi/Profile/Name";
  explicit CKP4WiFiNetworksScreen(const ScreenCreateArgs& args);

 protected:
  void Choose(const NetworkScreens::FoundDevice& found) const override;
};

class CKP4BluetoothDevicesScreen : public CKP4DeviceSearchScreen {
 public:
  static constexpr int kScreenId = 265;
  static constexpr const char* kDeviceNameId = "Stng/Connection/Bluetooth/DeviceName";
  static constexpr const char* kDeviceAddressId = "Stng/Connection/Bluetooth/DeviceBTAddress";
  explicit CKP4BluetoothDevicesScreen(const ScreenCreateArgs& args);

 protected:
  void Choose(const NetworkScreens::FoundDevice& found) const override;
};
