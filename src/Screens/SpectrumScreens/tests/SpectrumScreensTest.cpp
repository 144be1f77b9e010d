// The spectrum screens in a screen world over the real settings model: the analyzer's idle
// table, a run from "Start" through the countdown and "Receiving data..." to the filled table and
// the screenshot walk over the spectrum analyzer, "Stop" inside the countdown, and the spectrum
// analyzer's header lines, strips and band keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Labels/KP4LabelControlWithCaption.h"
#include "Controls/Tables/CKP4Table.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Controls/Window/CKP4Window.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/tests/SettingsWorldTest.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Receiver/ScriptedMeasurementService.h"
#include "Screens/Bases/AntennaCalibrationScreenArgs.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"
#include "Screens/SpectrumScreens/CKP4CalibratingSpectrum.h"
#include "Screens/SpectrumScreens/CKP4SpectrumUploadToFTPServerSettings.h"
#include "Screens/SpectrumScreens/EnvironmentAnalyzerScreen.h"
#include "Screens/SpectrumScreens/GalleryStoredTests.h"
#include "Screens/SpectrumScreens/SpectrumAnalyzerScreen.h"
#include "Screens/SpectrumScreens/SpectrumAverageScreen.h"
#include "Screens/SpectrumScreens/SpectrumDifferenceScreen.h"
#include "Screens/SpectrumScreens/SpectrumFilesScreen.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"
#include "Screens/SpectrumScreens/SpectrumScreensRegistration.h"
#include "Screens/SpectrumScreens/SpectrumSelectAnalysisScreen.h"
#include "Screens/SpectrumScreens/SpectrumSettingsScreens.h"
#include "Services/FtpPusher/FtpServerSettings.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Mjd.h"
#include "SpectrumFixtures.h"
#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "SpectrumModel/SpectrumCalibration.h"

namespace {

using SCREEN_MODEL::EnvironmentAnalyzerModel;
using namespace Gnss::FrequencyBand;

// Puts a scripted measurement service behind the program's analyzer model, so a run delivers
// snapshot_ instead of a receiver's data, and collects every screenshot request in shots_. Tests
// open a screen with Show, move time with Advance and act through Press, Tap and Run. The model is
// shared by the whole program, which is why SetUp and TearDown put its service, flag and hooks in
// a known state.
class SpectrumScreensTest : public SettingsWorldTest {
 protected:
  void SetUp() override {
    SettingsWorldTest::SetUp();
    ASSERT_TRUE(SpectrumScreensRegistered());
    // The test keeps this pointer and the script holds the same object, so figures set on
    // snapshot_ later in a test reach the next run.
    snapshot_ = SpectrumFixtures::MakeSnapshot(2400);
    SCREEN_MODEL::MeasurementScript script;
    script.spectrumSnapshot = snapshot_;
    script.gnssSnapshot = std::make_shared<WQRM::GnssAnalysisSnapshot>();
    service_ = std::make_shared<SCREEN_MODEL::ScriptedMeasurementService>(script);
    Model().ReplaceMeasurementService(service_);
    // With the flag set the analyzer would start a run as soon as it opens. Tests that want this
    // turn it on themselves.
    Model().startOnOpen = false;
    // Takes the place of the real screenshot service. Each entry is "screen id, title, kind", for
    // example "356 GPSL1 6", so a single comparison of shots_ checks which screens were
    // photographed and in which order. Returning true reports the picture as taken.
    Commands::ScreenshotCreatingCommand::SetService([this](const std::wstring&, int kind, bool) {
      shots_.push_back(std::to_string(Current()->GetScreenId()) + " " + Current()->GetTitle().ToUtf8() + " " +
                       std::to_string(kind));
      return true;
    });
    // Leaves GPS L1 and GLN L1 as the recorded bands, the same two the snapshot holds, so the walk
    // visits the spectrum analyzer exactly twice.
    for (const char* band : {"GPS_L2", "GPS_L5", "GLN_L2", "GLN_L3"}) Set(std::string(kRecord) + band, L"off");
  }
  // The measurement is stopped before its service is replaced, and the base class is torn down
  // last, after the hooks are cleared.
  void TearDown() override {
    Model().StopMeasurement();
    // The model outlives the test; the next test's screens find a service with nothing measured.
    Model().ReplaceMeasurementService(std::make_shared<SCREEN_MODEL::ScriptedMeasurementService>());
    // The screenshot function holds a pointer to this test object, and source providers may do so
    // too. Both are static, so leaving them set would let the next test call into a destroyed
    // fixture.
    Commands::ScreenshotCreatingCommand::SetService({});
    SpectrumAnalyzerScreen::SetSourceProvider({});
    SettingsWorldTest::TearDown();
  }

  static EnvironmentAnalyzerModel& Model() {
    return *SCREEN_MODEL::GetProgramScreenModel<EnvironmentAnalyzerModel>();
  }
  // Takes the full setting id and the value as text, so numbers and switches are written as "5",
  // "on" or "off".
  static void Set(const std::string& id, const wchar_t* value) {
    Settings::SetValueTextById(id, value, Settings::kStoreAndMap);
  }
  // Opens the screen without arguments and lets the switch finish. The result is null when the
  // current screen is then of another type, so callers check it before use.
  template <class Screen>
  Screen* Show(int id) {
    manager_->SwitchToScreen(id, nullptr, 0);
    RunSlide();
    RunUntilIdle();
    return dynamic_cast<Screen*>(Current());
  }
  // Moves the clock once by the whole amount and then runs a single step. Tests that must see
  // states in between therefore loop over small advances, and Advance(0) handles what is already
  // due without any time passing.
  void Advance(int ms) {
    clock_.Advance(ms);
    Step();
    RunUntilIdle();
  }
  // Finds the control by its automation id and taps the middle of its area, so the press takes the
  // same route as a finger. A failed ASSERT here leaves only this helper, not the test; callers
  // that cannot go on wrap it in ASSERT_NO_FATAL_FAILURE.
  void Press(const std::string& automationId) {
    auto* object = Current() ? Current()->FindAutoTestObject(automationId) : nullptr;
    ASSERT_NE(object, nullptr) << "no control " << automationId;
    auto* control = dynamic_cast<CGUIObject*>(object);
    ASSERT_NE(control, nullptr);
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  // The same tap for a control the test already holds, such as the buttons of the message screen.
  void Tap(const CGUIObject* control) {
    ASSERT_NE(control, nullptr);
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  // Sends the command through the handler's queue as a button would, instead of calling it
  // directly, and returns once the queue is worked off.
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  // Null while another screen is shown, as during the screenshot walk, so loops that run across
  // the walk test the pointer on every pass.
  EnvironmentAnalyzerScreen* Analyzer() const { return dynamic_cast<EnvironmentAnalyzerScreen*>(Current()); }

  static constexpr const char* kRecord = "Stng/Gnss/Spectrum/WhatToRecord/";
  std::shared_ptr<WQRM::IFSpectrumSnapshot> snapshot_;
  std::shared_ptr<SCREEN_MODEL::ScriptedMeasurementService> service_;
  std::vector<std::string> shots_;
};

TEST_F(SpectrumScreensTest, IdleAnalyzerShowsTheBandsAndTheSettingsLines) {
  auto* screen = Show<EnvironmentAnalyzerScreen>(SpectrumScreenIds::kAnalyzer);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Spectrum Analysis");
  EXPECT_EQ(screen->GetStatusText(), Model().GetIdleText());
  EXPECT_EQ(screen->GetCellText(0, 0), L"GPS L1");
  EXPECT_EQ(screen->GetCellText(5, 0), L"GLN L3");
  EXPECT_EQ(screen->GetCellText(0, 1), L"") << "no result yet";
  // The captions belong to the settings lines under the table, in this order from top to bottom.
  const wchar_t* captions[] = {L"Spectrum settings:", L"GNSS settings:", L"Power settings:"};
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(screen->GetSettingsRow(row)->GetCaptionLabel()->GetLabel()->GetText().ToWide(), captions[row]);
  EXPECT_FALSE(screen->IsTicking());
  // The band column gives 28 pixels to the two headers that are cut at 152 and 142.
  const float widths[] = {74, 164, 158, 132, 132, 132};
  for (int column = 0; column < 6; ++column)
    EXPECT_FLOAT_EQ(screen->GetTable()->GetColumnModel()->GetColumnWidth(column), widths[column]) << column;
  // The rows take the grid's own gap, none of their own: the table and the first settings line
  // stand right under the row before them.
  const float gap = screen->GetBuilder().GetGrid().defaultRowGap;
  const KP4LabelControlWithCaption* first = screen->GetSettingsRow(0);
  EXPECT_FLOAT_EQ(first->GetRelYPos() - (screen->GetTable()->GetRelYPos() + screen->GetTable()->GetHeight()), gap);
  EXPECT_FLOAT_EQ(screen->GetSettingsRow(1)->GetRelYPos() - (first->GetRelYPos() + first->GetHeight()), gap);
}

// Follows one whole run: the countdown, the reception, the ticking run, the walk with its five
// pictures and the return with a filled table. The steps build on each other, so the checks that
// later ones depend on are ASSERTs.
TEST_F(SpectrumScreensTest, ARunCountsDownFillsTheTableAndPhotographsEachRecordedBand) {
  // The receiver's spectrum as the spectrum analyzer reads it (there is no board here).
  SpectrumAnalyzerScreen::SetSourceProvider([this] {
    auto source = std::make_shared<WQRM::IFSpectrum>(nullptr);
    source->SetSnapshot(snapshot_);
    return source;
  });
  // The two GNSS screens of the walk, recorded by default, stand in for the program's.
  RegisterScreen(SpectrumScreenIds::kSatellites, L"Satellites", &CreateScreen<DummyScreen>, 8, 0);
  RegisterScreen(SpectrumScreenIds::kPolarPlot, L"Polar Plot", &CreateScreen<DummyScreen>, 8, 0);
  Set("Stng/Gnss/Duration/Delay", L"2");
  ASSERT_NE(Show<EnvironmentAnalyzerScreen>(SpectrumScreenIds::kAnalyzer), nullptr);
  Press("Start");
  // No time passes here: the press only starts the series, and the first step writes the full
  // delay into the status field.
  Advance(0);
  EXPECT_EQ(Analyzer()->GetStatusText(), L"Waiting for 2 sec");
  Advance(1000);
  EXPECT_EQ(Analyzer()->GetStatusText(), L"Waiting for 1 sec");
  // The text may be gone again before the loop ends, so the flag remembers that it was seen at
  // least once.
  bool receiving = false;
  // At most 10 passes of 500 ms cover the one second of delay still left and the start of the run.
  // The limit turns a run that never begins into a failure instead of an endless loop.
  for (int i = 0; i < 10 && Analyzer() && !Analyzer()->IsTicking(); ++i) {
    Advance(500);
    receiving = receiving || (Analyzer() && Analyzer()->GetStatusText() == L"Receiving data...");
  }
  EXPECT_TRUE(receiving);
  ASSERT_TRUE(Analyzer() && Analyzer()->IsTicking());
  EXPECT_EQ(Analyzer()->GetCellText(0, 1), L"") << "the results of the run before are dropped";
  // Stops at the fifth picture, so the expected list is compared before anything else can add to
  // it. The time limit is 20 seconds of the test clock.
  for (int i = 0; i < 20 && shots_.size() < 5; ++i) Advance(1000);
  // The analyzer itself comes first, then the two GNSS screens, then screen 356 once for each
  // recorded band, with the band as its title.
  ASSERT_EQ(shots_, (std::vector<std::string>{"97 Spectrum Analysis 6", "372 Satellites 6", "355 Polar Plot 6",
                                              "356 GPSL1 6", "356 GLNL1 6"}));
  for (int i = 0; i < 5 && Current()->GetScreenId() != SpectrumScreenIds::kAnalyzer; ++i) Advance(100);
  ASSERT_NE(Analyzer(), nullptr) << "the walk returns to the analyzer";
  RunSlide();
  // Row 0 is GPS L1 with an interference of 12.3, row 3 is GLN L1 with an AGC RMS of 1.4. The RMS
  // of GPS L1 is 0.8 and stays below the limit, so its cell reports colour 0.
  EXPECT_EQ(Analyzer()->GetCellText(0, 1), L"12.3");
  EXPECT_EQ(Analyzer()->GetCellText(3, 2), L"1.4");
  EXPECT_NE(Analyzer()->GetCellColour(3, 2), 0u) << "RMS above 1.0 in dark red";
  EXPECT_EQ(Analyzer()->GetCellColour(0, 2), 0u);
  EXPECT_FALSE(Model().IsMeasuring()) << "one pass asked for, one done";
}

// startOnOpen stands for a run asked for from outside the analyzer. The run has to clear it, since
// the analyzer may be opened again and would then start once more.
TEST_F(SpectrumScreensTest, ARunTheSurveyStartedReturnsToTheActionScreenAlsoWithoutPictures) {
  RegisterScreen(SpectrumScreenIds::kActionScreen, L"Action Screen", &CreateScreen<HomeStandIn>, 8, 0);
  Set("Stng/Gnss/Duration/Delay", L"0");
  // With recording off no pictures are taken, and the way back must not depend on a walk that does
  // not happen.
  Set("Stng/Share/Spectrum/RecordInSDMemory", L"off");
  Model().startOnOpen = true;
  ASSERT_NE(Show<EnvironmentAnalyzerScreen>(SpectrumScreenIds::kAnalyzer), nullptr);
  // Runs until the program leaves the analyzer by itself, for 15 seconds of the test clock at
  // most. No button is pressed in this test.
  for (int i = 0; i < 30 && Current()->GetScreenId() == SpectrumScreenIds::kAnalyzer; ++i) Advance(500);
  RunSlide();
  EXPECT_EQ(Current()->GetScreenId(), SpectrumScreenIds::kActionScreen);
  EXPECT_FALSE(Model().startOnOpen);
  EXPECT_FALSE(Model().IsMeasuring()) << "one run, not one at every reload of the analyzer";
  EXPECT_TRUE(shots_.empty());
}

// Stops the series one second into a delay of five, so the countdown is still running and the
// service has not been asked for anything.
TEST_F(SpectrumScreensTest, StopInsideTheCountdownEndsTheSeriesAtOnce) {
  Set("Stng/Gnss/Duration/Delay", L"5");
  ASSERT_NE(Show<EnvironmentAnalyzerScreen>(SpectrumScreenIds::kAnalyzer), nullptr);
  Press("Start");
  Advance(1000);
  EXPECT_TRUE(Model().IsMeasuring());
  Press("Stop");
  EXPECT_FALSE(Model().IsMeasuring());
  EXPECT_EQ(Analyzer()->GetStatusText(), Model().GetIdleText());
  // Twelve seconds are well past the five of the delay, so a countdown that was left alive would
  // have started its run by now.
  for (int i = 0; i < 12; ++i) Advance(1000);
  EXPECT_FALSE(Analyzer()->IsTicking()) << "the cancelled countdown starts no run";
  EXPECT_TRUE(service_->GetCalls().empty());
}

// With a delay of 0 the first step already shows the reception, with no "Waiting for 0 sec" before
// it.
TEST_F(SpectrumScreensTest, AZeroDelayReceivesAtOnce) {
  Set("Stng/Gnss/Duration/Delay", L"0");
  ASSERT_NE(Show<EnvironmentAnalyzerScreen>(SpectrumScreenIds::kAnalyzer), nullptr);
  Press("Start");
  Advance(0);
  EXPECT_EQ(Analyzer()->GetStatusText(), L"Receiving data...");
  for (int i = 0; i < 4 && !Analyzer()->IsTicking(); ++i) Advance(500);
  EXPECT_TRUE(Analyzer()->IsTicking());
}

// The introduction is one text, broken between words where it reaches the screen's edge.
TEST_F(SpectrumScreensTest, CalibrationIntroductionIsOneWrappedText) {
  auto* screen = Show<CKP4CalibratingSpectrum>(SpectrumScreenIds::kCalibration);
  ASSERT_NE(screen, nullptr);
  const CGUIText* intro = nullptr;
  // The screen offers no access to this label, so it is found by the first words of its text,
  // which the checks below then compare in full.
  for (unsigned i = 0; i < screen->GetNumberOfChildren() && !intro; ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(screen->GetChild(i)))
      if (label->GetLabel()->GetText().ToWide().rfind(L"Antenna calibration", 0) == 0) intro = label->GetLabel();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->GetText().ToWide(),
            L"Antenna calibration will start after delay amounts specified in GNSS/Delay. Click start and leave the "
            L"chamber. It will take 40 seconds.");
  EXPECT_TRUE(intro->IsMultiLine());
  EXPECT_TRUE(intro->IsWordWrap());
}

// The labels show their text alone; the buttons keep the hint a language file gives them.
TEST_F(SpectrumScreensTest, CalibrationButtonsKeepTheirHints) {
  using LocalizationTest::Entry;
  // The third value of an entry is the hint. The file is written before the language is chosen,
  // because choosing the language is what reads it.
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write(
      "de-DE", "LanguageName: \"Test\"\n" +
                   LocalizationTest::Group("Antenna Calibration",
                                           Entry("Start", "Start", "Starts the wait") +
                                               Entry("Cancel", "Abbruch", "Stops the calibration") +
                                               Entry("Reject", "Reject", "Keeps the old values"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  // A delay of 5 keeps the calibration in its countdown after OnStart, so the button can be read
  // as "Cancel" before anything is measured.
  Set("Stng/Gnss/Duration/Delay", L"5");
  auto* screen = Show<CKP4CalibratingSpectrum>(SpectrumScreenIds::kCalibration);
  // The texts are copied now and compared only after the language is put back. An ASSERT that left
  // the test in between would leave the German texts loaded for the tests that follow.
  std::wstring startHint, cancel, cancelHint, rejectHint;
  if (screen) {
    startHint = screen->GetStartButton()->GetHint().ToWide();
    rejectHint = screen->GetRejectButton()->GetHint().ToWide();
    // The start button turns into the cancel button, so both its caption and its hint must change
    // to those of the "Cancel" entry. OnCancel ends the countdown again.
    screen->OnStart();
    cancel = screen->GetStartButton()->GetCaption().ToWide();
    cancelHint = screen->GetStartButton()->GetHint().ToWide();
    screen->OnCancel();
  }
  // An unknown language reads no file and so keeps the loaded texts: an empty file clears them.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n"));
  // The language is first left and then chosen again so that the emptied file is really read; the
  // last call returns to the default language.
  GetStringResourceProvider()->SetLanguage(L"");
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(startHint, L"Starts the wait");
  EXPECT_EQ(rejectHint, L"Keeps the old values");
  EXPECT_EQ(cancel, L"Abbruch");
  EXPECT_EQ(cancelHint, L"Stops the calibration");
}

// Start turns the status field to the measuring colours; its text stays until the countdown.
TEST_F(SpectrumScreensTest, CalibrationStartKeepsTheLastStatusUntilTheCountdown) {
  Set("Stng/Gnss/Duration/Delay", L"5");
  auto* screen = Show<CKP4CalibratingSpectrum>(SpectrumScreenIds::kCalibration);
  ASSERT_NE(screen, nullptr);
  // Rejecting is the short way to a known status text, which OnStart must then leave standing
  // until the first step.
  screen->OnReject();
  screen->OnStart();
  EXPECT_EQ(screen->GetStatusText(), L"Spectrum Data Rejected");
  EXPECT_TRUE(screen->IsStatusShown());
  Advance(0);
  EXPECT_EQ(screen->GetStatusText(), L"Waiting for 5 sec");
  screen->OnCancel();
}

// The delay is waited as set, a day or more too; a negative one is no wait.
TEST_F(SpectrumScreensTest, TheAnalyzerWaitsTheDelayAsSet) {
  // 90000 seconds are 25 hours, so a wait that wrapped at a day would show 3600. The negative
  // delay goes straight to the reception.
  const struct {
    const wchar_t* delay;
    const wchar_t* shown;
  } cases[] = {{L"90000", L"Waiting for 90000 sec"}, {L"-5", L"Receiving data..."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Util::WideToUtf8(c.delay));
    Set("Stng/Gnss/Duration/Delay", c.delay);
    ASSERT_NE(Show<EnvironmentAnalyzerScreen>(SpectrumScreenIds::kAnalyzer), nullptr);
    Press("Start");
    Advance(0);
    EXPECT_EQ(Analyzer()->GetStatusText(), c.shown);
    // Ends the series before the next case, which opens the analyzer again on the same model and
    // has to find it idle.
    Press("Stop");
  }
}

// Works on the snapshot with GPS L1 and GLN L1, so the band keys have two bands to step through.
// Three strips share the 2400 samples, 800 each.
TEST_F(SpectrumScreensTest, SpectrumAnalyzerHeadersStripsAndBandKeys) {
  // The provider takes the place of the receiver's spectrum and wraps the snapshot anew at every
  // call.
  SpectrumAnalyzerScreen::SetSourceProvider([this] {
    auto source = std::make_shared<WQRM::IFSpectrum>(nullptr);
    source->SetSnapshot(snapshot_);
    return source;
  });
  Set("Stng/Gnss/Spectrum/SpectrumGraphSlices", L"3");
  Set("Stng/Gnss/Spectrum/Title", L"Roof");
  auto* screen = Show<SpectrumAnalyzerScreen>(SpectrumScreenIds::kSpectrumAnalyzer);
  ASSERT_NE(screen, nullptr);
  // Inside the brackets stand the interference 12.3 with the AGC mean 4.5, the AGC RMS 0.8, the
  // spectrum mean 31.0 and the 16 averages, followed by the measurement time.
  EXPECT_EQ(screen->BuildHeaderText(0), L"GPS L1 Int(12.3(4.5);0.8;31.0;16) 2012-03-05 09:07");
  // Only the start and the end of the second line are compared; what stands inside the brackets is
  // left open.
  EXPECT_EQ(screen->BuildHeaderText(1).substr(0, 8), L"\"Roof\" (");
  EXPECT_EQ(screen->BuildHeaderText(1).substr(screen->BuildHeaderText(1).size() - 3), L"), ");
  ASSERT_EQ(screen->GetSlices().size(), 3u);
  EXPECT_EQ(screen->GetSlices()[2]->GetFirstSample(), 1600u);
  ASSERT_EQ(screen->GetSliceGaps().size(), 2u);
  // The first strip ends at 153 and the next begins 10 pixels lower, so the gap runs from 153 to
  // 163. Three strips have two such gaps.
  EXPECT_FLOAT_EQ(screen->GetSliceGaps()[0].y1, 153.0f);
  EXPECT_FLOAT_EQ(screen->GetSliceGaps()[0].y2, 163.0f);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"GPSL1");
  // Key 23 steps to the next band and key 22 to the one before. Both go through the measured bands
  // only.
  screen->OnKeyDown(23);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"GLNL1");
  // The fixture sets no AGC mean for GLN L1, so no second bracket follows the 7.0 and the RMS of
  // 1.4 comes next.
  EXPECT_EQ(screen->BuildHeaderText(0).substr(0, 16), L"GLN L1 Int(7.0;1");
  screen->OnKeyDown(23);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"GPSL1") << "wraps to the first band";
  screen->OnKeyDown(22);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"GLNL1") << "wraps to the last band";
  // SelectBand counts through all six bands, where 2 is GPS L5, and not through the two measured
  // ones. A band without a result leaves the choice as it was.
  screen->SelectBand(2);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"GLNL1") << "GPS L5 is not in the result";
  screen->SelectBand(0);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"GPSL1");
  EXPECT_FALSE(screen->GetGraphData().GetCurveA().empty());
}

// Without a receiver the spectrum analyzer has no spectrum to show, even after the analyzer ran.
TEST_F(SpectrumScreensTest, SpectrumAnalyzerWithoutAReceiverShowsNoData) {
  // No source provider is set in this test. The model gets a snapshot from the scripted run, and
  // the spectrum analyzer must not fall back on it.
  Set("Stng/Gnss/Duration/Delay", L"0");
  Set("Stng/Share/Spectrum/RecordInSDMemory", L"off");
  ASSERT_NE(Show<EnvironmentAnalyzerScreen>(SpectrumScreenIds::kAnalyzer), nullptr);
  Press("Start");
  // Goes on while the series runs or no snapshot has arrived, so the model surely holds a result
  // when the other screen opens.
  for (int i = 0; i < 40 && (Model().IsMeasuring() || !Model().GetLastSpectrumSnapshot()); ++i) Advance(500);
  ASSERT_NE(Model().GetLastSpectrumSnapshot(), nullptr) << "the run measured";
  auto* screen = Show<SpectrumAnalyzerScreen>(SpectrumScreenIds::kSpectrumAnalyzer);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->BuildHeaderText(0), L"NO DATA");
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Unknown band");
}

TEST_F(SpectrumScreensTest, SpectrumAnalyzerWithoutAResult) {
  // The source exists but holds no snapshot, which is another case than having no receiver. Both
  // must give "NO DATA" and an unknown band.
  SpectrumAnalyzerScreen::SetSourceProvider([] { return std::make_shared<WQRM::IFSpectrum>(nullptr); });
  Set("Stng/Gnss/Spectrum/SpectrumGraphSlices", L"2");
  auto* screen = Show<SpectrumAnalyzerScreen>(SpectrumScreenIds::kSpectrumAnalyzer);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->BuildHeaderText(0), L"NO DATA");
  EXPECT_EQ(screen->BuildHeaderText(1), L"");
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Unknown band");
  ASSERT_EQ(screen->GetSlices().size(), 2u);
  // The strips are laid out even without a result: 2400 / 2 = 1200 samples each, and (480 - 10) /
  // 2 = 235 pixels of height.
  EXPECT_EQ(screen->GetSlices()[1]->GetFirstSample(), 1200u) << "2400 samples without a result";
  EXPECT_FLOAT_EQ(screen->GetSlices()[0]->GetBottom(), 235.0f);
  // With no measured band to step to, the key must leave the title alone.
  screen->OnKeyDown(23);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Unknown band");
}

// The header lines are green text drawn after the strips, straight over them: no ground of their
// own is filled behind them (green on the white reads 5.1:1, on the black curve 4.1:1).
TEST_F(SpectrumScreensTest, SpectrumAnalyzerHeaderIsGreenTextOverTheStrips) {
  SpectrumAnalyzerScreen::SetSourceProvider([] { return std::make_shared<WQRM::IFSpectrum>(nullptr); });
  // The recorder writes text calls into the same list as the other drawing calls of gfx_, and so
  // makes their order comparable.
  auto* fonts = new CFntWrapRecorder(gfx_);
  CFntWrap::SetInstance(fonts);
  // Gives every font number below 1000 a font, so the header is recorded whichever one the screen
  // draws it with.
  for (int font = 0; font < 1000; ++font)
    fonts->LoadFont(static_cast<FontResource_t>(font), "font.ttf", 22, 0);
  ASSERT_NE(Show<SpectrumAnalyzerScreen>(SpectrumScreenIds::kSpectrumAnalyzer), nullptr);
  // Drops the calls made while the screen was opening. The list then holds one full redraw, in the
  // order of painting.
  gfx_->ClearCalls();
  ScreenWorldTest::root_->InvalidateArea();
  ScreenWorldTest::root_->Redraw();
  // The recorder goes before the first ASSERT can leave the test, so it never stays behind for the
  // next one. The calls are copied from gfx_, which is not affected.
  CFntWrap::DeleteInstance();
  const std::vector<std::string> calls = gfx_->GetCalls();
  // The size of the list serves as "not found" for the header. lastLine follows the lines only
  // until the header is met, so it ends on the last line drawn before it.
  std::size_t lastLine = 0, header = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].rfind("Line", 0) == 0 && header == calls.size()) lastLine = i;
    if (calls[i].rfind("Text", 0) == 0 && calls[i].find("NO DATA") != std::string::npos) header = i;
  }
  ASSERT_LT(header, calls.size()) << "no header drawn";
  ASSERT_GT(lastLine, 0u) << "the strips' grid";
  EXPECT_LT(lastLine, header);
  // The colour must be set directly before the text, as opaque green.
  EXPECT_EQ(calls[header - 1], "SetForegroundColor 0 128 0 255");
  // Starts at the strips' last line and runs to the end of the list, so a box behind the header or
  // one painted over it would both be caught.
  for (std::size_t i = lastLine; i < calls.size(); ++i)
    EXPECT_NE(calls[i].rfind("FilledRect", 0), 0u) << "a box filled after the strips: " << calls[i];
}

// The header lines are drawn in their own font, which the screen holds while it lives (a world
// that claims no fonts at start-up would draw no header at all); its one control is an empty label
// that takes the focus and the touches.
TEST_F(SpectrumScreensTest, SpectrumAnalyzerHoldsItsHeaderFontAndItsLabelTakesTouches) {
  SpectrumAnalyzerScreen::SetSourceProvider([] { return std::make_shared<WQRM::IFSpectrum>(nullptr); });
  const FontResource_t header = FontResource_t_FromString(L"FNT_30_BOLD");
  // Taken before the screen opens, since the claim count is shared by the program and need not
  // start at 0.
  const int before = CGUIResourceManager::Instance().GetFontClaimCount(header);
  auto* screen = Show<SpectrumAnalyzerScreen>(SpectrumScreenIds::kSpectrumAnalyzer);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(CGUIResourceManager::Instance().GetFontClaimCount(header), before + 1);
  std::vector<CKP4LabelControl*> labels;
  // Walks the whole tree of controls, so a label nested in another container would be counted too
  // and break the expected one.
  const std::function<void(const CGUICompositeObject*)> collect = [&](const CGUICompositeObject* parent) {
    for (std::size_t i = 0; i < parent->GetNumberOfChildren(); ++i) {
      CGUIObject* child = parent->GetChild(i);
      if (auto* label = dynamic_cast<CKP4LabelControl*>(child)) labels.push_back(label);
      if (auto* composite = dynamic_cast<const CGUICompositeObject*>(child)) collect(composite);
    }
  };
  collect(screen);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_TRUE(labels[0]->IsFocussable());
  EXPECT_FALSE(labels[0]->IsClickThrough());
  // Leaving for the home screen destroys the analyzer, and its claim on the font has to go with
  // it.
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunSlide();
  RunUntilIdle();
  EXPECT_EQ(CGUIResourceManager::Instance().GetFontClaimCount(header), before) << "released with the screen";
}

TEST_F(SpectrumScreensTest, SummaryAverageWithoutAStoredTestShowsItsHeaderOnly) {
  // The all-zero id stands for "no test chosen", so the screen has nothing to read and shows
  // neither a description nor rows.
  Set("Stng/Gnss/Spectrum/Analysis/SpectraID", L"{00000000-0000-0000-0000-000000000000}");
  auto* screen = Show<SpectrumAverageScreen>(SpectrumScreenIds::kSummaryAverage);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Summary Average");
  EXPECT_EQ(screen->GetDescription(), L"");
  EXPECT_EQ(screen->GetRowCount(), 0);
  EXPECT_EQ(screen->GetTable()->GetColumnModel()->GetColumnCount(), 9);
  EXPECT_FLOAT_EQ(screen->GetTable()->GetColumnModel()->GetColumnWidth(0), 102.0f);
  // "Back" goes to the analyzer, not back in the history.
  Run(screen->GetBottomLineButtons().left.command);
  RunSlide();
  EXPECT_EQ(Current()->GetScreenId(), SpectrumScreenIds::kAnalyzer);
}

// The chosen stored test's bands averaged over all its measurements, under its description; a
// band the test never measured (GPS L5 here) keeps its row empty.
TEST_F(SpectrumScreensTest, SummaryAverageShowsTheChosenTestsBandMeans) {
  // The map access is opened and a map is added first, because the gallery's tests are stored in
  // the current map.
  MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
  const auto factory = MapAccess::GetMapCommandFactory();
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Site", L"S")));
  const GUID stored = SpectrumScreens::StoreGalleryTests();
  ASSERT_NE(stored, GUID{});
  Set("Stng/Gnss/Spectrum/Analysis/SpectraID", Util::GuidToBracedWString(stored).c_str());
  auto* screen = Show<SpectrumAverageScreen>(SpectrumScreenIds::kSummaryAverage);
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen->GetDescription().find(L"Rover 7"), std::wstring::npos) << Util::WideToUtf8(screen->GetDescription());
  // The description keeps the label template's text style, its alignment included; only the
  // font is the bold one.
  TextStyleValues label = TextStyleValues::FromStyle(
      screen->GetBuilder().GetControlTemplates().GetDefault_Label().GetItemHeading());
  label.SetFont(FontResource_t_FromString(L"FNT_16_BOLD"));
  EXPECT_EQ(screen->GetDescriptionLabel()->GetStoredTextStyle(), label);
  // The row of GPS L5 exists although the test has no figures for it, so GLN L1 stays in row 3
  // instead of moving up. Each band can be found by its fixed row.
  ASSERT_EQ(screen->GetRowCount(), 5);
  EXPECT_EQ(screen->GetCellText(0, 0), L"GPS L1");
  EXPECT_EQ(screen->GetCellText(0, 1), L"12.5");
  EXPECT_EQ(screen->GetCellText(2, 1), L"");
  EXPECT_EQ(screen->GetCellText(3, 0), L"GLN L1");
  EXPECT_EQ(screen->GetCellText(3, 1), L"13.3");
  // The screen is left before the map access it read from is closed. The store holder is cleared
  // as well, so the next test begins without a map.
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
}

// The summary tables keep the hints their translations give them and draw their column lines;
// the Summary Average table stands right under the description.
TEST_F(SpectrumScreensTest, SummaryTablesKeepTheirHintsAndDrawColumnLines) {
  using LocalizationTest::Entry;
  // Each of the three screens has a group of its own with a different hint, so a table that took
  // its hint from another screen's group would be noticed.
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write(
      "de-DE", "LanguageName: \"Test\"\n" +
                   LocalizationTest::Group("Spectrum Analysis", Entry("Map list", "Liste", "Figures of the last run")) +
                   LocalizationTest::Group("Summary Average", Entry("Average", "Mittel", "Means of the test")) +
                   LocalizationTest::Group("Summary Difference", Entry("Average", "Mittel", "Halves of the test"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  // The findings are gathered here and compared after the language is put back, so no failure can
  // leave the test with these texts still loaded.
  std::vector<std::wstring> hints;
  std::vector<bool> lines;
  // Accepts a null table and then records "(no table)" and false. The lists keep their length that
  // way, and the comparison shows which table is at fault.
  const auto read = [&](const CKP4TableControl* table) {
    hints.push_back(table ? table->GetHint().ToWide() : L"(no table)");
    lines.push_back(table && table->GetRows() && table->GetRows()->GetColumnLines());
  };
  if (auto* analyzer = Show<EnvironmentAnalyzerScreen>(SpectrumScreenIds::kAnalyzer)) read(analyzer->GetTable());
  // Stays at -1 if the screen does not open, which fails the check for a gap of 0 at the end.
  float gap = -1;
  if (auto* average = Show<SpectrumAverageScreen>(SpectrumScreenIds::kSummaryAverage)) {
    read(average->GetTable());
    gap = average->GetTable()->GetRelYPos() -
          (average->GetDescriptionLabel()->GetRelYPos() + average->GetDescriptionLabel()->GetHeight());
  }
  if (auto* difference = Show<SpectrumDifferenceScreen>(SpectrumScreenIds::kSummaryDifference)) {
    for (int table = 0; table < 3; ++table) read(difference->GetTable(table));
  }
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunSlide();
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n"));
  GetStringResourceProvider()->SetLanguage(L"");
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  GetStringResourceProvider()->SetLanguage(L"");
  // One hint for the analyzer, one for the average and three for the difference, whose tables all
  // share the same entry.
  EXPECT_EQ(hints, (std::vector<std::wstring>{L"Figures of the last run", L"Means of the test", L"Halves of the test",
                                              L"Halves of the test", L"Halves of the test"}));
  EXPECT_EQ(lines, std::vector<bool>(5, true));
  EXPECT_FLOAT_EQ(gap, 0.0f);
}

// Without tests nothing is chosen and both commands act on the all-zero test: "Delete" asks,
// deletes nothing and the list comes back; "Select" stores the zero test and opens "Select Analysis".
TEST_F(SpectrumScreensTest, SpectrumFilesWithoutATestActsOnTheZeroTest) {
  auto* screen = Show<SpectrumFilesScreen>(SpectrumScreenIds::kSpectrumFiles);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0) << "no map, no tests";
  // The list stands the small gap below the row of buttons.
  EXPECT_FLOAT_EQ(screen->GetList()->GetRelYPos() -
                      (screen->GetSelectButton()->GetRelYPos() + screen->GetSelectButton()->GetHeight()),
                  screen->GetBuilder().GetGrid().Metrics().GetVerticalGapSmall());
  // The buttons stay enabled on an empty list, and their commands then carry the all-zero id.
  EXPECT_FALSE(screen->GetSelectButton()->IsDisabled());
  EXPECT_FALSE(screen->GetDeleteButton()->IsDisabled());
  EXPECT_EQ(screen->GetSelectCommand().GetTestId(), GUID{});
  EXPECT_EQ(screen->GetDeleteCommand().GetTestId(), GUID{});
  ASSERT_NO_FATAL_FAILURE(Press("Delete"));
  RunSlide();
  auto* question = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(question, nullptr);
  // The second button confirms the deletion and the first one keeps the test. With the zero id
  // there is nothing to delete, but the way back to the list must still work.
  ASSERT_NO_FATAL_FAILURE(Tap(question->GetSecondButton()));
  RunSlide();
  RunUntilIdle();
  ASSERT_EQ(Current()->GetScreenId(), SpectrumScreenIds::kSpectrumFiles);
  // The files screen now shown is a new one, opened by the way back, so the button is looked up
  // afresh by its id.
  ASSERT_NO_FATAL_FAILURE(Press("Select"));
  RunSlide();
  // Selecting writes the id into the setting that the analysis screens read, here the zero id.
  EXPECT_EQ(Settings::GetValueTextById("Stng/Gnss/Spectrum/Analysis/SpectraID"),
            L"{00000000-0000-0000-0000-000000000000}");
  EXPECT_EQ(Current()->GetScreenId(), SpectrumScreenIds::kSelectAnalysis);
}

// The row chosen reaches both commands; "Delete" is confirmed on the message screen, which runs the
// command after the files screen is gone, and the list read on coming back lacks the test.
// "Do Not Delete" keeps it.
TEST_F(SpectrumScreensTest, SpectrumFilesDeletesTheChosenTestBehindTheConfirmation) {
  // The gallery stores two tests in a new map, so one can be deleted and the other must remain.
  MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
  const auto factory = MapAccess::GetMapCommandFactory();
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Site", L"S")));
  ASSERT_NE(SpectrumScreens::StoreGalleryTests(), GUID{});
  auto* screen = Show<SpectrumFilesScreen>(SpectrumScreenIds::kSpectrumFiles);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 2);
  // The texts are copied because the screen they come from does not survive the confirmation.
  const std::wstring kept = screen->RowText(0);
  const std::wstring removed = screen->RowText(1);
  // The list shown reports its first row: the test the selected-row view shows is the chosen one.
  EXPECT_NE(screen->GetSelectCommand().GetTestId(), GUID{});
  // Choosing the second row must change the id in both commands, so that neither one keeps the
  // first row's test.
  screen->GetList()->SelectRow(1);
  RunUntilIdle();
  const GUID chosen = screen->GetSelectCommand().GetTestId();
  EXPECT_NE(chosen, GUID{});
  EXPECT_EQ(screen->GetDeleteCommand().GetTestId(), chosen);

  // Presses "Delete", answers the question and waits for the way back. Afterwards any pointer to
  // the earlier files screen is stale, so the test takes the screen from Current() again.
  const auto confirm = [this](bool remove) {
    ASSERT_NO_FATAL_FAILURE(Press("Delete"));
    RunSlide();
    auto* question = dynamic_cast<CKP4MessageScreen*>(Current());
    ASSERT_NE(question, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(remove ? question->GetSecondButton() : question->GetFirstButton()));
    RunSlide();
    RunUntilIdle();
  };
  ASSERT_NO_FATAL_FAILURE(confirm(false));
  screen = dynamic_cast<SpectrumFilesScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 2) << "\"Do Not Delete\" keeps the test";
  // The screen that came back starts on its first row, so the second has to be chosen again before
  // the real deletion.
  screen->GetList()->SelectRow(1);
  RunUntilIdle();
  ASSERT_NO_FATAL_FAILURE(confirm(true));
  screen = dynamic_cast<SpectrumFilesScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);
  // The order of the list is what tells the two tests apart: the text of row 0 from before must be
  // the one still there.
  EXPECT_EQ(screen->RowText(0), kept);
  EXPECT_NE(kept, removed);
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
}

// The gallery stores its made-up tests before 360, 357 and 359 open, dated on the board's day
// (1 March 2024). Each screen's leave hook takes them out of the map again: left there, the
// calendar drawn after them marked that day as one the map was changed on. A test the map held
// before the gallery's stays.
TEST_F(SpectrumScreensTest, GalleryTestsLeaveTheMapWithTheScreenThatStoredThem) {
  MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
  const auto factory = MapAccess::GetMapCommandFactory();
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Site", L"S")));
  // Counts the tests in the current map by reading them from the map itself, not from a screen. A
  // read that yields no list counts as 0.
  const auto storedTests = [&] {
    _MapAnticorruptionLayer_::ShapesFilterCriteria filter;
    filter.objectType = 16;
    filter.currentMapOnly = true;
    boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::SpectrumTestObject>> tests;
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory->GetSpectrumCommands()->ReadSpectrumTests(filter, &tests)));
    return tests ? tests->size() : 0u;
  };
  SYSTEMTIME boardDay{};
  boardDay.wYear = 2024;
  boardDay.wMonth = 3;
  boardDay.wDay = 1;
  // Modified Julian dates count whole days, so dayStart and dayStart + 1 enclose exactly the
  // board's day.
  const double dayStart = Util::SystemTimeToMjd(boardDay);
  const auto boardDayMarked = [&] {
    bool exists = false;
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(
        factory->GetMapCommands()->CheckModifiedMapExistence(dayStart, dayStart + 1, &exists)));
    return exists;
  };
  // The new map must not already be marked on that day, or the checks in the loop would prove
  // nothing.
  ASSERT_FALSE(boardDayMarked());
  const std::string selected = "Stng/Gnss/Spectrum/Analysis/SpectraID";
  // Storing the gallery's tests may also choose one of them. The leave hook has to bring this
  // setting back to its earlier value as well.
  const std::wstring chosenBefore = Settings::GetValueTextById(selected.c_str());
  for (const int id : {SpectrumScreenIds::kSpectrumFiles, SpectrumScreenIds::kSummaryAverage,
                       SpectrumScreenIds::kSummaryDifference}) {
    SCOPED_TRACE(id);
    const ShootStates::Arrange arrange = ShootStates::ArrangeFor(id);
    // The leave hook is fetched before arrange runs, and it is checked with EXPECT so that the
    // counts below still show what stays behind.
    const ShootStates::Leave leave = ShootStates::LeaveFor(id);
    ASSERT_TRUE(arrange);
    EXPECT_TRUE(leave) << "nothing takes the stored tests away";
    arrange();
    EXPECT_EQ(storedTests(), 2u);
    EXPECT_TRUE(boardDayMarked());
    if (leave) leave();
    // Each screen ends with an empty map, so the next pass can again expect exactly two tests.
    EXPECT_EQ(storedTests(), 0u);
    EXPECT_FALSE(boardDayMarked());
    EXPECT_EQ(Settings::GetValueTextById(selected.c_str()), chosenBefore);
  }

  // Now the map holds a test of its own before the gallery adds two. After the hook one must be
  // left, so removing every test in the map would fail.
  _MapAnticorruptionLayer_::SpectrumTestObject own;
  own.ID.GenerateNew();
  own.Name.Set(std::wstring(L"Own test"));
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetSpectrumCommands()->AddSpectrumTest_CurMap(own)));
  ShootStates::ArrangeFor(SpectrumScreenIds::kSpectrumFiles)();
  if (const ShootStates::Leave leave = ShootStates::LeaveFor(SpectrumScreenIds::kSpectrumFiles)) leave();
  EXPECT_EQ(storedTests(), 1u) << "the map's own test is no gallery test";
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
}

// Covers both ways out of "Select Analysis": with no comparison chosen "Start" opens the average,
// with both chosen it opens the difference screen twice, IBIR first and the antennas after it.
TEST_F(SpectrumScreensTest, StartAnalysisOpensTheAverageOrRecordsBothComparisons) {
  Set("Stng/Gnss/Spectrum/Analysis/IntExtAnt", L"off");
  Set("Stng/Gnss/Spectrum/Analysis/IBIR", L"off");
  // The flag is left on from an earlier choice on purpose, because "Start" has to write it anew:
  // with both comparisons off it must end up off.
  Set("Stng/Gnss/Spectrum/Analysis/IBIRAndAntennaTogether", L"on");
  auto* select = Show<SpectrumSelectAnalysisScreen>(SpectrumScreenIds::kSelectAnalysis);
  ASSERT_NE(select, nullptr);
  // The two boxes stand the style's small gap apart.
  const GridLayout& grid = select->GetBuilder().GetGrid();
  ASSERT_EQ(grid.GetRows().size(), 2u);
  // The rows are kept in order of their number, so the first and the last of the two are the upper
  // and the lower box.
  const CGUIObject* antennaBox = grid.GetRows().begin()->second.at(0).control;
  const CGUIObject* ibirBox = grid.GetRows().rbegin()->second.at(0).control;
  ASSERT_TRUE(antennaBox && ibirBox);
  EXPECT_FLOAT_EQ(ibirBox->GetRelYPos() - (antennaBox->GetRelYPos() + antennaBox->GetHeight()),
                  grid.Metrics().GetVerticalGapSmall());
  // "Start" is a switch aimed at the environment analyzer until it runs.
  const CGUICommandPtr start = Current()->GetBottomLineButtons().right.command;
  // The shared pointer "start" keeps the command alive after its screen is gone, so startSwitch
  // can still be read once it has run.
  auto* startSwitch = dynamic_cast<Commands::SwitchToScreen*>(start.get());
  ASSERT_NE(startSwitch, nullptr);
  EXPECT_EQ(startSwitch->GetScreenId(), SpectrumScreenIds::kAnalyzer);
  EXPECT_EQ(startSwitch->GetMode(), Commands::kForward);
  // The target is decided only when the command runs, from the settings of that moment; until then
  // it reports the analyzer.
  Run(start);
  RunSlide();
  EXPECT_EQ(startSwitch->GetScreenId(), SpectrumScreenIds::kSummaryAverage);
  EXPECT_EQ(Current()->GetScreenId(), SpectrumScreenIds::kSummaryAverage);
  EXPECT_TRUE(Current()->GetScreenArgs()) << "the average is opened with the screen-task arguments";
  EXPECT_FALSE(Settings::GetValueBoolById("Stng/Gnss/Spectrum/Analysis/IBIRAndAntennaTogether"));

  Set("Stng/Gnss/Spectrum/Analysis/IntExtAnt", L"on");
  Set("Stng/Gnss/Spectrum/Analysis/IBIR", L"on");
  // The command is run directly this time, without the screen, so it has to take everything it
  // needs from the settings.
  StartAnalysisCommand().Do();
  RunSlide();
  auto* ibir = dynamic_cast<SpectrumDifferenceScreen*>(Current());
  ASSERT_NE(ibir, nullptr) << "both comparisons: Summary Difference";
  EXPECT_FALSE(Settings::GetValueBoolById("Stng/Gnss/Spectrum/Analysis/IBIRAndAntennaTogether"))
      << "the first comparison screen clears the flag";
  // The cleared flag must not end the pair: the first screen remembers that a second comparison
  // follows and offers "Next".
  EXPECT_FALSE(ibir->IsAntennaMode());
  EXPECT_TRUE(ibir->HasNext());
  EXPECT_EQ(ibir->GetColumnCaption(0, 0), L"IBIR off");
  EXPECT_EQ(ibir->GetColumnCaption(1, 0), L"IBIR on");
  EXPECT_EQ(ibir->GetColumnCaption(2, 0), L"Difference");
  EXPECT_EQ(ibir->GetColumnCaption(0, 1), L"G");
  EXPECT_EQ(ibir->GetColumnCaption(1, 1), L"") << "only the first table names the values";
  Run(ibir->GetBottomLineButtons().right.command);
  RunSlide();
  // "Next" opens a second screen of the same type, which the pointer comparison tells apart from
  // the first one switching its mode.
  auto* antenna = dynamic_cast<SpectrumDifferenceScreen*>(Current());
  ASSERT_NE(antenna, nullptr);
  EXPECT_NE(antenna, ibir);
  EXPECT_TRUE(antenna->IsAntennaMode()) << "Next: the antenna comparison";
  EXPECT_FALSE(antenna->HasNext());
  EXPECT_EQ(antenna->GetColumnCaption(0, 0), L"Internal");
  EXPECT_EQ(antenna->GetCellText(2, 0, 0), L"") << "no test read: the difference rows stay empty";
  // "Back" leads to the analyzer, not to the IBIR comparison that was shown before.
  Run(antenna->GetBottomLineButtons().left.command);
  RunSlide();
  EXPECT_EQ(Current()->GetScreenId(), SpectrumScreenIds::kAnalyzer);
}

TEST_F(SpectrumScreensTest, SummaryDifferenceComparesEachSplitOfTheStoredTestAfresh) {
  MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
  const auto factory = MapAccess::GetMapCommandFactory();
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Site", L"S")));
  const GUID test = SpectrumScreens::StoreGalleryTests();
  ASSERT_NE(test, GUID{});
  Set("Stng/Gnss/Spectrum/Analysis/SpectraID", Util::GuidToBracedWString(test).c_str());
  Set("Stng/Gnss/Spectrum/Analysis/IntExtAnt", L"on");
  Set("Stng/Gnss/Spectrum/Analysis/IBIR", L"off");
  Set("Stng/Gnss/Spectrum/Analysis/IBIRAndAntennaTogether", L"off");
  auto* screen = Show<SpectrumDifferenceScreen>(SpectrumScreenIds::kSummaryDifference);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsAntennaMode());
  // GPS L1 AGC of the four measurements: internal 10 and 11.7 (IBIR off, on), external 13.4 and 15.1.
  EXPECT_EQ(screen->GetCellText(2, 0, 1), L"3.4") << "external minus internal";
  // The description keeps the label template's text style, its alignment included.
  const StylesGen::ILabel label = screen->GetBuilder().GetControlTemplates().GetDefault_Label();
  EXPECT_EQ(screen->GetDescriptionLabel()->GetStoredTextStyle(), TextStyleValues::FromStyle(label.GetItemHeading()));

  // The IBIR split reads the test again: the halves of the antenna split must not stay in it.
  screen->ShowComparison(false);
  EXPECT_EQ(screen->GetColumnCaption(0, 0), L"IBIR off");
  EXPECT_EQ(screen->GetCellText(0, 0, 1), L"11.7");
  EXPECT_EQ(screen->GetCellText(1, 0, 1), L"13.4");
  EXPECT_EQ(screen->GetCellText(2, 0, 1), L"1.7");
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
}

TEST_F(SpectrumScreensTest, SettingsScreensBindTheirSettings) {
  auto* settings = Show<CKP4SpectrumSettings>(SpectrumScreenIds::kSpectrumSettings);
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->IsCombinationsShown()) << "outside the test mode";
  // Outside the test mode the row holds "What to Record" alone.
  const auto rowOf = [&](const char* id) {
    auto* control = dynamic_cast<CGUIObject*>(settings->FindAutoTestObject(id));
    // Searches the grid for the control and answers with its row number and the number of cells in
    // that row. A control that is not in the grid gives -1 and 0, which no real row can match.
    for (const auto& [number, row] : settings->GetBuilder().GetGrid().GetRows())
      for (const GridLayout::Cell& cell : row)
        if (control && cell.control == control) return std::make_pair(number, row.size());
    return std::make_pair(-1, std::size_t{0});
  };
  EXPECT_EQ(settings->FindAutoTestObject("Combinations"), nullptr);
  EXPECT_EQ(rowOf("What to Record").second, 1u);
  settings->ShowCombinations(true);
  EXPECT_TRUE(settings->IsCombinationsShown());
  // Both controls must share one row of two cells. Hiding "Combinations" then has to take its cell
  // away too, not just the control, so the row is back to one.
  EXPECT_EQ(rowOf("Combinations"), std::make_pair(rowOf("What to Record").first, std::size_t{2}));
  settings->ShowCombinations(false);
  EXPECT_EQ(settings->FindAutoTestObject("Combinations"), nullptr);
  EXPECT_EQ(rowOf("What to Record").second, 1u);
  // Shown once more because the next step taps it.
  settings->ShowCombinations(true);
  Press("Combinations");
  RunSlide();
  EXPECT_EQ(Current()->GetScreenId(), SpectrumScreenIds::kCombinations);
  ASSERT_NE(Show<CKP4SpectrumWhatToRecord>(SpectrumScreenIds::kWhatToRecord), nullptr);
  // The setting is checked before the tap, so the change to off is surely the tap's doing.
  EXPECT_TRUE(Settings::GetValueBoolById("Stng/Gnss/Spectrum/WhatToRecord/GPS_L1"));
  Press("GPS L1 graph");
  EXPECT_FALSE(Settings::GetValueBoolById("Stng/Gnss/Spectrum/WhatToRecord/GPS_L1")) << "the tap writes the setting";
  ASSERT_NE(Show<CKP4InterferenceSpectrum>(SpectrumScreenIds::kInterferenceSpectrum), nullptr);
  Press("Record in SD Card");
  EXPECT_FALSE(Settings::GetValueBoolById("Stng/Share/Spectrum/RecordInSDMemory"));
  ASSERT_NE(Show<CKP4SpectrumCombinations>(SpectrumScreenIds::kCombinations), nullptr);
  // This one goes the other way, from off to on, while the two taps before it switched something
  // off.
  Press("In Band Interference Rejection");
  EXPECT_TRUE(Settings::GetValueBoolById("Stng/Gnss/Spectrum/Combinations/IBIR"));
}

// The settings screens' controls keep the hints a language file gives their captions.
TEST_F(SpectrumScreensTest, SettingsScreensKeepTheHintsOfTheirCaptions) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write(
      "de-DE", "LanguageName: \"Test\"\n" +
                   LocalizationTest::Group("Spectrum Set.", Entry("Title", "Titel", "Name of the series")) +
                   LocalizationTest::Group("Spectrum Settings", Entry("Record in SD Card", "SD", "Keeps the files")) +
                   LocalizationTest::Group("FTP Server Settings", Entry("Port", "Port", "TCP port of the server"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  // One control of each settings screen, each with its caption in a different group of the
  // language file.
  const struct {
    int screen;
    const char* control;
  } cases[] = {{SpectrumScreenIds::kSpectrumSettings, "Title"},
               {SpectrumScreenIds::kInterferenceSpectrum, "Record in SD Card"},
               {SpectrumScreenIds::kUploadSettings, "Port"}};
  std::vector<std::wstring> hints;
  for (const auto& c : cases) {
    manager_->SwitchToScreen(c.screen, nullptr, 0);
    RunSlide();
    // The controls are of different types, so the test asks for the hint interface they have in
    // common. A control that lacks it is recorded as "(no control)" and shows up in the
    // comparison.
    auto* hintable = Current() ? dynamic_cast<IHintable*>(Current()->FindAutoTestObject(c.control)) : nullptr;
    hints.push_back(hintable ? hintable->GetHint().ToWide() : L"(no control)");
  }
  // An emptied file, read by leaving the language and choosing it again, clears the test's texts
  // before the comparison can fail.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n"));
  GetStringResourceProvider()->SetLanguage(L"");
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  GetStringResourceProvider()->SetLanguage(L"");
  EXPECT_EQ(hints, (std::vector<std::wstring>{L"Name of the series", L"Keeps the files", L"TCP port of the server"}));
}

TEST_F(SpectrumScreensTest, FtpServerSettingsMaskThePasswordThatThePusherUses) {
  const std::string group = YQService::kFtpPusherLightSettings;
  Set(group + "Password", L"Kw7-spectrum-secret");
  Set(group + "Username", L"surveyor");
  auto* screen = Show<CKP4SpectrumUploadToFTPServerSettings>(SpectrumScreenIds::kUploadSettings);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetShownPassword(), L"********") << "a fixed mask, not the value nor its length";
  // The mask belongs to the display alone: the settings the upload reads must carry the password
  // and the user exactly as entered.
  const YQService::FtpServerSettings server = YQService::ReadFtpServerSettings(group);
  EXPECT_EQ(server.password, "Kw7-spectrum-secret");
  EXPECT_EQ(server.user, "surveyor");
  Set(group + "Password", L"");
  // An empty password gets no mask, so the screen shows that none has been set.
  EXPECT_EQ(CKP4SpectrumUploadToFTPServerSettings::MaskedPassword(L""), L"");
  // The check asks only that the tap turns the value round, so it does not depend on the default.
  const bool rotation = Settings::GetValueBoolById("Stng/Share/Spectrum/FileRotation");
  Press("Delete File After Upload");
  EXPECT_NE(Settings::GetValueBoolById("Stng/Share/Spectrum/FileRotation"), rotation) << "the tap writes the setting";
}

// The cases probe the two conditions for offering a result. The received share has to reach 80
// percent, so 79.9 fails and 80.0 passes, and an internal antenna needs the permission that comes
// with the screen arguments.
TEST_F(SpectrumScreensTest, CalibrationKeepsACompleteResultOfAnAllowedAntenna) {
  Set("Stng/Gnss/Duration/Delay", L"0");
  const struct {
    double received;
    bool internal, allowed;
    const wchar_t* status;  // empty: the result buttons
  } cases[] = {{79.9, false, false, L"Repeat calibration!"},
               {80.0, false, false, L""},
               {90.0, true, false, L"Can't calibrate internal antenna!"},
               {90.0, true, true, L""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.received) + (c.internal ? " internal" : " external") + (c.allowed ? " allowed" : ""));
    // The script shares this snapshot, so the figures set here are what the next run delivers.
    // They have to be in place before OnStart.
    snapshot_->SetReceivedPercentage(c.received);
    snapshot_->SetInternalAntenna(c.internal);
    snapshot_->SetAgcMean(GPSL1, 40.04);
    snapshot_->SetAgcMean(GPSL2, 0.0);
    ScreenArgsPtr args;
    // Only the allowed case gets arguments. Without them the screen is opened as from a plain menu
    // and refuses the internal antenna.
    if (c.allowed) args = std::make_shared<AntennaCalibrationScreenArgs>(1);
    manager_->SwitchToScreen(SpectrumScreenIds::kCalibration, args, 0);
    RunSlide();
    auto* screen = dynamic_cast<CKP4CalibratingSpectrum*>(Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->AllowsInternalAntenna(), c.allowed);
    screen->OnStart();
    EXPECT_TRUE(screen->IsRunning());
    // Ten seconds of the test clock at most; with a delay of 0 the run begins at once.
    for (int i = 0; i < 20 && screen->IsRunning(); ++i) Advance(500);
    ASSERT_FALSE(screen->IsRunning());
    // The series ends with its one run: the environment analyzer opened later finds none to go on with.
    EXPECT_FALSE(Model().IsMeasuring());
    if (*c.status) {
      EXPECT_EQ(screen->GetStatusText(), c.status);
      EXPECT_FALSE(screen->AreResultButtonsShown());
    } else {
      EXPECT_TRUE(screen->AreResultButtonsShown());
      // A level measured through the internal antenna is shown with that band's offset added, an
      // external one as measured. The expected text goes through FormatValue, so both are rounded
      // alike.
      const double offset = c.internal ? WQRM::InternalAntennaOffset(GPSL1) : 0.0;
      EXPECT_EQ(screen->GetCellText(0), CKP4CalibratingSpectrum::FormatValue(40.04 + offset));
      EXPECT_EQ(screen->GetCellText(1), L"") << "a level of 0 shows nothing";
      screen->OnReject();
      EXPECT_EQ(screen->GetStatusText(), L"Spectrum Data Rejected");
    }
    // The screen is left after each case, so the next one starts without the result, the status or
    // the arguments of the last.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunSlide();
  }
  // One decimal is shown, and levels that are not above 0 give an empty text: -2.0 here, like the
  // 0 of GPS L2 above.
  EXPECT_EQ(CKP4CalibratingSpectrum::FormatValue(41.94), L"41.9");
  EXPECT_EQ(CKP4CalibratingSpectrum::FormatValue(-2.0), L"");
}

// The input the board controller last read decides, as the status bar shows it: 0 before the
// first report is not the internal one.
TEST_F(SpectrumScreensTest, CalibrationRefusesAResultWhileTheReceiverReportsTheInternalInput) {
  Set("Stng/Gnss/Duration/Delay", L"0");
  // Created before the screens open, so that they find the antenna input it reports.
  WQKP4DeviceManager devices;
  snapshot_->SetReceivedPercentage(90.0);
  // The snapshot says external in every case, which leaves the reported input as the one thing
  // that can cause a refusal.
  snapshot_->SetInternalAntenna(false);
  snapshot_->SetAgcMean(GPSL1, 40.04);
  const struct {
    int input;
    bool kept;
  } cases[] = {{0, true}, {1, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("input " + std::to_string(c.input));
    // Set before the screen opens and unchanged during the run. Input 1 must be refused, while 0
    // and 2 keep the result.
    devices.GetSystemState().antennaInput.store(c.input);
    auto* screen = Show<CKP4CalibratingSpectrum>(SpectrumScreenIds::kCalibration);
    ASSERT_NE(screen, nullptr);
    screen->OnStart();
    for (int i = 0; i < 20 && screen->IsRunning(); ++i) Advance(500);
    ASSERT_FALSE(screen->IsRunning());
    EXPECT_EQ(screen->AreResultButtonsShown(), c.kept);
    if (!c.kept) {
      EXPECT_EQ(screen->GetStatusText(), L"Can't calibrate internal antenna!");
    }
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunSlide();
  }
}

// The status line is a disabled button over the result buttons, in the colours of each state.
TEST_F(SpectrumScreensTest, CalibrationStatusIsADisabledButtonInTheColoursOfItsState) {
  Set("Stng/Gnss/Duration/Delay", L"5");
  auto* screen = Show<CKP4CalibratingSpectrum>(SpectrumScreenIds::kCalibration);
  ASSERT_NE(screen, nullptr);
  CKP4ButtonControl* status = nullptr;
  // The status button is known by its automation id, because the screen holds several buttons of
  // the same type.
  for (unsigned i = 0; i < screen->GetNumberOfChildren() && !status; ++i) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(screen->GetChild(i));
    if (button && button->GetAutoTestId() == "CalibrationStatus") status = button;
  }
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->IsDisabled());
  EXPECT_FALSE(status->IsGrayedOut()) << "its colours are the state's, not the greyed look";
  // Starting gives white text on blue, rejecting gives red text on white. The states are entered
  // in this order on one screen, so each one also has to replace the colours of the one before.
  const struct {
    std::function<void()> enter;
    StyleColor text, background;
  } states[] = {{[screen] { screen->OnStart(); }, StyleColor::FromStyle({255, 255, 255, 255}),
                 StyleColor::FromStyle({0, 0, 255, 255})},
                {[screen] { screen->OnReject(); }, StyleColor::FromStyle({255, 0, 0, 255}),
                 StyleColor::FromStyle({255, 255, 255, 255})}};
  for (const auto& state : states) {
    state.enter();
    // Lets the screen take one step, so after OnStart the caption is already the countdown. It is
    // compared with GetStatusText, not with a fixed text.
    Advance(0);
    EXPECT_TRUE(screen->IsStatusShown());
    EXPECT_EQ(status->GetCaption().ToWide(), screen->GetStatusText());
    EXPECT_EQ(status->GetNormalTextStyle().GetColor(), state.text);
    EXPECT_EQ(status->GetEmptyColor(), state.background);
  }
}

// The band names above the levels are captions of the screen like its other texts.
TEST_F(SpectrumScreensTest, CalibrationTranslatesItsBandNames) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Antenna Calibration",
                                                                Entry("GPS L1", "GPS-L1") + Entry("GLN L3", "GLN-L3"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  auto* screen = Show<CKP4CalibratingSpectrum>(SpectrumScreenIds::kCalibration);
  std::vector<std::wstring> labels;
  // Collects the texts of all labels on the screen, as the band names have no access of their own.
  // If the screen did not open the loop is skipped, and the ASSERT after the language change
  // reports it.
  for (unsigned i = 0; screen && i < screen->GetNumberOfChildren(); ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(screen->GetChild(i)))
      labels.push_back(label->GetLabel()->GetText().ToWide());
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_NE(screen, nullptr);
  // GPS L2 has no entry in the file and must keep its own name, while the two with an entry show
  // the translated one.
  for (const wchar_t* shown : {L"GPS-L1", L"GPS L2", L"GLN-L3"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), shown), labels.end()) << Util::WideToUtf8(shown);
}

// The delay is waited as set, a day or more too; a negative one is no wait.
TEST_F(SpectrumScreensTest, CalibrationWaitsTheDelayAsSet) {
  // 86401 is one second more than a day and 90000 is 25 hours, so a wait cut at a day would show
  // another number. An empty text marks the case without a wait.
  const struct {
    const wchar_t* delay;
    const wchar_t* shown;
  } cases[] = {{L"90000", L"Waiting for 90000 sec"}, {L"86401", L"Waiting for 86401 sec"}, {L"-5", L""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Util::WideToUtf8(c.delay));
    Set("Stng/Gnss/Duration/Delay", c.delay);
    auto* screen = Show<CKP4CalibratingSpectrum>(SpectrumScreenIds::kCalibration);
    ASSERT_NE(screen, nullptr);
    // The service keeps its calls from the cases before, so a new run is seen as a growing count
    // and not as a list that is no longer empty.
    const std::size_t before = service_->GetCalls().size();
    screen->OnStart();
    Advance(0);
    if (*c.shown) {
      EXPECT_EQ(screen->GetStatusText(), c.shown);
      Advance(500);
      EXPECT_EQ(service_->GetCalls().size(), before) << "no run before the delay";
    } else {
      // Leaves the loop at the first new call, within two seconds at most.
      for (int i = 0; i < 4 && service_->GetCalls().size() == before; ++i) Advance(500);
      EXPECT_GT(service_->GetCalls().size(), before) << "the run starts at once";
    }
    // Stops a countdown of a day or a run just begun before the screen is left, so neither reaches
    // into the next case.
    screen->OnCancel();
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunSlide();
  }
}

TEST_F(SpectrumScreensTest, CalibrationCancelledInTheCountdownMeasuresNothing) {
  Set("Stng/Gnss/Duration/Delay", L"5");
  auto* screen = Show<CKP4CalibratingSpectrum>(SpectrumScreenIds::kCalibration);
  ASSERT_NE(screen, nullptr);
  const BackgroundSetValues idle = screen->GetStartButton()->GetBackgrounds();
  // The reject button's look is read from the screen and serves as the pattern for "Cancel", so
  // the test holds no colours of its own.
  const BackgroundSetValues warning = screen->GetRejectButton()->GetBackgrounds();
  EXPECT_NE(idle, warning) << "Reject wears the warning face";
  screen->OnStart();
  Advance(0);
  EXPECT_EQ(screen->GetStatusText(), L"Waiting for 5 sec");
  EXPECT_EQ(screen->GetStartButton()->GetCaption().ToWide(), L"Cancel");
  // While the countdown runs the start button must carry the caption and the warning look
  // together, and give up both again on cancel.
  EXPECT_EQ(screen->GetStartButton()->GetBackgrounds(), warning);
  screen->OnCancel();
  EXPECT_EQ(screen->GetStartButton()->GetCaption().ToWide(), L"Start");
  EXPECT_EQ(screen->GetStartButton()->GetBackgrounds(), idle);
  EXPECT_FALSE(screen->IsStatusShown());
  // Seven seconds go beyond the five of the delay, so a countdown that went on after the cancel
  // would have called the service.
  for (int i = 0; i < 14; ++i) Advance(500);
  EXPECT_TRUE(service_->GetCalls().empty()) << "no run after the cancel";
}

}  // namespace

// The two screens hide the status bar for their whole life; leaving them does not show it again
// (the screen switch resets the bars).
TEST_F(SpectrumScreensTest, SpectrumScreensLeaveTheStatusBarToTheSwitch) {
  SpectrumAnalyzerScreen::SetSourceProvider([this] {
    auto source = std::make_shared<WQRM::IFSpectrum>(nullptr);
    source->SetSnapshot(snapshot_);
    return source;
  });
  // The test world gets a status bar of its own, 40 pixels high across the top, so its visibility
  // can be watched. The check below makes sure that the screens will find this one.
  auto* bar = new CGUICompositeObject(GetMainWindow(), 0, 0, 800, 40, NO_HANDLE);
  GetMainWindow()->SetStatusBar(bar);
  ASSERT_EQ(GetStatusBar(), bar);
  for (int id : {SpectrumScreenIds::kSpectrumAnalyzer, SpectrumScreenIds::kSummaryDifference}) {
    // Opened through the common base type, since the test needs nothing but the deactivation,
    // which both screens share.
    auto* screen = Show<CKP4BaseScreen>(id);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(bar->IsInvisible()) << id;
    // Called directly and without a screen switch, so the bar's state afterwards is the work of
    // the screen alone.
    screen->OnDeactivate();
    EXPECT_TRUE(bar->IsInvisible()) << id << ": the screen itself shows the bar again";
  }
}
