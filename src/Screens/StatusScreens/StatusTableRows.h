#pragma once
// The rows of the read-only status pop-ups (Bluetooth, LAN, Wi-Fi, GSM) as functions of a
// snapshot of what the devices and settings hold, so that every rule can be checked without a
// window. A row carries its English caption and value and whether each is to be translated with
// the screen's title as context; the screens translate and put them into their table models.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace StatusTables {

struct TableRow {
  std::wstring caption;
  std::wstring value;
  bool translateCaption = true;
  bool translateValue = false;
};
using Rows = std::vector<TableRow>;

// The six texts of the correction link in their stored order: quality, delay, received, lost,
// station id, distance.
using LinkTexts = std::vector<std::string>;

// "Station ID", "Distance", "LQ", "Delay", "Received", "Lost": items 5, 6, 1, 2, 3, 4, or "--".
// A list of fewer than six counts as none, unless `eachItem`: then a list that is not empty gives
// the items it has and "--" for the others.
Rows LinkRows(const LinkTexts& texts, bool use, bool eachItem = false);

// --- Bluetooth
std::wstring BluetoothRssiWord(int linkValue);
// "%08x:%08x" as six pairs of upper-case digits joined by colons; "--" when too short.
std::wstring BluetoothRemoteAddress(const std::string& stored);
// Seconds as hours, minutes and seconds of the day, "%.2lu : %.2lu : %.2lu".
std::wstring DurationText(std::uint32_t seconds);

// The link duration: counted from the connection tick while connected, frozen at the last
// count while the link is down. Never connected shows "--"; the frozen count never goes below 0.
class LinkDuration {
 public:
  std::wstring Text(bool connected, std::optional<std::uint32_t> secondsSinceConnection);

 private:
  std::uint32_t stored_ = 0;
};

struct BluetoothSnapshot {
  std::wstring localName, localAddress, manufacturer, stack;
  std::uint16_t hciVersion = 0, hciRevision = 0, lmpVersion = 0, lmpSubversion = 0;
  bool portRegistered = false;
  std::string remoteName;     // "Stng/Connection/Bluetooth/DeviceName"
  std::string remoteAddress;  // "Stng/Connection/Bluetooth/DeviceBTAddress"
  int linkValue = 256;
  // Seconds since the link came up; none when it never did.
  std::optional<std::uint32_t> secondsSinceConnection;
  int internetConnectionType = 0;
  LinkTexts links;
};
constexpr const wchar_t* kBluetoothFccId = L"RI7LE31BT";
// The 22 rows.
Rows BluetoothRows(const BluetoothSnapshot& snapshot, LinkDuration& duration);

// --- LAN and Wi-Fi (the 11 adapter rows come from the adapter manager)
struct NetworkSnapshot {
  bool lanLink = false;        // the system state's LAN flag
  std::wstring ipAddress;      // the adapter's address text
  bool overCable = false;      // the connection runs over the cable adapter
  bool gprsConnected = false;
  int internetConnectionType = 0;
  std::string clientType;      // the network service manager's client type text
  std::string wifiFormat;      // "Stng/Gnss/ReceiveData/WIFIFormat"
  std::string ntripStatus;
  LinkTexts links;
  // Wi-Fi only
  bool wifiActive = false;
  bool hasNetworks = false;
  std::wstring accessPoint;
  int authMode = 0;
  int signalDbm = -100;
};
// Rows 11 to 16 and the optional network client row.
Rows LanRows(const NetworkSnapshot& snapshot);

std::wstring WifiAuthText(int code);
std::wstring WifiSignalText(int dbm);
constexpr const wchar_t* kWifiFccId = L"RI7WF8686";
// Rows 11 to the end ("FCC ID").
Rows WifiRows(const NetworkSnapshot& snapshot);

// --- GSM
struct GsmSnapshot {
  bool dataCallMode = false;
  std::string transmitFormat = "None", receiveFormat = "None";
  int controllingMode = 1;
  int internetConnectionType = 0;
  int callRole = 0, dialState = 0, answerState = 0;
  int moduleType = 2;
  bool gprsConnected = false;
  int gprsState = 1;
  std::wstring simStatus, operatorText, operatorDetail, network, rssi, gprsNetwork, imei;
  // The receiver-side modem: its state pair, and its texts once the state was handed to it.
  std::pair<std::string, std::string> receiverState;
  std::string receiverSim, receiverOperator, receiverOperatorDetail, receiverNetwork;
  std::wstring adapterIp, adapterMask, adapterGateway;
  int simSlot = 1;
  std::wstring profile[4];  // dial number, call kind, transmit and receive time-outs
  bool simCard1 = true;
  std::string number, apn, user, password;
  std::string clientType, ntripStatus, receiverClientStatus;
  LinkTexts links;
};

// The packet-data addresses, kept once known for as long as the screen lives.
struct GsmAddresses {
  std::string ip = "0.0.0.0", mask, gateway;
};

std::wstring GsmFccId(int moduleType);
std::string Upper(std::string text);
// The 24 rows.
Rows GsmRows(const GsmSnapshot& snapshot, GsmAddresses& addresses);

}  // namespace StatusTables
