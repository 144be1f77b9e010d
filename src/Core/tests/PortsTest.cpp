/*
 * Checks how the settings and the controlling mode decide which port is used and what the receiver
 * is told. Tests store settings, set the mode on a fake host and compare the resulting addresses,
 * port names and mode numbers. The update functions go one step further: they compare the chosen
 * channel with the one the host holds, send requests that the fake keeps as text, and record the
 * new channel in the host. Requests start with "in" or "out", followed by the mode number and, at
 * the end, the port.
 */
#include "Core/Ports/PortAddresses.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Ports/ReceiverPorts.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/ControllerFakes.h"
#include "Core/tests/CoreTestKit.h"
#include "Utils/Ports/PortAddress.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace CoreTest {
namespace {

class PortsTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    host.mode = 0;
    // The host is registered globally by its address while it is a member of the fixture, so
    // TearDown has to withdraw it before the fixture is destroyed.
    Core::SetReceiverPortHost(&host);
  }
  void TearDown() override {
    Core::SetReceiverPortHost(nullptr);
    CoreSettingsTest::TearDown();
  }
  // The deferred change still stores the text at once: the tests read it back through the
  // functions under test on the very next line.
  static void Set(const char* id, const std::wstring& text) {
    Settings::SetValueTextById(id, text, Settings::kDeferChange);
  }
  FakePortHost host;
};

// In mode 0 the addresses name the board's shared memory. In external mode the connection type
// picks the scheme, and the port type stops mattering for a serial line, where types 0, 1 and 2
// share one address.
TEST_F(PortsTest, GnssBoardAddressesByControllingMode) {
  EXPECT_EQ(GetGnssPortAddress(kGnssCommandPort), L"sharedmem:GTA1");
  EXPECT_EQ(GetGnssPortAddress(kGnssCorrectionsPort), L"sharedmem:GTA3");
  EXPECT_EQ(GetInternalGnssPortBaudrate(kGnssRawDataPort), 460800);
  // A type no caller uses names no port of the board.
  EXPECT_EQ(GetLocalGnssPortAddress(3), L"sharedmem:GTA" + std::to_wstring(Settings::GetValue<int>("")));
  EXPECT_NE(GetLocalGnssPortAddress(3), L"sharedmem:GTA4");
  host.mode = Core::kExternalReceiverMode;
  Set("Stng/Connection/ReceiverConnectionType", L"Serial");
  for (int type : {0, 1, 2}) EXPECT_EQ(GetGnssPortAddress(type), L"serial:COM3:115200");
  Set("Stng/Connection/ReceiverConnectionType", L"Bluetooth");
  // Bluetooth is reached through a virtual serial port: the index 7 becomes COM7, with 0 in the
  // place of the baud rate.
  Set("Stng/Connection/GnssBoard/Remote/Virtual_Serial/PortIndex", L"7");
  EXPECT_EQ(GetGnssPortAddress(kGnssRawDataPort), L"virtser:COM7:0");
  Set("Stng/Connection/ReceiverConnectionType", L"TCP");
  Set("Stng/Connection/GnssBoard/Remote/TCP/IP", L"10.0.0.5");
  Set("Stng/Connection/GnssBoard/Remote/TCP/Password", L"s3cret");
  // The TCP port 8002 isn't set by the test and comes from the defaults. With no login stored, the
  // password follows the port directly; once there is a login it takes that place, and the
  // password moves one field further.
  EXPECT_EQ(GetGnssPortAddress(kGnssCommandPort), L"tcp:10.0.0.5:8002:s3cret");
  Set("Stng/Connection/GnssBoard/Remote/TCP/Login", L"admin");
  const std::wstring withLogin = GetGnssPortAddress(kGnssCommandPort);
  EXPECT_EQ(withLogin, L"tcp:10.0.0.5:8002:admin:s3cret");
  // Masking hides the login and password and keeps host and port readable. A serial address comes
  // back unchanged, although it too has a third field, the baud rate.
  EXPECT_EQ(MaskPortAddressForLog(withLogin), L"tcp:10.0.0.5:8002:***:***");
  EXPECT_EQ(MaskPortAddressForLog(L"serial:COM3:115200"), L"serial:COM3:115200");
  Communication::PortAddress parsed;
  ASSERT_TRUE(Communication::ParsePortAddress(withLogin, parsed));
  EXPECT_EQ(parsed.firstExtra, L"admin");
  EXPECT_EQ(parsed.secondExtra, L"s3cret");
  EXPECT_EQ(parsed.tcpPort, 8002);
  Set("Stng/Connection/ReceiverConnectionType", L"None");
  EXPECT_EQ(GetGnssPortAddress(kGnssCommandPort), L"");
}

TEST_F(PortsTest, AColonInAFieldRefusesTheAddressWithoutLoggingIt) {
  host.mode = Core::kExternalReceiverMode;
  // The colon separates the fields of an address, so a password that contains one would be split
  // in two when parsed. The whole address is refused and comes back empty.
  Set("Stng/Connection/ReceiverConnectionType", L"TCP");
  Set("Stng/Connection/GnssBoard/Remote/TCP/IP", L"10.0.0.5");
  Set("Stng/Connection/GnssBoard/Remote/TCP/Password", L"pa:ss");
  TestSupport::LogCapture log;
  EXPECT_EQ(GetRemoteGnssPortAddress(), L"");
  EXPECT_EQ(log.Text().find(L"Port address"), std::wstring::npos);
  EXPECT_EQ(log.Text().find(L"pa:ss"), std::wstring::npos);
}

// The first three checks run before anything is set and so state the defaults. With the connection
// type None the server address is empty.
TEST_F(PortsTest, PowerBoardAndRemoteControlAddresses) {
  EXPECT_EQ(GetPowerBoardPortAddress(), "serial:COM2:115200");
  EXPECT_EQ(GetRemoteControlConnectionType(), "None");
  EXPECT_EQ(GetRemoteControlServerAddress(), "");
  Set("Stng/RemoteControl/Server/NetServerConnectionType", L"Serial");
  EXPECT_EQ(GetRemoteControlServerAddress(), "serial:COM3:460800:1");
  Set("Stng/RemoteControl/Server/NetServerConnectionType", L"Internet");
  EXPECT_EQ(GetRemoteControlServerAddress(), "tcp:127.0.0.1:8888");
}

// Several channels may have a format at the same time, and one has to win. The TCP server goes
// before the UHF modem for input, and Bluetooth before the GSM modem for output; the losing format
// stays stored.
TEST_F(PortsTest, SelectionPrecedenceAndPortNames) {
  EXPECT_EQ(GetSelectedDataSource(), kNoChannel);
  EXPECT_EQ(GetSelectedDataDestination(), kNoChannel);
  Set("Stng/Gnss/ReceiveData/UHFModemFormat", L"RTK - RTCM 3.0");
  EXPECT_EQ(GetSelectedDataSource(), kUhfModemChannel);
  EXPECT_EQ(GetReceiverInputPortName(), "/dev/ser/d");
  Set("Stng/Gnss/ReceiveData/TCPServerFormat", L"RTK - BWX");
  EXPECT_EQ(GetSelectedDataSource(), kTcpServerChannel);
  EXPECT_EQ(GetReceiverInputPortName(), "/dev/tcpcl/a");
  EXPECT_EQ(GetPortModeOfSource(kTcpServerChannel), 4);
  // Having no channel gives mode 1, the number that the update test sees whenever a port is
  // switched off. The kind 7 has no mode and gives 0.
  EXPECT_EQ(GetPortModeOfSource(kNoChannel), 1);
  EXPECT_EQ(GetPortModeOfSource(7), 0);
  // The built-in board takes every source on serial port A, the line behind the corrections
  // port the program writes the routed bytes into; the table holds for an external receiver.
  host.mode = Core::kInternalBoardMode;
  EXPECT_EQ(GetReceiverInputPortName(), "/dev/ser/a");
  for (int kind : std::initializer_list<int>{kNoChannel, kUhfModemChannel, kGsmModemChannel, kTcpClientChannel,
                                            kWifiChannel, kBluetoothChannel, kTcpServerChannel, 7})
    EXPECT_EQ(GetReceiverPortName(kind), "/dev/ser/a") << kind;
  host.mode = Core::kExternalReceiverMode;
  EXPECT_EQ(GetReceiverInputPortName(), "/dev/tcpcl/a");
  for (const auto& [kind, port] : std::vector<std::pair<int, std::string>>{{kGsmModemChannel, "/dev/ser/c"},
                                                                           {kUhfModemChannel, "/dev/ser/d"},
                                                                           {kTcpClientChannel, "/dev/tcpcl/a"},
                                                                           {kWifiChannel, "/dev/tcpcl/a"},
                                                                           {kNoChannel, "/dev/tcpcl/a"}})
    EXPECT_EQ(GetReceiverPortName(kind), port) << kind;
  host.mode = 0;

  Set("Stng/Gnss/TransmitData/GSMFormat", L"RTK - CMR");
  Set("Stng/Gnss/TransmitData/GSMPeriod", L"5");
  EXPECT_EQ(GetSelectedDataDestination(), kGsmModemChannel);
  EXPECT_EQ(GetReceiverOutputPortName(), "/dev/ser/c");
  EXPECT_EQ(GetSelectedTransmitPeriod(), 5);
  Set("Stng/Gnss/TransmitData/BluetoothFormat", L"NMEA 183");
  EXPECT_EQ(GetSelectedDataDestination(), kBluetoothChannel);
  // The set number comes from the format stored for that destination, here NMEA. Wi-Fi has no
  // period stored and gives 0.
  EXPECT_EQ(GetOutputSetOfDestination(kBluetoothChannel), 11);
  EXPECT_EQ(GetTransmitPeriodOfDestination(kWifiChannel), 0);
  EXPECT_EQ(ReceiverOutputSetFromName(L"Morse"), 1);
  EXPECT_EQ(ReceiverPortModeFromName(L"DGPS - RTCM 2.x"), 7);
}

// A change of channel takes two requests: mode 1 on the port of the old channel, then the new mode
// on the port of the new one. The fake's input field plays the old channel, so it is set before
// the first call.
TEST_F(PortsTest, UpdatesSwitchTheOldPortOffAndRecordTheNewKind) {
  host.mode = Core::kInternalBoardMode;
  host.input = kUhfModemChannel;
  Set("Stng/Gnss/ReceiveData/GSMFormat", L"RTK - CMR/CMR+");
  UpdateReceiverInputPort();
  // With the built-in board both requests go to the same port, so their order matters: the other
  // way round, the new mode would be switched off straight away.
  EXPECT_EQ(host.requests, (std::vector<std::string>{"in 1 /dev/ser/a", "in 3 /dev/ser/a"}));
  EXPECT_EQ(host.input, kGsmModemChannel);

  host.mode = 0;
  host.requests.clear();
  // The channel stays the same, so no switching off is needed, and one request with the new mode 6
  // is enough.
  Set("Stng/Gnss/ReceiveData/GSMFormat", L"RTK - RTCM 3.0");  // same channel, new format
  UpdateReceiverInputPort();
  EXPECT_EQ(host.requests, std::vector<std::string>{"in 6 /dev/ser/c"});

  host.requests.clear();
  Set("Stng/Gnss/ReceiveData/GSMFormat", L"None");
  // Going to no channel sends the switch-off and nothing after it. The port must be taken from the
  // old channel, since the new one no longer points to it.
  UpdateReceiverInputPort();
  EXPECT_EQ(host.requests, std::vector<std::string>{"in 1 /dev/ser/c"});
  EXPECT_EQ(host.input, kNoChannel);

  host.requests.clear();
  Set("Stng/Gnss/TransmitData/BluetoothFormat", L"RTK - RTCM 3.0");
  // Without an earlier output channel, the switch-off goes to the port that stands for no channel,
  // which here is also the port Bluetooth uses.
  UpdateReceiverOutputPort();
  EXPECT_EQ(host.requests, (std::vector<std::string>{"out 1 0 /dev/tcpcl/a", "out 8 0 /dev/tcpcl/a"}));
  EXPECT_EQ(host.output, kBluetoothChannel);

  // With the built-in board the routed sources land on serial port A too: switching from the
  // network to nothing switches that port off, never the third one.
  host.mode = Core::kInternalBoardMode;
  host.input = kWifiChannel;
  host.requests.clear();
  UpdateReceiverInputPort();
  EXPECT_EQ(host.requests, std::vector<std::string>{"in 1 /dev/ser/a"});
  host.requests.clear();
  Set("Stng/Gnss/ReceiveData/TCPServerFormat", L"RTK - RTCM 3.0");
  // Coming from no channel still begins with a switch-off, so two requests are expected where the
  // step before needed one.
  UpdateReceiverInputPort();
  EXPECT_EQ(host.requests, (std::vector<std::string>{"in 1 /dev/ser/a", "in 6 /dev/ser/a"}));
}

}  // namespace
}  // namespace CoreTest
