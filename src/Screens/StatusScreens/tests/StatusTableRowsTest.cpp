// The rows of the Bluetooth, LAN, Wi-Fi and GSM tables as functions of their snapshots.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Network/WQWiFi.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Network/RecordingNetwork.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Utils/Text/TextConversion.h"
#include "Wifi/ScriptedWifiService.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Screens/StatusScreens/StatusPopupSources.h"
#include "Screens/StatusScreens/StatusTableRows.h"

using namespace StatusTables;

namespace {

// The order in the list is not the order on screen. Items 0 to 3 are LQ, a second figure, Received
// and Lost, item 4 is the Station ID and item 5 the Distance; the tables show items 4 and 5 first.
const LinkTexts kLinks = {"98%", "1.2", "100", "2", "0017", "3.5km"};

// The count goes down only on a row whose caption matches, because && skips the decrement
// otherwise. With occurrence 1 the first match lowers it to 0 and the second match is returned.
// The pointer leads into the given rows and is no longer valid once they are reassigned.
const TableRow* Find(const Rows& rows, const std::wstring& caption, int occurrence = 0) {
  for (const TableRow& row : rows)
    if (row.caption == caption && occurrence-- == 0) return &row;
  return nullptr;
}

std::wstring Value(const Rows& rows, const std::wstring& caption, int occurrence = 0) {
  const TableRow* row = Find(rows, caption, occurrence);
  return row ? row->value : L"<none>";
}

TEST(StatusTableRowsTest, BluetoothLinkValuesGiveTheirWords) {
  // The values stand on both sides of each border: 228 to 237 is Low, 238 to 247 Good, 248 to 255
  // Excellent. 0 also counts as Excellent, while 227, 256 and 1 are outside and give dashes.
  const std::pair<int, const wchar_t*> cases[] = {{227, L"--"},  {228, L"Low"},       {237, L"Low"},
                                                  {238, L"Good"}, {247, L"Good"},     {248, L"Excellent"},
                                                  {255, L"Excellent"}, {0, L"Excellent"}, {256, L"--"}, {1, L"--"}};
  for (const auto& [value, word] : cases) EXPECT_EQ(BluetoothRssiWord(value), word) << value;
}

TEST(StatusTableRowsTest, TheStoredAddressBecomesSixPairsAndShortOnesShowDashes) {
  // The first four digits and the colon are dropped and the rest is paired in upper case: 1a2b and
  // 3c4d5e6f become six pairs. Three characters fewer, as in the next case, already give "--".
  EXPECT_EQ(BluetoothRemoteAddress("00001a2b:3c4d5e6f"), L"1A:2B:3C:4D:5E:6F");
  EXPECT_EQ(BluetoothRemoteAddress("00001a2b:3c4d5"), L"--");
  EXPECT_EQ(BluetoothRemoteAddress(""), L"--");
}

TEST(StatusTableRowsTest, TheDurationFreezesWhileDownAndNeverUnderflows) {
  // 90061 s is one day (86400) plus 3661 s, which is 1 h, 1 min and 1 s; the day does not show in
  // the text.
  EXPECT_EQ(DurationText(90061), L"01 : 01 : 01");
  LinkDuration duration;
  // While the link is up the text simply follows the seconds passed in. The first call with the
  // link down keeps one second less than it is given, so 75 becomes 1 min 14 s.
  EXPECT_EQ(duration.Text(true, 30u), L"00 : 00 : 30");
  // The first refresh that finds the link down, 75 s after it came up: frozen there.
  EXPECT_EQ(duration.Text(false, 75u), L"00 : 01 : 14");
  // A later call while down does not look at the new 90 s; only a link that is up again, as in the
  // next call, ends the freeze.
  EXPECT_EQ(duration.Text(false, 90u), L"00 : 01 : 14");
  EXPECT_EQ(duration.Text(true, 5u), L"00 : 00 : 05");
  LinkDuration fresh;
  // One second less than 0 would wrap round in an unsigned number, so the result has to stay at
  // zero.
  EXPECT_EQ(fresh.Text(false, 0u), L"00 : 00 : 00");
  // No known time gives dashes, even though this object has already given a text for a link that
  // is down.
  EXPECT_EQ(fresh.Text(false, std::nullopt), L"--");
}

TEST(StatusTableRowsTest, BluetoothRowsFollowThePortTheLinkAndTheSource) {
  BluetoothSnapshot s;
  // Version numbers are shown in hexadecimal with capital letters: 0xA reads "A.0" and 0x1B reads
  // "1B".
  s.hciVersion = 0xA;
  s.lmpSubversion = 0x1B;
  LinkDuration duration;
  Rows rows = BluetoothRows(s, duration);
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[3].value, L"A.0");
  EXPECT_EQ(rows[4].value, L"0");
  EXPECT_EQ(rows[6].value, L"1B");
  // Until the port is registered, the rows about the remote side have nothing to describe and show
  // dashes.
  EXPECT_EQ(Value(rows, L"Remote BT Name"), L"--");
  EXPECT_EQ(Value(rows, L"State"), L"--");
  EXPECT_EQ(Value(rows, L"Duration"), L"--");

  s.portRegistered = true;
  s.remoteName = "Base";
  s.remoteAddress = "00001a2b:3c4d5e6f";
  // One value feeds two rows: 240 lies in the Good range for RSSI and also makes the state
  // Connected.
  s.linkValue = 240;
  s.secondsSinceConnection = 61;
  s.links = kLinks;
  rows = BluetoothRows(s, duration);
  EXPECT_EQ(Value(rows, L"Remote BT Name"), L"Base");
  // The caption appears twice, first for the local adapter and then for the remote device, so
  // occurrence 1 picks the remote one.
  EXPECT_EQ(Value(rows, L"MAC Address", 1), L"1A:2B:3C:4D:5E:6F");
  EXPECT_EQ(Value(rows, L"RSSI"), L"Good");
  EXPECT_EQ(Value(rows, L"State"), L"Connected");
  EXPECT_EQ(Value(rows, L"Duration"), L"00 : 01 : 01");
  // Corrections over another source: the statistics stay "--" even with texts.
  EXPECT_EQ(Value(rows, L"Station ID"), L"--");
  // Only the connection type changes for the statistics: with 6 the texts that were already in the
  // snapshot appear.
  s.internetConnectionType = 6;
  // 256 is outside the range of the words, so a registered port now reads Connecting instead of
  // Connected.
  s.linkValue = 256;
  rows = BluetoothRows(s, duration);
  EXPECT_EQ(Value(rows, L"State"), L"Connecting");
  EXPECT_EQ(Value(rows, L"Station ID"), L"0017");
  EXPECT_EQ(Value(rows, L"Distance"), L"3.5km");
  EXPECT_EQ(Value(rows, L"LQ"), L"98%");
  EXPECT_EQ(Value(rows, L"Lost"), L"2");
}

TEST(StatusTableRowsTest, LinkTextsCountOnlyWhenAllSixAreThere) {
  // Row 2 is LQ, since Station ID and Distance come before it. Three texts are refused as a whole
  // even with the statistics switched on, and six are refused when they are switched off.
  EXPECT_EQ(LinkRows({"a", "b", "c"}, true)[2].value, L"--");
  EXPECT_EQ(LinkRows(kLinks, false)[2].value, L"--");
  EXPECT_EQ(LinkRows(kLinks, true)[2].value, L"98%");
}

// Declared ahead of its body because the next test already uses it.
NetworkSnapshot CableUp();

// Bluetooth and LAN take a list that is not empty item by item, "--" where an item is missing.
TEST(StatusTableRowsTest, BluetoothAndLanShowTheItemsOfAShortLinkList) {
  BluetoothSnapshot bluetooth;
  bluetooth.internetConnectionType = 6;
  // Three of six items: LQ takes item 0 and Received item 2, while Station ID needs item 4 and
  // shows dashes.
  bluetooth.links = {"a", "b", "c"};
  LinkDuration duration;
  const Rows rows = BluetoothRows(bluetooth, duration);
  EXPECT_EQ(Value(rows, L"LQ"), L"a");
  EXPECT_EQ(Value(rows, L"Received"), L"c");
  EXPECT_EQ(Value(rows, L"Station ID"), L"--");
  NetworkSnapshot lan = CableUp();
  lan.links = {"a", "b", "c"};
  // Row 3 shows item 1, and row 1, the Distance, would need item 5, which the short list does not
  // have.
  EXPECT_EQ(LanRows(lan)[3].value, L"b");
  EXPECT_EQ(LanRows(lan)[1].value, L"--");
}

// A snapshot that meets every condition for the LAN client row and the statistics. Tests change
// single fields of a copy, so a different result can be put down to that field; a new condition in
// LanRows has to be met here as well.
NetworkSnapshot CableUp() {
  NetworkSnapshot s;
  s.lanLink = true;
  s.overCable = true;
  s.ipAddress = L"192.168.1.20";
  s.clientType = "RTN";
  s.wifiFormat = "RTCM3";
  s.ntripStatus = "Connected";
  s.links = kLinks;
  return s;
}

TEST(StatusTableRowsTest, TheLanClientRowAndStatisticsNeedTheCableInUse) {
  Rows rows = LanRows(CableUp());
  // Six statistics rows plus the client row, which comes last.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].value, L"0017");
  EXPECT_EQ(rows[6].caption, L"RTN");
  EXPECT_EQ(rows[6].value, L"Connected");
  // The caption is the client type taken from the snapshot, not one of the program's own words, so
  // it must not go through translation.
  EXPECT_FALSE(rows[6].translateCaption);

  // The client row asks for more than the statistics do. All five changes remove it, but another
  // client type or the format None leaves the figures in place; a missing address, a GPRS
  // connection or an unplugged cable takes them away too. The lambdas capture nothing, which lets
  // them convert to the plain function pointer.
  struct Case {
    const char* what;
    void (*change)(NetworkSnapshot&);
    bool statistics;
  } cases[] = {
      {"no address yet", [](NetworkSnapshot& s) { s.ipAddress = L"0.0.0.0"; }, false},
      {"client NTRIP", [](NetworkSnapshot& s) { s.clientType = "NTRIP"; }, true},
      {"format None", [](NetworkSnapshot& s) { s.wifiFormat = "None"; }, true},
      {"GPRS connected", [](NetworkSnapshot& s) { s.gprsConnected = true; }, false},
      {"cable unplugged", [](NetworkSnapshot& s) { s.lanLink = false; }, false},
  };
  for (const Case& c : cases) {
    // Each case starts from a new copy, so that changes do not add up.
    NetworkSnapshot s = CableUp();
    c.change(s);
    rows = LanRows(s);
    EXPECT_EQ(rows.size(), 6u) << c.what << ": no client row";
    EXPECT_EQ(rows[0].value, c.statistics ? L"0017" : L"--") << c.what;
  }
}

TEST(StatusTableRowsTest, WifiSignalWordsAndAuthenticationModes) {
  // Checked at the borders: -56 is Excellent and -57 Very good, -70 is Good and -71 Low, -89 is
  // Very low and -90 No signal. The number is added in brackets in every case.
  EXPECT_EQ(WifiSignalText(-57), L"Very good(-57 dBm)");
  EXPECT_EQ(WifiSignalText(-56), L"Excellent(-56 dBm)");
  EXPECT_EQ(WifiSignalText(-89), L"Very low(-89 dBm)");
  EXPECT_EQ(WifiSignalText(-90), L"No signal(-90 dBm)");
  EXPECT_EQ(WifiSignalText(-70), L"Good(-70 dBm)");
  EXPECT_EQ(WifiSignalText(-71), L"Low(-71 dBm)");
  // Codes 2, 3 and 7 share one text, while 4 has its own.
  const std::pair<int, const wchar_t*> modes[] = {{0, L"OPEN"}, {1, L"SHARED"}, {2, L"WPA2-PSK"},
                                                  {3, L"WPA2-PSK"}, {4, L"WPA-PSK"}, {7, L"WPA2-PSK"}};
  for (const auto& [code, text] : modes) EXPECT_EQ(WifiAuthText(code), text) << code;
}

TEST(StatusTableRowsTest, WifiRowsShowTheAccessPointAndTheClientOverWifiOnly) {
  NetworkSnapshot s = CableUp();
  // Only the flag for the cable in use is cleared. lanLink remains true from CableUp, so a
  // plugged-in cable by itself does not hide the Wi-Fi figures.
  s.overCable = false;
  s.internetConnectionType = 5;
  s.wifiActive = true;
  s.hasNetworks = true;
  s.accessPoint = L"Field";
  s.authMode = 4;
  s.signalDbm = -60;
  Rows rows = WifiRows(s);
  // Three rows for the access point, six for the statistics from index 3, the client row at 9 and
  // the FCC ID at 10.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0].value, L"Field");
  EXPECT_EQ(rows[1].value, L"WPA-PSK");
  EXPECT_EQ(rows[2].value, L"Very good(-60 dBm)");
  EXPECT_EQ(rows[3].value, L"0017");
  EXPECT_EQ(rows[9].caption, L"RTN");
  EXPECT_EQ(rows[10].caption, L"FCC ID");

  // A GPRS connection takes the client row away, leaving 10 rows, and turns the statistics to
  // dashes.
  s.gprsConnected = true;
  rows = WifiRows(s);
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[3].value, L"--");
  s.gprsConnected = false;
  s.wifiFormat = "None";
  EXPECT_EQ(WifiRows(s).size(), 10u);
  s.wifiFormat = "RTCM3";
  // With Wi-Fi inactive the name is empty although accessPoint still holds "Field".
  s.wifiActive = false;
  rows = WifiRows(s);
  EXPECT_EQ(rows[0].value, L"");
  EXPECT_EQ(rows[9].value, L"--");
  s.wifiActive = true;
  // "--" stands for no access point in the snapshot; the table turns it into an empty text.
  s.accessPoint = L"--";
  EXPECT_EQ(WifiRows(s)[0].value, L"");
}

// A modem in packet mode with a SIM, a network and adapter addresses. No connection is set, so a
// test that needs one sets gprsConnected itself.
GsmSnapshot Packet(int moduleType) {
  GsmSnapshot s;
  s.moduleType = moduleType;
  s.controllingMode = 1;
  s.simStatus = L"READY";
  s.operatorText = L"X";
  s.network = L"HOME";
  s.rssi = L"-70";
  s.imei = L"3520";
  s.adapterIp = L"10.1.2.3";
  s.adapterMask = L"255.0.0.0";
  s.adapterGateway = L"10.0.0.1";
  return s;
}

TEST(StatusTableRowsTest, GsmRowsByModuleTypeAndConnection) {
  GsmSnapshot s = Packet(1);
  s.gprsConnected = true;
  GsmAddresses addresses;
  Rows rows = GsmRows(s, addresses);
  // The table has a fixed length. Module type 1 has fewer modem rows and fills 8 to 11 with blank
  // captions, so that the profile and statistics rows below keep their indices.
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[0].caption, L"CDMA");
  EXPECT_EQ(rows[0].value, L"Connected");
  EXPECT_EQ(rows[1].caption, L"Network");
  EXPECT_EQ(rows[2].caption, L"RSSI");
  // For type 1 the addresses begin at row 3; type 2 has more rows before them and begins at row 5.
  EXPECT_EQ(rows[3].value, L"10.1.2.3");
  EXPECT_EQ(rows[6].value, L"RI7P56JE1");
  EXPECT_EQ(rows[7].caption, L"IMEI");
  for (int row = 8; row < 12; ++row) EXPECT_EQ(rows[static_cast<std::size_t>(row)].caption, L" ") << row;

  // A new snapshot drops the connection from above, so the first row now takes its word from
  // gprsState, where 3 is Initialized.
  s = Packet(2);
  s.gprsState = 3;
  // GsmRows keeps addresses in the object it is given, so the unconnected case gets one that has
  // not seen the earlier address.
  GsmAddresses unconnected;
  rows = GsmRows(s, unconnected);
  EXPECT_EQ(rows[0].caption, L"GPRS");
  EXPECT_EQ(rows[0].value, L"Initialized");
  // The separator stays when there is an operator but no detail. The other way round, with only a
  // detail, the text is "Y" without a separator.
  EXPECT_EQ(rows[2].value, L"X, ");
  EXPECT_EQ(rows[3].value, L"HOME, -70");
  for (int row = 5; row < 8; ++row) EXPECT_EQ(rows[static_cast<std::size_t>(row)].value, L"--") << row;
  EXPECT_EQ(rows[8].value, L"RI7P56KL1 / RI7P56KL2");
  EXPECT_EQ(rows[10].caption, L" ");
  s.operatorText = L"";
  s.operatorDetail = L"Y";
  EXPECT_EQ(GsmRows(s, unconnected)[2].value, L"Y");
  EXPECT_EQ(GsmFccId(7), L"RI7T56FV1");
}

TEST(StatusTableRowsTest, GsmStatesGiveTheirWords) {
  // These words apply while gprsConnected is not set; 5 has no word and gives dashes.
  const std::pair<int, const wchar_t*> cases[] = {{1, L"Off"}, {2, L"On"}, {3, L"Initialized"}, {4, L"Connecting"},
                                                  {5, L"--"},  {6, L"Not Connected"}};
  for (const auto& [state, word] : cases) {
    GsmSnapshot s = Packet(2);
    s.gprsState = state;
    GsmAddresses addresses;
    EXPECT_EQ(GsmRows(s, addresses)[0].value, word) << state;
  }
}

TEST(StatusTableRowsTest, GsmAddressesAreKeptOnceKnownAndLoopbackShowsDashes) {
  GsmSnapshot s = Packet(2);
  s.gprsConnected = true;
  s.adapterIp = L"0.0.0.0";
  GsmAddresses addresses;
  EXPECT_EQ(GsmRows(s, addresses)[5].value, L"--");
  s.adapterIp = L"10.1.2.3";
  EXPECT_EQ(GsmRows(s, addresses)[5].value, L"10.1.2.3");
  s.adapterIp = L"10.9.9.9";
  EXPECT_EQ(GsmRows(s, addresses)[5].value, L"10.1.2.3");
  s.gprsConnected = false;
  // Without a connection the row shows dashes, whatever address was kept.
  EXPECT_EQ(GsmRows(s, addresses)[5].value, L"--");
  GsmAddresses loopback;
  s.gprsConnected = true;
  s.adapterIp = L"127.0.0.1";
  EXPECT_EQ(GsmRows(s, loopback)[5].value, L"--");
  s.adapterIp = L"10.1.2.3";
  EXPECT_EQ(GsmRows(s, loopback)[5].value, L"--");
}

TEST(StatusTableRowsTest, GsmDataCallRolesAndProfile) {
  GsmSnapshot s = Packet(2);
  s.dataCallMode = true;
  s.receiveFormat = "RTCM3";
  // The role decides which state is read: role 1 is the master and takes dialState, where 4 is
  // Connected; role 2 is the slave and takes answerState.
  s.callRole = 1;
  s.dialState = 4;
  s.simSlot = 2;
  // The profile texts start at row 13, so profile[2] is found in row 15.
  s.profile[0] = L"+4912";
  s.profile[1] = L"MOBILE TO FIX";
  s.profile[2] = L"30 sec.";
  s.profile[3] = L"60 sec.";
  s.links = kLinks;
  GsmAddresses addresses;
  Rows rows = GsmRows(s, addresses);
  EXPECT_EQ(rows[0].caption, L"GSM Master");
  EXPECT_EQ(rows[0].value, L"Connected");
  EXPECT_EQ(rows[12].value, L"SIM 2");
  EXPECT_EQ(rows[13].value, L"+4912");
  EXPECT_EQ(rows[15].value, L"30 sec.");
  EXPECT_EQ(rows[18].value, L"0017");

  // dialState is still 4 here, yet the row reads Ready: as a slave it looks at answerState alone.
  s.receiveFormat = "None";
  s.transmitFormat = "CMR";
  s.callRole = 2;
  s.answerState = 1;
  rows = GsmRows(s, addresses);
  EXPECT_EQ(rows[0].caption, L"GSM Slave");
  EXPECT_EQ(rows[0].value, L"Ready");
  // With neither format set there is no role to name and the caption turns to dashes, while the
  // value still follows the dial state, 2 being Dialing.
  s.transmitFormat = "None";
  s.callRole = 1;
  s.dialState = 2;
  rows = GsmRows(s, addresses);
  EXPECT_EQ(rows[0].caption, L"--");
  EXPECT_EQ(rows[0].value, L"Dialing");
}

TEST(StatusTableRowsTest, GsmPacketProfileMasksThePasswordAndChoosesTheCard) {
  GsmSnapshot s = Packet(2);
  s.simCard1 = false;
  s.number = "*99#";
  s.apn = "internet";
  s.user = "u";
  // The last two escapes are the two UTF-8 bytes of one letter, so this is six characters in seven
  // bytes. Row 16 has to show six stars: characters are counted, not bytes.
  s.password = "s3cr\xc3\xa9t";
  GsmAddresses addresses;
  Rows rows = GsmRows(s, addresses);
  EXPECT_EQ(rows[12].value, L"SIM 2");
  EXPECT_EQ(rows[13].value, L"*99#");
  EXPECT_EQ(rows[14].value, L"internet");
  EXPECT_EQ(rows[16].value, L"******");
  s.password.clear();
  // An empty password gives an empty text, not dashes, so it can be told from a value that is not
  // known.
  EXPECT_EQ(GsmRows(s, addresses)[16].value, L"");
  // RTN: the client's state only when it is the client and the modem is connected.
  EXPECT_EQ(GsmRows(s, addresses)[17].value, L"--");
  s.clientType = "RTN";
  s.ntripStatus = "Streaming";
  s.gprsConnected = true;
  s.gprsState = 5;
  EXPECT_EQ(GsmRows(s, addresses)[17].value, L"Streaming");
}

TEST(StatusTableRowsTest, GsmUnderReceiverControlUsesTheReceiverSide) {
  GsmSnapshot s = Packet(2);
  // Packet has also filled the modem's own fields, so "Op, DET" instead of "X" shows that the
  // receiver's fields are used in this mode.
  s.controllingMode = 2;
  s.internetConnectionType = 5;
  // The first item is the connection state for row 0 and the second the network technology for row
  // 4. Both are put in capitals, as are the operator's detail and the client status; the
  // operator's name keeps its case.
  s.receiverState = {"online", "lte"};
  s.receiverSim = "READY";
  s.receiverOperator = "Op";
  s.receiverOperatorDetail = "det";
  s.receiverNetwork = "HOME";
  s.receiverClientStatus = "connected";
  s.links = kLinks;
  GsmAddresses addresses;
  const Rows rows = GsmRows(s, addresses);
  EXPECT_EQ(rows[0].value, L"ONLINE");
  EXPECT_EQ(rows[1].value, L"READY");
  EXPECT_EQ(rows[2].value, L"Op, DET");
  EXPECT_EQ(rows[4].value, L"LTE");
  EXPECT_EQ(rows[17].value, L"CONNECTED");
  // The display order of kLinks: items 4 and 5 first, then 0 to 3, in rows 18 to 23.
  const wchar_t* expected[] = {L"0017", L"3.5km", L"98%", L"1.2", L"100", L"2"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(18 + i)].value, expected[i]) << i;
}

}  // namespace

// Without a Bluetooth device the adapter rows read as a stack that does not answer.
TEST(StatusPopupSourcesTest, WithoutABluetoothDeviceTheAdapterReadsAsAStackNotAnswering) {
  // Null removes a replacement set by another test; GetStatusPopupSources then still returns an
  // object, the one that reads the device manager.
  SetStatusPopupSources(nullptr);
  // The sources are never handed this object, so creating it is enough for them to find it.
  WQKP4DeviceManager devices;
  ASSERT_EQ(devices.GetBluetooth(), nullptr);
  const StatusTables::BluetoothSnapshot snapshot = GetStatusPopupSources().ReadBluetooth(true);
  EXPECT_EQ(snapshot.localAddress, L"--");
  EXPECT_EQ(snapshot.stack, L"SERVICE NOT ACTIVE");
}

// The Wi-Fi table's address test reads the adapter the table shows, not the one the program's
// connection would choose: with the cable linked but without an address, the Wi-Fi address
// decides.
TEST(StatusPopupSourcesTest, TheWifiTableReadsTheAddressOfTheWifiAdapter) {
  SetStatusPopupSources(nullptr);
  WQKP4DeviceManager devices;
  auto network = std::make_shared<Host::Network::RecordingNetwork>();
  // Both adapters are marked operational, so that only their addresses tell them apart.
  const auto add = [&network](const std::string& name, const std::string& ip) {
    Host::Network::AdapterInfo info;
    info.ipAddress = ip;
    info.operational = true;
    network->SetAdapter(name, info);
  };
  add("SMSC91181", "0.0.0.0");
  add("SDIO86861", "192.168.1.7");
  devices.GetSystemState().lanLink.store(1);
  // Takes the address of the system state and therefore has to be declared after devices, which
  // also makes it go first at the end of the test.
  WQNetworkAdapterManager adapters(&devices.GetSystemState(), network,
                                   [](const std::wstring& name) { return Util::WideToUtf8(name); });
  devices.GetNetworkServiceSlots().adapters.store(&adapters);
  CGUITableModel rows;
  ASSERT_TRUE(GetStatusPopupSources().FillAdapterRows(rows, L"SDIO86861"));
  EXPECT_EQ(GetStatusPopupSources().ReadNetwork(true).ipAddress, L"192.168.1.7");
  ASSERT_TRUE(GetStatusPopupSources().FillAdapterRows(rows, L"SMSC91181"));
  EXPECT_EQ(GetStatusPopupSources().ReadNetwork(false).ipAddress, L"0.0.0.0");
  // The slot holds a plain pointer and adapters is destroyed before devices, so it is emptied
  // while the manager still exists.
  devices.GetNetworkServiceSlots().adapters.store(nullptr);
}

// Whether the correction link runs over the cable is the adapter object's flag, set when the
// program's connection chose its adapter: with the cable linked the connection takes the cable
// adapter, even one still without an address, and the Wi-Fi table then shows no link figures.
TEST(StatusPopupSourcesTest, OverTheCableIsTheFlagTheProgramsConnectionSet) {
  SetStatusPopupSources(nullptr);
  WQKP4DeviceManager devices;
  auto network = std::make_shared<Host::Network::RecordingNetwork>();
  Host::Network::AdapterInfo cable;
  cable.ipAddress = "0.0.0.0";
  cable.operational = true;
  network->SetAdapter("SMSC91181", cable);
  // A copy of the cable's entry, so the two adapters differ only in their address.
  Host::Network::AdapterInfo wifi = cable;
  wifi.ipAddress = "192.168.1.7";
  network->SetAdapter("SDIO86861", wifi);
  WQNetworkAdapterManager adapters(&devices.GetSystemState(), network,
                                   [](const std::wstring& name) { return Util::WideToUtf8(name); });
  devices.GetNetworkServiceSlots().adapters.store(&adapters);
  devices.GetSystemState().lanLink.store(1);
  // The linked cable alone does not set the flag; lanLink is already 1 at this point.
  EXPECT_FALSE(GetStatusPopupSources().ReadNetwork(true).overCable) << "no connection was set up yet";
  // Called for its effect, not its result: it makes the manager choose an adapter, and that choice
  // sets the flag.
  adapters.HasIpAddress();
  EXPECT_TRUE(GetStatusPopupSources().ReadNetwork(true).overCable);
  devices.GetSystemState().lanLink.store(0);
  // The choice has to be made again after the cable is unlinked; this second call clears the flag.
  adapters.HasIpAddress();
  EXPECT_FALSE(GetStatusPopupSources().ReadNetwork(true).overCable);
  devices.GetNetworkServiceSlots().adapters.store(nullptr);
}

// The status bar and the Wi-Fi table read the Wi-Fi device the network adapter manager makes and
// owns; the device manager publishes it only while the program's Wi-Fi task lives, and before
// that (or without that task) the bar and the table still describe the adapter's device.
TEST(StatusPopupSourcesTest, TheWifiDeviceIsTheOneTheAdapterManagerOwns) {
  SetStatusPopupSources(nullptr);
  // The status bar is asked as well in this test, so its devices also go back to the program's
  // own.
  SetStatusBarDevices(nullptr);
  // mkdtemp writes the final name over the six X's, so this has to be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/status-wifi-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  {
    // The inner block ends the life of the manager and its Wi-Fi device before the folder they
    // were given is deleted.
    WQKP4DeviceManager devices;
    WQNetworkAdapterManager adapters(&devices.GetSystemState(), std::make_shared<Host::Network::RecordingNetwork>(),
                                     [](const std::wstring& name) { return Util::WideToUtf8(name); });
    auto service = std::make_shared<Host::Wifi::ScriptedWifiService>();
    // The maker gives the device a scripted service, the temporary folder and a wait that returns
    // at once. The one preferred network, Office, is what HasWifiNetworks has to find.
    adapters.SetWiFiMaker([&] {
      auto wifi = std::make_unique<Devices::WQWiFi>(service, Devices::WQWiFi::LinkReports(),
                                                    Util::Utf8ToWide(folder.string()), [](std::chrono::milliseconds) {});
      Devices::WiFiNetwork office;
      office.ssid = L"Office";
      wifi->AddPreferred(office);
      return wifi;
    });
    devices.GetNetworkServiceSlots().adapters.store(&adapters);
    // The starting point of the test: with no device published here, the answers below can only
    // come from the adapter manager's own.
    ASSERT_EQ(devices.GetWiFi(), nullptr) << "no Wi-Fi task published the device";
    EXPECT_TRUE(GetStatusBarDevices().HasWifiNetworks());
    EXPECT_EQ(GetStatusPopupSources().ReadNetwork(true).accessPoint, L"--") << "the device's connection was read";
    devices.GetNetworkServiceSlots().adapters.store(nullptr);
  }
  std::filesystem::remove_all(folder);
}
