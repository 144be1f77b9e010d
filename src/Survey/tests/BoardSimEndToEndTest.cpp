// End to end, headless: the simulated board (manual clock, 5 Hz, RTK fixed, a valid base) feeds
// a pseudo-terminal; the program's parsers build the epochs on their own thread and hand them to
// the mediator; an Accuracy survey stops by itself and leaves one point with its measured and
// base rows in a fresh "data.db". The captured stream is then replayed through the parsers into
// a second map without the pseudo-terminal, with the same result.
//
// The receiver model is not part of this library: a small stand-in here splits the parsed
// messages into epochs at "::" and reads the board's parameters in process.
#include "Survey/SurveyManager.h"

#include "BoardSimKit.h"
#include "MapFixture.h"
#include "Utils/Ports/PortConnection.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <thread>

namespace {

using SurveyTest::EpochSplitter;
using SurveyTest::SimulatedReceiver;
using SurveyTest::kStandardSet1;
using SurveyTest::kStandardSet2;
using SurveyTest::kStandardSet3;

// The survey controller's part: a stop request from the data thread reaches the GUI thread.
class StopRequests : public SurveyTest::RecordingEvents {
 public:
  void NeedToBeStopped() override {
    RecordingEvents::NeedToBeStopped();
    requested = true;
  }
  std::atomic<bool> requested{false};
};


class BoardSimEndToEnd : public SurveyTest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    settings.Set("Stng/Gnss/ReceiveData/AcceptPosition", L"RTKFixedOnly");
    settings.Set("Stng/Gnss/Duration/Duration_Type", L"Accuracy");
    settings.Set("Stng/Gnss/Duration/Accuracy", L"2");
  }
  void Install(SURVEY::IReceiverAccess* receiver) {
    SURVEY::SurveyEnvironment environment;
    environment.settings = &settings;
    environment.receiver = receiver;
    environment.events = &stops_;
    environment.map = store_.get();
    environment.coordSystems = store_.get();
    SURVEY::SetSurveyEnvironment(environment);
  }
  static boost::intrusive_ptr<ReceiverStreamParser> StartParser(EpochSplitter& splitter) {
    return SurveyTest::StartParser(splitter);
  }
  void ExpectOnePointWithBase() {
    EXPECT_EQ(Count("SELECT COUNT(*) FROM GeometryObjects WHERE OType=1"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords WHERE CoordsType=2"), 1);
    EXPECT_GE(Count("SELECT Epochs FROM Coords WHERE CoordsType=2"), 11);
    EXPECT_EQ(Count("SELECT DataType FROM Coords WHERE CoordsType=2"), 4);
    EXPECT_EQ(Text("SELECT hex(CoordSysID) FROM Coords WHERE CoordsType=2"), "9C61CD097B400E4EB02E195FC33C803D");
    EXPECT_NEAR(std::atof(Text("SELECT R1 FROM Coords WHERE CoordsType=2").c_str()), 47.5, 1e-5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Coords WHERE CoordsType=3"), 1);
    EXPECT_NEAR(std::atof(Text("SELECT R1 FROM Coords WHERE CoordsType=3").c_str()), 47.49, 1e-6);
  }
  StopRequests stops_;
};

TEST_F(BoardSimEndToEnd, AnAccuracySurveyStopsByItselfAndStoresOnePointWithItsBase) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("rate 5\nposition 47.5 19.0 130.0\naccuracy 0 fixed 0.012 0.021\n"
                                     "base 7 47.49 19.01 125.0\n",
                                     scenario, error))
      << error;
  auto clock = std::make_shared<GnssSim::ManualSimClock>();
  GnssSim::Simulator sim(scenario, clock);
  ASSERT_FALSE(sim.AddSerialChannel("", L"COM17").empty());
  ASSERT_TRUE(sim.Start());
  Communication::PortConnection port;
  Communication::PortAddress address;
  Communication::ParsePortAddress(L"serial:COM17", address);
  ASSERT_TRUE(port.Open(address));
  ASSERT_TRUE(port.SetBaudRate(115200));
  ASSERT_TRUE(sim.Sync());

  EpochSplitter splitter;
  SimulatedReceiver receiver(&sim, &splitter);
  Install(&receiver);
  boost::intrusive_ptr<ReceiverStreamParser> front = StartParser(splitter);
  std::string captured;
  std::mutex capturedLock;
  std::atomic<bool> reading{true};
  std::thread reader([&] {
    char buffer[8192];
    while (reading) {
      const int got = port.ReadWithTimeouts(buffer, sizeof buffer, 20, 5);
      if (got <= 0) continue;
      front->Write(buffer, got);
      std::lock_guard<std::mutex> hold(capturedLock);
      captured.append(buffer, static_cast<std::size_t>(got));
    }
  });
  for (const char* line : {kStandardSet1, kStandardSet2, kStandardSet3}) ASSERT_TRUE(port.WriteString(line));
  ASSERT_TRUE(sim.Sync());

  {
    SURVEY::SurveyManager manager;
    manager.CreateSurveyAction(1);
    manager.StartSurvey();
    int steps = 0;
    while (!stops_.requested && steps < 200) {
      clock->Advance(200);
      ASSERT_TRUE(splitter.WaitForEpochs(++steps)) << "epoch " << steps;
    }
    ASSERT_TRUE(stops_.requested);
    EXPECT_GE(steps, 11);
    ASSERT_TRUE(manager.StopSurvey());
  }
  reading = false;
  reader.join();
  front->FinishInput();
  front->WaitIdle();
  front->Stop();
  ExpectOnePointWithBase();

  // The same stream, recorded, replayed through the parsers into a second map.
  ASSERT_EQ(MapsDb::Result::Ok, maps_.CreateCurrentMap(L"Replay"));
  EpochSplitter replaySplitter;
  SimulatedReceiver replayReceiver(&sim, &replaySplitter);
  Install(&replayReceiver);
  stops_.requested = false;
  {
    SURVEY::SurveyManager manager;
    manager.CreateSurveyAction(1);
    manager.StartSurvey();
    boost::intrusive_ptr<ReceiverStreamParser> replay = StartParser(replaySplitter);
    replay->Write(captured.data(), static_cast<int>(captured.size()));
    replay->FinishInput();
    replay->WaitIdle();
    replay->Stop();
    ASSERT_TRUE(stops_.requested);
    ASSERT_TRUE(manager.StopSurvey());
  }
  ParserSettings::RestoreDefaults();
  mapName_ = "Replay";
  ExpectOnePointWithBase();
}

}  // namespace
