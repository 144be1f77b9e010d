// The run parameter cycle (write order, pass counts, restore, recording) and the environment
// analyzer (phases, spectrum attempts, the schedule across the wrap of the millisecond counter,
// progress texts, calibration, the hold-satellites setting) over a recording receiver link, the
// scripted measurement service and the real settings model; and the three settings texts.

#include <gtest/gtest.h>

#include "Core/Settings/DisplayText.h"
#include "Core/Settings/SettingAccessors.h"
#include "ReceiverModelFixtures.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerTexts.h"
#include "ScreenModel/Receiver/ScriptedMeasurementService.h"
#include "Settings/Interfaces/ISettingMapperFactory.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Utils/Time/Clock.h"

namespace ReceiverModelsTest {
namespace {

using SCREEN_MODEL::EnvironmentAnalyzerModel;
using SCREEN_MODEL::MeasurementScript;
using SCREEN_MODEL::ScriptedMeasurementService;
using SCREEN_MODEL::SpectrumRunParameterCycle;
using Lines = std::vector<std::string>;

// The writes of the log only.
Lines Sets(RecordingLink& link) {
  Lines sets;
  for (const std::string& line : link.Log())
    if (line.rfind("set ", 0) == 0) sets.push_back(line.substr(4));
  return sets;
}

class AnalyzerTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  void SetUp() override {
    ModelSettingsTest::SetUp();
    link_->values = {{"ajm/mode", "off"}, {"/par/ant/inp", "auto"}};
  }

  std::unique_ptr<EnvironmentAnalyzerModel> Analyzer(MeasurementScript script = {}) {
    service_ = std::make_shared<ScriptedMeasurementService>(std::move(script));
    auto service = service_;
    installed_.reset();
    installed_ = std::make_unique<InstalledAnalyzerParts>(
        link_, [service](SCREEN_MODEL::IReceiverLink&) { return service; });
    return std::make_unique<EnvironmentAnalyzerModel>();
  }

  // Steps one run to its end (bounded), as the screen's one-second tick does.
  static void Run(EnvironmentAnalyzerModel& model) {
    model.BeginRun();
    for (int i = 0; i < 50 && model.IsRunActive(); ++i) model.Step();
  }

  std::shared_ptr<RecordingLink> link_ = std::make_shared<RecordingLink>();
  // The parameter batches reach the device's receiver, here the recording link.
  InstalledReceiverServices receiverServices_{[this] { return link_.get(); }};
  std::shared_ptr<ScriptedMeasurementService> service_;
  std::unique_ptr<InstalledAnalyzerParts> installed_;
};

TEST_F(AnalyzerTest, TwoSetsCountOnePassPerTwoGoodRunsAndAFailedRunStillMovesOn) {
  SpectrumRunParameterCycle cycle;
  cycle.parameterSets.push_back({{"/par/ant/inp", "int"}});
  cycle.parameterSets.push_back({{"/par/ant/inp", "ext"}});
  const int expectedPasses[] = {0, 1, 1, 2};
  for (int run = 0; run < 4; ++run) {
    const std::uint64_t before = Util::GetTimeMs();
    cycle.StartRun();
    // The run's start is taken from the program's monotonic clock.
    EXPECT_GE(cycle.runStartMs, before);
    EXPECT_LE(cycle.runStartMs, Util::GetTimeMs());
    EXPECT_TRUE(cycle.cycling);
    cycle.FinishRun(true);
    EXPECT_EQ(cycle.completedPasses, expectedPasses[run]) << run;
  }
  EXPECT_EQ(Sets(*link_), (Lines{"/par/ant/inp int", "/par/ant/inp ext", "/par/ant/inp ext", "/par/ant/inp int",
                                 "/par/ant/inp int", "/par/ant/inp ext", "/par/ant/inp ext", "/par/ant/inp int"}));
  // A failed run moves to the next set and counts nothing, even at the wrap.
  cycle.StartRun();
  cycle.FinishRun(true);
  cycle.StartRun();
  cycle.FinishRun(false);
  EXPECT_EQ(cycle.completedPasses, 2);
  EXPECT_FALSE(cycle.lastRunOk);
  EXPECT_EQ(cycle.currentSet, 0u);
}

TEST_F(AnalyzerTest, SpectrumOnlyAndEmptyCyclesSendNothingAndCountEveryGoodRun) {
  for (bool spectrumOnly : {true, false}) {
    SpectrumRunParameterCycle cycle;
    cycle.spectrumOnly = spectrumOnly;
    cycle.savedParameters = {{"ajm/mode", "on"}};
    if (spectrumOnly) cycle.parameterSets.push_back({{"/par/ant/inp", "int"}});
    for (int run = 0; run < 3; ++run) {
      cycle.StartRun();
      EXPECT_TRUE(cycle.running);
      cycle.FinishRun(true);
    }
    EXPECT_EQ(cycle.completedPasses, 3) << spectrumOnly;
    cycle.RestoreParameters();
    EXPECT_EQ(Sets(*link_), spectrumOnly ? Lines{} : Lines{"ajm/mode on"}) << spectrumOnly;
  }
}

// The test and its measurements go to the current map's spectrum recording, which asks the
// installed receiver services for the receiver's identification (a test) and snapshot (a
// measurement).
TEST_F(AnalyzerTest, RecordingFollowsTheSettingAndNeverUsesAnEarlierTest) {
  const auto tests = [this] { return receiverServices_.identifications.load(); };
  const auto measurements = [this] { return receiverServices_.snapshots.load(); };
  SpectrumRunParameterCycle cycle;
  cycle.RecordTest();  // setting off: no test
  EXPECT_EQ(cycle.testId, GUID{});
  Write("Stng/Gnss/Spectrum/WhatToRecord/Spectrum_Data", L"on");
  cycle.StartRun();
  cycle.FinishRun(true);
  EXPECT_EQ(tests(), 0);
  EXPECT_EQ(measurements(), 0);  // no test id yet
  cycle.RecordTest();
  EXPECT_NE(cycle.testId, GUID{});
  cycle.StartRun();
  cycle.FinishRun(true);
  cycle.StartRun();
  cycle.FinishRun(false);
  EXPECT_EQ(tests(), 1);
  EXPECT_EQ(measurements(), 1);
  // The next measurement with recording off at its start stores nothing under the old test.
  Write("Stng/Gnss/Spectrum/WhatToRecord/Spectrum_Data", L"off");
  cycle.RecordTest();
  Write("Stng/Gnss/Spectrum/WhatToRecord/Spectrum_Data", L"on");
  cycle.StartRun();
  cycle.FinishRun(true);
  EXPECT_EQ(measurements(), 1);
}

// A parameter set is a batch for the device's receiver: it goes to the receiver the map access
// has installed, not to the link the cycle reads with, and nowhere while none is installed.
TEST_F(AnalyzerTest, SetsGoToTheDevicesReceiverAndNowhereWithoutOne) {
  SpectrumRunParameterCycle cycle;
  cycle.parameterSets.push_back({{"ajm/mode", "on"}, {"/par/ant/inp", "ext"}});
  auto device = std::make_shared<RecordingLink>();
  device->refused = {"ajm/mode"};  // a refused pair does not stop the batch
  {
    InstalledReceiverServices installed([&device] { return device.get(); });
    cycle.StartRun();
  }
  EXPECT_EQ(Sets(*device), (Lines{"ajm/mode on", "/par/ant/inp ext"}));
  EXPECT_TRUE(Sets(*link_).empty());
  cycle.FinishRun(false);  // back to the first set, with no receiver installed
  EXPECT_EQ(Sets(*device).size(), 2u);
  EXPECT_TRUE(Sets(*link_).empty());
}

TEST_F(AnalyzerTest, ConfigureBuildsTheSetsOfTheCombinationSettings) {
  const struct {
    const wchar_t* antenna;
    const wchar_t* blocking;
    std::vector<Lines> sets;
  } cases[] = {
      {L"on", L"on", {{"/par/ant/inp int", "ajm/mode on"}, {"/par/ant/inp int", "ajm/mode off"},
                      {"/par/ant/inp ext", "ajm/mode on"}, {"/par/ant/inp ext", "ajm/mode off"}}},
      {L"on", L"off", {{"/par/ant/inp int"}, {"/par/ant/inp ext"}}},
      {L"off", L"on", {{"ajm/mode on"}, {"ajm/mode off"}}},
      {L"off", L"off", {}},
  };
  for (const auto& c : cases) {
    link_ = std::make_shared<RecordingLink>();
    link_->values = {{"ajm/mode", "off"}, {"/par/ant/inp", "auto"}};
    Write("Stng/Gnss/Spectrum/Combinations/IntExtAnt", c.antenna);
    Write("Stng/Gnss/Spectrum/Combinations/IBIR", c.blocking);
    auto model = Analyzer();
    model->StartMeasurement(false);
    EXPECT_TRUE(model->IsMeasuring());
    std::vector<Lines> sets;
    for (const auto& set : model->GetParameterCycle().parameterSets) {
      Lines lines;
      for (const auto& pair : set) lines.push_back(pair.first + " " + pair.second);
      sets.push_back(lines);
    }
    EXPECT_EQ(sets, c.sets);
    // The values are read from the device manager's receiver (none here), never from the
    // analyzer's own link; what is saved is shown against the simulated board.
    EXPECT_TRUE(model->GetParameterCycle().savedParameters.empty());
    EXPECT_TRUE(link_->Log().empty());
  }
}

TEST_F(AnalyzerTest, AFourSetMeasurementWritesEachRunsSetAndRestoresAtTheEnd) {
  Write("Stng/Gnss/Spectrum/Combinations/IntExtAnt", L"on");
  Write("Stng/Gnss/Spectrum/Combinations/IBIR", L"on");
  Write("Stng/Gnss/Spectrum/SpectrumHowMany", L"1");
  Write("Stng/Gnss/Spectrum/SamplesNumber", L"20");
  Write("Stng/Gnss/elevation_mask", L"15");
  auto model = Analyzer();
  model->StartMeasurement(false);
  // The values the device manager's receiver gave (the board tests read them from the board).
  model->GetParameterCycle().savedParameters = {{"ajm/mode", "off"}, {"/par/ant/inp", "auto"}};
  int runs = 0;
  while (model->IsMeasuring() && runs < 10) {
    Run(*model);
    EXPECT_TRUE(model->GetLastRunOk());
    // Inside the pass the next set follows soon; after it, the schedule's interval from the run's
    // start (taken a moment ago on the monotonic clock).
    const std::uint32_t left = model->GetTimeToNextRun();
    if (model->IsMeasuring()) {
      EXPECT_EQ(left, 10000u) << runs;
    } else {
      EXPECT_LE(left, 900000u);
      EXPECT_GT(left, 890000u);
    }
    ++runs;
    if (model->IsMeasuring()) {
      EXPECT_EQ(Settings::GetValueTextById("Stng/Temporary/Gnss/HoldSatellites"), L"on");
    }
  }
  EXPECT_EQ(runs, 4);
  EXPECT_FALSE(model->HasMoreRuns());
  EXPECT_EQ(Settings::GetValueTextById("Stng/Temporary/Gnss/HoldSatellites"), L"on") << "the end keeps the hold";
  EXPECT_EQ(Sets(*link_), (Lines{"/par/ant/inp int", "ajm/mode on",  "/par/ant/inp int", "ajm/mode off",
                                 "/par/ant/inp int", "ajm/mode off", "/par/ant/inp ext", "ajm/mode on",
                                 "/par/ant/inp ext", "ajm/mode on",  "/par/ant/inp ext", "ajm/mode off",
                                 "/par/ant/inp ext", "ajm/mode off", "/par/ant/inp int", "ajm/mode on",
                                 "ajm/mode off",     "/par/ant/inp auto"}));
  const Lines calls = service_->GetCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "gnss 20 15"), 4);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "spectrum 20 RG174/U 0"), 4);
}

TEST_F(AnalyzerTest, ThreeBadSpectrumResultsEndTheRunAndTheErrorShowsInTheProgress) {
  Write("Stng/Gnss/Spectrum/SpectrumHowMany", L"2");
  Write("Stng/Gnss/ReceiverName", L"SIM");
  MeasurementScript script;
  script.spectrumResults = {L"no signal", L"no signal", L"weak", L""};
  auto model = Analyzer(script);
  model->StartMeasurement(true);
  Run(*model);
  EXPECT_FALSE(model->GetLastRunOk());
  EXPECT_EQ(model->GetSpectrumAttempts(), 3);
  EXPECT_EQ(model->GetErrorText(), L"weak");
  EXPECT_TRUE(model->IsMeasuring());  // a failed run never ends the measurement
  Lines calls = service_->GetCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "spectrum 10 RG174/U 0"), 3);  // spectrum-only: 10, 0.0
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("gnss", 0) == 0; }),
            0);

  model->BeginRun();
  model->Step();  // phase 3 -> 4
  EXPECT_EQ(model->GetPhase(), EnvironmentAnalyzerModel::kSpectrumRunning);
  service_->SetSpectrumProgress(42.5);
  EXPECT_EQ(model->GetProgressText(), L"Spectrum Measurement 43% (err: weak)");
  service_->SetSpectrumProgress(42.4);
  EXPECT_EQ(model->GetProgressText(), L"Spectrum Measurement 42% (err: weak)");
  for (int i = 0; i < 10 && model->IsRunActive(); ++i) model->Step();
  EXPECT_TRUE(model->GetLastRunOk());
  EXPECT_TRUE(model->GetErrorText().empty());
  EXPECT_EQ(model->GetParameterCycle().completedPasses, 1);
  EXPECT_TRUE(model->IsMeasuring());
  EXPECT_EQ(model->GetResultSummary(), L"Spectrum SIM: Int, 1 spectrum run(s)");
}

TEST_F(AnalyzerTest, PhaseTextsAndStartFailures) {
  MeasurementScript script;
  script.gnssPolls = 4;
  auto model = Analyzer(script);
  Write("Stng/Gnss/Spectrum/SamplesNumber", L"20");
  model->StartMeasurement(false);
  model->BeginRun();
  EXPECT_EQ(model->GetProgressText(), L"Preparing GNSS measurement...");
  model->Step();
  EXPECT_EQ(model->GetProgressText(), L"GNSS Measurement 0/20");
  model->Step();
  model->Step();
  EXPECT_EQ(model->GetProgressText(), L"GNSS Measurement 10/20");
  model->Step();
  model->Step();
  model->Step();
  EXPECT_EQ(model->GetProgressText(), L"Preparing Spectrum measurement...");

  // A GNSS job that does not start ends the run at once, unsuccessfully; so does a spectrum start.
  script.gnssStarts = false;
  model = Analyzer(script);
  model->StartMeasurement(false);
  model->BeginRun();
  model->Step();
  EXPECT_FALSE(model->IsRunActive());
  EXPECT_FALSE(model->GetLastRunOk());
  script.gnssStarts = true;
  script.snapshotStarts = false;
  model = Analyzer(script);
  model->StartMeasurement(true);
  model->BeginRun();
  model->Step();
  EXPECT_FALSE(model->IsRunActive());
  EXPECT_EQ(model->GetSpectrumAttempts(), 1);

  // The model takes the installed factory's service, made once for the installed receiver, and
  // every query goes to it.
  int made = 0;
  auto installed = std::make_shared<ScriptedMeasurementService>(MeasurementScript{});
  installed_.reset();
  installed_ = std::make_unique<InstalledAnalyzerParts>(link_, [&made, installed, this](SCREEN_MODEL::IReceiverLink& receiver) {
    ++made;
    EXPECT_EQ(&receiver, link_.get());
    return installed;
  });
  EnvironmentAnalyzerModel program;
  program.StartMeasurement(true);
  Run(program);
  EXPECT_EQ(program.GetMeasurementService(), installed.get());
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(program.GetLastRunOk());
  installed_.reset();
}

TEST_F(AnalyzerTest, TheNextRunIsDueAcrossTheWrapOfTheMillisecondCounter) {
  Write("Stng/Gnss/Spectrum/SpectrumHowOften", L"15");
  auto model = Analyzer();
  model->StartMeasurement(true);
  // A start in another turn of the 32-bit counter (its upper bits differ from now's) is read by
  // its lower 32 bits alone, as the wrapped millisecond counter gives them.
  constexpr std::uint64_t kTurn = 0x100000000ull;
  const struct {
    std::uint64_t ago, turn;
    std::uint32_t left;
  } cases[] = {
      {0, 0, 900000}, {899999, 0, 1}, {900000, 0, 0}, {5000000, 0, 0}, {120000, kTurn, 780000}, {900000, kTurn, 0},
  };
  for (const auto& c : cases) {
    model->BeginRun();
    model->GetParameterCycle().runStartMs = Util::GetTimeMs() - c.ago + c.turn;
    const std::uint32_t left = model->GetTimeToNextRun();
    // The clock may move on by a few milliseconds between the two reads.
    EXPECT_LE(left, c.left) << c.ago;
    EXPECT_GE(left + 1000, c.left) << c.ago;
  }
}

TEST_F(AnalyzerTest, TheUnknownPhaseAndStopRestoreTheParametersAndKeepTheSatelliteHold) {
  Write("Stng/Gnss/Spectrum/Combinations/IBIR", L"on");
  auto model = Analyzer();
  model->StartMeasurement(false);
  model->GetParameterCycle().savedParameters = {{"ajm/mode", "off"}, {"/par/ant/inp", "auto"}};
  model->BeginRun();
  model->Step();
  EXPECT_EQ(Settings::GetValueTextById("Stng/Temporary/Gnss/HoldSatellites"), L"on");
  model->StopMeasurement();
  EXPECT_FALSE(model->IsMeasuring());
  EXPECT_EQ(Settings::GetValueTextById("Stng/Temporary/Gnss/HoldSatellites"), L"on") << "a stop keeps the hold";
  const Lines sets = Sets(*link_);
  ASSERT_GE(sets.size(), 2u);
  EXPECT_EQ(Lines(sets.end() - 2, sets.end()), (Lines{"ajm/mode off", "/par/ant/inp auto"}));

  // A model whose phase was never set ends the measurement at its next step.
  auto fresh = Analyzer();
  fresh->StartMeasurement(false);
  fresh->Step();
  EXPECT_FALSE(fresh->IsMeasuring());
  EXPECT_FALSE(fresh->GetLastRunOk());
}

TEST_F(AnalyzerTest, CalibrationGoesToTheReceiverAndTheSettingsOfItsAntenna) {
  for (bool internal : {true, false}) {
    MeasurementScript script;
    script.internalAntenna = internal;
    auto model = Analyzer(script);
    EXPECT_FALSE(model->ApplySpectrumCalibration());  // no snapshot yet
    model->StartMeasurement(true);
    Run(*model);
    ASSERT_TRUE(model->ApplySpectrumCalibration());
    const std::string path = internal ? "/par/spectr/calib" : "/par/spectr/calibext";
    EXPECT_EQ(Sets(*link_).back(), path + " {0.5,-1.2,0,2.1,1,-0.4}");
    const std::string folder = internal ? "Stng/Antenna/Calibration/Internal/" : "Stng/Antenna/Calibration/External/";
    EXPECT_DOUBLE_EQ(Settings::GetValueDoubleById(folder + "GPS_L2"), -1.2);
    EXPECT_DOUBLE_EQ(Settings::GetValueDoubleById(folder + "GLN_L3"), -0.4);
  }
  // A receiver that refuses the write leaves the settings alone.
  link_->refused.insert("/par/spectr/calib");
  MeasurementScript script;
  script.calibration = {9, 9, 9, 9, 9, 9};
  auto model = Analyzer(script);
  model->StartMeasurement(true);
  Run(*model);
  EXPECT_FALSE(model->ApplySpectrumCalibration());
  EXPECT_DOUBLE_EQ(Settings::GetValueDoubleById("Stng/Antenna/Calibration/Internal/GPS_L2"), -1.2);
}

// The receiver already holds the new calibration when the settings take it: their mappers, which
// write the settings to the receiver, must not send it a second time.
class CountedCalibrationMapper : public Settings::SettingMapper {
 public:
  static int runs;
  std::string GetName() const override { return "CountedCalibrationMapper"; }
  void Execute() override { ++runs; }
};
int CountedCalibrationMapper::runs = 0;

class AnalyzerWithMappersTest : public AnalyzerTest {
 protected:
  void SetUp() override {
    AnalyzerTest::SetUp();
    CloseSettings();
    CountedCalibrationMapper::runs = 0;
    tasks_ = std::make_unique<Util::CommandHandler>("AnalyzerMapperTasks", Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        tasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory* factory) {
          Settings::MapperAttributes atOnce;
          atOnce.queued = 0;
          atOnce.runMask = 1;
          for (const char* id : {"Stng/Antenna/Calibration/Internal/GPS_L1", "Stng/Antenna/Calibration/External/GPS_L1"})
            factory->Register(id, atOnce, &Settings::CreateMapper<CountedCalibrationMapper>);
        });
  }

  std::unique_ptr<Util::CommandHandler> tasks_;
};

TEST_F(AnalyzerWithMappersTest, AKeptCalibrationIsStoredWithoutRunningTheMappersOfItsSettings) {
  // The mapper does run for an ordinary change of the setting.
  Write("Stng/Antenna/Calibration/Internal/GPS_L1", L"3.5");
  ASSERT_EQ(CountedCalibrationMapper::runs, 1);
  CountedCalibrationMapper::runs = 0;
  for (bool internal : {true, false}) {
    MeasurementScript script;
    script.internalAntenna = internal;
    auto model = Analyzer(script);
    model->StartMeasurement(true);
    Run(*model);
    ASSERT_TRUE(model->ApplySpectrumCalibration());
    const std::string folder = internal ? "Stng/Antenna/Calibration/Internal/" : "Stng/Antenna/Calibration/External/";
    EXPECT_DOUBLE_EQ(Settings::GetValueDoubleById(folder + "GPS_L1"), 0.5) << internal;
  }
  EXPECT_EQ(CountedCalibrationMapper::runs, 0);
}

TEST_F(AnalyzerTest, SettingsTextsFollowTheSettings) {
  Write("Stng/Gnss/Spectrum/Title", L"Roof");
  Write("Stng/Gnss/ReceiverName", L"R1");
  Write("Stng/Gnss/Duration/Delay", L"0");
  for (const char* id : {"Stng/Gnss/Spectrum/WhatToRecord/GPS_L1", "Stng/Gnss/Spectrum/WhatToRecord/GPS_L2",
                         "Stng/Gnss/Spectrum/WhatToRecord/GPS_L5", "Stng/Gnss/Spectrum/WhatToRecord/GLN_L1",
                         "Stng/Gnss/Spectrum/WhatToRecord/GLN_L2", "Stng/Gnss/Spectrum/WhatToRecord/GLN_L3",
                         "Stng/Gnss/Spectrum/WhatToRecord/Satellites", "Stng/Gnss/Spectrum/WhatToRecord/Polar_Plot",
                         "Stng/Gnss/Spectrum/WhatToRecord/Action_Screen",
                         "Stng/Gnss/Spectrum/WhatToRecord/Spectrum_Summary", "Stng/Share/Spectrum/RecordInSDMemory",
                         "Stng/Share/Spectrum/UploadToFTPServer", "Stng/Gnss/Spectrum/Combinations/IBIR",
                         "Stng/Gnss/Spectrum/Combinations/IntExtAnt"})
    Write(id, L"off");
  const std::wstring schedule = L"Title: \"Roof\". Receiver Name: \"R1\". Start " +
                                Settings::GetValueTextById("Stng/Gnss/Spectrum/SpectrumHowMany") + L" time(s) " +
                                Settings::GetDisplayTextById("Stng/Gnss/Spectrum/SpectrumHowOften", true) + L" with " +
                                Settings::GetValueTextById("Stng/Gnss/Spectrum/SamplesNumber") + L" sample(s).";
  EXPECT_EQ(SCREEN_MODEL::GetSpectrumSettingsText(), schedule + L" What to record: .");

  Write("Stng/Share/Spectrum/UploadToFTPServer", L"on");
  Write("Stng/Gnss/Spectrum/Combinations/IBIR", L"on");
  Write("Stng/Gnss/Spectrum/Combinations/IntExtAnt", L"on");
  Write("Stng/Gnss/Spectrum/WhatToRecord/GPS_L2", L"on");
  Write("Stng/Gnss/Spectrum/WhatToRecord/Spectrum_Summary", L"on");
  Write("Stng/Gnss/Duration/Delay", L"5");
  const std::wstring text = SCREEN_MODEL::GetSpectrumSettingsText();
  EXPECT_NE(text.find(L" after " + Settings::GetDisplayTextById("Stng/Gnss/Duration/Delay", true) + L" delay."),
            std::wstring::npos)
      << text;
  const std::wstring tail = L" Use Combinations: Antenna+IBIR. Record to: FTP Server. What to record: GPS_L2, Summary.";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;

  for (const char* id : {"Stng/Gnss/use_gps", "Stng/Gnss/use_glonass", "Stng/Gnss/use_galileo", "Stng/Gnss/use_sbas"})
    Write(id, L"off");
  Write("Stng/Gnss/use_gps", L"on");
  Write("Stng/Gnss/use_sbas", L"on");
  const std::wstring gnss = SCREEN_MODEL::GetGnssSettingsText();
  EXPECT_EQ(gnss.rfind(L"Antenna: " + Settings::GetValueTextById("Stng/Antenna/Type") + L", Elev. mask = ", 0), 0u) << gnss;
  EXPECT_NE(gnss.find(L"\u00b0, AGC = "), std::wstring::npos) << gnss;
  const std::wstring track = L", Track: GPS+SBAS.";
  EXPECT_EQ(gnss.substr(gnss.size() - track.size()), track) << gnss;

  Write("Stng/Common/Power/UHF", L"on");
  Write("Stng/Common/Power/Comm", L"off");
  Write("Stng/Common/Power/BT", L"on");
  Write("Stng/Common/Power/WiFi", L"off");
  Write("Stng/Common/Power/GSM_GPRS", L"on");
  EXPECT_EQ(SCREEN_MODEL::GetPowerSettingsText(), L"UHF=on, Comm=off, Bluetooth=on, WiFi=off, GSM/GPRS=on.");
}

}  // namespace
}  // namespace ReceiverModelsTest
