// The models against the simulated board through the device manager's receiver object on a
// "sharedmem" port, the board on a manual clock: a scripted slip is counted once, in its bin and
// in the modes of its system and band only; a four-set analyzer measurement writes and restores
// the antenna and interference-blocking parameters in order, as the board gave them before; a
// value the board does not give is not restored; an "ER" answer fails the run.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "EpochModel.h"
#include "ReceiverModelFixtures.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "ScreenModel/Receiver/CycleSlipsOfSnrModel.h"
#include "ScreenModel/Receiver/EnvironmentAnalyzerModel.h"
#include "ScreenModel/Receiver/ReceiverLink.h"
#include "ScreenModel/Receiver/ScriptedMeasurementService.h"
#include "Simulator.h"
#include "Utils/tests/Support/WaitFor.h"

namespace ReceiverModelsTest {
namespace {

using Lines = std::vector<std::string>;

class BoardEndToEndTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  void TearDown() override {
    StopBoard();
    ModelSettingsTest::TearDown();
  }

  void StopBoard() {
    receiverServices_.reset();
    receiver_ = nullptr;
    if (manager_) manager_->Close();
    manager_.reset();
    if (sim_) sim_->Stop();
    sim_.reset();
  }

  static GnssSim::Scenario Parse(const std::string& text) {
    GnssSim::Scenario scenario;
    std::string error;
    EXPECT_TRUE(GnssSim::ParseScenario(text, scenario, error)) << error;
    return scenario;
  }

  // The board on GTA1 and the device manager's receiver object working on it.
  void StartBoard(const GnssSim::Scenario& scenario) {
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
    DeviceManagerHost host;
    host.receiver.nowMs = [] { return std::int64_t{1000}; };
    manager_ = std::make_unique<WQKP4DeviceManager>();
    manager_->Init(host);
    receiver_ = manager_->GetReceiver();
    ASSERT_NE(receiver_, nullptr);
    receiver_->SetThreePortMode(false);
    receiver_->Connect(L"sharedmem:GTA1", 0);
    TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(0) != 1; }, 10000);
    ASSERT_EQ(receiver_->GetConnectionWorkerState(0), 2);
    receiver_->CompletePortConnection(0);
    ASSERT_TRUE(receiver_->StartWork());
    link_ = std::make_shared<SCREEN_MODEL::WQReceiverLink>(receiver_);
    receiverServices_ = std::make_unique<InstalledReceiverServices>([this] { return link_.get(); });
  }

  // Moves the board on one second at a time until the receiver counted `count` more epochs.
  bool Epochs(int count) {
    const int target = receiver_->GetEpochCount() + count;
    for (int i = 0; i < 100 && receiver_->GetEpochCount() < target; ++i) {
      const int before = receiver_->GetEpochCount();
      simClock_->Advance(1000);
      TestSupport::WaitFor([&] { return receiver_->GetEpochCount() > before; }, 2000);
    }
    return receiver_->GetEpochCount() >= target;
  }

  Lines Received(const std::string& part) {
    Lines lines;
    for (const auto& entry : sim_->GetTranscript().Received())
      if (entry.bytes.find(part) != std::string::npos) lines.push_back(entry.bytes);
    return lines;
  }

  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::unique_ptr<WQKP4DeviceManager> manager_;
  WQRM::WQReceiver* receiver_ = nullptr;
  std::shared_ptr<SCREEN_MODEL::IReceiverLink> link_;
  std::unique_ptr<InstalledReceiverServices> receiverServices_;
};

TEST_F(BoardEndToEndTest, OneScriptedSlipIsCountedOnceInItsBinAndModes) {
  const std::string base = "satellites 6 4\naccuracy 0 fixed 0.01 0.02\n";
  GnssSim::Scenario probe = Parse(base);
  GnssSim::EpochModel geometry(probe);
  const std::int64_t first = geometry.FirstEpochGpsMs(1000);
  const GnssSim::SatelliteState target = geometry.At(first).satellites.at(0);
  ASSERT_EQ(target.system, GnssSim::SatelliteSystem::Gps);
  const int slipSecond = 6;
  const GnssSim::Scenario scenario = Parse(base + "slip " + std::to_string(slipSecond) + " gps " +
                                           std::to_string(target.prn) + " L1\n");
  ASSERT_NO_FATAL_FAILURE(StartBoard(scenario));

  SCREEN_MODEL::CycleSlipsOfSnrModel model(link_);
  model.Start();
  // The switch reaches the board (it reads on its own thread).
  EXPECT_TRUE(TestSupport::WaitFor([&] { return !Received("/msg/bwx/SC").empty(); }));
  EXPECT_FALSE(Received("/msg/bwx/S2").empty());
  ASSERT_TRUE(Epochs(slipSecond + 4));

  // The bin of the satellite's L1 SNR at the slip, as the board reports it.
  const auto snr = static_cast<int>(std::lround(
      GnssSim::EpochModel(scenario).At(first + 1000LL * slipSecond).satellites.at(0).cn0L1));
  int bin = 0;
  for (int edge : {20, 25, 30, 35, 40, 45, 50})
    if (snr >= edge) bin = edge;

  for (int mode = 0; mode < 6; ++mode) {
    model.SelectMode(mode);
    std::vector<SCREEN_MODEL::CycleSlipStat> stats;
    model.GetStatistics(stats);
    int total = 0, inBin = 0, observations = 0;
    for (const auto& s : stats) {
      total += s.slips;
      observations += s.satEpochs;
      if (s.snrBin == bin) inBin = s.slips;
    }
    const bool counts = mode == 0 || mode == 2;
    EXPECT_EQ(total, counts ? 1 : 0) << "mode " << mode;
    EXPECT_EQ(inBin, counts ? 1 : 0) << "mode " << mode << " bin " << bin;
    EXPECT_GT(observations, 0) << "mode " << mode;
    EXPECT_GT(model.GetEpochCount(), slipSecond) << "mode " << mode;
    EXPECT_GT(model.GetAverageSnr(), 20.0) << "mode " << mode;
  }
}

TEST_F(BoardEndToEndTest, AFourSetMeasurementWritesAndRestoresTheBoardsParameters) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(Parse("satellites 6 4\n")));
  Write("Stng/Gnss/Spectrum/Combinations/IntExtAnt", L"on");
  Write("Stng/Gnss/Spectrum/Combinations/IBIR", L"on");
  Write("Stng/Gnss/Spectrum/SpectrumHowMany", L"1");
  const InstalledAnalyzerParts installed(
      link_, [](SCREEN_MODEL::IReceiverLink&) { return std::make_shared<SCREEN_MODEL::ScriptedMeasurementService>(); });
  SCREEN_MODEL::EnvironmentAnalyzerModel model;
  model.StartMeasurement(false);
  int runs = 0;
  while (model.IsMeasuring() && runs < 8) {
    model.BeginRun();
    for (int i = 0; i < 20 && model.IsRunActive(); ++i) model.Step();
    ++runs;
  }
  EXPECT_EQ(runs, 4);
  Lines sets;
  for (const std::string& line : Received("set,")) {
    const std::size_t at = line.find("set,");
    std::string command = line.substr(at + 4);
    command = command.substr(0, command.find_first_of("@\r\n"));
    if (command.find("ant/inp") != std::string::npos || command.find("ajm/mode") != std::string::npos)
      sets.push_back(command);
  }
  EXPECT_EQ(sets, (Lines{"/par/ant/inp,int", "ajm/mode,on",  "/par/ant/inp,int", "ajm/mode,off",
                         "/par/ant/inp,int", "ajm/mode,off", "/par/ant/inp,ext", "ajm/mode,on",
                         "/par/ant/inp,ext", "ajm/mode,on",  "/par/ant/inp,ext", "ajm/mode,off",
                         "/par/ant/inp,ext", "ajm/mode,off", "/par/ant/inp,int", "ajm/mode,on",
                         "ajm/mode,off",     "/par/ant/inp,auto"}));
  EXPECT_EQ(sim_->Parameter("/par/ant/inp"), "auto");
}

// The values put back are those the board gave when the measurement started, blocking first,
// whichever of them the sets change; one the board does not give is not saved, so not restored.
TEST_F(BoardEndToEndTest, TheBoardsValuesAreSavedBlockingFirstAndAnUnreadOneIsNotRestored) {
  const struct {
    const char* faults;
    const wchar_t* antenna;
    Lines saved;
  } cases[] = {
      {"", L"off", {"ajm/mode off", "/par/ant/inp auto"}},
      {"fault 0 error 3 print,ajm/mode\n", L"on", {"/par/ant/inp auto"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faults);
    ASSERT_NO_FATAL_FAILURE(StartBoard(Parse(std::string("satellites 6 4\n") + c.faults)));
    Write("Stng/Gnss/Spectrum/Combinations/IntExtAnt", c.antenna);
    Write("Stng/Gnss/Spectrum/Combinations/IBIR", L"on");
    SCREEN_MODEL::EnvironmentAnalyzerModel model;
    model.StartMeasurement(false);
    Lines saved;
    for (const auto& pair : model.GetParameterCycle().savedParameters) saved.push_back(pair.first + " " + pair.second);
    EXPECT_EQ(saved, c.saved);
    model.StopMeasurement();
    StopBoard();
  }
}

// The receiver's values of one measurement are never put back by a later one that saved none:
// they would undo what the user set on the receiver in between.
TEST_F(BoardEndToEndTest, AMeasurementWithoutCombinationsRestoresNothingOfAnEarlierOne) {
  ASSERT_NO_FATAL_FAILURE(StartBoard(Parse("satellites 6 4\n")));
  Write("Stng/Gnss/Spectrum/Combinations/IntExtAnt", L"on");
  SCREEN_MODEL::EnvironmentAnalyzerModel model;
  model.StartMeasurement(false);
  model.StopMeasurement();
  EXPECT_EQ(Received("set,ajm/mode,off").size(), 1u);
  EXPECT_EQ(Received("set,/par/ant/inp,auto").size(), 1u);

  // The user sets the antenna input between the measurements.
  ASSERT_TRUE(link_->SetParameter("/par/ant/inp", "ext"));
  Write("Stng/Gnss/Spectrum/Combinations/IntExtAnt", L"off");
  model.StartMeasurement(false);
  EXPECT_TRUE(model.GetParameterCycle().savedParameters.empty());
  model.StopMeasurement();
  EXPECT_EQ(Received("set,/par/ant/inp,auto").size(), 1u) << "nothing is sent at the second measurement's end";
  EXPECT_EQ(sim_->Parameter("/par/ant/inp"), "ext");
}

TEST_F(BoardEndToEndTest, AnErrorAnswerFailsTheRunAndCountsNoPass) {
  // The board refuses the first spectrum job's averaging (the command and the connection's
  // two retries); the next job is taken.
  ASSERT_NO_FATAL_FAILURE(StartBoard(Parse("satellites 6 4\nfault 0 error 3 set,/par/spectr/n_aver\n")));
  ASSERT_TRUE(Epochs(1));
  Write("Stng/Gnss/Spectrum/SpectrumHowMany", L"1");
  const InstalledAnalyzerParts installed(link_, [](SCREEN_MODEL::IReceiverLink& board) {
    return std::make_shared<SCREEN_MODEL::ScriptedMeasurementService>(SCREEN_MODEL::MeasurementScript{}, &board);
  });
  SCREEN_MODEL::EnvironmentAnalyzerModel model;
  model.StartMeasurement(true);
  model.BeginRun();
  for (int i = 0; i < 20 && model.IsRunActive(); ++i) model.Step();
  EXPECT_FALSE(model.GetLastRunOk());
  EXPECT_EQ(model.GetParameterCycle().completedPasses, 0);
  EXPECT_TRUE(model.IsMeasuring());
  EXPECT_EQ(Received("set,/par/spectr/n_aver,10").size(), 3u);

  model.BeginRun();
  for (int i = 0; i < 20 && model.IsRunActive(); ++i) model.Step();
  EXPECT_TRUE(model.GetLastRunOk());
  EXPECT_EQ(model.GetParameterCycle().completedPasses, 1);
  EXPECT_FALSE(model.IsMeasuring());
  EXPECT_EQ(sim_->Parameter("/par/spectr/n_aver"), "10");
}

}  // namespace
}  // namespace ReceiverModelsTest
