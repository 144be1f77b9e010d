// The radio, receiver and NetServer connection screens: the external block follows the mode
// setting (also when it changes from another thread), Bluetooth is refused while another link
// holds it, RodellYQ's serial choice, the messages, and the NetServer status over its timer.


#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Object/CGUIObject.h"
#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Instruments/BluetoothLinkArbiter.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "Screens/SystemToolsScreens/NetServerConnectionScreen.h"
#include "Screens/SystemToolsScreens/RadioConnectionScreen.h"
#include "Screens/SystemToolsScreens/ReceiverConnectionScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"

namespace {

using SCREEN_MODEL::BluetoothLinkArbiter;

// Drives the three connection screens through their buttons and through direct writes to the link
// settings, then checks which controls can be used and what the messages say. The outside world is
// a set of replaceable fact functions, which SetLinks installs and single tests override. Those
// facts have to be in place before Open wherever a screen reads them while it is being built.
// Background work runs inline, so a radio answer is already there when Open returns. The runner is
// process-wide and is taken out again in TearDown.
class LinkScreensTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    SetLinks(false, false, false);
    // The radio's answer is asked off the GUI thread; here at once, unless a test holds it.
    ScreenWork::GuiBoundWork::SetRunner([](std::function<void()> work) { work(); });
  }
  void TearDown() override {
    ScreenWork::GuiBoundWork::SetRunner(nullptr);
    CKP4BaseScreen::SetBusyListener(nullptr);
    SystemToolsScreensTest::TearDown();
  }
  void SetLinks(bool radio, bool receiver, bool remoteControl) {
    SetSystem(2, true);
    SystemToolsScreens::SystemFacts facts = SystemToolsScreens::GetSystemFacts();
    facts.isRemoteRadioConnected = [radio] { return radio; };
    facts.isRemoteReceiverConnected = [receiver] { return receiver; };
    // The parameter is fixed when the facts are installed, but remoteControl_ is read at each
    // call, so a test can bring the remote control up while a screen is already open.
    facts.isRemoteControlActive = [this, remoteControl] { return remoteControl || remoteControl_; };
    SystemToolsScreens::SetSystemFacts(facts);
  }
  static void Write(const char* id, const wchar_t* value) { Settings::SetValueTextById(id, value, 1); }
  std::wstring MessageOf() {
    // Gives an empty string when the current screen is of another kind or has no message. A hidden
    // message still returns its text, so visibility needs its own check.
    auto* screen = dynamic_cast<ExternalDeviceConnectionScreen*>(Current());
    return screen && screen->GetMessage() ? screen->GetMessage()->GetLabel()->GetText().ToWide() : std::wstring();
  }
  // Shown and operable.
  bool Usable(const std::string& caption) {
    // False for a control that is absent, hidden or greyed out alike; a test that must tell these
    // apart looks the control up itself.
    auto* control = Find<CGUIObject>(caption);
    return control && !control->IsInvisible() && !control->IsGrayedOut();
  }

  bool remoteControl_ = false;
};

// The external block as it stands without a serial choice; the first test also checks that no
// serial button is there.
const char* const kReceiverExternal[] = {"Connect using Bluetooth", "Connect using Internet", "Disconnect"};

TEST_F(LinkScreensTest, ReceiverExternalBlockFollowsTheModeSetting) {
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  Open(ReceiverConnectionScreen::kScreenId);
  auto* screen = dynamic_cast<ReceiverConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Usable("Internal receiver"));
  EXPECT_TRUE(Usable("External receiver"));
  EXPECT_EQ(Find<CGUIObject>("Connect using Serial Port"), nullptr);
  // In the internal mode the controls still exist but are both hidden and greyed out, so each
  // state is checked by itself.
  for (CGUIObject* control : screen->GetExternalControls()) {
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->IsInvisible());
    EXPECT_TRUE(control->IsGrayedOut());
  }
  // From the screen itself, and from a write elsewhere: the controls follow within the write.
  Press("External receiver");
  EXPECT_EQ(Value(BluetoothLinkArbiter::kConnectionMode), L"ExternalReceiver");
  // Nothing runs the event loop between the press and this check, so an update that was merely
  // queued would fail here.
  for (const char* caption : kReceiverExternal) EXPECT_TRUE(Usable(caption)) << caption;
  EXPECT_FALSE(screen->GetMessage()->IsInvisible());
  Write(BluetoothLinkArbiter::kConnectionMode, L"InternalReceiver");
  for (const char* caption : kReceiverExternal) EXPECT_FALSE(Usable(caption)) << caption;

  // The connection types write the receiver's setting; Internet also opens its set-up screen.
  Write(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver");
  for (const char* caption : kReceiverExternal) EXPECT_TRUE(Usable(caption)) << caption;
  Press("Disconnect");
  EXPECT_EQ(Value(BluetoothLinkArbiter::kReceiverConnectionType), L"None");
  Press("Connect using Internet");
  EXPECT_EQ(Value(BluetoothLinkArbiter::kReceiverConnectionType), L"TCP");
}

TEST_F(LinkScreensTest, MessagesTellWhetherTheRemoteDeviceIsLinked) {
  Write(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver");
  Write(BluetoothLinkArbiter::kRadioConnectionMode, L"ExternalRadio");
  // The second row has a linked receiver but controlling mode 1, and still expects the "not
  // connected" text: for the receiver the link alone is not enough. The radio rows use mode 2
  // only, so they say nothing about that dependence.
  const struct {
    bool linked;
    int controllingMode;
    int screen;
    const wchar_t* start;
  } cases[] = {
      {true, 2, ReceiverConnectionScreen::kScreenId, L"You have connection with remote GNSS receiver."},
      {true, 1, ReceiverConnectionScreen::kScreenId, L"You have not connected to remote GNSS receiver."},
      {false, 2, ReceiverConnectionScreen::kScreenId, L"You have not connected to remote GNSS receiver."},
      {true, 2, RadioConnectionScreen::kScreenId, L"You have connection with remote radio."},
      {false, 2, RadioConnectionScreen::kScreenId, L"You have not connected to remote radio."},
  };
  for (const auto& c : cases) {
    // SetLinks goes first because it sets the system up again; the row's controlling mode is then
    // put on top of the facts it leaves.
    SetLinks(c.linked, c.linked, false);
    SystemToolsScreens::SystemFacts facts = SystemToolsScreens::GetSystemFacts();
    facts.controllingMode = [mode = c.controllingMode] { return mode; };
    SystemToolsScreens::SetSystemFacts(facts);
    Open(c.screen);
    // rfind with position 0 finds the text only at the very start, so this is a prefix test; the
    // line break checked next shows that the message goes on after its first line.
    EXPECT_EQ(MessageOf().rfind(c.start, 0), 0u) << MessageOf();
    EXPECT_NE(MessageOf().find(L"\n"), std::wstring::npos);
  }
}

// The radio is asked once, while the screen is built: the message is there when it shows, and a
// link made while it stays shown does not change it.
TEST_F(LinkScreensTest, TheRadioIsAskedOnceWhileTheScreenIsBuilt) {
  Write(BluetoothLinkArbiter::kRadioConnectionMode, L"ExternalRadio");
  int asked = 0;
  bool linked = false;
  SystemToolsScreens::SystemFacts facts = SystemToolsScreens::GetSystemFacts();
  // Answers from the live variable and counts the questions, so a second question would show both
  // in the count and, once linked is true, in the message.
  facts.isRemoteRadioConnected = [&asked, &linked] {
    ++asked;
    return linked;
  };
  SystemToolsScreens::SetSystemFacts(facts);
  Open(RadioConnectionScreen::kScreenId);
  ASSERT_NE(dynamic_cast<RadioConnectionScreen*>(Current()), nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(MessageOf().rfind(L"You have not connected to remote radio.", 0), 0u) << MessageOf();
  linked = true;
  // Leaving the external mode and coming back hides and shows the block again, which must not ask
  // the radio anew: the count stays 1 and the old text stays although linked is now true.
  Write(BluetoothLinkArbiter::kRadioConnectionMode, L"InternalRadio");
  Write(BluetoothLinkArbiter::kRadioConnectionMode, L"ExternalRadio");
  RunUntilIdle();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(MessageOf().rfind(L"You have not connected to remote radio.", 0), 0u) << MessageOf();
}

TEST_F(LinkScreensTest, BluetoothIsRefusedWhileTheOtherLinkHoldsIt) {
  Write(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver");
  Write(BluetoothLinkArbiter::kRadioConnectionMode, L"ExternalRadio");
  Open(RadioConnectionScreen::kScreenId);
  ASSERT_TRUE(Usable("Connect using Bluetooth"));
  auto& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::TotalStationConnectionModel>();
  Press("Connect using Bluetooth");
  EXPECT_EQ(model.RadioConnectType().GetValue(), L"Bluetooth");
  EXPECT_EQ(CurrentId(), RadioConnectionScreen::kBluetoothScreenId);

  Open(ReceiverConnectionScreen::kScreenId);
  // Looked up directly because Usable would be false for a hidden button as well; here the button
  // must stay visible and only be greyed out.
  auto* bluetooth = Find<CGUIObject>("Connect using Bluetooth");
  ASSERT_NE(bluetooth, nullptr);
  EXPECT_FALSE(bluetooth->IsInvisible());
  EXPECT_TRUE(bluetooth->IsGrayedOut());
  EXPECT_TRUE(Usable("Connect using Internet"));

  // The radio lets go: the receiver may have the link.
  Open(RadioConnectionScreen::kScreenId);
  Press("Disconnect");
  EXPECT_EQ(model.RadioConnectType().GetValue(), L"None");
  // The screen is opened afresh after the radio's setting went to "None", so this checks the
  // choice as it is judged at opening, not a live update.
  Open(ReceiverConnectionScreen::kScreenId);
  EXPECT_TRUE(Usable("Connect using Bluetooth"));
}

TEST_F(LinkScreensTest, RodellHasNoModeRowAndASerialChoiceTheNetServerCanTake) {
  // Set before SetLinks, which sets the system up again. The external mode is written as well,
  // since the internal mode is the one in which the external block is hidden.
  deviceKind_ = 3;
  SetLinks(false, false, false);
  Write(BluetoothLinkArbiter::kConnectionMode, L"ExternalReceiver");
  for (const wchar_t* netServer : {L"None", L"Serial"}) {
    Write(BluetoothLinkArbiter::kNetServerConnectionType, netServer);
    Open(ReceiverConnectionScreen::kScreenId);
    auto* screen = dynamic_cast<ReceiverConnectionScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Find<CGUIObject>("Internal receiver"), nullptr);
    EXPECT_EQ(Find<CGUIObject>("External receiver"), nullptr);
    ASSERT_NE(screen->GetSerialButton(), nullptr);
    EXPECT_FALSE(screen->GetSerialButton()->IsInvisible());
    // Both values run through one check: with NetServer on "None" the serial button is operable,
    // with "Serial" it is greyed out but still shown.
    EXPECT_EQ(screen->GetSerialButton()->IsGrayedOut(), std::wstring(netServer) == L"Serial") << netServer;
  }
}

TEST_F(LinkScreensTest, NetServerStatusIsThereAtOnceAndFollowsEveryFiveSeconds) {
  Write(BluetoothLinkArbiter::kNetServerConnectionType, L"Internet");
  Open(NetServerConnectionScreen::kScreenId);
  auto* screen = dynamic_cast<NetServerConnectionScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // Reads the label anew at each call through the screen pointer, so it may be used only while
  // this screen stays open.
  const auto status = [screen] { return screen->GetStatus()->GetLabel()->GetText().ToWide(); };
  EXPECT_EQ(status(), L"Connecting to NetServer...");

  Press("Disconnect");
  EXPECT_EQ(Value(BluetoothLinkArbiter::kNetServerConnectionType), L"None");
  // Advancing the clock and taking a step go together: the new status is expected only after both.
  clock_.Advance(NetServerConnectionScreen::kStatusPeriodMs);
  Step();
  EXPECT_EQ(status().rfind(L"You can connect to NetServer", 0), 0u) << status();

  Press("Connect using Serial Port");
  remoteControl_ = true;
  // The remote control is already up, but the status is polled: one millisecond short of the
  // period the old text must still stand, and the last millisecond brings the new one.
  clock_.Advance(NetServerConnectionScreen::kStatusPeriodMs - 1);
  Step();
  EXPECT_NE(status(), L"You are connected to NetServer.");
  clock_.Advance(1);
  Step();
  EXPECT_EQ(status(), L"You are connected to NetServer.");
}

// Only a total station on the serial port takes it from NetServer; the receiver's link does not.
TEST_F(LinkScreensTest, NetServerSerialStaysOperableWhileTheReceiverUsesTheSerialPort) {
  // No row expects a greyed button. The first two keep the receiver's type at "Serial" under
  // either mode, and the third moves it to Bluetooth for comparison.
  const struct {
    const wchar_t* mode;
    const wchar_t* type;
    bool greyed;
  } cases[] = {{L"ExternalReceiver", L"Serial", false},
               {L"InternalReceiver", L"Serial", false},
               {L"ExternalReceiver", L"Bluetooth", false}};
  for (const auto& c : cases) {
    Write(BluetoothLinkArbiter::kConnectionMode, c.mode);
    Write(BluetoothLinkArbiter::kReceiverConnectionType, c.type);
    Open(NetServerConnectionScreen::kScreenId);
    auto* screen = dynamic_cast<NetServerConnectionScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetSerialButton()->IsGrayedOut(), c.greyed) << c.mode << " " << c.type;
  }
}

TEST_F(LinkScreensTest, NetServerOpensWithoutTheExtendedMode) {
  ScreensAccess::CScreensAccessPermission rules;
  // The rules object is local and installed by pointer, so it has to be taken out before the test
  // returns. The checks in between are EXPECT for that reason too: a failing ASSERT would return
  // early and leave the pointer dangling.
  ScreensAccess::SetScreensAccessPermission(&rules);
  SetSystem(2, false);
  Open(NetServerConnectionScreen::kScreenId);
  EXPECT_EQ(CurrentId(), NetServerConnectionScreen::kScreenId) << "only the menu keeps it for the extended mode";
  Open(ReceiverConnectionScreen::kScreenId);
  EXPECT_EQ(CurrentId(), ReceiverConnectionScreen::kScreenId);
  ScreensAccess::SetScreensAccessPermission(nullptr);
}

}  // namespace
