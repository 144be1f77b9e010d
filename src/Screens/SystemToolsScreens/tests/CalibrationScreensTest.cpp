// The compass and level calibrations as a user runs them: what the board is told and when,
// what the display counts, the beeps, the failure messages, and that a run never outlives the
// screen (Cancel and the run's end switch the mode off; a run left goes on until its screen goes).

#include <algorithm>
#include <string>
#include <vector>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "Screens/SystemToolsScreens/CalibrateCompassScreen.h"
#include "Screens/SystemToolsScreens/CalibrateLevelsScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Replaces the board and the sound with recorders. Tests set connected_ and reply_ to choose how
// the board answers, then read switches_ and played_ to see what it was told and which sounds were
// asked for, in order.
class CalibrationScreensTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    SystemToolsScreens::SystemFacts facts;
    // The functions read the members when they are called, so a test can change the board's answer
    // between two presses without installing the facts again.
    facts.isGnssBoardConnected = [this] { return connected_; };
    facts.setCompassCalibration = [this](bool on) { return Switch(std::string("compass ") + (on ? "on" : "off")); };
    facts.setImuCalibration = [this](bool on) { return Switch(std::string("imu ") + (on ? "on" : "off")); };
    facts.playSound = [this](const std::wstring& path) { played_.push_back(path); };
    SystemToolsScreens::SetSystemFacts(facts);
  }
  int Switch(const std::string& what) {
    switches_.push_back(what);
    // Only "on" gets the answer a test has chosen; "off" gets 1, so a run can be ended even while
    // starts are refused. The length is tested first because size() - 3 would wrap around on a
    // shorter text.
    return what.size() > 3 && what.substr(what.size() - 3) == "off" ? 1 : reply_;
  }
  CalibrationScreen* Screen() { return dynamic_cast<CalibrationScreen*>(Current()); }
  // These helpers use Screen() without a check, so a test first makes sure that a calibration
  // screen is open.
  std::wstring Shown() { return Screen()->GetDisplay()->GetCaption().ToWide(); }
  std::wstring ButtonCaption() { return Screen()->GetStartButton()->GetCaption().ToWide(); }
  // The button is built with an empty caption, so it goes by the builder's default name.
  void PressStartCancel() { Press(Screen()->GetStartButton()->GetAutoTestId()); }
  // The completion text exists from the start and is only shown or hidden, so it can be asked for
  // at any time.
  bool CompletionShown() { return !Screen()->GetCompletion()->IsInvisible(); }
  // One timer period passes, Step() runs the callback that is due, and RunUntilIdle() finishes
  // whatever that has queued, so the display and switches_ are settled when this returns.
  void Tick() {
    clock_.Advance(CalibrationScreen::kTickMs);
    Step();
    RunUntilIdle();
  }

  bool connected_ = true;
  // 1 is the answer that lets a run start; the refusal test goes through others.
  int reply_ = 1;
  std::vector<std::string> switches_;
  std::vector<std::wstring> played_;
};

TEST_F(CalibrationScreensTest, ACompassRunCountsTwoTurnsBeepsEachQuarterAndSwitchesOffAtTheEnd) {
  Open(CalibrateCompassScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(ButtonCaption(), L"Start");
  EXPECT_EQ(Shown(), L"0");
  EXPECT_FALSE(CompletionShown());

  PressStartCancel();
  EXPECT_EQ(switches_, std::vector<std::string>{"compass on"});
  EXPECT_EQ(ButtonCaption(), L"Cancel");
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(Screen(), CalibrationScreen::kTickMs));

  std::vector<std::wstring> shown;
  std::vector<std::size_t> beepsAfter;
  // Each tick stands for 30 degrees, so two turns take 720 / 30 = 24 ticks. The last one isn't
  // noted in shown, because ending the run has already set the display back to "0".
  for (int tick = 1; tick <= 24; ++tick) {
    Tick();
    if (tick < 24) shown.push_back(Shown());
    beepsAfter.push_back(played_.size());
  }
  std::vector<std::wstring> expected;
  // The second turn counts from 30 again, but a full turn reads 360 and not 0: 360 stays as it is,
  // and 390 becomes 30. That makes 23 values, for ticks 1 to 23.
  for (int angle = 30; angle < 720; angle += 30) expected.push_back(std::to_wstring(angle > 360 ? angle - 360 : angle));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(shown[11], L"360");
  EXPECT_EQ(shown[12], L"30");
  // A beep at every multiple of 90: ticks 3, 6, ..., 24.
  for (int tick = 1; tick <= 24; ++tick) EXPECT_EQ(beepsAfter[tick - 1], std::size_t(tick / 3)) << tick;
  // One beep per quarter over two turns is 720 / 90 = 8, the last of them on the tick that ends
  // the run.
  ASSERT_EQ(played_.size(), 8u);
  // Only the tail of the path is looked for, so the folder in front of it may differ.
  EXPECT_NE(played_.front().find(L"/Sounds/gprs_status.wav"), std::wstring::npos);

  // The run's end sends "off" exactly once, and the extra tick further down must add nothing to
  // this list.
  EXPECT_EQ(switches_, (std::vector<std::string>{"compass on", "compass off"}));
  EXPECT_EQ(ButtonCaption(), L"Start");
  EXPECT_EQ(Shown(), L"0");
  EXPECT_TRUE(CompletionShown());
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(Screen()));
  Tick();
  EXPECT_EQ(switches_.size(), 2u);
  EXPECT_TRUE(CompletionShown()) << "stays until the next Start";
}

// The Start/Cancel button and the display are built with empty captions: they carry no names of
// their own. The instruction's hint is not shown.
TEST_F(CalibrationScreensTest, TheButtonsGoUnnamedAndTheInstructionDropsItsHint) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  // The text is the key the translation is looked up by, so it has to match the screen's own
  // instruction character for character, including the blanks where the pieces join.
  const std::string instruction =
      "While holding Orvante Y.Q. level/flat, slowly make two complete (360 degrees) rotations. Each rotation "
      "should take about 12 seconds. Use Rotation Guide to adjust your rotation. Calibration will automatically "
      "stop in 24 seconds.";
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Calibrating Compass",
                                                                Entry(instruction, "Drehen", "Zweimal drehen"))));
  ASSERT_TRUE(folder.Write("en-US", "LanguageName: \"English\"\n"));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  Open(CalibrateCompassScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  // Everything is copied out while the screen is up, since going home and resetting the language
  // comes before the checks.
  const std::wstring text = Screen()->GetInstruction()->GetLabel()->GetText().ToWide();
  const std::wstring hint = Screen()->GetInstruction()->GetHint().ToWide();
  const std::string start = Screen()->GetStartButton()->GetAutoTestId();
  const std::string display = Screen()->GetDisplay()->GetAutoTestId();
  Open(kHome);
  GetStringResourceProvider()->SetLanguage(L"en-US");
  GetStringResourceProvider()->SetLanguage(L"");
  EXPECT_EQ(text, L"Drehen");
  EXPECT_EQ(hint, L"");
  EXPECT_EQ(start.rfind("Control ", 0), 0u) << start;
  EXPECT_EQ(display.rfind("Control ", 0), 0u) << display;
  // Two controls without captions must still get different generated names, or pressing by name
  // could reach the display instead of the button.
  EXPECT_NE(start, display);
}

TEST_F(CalibrationScreensTest, ALevelRunCountsDownThreeSecondsAndAStartHidesTheLastCompletion) {
  Open(CalibrateLevelsScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  PressStartCancel();
  // The list begins with what is shown right after the press, before any tick: the countdown
  // starts at 3, and the third tick both reaches 0 and ends the run.
  std::vector<std::wstring> shown{Shown()};
  for (int tick = 0; tick < 3; ++tick) {
    Tick();
    shown.push_back(Shown());
  }
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"3", L"2", L"1", L"0"}));
  EXPECT_EQ(switches_, (std::vector<std::string>{"imu on", "imu off"}));
  EXPECT_TRUE(CompletionShown());
  EXPECT_EQ(ButtonCaption(), L"Start");

  // The second start is refused on purpose: the old completion text must go even when no new run
  // begins.
  reply_ = 0;
  PressStartCancel();
  EXPECT_FALSE(CompletionShown());
  EXPECT_TRUE(MessageShown());
}

TEST_F(CalibrationScreensTest, TheLevelsCompletionTextTakesOneButtonHigh) {
  Open(CalibrateLevelsScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  // One line of text: its row is a button high, as the Start row is.
  EXPECT_FLOAT_EQ(Screen()->GetCompletion()->GetHeight(), Screen()->GetStartButton()->GetHeight());
}

TEST_F(CalibrationScreensTest, RowsStartAtTheLeftOriginAndTheCompletionIsAsWideAsItsText) {
  for (const int id : {CalibrateCompassScreen::kScreenId, CalibrateLevelsScreen::kScreenId}) {
    Open(id);
    ASSERT_NE(Screen(), nullptr) << id;
    const CGUIRect start = Screen()->GetStartButton()->GetRelRect();
    EXPECT_GT(start.x1, 0.0f) << id;
    // A centred row of this width would begin at half of the space left over, so a smaller x1
    // shows that the row stands at the left origin.
    EXPECT_LT(start.x1, (Screen()->GetWidth() - start.GetWidth()) / 2) << id << ": not centred";
    CKP4LabelControl* completion = Screen()->GetCompletion();
    EXPECT_FLOAT_EQ(completion->GetRelRect().x1, start.x1) << id;
    // The right-hand side is the width of a row that fills the screen with equal margins; a
    // completion sized to its text is narrower.
    EXPECT_LT(completion->GetWidth(), Screen()->GetWidth() - 2 * start.x1) << id << ": sized to its text";
    EXPECT_FLOAT_EQ(completion->GetHeight(), start.GetHeight()) << id;
  }
}

TEST_F(CalibrationScreensTest, TheCompassUnitStandsAfterTheDisplayInsideTheScreen) {
  Open(CalibrateCompassScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  CKP4LabelControl* unit = nullptr;
  // The screen offers no accessor for the unit, so it is searched for among the children by its
  // text; the loop stops at the first match.
  for (unsigned i = 0; i < Screen()->GetNumberOfChildren() && !unit; ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(Screen()->GetChild(i));
        label && label->GetLabel()->GetText().ToWide() == L"Degrees")
      unit = label;
  ASSERT_NE(unit, nullptr);
  // Absolute rectangles are compared, so the result doesn't depend on which parent each control's
  // relative position refers to.
  const CGUIRect display = Screen()->GetDisplay()->GetAbsRect();
  EXPECT_GT(unit->GetAbsRect().x1, display.x2);
  EXPECT_LE(unit->GetAbsRect().x2, Screen()->GetAbsRect().x2);
}

TEST_F(CalibrationScreensTest, TheLevelsInstructionIsAsWideAsItsLongestLine) {
  Open(CalibrateLevelsScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  CKP4LabelControl* instruction = Screen()->GetInstruction();
  ASSERT_NE(instruction, nullptr);
  const std::wstring text = instruction->GetLabel()->GetText().ToWide();
  const std::size_t lineEnd = text.find(L'\n');
  // Without a line break the position would be npos, and lineEnd + 1 would wrap to 0, so both
  // measurements below would take the whole text.
  ASSERT_NE(lineEnd, std::wstring::npos) << "two lines";
  const FontResource_t font = static_cast<FontResource_t>(instruction->GetStoredTextStyle().GetFont());
  // Each line is measured by itself in the label's own font, and the wider one must give the
  // label's width. Measuring the text in one piece wouldn't show which line decides.
  const float first = MeasureText(eC_String(text.substr(0, lineEnd).c_str()), font).first;
  const float second = MeasureText(eC_String(text.substr(lineEnd + 1).c_str()), font).first;
  EXPECT_FLOAT_EQ(instruction->GetWidth(), std::max(first, second));
  EXPECT_LT(instruction->GetWidth(), Screen()->GetWidth() - 2 * instruction->GetRelRect().x1);
}

TEST_F(CalibrationScreensTest, CancelSwitchesOffAtOnceAndResetsTheDisplay) {
  for (const int id : {CalibrateCompassScreen::kScreenId, CalibrateLevelsScreen::kScreenId}) {
    SCOPED_TRACE(id);
    switches_.clear();
    Open(id);
    PressStartCancel();
    Tick();
    // After one tick the compass reads 30 and the levels read 2, so the reset to "0" below can be
    // told apart from a run that never moved.
    const std::wstring running = Shown();
    EXPECT_NE(running, L"0");
    PressStartCancel();
    // This stops the test on failure, because the next line reads the second entry. Its last three
    // letters are compared so that "compass off" and "imu off" both fit.
    ASSERT_EQ(switches_.size(), 2u);
    EXPECT_EQ(switches_[1].substr(switches_[1].size() - 3), "off");
    EXPECT_EQ(Shown(), L"0");
    EXPECT_EQ(ButtonCaption(), L"Start");
    EXPECT_FALSE(CompletionShown());
    // Four ticks are more than a whole level run of three, so a countdown that had survived the
    // cancel would show itself here.
    for (int tick = 0; tick < 4; ++tick) Tick();
    EXPECT_EQ(switches_.size(), 2u);
    EXPECT_EQ(Shown(), L"0");
  }
}

TEST_F(CalibrationScreensTest, ARunGoesOnThroughDeactivationAndEndsWithItsScreen) {
  for (const int id : {CalibrateCompassScreen::kScreenId, CalibrateLevelsScreen::kScreenId}) {
    SCOPED_TRACE(id);
    switches_.clear();
    played_.clear();
    Open(id);
    PressStartCancel();
    Tick();
    CalibrationScreen* screen = Screen();
    const std::wstring before = Shown();
    // Deactivation alone (the slide out) neither sends "off" nor stops the ticks.
    screen->OnDeactivate();
    // Being deactivated is not the end of a run: it stays in progress, the board has heard only
    // the "on", and the timer entry remains.
    EXPECT_TRUE(screen->IsCalibrating());
    EXPECT_EQ(switches_.size(), 1u);
    EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(screen, CalibrationScreen::kTickMs));
    Tick();
    // The second tick moves the compass from 30 to 60 and the levels from 2 to 1, so the display
    // really goes on and isn't merely left standing.
    EXPECT_NE(Shown(), before);
    screen->OnActivate();
    // The screen is not kept once left: it goes with its run, and the board gets its "off".
    Run(CGUICommandPtr(new Commands::BackScreenCommand()));
    // The slide has to finish before the old screen goes and "off" is sent. The pointer taken
    // above must not be used from here on.
    RunSlide();
    EXPECT_NE(CurrentId(), id);
    ASSERT_EQ(switches_.size(), 2u);
    EXPECT_EQ(switches_[1].substr(switches_[1].size() - 3), "off");
    // 30 ticks outlast even a full compass run of 24, so a run that had survived its screen would
    // send a second "off" or beep. None has sounded so far either, as the compass got only to 60
    // of the 90 degrees a beep needs.
    for (int tick = 0; tick < 30; ++tick) Tick();
    EXPECT_EQ(switches_.size(), 2u);
    EXPECT_TRUE(played_.empty());
  }
}

TEST_F(CalibrationScreensTest, RefusedStartsShowWhyAndStayIdle) {
  struct Case {
    int id;
    bool connected;
    int reply;
    std::wstring message;
  };
  // Replies 3, 4 and 0 have words of their own in the message. One without words, such as 9,
  // leaves that line empty but keeps both line breaks, and the whole text is compared exactly.
  const Case cases[] = {
      {286, false, 1, L"Can't start compass calibration!\nThere are no connection with GNSS board."},
      {286, true, 3, L"Can't start compass calibration!\ntimeout\n"},
      {286, true, 4, L"Can't start compass calibration!\nwrong command\n"},
      {286, true, 0, L"Can't start compass calibration!\nfalse\n"},
      {286, true, 9, L"Can't start compass calibration!\n\n"},
      {287, false, 1, L"Can't start inclinometer calibration!\nThere are no connection with GNSS board."},
      {287, true, 3, L"Can't start inclinometer calibration!\ntimeout\n"},
      {287, true, 4, L"Can't start inclinometer calibration!\nwrong command\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.reply));
    connected_ = c.connected;
    reply_ = c.reply;
    switches_.clear();
    Open(c.id);
    PressStartCancel();
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(MessageText(), c.message);
    EXPECT_EQ(ButtonCaption(), L"Start");
    // Nothing is sent without the board; a refused "on" is never followed by an "off".
    EXPECT_EQ(switches_.size(), c.connected ? 1u : 0u);
    for (int tick = 0; tick < 3; ++tick) Tick();
    EXPECT_EQ(Shown(), L"0");
    EXPECT_EQ(switches_.size(), c.connected ? 1u : 0u);
    // The box is closed before the next case; if it stayed up, the next MessageShown() would be
    // satisfied by the old message.
    CKP4Window::HideMessageBox(window_->GetFirstMessageBox());
  }
}

}  // namespace
