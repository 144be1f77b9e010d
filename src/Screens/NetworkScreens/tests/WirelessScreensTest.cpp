// The Wi-Fi and Bluetooth screens over their radios' doubles: the networks and devices in reach
// listed off the GUI thread and picked, joining with the key, pairing with the PIN (the picked
// device stored once connected), a missing radio, and a search whose screen was left before it
// came back.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Bluetooth/ScriptedBluetoothStack.h"
#include "Core/Controllers/BluetoothPower.h"
#include "Core/Controllers/DeviceKind.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Devices/Network/WQWiFi.h"
#include "NetworkServices/Services/WQNetworkAdapterManager.h"
#include "Screens/NetworkScreens/DeviceSettingsScreens.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "Screens/NetworkScreens/WirelessDevices.h"
#include "Screens/NetworkScreens/WirelessSearchScreens.h"
#include "Screens/NetworkScreens/tests/NetworkScreensFixture.h"
#include "Utils/Text/TextConversion.h"
#include "Wifi/ScriptedWifiService.h"
#include "Wifi/WifiCodes.h"

using namespace Host::Wifi;

namespace {

// The wireless screens are worked by taps while scripted doubles stand in for the radios beneath
// the real device classes. The fixture gives the screens their devices through SetWirelessDevices
// and runs handed-over work on threads of its own; answers come back through the GUI loop, so
// tests wait for a property such as ListState or ActionState. Some tests install a runner that
// only keeps the work, to look at the screen before the answer. Runner, devices, Bluetooth control
// and wait function are hooks shared by the whole program, and have to be reset before what they
// refer to goes away.
constexpr Bluetooth::BtAddress kRadio = 0x0000A1B2C3D4ULL;

VisibleNetwork Seen(const std::string& ssid, int rssi, int authMode, int privacy) {
  VisibleNetwork network;
  network.ssid = ssid;
  network.rssi = rssi;
  network.authMode = authMode;
  network.privacy = privacy;
  return network;
}

class WirelessScreensTest : public NetworkScreensTest {
 protected:
  void SetUp() override {
    NetworkScreensTest::SetUp();
    // The radio's work runs on threads the fixture joins before the kit goes: a detached one can
    // still be waking the input source when the last case has read its answer.
    ScreenWork::GuiBoundWork::SetRunner([this](std::function<void()> work) {
      std::lock_guard<std::mutex> guard(workersLock_);
      // The new thread starts at once, so the work may already be running when the runner returns.
      workers_.emplace_back(std::move(work));
    });
    // mkdtemp writes the final name over the X's, so this has to be a writable array. With a new
    // folder for each test, no network list is left over from the one before.
    char pattern[] = "/tmp/wireless-screens-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::vector<VisibleNetwork> visible;
    // Strengths run from -40 for Net0 to -50 for Net10. With the one added below there are twelve
    // networks, enough for a second page.
    for (int i = 0; i < 11; ++i) visible.push_back(Seen("Net" + std::to_string(i), -40 - i, AuthOpen, PrivacyNone));
    // A name from the air that would be a format or a translation key elsewhere.
    visible.push_back(Seen("Office %s", -55, AuthWpa2Psk, PrivacyAes));
    service_->SetVisible(visible);
    // The last argument receives a duration and does nothing with it, so the device spends no real
    // time there.
    wifi_ = std::make_unique<Devices::WQWiFi>(service_, Devices::WQWiFi::LinkReports(), Util::Utf8ToWide(folder_.string()),
                                              [](std::chrono::milliseconds) {});
    stack_->Edit([](Bluetooth::BluetoothScript& s) {
      s.devices = {{"radio", kRadio, true, 0x1F00u, std::int8_t(-1)}, {"phone", 0x001122334455ULL, true, {}, {}}};
    });
    bluetooth_ = std::make_unique<WQBluetooth>(nullptr, stack_);
    // The screens get plain pointers through these functions, and the fixture keeps ownership.
    // Since the functions hold this fixture, TearDown has to take them away.
    NetworkScreens::SetWirelessDevices([this] { return wifi_.get(); }, [this] { return bluetooth_.get(); });
  }
  void TearDown() override {
    // The order matters: first no new work can reach the fixture, then the running work is joined,
    // and only then do the devices it may be using go. The folder is removed last, when the Wi-Fi
    // device that was given it no longer exists.
    NetworkScreens::SetWirelessDevices(nullptr, nullptr);
    ScreenWork::GuiBoundWork::SetRunner(nullptr);
    JoinWorkers();
    NetworkScreensTest::TearDown();
    bluetooth_.reset();
    wifi_.reset();
    std::filesystem::remove_all(folder_);
  }
  void JoinWorkers() {
    // The lock is held while joining, so work run here must not hand on more work through the
    // runner: it would wait for this lock and never end.
    std::lock_guard<std::mutex> guard(workersLock_);
    for (std::thread& worker : workers_) worker.join();
    // Emptied so that a second call, from TearDown after a test has already joined, does not join
    // a thread twice.
    workers_.clear();
  }
  std::string Property(const char* name) {
    const AutoTests::PropertyMap properties = Current()->GetAutoTestProperties();
    const auto found = properties.find(name);
    // A missing property reads as an empty text, so a comparison fails instead of the lookup.
    // Needs a current screen; WaitForProperty checks for one first.
    return found == properties.end() ? std::string() : found->second;
  }
  bool WaitForProperty(const char* name, const std::string& text) {
    return LoopUntil([&] { return Current() && Property(name) == text; });
  }

  std::filesystem::path folder_;
  // Shared with the Wi-Fi device, so that a test can script what is in reach and read back what
  // the device passed down.
  std::shared_ptr<ScriptedWifiService> service_ = std::make_shared<ScriptedWifiService>();
  std::unique_ptr<Devices::WQWiFi> wifi_;
  // Shared with the Bluetooth device; tests change its script between two attempts and read its
  // log of calls.
  std::shared_ptr<Bluetooth::ScriptedBluetoothStack> stack_ = std::make_shared<Bluetooth::ScriptedBluetoothStack>();
  std::unique_ptr<WQBluetooth> bluetooth_;
  std::mutex workersLock_;
  std::vector<std::thread> workers_;
};

}  // namespace

TEST_F(WirelessScreensTest, ScannedNetworksArePagedAndAPickNamesTheNetworkToJoin) {
  Open(CKP4WiFiScreen::kScreenId);
  TapOn("Networks");
  ASSERT_EQ(CurrentId(), CKP4WiFiNetworksScreen::kScreenId);
  TapOn("Search");
  ASSERT_TRUE(WaitForProperty("ListState", "Found: 12  1/2")) << Property("ListState");
  EXPECT_NE(Find<CGUIObject>("Net0"), nullptr);
  // Net3 was announced with -40 - 3.
  EXPECT_EQ(Find<CKP4ValueButtonControl>("Net3")->GetValueText().ToWide(), L"-43 dBm");
  TapOn("Next");
  EXPECT_EQ(Property("ListState"), "Found: 12  2/2");
  EXPECT_EQ(Find<CGUIObject>("Net0"), nullptr);
  // The row is found and the name stored with its "%s" unchanged, which would not hold if the name
  // were used as a format on the way.
  TapOn("Office %s");
  EXPECT_EQ(CurrentId(), CKP4WiFiScreen::kScreenId) << "a pick goes back";
  EXPECT_EQ(Value(CKP4WiFiNetworksScreen::kNetworkNameId), L"Office %s");
}

// The network must be in reach; it is joined with the profile's security and cipher, whatever it
// announces ("Office %s" announces WPA2-PSK with AES, "Net0" an open network).
TEST_F(WirelessScreensTest, JoiningTakesTheProfilesSecurityAndKeepsOnlyAKeyTheAdapterTook) {
  struct Case {
    const wchar_t* ssid;
    const wchar_t* security;
    const wchar_t* cipher;
    const wchar_t* key;
    const char* shown;
    std::size_t kept;
  };
  // The cases build on one another, as the adapter's list lives through the loop: two refusals
  // leave it at 0, the first join makes it 1, a refused key for Net0 leaves it at 1 and the last
  // join makes it 2. Reordering them changes the expected counts.
  const Case cases[] = {
      {L"Office %s", L"WPA_PSK", L"AES", L"short", "The network key is invalid.", 0},
      {L"Elsewhere", L"WPA_PSK", L"AES", L"any-pass-phrase", "The value is out of range.", 0},
      {L"Office %s", L"WPA_PSK", L"AES", L"office-pass-phrase", "The operation completed successfully.", 1},
      {L"Net0", L"Shared", L"TKIP", L"short", "The network key is invalid.", 1},
      {L"Net0", L"Shared", L"TKIP", L"net-pass-phrase", "The operation completed successfully.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Util::WideToUtf8(c.ssid) + " / " + Util::WideToUtf8(c.security) + " / " + Util::WideToUtf8(c.key));
    Write(CKP4WiFiNetworksScreen::kNetworkNameId, c.ssid);
    Write("Stng/Connection/WiFi/Profile/SecurityType", c.security);
    Write("Stng/Connection/WiFi/Profile/EncriptionType", c.cipher);
    Write("Stng/Connection/WiFi/Profile/Key", c.key);
    // Leaves the Wi-Fi screen of the previous case, so that each case enters it anew with the
    // profile just written.
    Open(kPlainA);
    Open(CKP4WiFiScreen::kScreenId);
    TapOn("Join");
    EXPECT_TRUE(WaitForProperty("ActionState", c.shown)) << Property("ActionState");
    EXPECT_EQ(wifi_->GetPreferredList().size(), c.kept);
  }
  const std::vector<PreferredNetwork> pushed = service_->Preferred();
  ASSERT_EQ(pushed.size(), 2u);
  const auto codes = [&pushed](const std::string& ssid) {
    for (const PreferredNetwork& network : pushed)
      if (network.ssid == ssid) return std::make_pair(network.authMode, network.privacy);
    // A pair that no network has, so a missing one fails the comparison below.
    return std::make_pair(-1, -1);
  };
  EXPECT_EQ(codes("Office %s"), std::make_pair(int(AuthWpaPsk), int(PrivacyAes)));
  EXPECT_EQ(codes("Net0"), std::make_pair(int(AuthShared), int(PrivacyTkip)));
  for (const Devices::WiFiNetwork& kept : wifi_->GetPreferredList()) {
    if (kept.ssid != L"Net0") continue;
    EXPECT_EQ(std::make_pair(kept.authMode, kept.privacy), std::make_pair(1, 4)) << "the list keeps them";
  }
  EXPECT_TRUE(std::filesystem::exists(folder_ / "PrefereedList.ini"));
}

// The join cases depend on this translation of the settings' texts, but "Open" is tried only here.
TEST(WiFiProfileCodesTest, TheProfilesTextsGiveThe80211Codes) {
  EXPECT_EQ(NetworkScreens::ProfileAuthMode(L"Open"), AuthOpen);
  EXPECT_EQ(NetworkScreens::ProfileAuthMode(L"Shared"), AuthShared);
  EXPECT_EQ(NetworkScreens::ProfileAuthMode(L"WPA_PSK"), AuthWpaPsk);
  EXPECT_EQ(NetworkScreens::ProfilePrivacy(L"TKIP"), PrivacyTkip);
  EXPECT_EQ(NetworkScreens::ProfilePrivacy(L"AES"), PrivacyAes);
}

// The settings keep the device last connected: a pick and a failed pairing leave them, a
// connection that succeeded stores the picked device's name and address.
TEST_F(WirelessScreensTest, AFoundDeviceIsPickedThenPairedWithThePin) {
  Write(CKP4BluetoothDevicesScreen::kDeviceNameId, L"phone");
  // The stored form is the address in two halves of 32 bits, in hex: 0x001122334455 becomes
  // 00000011:22334455. The screen shows byte pairs instead, as in 00:00:A1:B2:C3:D4. Storing the
  // other device of the script first makes an unwanted write visible.
  Write(CKP4BluetoothDevicesScreen::kDeviceAddressId, L"00000011:22334455");
  Open(CKP4BluetoothScreen::kScreenId);
  TapOn("Search");
  ASSERT_EQ(CurrentId(), CKP4BluetoothDevicesScreen::kScreenId);
  TapOn("Search");
  ASSERT_TRUE(WaitForProperty("ListState", "Found: 2  1/1")) << Property("ListState");
  EXPECT_EQ(Find<CKP4ValueButtonControl>("radio")->GetValueText().ToWide(), L"00:00:A1:B2:C3:D4");
  TapOn("radio");
  ASSERT_EQ(CurrentId(), CKP4BluetoothScreen::kScreenId);
  // Reads both settings afresh at each call, so the same check serves after the pick, after the
  // failure and after the success.
  const auto stored = [this] {
    return std::make_pair(Value(CKP4BluetoothDevicesScreen::kDeviceNameId), Value(CKP4BluetoothDevicesScreen::kDeviceAddressId));
  };
  const auto before = std::make_pair(std::wstring(L"phone"), std::wstring(L"00000011:22334455"));
  EXPECT_EQ(stored(), before) << "a pick alone stores nothing";

  Write("Stng/Connection/Bluetooth/Profile/SecureConnection", L"on");
  Write("Stng/Connection/Bluetooth/Profile/PIN", L"1234");
  stack_->Edit([](Bluetooth::BluetoothScript& s) { s.authenticationFails = true; });
  // Drops the calls of the search, so the log holds this attempt only.
  stack_->ClearCalls();
  TapOn("Pair");
  ASSERT_TRUE(WaitForProperty("ActionState", "Pairing failed.")) << Property("ActionState");
  // rfind with position 0 tests the start of the text. A pairing that failed must not go on to
  // open the port.
  for (const std::string& call : stack_->GetCalls()) EXPECT_EQ(call.rfind("open-port", 0), std::string::npos) << call;
  // Lets anything still queued for the GUI thread run first; a store that came late would
  // otherwise be missed.
  RunUntilIdle();
  EXPECT_EQ(stored(), before) << "a failed pairing stores nothing";

  stack_->Edit([](Bluetooth::BluetoothScript& s) { s.authenticationFails = false; });
  stack_->ClearCalls();
  TapOn("Pair");
  ASSERT_TRUE(WaitForProperty("ActionState", "Paired.")) << Property("ActionState");
  const std::vector<std::string> calls = stack_->GetCalls();
  // The log gives the length of the PIN: "1234" makes 4 bytes.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "pin 00:00:A1:B2:C3:D4 4 bytes"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "open-port COM0 00:00:A1:B2:C3:D4 1"), calls.end());
  RunUntilIdle();
  // The name and the address change together, and the address is in the stored form, with a zero
  // upper half.
  EXPECT_EQ(stored(), std::make_pair(std::wstring(L"radio"), std::wstring(L"00000000:a1b2c3d4")));
}

// The link steps the search runs before its inquiry, each noted with the inquiries seen so far.
class DiscoveryControl : public Core::IBluetoothControl {
 public:
  // Only a reference is kept, so the stack has to outlive this object.
  explicit DiscoveryControl(Bluetooth::ScriptedBluetoothStack& stack) : stack_(stack) {}
  int GetUhfModemType() override { return 0; }
  void DisconnectReceiver() override { Note("disconnect"); }
  void CloseUhfModemPort() override {}
  void ReopenUhfModemPort() override {}
  void CloseBluetoothModelPort() override {}
  void DeregisterVirtualPort() override { Note("deregister"); }
  void RegisterVirtualPort(const std::string& address) override { Note("register " + address); }
  bool StopStack() override {
    Note("stop");
    return true;
  }
  bool StartStack() override {
    Note("start");
    return true;
  }
  // Gives what the test has set; stopping or starting the stack does not change it.
  bool IsHardwareRunning() override { return running; }
  // Both power calls are noted with the same text, so the expected steps do not depend on which
  // board switches the module.
  void SetPowerBoardChannel(int, int state) override { Note("power " + std::to_string(state)); }
  void SetCommBoardPowerLine(int, int state) override { Note("power " + std::to_string(state)); }
  std::vector<std::string> Steps() {
    // A copy made under the lock, as steps may be noted on a worker thread while the test reads
    // them.
    std::lock_guard<std::mutex> guard(lock_);
    return steps_;
  }
  bool running = false;

 private:
  void Note(const std::string& step) {
    // The step is marked if the stack has already seen an inquiry or a PIN. A start that came too
    // late is noted as "start after inquiry" and no longer equals the expected "start", so
    // comparing the lists also proves that the steps came before the radio's work.
    const std::vector<std::string> calls = stack_.GetCalls();
    const bool inquired = std::find(calls.begin(), calls.end(), "inquire") != calls.end();
    const bool paired = std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("pin ", 0) == 0; });
    std::lock_guard<std::mutex> guard(lock_);
    steps_.push_back(step + (inquired ? " after inquiry" : "") + (paired ? " after pairing" : ""));
  }
  Bluetooth::ScriptedBluetoothStack& stack_;
  std::mutex lock_;
  std::vector<std::string> steps_;
};

TEST_F(WirelessScreensTest, ASearchFirstBringsUpAStackThatIsNotRunning) {
  Core::ResetDeviceKindForTests();
  Core::DeviceKindProbes kind;
  kind.programPath = L"/x/Orvante";
  Core::SetDeviceKindProbes(kind);
  // The waits between the steps return at once, so switching the power off and on costs the test
  // no time.
  Core::SetBluetoothWait([](int) {});
  Write(CKP4BluetoothDevicesScreen::kDeviceAddressId, L"00000000:a1b2c3d4");
  struct Case {
    bool running;
    std::vector<std::string> steps;
  };
  // A stack that is down goes through all six steps, registering the address from the settings;
  // one that is running is left alone.
  for (const Case& c : {Case{false, {"deregister", "stop", "power 0", "power 1", "start", "register 00000000:a1b2c3d4"}},
                        Case{true, {}}}) {
    SCOPED_TRACE(c.running ? "stack running" : "stack down");
    // A new control for each case, so its list of steps starts empty.
    DiscoveryControl control(*stack_);
    control.running = c.running;
    Core::SetBluetoothControl(&control);
    stack_->ClearCalls();
    Open(CKP4BluetoothDevicesScreen::kScreenId);
    TapOn("Search");
    // Not an assertion that returns: the control is a local object, and the line below must still
    // take it out of the shared hook.
    EXPECT_TRUE(WaitForProperty("ListState", "Found: 2  1/1")) << Property("ListState");
    Core::SetBluetoothControl(nullptr);
    EXPECT_EQ(control.Steps(), c.steps);
  }
  Core::SetBluetoothWait(nullptr);
  Core::ResetDeviceKindForTests();
  Core::SetDeviceKindProbes(Core::DeviceKindProbes{});
}

// Connecting powers the module and restarts the stack before it pairs, whether or not the stack
// reports running (a search brings it up only when it is down).
TEST_F(WirelessScreensTest, PairingFirstPowersTheModuleAndRestartsTheStack) {
  Core::ResetDeviceKindForTests();
  Core::DeviceKindProbes kind;
  kind.programPath = L"/x/Orvante";
  Core::SetDeviceKindProbes(kind);
  Core::SetBluetoothWait([](int) {});
  Write(CKP4BluetoothDevicesScreen::kDeviceAddressId, L"00000000:a1b2c3d4");
  Write("Stng/Connection/Bluetooth/Profile/SecureConnection", L"on");
  DiscoveryControl control(*stack_);
  // With this value the search in the test above takes no steps at all; pairing must take them all
  // the same.
  control.running = true;
  Core::SetBluetoothControl(&control);
  stack_->ClearCalls();
  Open(CKP4BluetoothScreen::kScreenId);
  TapOn("Pair");
  EXPECT_TRUE(WaitForProperty("ActionState", "Paired.")) << Property("ActionState");
  Core::SetBluetoothControl(nullptr);
  // None of the steps is marked "after pairing", so all of them came before the PIN was sent.
  EXPECT_EQ(control.Steps(), (std::vector<std::string>{"power 1", "stop", "start", "deregister", "register 00000000:a1b2c3d4"}));
  const std::vector<std::string> calls = stack_->GetCalls();
  // The PIN must have been sent; if no pairing had taken place, the missing marks would prove
  // nothing.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "pin 00:00:A1:B2:C3:D4 4 bytes"), calls.end());
  Core::SetBluetoothWait(nullptr);
  Core::ResetDeviceKindForTests();
  Core::SetDeviceKindProbes(Core::DeviceKindProbes{});
}

// The list holds a name of 61 characters: longer names (the stack keeps 63) show cut.
TEST_F(WirelessScreensTest, TheSearchListCutsNamesAtSixtyOneCharacters) {
  // One name is two characters over the limit, the other exactly at it. Different letters keep the
  // cut name apart from the one that fits.
  const std::string name63(63, 'n');
  const std::string name61(61, 's');
  stack_->Edit([&](Bluetooth::BluetoothScript& s) {
    s.devices = {{name63, kRadio, true, 0x1F00u, std::int8_t(-1)}, {name61, 0x001122334455ULL, true, {}, {}}};
  });
  Open(CKP4BluetoothDevicesScreen::kScreenId);
  TapOn("Search");
  ASSERT_TRUE(WaitForProperty("ListState", "Found: 2  1/1")) << Property("ListState");
  // Rows are found by the name they show: the long one answers to its first 61 characters and no
  // longer to all 63.
  EXPECT_NE(Find<CGUIObject>(std::string(61, 'n')), nullptr);
  EXPECT_EQ(Find<CGUIObject>(name63), nullptr);
  EXPECT_NE(Find<CGUIObject>(name61), nullptr);
}

TEST_F(WirelessScreensTest, WithoutARadioTheSearchSaysSoAndASearchOutlivingItsScreenIsDropped) {
  // These functions exist and return null, which stands for no radio. Passing nullptr in place of
  // a function is another matter: the search then looks elsewhere for a device, as the adapter
  // manager test shows.
  NetworkScreens::SetWirelessDevices([] { return nullptr; }, [] { return nullptr; });
  for (int id : {CKP4WiFiNetworksScreen::kScreenId, CKP4BluetoothDevicesScreen::kScreenId}) {
    Open(id);
    TapOn("Search");
    EXPECT_TRUE(WaitForProperty("ListState", "The search could not run.")) << id;
  }

  // The search is held until its screen is gone; its result then finds no screen.
  std::mutex lock;
  std::function<void()> held;
  ScreenWork::GuiBoundWork::SetRunner([&](std::function<void()> work) {
    std::lock_guard<std::mutex> guard(lock);
    // The work is only kept, so the search stays unfinished until the test calls it.
    held = std::move(work);
  });
  // The Wi-Fi device is back, because a search without one would not leave any work to hold.
  NetworkScreens::SetWirelessDevices([this] { return wifi_.get(); }, nullptr);
  Open(CKP4WiFiNetworksScreen::kScreenId);
  TapOn("Search");
  EXPECT_EQ(Property("ListState"), "Searching...");
  Open(kPlainA);
  Open(CKP4EthernetScreen::kScreenId);
  // Calling an empty function would throw, so the test stops here if nothing was handed over.
  ASSERT_TRUE(held);
  // Runs the search now, on the test's own thread; the loop below then delivers its result, which
  // must not disturb the screen now open.
  held();
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), CKP4EthernetScreen::kScreenId);
}

// Without a radio of its own the search asks the network adapter manager, which makes and owns
// the Wi-Fi device; the device manager has published none.
TEST_F(WirelessScreensTest, TheWiFiSearchUsesTheDeviceTheAdapterManagerOwns) {
  // A null function for the Wi-Fi device, so the screen has to find one by itself.
  NetworkScreens::SetWirelessDevices(nullptr, [this] { return bluetooth_.get(); });
  WQKP4DeviceManager devices;
  // Declared after the device manager whose state it points to, so it is destroyed before it.
  WQNetworkAdapterManager adapters(&devices.GetSystemState());
  // The device made here uses the fixture's scripted service, so the same twelve networks are
  // found.
  adapters.SetWiFiMaker([this] {
    return std::make_unique<Devices::WQWiFi>(service_, Devices::WQWiFi::LinkReports(),
                                             Util::Utf8ToWide(folder_.string()), [](std::chrono::milliseconds) {});
  });
  devices.GetNetworkServiceSlots().adapters.store(&adapters);
  ASSERT_EQ(devices.GetWiFi(), nullptr);
  Open(CKP4WiFiNetworksScreen::kScreenId);
  TapOn("Search");
  EXPECT_TRUE(WaitForProperty("ListState", "Found: 12  1/2")) << Property("ListState");
  // The search's worker reads the device; it ends before the manager that owns the device.
  JoinWorkers();
  // The slot holds a plain pointer to a local object, so it is emptied before that object goes.
  devices.GetNetworkServiceSlots().adapters.store(nullptr);
}

// The Bluetooth inquiry is the search command itself: it runs in the tap, on the GUI thread, and
// the list holds its answer when the tap returns; nothing is handed to a worker.
TEST_F(WirelessScreensTest, TheBluetoothSearchRunsInTheTapAndListsItsAnswerAtOnce) {
  bool handedOff = false;
  // This runner drops the work. A search that was handed over would never answer, and the checks
  // below would find it still waiting.
  ScreenWork::GuiBoundWork::SetRunner([&](std::function<void()>) { handedOff = true; });
  NetworkScreens::SetWirelessDevices(nullptr, [] { return nullptr; });
  Open(CKP4BluetoothDevicesScreen::kScreenId);
  TapOn("Search");
  RunUntilIdle();
  EXPECT_FALSE(handedOff);
  EXPECT_EQ(Property("ListState"), "The search could not run.");
  EXPECT_EQ(Property("Waiting"), "off");
}

TEST_F(WirelessScreensTest, TheWaitCursorShowsWhileTheRadioWorksAndGoesWithItsAnswer) {
  std::mutex lock;
  std::function<void()> held;
  // Holding the work stops each action halfway, so that the state before the answer can be read
  // without racing a thread.
  ScreenWork::GuiBoundWork::SetRunner([&](std::function<void()> work) {
    std::lock_guard<std::mutex> guard(lock);
    held = std::move(work);
  });
  // The network is in reach and the key is one the adapter takes, so Join has something to work
  // on; Pair uses the stored address below.
  Write(CKP4WiFiNetworksScreen::kNetworkNameId, L"Office %s");
  Write("Stng/Connection/WiFi/Profile/Key", L"office-pass-phrase");
  Write(CKP4BluetoothDevicesScreen::kDeviceAddressId, L"00000000:a1b2c3d4");
  struct Case {
    int screen;
    const char* action;
    const char* line;
    const char* waitText;
  };
  const Case cases[] = {
      {CKP4WiFiNetworksScreen::kScreenId, "Search", "ListState", "Searching..."},
      {CKP4WiFiScreen::kScreenId, "Join", "ActionState", "Please wait..."},
      {CKP4BluetoothScreen::kScreenId, "Pair", "ActionState", "Please wait..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + " " + c.action);
    // Otherwise the work of the previous case would satisfy the check that something was handed
    // over.
    held = nullptr;
    Open(kPlainA);
    Open(c.screen);
    EXPECT_EQ(Property("Waiting"), "off");
    TapOn(c.action);
    ASSERT_TRUE(held);
    EXPECT_EQ(Property("Waiting"), "on");
    EXPECT_EQ(Property(c.line), c.waitText);
    held();
    RunUntilIdle();
    EXPECT_EQ(Property("Waiting"), "off") << "the answer takes the cursor away";
    // Only a change of the line is asked for; the results themselves are checked in the tests of
    // each screen.
    EXPECT_NE(Property(c.line), c.waitText);
  }
}

TEST_F(WirelessScreensTest, PairingWhileWorkingWithAnExternalReceiverGivesItTheLinkUnlessAnotherHoldsIt) {
  const std::string receiverType = "Stng/Connection/ReceiverConnectionType";
  const std::string instrumentClaim = "Stng/__Custom__/TotalStationConnectionModel_totalStationConnectType";
  struct Case {
    const char* name;
    int controllingMode;
    const wchar_t* instrument;
    const wchar_t* expected;
  } const cases[] = {
      {"external receiver, link free", WQKP4DeviceManager::ExternalReceiver, L"None", L"Bluetooth"},
      {"internal receiver", WQKP4DeviceManager::InternalReceiver, L"None", L"Serial"},
      {"total station holds the link", WQKP4DeviceManager::ExternalReceiver, L"Bluetooth", L"Serial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WQKP4DeviceManager devices;
    devices.SetControllingMode(c.controllingMode);
    // Set anew for each case, since the first one leaves "Bluetooth" here.
    Write(receiverType, L"Serial");
    SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::TotalStationConnectionModel>();
    Write(instrumentClaim, c.instrument);
    Write(CKP4BluetoothDevicesScreen::kDeviceAddressId, L"00000000:a1b2c3d4");
    Write("Stng/Connection/Bluetooth/Profile/SecureConnection", L"off");
    Open(kPlainA);
    Open(CKP4BluetoothScreen::kScreenId);
    TapOn("Pair");
    ASSERT_TRUE(WaitForProperty("ActionState", "Paired.")) << Property("ActionState");
    // The text alone is not enough: what is still queued after "Paired." runs before the setting
    // is read.
    RunUntilIdle();
    EXPECT_EQ(Value(receiverType), c.expected);
    // Takes the claim back, so the total station's hold on the link does not outlast its case.
    Write(instrumentClaim, L"None");
  }
}
