#include "Screens/NetworkScreens/DeviceSettingsScreens.h"

#include "Commands/CommandWithHandler.h"
#include "Core/Settings/DisplayText.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Devices/Network/WQWiFi.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/NetworkScreens/ApnProfiles.h"
#include "Screens/NetworkScreens/CKP4ApnProfilesScreen.h"
#include "Screens/NetworkScreens/WirelessSearchScreens.h"
#include "Utils/Text/TextConversion.h"

using NetworkScreens::EntryKind;
using NetworkScreens::RowKind;
using NetworkScreens::SettingRow;

namespace {

constexpr int kNetworksScreenId = 335;
const wchar_t* const kBluetoothContext = L"Bluetooth";

SettingRow Value(const wchar_t* caption, const char* id, EntryKind check = EntryKind::None) {
  return {caption, id, RowKind::Value, check, 0};
}
SettingRow Switch(const wchar_t* caption, const char* id) { return {caption, id, RowKind::Switch, EntryKind::None, 0}; }
SettingRow Secret(const wchar_t* caption, const char* id) { return {caption, id, RowKind::Secret, EntryKind::None, 0}; }

// The addresses of an adapter below its settings root. The switches stay beside the addresses:
// both are on by default, and while they are on the adapter takes no typed address.
std::vector<SettingRow> AddressRows(const std::string& root) {
  return {{L"DHCP", root + "/ip_dhcp", RowKind::Switch, EntryKind::None, 0},
          {L"IP", root + "/ip_address", RowKind::Value, EntryKind::None, 0},
          {L"Net Mask", root + "/netmask", RowKind::Value, EntryKind::None, 0},
          {L"Gateway", root + "/gateway", RowKind::Value, EntryKind::None, 0},
          {L"DNS by DHCP", root + "/dns_dhcp", RowKind::Switch, EntryKind::None, 0},
          {L"DNS 1", root + "/dns1", RowKind::Value, EntryKind::None, 0},
          {L"DNS 2", root + "/dns2", RowKind::Value, EntryKind::None, 0}};
}

// One SIM card's rows below its settings root: the PIN, then the profile's GPRS and GSM parts.
// The GGA value is sent only while "NMEA GGA" is on, so the switch stands beside it.
std::vector<SettingRow> SimCardRows(const std::string& card) {
  const std::string gprs = card + "/Profile/GPRS/";
  const std::string gsm = card + "/Profile/GSM/";
  return {{L"Use PIN", card + "/UsePin", RowKind::Switch, EntryKind::None, 0},
          {L"PIN", card + "/PIN", RowKind::Secret, EntryKind::None, 0},
          {L"Profile Name", card + "/Profile/Name", RowKind::Value, EntryKind::None, 0},
          {L"APN", gprs + "APName", RowKind::Value, EntryKind::None, 0},
          {L"User Name", gprs + "Username", RowKind::Value, EntryKind::None, 0},
          {L"Password", gprs + "Password", RowKind::Secret, EntryKind::None, 0},
          {L"Dial Number", gprs + "Number", RowKind::Value, EntryKind::None, 0},
          {L"PDP ID", gprs + "PDP_ID", RowKind::Value, EntryKind::None, 0},
          {L"GSM Number", gsm + "Number", RowKind::Value, EntryKind::None, 0},
          {L"Send TimeOut", gsm + "SendTimeOut", RowKind::Value, EntryKind::None, 0},
          {L"Receive TimeOut", gsm + "RecieveTimeOut", RowKind::Value, EntryKind::None, 0},
          {L"NMEA GGA", gsm + "NMEAGGA", RowKind::Switch, EntryKind::None, 0},
          {L"Frequency", gsm + "NMEAGGA_Value", RowKind::Value, EntryKind::None, 0}};
}

// Writes the screen's addresses into the adapter's TCP/IP values (DHCP, and for static settings
// the addresses and the name servers) and makes the adapter take them; the address read back
// tells whether it did.
std::function<std::wstring()> ApplyAddressesAction(const std::string& root, const wchar_t* adapter, const wchar_t* context) {
  const bool dhcp = Settings::GetValueBoolById(root + "/ip_dhcp");
  const std::wstring ip = Settings::GetValueTextById(root + "/ip_address");
  const std::wstring mask = Settings::GetValueTextById(root + "/netmask");
  const std::wstring gateway = Settings::GetValueTextById(root + "/gateway");
  const std::wstring dns1 = Settings::GetValueTextById(root + "/dns1");
  const std::wstring dns2 = Settings::GetValueTextById(root + "/dns2");
  const std::wstring applied = ScreenBases::Text(L"Applied.", context).Text.ToWide();
  const std::wstring refused = ScreenBases::Text(L"The adapter did not take the addresses.", context).Text.ToWide();
  const std::wstring absent = ScreenBases::Text(L"The adapter cannot be reached.", context).Text.ToWide();
  const std::wstring name = adapter;
  return [=] {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    WQNetworkAdapterManager* adapters = devices ? devices->GetNetworkAdapterManager() : nullptr;
    if (!adapters) return absent;
    const std::unique_ptr<Devices::WQEthernet> device = adapters->MakeAdapterDevice(name);
    device->SetDhcpEnabled(dhcp ? 1 : 0, name);
    if (!dhcp) {
      device->SetStaticAddresses(ip, mask, gateway);
      device->SetDnsServers(dns1, dns2);
    }
    device->RebindAdapter();
    bool listed = false;
    device->Refresh(&listed);
    if (!listed || (!dhcp && device->GetIpAddress() != ip)) return refused;
    return applied;
  };
}

// The access point's security as the Wi-Fi screen names it: WPA with a pre-shared key is the
// "WPA-Personal" of the access points' own menus; the other kinds as their view shows them.
std::wstring SecurityText(const std::wstring& value) {
  if (value == L"WPA_PSK") return ScreenBases::Text(L"WPA-Personal", L"Wi-Fi").Text.ToWide();
  return Settings::GetDisplayTextById("Stng/Connection/WiFi/Profile/SecurityType", true);
}

// Joins the network named on 337 with the profile's security, cipher and key; the adapter's own
// answer is shown.
std::function<std::wstring()> JoinAction() {
  const std::wstring ssid = Settings::GetValueTextById(CKP4WiFiNetworksScreen::kNetworkNameId);
  const std::wstring key = Settings::GetValueTextById("Stng/Connection/WiFi/Profile/Key");
  const int authMode =
      NetworkScreens::ProfileAuthMode(Settings::GetValueTextById("Stng/Connection/WiFi/Profile/SecurityType"));
  const int privacy =
      NetworkScreens::ProfilePrivacy(Settings::GetValueTextById("Stng/Connection/WiFi/Profile/EncriptionType"));
  return [ssid, authMode, key, privacy] {
    std::wstring result;
    NetworkScreens::JoinWiFiNetwork(ssid, authMode, key, privacy, result);
    return result;
  };
}

// A device paired while the controller works with an external receiver carries that receiver,
// unless the radio or an instrument holds the link.
void ClaimBluetoothForExternalReceiver() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  if (!devices || devices->GetControllingMode() != WQKP4DeviceManager::ExternalReceiver) return;
  auto* link = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::TotalStationConnectionModel>();
  if (link->IsBluetoothFreeForReceiver()) link->SetReceiverConnectionTypeBluetooth();
}

// Connects to the device picked on 265 (else the stored one), pairing first with the PIN when the
// connection is secure; only a connection that succeeded stores its name and address.
std::function<std::wstring()> PairAction() {
  const NetworkScreens::FoundDevice device = NetworkScreens::ChosenBluetoothDevice();
  const std::wstring pin = Settings::GetValueTextById("Stng/Connection/Bluetooth/Profile/PIN");
  const bool secure = Settings::GetValueBoolById("Stng/Connection/Bluetooth/Profile/SecureConnection");
  const std::wstring paired = ScreenBases::Text(L"Paired.", kBluetoothContext).Text.ToWide();
  const std::wstring failed = ScreenBases::Text(L"Pairing failed.", kBluetoothContext).Text.ToWide();
  return [device, pin, secure, paired, failed] {
    if (!NetworkScreens::PairBluetoothDevice(device.address, pin, secure)) return failed;
    // The settings and the claim on the Bluetooth link are settled on the GUI thread, where their
    // observers run.
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([device] {
      WriteDeviceNameSetting(Util::WideToUtf8(device.name));
      WriteDeviceBTAddressSetting(device.address);
      ClaimBluetoothForExternalReceiver();
    })));
    return paired;
  };
}

// The APN's connection goes out over the network adapter's kind of Internet connection (which the
// Wi-Fi device's GPRS fallback turns into GPRS).
std::function<std::wstring()> ConnectApnAction() {
  SelectAdapterInternetConnection(WQKP4DeviceManager::GetInstance());
  const std::wstring shown = ScreenBases::Text(L"Connection selected.", L"GSM/GPRS").Text.ToWide();
  return [shown] { return shown; };
}

// The profile's file is small and its values are the ones being edited here, so both actions
// do their work on the GUI thread and only hand their answer on.
const wchar_t* const kApnContext = L"RTN APN";

std::function<std::wstring()> Answer(const wchar_t* text) {
  const std::wstring shown = ScreenBases::Text(text, kApnContext).Text.ToWide();
  return [shown] { return shown; };
}

std::function<std::wstring()> SaveApnAction() {
  return Answer(NetworkScreens::ApnProfiles().Save() ? L"Saved." : L"The profile could not be saved.");
}

std::function<std::wstring()> RecallApnAction() {
  const std::wstring name = Settings::GetValueTextById(NetworkScreens::ApnProfiles::kNameSetting);
  return Answer(NetworkScreens::ApnProfiles().Recall(name) ? L"Recalled." : L"No profile of that name.");
}

}  // namespace

CKP4VRSAPNScreen::CKP4VRSAPNScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"RTN APN",
                            {Value(L"APN", "Stng/Vrs/apn_name"), Value(L"Selected APN", "Stng/Vrs/SelectedAPN"),
                             Value(L"Connection Provider", "Stng/Vrs/Connection_provider"),
                             {L"Real-Time Networks (RTNs)", std::string(), RowKind::Link, EntryKind::None, kNetworksScreenId},
                             {L"Profiles", std::string(), RowKind::Link, EntryKind::None, CKP4ApnProfilesScreen::kScreenId}},
                            {{L"Save", SaveApnAction}, {L"Recall", RecallApnAction}}) {}

CKP4EthernetScreen::CKP4EthernetScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"LAN", AddressRows("Stng/Connection/LAN"),
                            {{L"Apply", [] {
                                return ApplyAddressesAction("Stng/Connection/LAN", WQNetworkAdapterManager::kEthernetAdapter,
                                                            L"LAN");
                              }}}) {}

CKP4WiFiScreen::CKP4WiFiScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"Wi-Fi",
                            {Value(L"Network Name", "Stng/Connection/WiFi/Profile/Name"),
                                  Switch(L"Encryption", "Stng/Connection/WiFi/Profile/encription"),
                                  {L"Security", "Stng/Connection/WiFi/Profile/SecurityType", RowKind::Value,
                                   EntryKind::None, 0, &SecurityText},
                                  Value(L"Cipher", "Stng/Connection/WiFi/Profile/EncriptionType"),
                                  Secret(L"Key", "Stng/Connection/WiFi/Profile/Key"),
                                  Switch(L"Auto Connect", "Stng/Connection/WiFiAdapter/Auto_Connect"),
                                  {L"Networks", std::string(), RowKind::Link, EntryKind::None, CKP4WiFiNetworksScreen::kScreenId},
                                  {L"Addresses", std::string(), RowKind::Link, EntryKind::None, CKP4WiFiAddressesScreen::kScreenId}},
                            {{L"Join", JoinAction}}) {}

CKP4WiFiAddressesScreen::CKP4WiFiAddressesScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"Wi-Fi Addresses", AddressRows("Stng/Connection/WiFiAdapter"),
                            {{L"Apply", [] {
                                return ApplyAddressesAction("Stng/Connection/WiFiAdapter", Devices::WQWiFi::kAdapterName,
                                                            L"Wi-Fi Addresses");
                              }}}) {}

CKP4GSMGPRSScreen::CKP4GSMGPRSScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"GSM/GPRS",
                            {Value(L"SIM Card", "Stng/Communication/GSM_GPRS/UseSimCard"),
                             {L"SIM Card 1", std::string(), RowKind::Link, EntryKind::None, CKP4SimCard1Screen::kScreenId},
                             {L"SIM Card 2", std::string(), RowKind::Link, EntryKind::None, CKP4SimCard2Screen::kScreenId}},
                            {{L"Connect", ConnectApnAction}}) {}

CKP4SimCard1Screen::CKP4SimCard1Screen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"SIM Card 1", SimCardRows("Stng/Communication/GSM_GPRS/SimCard1")) {}

CKP4SimCard2Screen::CKP4SimCard2Screen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"SIM Card 2", SimCardRows("Stng/Communication/GSM_GPRS/SimCard2")) {}

CKP4FtpPusherScreen::CKP4FtpPusherScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"FTP Pusher",
                            {Value(L"Server IP", "Stng/Communication/NetworkServices/ftp_pusher/settings/IPAddress"),
                             Value(L"TCP Port", "Stng/Communication/NetworkServices/ftp_pusher/settings/TCPport",
                                   EntryKind::Port),
                             Value(L"Username", "Stng/Communication/NetworkServices/ftp_pusher/settings/Username"),
                             Secret(L"Password", "Stng/Communication/NetworkServices/ftp_pusher/settings/Password"),
                             Value(L"Folder", "Stng/Communication/NetworkServices/ftp_pusher/settings/Folder")}) {}

CKP4OfficeServerClientScreen::CKP4OfficeServerClientScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"Office Server Client",
                            {Switch(L"Enabled", "Stng/Communication/NetworkServices/fenwic_client/isEnabled"),
                             Value(L"IP Address", "Stng/Communication/NetworkServices/fenwic_client/settings/IPAddress"),
                             Value(L"TCP Port", "Stng/Communication/NetworkServices/fenwic_client/settings/TCPport",
                                   EntryKind::Port)}) {}

CKP4DdnsClientScreen::CKP4DdnsClientScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"DDNS Client",
                            {Switch(L"Enabled", "Stng/Communication/NetworkServices/ddns_client/isEnabled"),
                             Value(L"Provider", "Stng/Communication/NetworkServices/ddns_client/client_selector"),
                             Value(L"Username", "Stng/Communication/NetworkServices/ddns_client/DynDNS/Username"),
                             Secret(L"Password", "Stng/Communication/NetworkServices/ddns_client/DynDNS/Password"),
                             Value(L"Hostname", "Stng/Communication/NetworkServices/ddns_client/DynDNS/Hostname"),
                             Switch(L"Custom DNS", "Stng/Communication/NetworkServices/ddns_client/DynDNS/CustomDNS/isEnabled"),
                             Value(L"E-mail Address", "Stng/Communication/NetworkServices/ddns_client/TZO/EmailAddress"),
                             Secret(L"TZO Password", "Stng/Communication/NetworkServices/ddns_client/TZO/TZOPassword"),
                             Value(L"Domain Name", "Stng/Communication/NetworkServices/ddns_client/TZO/DomainName")}) {}

CKP4BluetoothScreen::CKP4BluetoothScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, kBluetoothContext,
                            {Value(L"Device Name", "Stng/Connection/Bluetooth/DeviceName"),
                             Value(L"Device Address", "Stng/Connection/Bluetooth/DeviceBTAddress"),
                             Secret(L"PIN", "Stng/Connection/Bluetooth/Profile/PIN"),
                             Switch(L"Secure Connection", "Stng/Connection/Bluetooth/Profile/SecureConnection"),
                             Switch(L"Visible", "Stng/Connection/Bluetooth/Profile/Visible"),
                             {L"Search", std::string(), RowKind::Link, EntryKind::None, CKP4BluetoothDevicesScreen::kScreenId}},
                            {{L"Pair", PairAction}}) {}

CKP4GnssConnectionScreen::CKP4GnssConnectionScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"GNSS Connection",
                            {Value(L"Connection Type", "Stng/Connection/GnssBoard/Internal/ConnectionType"),
                             Value(L"IP Address", "Stng/Connection/GnssBoard/Internal/TCP/IP"),
                             Value(L"Port", "Stng/Connection/GnssBoard/Internal/TCP/Port", EntryKind::Port),
                             Secret(L"Password", "Stng/Connection/GnssBoard/Internal/TCP/Password"),
                             Value(L"Port for commands:", "Stng/Connection/GnssBoard/Internal/Serial/CommandPort/PortIndex"),
                             Value(L"Port for raw data:", "Stng/Connection/GnssBoard/Internal/Serial/RawDataPort/PortIndex"),
                             Value(L"Port for corrections:", "Stng/Connection/GnssBoard/Internal/Serial/CorrectionsPort/PortIndex"),
                             Value(L"Port Name", "Stng/Connection/GnssBoard/Internal/Serial/CorrectionsPort/KordaName"),
                             Value(L"Baud Rate", "Stng/Connection/GnssBoard/Internal/Serial/CommandPort/Baudrate"),
                             Value(L"Init String", "Stng/Gnss/InitString")}) {}

CKP4InternetConnectionScreen::CKP4InternetConnectionScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"Internet Connection",
                            {Value(L"IP Address", "Stng/Connection/GnssBoard/Remote/TCP/IP"),
                             Value(L"Port", "Stng/Connection/GnssBoard/Remote/TCP/Port", EntryKind::Port),
                             Value(L"Login", "Stng/Connection/GnssBoard/Remote/TCP/Login"),
                             Secret(L"Password", "Stng/Connection/GnssBoard/Remote/TCP/Password")}) {}

SetupNetServerConnScreen::SetupNetServerConnScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"NetServer COM Connection",
                            {Value(L"Serial Port Index", "Stng/RemoteControl/Server/Serial/PortIndex"),
                             Value(L"Serial Port Baudrate", "Stng/RemoteControl/Server/Serial/Baudrate")}) {}

SetupNetServerTcpConnScreen::SetupNetServerTcpConnScreen(const ScreenCreateArgs& args)
    : CKP4SettingRowsScreen(args, L"NetServer TCP Conn.",
                            {Value(L"Server IP", "Stng/RemoteControl/Server/TCP/Address", EntryKind::IpAddress),
                             Value(L"Server Port", "Stng/RemoteControl/Server/TCP/Port", EntryKind::Port)}) {}

namespace {

[[maybe_unused]] const bool vrsApnScreenRegistered = RegisterScreen(
    CKP4VRSAPNScreen::kScreenId, L"RTN APN", &CreateScreen<CKP4VRSAPNScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool ethernetScreenRegistered = RegisterScreen(
    CKP4EthernetScreen::kScreenId, L"LAN", &CreateScreen<CKP4EthernetScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool wiFiScreenRegistered = RegisterScreen(
    CKP4WiFiScreen::kScreenId, L"Wi-Fi", &CreateScreen<CKP4WiFiScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool wiFiAddressesScreenRegistered =
    RegisterScreen(CKP4WiFiAddressesScreen::kScreenId, L"Wi-Fi Addresses",
                   &CreateScreen<CKP4WiFiAddressesScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool gsmGprsScreenRegistered = RegisterScreen(
    CKP4GSMGPRSScreen::kScreenId, L"GSM/GPRS", &CreateScreen<CKP4GSMGPRSScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool simCard1ScreenRegistered =
    RegisterScreen(CKP4SimCard1Screen::kScreenId, L"SIM Card 1", &CreateScreen<CKP4SimCard1Screen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool simCard2ScreenRegistered =
    RegisterScreen(CKP4SimCard2Screen::kScreenId, L"SIM Card 2", &CreateScreen<CKP4SimCard2Screen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool ftpPusherScreenRegistered =
    RegisterScreen(CKP4FtpPusherScreen::kScreenId, L"FTP Pusher", &CreateScreen<CKP4FtpPusherScreen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool officeServerClientScreenRegistered =
    RegisterScreen(CKP4OfficeServerClientScreen::kScreenId, L"Office Server Client",
                   &CreateScreen<CKP4OfficeServerClientScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool ddnsClientScreenRegistered =
    RegisterScreen(CKP4DdnsClientScreen::kScreenId, L"DDNS Client", &CreateScreen<CKP4DdnsClientScreen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool bluetoothScreenRegistered =
    RegisterScreen(CKP4BluetoothScreen::kScreenId, L"Bluetooth", &CreateScreen<CKP4BluetoothScreen>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool gnssConnectionScreenRegistered =
    RegisterScreen(CKP4GnssConnectionScreen::kScreenId, L"GNSS Connection",
                   &CreateScreen<CKP4GnssConnectionScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool internetConnectionScreenRegistered =
    RegisterScreen(CKP4InternetConnectionScreen::kScreenId, L"Internet Connection",
                   &CreateScreen<CKP4InternetConnectionScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool setupNetServerConnScreenRegistered =
    RegisterScreen(SetupNetServerConnScreen::kScreenId, L"NetServer COM Connection",
                   &CreateScreen<SetupNetServerConnScreen>, ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool setupNetServerTcpConnScreenRegistered =
    RegisterScreen(SetupNetServerTcpConnScreen::kScreenId, L"NetServer TCP Conn.",
                   &CreateScreen<SetupNetServerTcpConnScreen>, ScreenStyles::kSettings, 0);

}  // namespace
