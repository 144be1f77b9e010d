// The standard message set and its "em" lines for two board types, extra messages behind "ET",
// what the simulated board receives, and the log lines of the output's start and stop.

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "ReceiverServices/ReceiverManager.h"
#include "SimulatedBoard.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace WQRM {
namespace {

std::string Body(const std::string& line) { return line.substr(line.find('{')); }

TEST(StreamManagerTest, TheStandardSetFillsItsLines) {
  RcvGnssStreamManager manager;
  MessageList extra;
  extra.Add(2, "MR", 0.1);
  const auto lines = MessageOutputCommand::Build(true, manager.StandardMessageSet(extra, 1), "");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 22), "em,,{/msg/bwx/RT:1,/ms");
  EXPECT_NE(lines[0].find("/msg/bwx/PS:1}"), std::string::npos);
  EXPECT_EQ(lines[1].substr(0, 18), "em,,{/msg/bwx/SP:1");
  EXPECT_EQ(Body(lines[1]).size(), 181u);  // 180 characters before the closing brace
  EXPECT_NE(lines[1].find("/msg/nmea/ZDA:1,/msg/nmea/GGA:1"), std::string::npos);
  EXPECT_NE(lines[1].find("/msg/bwx/PG:0.02,/msg/bwx/VG:0.02"), std::string::npos);
  EXPECT_EQ(lines[2], "em,,{/msg/bwx/MR:0.1,/msg/bwx/gs:1,/msg/bwx/ns:1,/msg/bwx/ET:1}");

  const auto plain = MessageOutputCommand::Build(true, manager.StandardMessageSet(MessageList(), 1), "");
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[2], "em,,{/msg/bwx/gs:1,/msg/bwx/ns:1,/msg/bwx/ET:1}");

  const auto peldrin = MessageOutputCommand::Build(true, manager.StandardMessageSet(MessageList(), 3), "");
  ASSERT_EQ(peldrin.size(), 2u);
  EXPECT_NE(peldrin[0].find("/msg/bwx/VG:0.02}"), std::string::npos);
  EXPECT_EQ(peldrin[1].substr(0, 18), "em,,{/msg/bwx/DO:1");
  EXPECT_EQ(peldrin[0].find("/msg/bwx/E1"), std::string::npos);
}

TEST(StreamManagerTest, PortConfigurationTables) {
  EXPECT_STREQ(RcvGnssStreamManager::PositionModeFor(0), "sp");
  EXPECT_STREQ(RcvGnssStreamManager::InputModeFor(2), "cmd");
  EXPECT_STREQ(RcvGnssStreamManager::PositionModeFor(6), "pd");
  EXPECT_STREQ(RcvGnssStreamManager::InputModeFor(6), "rtcm3");
  EXPECT_STREQ(RcvGnssStreamManager::PositionModeFor(7), "cd");
  EXPECT_STREQ(RcvGnssStreamManager::InputModeFor(7), "rtcm");
  EXPECT_STREQ(RcvGnssStreamManager::InputModeFor(9), "none");
  EXPECT_EQ(RcvGnssStreamManager::OutputSetFor(8, 1), "rtcm3{/1004:1,/1012:1,/1006:10,/1008:10}");
  EXPECT_EQ(RcvGnssStreamManager::OutputSetFor(11, 5), "nmea{/GGA:5}");
  EXPECT_EQ(RcvGnssStreamManager::OutputSetFor(42, 5), "");
  EXPECT_EQ(RcvGnssStreamManager::OutputSetNames(8), "rtcm3{/1004,/1012,/1006,/1008}");
  EXPECT_EQ(RcvGnssStreamManager::OutputSetNames(2), "/msg/rtk/bwx/max");
  EXPECT_EQ(RcvGnssStreamManager::OutputSetNames(1), "");
}

class StreamManagerBoardTest : public Testing::SimulatedBoardTest {
 protected:
  // Commands whose line holds `part`, counted once per tag (the attempts of one command share it).
  std::size_t Requests(const std::string& part, std::size_t expected) {
    std::set<std::string> tags;
    TestSupport::WaitFor([&] {
      tags.clear();
      for (const auto& entry : ReceivedWith(part)) tags.insert(entry.tag);
      return tags.size() >= expected;
    });
    return tags.size();
  }
};

TEST_F(StreamManagerBoardTest, ARepeatedConfigurationIsSentAgainAfterAReconnect) {
  ReceiverModelPtr model = StartLocalModel("", {L"GTA1", L"GTA3"});  // ports a and c
  RcvGnssStreamManager manager;
  manager.SetReceiverModel(model);
  EXPECT_EQ(manager.ConfigureReceiverPort_Output(8, 1, "/dev/ser/c"), 1);
  EXPECT_EQ(manager.ConfigureReceiverPort_Output(8, 1, "/dev/ser/c"), 1);  // the same: nothing sent
  EXPECT_EQ(Requests("em,/dev/ser/c,rtcm3{", 1), 1u);
  EXPECT_EQ(manager.ConfigureReceiverPort_Input(6, "/dev/ser/c"), 1);
  EXPECT_EQ(Requests("/dev/ser/c/imode,rtcm3", 1), 1u);
  // The board's connection is made again: the same request configures it again.
  std::string error;
  model->AttachPort(nullptr);
  ASSERT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) { return e.bytes == "client disconnected"; }, 5000));
  model->AttachPort(OpenPortAddress(L"sharedmem:GTA1", error));
  ASSERT_TRUE(model->IsConnected()) << error;
  EXPECT_EQ(manager.ConfigureReceiverPort_Output(8, 1, "/dev/ser/c"), 1);
  EXPECT_EQ(Requests("em,/dev/ser/c,rtcm3{", 2), 2u);
  // And after a board reset.
  manager.ForgetConfiguration();
  EXPECT_EQ(manager.ConfigureReceiverPort_Input(6, "/dev/ser/c"), 1);
  EXPECT_EQ(Requests("/dev/ser/c/imode,rtcm3", 2), 2u);
  model.reset();
}

class CountingListener : public IGnssMessageListener {
 public:
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>&) override { ++count; }
  std::atomic<int> count{0};
};

// A radio fed through the command port in the internal board mode: its output set comes and goes
// there while the epochs go on.
TEST_F(StreamManagerBoardTest, AnOutputSetOnTheCommandPortLeavesTheEpochMessages) {
  ReceiverModelPtr model = StartLocalModel();
  RcvGnssStreamManager manager;
  manager.SetReceiverModel(model);
  manager.OrderMessages(MessageList(), 1);
  ASSERT_EQ(WaitForReceived("em,,{", 3).size(), 3u);
  const std::string port = RcvGnssStreamManager::kCommandPortName;
  EXPECT_EQ(manager.ConfigureReceiverPort_Output(1, 0, port), 1);
  EXPECT_EQ(manager.ConfigureReceiverPort_Output(8, 1, port), 1);
  EXPECT_EQ(manager.ConfigureReceiverPort_Output(1, 0, port), 1);
  EXPECT_EQ(WaitForReceived("dm," + port + ",rtcm3{/1004,/1012,/1006,/1008}", 1).size(), 1u);
  for (const auto& entry : ReceivedWith("dm," + port))
    EXPECT_NE(entry.bytes.find("rtcm3{"), std::string::npos);

  CountingListener elevations;
  ASSERT_NE(model->Subscribe(&elevations, "BWX", "EL"), 0);
  // The next epoch of the board's clock brings them.
  simClock_->Advance(1000);
  sim_->Wake();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return elevations.count >= 1; }));
  model->Unsubscribe(&elevations);
  model.reset();
}

class EpochCounter : public IEpochListener {
 public:
  void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) override {
    ++epochs;
    if (epoch->GetMessageCount() < 2) ++lone;
  }
  std::atomic<int> epochs{0};
  std::atomic<int> lone{0};
};

// A position rate above the epoch header's (10 Hz here) with extra messages switched on: every
// epoch still opens with its header.
TEST_F(StreamManagerBoardTest, ExtraMessagesAtAFastPositionRateKeepTheEpochsWhole) {
  ReceiverModelPtr model = StartLocalModel("rate 10\n");
  RcvGnssStreamManager manager;
  manager.SetReceiverModel(model);
  manager.OrderMessages(MessageList(), 1);
  ASSERT_EQ(WaitForReceived("em,,{", 3).size(), 3u);
  MessageList flags;
  for (const char* id : {"sc", "SC"}) flags.Add(2, id, 1.0);
  ASSERT_EQ(manager.AddMessages(flags), 1);
  ASSERT_EQ(WaitForReceived("dm,,{/msg/bwx/ET};em,,{", 1).size(), 1u);
  EpochCounter counter;
  ASSERT_EQ(model->RegisterEpochListener(&counter), 1);
  for (int i = 0; i < 3; ++i) {
    simClock_->Advance(1000);
    sim_->Wake();
    EXPECT_TRUE(TestSupport::WaitFor([&] { return counter.epochs >= i + 1; }));
  }
  model->UnregisterEpochListener(&counter);
  EXPECT_EQ(counter.lone, 0);
  model.reset();
}

TEST_F(StreamManagerBoardTest, TheBoardReceivesTheLinesAndEpochsAreFramed) {
  ReceiverModelPtr model = StartLocalModel();
  RcvGnssStreamManager manager;
  manager.SetReceiverModel(model);
  manager.OrderMessages(MessageList(), 1);
  const auto expected = MessageOutputCommand::Build(true, manager.StandardMessageSet(MessageList(), 1), "");
  const auto received = WaitForReceived("em,,{", expected.size());
  ASSERT_EQ(received.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NE(received[i].bytes.find(expected[i]), std::string::npos);

  MessageList bl;
  bl.Add(2, "BL", 0);
  EXPECT_EQ(manager.AddMessages(bl), 1);
  EXPECT_FALSE(WaitForReceived("dm,,{/msg/bwx/ET};em,,{/msg/bwx/BL,/msg/bwx/ET:1}", 1).empty());
  EXPECT_EQ(manager.StopMessageStream(), 1);
  model.reset();
}

TEST_F(StreamManagerBoardTest, TheManagerStartsAndStopsTheStreams) {
  ReceiverModelPtr model = StartLocalModel();
  ReceiverManager manager;
  manager.SetReceiverModel(model);
  manager.RefreshReceiverInfo();
  manager.StartMessageStream(MessageList());
  EXPECT_EQ(WaitForReceived("em,,{", 3).size(), 3u);
  manager.GetCache().PutParameter("/par/x", "1", 1);
  manager.StopDataStreams(false);  // the output stays
  std::string value;
  EXPECT_EQ(manager.GetCache().GetParameter("/par/x", value), 4);
  // A command answered after the stop shows that the board has read whatever went before it.
  std::string reply;
  EXPECT_EQ(manager.ExecuteCommand("print,/par/rcv/model", reply), 1);
  EXPECT_TRUE(ReceivedWith("%dm").empty());
  manager.StopDataStreams(true);
  EXPECT_TRUE(TestSupport::WaitFor([&] {
    for (const auto& entry : sim_->GetTranscript().Received())
      if (entry.bytes.find("dm@") != std::string::npos) return true;
    return false;
  }));
  manager.SetReceiverModel(nullptr);
}

// A model whose first parameter write waits until the test lets it go, and which counts its
// writes and tells when it is gone.
struct ModelProbe {
  std::promise<void> firstWriteStarted;
  std::promise<void> mayAnswer;
  std::atomic<int> writes{0};
  std::atomic<bool> destroyed{false};
};

class HeldModel : public ReceiverModel {
 public:
  explicit HeldModel(ModelProbe& probe) : probe_(probe) {}
  ~HeldModel() override { probe_.destroyed = true; }
  int SetParameter(const char*, const char*, int, std::string*) override {
    if (probe_.writes++ == 0) {
      probe_.firstWriteStarted.set_value();
      probe_.mayAnswer.get_future().wait();
    }
    return ReplyCode::Done;
  }

 private:
  ModelProbe& probe_;
};

// The device manager clears the model while a mapper is between the two writes of a port
// configuration: the configuration finishes on the model it started with, which lives until then.
TEST(StreamManagerTest, AModelClearedDuringAConfigurationOutlivesIt) {
  ModelProbe probe;
  RcvGnssStreamManager manager;
  manager.SetReceiverModel(ReceiverModelPtr(new HeldModel(probe)));  // the manager holds the only reference

  std::future<void> started = probe.firstWriteStarted.get_future();
  std::thread mapper([&] { EXPECT_EQ(manager.ConfigureReceiverPort_Input(6, "/dev/ser/c"), 1); });
  started.wait();
  std::thread closer([&] { manager.SetReceiverModel(nullptr); });
  closer.join();  // does not wait for the configuration
  EXPECT_FALSE(probe.destroyed);
  probe.mayAnswer.set_value();
  mapper.join();

  EXPECT_EQ(probe.writes, 2);
  EXPECT_TRUE(probe.destroyed);
  // With the model gone, a new request is remembered and sends nothing.
  EXPECT_EQ(manager.ConfigureReceiverPort_Input(5, "/dev/ser/c"), 1);
  EXPECT_EQ(manager.StopMessageStream(), 0);
}

// A board that refuses the first `refusals` writes and commands, and counts what it is sent.
class RefusingModel : public ReceiverModel {
 public:
  explicit RefusingModel(int refusals) : refusals_(refusals) {}
  int SetParameter(const char*, const char*, int, std::string*) override { return Answer(); }
  int ExecuteCommand(const char* line, std::string*, int) override {
    if (std::string(line).rfind("em,", 0) != 0) return ReplyCode::Done;
    return Answer();
  }
  int sent = 0;

 private:
  int Answer() {
    ++sent;
    return refusals_-- > 0 ? ReplyCode::False : ReplyCode::Done;
  }
  int refusals_;
};

TEST(StreamManagerTest, ARefusedPortConfigurationIsReportedAndSentAgain) {
  {
    auto* board = new RefusingModel(1);
    RcvGnssStreamManager manager;
    manager.SetReceiverModel(ReceiverModelPtr(board));
    EXPECT_EQ(manager.ConfigureReceiverPort_Input(6, "/dev/ser/c"), 0);
    EXPECT_EQ(board->sent, 1) << "the port mode is not set after a refused position mode";
    EXPECT_EQ(manager.ConfigureReceiverPort_Input(6, "/dev/ser/c"), 1);
    EXPECT_EQ(board->sent, 3);
    EXPECT_EQ(manager.ConfigureReceiverPort_Input(6, "/dev/ser/c"), 1);
    EXPECT_EQ(board->sent, 3) << "taken once, not sent again";
  }
  {
    auto* board = new RefusingModel(1);
    RcvGnssStreamManager manager;
    manager.SetReceiverModel(ReceiverModelPtr(board));
    EXPECT_EQ(manager.ConfigureReceiverPort_Output(8, 1, "/dev/ser/c"), 0);
    EXPECT_EQ(manager.ConfigureReceiverPort_Output(8, 1, "/dev/ser/c"), 1);
    EXPECT_EQ(manager.ConfigureReceiverPort_Output(8, 1, "/dev/ser/c"), 1);
    EXPECT_EQ(board->sent, 2);
  }
}

}  // namespace
}  // namespace WQRM

namespace WQRM {
namespace {

// The start and the stop of the board's message output are receiver lines: with the receiver
// category on and the default one off, both still reach the log.
TEST(StreamManagerTest, TheStartAndTheStopOfTheOutputAreLoggedAsReceiverLines) {
  RcvGnssStreamManager manager;
  manager.SetReceiverModel(ReceiverModelPtr(new ReceiverModel()));  // never connected
  Util::Logger& logger = Util::Logger::Instance();
  const bool defaultWasOn = logger.IsCategoryEnabled(Util::LogDefault);
  std::wstring text;
  {
    TestSupport::LogCapture log(Util::LogGnssReceiver);
    logger.EnableCategory(Util::LogDefault, false);
    manager.OrderMessages(MessageList(), 1);
    manager.StopMessageStream();
    text = log.TextNow();
  }
  logger.EnableCategory(Util::LogDefault, defaultWasOn);
  EXPECT_NE(text.find(L"GnssStreamOrdering::OrderMessages\n"), std::wstring::npos) << Util::WideToUtf8(text);
  EXPECT_NE(text.find(L"RcvGnssStreamManager::StopMessageStream\n"), std::wstring::npos) << Util::WideToUtf8(text);
  manager.SetReceiverModel(nullptr);
}

}  // namespace
}  // namespace WQRM
