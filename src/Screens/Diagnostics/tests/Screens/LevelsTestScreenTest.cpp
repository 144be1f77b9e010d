// The levels test on its real screen against a scripted receiver: the ±2° rule, the inclinometer
// calibration's countdown, the automated walk, Cancel in the middle of it, a prompt replaced
// while open, and a measurement without the board.

#include <cmath>

#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "DiagnosticsScreensFixture.h"
#include "ScriptedReceiver.h"
#include "Screens/Diagnostics/Commands/CKP4LevelsTestCommands.h"
#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"
#include "Diagnostics/Models/CKP4LevelsTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Diagnostics/Models/TestResult.h"
#include "Diagnostics/Models/TestResultsIni.h"
#include "Screens/Diagnostics/Screens/CKP4LevelsCalibrationControl.h"
#include "Screens/Diagnostics/Screens/CKP4LevelsTestScreen.h"

using namespace Diagnostics;

namespace {

using Area = Models::CKP4LevelAreaTestPartialModel;

// The fixture puts the levels model, the stored results and the receiver into a known state, then
// drives the screen by running the commands behind its buttons. Time moves through Tick alone, so
// a countdown's steps can be checked one by one.
class LevelsTestScreenTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    // The model belongs to a singleton and outlives a test. The store is emptied first and the
    // model loaded after it, so verdicts left by an earlier test are not read back.
    TestResultsIni().Clear();
    Model()->Load(false);
    receiver_ = std::make_shared<ScriptedReceiver>();
    Helpers::SetReceiverAccess(receiver_);
  }
  void TearDown() override {
    // Receiver access is set through a free function and is not owned by the fixture, so the
    // scripted receiver has to be taken out before the next test.
    Helpers::SetReceiverAccess(nullptr);
    DiagnosticsScreensTest::TearDown();
    TestResultsIni().Clear();
  }
  static Models::CKP4LevelsTestCombinedModel* Model() {
    return CKP4LocalTestsModel::GetInstance().GetModelAs<Models::CKP4LevelsTestCombinedModel>(77);
  }
  // Takes a zero-based index, while the prompts count from one: index 3 is Area #4. There is no
  // bounds check, so the index must lie within the model's partials.
  static Area* AreaAt(int index) {
    auto it = Model()->GetPartials().begin();
    std::advance(it, index);
    return static_cast<Area*>(it->get());
  }
  Screens::CKP4LevelsTestScreen* Screen() { return dynamic_cast<Screens::CKP4LevelsTestScreen*>(Current()); }
  // The flag goes into the stored results before the screen opens, and the assertion confirms that
  // the model took it up. A failed assertion leaves this helper but not the calling test.
  void ShowCalibrated() {
    TestResultsIni().SetValue(L"Levels Test", L"Calibration", L"1");
    Show(77);
    ASSERT_TRUE(Model()->IsCalibrated());
  }
  void Press(CKP4ButtonControl* button) {
    ASSERT_NE(button, nullptr);
    Run(button->GetCommand());
  }
  void PressArea(int index) {
    auto* button = dynamic_cast<CKP4IconButtonControl*>(AreaAt(index)->GetControl());
    ASSERT_NE(button, nullptr);
    Run(button->GetCommand());
  }
  void Tick() {
    clock_.Advance(1000);
    Step();
  }
  // An empty string stands for both no box at all and a box that exists but is not locked, so a
  // test that must tell them apart checks GetLockControl as well.
  std::wstring Prompt() {
    Controls::CKP4ApplicationLockControl* box = Screen()->GetLockControl();
    return box && box->IsLocked() ? box->GetMessageLabel()->GetLabel()->GetText().ToWide() : L"";
  }
  // Needs the screen to be shown, because each area's button is dereferenced without a null check.
  std::vector<std::wstring> AreaCaptions() {
    std::vector<std::wstring> captions;
    for (auto& area : Model()->GetPartials())
      captions.push_back(dynamic_cast<CKP4IconButtonControl*>(area->GetControl())->GetCaption().ToWide());
    return captions;
  }
  static std::wstring PromptFor(int area) {
    return L"Please place the device into Area #" + std::to_wstring(area) + L" and press measure button.";
  }
  std::shared_ptr<ScriptedReceiver> receiver_;
};

// Calls the rule directly with numbers, without a screen or a measurement. Area index 2 expects a
// second tilt of 20, so 21.9 is 1.9 off and passes; index 3 expects a first tilt of -20, so -22 is
// exactly 2 off and fails.
TEST_F(LevelsTestScreenTest, EachValueMustLieStrictlyWithinTwoDegrees) {
  struct Case {
    int area;
    double tilt1, tilt2, rotation;
    int result;
  };
  // Comparisons with NaN are false, so a missing rotation cannot count as within range: the last
  // case fails although its tilts match the area exactly.
  const double nan = std::nan("");
  const Case cases[] = {
      {1, 19.0, -1.5, 1.9, Passed},  {1, 18.0, -1.5, 1.9, Failed},  // 18 is not above 20 - 2
      {0, 0, 0, 2.0, Failed},        {0, 0, 0, -2.0, Failed},       {0, 1.999, -1.999, 0, Passed},
      {2, 0, 21.9, 0, Passed},       {3, -22.0, 0, 0, Failed},      {4, 0, -20, nan, Failed},
  };
  for (const Case& c : cases) {
    // Labels a failure with area and first tilt in one number: area 1 at 19 degrees shows as 1019.
    SCOPED_TRACE(c.area * 1000 + c.tilt1);
    EXPECT_EQ(Diagnostics::Commands::LevelsTest::EvaluateArea(*AreaAt(c.area), c.tilt1, c.tilt2, c.rotation), c.result);
  }
}

TEST_F(LevelsTestScreenTest, UncalibratedStartsCalibrateWithAThreeSecondCountdown) {
  Show(77);
  const float seventh = Current()->GetBuilder().GetLayout().GetButtonWidthWhole() / 7;
  for (auto& area : Model()->GetPartials())
    EXPECT_FLOAT_EQ(dynamic_cast<CKP4IconButtonControl*>(area->GetControl())->GetWidth(), seventh);
  // Without a calibration, pressing an area opens the calibration box instead of the measuring
  // prompt, hence the empty prompt on the next line.
  PressArea(2);
  EXPECT_EQ(Prompt(), L"");
  Screens::CKP4LevelsCalibrationControl* box = Screen()->GetCalibrationBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsLocked());
  Press(box->GetStartButton());
  EXPECT_EQ(receiver_->switches, std::vector<std::string>{"imu on"});
  std::vector<std::wstring> captions;
  // Three ticks bring the caption down to 0 seconds, but the box is still locked and nothing is
  // calibrated yet. The fourth tick is the one that finishes, so a count of N takes N + 1 ticks.
  for (int step = 0; step < 3; ++step) {
    Tick();
    captions.push_back(box->GetStartButton()->GetCaption().ToWide());
  }
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"Please Wait 2 Seconds", L"Please Wait 1 Seconds",
                                                 L"Please Wait 0 Seconds"}));
  EXPECT_TRUE(box->IsLocked());
  EXPECT_FALSE(Model()->IsCalibrated());
  Tick();
  EXPECT_FALSE(box->IsLocked());
  EXPECT_TRUE(Model()->IsCalibrated());
  // The calibration mode is switched on once and off once, and orientation is started once by the
  // end of the count.
  EXPECT_EQ(receiver_->switches, (std::vector<std::string>{"imu on", "imu off"}));
  EXPECT_EQ(receiver_->orientationStarts, 1);

  // Refused: the box closes at once and the test stays as it was.
  receiver_->reply = 3;
  Press(ButtonNamed(L"Re-calibrate"));
  // The box is asked for again after the button is pressed, so the pointer from the finished
  // calibration is not relied on.
  box = Screen()->GetCalibrationBox();
  Press(box->GetStartButton());
  EXPECT_EQ(MessageText(), L"Can't start inclinometer calibration!\ntimeout");
  EXPECT_FALSE(box->IsLocked());
  EXPECT_FALSE(box->IsCounting());
  // A refused second calibration sets the failed mark without taking away the calibration already
  // held, so both flags are true together.
  EXPECT_TRUE(Model()->IsCalibrationFailed());
  EXPECT_TRUE(Model()->IsCalibrated());
}

TEST_F(LevelsTestScreenTest, TheAutomatedWalkPromptsEveryAreaInOrderAndCancelKeepsTheRest) {
  ShowCalibrated();
  // Each measurement takes one reading off the queue, so five areas need five entries.
  for (int i = 0; i < 5; ++i) receiver_->orientations.push_back({0, 0, 0});
  Press(ButtonNamed(L"Start"));
  std::vector<std::wstring> prompts;
  for (int i = 0; i < 5; ++i) {
    // The prompt is read before Measure is pressed, because the press already moves the walk on to
    // the next area.
    prompts.push_back(Prompt());
    Press(Screen()->GetMeasureButton());
  }
  EXPECT_EQ(prompts, (std::vector<std::wstring>{PromptFor(1), PromptFor(2), PromptFor(3), PromptFor(4), PromptFor(5)}));
  EXPECT_EQ(Screen()->GetLockControl(), nullptr);
  EXPECT_FALSE(Model()->IsRunning());
  // Level passes; the tilted areas read level and fail.
  EXPECT_EQ(AreaCaptions(), (std::vector<std::wstring>{L"OK", L"!", L"!", L"!", L"!"}));

  // A second walk cancelled at the third prompt: areas 1 and 2 take their new verdicts.
  receiver_->orientations = {{1, 1, 1}, {20, 0, 0}};
  Press(ButtonNamed(L"Start"));
  Press(Screen()->GetMeasureButton());
  Press(Screen()->GetMeasureButton());
  EXPECT_EQ(Prompt(), PromptFor(3));
  Controls::CKP4ApplicationLockControl* box = Screen()->GetLockControl();
  // Cancel is found as the last button in the box, so this line depends on the order in which the
  // buttons are added.
  Press(box->GetButtons().back());
  EXPECT_EQ(Screen()->GetLockControl(), nullptr);
  EXPECT_FALSE(Model()->IsRunning());
  // Area 2 turns from failed to passed with the reading of 20 degrees. Areas 3 to 5 were not
  // reached and keep the failures of the first walk.
  EXPECT_EQ(AreaCaptions(), (std::vector<std::wstring>{L"OK", L"OK", L"!", L"!", L"!"}));
}

TEST_F(LevelsTestScreenTest, APromptShownWhileOpenMeasuresTheAreaItNames) {
  ShowCalibrated();
  // The readings suit areas 4 and 5, in that order. Were the first one credited to area 1, which
  // expects a level device, it would fail.
  receiver_->orientations = {{-20, 0, 0}, {0, -20, 0}};
  Press(ButtonNamed(L"Start"));
  EXPECT_EQ(Prompt(), PromptFor(1));
  // The operator picks area 4 while the walk's first prompt is open.
  PressArea(3);
  EXPECT_EQ(Prompt(), PromptFor(4));
  Press(Screen()->GetMeasureButton());
  EXPECT_EQ(AreaAt(3)->GetResult(), Passed);
  EXPECT_EQ(AreaAt(0)->GetResult(), NotTested);
  // The walk goes on after the area measured.
  EXPECT_EQ(Prompt(), PromptFor(5));
  Press(Screen()->GetMeasureButton());
  EXPECT_EQ(AreaAt(4)->GetResult(), Passed);
  // Area 5 is the last one, so the walk ends here although areas 1 to 3 were passed over; it does
  // not go back for them.
  EXPECT_FALSE(Model()->IsRunning());
}

TEST_F(LevelsTestScreenTest, WithoutTheBoardTheMeasurementKeepsThePromptAndNoOrientationFails) {
  ShowCalibrated();
  // With the board gone the press reports an error, leaves the prompt open and stores no verdict,
  // so the same prompt can be used again once the board is back.
  receiver_->connected = false;
  PressArea(0);
  Press(Screen()->GetMeasureButton());
  EXPECT_EQ(MessageText(), L"Can not initialize inclinometer! There is no connection with GNSS board.");
  EXPECT_EQ(Prompt(), PromptFor(1));
  EXPECT_EQ(AreaAt(0)->GetResult(), NotTested);
  receiver_->connected = true;
  Press(Screen()->GetMeasureButton());
  // The board answers now, but the orientation queue is empty, so GetOrientation returns false and
  // the area counts as failed rather than untested.
  EXPECT_EQ(AreaAt(0)->GetResult(), Failed);
  EXPECT_EQ(Screen()->GetLockControl(), nullptr);
  // Leaving the screen writes the verdicts.
  Show(380);
  EXPECT_NE(ReadWhole(ResultsFile()).find("[Levels Test]"), std::string::npos);
}

}  // namespace
