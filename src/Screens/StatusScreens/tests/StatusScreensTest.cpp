// The pop-ups under the bar over the real settings: the ring of the arrows, the focus of the own
// button, the overheat notice, the display-and-audio sliders and tone buttons, the tones screen.

#include "Commands/SwitchToScreen.h"
#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Screens/StatusScreens/CKP4SelectToneScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarDisplayAudioScreen.h"
#include "Screens/StatusScreens/tests/StatusBarFixture.h"
#include "Sound/IAudioPlayback.h"

// Opens the display-and-audio pop-up (370) and the tones screen (410) through the screen manager
// and checks the settings, sounds and device values they leave behind. The fixture puts recording
// devices under the status bar, requires the screens to be registered and starts from screen 168.
// A test prepares its settings or state, switches screens, presses buttons or runs bottom-line
// commands, and then reads the results. Where the result comes from queued work, kit_.Idle() has
// to run before the checks.
bool DisplayAudioScreenRegistered();
bool SelectToneScreenRegistered();

namespace {

class RecordingPlayback : public IAudioPlayback {
 public:
  // Both play calls fill the same list, so a test sees which files were played and in what order,
  // but not by which of the two calls.
  void PlaySnd(const std::wstring& path) override { played.push_back(path); }
  void PlaySndNoStop(const std::wstring& path) override { played.push_back(path); }
  void StopSound() override {}
  void SetVolume(int percent) override { volumes.push_back(percent); }
  void Beep() override {}
  bool IsReal() const override { return false; }
  std::vector<std::wstring> played;
  std::vector<int> volumes;
};

// The base class returns no audio object; this one does, so that sounds can be counted.
class AudibleDevices : public TestStatusDevices {
 public:
  IAudioPlayback* GetAudio() override { return &audio; }
  RecordingPlayback audio;
};

class StatusScreensTest : public StatusBarTest {
 protected:
  // The base set-up comes first because it provides manager_. The devices are installed before the
  // first switch, so that the first screen already finds them. Only their address is passed on,
  // and audible_ is a fixture member so that it lasts for the whole test body.
  void SetUp() override {
    StatusBarTest::SetUp();
    SetStatusBarDevices(&audible_);
    // A failed ASSERT leaves SetUp here, before a screen that is not registered could be asked
    // for.
    ASSERT_TRUE(DisplayAudioScreenRegistered() && SelectToneScreenRegistered() && HomeRegistered());
    manager_->SwitchToScreen(168, nullptr, 0);
  }
  // Null when the current screen is of another type, so the call also tells which screen is up.
  template <class T>
  T* Shown() {
    return dynamic_cast<T*>(Current());
  }
  // Gives -1 for an empty command and for one of another type, which matches no screen id the
  // tests expect.
  static int SwitchTarget(const CGUICommandPtr& command) {
    auto* a = dynamic_cast<Commands::SwitchToScreen*>(command.get());
    return a ? a->GetScreenId() : -1;
  }
  AudibleDevices audible_;
};

TEST_F(StatusScreensTest, TheArrowsStepRoundTheBarAndTheOwnButtonTakesTheFocus) {
  manager_->SwitchToScreen(370, nullptr, 0);
  CKP4BaseScreen* screen = Current();
  ASSERT_NE(Shown<CKP4StatusBarDisplayAudioScreen>(), nullptr);
  EXPECT_EQ(bar_->GetTitle().ToWide(), L"Display/Audio");
  EXPECT_EQ(SwitchTarget(screen->GetBottomLineButtons().left.command), 248);
  EXPECT_EQ(SwitchTarget(screen->GetBottomLineButtons().right.command), 227);
  auto* right = dynamic_cast<Commands::SwitchToScreen*>(screen->GetBottomLineButtons().right.command.get());
  EXPECT_EQ(right->GetMode(), 1);
  // The bar's buttons are looked up by screen id, so the focus is expected on the button that
  // opens this very pop-up.
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), bar_->GetButton(370)->GetInnerButton());
}

TEST_F(StatusScreensTest, ThePendingOverheatNoticeIsShownOnceWithItsTone) {
  // The state and the text are set before the switch, because opening the pop-up is what has to
  // pick up the waiting notice.
  audible_.state.uiStarted.store(true);
  audible_.state.overheatMessagePending.store(1);
  Write(CKP4StatusBarScreen::kOverheatSetting, L"Too hot");
  manager_->SwitchToScreen(370, nullptr, 0);
  kit_.Idle();
  // Shown once means two things here: the pending mark is back at 0, and exactly one sound was
  // played.
  EXPECT_EQ(audible_.state.overheatMessagePending.load(), 0);
  ASSERT_EQ(audible_.audio.played.size(), 1u);
  // Searches for the file name only, so the folder of the sounds does not matter.
  EXPECT_NE(audible_.audio.played[0].find(L"tone17.wav"), std::wstring::npos);
  EXPECT_TRUE(window_->GetFirstMessageBox().IsShown());
  EXPECT_EQ(window_->GetFirstMessageBox().GetTextLabel()->GetLabel()->GetText().ToWide(), L"Too hot");
}

TEST_F(StatusScreensTest, TheSlidersStepBy25AndWriteTheirSettings) {
  Write("Stng/Common/DisplayAudio/Brightness", L"50");
  manager_->SwitchToScreen(370, nullptr, 0);
  auto* screen = Shown<CKP4StatusBarDisplayAudioScreen>();
  ASSERT_NE(screen, nullptr);
  CKP4IconSliderControl* slider = screen->GetBrightnessSlider();
  EXPECT_EQ(slider->GetValue(), 50);
  // One step takes 50 to 75. The setting and the backlight are checked after Idle, and the
  // device's own figure for 75 is 78, not the same number.
  slider->DoStepUp();
  kit_.Idle();
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/DisplayAudio/Brightness"), L"75");
  EXPECT_EQ(audible_.device.GetBrightness(), 78) << "the bar's button set the backlight";
  // From 75 the first step reaches 100; the second would give 125 and has to stop at 100.
  slider->DoStepUp();
  slider->DoStepUp();
  EXPECT_EQ(slider->GetValue(), 100) << "the top of the range";
  EXPECT_EQ(screen->GetToneButton(1)->GetCaption().ToWide(), L"DGPS  Tone");
  // The sliders' row stands the layout's vertical gap above the next one.
  const float gap = screen->GetStyle()->Root().GetControlTemplates().GetLayout().GetVerticalGap();
  // Top of the tone button's row less the bottom edge of the slider (its position plus its
  // height).
  EXPECT_FLOAT_EQ(screen->GetToneButton(0)->GetRelYPos() - (slider->GetRelYPos() + slider->GetHeight()), gap);
}

TEST_F(StatusScreensTest, WhileUpThePopUpFollowsTheDoubleClickSettingAndOnlyThen) {
  // The mode is static and outlives a screen, so it is set to a known value before the pop-up
  // opens.
  ClickBehaviour::SetDoubleClickMode(false);
  manager_->SwitchToScreen(370, nullptr, 0);
  ASSERT_NE(Shown<CKP4StatusBarDisplayAudioScreen>(), nullptr);
  Write("Stng/Common/DisplayAudio/DoubleClick", L"on");
  EXPECT_TRUE(ClickBehaviour::GetDoubleClickMode());
  Write("Stng/Common/DisplayAudio/DoubleClick", L"off");
  EXPECT_FALSE(ClickBehaviour::GetDoubleClickMode());
  manager_->SwitchToScreen(168, nullptr, 0);
  // The setting was left "off", so this write is a real change; the mode stays false because
  // nobody passes it on any more.
  Write("Stng/Common/DisplayAudio/DoubleClick", L"on");
  EXPECT_FALSE(ClickBehaviour::GetDoubleClickMode()) << "the observation ends with the pop-up";
}

TEST_F(StatusScreensTest, EveryToneButtonOpensTheTonesScreenForItsSetting) {
  // The order is that of the tone buttons: index 0 is Standalone, 1 DGPS, 2 RTKFloat, 3 Transmit
  // and 4 RTKFixed.
  const char* const settings[] = {"Stng/Common/PositionCom/Standalone", "Stng/Common/PositionCom/DGPS",
                                  "Stng/Common/PositionCom/RTKFloat", "Stng/Common/PositionCom/Transmit",
                                  "Stng/Common/PositionCom/RTKFixed"};
  for (int i = 0; i < 5; ++i) {
    // The pop-up is opened anew in each round, since the button's command has left it for the
    // tones screen.
    manager_->SwitchToScreen(370, nullptr, 0);
    auto* screen = Shown<CKP4StatusBarDisplayAudioScreen>();
    ASSERT_NE(screen, nullptr);
    Run(screen->GetToneButton(i)->GetCaptionButton()->GetCommand());
    auto* tones = Shown<CKP4SelectToneScreen>();
    ASSERT_NE(tones, nullptr) << i;
    EXPECT_EQ(tones->GetSettingId(), settings[i]);
  }
}

TEST_F(StatusScreensTest, ATonePlaysThreeTimesOneSecondApartAndSelectStoresIt) {
  manager_->SwitchToScreen(370, nullptr, 0);
  Run(Shown<CKP4StatusBarDisplayAudioScreen>()->GetToneButton(0)->GetCaptionButton()->GetCommand());
  auto* tones = Shown<CKP4SelectToneScreen>();
  ASSERT_NE(tones, nullptr);
  // "None" takes index 0, so an index equals its tone's number: index 3 is "Tone 3", and 19 is the
  // last valid index.
  ASSERT_EQ(tones->GetItemButtons().size(), 20u);
  EXPECT_EQ(tones->GetItemButtons()[0]->GetCaption().ToWide(), L"None");
  EXPECT_EQ(tones->GetItemButtons()[3]->GetCaption().ToWide(), L"Tone 3");
  // Index 3 ends the first row and index 4 begins the second, hence the smaller y1.
  EXPECT_LT(tones->GetItemButtons()[3]->GetRelRect().y1, tones->GetItemButtons()[4]->GetRelRect().y1)
      << "four to a row";
  // Stands in for real waiting and records the requested times, so the test does not take two
  // seconds.
  Util::ManualSleeper sleeper;
  tones->SetSleeper(&sleeper);
  tones->OnToneClicked(3);
  // The whole sequence within the press: the screen answers again only after it.
  ASSERT_EQ(audible_.audio.played.size(), 3u);
  // Three plays have two pauses between them; there is none after the last play.
  EXPECT_EQ(sleeper.Waits(), (std::vector<int>{1000, 1000}));
  for (const std::wstring& path : audible_.audio.played) EXPECT_NE(path.find(L"tone03.wav"), std::wstring::npos);
  // "Select" as the bottom line runs it: the program's guarded command, then the refresh.
  const CGUICommandPtr select = tones->GetBottomLineButtons().right.command;
  ASSERT_NE(dynamic_cast<CKP4SelectToneScreen::SelectedToneCommand*>(select.get()), nullptr);
  Run(select);
  EXPECT_EQ(CurrentId(), 370);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/PositionCom/Standalone"), L"3");
}

TEST_F(StatusScreensTest, SelectWithoutAChoiceStoresNothingAndNoneStoresZero) {
  Write("Stng/Common/PositionCom/DGPS", L"5");
  // The text of the arguments names the setting that the tones screen is to change.
  auto args = std::make_shared<ScreenArgs>();
  args->SetText("Stng/Common/PositionCom/DGPS");
  manager_->SwitchToScreen(370, nullptr, 0);
  manager_->SwitchToScreen(410, args, 0);
  Shown<CKP4SelectToneScreen>()->SelectTone();
  kit_.Idle();
  // Still "5": without a click there is no index to store, and that differs from choosing "None",
  // which stores "0" below.
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/PositionCom/DGPS"), L"5");
  manager_->SwitchToScreen(410, args, 0);
  Util::ManualSleeper sleeper;
  Shown<CKP4SelectToneScreen>()->SetSleeper(&sleeper);
  Shown<CKP4SelectToneScreen>()->OnToneClicked(0);
  // With 20 entries, index 20 is the first one past the end; the earlier choice of 0 has to
  // survive it.
  Shown<CKP4SelectToneScreen>()->OnToneClicked(20);
  EXPECT_EQ(Shown<CKP4SelectToneScreen>()->GetSelectedIndex(), 0) << "beyond the list: not selected";
  EXPECT_TRUE(audible_.audio.played.empty());
  EXPECT_TRUE(sleeper.Waits().empty()) << "nothing played, nothing waited";
  Shown<CKP4SelectToneScreen>()->SelectTone();
  kit_.Idle();
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/PositionCom/DGPS"), L"0");
}

}  // namespace
