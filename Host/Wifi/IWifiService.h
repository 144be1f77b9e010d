#pragma once
// The Wi-Fi service of the system as the device models use it: the adapter's interfaces, the
// visible networks, the service's own list of preferred networks (cleared, or a network added
// ahead of the others), re-enabling its automatic association, the association and the signal.
// Codes for authentication and privacy are the 802.11 values the screens show (WifiCodes.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Host {
namespace Wifi {

using Bssid = std::array<std::uint8_t, 6>;

struct VisibleNetwork {
  std::string ssid;  // the raw bytes
  Bssid bssid{};
  int rssi = -127;   // dBm
  int authMode = 0;
  int privacy = 1;
};

// One network for the service's preferred list. The key material is final: a WEP key's bytes or
// the 32-byte pre-shared key, never the pass phrase.
struct PreferredNetwork {
  enum class Key { None, Wep, Psk, Dynamic };
  std::string ssid;
  int authMode = 0;
  int privacy = 1;
  bool hasBssid = false;
  Bssid bssid{};
  Key key = Key::None;
  int wepIndex = 0;                  // 0..3
  std::vector<std::uint8_t> material;  // WEP 5 or 13 bytes, PSK 32 bytes
};

struct Association {
  bool bssidReported = false;
  Bssid bssid{};
  std::string ssid;
};

class IWifiService {
 public:
  virtual ~IWifiService() = default;
  // False when the service cannot be reached; an empty list is a service without an adapter.
  virtual bool ListInterfaces(std::vector<std::string>& names) = 0;
  // The networks of the last scan. False when the query fails.
  virtual bool QueryVisible(const std::string& interfaceName, std::vector<VisibleNetwork>& networks) = 0;
  // Asks for a new scan, seen by a later QueryVisible (scanning takes the radio off the
  // associated channel for a while, so only the screens and the recovery ask for one).
  virtual bool RequestScan(const std::string& interfaceName) = 0;
  // The SSIDs of the service's preferred list, first preferred first.
  virtual bool QueryPreferred(const std::string& interfaceName, std::vector<std::string>& ssids) = 0;
  // Puts the network ahead of every network already in the list.
  virtual bool AddPreferredFirst(const std::string& interfaceName, const PreferredNetwork& network) = 0;
  virtual bool ClearPreferred(const std::string& interfaceName) = 0;
  // Turns the service's own association on again (it then associates with a listed network).
  virtual bool Enable(const std::string& interfaceName) = 0;
  virtual bool QueryAssociation(const std::string& interfaceName, Association& association) = 0;
  virtual bool ReadRssi(const std::string& interfaceName, int& dbm) = 0;
};

}  // namespace Wifi
}  // namespace Host
