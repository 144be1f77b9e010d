#pragma once
// A WPA2 network with an AES pre-shared key, as the device model hands it to the service.

#include <string>
#include <utility>

#include "Wifi/IWifiService.h"
#include "Wifi/Psk.h"
#include "Wifi/WifiCodes.h"

namespace WifiTest {

inline Platform::Wifi::PreferredNetwork PskNetwork(std::string ssid, const Platform::Wifi::PskBytes& psk) {
  Platform::Wifi::PreferredNetwork network;
  network.ssid = std::move(ssid);
  network.authMode = Platform::Wifi::AuthWpa2Psk;
  network.privacy = Platform::Wifi::PrivacyAes;
  network.key = Platform::Wifi::PreferredNetwork::Key::Psk;
  network.material.assign(psk.begin(), psk.end());
  return network;
}

}  // namespace WifiTest
