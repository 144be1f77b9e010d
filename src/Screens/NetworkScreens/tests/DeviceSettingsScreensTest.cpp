// The row-only screens (RTN APN, LAN, Wi-Fi, GSM/GPRS, Bluetooth and the connection set-up)
// over the real settings: each shows its rows, writes what is typed and masks its secrets.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Network/TcpipValues.h"
#include "Network/RecordingNetwork.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Screens/NetworkScreens/ApnProfiles.h"
#include "Screens/NetworkScreens/CKP4ApnProfilesScreen.h"
#include "Screens/NetworkScreens/CKP4InternetServicesScreen.h"
#include "Screens/NetworkScreens/CKP4SettingRowsScreen.h"
#include "Screens/NetworkScreens/DeviceSettingsScreens.h"
#include "Screens/NetworkScreens/tests/NetworkScreensFixture.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Adds nothing of its own: the helpers used below (Open, TapOn, Enter, Value, LoopUntil) come from
// the fixture it derives from, and the class gives the tests their suite name.
class DeviceSettingsScreensTest : public NetworkScreensTest {};

}  // namespace

// Table-driven: a screen joins the check with one more entry. Rows are looked up by their label,
// so a label changed on a screen has to change here too.
TEST_F(DeviceSettingsScreensTest, EachScreenShowsItsRowsAndMasksItsSecrets) {
  // secretRow and secretId belong together: the id is written before the screen opens, the row is
  // read afterwards. Both are null for a screen whose entry names no masked row.
  struct Case {
    int id;
    std::vector<std::string> rows;
    const char* secretRow;
    const char* secretId;
  };
  const Case cases[] = {
      {CKP4VRSAPNScreen::kScreenId, {"APN", "Selected APN", "Connection Provider", "Real-Time Networks (RTNs)"}, nullptr, nullptr},
      {CKP4EthernetScreen::kScreenId, {"DHCP", "IP", "Net Mask", "Gateway", "DNS by DHCP", "DNS 1", "DNS 2"}, nullptr, nullptr},
      {CKP4WiFiScreen::kScreenId, {"Network Name", "Security", "Cipher", "Auto Connect", "Networks", "Addresses", "Join"},
       "Key", "Stng/Connection/WiFi/Profile/Key"},
      {CKP4WiFiAddressesScreen::kScreenId, {"DHCP", "IP", "Net Mask", "Gateway", "DNS by DHCP", "DNS 1", "DNS 2"}, nullptr, nullptr},
      {CKP4GSMGPRSScreen::kScreenId, {"SIM Card", "SIM Card 1", "SIM Card 2", "Connect"}, nullptr, nullptr},
      {CKP4SimCard1Screen::kScreenId, {"Use PIN", "Profile Name", "APN", "User Name", "Dial Number", "PDP ID", "GSM Number",
                                       "Send TimeOut", "Receive TimeOut", "NMEA GGA", "Frequency"},
       "PIN", "Stng/Communication/GSM_GPRS/SimCard1/PIN"},
      {CKP4SimCard2Screen::kScreenId, {"Use PIN", "Profile Name", "APN", "User Name", "Dial Number", "PDP ID", "GSM Number",
                                       "Send TimeOut", "Receive TimeOut", "NMEA GGA", "Frequency"},
       "Password", "Stng/Communication/GSM_GPRS/SimCard2/Profile/GPRS/Password"},
      {CKP4FtpPusherScreen::kScreenId, {"Server IP", "TCP Port", "Username", "Folder"}, "Password",
       "Stng/Communication/NetworkServices/ftp_pusher/settings/Password"},
      {CKP4OfficeServerClientScreen::kScreenId, {"Enabled", "IP Address", "TCP Port"}, nullptr, nullptr},
      {CKP4DdnsClientScreen::kScreenId, {"Enabled", "Provider", "Username", "Hostname", "Custom DNS", "E-mail Address",
                                         "TZO Password", "Domain Name"},
       "Password", "Stng/Communication/NetworkServices/ddns_client/DynDNS/Password"},
      {CKP4BluetoothScreen::kScreenId, {"Device Name", "Device Address", "Secure Connection", "Visible", "Search", "Pair"}, "PIN",
       "Stng/Connection/Bluetooth/Profile/PIN"},
      {CKP4GnssConnectionScreen::kScreenId, {"Connection Type", "IP Address", "Port", "Port for commands:", "Port for raw data:",
                                             "Port for corrections:", "Port Name", "Baud Rate", "Init String"},
       "Password",
       "Stng/Connection/GnssBoard/Internal/TCP/Password"},
      {CKP4InternetConnectionScreen::kScreenId, {"IP Address", "Port", "Login"}, "Password",
       "Stng/Connection/GnssBoard/Remote/TCP/Password"},
      {SetupNetServerConnScreen::kScreenId, {"Serial Port Index", "Serial Port Baudrate"}, nullptr, nullptr},
      {SetupNetServerTcpConnScreen::kScreenId, {"Server IP", "Server Port"}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Stored before the screen is opened, so the row has something to mask: the four characters
    // "1234" must read "****".
    if (c.secretId) Write(c.secretId, L"1234");
    // Every case enters its screen from the same plain screen, not from the one the case before
    // left open.
    Open(kPlainA);
    Open(c.id);
    // A failed ASSERT ends the whole test, so the cases after it do not run; the row checks use
    // EXPECT and report each missing row of a screen.
    ASSERT_EQ(CurrentId(), c.id);
    // Looked up as the general object type, since only the presence of a row matters here. The
    // masked row below needs the value button's type, because its text is read.
    for (const std::string& row : c.rows) EXPECT_NE(Find<CGUIObject>(row), nullptr) << row;
    if (!c.secretRow) continue;
    auto* secret = Find<CKP4ValueButtonControl>(c.secretRow);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->GetValueText().ToWide(), L"****");
  }
  // The COM screen edits the serial pair only: the type has its own screen, the address 350.
  Open(kPlainA);
  Open(SetupNetServerConnScreen::kScreenId);
  for (const char* row : {"Connection Type", "IP Address", "Port"}) EXPECT_EQ(Find<CGUIObject>(row), nullptr) << row;
}

// Each SIM card has its own screen, reached from GSM/GPRS, whose rows edit that card's keys; the
// FTP pusher's, the office-server client's and the DDNS client's servers are set on their screens,
// reached from Network Services.
TEST_F(DeviceSettingsScreensTest, EachSimCardAndEachNetworkServiceHaveTheirScreen) {
  // The first three fields are the way in (screen, link tapped, screen reached), the last three
  // the edit (row, text typed, setting that must hold it).
  struct Case {
    int from;
    const char* link;
    int screen;
    const char* row;
    const wchar_t* typed;
    const char* id;
  } const cases[] = {
      {CKP4GSMGPRSScreen::kScreenId, "SIM Card 1", CKP4SimCard1Screen::kScreenId, "APN", L"internet.one",
       "Stng/Communication/GSM_GPRS/SimCard1/Profile/GPRS/APName"},
      {CKP4GSMGPRSScreen::kScreenId, "SIM Card 2", CKP4SimCard2Screen::kScreenId, "APN", L"internet.two",
       "Stng/Communication/GSM_GPRS/SimCard2/Profile/GPRS/APName"},
      {CKP4GSMGPRSScreen::kScreenId, "SIM Card 2", CKP4SimCard2Screen::kScreenId, "Receive TimeOut", L"45",
       "Stng/Communication/GSM_GPRS/SimCard2/Profile/GSM/RecieveTimeOut"},
      {CKP4InternetServicesScreen::kScreenId, "FTP Pusher", CKP4FtpPusherScreen::kScreenId, "Server IP", L"192.0.2.21",
       "Stng/Communication/NetworkServices/ftp_pusher/settings/IPAddress"},
      {CKP4InternetServicesScreen::kScreenId, "Office Server Client", CKP4OfficeServerClientScreen::kScreenId, "TCP Port",
       L"8010", "Stng/Communication/NetworkServices/fenwic_client/settings/TCPport"},
      {CKP4InternetServicesScreen::kScreenId, "DDNS Client", CKP4DdnsClientScreen::kScreenId, "Domain Name",
       L"rover.example.org", "Stng/Communication/NetworkServices/ddns_client/TZO/DomainName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Open(kPlainA);
    Open(c.from);
    TapOn(c.link);
    // The screen behind a link is waited for, while the editor of a row is expected right after
    // the tap.
    ASSERT_TRUE(LoopUntil([&] { return CurrentId() == c.screen; })) << CurrentId();
    TapOn(c.row);
    // 174 is the screen where a row's text is typed; Enter below relies on it being the current
    // one.
    ASSERT_EQ(CurrentId(), 174);
    // Enter gives back an empty text when the value was taken and a non-empty one when it was
    // refused.
    EXPECT_EQ(Enter(c.typed), L"");
    EXPECT_EQ(CurrentId(), c.screen);
    EXPECT_EQ(Value(c.id), c.typed);
  }
  // Card 2's APN was typed after card 1's through a row of the same label. Card 1 still holding
  // "internet.one" shows that the two screens do not write to one key.
  EXPECT_EQ(Value("Stng/Communication/GSM_GPRS/SimCard1/Profile/GPRS/APName"), L"internet.one");
}

// The access point's WPA with a pre-shared key reads "WPA-Personal"; a kind chosen in the case
// editor shows as its view gives it once the screen is back.
TEST_F(DeviceSettingsScreensTest, TheWiFiSecurityRowNamesWpaPskWpaPersonal) {
  // The setting keeps the code "WPA_PSK" while the row shows a view text. ProfileAuthMode compares
  // the stored code, so the view text must not find its way into the setting.
  Write("Stng/Connection/WiFi/Profile/SecurityType", L"WPA_PSK");
  Open(kPlainA);
  Open(CKP4WiFiScreen::kScreenId);
  auto* security = Find<CKP4ValueButtonControl>("Security");
  ASSERT_NE(security, nullptr);
  EXPECT_EQ(security->GetValueText().ToWide(), L"WPA-Personal");
  TapOn("Security");
  // 29 is the screen where one of a fixed set of values is tapped, unlike 174, where text is
  // typed.
  ASSERT_EQ(CurrentId(), 29);
  TapOn("Shared");
  ASSERT_TRUE(LoopUntil([&] { return CurrentId() == CKP4WiFiScreen::kScreenId; }));
  // For this kind the code and the view text are the same word. ProfileAuthMode turns the stored
  // "Shared" into 1, where "WPA_PSK" gives 4.
  EXPECT_EQ(Value("Stng/Connection/WiFi/Profile/SecurityType"), L"Shared");
  // Looked up again after the return: the pointer from before the editor opened is not relied on
  // across a change of screen.
  security = Find<CKP4ValueButtonControl>("Security");
  ASSERT_NE(security, nullptr);
  EXPECT_EQ(security->GetValueText().ToWide(), L"Shared");
}

// Each typed edit takes the same path: tap the row, type on 174, read the setting back. A refusal
// has two signs that are checked together, a non-empty answer and a setting that keeps its value.
TEST_F(DeviceSettingsScreensTest, TypedValuesAreStoredAndABadPortIsRefused) {
  Open(CKP4EthernetScreen::kScreenId);
  TapOn("Gateway");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"10.1.2.3"), L"");
  EXPECT_EQ(CurrentId(), CKP4EthernetScreen::kScreenId);
  EXPECT_EQ(Value("Stng/Connection/LAN/gateway"), L"10.1.2.3");

  // The receiver's initialisation string is typed on the GNSS connection screen.
  Open(CKP4GnssConnectionScreen::kScreenId);
  TapOn("Init String");
  ASSERT_EQ(CurrentId(), 174);
  // The string holds a comma, slashes and a colon, and has to be stored character for character.
  EXPECT_EQ(Enter(L"dm,/msg/nmea/GGA:1"), L"");
  EXPECT_EQ(CurrentId(), CKP4GnssConnectionScreen::kScreenId);
  EXPECT_EQ(Value("Stng/Gnss/InitString"), L"dm,/msg/nmea/GGA:1");
  // The corrections port's name in the board's own terms is chosen from its four ports.
  TapOn("Port Name");
  ASSERT_EQ(CurrentId(), 29);
  TapOn("/dev/ser/c");
  EXPECT_EQ(Value("Stng/Connection/GnssBoard/Internal/Serial/CorrectionsPort/KordaName"), L"/dev/ser/c");

  Open(CKP4InternetConnectionScreen::kScreenId);
  // The stored port is read first rather than assumed, so the check after the refusal holds
  // whatever value the settings start with.
  const std::wstring before = Value("Stng/Connection/GnssBoard/Remote/TCP/Port");
  TapOn("Port");
  ASSERT_EQ(CurrentId(), 174);
  // 70000 lies above 65535, the highest TCP port, so the entry has to be refused.
  EXPECT_NE(Enter(L"70000"), L"");
  EXPECT_EQ(Value("Stng/Connection/GnssBoard/Remote/TCP/Port"), before);

  // The remote-control service's address: an address is taken, a text that is none is refused.
  Open(kPlainA);
  Open(SetupNetServerTcpConnScreen::kScreenId);
  TapOn("Server IP");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"192.0.2.7"), L"");
  EXPECT_EQ(Value("Stng/RemoteControl/Server/TCP/Address"), L"192.0.2.7");
  TapOn("Server IP");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_NE(Enter(L"not an address"), L"");
  EXPECT_EQ(Value("Stng/RemoteControl/Server/TCP/Address"), L"192.0.2.7");
  // The screen is entered afresh after the refused entry, so the port edit starts from the rows.
  Open(kPlainA);
  Open(SetupNetServerTcpConnScreen::kScreenId);
  TapOn("Server Port");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"9100"), L"");
  EXPECT_EQ(Value("Stng/RemoteControl/Server/TCP/Port"), L"9100");
}

// "Apply" writes the rows into the adapter's TCP/IP values and rebinds the adapter: DHCP alone,
// or the static addresses and name servers; the address read back says whether it took them.
TEST_F(DeviceSettingsScreensTest, ApplyWritesTheAdapterValuesAndRebindsIt) {
  // mkdtemp replaces the six X in place, so the pattern has to be a writable array and not a
  // string literal. The folder holds the registry file of this test and is removed at the end.
  char pattern[] = "/tmp/adapter-apply-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  auto store = std::make_shared<Registry::Store>(folder + "/registry.txt");
  // Keeps the calls made to it as lines of text, which each case compares with its own list.
  auto network = std::make_shared<Host::Network::RecordingNetwork>();
  Host::Network::AdapterInfo up;
  up.macAddress = "00-11-22-33-44-55";
  // Both interfaces are up but carry the unspecified address, so neither holds an address of a
  // case before "Apply" is tapped.
  up.ipAddress = "0.0.0.0";
  up.operational = true;
  network->SetAdapter("eth0", up);
  network->SetAdapter("wlan0", up);
  WQKP4DeviceManager devices;
  // The function maps the adapter names used in the registry to interface names: SMSC91181 gives
  // eth0, and any other name, here SDIO86861, gives wlan0.
  WQNetworkAdapterManager adapters(nullptr, network,
                                   [](const std::wstring& name) { return name == L"SMSC91181" ? "eth0" : "wlan0"; }, store);
  // The slot is handed the address of a local that is destroyed before devices, being declared
  // after it. It is set back to null once the cases are done.
  devices.GetNetworkServiceSlots().adapters.store(&adapters);
  // Gives an empty text while there is no current screen or the screen has no such property, so it
  // can be polled during a change of screen.
  const auto ActionState = [this]() -> std::string {
    if (!Current()) return std::string();
    const AutoTests::PropertyMap properties = Current()->GetAutoTestProperties();
    const auto found = properties.find("ActionState");
    return found == properties.end() ? std::string() : found->second;
  };

  // applied lists the expected network calls in their order, and answer is the text the screen
  // must end on. root is the settings folder whose entries the loop fills in.
  struct Case {
    int screen;
    std::string root;
    const wchar_t* adapter;
    const char* interfaceName;
    bool dhcp;
    const char* ip;
    std::vector<std::string> applied;
    const char* answer;
  } const cases[] = {
      {CKP4EthernetScreen::kScreenId, "Stng/Connection/LAN", L"SMSC91181", "eth0", false, "192.0.2.10",
       {"dhcp eth0 off", "static eth0 192.0.2.10 255.255.255.0 192.0.2.1", "dns 192.0.2.53 192.0.2.54"}, "Applied."},
      {CKP4WiFiAddressesScreen::kScreenId, "Stng/Connection/WiFiAdapter", L"SDIO86861", "wlan0", true, "192.0.2.20",
       {"dhcp wlan0 on"}, "Applied."},
      // An address the system refuses is not taken, and the screen says so.
      {CKP4EthernetScreen::kScreenId, "Stng/Connection/LAN", L"SMSC91181", "eth0", false, "192.0.2.300",
       {"dhcp eth0 off", "dns 192.0.2.53 192.0.2.54"}, "The adapter did not take the addresses."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + " " + c.ip);
    // The recorder is shared by all cases and keeps growing. Only the lines past this count belong
    // to the current case.
    const std::size_t before = network->applied().size();
    Write(c.root + "/ip_dhcp", c.dhcp ? L"on" : L"off");
    // The static values are written for the DHCP case as well. Its only expected call is "dhcp
    // wlan0 on", which shows that they are left out when DHCP is on.
    Write(c.root + "/ip_address", Util::Utf8ToWide(c.ip));
    Write(c.root + "/netmask", L"255.255.255.0");
    Write(c.root + "/gateway", L"192.0.2.1");
    Write(c.root + "/dns1", L"192.0.2.53");
    Write(c.root + "/dns2", L"192.0.2.54");
    Open(kPlainA);
    Open(c.screen);
    TapOn("Apply");
    // The recorder and the registry are read only after the final answer stands, when the work
    // behind the button has reported.
    ASSERT_TRUE(LoopUntil([&] { return ActionState() == c.answer; })) << ActionState();
    const std::vector<std::string> all = network->applied();
    EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(before), all.end()), c.applied);
    Registry::Value value;
    ASSERT_EQ(store->GetValue(Registry::Root::LocalMachine, Devices::TcpipKey(c.adapter), L"EnableDHCP", value),
              Registry::Status::Ok);
    // The registry holds a number where the setting holds a word: "on" becomes 1 and "off" becomes
    // 0.
    EXPECT_EQ(value.dword, c.dhcp ? 1u : 0u);
    if (!c.dhcp) {
      std::vector<std::wstring> texts;
      ASSERT_TRUE(Devices::ReadTextList(*store, c.adapter, L"IpAddress", &texts));
      EXPECT_EQ(texts, std::vector<std::wstring>{Util::Utf8ToWide(c.ip)});
    }
  }

  // Serves two ends: the slot lets go of the local manager, and the last check gets a device
  // manager without an adapter manager, for which "Apply" has an answer of its own.
  devices.GetNetworkServiceSlots().adapters.store(nullptr);
  Open(kPlainA);
  Open(CKP4EthernetScreen::kScreenId);
  TapOn("Apply");
  EXPECT_TRUE(LoopUntil([&] { return ActionState() == "The adapter cannot be reached."; })) << ActionState();
  std::filesystem::remove_all(folder);
}

// "Connect" on GSM/GPRS selects the network adapter's kind of Internet connection.
TEST_F(DeviceSettingsScreensTest, ConnectOnGprsSelectsTheAdapterConnection) {
  WQKP4DeviceManager devices;
  // A precondition: were the type 5 already, the last check would hold without the tap having done
  // anything.
  ASSERT_NE(devices.GetInternetConnectionType(), 5);
  Open(CKP4GSMGPRSScreen::kScreenId);
  TapOn("Connect");
  EXPECT_TRUE(LoopUntil([&] {
    const AutoTests::PropertyMap properties = Current()->GetAutoTestProperties();
    const auto found = properties.find("ActionState");
    return found != properties.end() && found->second == "Connection selected.";
  }));
  // The answer on the screen alone would not show that the choice reached the device manager, so
  // the type is read there as well.
  EXPECT_EQ(devices.GetInternetConnectionType(), 5);
}

// RTN APN saves the network-service settings as a profile named by "APN" and recalls it, the
// services' passwords with them: saving under another name than the selected profile's renames
// it (the old file goes), and a name that is no plain file name writes nothing.
TEST_F(DeviceSettingsScreensTest, ApnProfilesAreSavedUnderTheirNameAndRecalled) {
  using NetworkScreens::ApnProfiles;
  // Looks at the same profile files that the screen's "Save" and "Recall" work on, so the results
  // can be checked apart from what the screen says.
  const ApnProfiles profiles;
  const std::string mountPoint = "Stng/Vrs/NetworkServices/ntrip_client/settings/Mountpoint";
  const std::string password = "Stng/Vrs/NetworkServices/ntrip_client/settings/Password";
  const auto actionState = [this]() -> std::string {
    if (!Current()) return std::string();
    const AutoTests::PropertyMap properties = Current()->GetAutoTestProperties();
    const auto found = properties.find("ActionState");
    return found == properties.end() ? std::string() : found->second;
  };
  // Taps an action and returns its final answer: the wait ends only when the action no longer runs
  // and "Please wait..." is gone. A wrong screen is reported with EXPECT, since ASSERT returns
  // without a value and cannot be used in a lambda that returns one.
  const auto run = [&](const char* action) {
    TapOn(action);
    auto* screen = dynamic_cast<CKP4SettingRowsScreen*>(Current());
    EXPECT_NE(screen, nullptr);
    EXPECT_TRUE(LoopUntil([&] { return screen && !screen->IsActionRunning() && actionState() != "Please wait..."; }));
    return actionState();
  };
  // A file that cannot be opened gives an empty text, because the iterators meet the end at once;
  // the searches for a value in it then fail.
  const auto fileText = [&](const std::wstring& name) {
    std::ifstream in(std::filesystem::path(profiles.PathOf(name)));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  Open(CKP4VRSAPNScreen::kScreenId);
  Write(mountPoint, L"MOUNT1");
  Write(password, L"s3cret");
  Write(ApnProfiles::kNameSetting, L"Office");
  EXPECT_EQ(run("Save"), "Saved.");
  EXPECT_EQ(profiles.List(), std::vector<std::wstring>{L"Office"});
  EXPECT_EQ(Value(ApnProfiles::kSelectedSetting), L"Office");
  EXPECT_NE(fileText(L"Office").find("MOUNT1"), std::string::npos);
  EXPECT_NE(fileText(L"Office").find("s3cret"), std::string::npos);
  // The mask keeps the group and other bits, and none of them may be set: mode 0600 passes, 0640
  // fails on the group's read bit. The file holds the password as plain text, as the search above
  // shows.
  EXPECT_EQ(std::filesystem::status(std::filesystem::path(profiles.PathOf(L"Office"))).permissions() &
                (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);

  // "Office" is still the selected profile here, so this save renames it, and afterwards the list
  // holds "Field" alone.
  Write(ApnProfiles::kNameSetting, L"Field");
  Write(mountPoint, L"MOUNT2");
  Write(password, L"field-pw");
  EXPECT_EQ(run("Save"), "Saved.");
  EXPECT_EQ(profiles.List(), std::vector<std::wstring>{L"Field"});
  // With no profile selected a save adds one.
  Write(ApnProfiles::kSelectedSetting, L"");
  Write(ApnProfiles::kNameSetting, L"Office");
  Write(mountPoint, L"MOUNT3");
  Write(password, L"office-pw");
  EXPECT_EQ(run("Save"), "Saved.");
  // The comparison includes the order of the list: "Field" has to stand before "Office".
  EXPECT_EQ(profiles.List(), (std::vector<std::wstring>{L"Field", L"Office"}));

  // The settings now hold MOUNT3 and office-pw from the last save. Reading MOUNT2 and field-pw
  // after the recall therefore shows that both came out of the "Field" file.
  Write(ApnProfiles::kNameSetting, L"Field");
  EXPECT_EQ(run("Recall"), "Recalled.");
  EXPECT_EQ(Value(mountPoint), L"MOUNT2");
  EXPECT_EQ(Value(ApnProfiles::kSelectedSetting), L"Field");
  EXPECT_EQ(Value(password), L"field-pw");

  // A rename whose file cannot be written keeps the profile it would replace.
  std::filesystem::create_directories(std::filesystem::path(profiles.PathOf(L"Blocked")));
  // A directory stands at the path this profile's file would take, so the write has to fail.
  Write(ApnProfiles::kNameSetting, L"Blocked");
  EXPECT_EQ(run("Save"), "The profile could not be saved.");
  // The selection must not move to a profile that was never written; "Field" stays selected and,
  // by the last check, stays listed.
  EXPECT_EQ(Value(ApnProfiles::kSelectedSetting), L"Field");
  // Taken away again so that nothing of that name is left when the profiles are listed at the end.
  std::filesystem::remove(std::filesystem::path(profiles.PathOf(L"Blocked")));

  // One name leads out of the folder, one is empty and one contains a separator. "Recall" has to
  // turn them down as well as "Save", since both take the name from the same setting.
  for (const wchar_t* name : {L"../outside", L"", L"a/b"}) {
    Write(ApnProfiles::kNameSetting, name);
    EXPECT_EQ(run("Save"), "The profile could not be saved.");
    EXPECT_EQ(run("Recall"), "No profile of that name.");
  }
  // The same two profiles as before the failed saves: none of them added, renamed or removed one.
  EXPECT_EQ(profiles.List(), (std::vector<std::wstring>{L"Field", L"Office"}));
}

// "Profiles" on 334 lists the saved profiles; a pick recalls one, names it and selects it, as
// pending edits of 334.
TEST_F(DeviceSettingsScreensTest, AProfilePickedFromTheListIsRecalledNamedAndSelected) {
  using NetworkScreens::ApnProfiles;
  const ApnProfiles profiles;
  // Profiles left in the folder would raise the count, and the list is expected to report exactly
  // two.
  for (const std::wstring& name : profiles.List()) std::filesystem::remove(std::filesystem::path(profiles.PathOf(name)));
  const std::string mountPoint = "Stng/Vrs/NetworkServices/ntrip_client/settings/Mountpoint";
  for (const auto& [name, mount] : {std::pair{L"Office", L"MOUNT1"}, {L"Field", L"MOUNT2"}}) {
    // Cleared on each turn so that the save adds a profile. With "Office" still selected, saving
    // "Field" would rename it and leave only one.
    Write(ApnProfiles::kSelectedSetting, L"");
    Write(ApnProfiles::kNameSetting, name);
    Write(mountPoint, mount);
    ASSERT_TRUE(profiles.Save());
  }
  // Neither profile holds this mount point, nor the name "Other" below, so the values read after
  // the pick can only come from recalling "Office".
  Write(mountPoint, L"MOUNT3");
  Write(ApnProfiles::kNameSetting, L"Other");
  Open(CKP4VRSAPNScreen::kScreenId);
  TapOn("Profiles");
  ASSERT_EQ(CurrentId(), CKP4ApnProfilesScreen::kScreenId);
  const auto listState = [this] { return Current() ? Current()->GetAutoTestProperties()["ListState"] : std::string(); };
  // Two profiles found, on page 1 of 1. The rows can be tapped only once the list has arrived, so
  // the wait comes before the tap.
  ASSERT_TRUE(LoopUntil([&] { return listState() == "Found: 2  1/1"; })) << listState();
  TapOn("Office");
  EXPECT_EQ(CurrentId(), CKP4VRSAPNScreen::kScreenId) << "a pick goes back";
  EXPECT_EQ(Value(ApnProfiles::kSelectedSetting), L"Office");
  EXPECT_EQ(Value(ApnProfiles::kNameSetting), L"Office");
  EXPECT_EQ(Value(mountPoint), L"MOUNT1");
  // Leaves the folder without profiles for whichever test uses it next.
  for (const std::wstring& name : profiles.List()) std::filesystem::remove(std::filesystem::path(profiles.PathOf(name)));
}

// The list is read off the GUI thread: the screen counts as ready for its picture only once it
// is shown, never while "Searching..." stands over no rows.
TEST_F(DeviceSettingsScreensTest, TheProfileListIsReadyForItsPictureOnlyOnceListed) {
  // Guards held, which the runner fills and the test empties.
  std::mutex lock;
  std::function<void()> held;
  // Keeps the work instead of running it, which holds the screen in its searching state for as
  // long as the test needs.
  ScreenWork::GuiBoundWork::SetRunner([&](std::function<void()> work) {
    std::lock_guard<std::mutex> guard(lock);
    held = std::move(work);
  });
  // Puts the default runner back on every way out, a failed ASSERT included. The installed runner
  // refers to lock and held, so this object is declared after them and thereby destroyed before
  // they are.
  struct RunnerBack {
    ~RunnerBack() { ScreenWork::GuiBoundWork::SetRunner(nullptr); }
  } runnerBack;
  const ShootStates::Ready ready = ShootStates::ReadyFor(CKP4ApnProfilesScreen::kScreenId);
  // The readiness test is called further down, and an empty one could not be.
  ASSERT_TRUE(ready) << "no readiness test";
  Open(CKP4ApnProfilesScreen::kScreenId);
  ASSERT_EQ(CurrentId(), CKP4ApnProfilesScreen::kScreenId);
  const auto listState = [this] { return Current()->GetAutoTestProperties()["ListState"]; };
  EXPECT_EQ(listState(), "Searching...");
  // The screen is already the current one here, so being open is not enough to count as ready.
  EXPECT_FALSE(ready(*Current()));
  std::function<void()> work;
  {
    // The work is moved out under the lock and run after its release. Were the lock still held, a
    // runner call made from within the work would block on it for good.
    std::lock_guard<std::mutex> guard(lock);
    work = std::move(held);
  }
  // Shows that opening the screen did hand its listing to the runner, and keeps the call below
  // from invoking an empty function.
  ASSERT_TRUE(work);
  work();
  // Any text other than "Searching..." ends the wait, so the test does not depend on how many
  // profiles the folder holds.
  ASSERT_TRUE(LoopUntil([&] { return listState() != "Searching..."; })) << listState();
  EXPECT_TRUE(ready(*Current())) << listState();
}

