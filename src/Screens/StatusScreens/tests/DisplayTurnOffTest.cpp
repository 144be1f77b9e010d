// The display's turn-off time chosen on the Display/Audio pop-up, over the real settings and the
// case editor: the backlight goes dark after that much idle time on the kit clock, and the next
// tap or key lights it again without reaching the screen.

#include <memory>

#include "Controls/Buttons/ValueButtons.h"
#include "DeviceManager/DisplayTurnOff.h"
#include "Screens/Keyboard/Screens/CKP4CaseEditorScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarDisplayAudioScreen.h"
#include "Screens/StatusScreens/tests/StatusBarFixture.h"

// Drives the turn-off timer from end to end: a case is picked through the editor's own buttons,
// the kit clock is advanced by hand and the test device's brightness is read back. The fixture
// makes the timer the root's input watcher, so taps and keys posted to the kit's source pass it
// before they reach a screen. Home is shown before the pop-up in each test.
bool DisplayAudioScreenRegistered();
bool CaseEditorScreensRegistered();

namespace {

constexpr int kDisplayAudio = CKP4StatusBarDisplayAudioScreen::kScreenId;
constexpr int kCaseEditor = KP4Keyboard::CKP4CaseEditorScreen::kScreenId;
constexpr int kHomeKey = 12;

class DisplayTurnOffTest : public StatusBarTest {
 protected:
  void SetUp() override {
    StatusBarTest::SetUp();
    ASSERT_TRUE(DisplayAudioScreenRegistered() && CaseEditorScreensRegistered() && HomeRegistered());
    // A level other than 0 tells lit from dark, and 78 is what a wake must bring back.
    devices_.device.SetBrightness(78);
    turnOff_ = std::make_unique<DisplayTurnOff>([this] { return &devices_.device; },
                                                [this] { return kit_.Clock().NowMs(); });
    kit_.Root().SetInputWatcher(turnOff_.get());
    manager_->SwitchToScreen(168, nullptr, 0);
    manager_->SwitchToScreen(kDisplayAudio, nullptr, 0);
  }
  void TearDown() override {
    // The watcher leaves the root before it is destroyed, and it is destroyed before the base
    // TearDown, as its lambdas read the fixture's device and clock.
    kit_.Root().SetInputWatcher(nullptr);
    turnOff_.reset();
    StatusBarTest::TearDown();
  }

  void TapOn(CGUIObject* control) {
    ASSERT_NE(control, nullptr);
    const CGUIRect area = control->GetAbsRect();
    kit_.Source().PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    kit_.Idle();
  }
  CKP4ValueButtonControl* TurnOffButton() {
    return Current() ? dynamic_cast<CKP4ValueButtonControl*>(Current()->FindAutoTestObject("Turn Off Display")) : nullptr;
  }
  // Opens the case editor from the value button and taps the case whose caption matches exactly.
  // That tap is also the last input, so the idle time counts from it.
  void Choose(const std::wstring& caption) {
    TapOn(TurnOffButton() ? TurnOffButton()->GetCaptionButton() : nullptr);
    auto* editor = dynamic_cast<KP4Keyboard::CKP4CaseEditorScreen*>(Current());
    ASSERT_NE(editor, nullptr) << "the value button opens the case editor";
    for (std::size_t i = 0; i < editor->GetNumberOfChildren(); ++i) {
      auto* button = dynamic_cast<CKP4ValueButtonControl*>(editor->GetChild(i));
      // TapOn returns void, so this leaves Choose and skips the failure below.
      if (button && button->GetCaption().ToWide() == caption) return TapOn(button);
    }
    FAIL() << "no case " << std::string(caption.begin(), caption.end());
  }
  // Idle time passes on the kit clock, one loop turn after it.
  void Wait(int seconds) {
    kit_.Clock().Advance(int64_t{seconds} * 1000);
    kit_.Turn();
  }
  void PressKey(int key) {
    // Key down and key up are both queued before the loop runs, so a waking press has to be
    // swallowed as a pair.
    kit_.Source().Post(std::make_unique<CGUIKeyboardEvent>(ET_KEYDOWN, 0, 0, static_cast<GUIKeyIdentifier_t>(key)));
    kit_.Source().Post(std::make_unique<CGUIKeyboardEvent>(ET_KEYUP, 0, 0, static_cast<GUIKeyIdentifier_t>(key)));
    kit_.Idle();
  }
  int Backlight() const { return devices_.device.GetBrightness(); }

  std::unique_ptr<DisplayTurnOff> turnOff_;
};

TEST_F(DisplayTurnOffTest, TheChosenTimeDarkensTheDisplayAndATapLightsItWithoutPressingAnything) {
  Choose(L"30 Sec");
  ASSERT_EQ(CurrentId(), kDisplayAudio);
  EXPECT_EQ(Settings::GetValueTextById(DisplayTurnOff::kSetting), L"30");

  Wait(29);
  EXPECT_EQ(Backlight(), 78) << "not yet: the tap on the case was the last input";
  Wait(1);
  EXPECT_EQ(Backlight(), 0);

  TapOn(TurnOffButton() ? TurnOffButton()->GetCaptionButton() : nullptr);
  EXPECT_EQ(Backlight(), 78) << "back at the level it had";
  EXPECT_EQ(CurrentId(), kDisplayAudio) << "the waking tap opened no editor";

  Wait(30);
  ASSERT_EQ(Backlight(), 0);
  keys_.clear();
  PressKey(kHomeKey);
  EXPECT_EQ(Backlight(), 78);
  EXPECT_TRUE(keys_.empty()) << "the waking key reached no screen";
  PressKey(kHomeKey);
  EXPECT_EQ(keys_, std::vector<int>{kHomeKey}) << "the next one does";
  TapOn(TurnOffButton() ? TurnOffButton()->GetCaptionButton() : nullptr);
  EXPECT_EQ(CurrentId(), kCaseEditor) << "the next tap is the user's again";
}

TEST_F(DisplayTurnOffTest, NeverKeepsTheDisplayLitAndAChangeCountsFromWhenItIsMade) {
  Choose(L"Never");
  EXPECT_EQ(Settings::GetValueTextById(DisplayTurnOff::kSetting), L"0");
  // Five hours without input, far beyond the cases the tests choose.
  Wait(18000);
  EXPECT_EQ(Backlight(), 78);

  Write(DisplayTurnOff::kSetting, L"45");
  EXPECT_EQ(turnOff_->GetTimeoutSeconds(), 45) << "taken during the session";
  // 44 s and 1 s bracket the new limit of 45 s. Were the time counted from the last tap, the five
  // hours already passed would darken the display at once.
  Wait(44);
  EXPECT_EQ(Backlight(), 78) << "the hours before the change do not count";
  Wait(1);
  EXPECT_EQ(Backlight(), 0);
}

TEST_F(DisplayTurnOffTest, ABacklightTurnedOffByTheUserStaysOffAndOneLitMeanwhileStaysLit) {
  Choose(L"30 Sec");
  devices_.device.SetBrightness(0);  // the backlight key
  Wait(30);
  // The brightness was already 0 when the 30 s ran out, so the timer has no turn-off of its own to
  // undo.
  EXPECT_FALSE(turnOff_->IsTurnedOff());
  TapOn(TurnOffButton() ? TurnOffButton()->GetCaptionButton() : nullptr);
  EXPECT_EQ(Backlight(), 0) << "not ours to light";
  EXPECT_EQ(CurrentId(), kCaseEditor) << "and the tap was the user's";

  // The tap above left the case editor open, and the button is found on the pop-up again.
  manager_->SwitchToScreen(kDisplayAudio, nullptr, 0);
  devices_.device.SetBrightness(60);
  Wait(30);
  ASSERT_EQ(Backlight(), 0);
  devices_.device.SetBrightness(40);  // the brightness changed while dark
  TapOn(TurnOffButton() ? TurnOffButton()->GetCaptionButton() : nullptr);
  // With the light on again the level of 60 from before the dark is not restored, and the tap is
  // not swallowed.
  EXPECT_EQ(Backlight(), 40);
  EXPECT_EQ(CurrentId(), kCaseEditor);
}

}  // namespace
