// Screens 368, 374 and 248: the LED sliders and back LEDs against the device, the exit question,
// the arrows of the two summary pop-ups and the Fn choice.

#include "Commands/ApplicationCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Screens/StatusScreens/CKP4StatusBarActionScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarBatteryScreen.h"
#include "Screens/StatusScreens/CKP4StatusBarMapScreen.h"
#include "Screens/StatusScreens/tests/StatusBarFixture.h"

// Checks three status screens against what lies behind them: screen 368 against the device's LEDs
// and the settings, 374 and 248 through the commands their arrows hold. Device state and settings
// are prepared before the switch, because the screens take them up when they open. Results are
// then read from the controls, from the stored settings or, for the back LEDs, from the device
// after the screen was left.
bool LedsScreenRegistered();
bool CurrentMapScreenRegistered();
bool CurrentSettingsScreenRegistered();

namespace {

// Gives -1 for an empty command and for a command of another kind, since the cast yields null for
// both.
int Target(const CGUICommandPtr& command) {
  auto* a = dynamic_cast<Commands::SwitchToScreen*>(command.get());
  return a ? a->GetScreenId() : -1;
}

class LedsAndSummaryScreensTest : public StatusBarTest {
 protected:
  void SetUp() override {
    StatusBarTest::SetUp();
    ASSERT_TRUE(LedsScreenRegistered() && CurrentMapScreenRegistered() && CurrentSettingsScreenRegistered() &&
                HomeRegistered());
    // Home is current before each test, so opening the tested screen is a real switch.
    manager_->SwitchToScreen(168, nullptr, 0);
  }
};

TEST_F(LedsAndSummaryScreensTest, TheLedSlidersStepThroughTenLevelsAndTheBackLedsGoBackToTheDevice) {
  devices_.device.SetBackLeds(true, false, false, true);
  Write("Stng/Common/DisplayAudio/RedBrightness", L"3");
  manager_->SwitchToScreen(368, nullptr, 0);
  auto* screen = dynamic_cast<CKP4StatusBarBatteryScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(bar_->GetTitle().ToWide(), L"LEDs");
  EXPECT_EQ(screen->GetRedSlider()->GetValue(), 3);
  // The slider's range ends at 10, the last step of the LED level table.
  EXPECT_EQ(screen->GetRedSlider()->GetRange().GetMaximum(), 10);
  screen->GetRedSlider()->DoStepUp();
  kit_.Idle();
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/DisplayAudio/RedBrightness"), L"4");
  // The setting holds the step and the device gets the table's value: steps 0 to 4 stand for 0, 1,
  // 2, 4 and 8.
  EXPECT_EQ(devices_.board.GetDummyModel().GetFrontLedLevels().back().first, 8) << "level 4 through the table";
  EXPECT_TRUE(screen->GetBackLed(0)->IsChecked());
  EXPECT_FALSE(screen->GetBackLed(1)->IsChecked());
  EXPECT_TRUE(screen->GetBackLed(3)->IsChecked());
  EXPECT_EQ(Settings::GetValueTextById("Stng/Orvante/BackLEDs/red1"), L"off") << "the box wrote its setting";
  screen->GetBackLed(1)->SetChecked(true);
  // Leaving the screen is what carries the boxes to the device. The second LED, ticked just
  // before, is read back as on only after this switch; the third was not touched and stays off.
  manager_->SwitchToScreen(168, nullptr, 0);
  bool leds[4] = {};
  devices_.device.GetBackLeds(leds[0], leds[1], leds[2], leds[3]);
  EXPECT_TRUE(leds[0] && leds[1] && !leds[2] && leds[3]) << "written back when the screen went";
}

TEST_F(LedsAndSummaryScreensTest, TheBackLedsAndPowerStatisticsStandTheLayoutsVerticalGapApart) {
  manager_->SwitchToScreen(368, nullptr, 0);
  auto* screen = dynamic_cast<CKP4StatusBarBatteryScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->GetPowerStatisticsButton(), nullptr);
  // The gap is taken from the style's layout and not written as a number, so the test holds when
  // the style changes its spacing.
  const float gap = screen->GetStyle()->Root().GetControlTemplates().GetLayout().GetVerticalGap();
  const auto bottom = [](const CGUIObject* o) { return o->GetRelYPos() + o->GetHeight(); };
  EXPECT_FLOAT_EQ(screen->GetBackLed(0)->GetRelYPos() - bottom(screen->GetRedSlider()), gap);
  EXPECT_FLOAT_EQ(screen->GetPowerStatisticsButton()->GetRelYPos() - bottom(screen->GetBackLed(0)), gap);
}

TEST_F(LedsAndSummaryScreensTest, ExitAsksFirstAndTheQuestionKeepsItsTexts) {
  manager_->SwitchToScreen(368, nullptr, 0);
  auto* screen = dynamic_cast<CKP4StatusBarBatteryScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // The button holds a switch to the message screen 208, not the exit itself. The exit command
  // travels in the message's arguments as the second button's command, so it runs only when that
  // button is chosen.
  auto* ask = dynamic_cast<Commands::SwitchToScreen*>(screen->GetExitButton()->GetCommand().get());
  ASSERT_NE(ask, nullptr) << "a question first";
  EXPECT_EQ(ask->GetScreenId(), 208);
  auto* question = dynamic_cast<const Commands::MessageParameters*>(ask->GetArgs().get());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->caption.ToWide(), L"Exit to Windows");
  EXPECT_EQ(question->message.ToWide(), L"Do you really want to exit?");
  EXPECT_EQ(question->firstButtonText.ToWide(), L"Continue Work");
  EXPECT_EQ(question->secondButtonText.ToWide(), L"Exit");
  EXPECT_NE(dynamic_cast<Commands::ExitCommand*>(question->secondCommand.get()), nullptr);
}

TEST_F(LedsAndSummaryScreensTest, TheCurrentMapPopUpLeadsToItselfAndTheSettingsPopUpToThePolarPlot) {
  manager_->SwitchToScreen(374, nullptr, 0);
  ASSERT_NE(dynamic_cast<CKP4StatusBarMapScreen*>(Current()), nullptr);
  EXPECT_EQ(Target(Current()->GetBottomLineButtons().left.command), 374);
  EXPECT_EQ(Target(Current()->GetBottomLineButtons().right.command), 374);
  // Written before the switch so that the screen opens with it. Indices count from 0: F3 gives 2
  // and F5 gives 4.
  Write(CKP4StatusBarActionScreen::kFnSetting, L"F3");
  manager_->SwitchToScreen(248, nullptr, 0);
  auto* settings = dynamic_cast<CKP4StatusBarActionScreen*>(Current());
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetFunctionIndex(), 2);
  EXPECT_EQ(Target(settings->GetBottomLineButtons().left.command), 355);
  EXPECT_EQ(Target(settings->GetBottomLineButtons().right.command), 370);
  // The match is exact, including the case of the letter: "f1" and the unknown "F6" both fall back
  // to index 0.
  for (const wchar_t* other : {L"", L"F6", L"f1"}) EXPECT_EQ(CKP4StatusBarActionScreen::FunctionIndexOf(other), 0);
  EXPECT_EQ(CKP4StatusBarActionScreen::FunctionIndexOf(L"F5"), 4);
}

}  // namespace
