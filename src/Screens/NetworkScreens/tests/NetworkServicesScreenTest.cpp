// Network Services 296 over the real settings: the rows of each service type, the masked
// password, the live state line and the refused entries.

#include <cwchar>
#include <fstream>
#include <iterator>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"
#include "Screens/NetworkScreens/CKP4InternetServicesScreen.h"
#include "Screens/NetworkScreens/tests/NetworkScreensFixture.h"

namespace {

// The services screen is opened over real settings for one service type after another, and its
// rows, title and state line are compared with what that type should show. A test writes the type
// first and then opens the screen through OpenWithType. Entries go the user's way: a tap on the
// row opens the keyboard, Enter types and confirms, and Value reads what was stored. The live
// state comes from the fixture's status_, which counts as connected only for the type in
// statusType_ and gives "-" as the state of the others.
constexpr const char* kType = "Stng/Vrs/NetworkServices/NetworkClientType";
const std::string kClient = "Stng/Vrs/NetworkServices/ntrip_client/";
const std::string kBoardClient = "Stng/Vrs/NetworkServices/rcv_client/";

class NetworkServicesScreenTest : public NetworkScreensTest {
 protected:
  CKP4InternetServicesScreen* Screen() { return dynamic_cast<CKP4InternetServicesScreen*>(Current()); }
  void OpenWithType(const wchar_t* type) {
    Write(kType, type);
    // Going through another screen makes the services screen open anew even if it was current, so
    // it meets the type just written.
    Open(kPlainA);
    Open(CKP4InternetServicesScreen::kScreenId);
    // A failed assertion here returns from this helper only; the test that called it goes on.
    ASSERT_NE(Screen(), nullptr);
  }
};

}  // namespace

TEST_F(NetworkServicesScreenTest, EachServiceTypeShowsItsOwnRows) {
  struct Case {
    const wchar_t* type;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
    std::string title;  // each network service's own
  };
  // The ids are compared exactly: the server's "Mountpoint" row and the client's "Mount Point" row
  // are two different ids, which is why one is shown while the other is absent. The lists need not
  // name all rows of a type.
  const Case cases[] = {
      {L"ntrip_client", {"Enabled", "NTRIP Caster", "Port", "User Name", "Password", "Mount Point", "Get Mount Points",
                         "Format", "NMEA GGA", "GGA Period"}, {"Corrections", "IP Address"}, "RTN NTRIP Client"},
      {L"rcv_client", {"IP Address", "User Name", "Password", "Format", "NMEA GGA"}, {"Mount Point", "Get Mount Points"},
       "RTN TCP Client"},
      {L"ntrip_server", {"IP Address", "Port", "Mountpoint", "Password", "Corrections"},
       {"User Name", "Format", "NMEA GGA", "Mount Point"}, "RTN NTRIP Server"},
      {L"tcp_server", {"Enabled", "Port", "Password"}, {"IP Address", "Mount Point"}, "Network Services"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type, c.type + wcslen(c.type)));
    OpenWithType(c.type);
    ASSERT_NE(Find<CGUIObject>("Service"), nullptr);
    EXPECT_EQ(Screen()->GetTitle().ToUtf8(), c.title);
    for (const std::string& id : c.shown) EXPECT_NE(Find<CGUIObject>(id), nullptr) << id;
    for (const std::string& id : c.absent) EXPECT_EQ(Find<CGUIObject>(id), nullptr) << id;
  }
  // The TCP server's rows edit the network servers' settings.
  OpenWithType(L"tcp_server");
  TapOn("Port");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"9100"), L"");
  EXPECT_EQ(Value("Stng/Communication/NetworkServices/tcp_server/settings/TCPport"), L"9100");
}

TEST_F(NetworkServicesScreenTest, ThePasswordShowsOneStarPerCharacterAndIsEditedMasked) {
  Write(kClient + "settings/Password", L"s3cret");
  OpenWithType(L"ntrip_client");
  auto* password = Find<CKP4ValueButtonControl>("Password");
  ASSERT_NE(password, nullptr);
  // Six characters in "s3cret", six stars.
  EXPECT_EQ(password->GetValueText().ToWide(), L"******");

  TapOn("Password");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"pass"), L"");
  ASSERT_EQ(CurrentId(), CKP4InternetServicesScreen::kScreenId);
  EXPECT_EQ(Value(kClient + "settings/Password"), L"pass");
  // The keyboard took this screen's place in between, so the row is looked up again instead of
  // using the pointer from before.
  password = Find<CKP4ValueButtonControl>("Password");
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->GetValueText().ToWide(), L"****");
}

TEST_F(NetworkServicesScreenTest, APasswordTypedOnScreenReachesNeitherTheSettingsFileNorAnExport) {
  OpenWithType(L"tcp_server");
  TapOn("Password");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(Enter(L"hunter22"), L"");
  EXPECT_EQ(Value("Stng/Communication/NetworkServices/tcp_server/settings/Password"), L"hunter22");
  // An export needs a value of the group and one of the common settings stored.
  Write("Stng/Gnss/elevation_mask", L"12");
  Write("Stng/Common/System/SettingsName", L"Field");
  Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel();
  // Write defers its changes, so they are committed before the file is read.
  model->CommitChanges(true);
  const auto read = [](const std::string& path) {
    // A file that cannot be opened reads as an empty string, in which no password would be found
    // either. The checks that the text is not empty keep that from passing.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string settingsFile = read(root_ + "/data/KP4Settings.ini");
  ASSERT_FALSE(settingsFile.empty());
  EXPECT_EQ(settingsFile.find("hunter22"), std::string::npos);
  // The password has to turn up here; otherwise its absence from the settings file could just mean
  // that it was never saved.
  EXPECT_NE(read(root_ + "/data/KP4Secrets.ini").find("hunter22"), std::string::npos);
  ASSERT_TRUE(model->SaveTo(Util::Utf8ToWide(root_ + "/data/Settings/Field.ini")));
  const std::string saved = read(root_ + "/data/Settings/Field.ini");
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.find("hunter22"), std::string::npos);
}

TEST_F(NetworkServicesScreenTest, TheStateLineFollowsTheServiceEverySecond) {
  status_ = {"NTRIP", "CONNECTING", L""};
  OpenWithType(L"ntrip_client");
  EXPECT_EQ(Screen()->GetShownStatus(), L"NTRIP: CONNECTING");
  status_ = {"RTN", "CONNECTED", L""};
  // The new state must be picked up by the refresh alone: the screen is not reopened, the clock
  // moves by exactly one period.
  clock_.Advance(CKP4InternetServicesScreen::kRefreshPeriodMs);
  Step();
  EXPECT_EQ(Screen()->GetShownStatus(), L"RTN: CONNECTED");
  EXPECT_EQ(Screen()->GetAutoTestProperties().at("ServiceState"), "RTN: CONNECTED") << "what automation reads";

  // The server's state is its own: the client's is not shown for it.
  OpenWithType(L"ntrip_server");
  // status_ still says CONNECTED, but for the client. The fixture's source replaces the state for
  // any other type and leaves the "RTN" in front of it.
  EXPECT_EQ(Screen()->GetShownStatus(), L"RTN: -");
}

TEST_F(NetworkServicesScreenTest, TheTcpServerScreenStoresTheDevicesCurrentAddress) {
  const std::string address = "Stng/Communication/NetworkServices/tcp_server/settings/IPAddress";
  ASSERT_EQ(Value(address), L"000.000.000.000");
  status_.address = L"192.168.1.5";
  // Another service's screen leaves the server's address alone.
  OpenWithType(L"ntrip_client");
  EXPECT_EQ(Value(address), L"000.000.000.000");
  OpenWithType(L"tcp_server");
  EXPECT_EQ(Value(address), L"192.168.1.5");
  status_.address = L"10.0.0.7";
  // The screen is already open with the old address; opening it again is what stores the new one.
  OpenWithType(L"tcp_server");
  EXPECT_EQ(Value(address), L"10.0.0.7");
  // Without an address of the device the last one stays.
  status_.address.clear();
  OpenWithType(L"tcp_server");
  EXPECT_EQ(Value(address), L"10.0.0.7");
}

TEST_F(NetworkServicesScreenTest, RefusedEntriesShowWhyAndKeepTheOldValue) {
  struct Case {
    const wchar_t* type;
    const char* row;
    std::string id;
    const wchar_t* text;
  };
  // The ports lie on either side of 1 to 65535. Mount points fail on a slash, on no text and on a
  // blank, the caster's user on a colon. The rcv_client rows refuse the comma, the at sign and the
  // semicolon.
  const Case cases[] = {
      {L"ntrip_client", "Port", kClient + "settings/TCPport", L"0"},
      {L"ntrip_client", "Port", kClient + "settings/TCPport", L"70000"},
      {L"ntrip_client", "Mount Point", kClient + "settings/Mountpoint", L"RTCM/3"},
      {L"ntrip_client", "Mount Point", kClient + "settings/Mountpoint", L""},
      {L"ntrip_client", "Mount Point", kClient + "settings/Mountpoint", L"MY MOUNT"},
      {L"ntrip_client", "User Name", kClient + "settings/Username", L"user:name"},
      {L"rcv_client", "User Name", kBoardClient + "settings/Username", L"a,b"},
      {L"rcv_client", "Password", kBoardClient + "settings/Password", L"p@ss"},
      {L"rcv_client", "Password", kBoardClient + "settings/Password", L"x;y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::string(c.text, c.text + wcslen(c.text)));
    // The case before this one ends with the keyboard still open; this leaves it.
    OpenWithType(c.type);
    const std::wstring before = Value(c.id);
    TapOn(c.row);
    // Enter also returns a text when no keyboard is open, so without this check a missing keyboard
    // would pass for a refusal.
    ASSERT_EQ(CurrentId(), 174);
    EXPECT_NE(Enter(c.text), L"");
    EXPECT_EQ(CurrentId(), 174) << "the keyboard stays open";
    EXPECT_EQ(Value(c.id), before);
  }
  EXPECT_EQ(Ini().find("RTCM/3"), std::string::npos);

  // An octet past 255 is no refusal: the address editor makes it 255 and stores the address.
  OpenWithType(L"ntrip_client");
  TapOn("NTRIP Caster");
  EXPECT_EQ(Enter(L"999.1.1.1"), L"");
  EXPECT_EQ(Value(kClient + "settings/IPAddress"), L"255.1.1.1");

  OpenWithType(L"ntrip_client");
  TapOn("Mount Point");
  // The same row takes a proper name, so the refusals above were due to the texts and not to the
  // row.
  EXPECT_EQ(Enter(L"MOUNT"), L"");
  EXPECT_EQ(Value(kClient + "settings/Mountpoint"), L"MOUNT");
}
