#pragma once
// A WPA2 network with an AES pre-shared key, as the device model hands it to the service.

#include <string>
#include <utility>

#include "Wifi/IWifiService.h"
#include "Wifi/Psk.h"
#include "Wifi/WifiCodes.h"

namespace WifiTest {

inline Host::Wifi::PreferredNetwork PskNetwork(std::string ssid, const Host::Wifi::PskBytes& psk) {
  Host::Wifi::PreferredNetwork network;
  network.ssid = std::move(ssid);
  network.authMode = Host::Wifi::AuthWpa2Psk;
  network.privacy = Host::Wifi::PrivacyAes;
  network.key = Host::Wifi::PreferredNetwork::Key::Psk;
  network.material.assign(psk.begin(), psk.end());
  return network;
}

}  // namespace WifiTest
