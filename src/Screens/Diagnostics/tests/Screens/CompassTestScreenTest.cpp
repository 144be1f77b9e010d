// The compass test on its real screen against a scripted receiver: calibration first on a fresh
// device, the 24-second calibration with its guide and sounds, both refusals, the four
// measurements with the verdict, and a heading that was never read.

#include <cstdlib>

#include "Controls/Labels/CKP4LabelControl.h"
#include "DiagnosticsScreensFixture.h"
#include "LoggedLines.h"
#include "ScriptedReceiver.h"
#include "Screens/Diagnostics/Controls/CKP4CompassCalibrationControl.h"
#include "Screens/Diagnostics/Controls/CKP4CompassMeasurementControl.h"
#include "Diagnostics/Helpers/CKP4AudioManager.h"
#include "Diagnostics/Models/CKP4CompassTestResultCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Diagnostics/Models/TestResultsIni.h"
#include "Screens/Diagnostics/Screens/CKP4CompassTestScreen.h"

using namespace Diagnostics;

namespace {

class CompassTestScreenTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    TestResultsIni().Clear();
    Model()->Load(false);
    receiver_ = std::make_shared<ScriptedReceiver>();
    Helpers::SetReceiverAccess(receiver_);
    CKP4AudioManager::SetPlaybackSink([this](const std::wstring& path) { played_.push_back(path); });
  }
  void TearDown() override {
    CKP4AudioManager::SetPlaybackSink({});
    Helpers::SetReceiverAccess(nullptr);
    DiagnosticsScreensTest::TearDown();
    TestResultsIni().Clear();
  }
  static Models::CKP4CompassTestResultCombinedModel* Model() {
    return CKP4LocalTestsModel::GetInstance().GetModelAs<Models::CKP4CompassTestResultCombinedModel>(70);
  }
  Screens::CKP4CompassTestScreen* Screen() { return dynamic_cast<Screens::CKP4CompassTestScreen*>(Current()); }
  void Press(CKP4ButtonControl* button) {
    ASSERT_NE(button, nullptr);
    Run(button->GetCommand());
  }
  void Tick() {
    clock_.Advance(1000);
    Step();
  }
  std::wstring ResultsCaption() { return Screen()->GetResultsButton()->GetCaption().ToWide(); }
  std::wstring Verdict() { return Screen()->GetResultLabel()->GetLabel()->GetText().ToWide(); }

  std::shared_ptr<ScriptedReceiver> receiver_;
  std::vector<std::wstring> played_;
};

TEST_F(CompassTestScreenTest, AFreshDeviceCalibratesFirstWithGuideSoundsAndOneSwitchOff) {
  Show(70);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(ResultsCaption(), L"Undefined");
  EXPECT_EQ(Verdict(), L"");
  EXPECT_TRUE(Screen()->GetResultsButton()->IsDisabled());
  EXPECT_FALSE(Screen()->GetResultsButton()->IsGrayedOut()) << "disabled, not drawn grey";
  Press(ButtonNamed(L"Start"));
  Controls::CKP4CompassCalibrationControl* box = Screen()->GetCalibrationBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsLocked());
  EXPECT_FALSE(box->IsCounting());
  EXPECT_EQ(Screen()->GetMeasurementBox(), nullptr);
  // The instructions are shown as written; the label, not the text, breaks them into lines.
  EXPECT_EQ(box->GetMessageLabel()->GetLabel()->GetText().ToWide(),
            L"While holding Orvante Y.Q. level/flat, slowly make two complete (360 egrees) rotations. Each rotation "
            L"should take about 12 seconds. Use Rotation Guide to adjust your rotation. Calibration will "
            L"automatically stop in 24 seconds.");
  EXPECT_TRUE(box->GetMessageLabel()->GetLabel()->IsWordWrap());

  Press(box->GetStartButton());
  EXPECT_EQ(receiver_->switches, std::vector<std::string>{"compass on"});
  std::vector<std::wstring> guide;
  for (int step = 0; step < 24; ++step) {
    Tick();
    guide.push_back(box->GetStartButton()->GetCaption().ToWide());
  }
  std::vector<std::wstring> expected;
  for (int angle = 30; angle <= 720; angle += 30) expected.push_back(std::to_wstring(angle > 360 ? angle - 360 : angle));
  EXPECT_EQ(guide, expected);
  EXPECT_EQ(played_.size(), 8u);
  EXPECT_NE(played_.front().find(L"Sounds/gprs_status.wav"), std::wstring::npos);
  EXPECT_FALSE(box->IsLocked());
  EXPECT_FALSE(box->IsCounting());
  EXPECT_TRUE(Model()->IsCalibrated());
  EXPECT_FALSE(Model()->IsCalibrationFailed());
  for (int step = 0; step < 3; ++step) Tick();
  EXPECT_EQ(receiver_->switches, (std::vector<std::string>{"compass on", "compass off"}));
}

TEST_F(CompassTestScreenTest, RefusedCalibrationsShowWhyAndLeaveTheStateAlone) {
  struct Case {
    bool connected;
    int reply;
    std::wstring message;
  };
  const Case cases[] = {
      {false, 1, L"Can't start compass calibration!\nThere is no connection with GNSS board."},
      {true, 3, L"Can't start compass calibration!\ntimeout"},
      {true, 0, L"Can't start compass calibration!\nfalse"},
  };
  Show(70);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    receiver_->connected = c.connected;
    receiver_->reply = c.reply;
    receiver_->switches.clear();
    played_.clear();
    Press(ButtonNamed(L"Re-calibrate"));
    Controls::CKP4CompassCalibrationControl* box = Screen()->GetCalibrationBox();
    Press(box->GetStartButton());
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(MessageText(), c.message);
    EXPECT_FALSE(box->IsLocked());
    EXPECT_FALSE(box->IsCounting());
    for (int step = 0; step < 3; ++step) Tick();
    EXPECT_TRUE(played_.empty());
    EXPECT_TRUE(Model()->IsCalibrationFailed());
    EXPECT_FALSE(Model()->IsCalibrated());
    // Never switched off: the board did not switch it on.
    EXPECT_EQ(receiver_->switches, c.connected ? std::vector<std::string>{"compass on"} : std::vector<std::string>{});
  }
}

TEST_F(CompassTestScreenTest, FourMeasurementsAQuarterTurnApartPassAndNaNShowsAsSuch) {
  // Calibrated in an earlier session.
  TestResultsIni().SetValue(L"Compass Test", L"Calibration", L"1");
  Show(70);
  ASSERT_TRUE(Model()->IsCalibrated());
  receiver_->headings = {300, 210, 120, 30};
  Press(ButtonNamed(L"Start"));
  EXPECT_EQ(Screen()->GetCalibrationBox(), nullptr);
  Controls::CKP4CompassMeasurementControl* box = Screen()->GetMeasurementBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetMessageLabel()->GetLabel()->GetText().ToWide(),
            L"Please place the device in the any position and click the \"Measure\" button.");
  for (int press = 0; press < 3; ++press) {
    Press(box->GetMeasureButton());
    EXPECT_TRUE(box->IsLocked());
    EXPECT_EQ(box->GetMessageLabel()->GetLabel()->GetText().ToWide(),
              L"Please rotate the device by 90 degrees and click the \"Measure\" button.");
  }
  EXPECT_EQ(ResultsCaption(), L"Undefined");
  Press(box->GetMeasureButton());
  EXPECT_FALSE(box->IsLocked());
  EXPECT_EQ(ResultsCaption(), L"(300\u00B0) (210\u00B0) (120\u00B0) (30\u00B0)");
  EXPECT_EQ(Verdict(), L"OK");
  {
    // A fifth press (a double tap) reads and logs the heading, and finds nothing to store into.
    TestSupportLog::LoggedLines log;
    Press(box->GetMeasureButton());
    EXPECT_EQ(log.Count("(CKP4CompassMeasurementControl) OnMeasure: Azimuth = "), 1u) << log.Text();
    Screen()->UpdateResults();
    EXPECT_EQ(ResultsCaption(), L"(300\u00B0) (210\u00B0) (120\u00B0) (30\u00B0)");
  }

  // A new run replaces the box; a heading the receiver never gave fails its measurement.
  receiver_->headings = {271.4, 181, 92.9};
  Press(ButtonNamed(L"Start"));
  box = Screen()->GetMeasurementBox();
  for (int press = 0; press < 4; ++press) Press(box->GetMeasureButton());
  EXPECT_EQ(ResultsCaption(), L"(271\u00B0) (181\u00B0) (92\u00B0) (NaN\u00B0)");
  EXPECT_EQ(Verdict(), L"!");
  // Leaving the screen writes the run.
  Show(380);
  EXPECT_NE(ReadWhole(ResultsFile()).find("[Compass Test]"), std::string::npos);
}

// The box's controls are the box's own: a remote-control peer does not find them on the screen;
// the program's own walks, which set YQ_AUTOMATION_WALK_OBJECTS, do.
TEST_F(CompassTestScreenTest, OnlyTheWalksReachTheControlsInsideTheMeasurementBox) {
  TestResultsIni().SetValue(L"Compass Test", L"Calibration", L"1");
  Show(70);
  Press(ButtonNamed(L"Start"));
  Controls::CKP4CompassMeasurementControl* box = Screen()->GetMeasurementBox();
  ASSERT_NE(box, nullptr);
  const std::string id = box->GetMeasureButton()->GetAutoTestId();
  EXPECT_EQ(Screen()->FindAutoTestObject(id), nullptr) << id;
  ::setenv("YQ_AUTOMATION_WALK_OBJECTS", "1", 1);
  AutoTests::IAutoTestIdentifiable* walked = Screen()->FindAutoTestObject(id);
  ::unsetenv("YQ_AUTOMATION_WALK_OBJECTS");
  EXPECT_EQ(walked, static_cast<AutoTests::IAutoTestIdentifiable*>(box->GetMeasureButton())) << id;
}

TEST_F(CompassTestScreenTest, AnUndefinedResultKeepsTheVerdictOfTheLastRun) {
  for (std::size_t i = 0; i < 4; ++i)
    TestResultsIni().SetValue(L"Compass Test", L"Measurement #" + std::to_wstring(i + 1), std::to_wstring(300 - 90 * i));
  Model()->Load(false);
  Show(70);
  ASSERT_NE(Screen(), nullptr);
  ASSERT_EQ(Verdict(), L"OK");
  // A later measurement below zero counts as not taken: the run is incomplete.
  auto& last = dynamic_cast<Models::CKP4CompassTestResultPartialModel&>(*Model()->GetPartials().back());
  last.SetAzimuth(-0.5);
  Screen()->UpdateResults();
  EXPECT_EQ(ResultsCaption(), L"Undefined");
  EXPECT_EQ(Verdict(), L"OK");
}

TEST_F(CompassTestScreenTest, TheResultsShownAreThoseHeldWhenTheContentIsBuilt) {
  // The models hold a run that the in-memory document does not: the screen shows the run, and
  // the reading of the document on activation does not redraw it.
  TestResultsIni().Clear();
  double azimuth = 300;
  for (auto& partial : Model()->GetPartials()) {
    dynamic_cast<Models::CKP4CompassTestResultPartialModel&>(*partial).SetAzimuth(azimuth);
    azimuth -= 90;
  }
  Show(70);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(ResultsCaption(), L"(300\u00B0) (210\u00B0) (120\u00B0) (30\u00B0)");
  EXPECT_EQ(Verdict(), L"OK");
  EXPECT_EQ(Model()->GetResult(), Incomplete) << "activation read the empty document";
}

}  // namespace
