#pragma once
// What the Wi-Fi and Bluetooth screens ask of the two radios: the networks or devices in reach,
// joining a network with its key, pairing with a device. Every call blocks (a scan, an inquiry,
// pairing), so the screens make them off the GUI thread. The Wi-Fi device is the network adapter
// manager's, the Bluetooth radio the device manager's, unless a test installs its own.

#include <functional>
#include <string>
#include <vector>

class WQBluetooth;
namespace Devices {
class WQWiFi;
}

namespace NetworkScreens {

// A network or device found; its texts come from outside and are shown as data.
struct FoundDevice {
  std::wstring name;
  std::wstring detail;   // signal, class
  std::string address;   // the Bluetooth address as its setting holds it; empty for Wi-Fi
};

struct SearchResult {
  bool ok = false;  // false: the radio is missing or the scan could not run
  std::vector<FoundDevice> found;
};

// Null sources: the program's radios (the adapter manager's Wi-Fi, the device manager's Bluetooth).
void SetWirelessDevices(std::function<Devices::WQWiFi*()> wifi, std::function<WQBluetooth*()> bluetooth);
Devices::WQWiFi* CurrentWiFi();
WQBluetooth* CurrentBluetooth();

SearchResult ScanWiFiNetworks();
SearchResult SearchBluetoothDevices();
// Marks the listed device of that address (its setting's text) as the one to connect; the
// settings keep the device last connected until a connection to the new one succeeds.
void SelectBluetoothDevice(const std::string& addressText);
// The device a connection goes to: the one picked from the last search, else the stored one.
FoundDevice ChosenBluetoothDevice();
// The 802.11 authentication mode and privacy of the Wi-Fi profile's security and cipher texts
// ("Open" 0, "Shared" 1, "WPA_PSK" 4; "TKIP" 4, "AES" 6).
int ProfileAuthMode(const std::wstring& securityType);
int ProfilePrivacy(const std::wstring& encryptionType);
// The network must be in reach; it is joined with the profile's authentication mode, privacy and
// key, which the preferred list keeps only when the adapter took them. The result text is shown
// as it stands.
bool JoinWiFiNetwork(const std::wstring& ssid, int authMode, const std::wstring& key, int privacy,
                     std::wstring& result);
// Powers the module and restarts the stack, pairs when `secure`, then binds the serial port to
// the device.
bool PairBluetoothDevice(const std::string& addressText, const std::wstring& pin, bool secure);

}  // namespace NetworkScreens
