// The row-only screens (RTN APN, LAN, Wi-Fi, GSM/GPRS, Bluetooth and the connection set-up)
// over the real settings: each shows its rows, writes what is typed and masks its secrets.

#include "Screens/NetworkScreens/DeviceSettingsScreens.h"
#include "Screens/NetworkScreens/tests/NetworkScreensFixture.h"

namespace {

class DeviceSettingsScreensTest : public NetworkScreensTest {};

}  // namespace

TEST_F(DeviceSettingsScreensTest, EachScreenShowsItsRowsAndMasksItsSecrets) {
  struct Case {
    int id;
    std::vector<std::string> rows;
    const char* secretRow;
    const char* secretId;
  };
  const Case cases[] = {
      {CKP4VRSAPNScreen::kScreenId, {"APN", "Selected APN", "Connection Provider", "Real-Time Networks (RTNs)"}, nullptr, nullptr},
      {CKP4EthernetScreen::kScreenId, {"DHCP", "IP Address", "Subnet Mask", "Gateway", "DNS by DHCP", "DNS 1", "DNS 2"}, nullptr, nullptr},
      {CKP4WiFiScreen::kScreenId, {"Network Name", "Security", "Cipher", "Auto Connect", "Networks", "Addresses", "Join"},
       "Key", "Stng/Connection/WiFi/Profile/Key"},
      {CKP4WiFiAddressesScreen::kScreenId, {"DHCP", "IP Address", "Gateway", "DNS 2"}, nullptr, nullptr},
      {CKP4GSMGPRSScreen::kScreenId, {"SIM Card", "Use PIN", "APN", "User Name", "Dial Number"}, "PIN",
       "Stng/Communication/GSM_GPRS/SimCard1/PIN"},
      {CKP4BluetoothScreen::kScreenId, {"Device Name", "Device Address", "Secure Connection", "Visible", "Search", "Pair"}, "PIN",
       "Stng/Connection/Bluetooth/Profile/PIN"},
      {CKP4GnssConnectionScreen::kScreenId, {"Connection Type", "IP Address", "Port", "Port Index", "Baud Rate"}, "Password",
       "Stng/Connection/GnssBoard/Internal/TCP/Password"},
      {CKP4InternetConnectionScreen::kScreenId, {"IP Address", "Port", "Login"}, "Password",
       "Stng/Connection/GnssBoard/Remote/TCP/Password"},
      {CKP4NetServerConnectionScreen::kScreenId, {"Connection Type", "IP Address", "Port", "Port Index", "Baud Rate"}, nullptr,
       nullptr},
      {CKP4NetServerTcpConnScreen::kScreenId, {"Server IP", "Server Port"}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.secretId) Write(c.secretId, L"1234");
    Open(kPlainA);
    Open(c.id);
    ASSERT_EQ(CurrentId(), c.id);
    for (const std::string& row : c.rows) EXPECT_NE(Find<CGUIObject>(row), nullptr) << row;
    if (!c.secretRow) continue;
    auto* secret = Find<CKP4ValueButtonControl>(c.secretRow);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->GetValueText().ToWide(), L"****");
  }
}

TEST_F(DeviceSettingsScreensTest, TypedValuesAreStoredAndABadPortIsRefused) {
  Open(CKP4EthernetScreen::kScreenId);
  TapOn("Gateway");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"10.1.2.3"), L"");
  EXPECT_EQ(CurrentId(), CKP4EthernetScreen::kScreenId);
  EXPECT_EQ(Value("Stng/Connection/LAN/gateway"), L"10.1.2.3");

  Open(CKP4InternetConnectionScreen::kScreenId);
  const std::wstring before = Value("Stng/Connection/GnssBoard/Remote/TCP/Port");
  TapOn("Port");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_NE(Enter(L"70000"), L"");
  EXPECT_EQ(Value("Stng/Connection/GnssBoard/Remote/TCP/Port"), before);

  // The remote-control service's address: an address is taken, a text that is none is refused.
  Open(kPlainA);
  Open(CKP4NetServerTcpConnScreen::kScreenId);
  TapOn("Server IP");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"192.0.2.7"), L"");
  EXPECT_EQ(Value("Stng/RemoteControl/Server/TCP/Address"), L"192.0.2.7");
  TapOn("Server IP");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_NE(Enter(L"not an address"), L"");
  EXPECT_EQ(Value("Stng/RemoteControl/Server/TCP/Address"), L"192.0.2.7");
  Open(kPlainA);
  Open(CKP4NetServerTcpConnScreen::kScreenId);
  TapOn("Server Port");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"9100"), L"");
  EXPECT_EQ(Value("Stng/RemoteControl/Server/TCP/Port"), L"9100");
}
