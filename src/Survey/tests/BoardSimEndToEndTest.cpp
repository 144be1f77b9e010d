// End to end, headless: the simulated board (manual clock, 5 Hz, RTK fixed, a valid base) feeds
// a pseudo-terminal; the program's parsers build the epochs on their own thread and hand them to
// the mediator; an Accuracy survey stops by itself and leaves one point with its measured and
// base rows in a fresh "data.db3". The captured stream is then replayed through the parsers into
// a second map without the pseudo-terminal, with the same result.
//
// The receiver model is not part of this library: a small stand-in here splits the parsed
// messages into epochs at "::" and reads the board's parameters in process.
#include "Survey/SurveyManager.h"

#include "MapFixture.h"
#include "ReceiverData/Epochs/Epoch.h"
#include "ReceiverData/Epochs/EpochSource.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"
#include "Simulator.h"
#include "Utils/Ports/PortConnection.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <thread>

namespace {

// Parsed messages -> epochs -> the registered listener, on the parser's thread.
class EpochSplitter : public IParsedMessageSink {
 public:
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override { return WQRM::GnssMessage::Create(*record); }
  int Dispatch(WQRM::IGnssMessage* message) override {
    boost::intrusive_ptr<WQRM::IGnssMessage> held(message);
    if (!epoch_) {
      epoch_ = WQRM::Epoch::Acquire();
      epoch_->SetSource(&source_);
    }
    epoch_->AddMessage(held);
    if (std::string(message->GetId()) != "::") return 1;
    boost::intrusive_ptr<WQRM::IEpoch> done(epoch_.get());
    epoch_.reset();
    {
      // Unregistering waits for an epoch in flight, so a listener is never called after it left.
      std::lock_guard<std::mutex> calling(callLock_);
      if (listener_ != nullptr) listener_->OnEpoch(done);
    }
    {
      std::lock_guard<std::mutex> hold(lock_);
      ++epochs_;
    }
    changed_.notify_all();
    return 1;
  }
  bool WaitForEpochs(int count) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::seconds(20), [&] { return epochs_ >= count; });
  }
  void SetListener(WQRM::IEpochListener* listener) {
    std::lock_guard<std::mutex> calling(callLock_);
    listener_ = listener;
  }
  void RemoveListener(WQRM::IEpochListener* listener) {
    std::lock_guard<std::mutex> calling(callLock_);
    if (listener_ == listener) listener_ = nullptr;
  }

 private:
  std::mutex callLock_;
  WQRM::IEpochListener* listener_ = nullptr;
  WQRM::EpochSource source_;
  boost::intrusive_ptr<WQRM::Epoch> epoch_;
  std::mutex lock_;
  std::condition_variable changed_;
  int epochs_ = 0;
};

// "{name,lat,lon,height}" with decimal degrees.
bool ParseDecimal(const std::string& text, Util::GeodeticPosition& out) {
  char name[64] = {};
  double lat = 0, lon = 0, h = 0;
  if (std::sscanf(text.c_str(), "{%63[^,],%lf,%lf,%lf}", name, &lat, &lon, &h) != 4) return false;
  out = Util::GeodeticPosition(name, lat, lon, h);
  return true;
}

class SimulatedReceiver : public SURVEY::IReceiverAccess {
 public:
  SimulatedReceiver(GnssSim::Simulator* sim, EpochSplitter* splitter) : sim_(sim), splitter_(splitter) {}
  void RegisterEpochListener(WQRM::IEpochListener* l) override { splitter_->SetListener(l); }
  void UnregisterEpochListener(WQRM::IEpochListener* l) override { splitter_->RemoveListener(l); }
  int GetAntennaInput() override { return 1; }
  double GetEpochIntervalSeconds() override { return 0.2; }
  std::string GetInternalAntennaName() override { return "SIM"; }
  bool ReadParameter(const std::string& path, std::string& value, int) override {
    if (sim_ == nullptr) return false;
    value = sim_->Parameter(path);
    // The board writes positions with hemisphere, degrees, minutes and seconds; the simulator
    // writes decimal degrees, so the stand-in gives the survey the board's form.
    Util::GeodeticPosition decimal;
    if (path.find("/geo") != std::string::npos && ParseDecimal(value, decimal))
      value = decimal.ToText();
    return !value.empty();
  }

 private:
  GnssSim::Simulator* sim_;
  EpochSplitter* splitter_;
};

// The survey controller's part: a stop request from the data thread reaches the GUI thread.
class StopRequests : public SurveyTest::RecordingEvents {
 public:
  void NeedToBeStopped() override {
    RecordingEvents::NeedToBeStopped();
    requested = true;
  }
  std::atomic<bool> requested{false};
};

// The program's standard set, every message once per epoch at 5 Hz.
const char kStandardSet1[] =
    "%1%em,,{/msg/bwx/RT:0.02,/msg/bwx/RD,/msg/bwx/SI,/msg/bwx/NN:0.02,/msg/bwx/EL:0.02,/msg/bwx/AZ:0.02,/msg/bwx/EC:0.02,"
    "/msg/bwx/E1:0.02,/msg/bwx/E2:0.02,/msg/bwx/E3:0.02,/msg/bwx/E5:0.02,/msg/bwx/SS:0.02,/msg/bwx/PS:0.02}\n";
const char kStandardSet2[] =
    "%2%em,,{/msg/bwx/SP:0.02,/msg/bwx/PG:0.02,/msg/bwx/VG:0.02,/msg/bwx/DO:0.02,/msg/bwx/DC:0.02,/msg/bwx/DP:0.02,"
    "/msg/bwx/SG:0.02,/msg/nmea/ZDA:0.02,/msg/nmea/GGA:0.02,/msg/bwx/GT:0.02,/msg/bwx/DL:0.02,/msg/bwx/PV:0.02}\n";
const char kStandardSet3[] = "%3%em,,{/msg/bwx/gs:0.02,/msg/bwx/ns:0.02,/msg/bwx/ET:0.02}\n";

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
    boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
    EXPECT_TRUE(front->Start(&splitter));
    ParserSettings::SetReadWait(5);
    for (int i = 0; i < front->GetDetectors()->GetDetectorCount(); ++i)
      front->GetDetectors()->SetDetectorAcceptUnknownIds(i, 1);
    return front;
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
