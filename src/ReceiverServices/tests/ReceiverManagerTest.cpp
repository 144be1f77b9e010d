// The parameter cache and the receiver manager against the simulated board: checked values,
// live reads and writes, cached typed reads and their "no value", an error reply remembered.

#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverServices/ReceiverManager.h"
#include "SimulatedBoard.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace WQRM {
namespace {

TEST(ParameterCacheTest, CodesOfStoredAndMissingPaths) {
  ParameterCache cache;
  std::string value = "stale";
  EXPECT_EQ(cache.GetParameter("/a", value), 4);
  EXPECT_TRUE(value.empty());
  cache.PutParameter("/a", "1", 1);
  cache.PutParameter("/b", "bad", 0);
  EXPECT_EQ(cache.GetParameter("/a", value), 1);
  EXPECT_EQ(value, "1");
  EXPECT_EQ(cache.GetParameter("/b", value), 0);
  EXPECT_EQ(value, "bad");
  EXPECT_FALSE(cache.IsParameterOk("/b", value));
  cache.PutParameter("/b", "2", 1);  // replaces flag and value
  EXPECT_TRUE(cache.IsParameterOk("/b", value));
  cache.Remove("/a");
  EXPECT_EQ(cache.GetParameter("/a", value), 4);
  EXPECT_EQ(cache.GetParameter("/b", value), 1);
  cache.Clear();
  EXPECT_EQ(cache.GetParameter("/b", value), 4);
  ParameterListener lonely;
  lonely.OnParameter("/c", "1", "1", true);  // no cache: ignored
}

TEST(ReceiverManagerCheckTest, TextsThatCouldStartAnotherCommandAreRefused) {
  for (const char* good : {"200", "on", "/par/pos/msint", "{datum,55.1,37.2,150}", "a b"})
    EXPECT_TRUE(ReceiverManager::IsSafeCommandText(good)) << good;
  for (const char* bad : {"a\"b", "1;set,reset,yes", "%1%", "x@cc", "a\nb", "a\rb", "\x01", "\x7F"})
    EXPECT_FALSE(ReceiverManager::IsSafeCommandText(bad)) << bad;
}

// A model whose reads wait at a gate: the test replaces it while a read is inside.
class GatedModel : public ReceiverModel {
 public:
  struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
  };
  explicit GatedModel(Gate& gate) : gate_(gate) {}
  int GetParameter(const char* path, std::string* reply, int) override {
    std::unique_lock<std::mutex> hold(gate_.lock);
    gate_.entered = true;
    gate_.changed.notify_all();
    gate_.changed.wait_for(hold, std::chrono::seconds(10), [&] { return gate_.open; });
    hold.unlock();
    answered_ = path;  // the object must still be there
    if (reply) *reply = answered_;
    return 1;
  }

 private:
  Gate& gate_;
  std::string answered_;
};

TEST(ReceiverManagerModelTest, AModelReplacedDuringACallLivesUntilTheCallEnds) {
  for (int round = 0; round < 5; ++round) {
    GatedModel::Gate gate;
    ReceiverManager manager;
    manager.SetReceiverModel(ReceiverModelPtr(new GatedModel(gate)));
    std::string value;
    std::thread reader([&] { manager.GetParameter("/par/rcv/model", value); });
    {
      std::unique_lock<std::mutex> hold(gate.lock);
      ASSERT_TRUE(gate.changed.wait_for(hold, std::chrono::seconds(10), [&] { return gate.entered; }));
    }
    manager.SetReceiverModel(nullptr);  // the manager's own reference goes
    {
      std::lock_guard<std::mutex> hold(gate.lock);
      gate.open = true;
    }
    gate.changed.notify_all();
    reader.join();
    EXPECT_FALSE(manager.GetReceiverModel());
  }
}

// A command or a read goes to the model as it is: a port that is not connected answers 2 and
// leaves the caller's text alone.
TEST(ReceiverManagerModelTest, ACommandOnAnUnconnectedPortLeavesTheReplyAlone) {
  ReceiverManager manager;
  manager.SetReceiverModel(ReceiverModelPtr(new ReceiverModel));
  std::string reply = "earlier reply";
  EXPECT_EQ(manager.ExecuteCommand("print,/par/rcv/model", reply), ReplyCode::NoConnection);
  EXPECT_EQ(reply, "earlier reply");
  EXPECT_EQ(manager.GetParameter("/par/rcv/model", reply), ReplyCode::NoConnection);
  EXPECT_FALSE(manager.IsParameterOk("/par/rcv/model", reply));
  EXPECT_EQ(reply, "earlier reply");
}

class ReceiverManagerTest : public Testing::SimulatedBoardTest {
 protected:
  void Board(const std::string& scenario) {
    model_ = StartLocalModel(scenario);
    manager_.SetReceiverModel(model_);
  }
  void TearDown() override {
    manager_.SetReceiverModel(nullptr);
    model_.reset();
    Testing::SimulatedBoardTest::TearDown();
  }
  // One command answered: the board has read every line that went out before it, so what it has
  // not read by then was never sent.
  void Fence() {
    std::string reply;
    manager_.ExecuteCommand("print,/par/rcv/model", reply);
    ASSERT_FALSE(ReceivedWith("print,/par/rcv/model").empty());
  }
  ReceiverModelPtr model_;
  ReceiverManager manager_;
};

TEST_F(ReceiverManagerTest, SetThenGetRoundTripsAndUnsafeValuesAreNeverSent) {
  Board("");
  EXPECT_TRUE(manager_.SetParameter("/par/pos/msint", "200"));
  std::string value;
  EXPECT_EQ(manager_.GetParameter("/par/pos/msint", value), ReplyCode::Done);
  EXPECT_EQ(value, "200");
  EXPECT_FALSE(manager_.SetParameter("/par/pos/msint", "200;set,reset,yes"));
  EXPECT_FALSE(manager_.SetParameter("/par/pos/msint\n", "200"));
  EXPECT_EQ(WaitForReceived("set,", 1).size(), 1u);
}

TEST_F(ReceiverManagerTest, CachedReadsAndTheirNoValue) {
  Board("fault 0 error 3 print,/par/rcv/id\n");
  int number = 0;
  EXPECT_TRUE(manager_.ReadCachedParameter("/par/rcv/model", number));  // "RE" with a text
  EXPECT_EQ(number, ReceiverManager::kNoInt);
  const std::size_t asked = ReceivedWith("print,/par/rcv/model").size();
  std::string text;
  EXPECT_TRUE(manager_.ReadCachedParameter("/par/rcv/model", text));  // from the cache
  EXPECT_EQ(text, "ZK_YQ");
  EXPECT_EQ(ReceivedWith("print,/par/rcv/model").size(), asked);

  EXPECT_FALSE(manager_.ReadCachedParameter("/par/rcv/id", text));  // "ER": cached as a failure
  EXPECT_EQ(WaitForReceived("print,/par/rcv/id", 3).size(), 3u);
  EXPECT_FALSE(manager_.ReadCachedParameter("/par/rcv/id", text));  // no command this time
  Fence();
  EXPECT_EQ(ReceivedWith("print,/par/rcv/id").size(), 3u);

  manager_.CancelAllParameters();
  model_->Disconnect();
  double real = 0;
  EXPECT_FALSE(manager_.ReadCachedParameter("/par/pos/msint", real));
  EXPECT_TRUE(std::isnan(real));
}

// An empty value is a value: the read succeeds, with the type's "no value", and is not kept, so
// the next read asks the board again.
TEST_F(ReceiverManagerTest, AnEmptyPositiveReplyIsASuccessThatIsNotCached) {
  Board("param /par/rcv/id\n");
  std::string text = "stale";
  EXPECT_TRUE(manager_.ReadCachedParameter("/par/rcv/id", text));
  EXPECT_TRUE(text.empty());
  int number = 0;
  EXPECT_TRUE(manager_.ReadCachedParameter("/par/rcv/id", number));
  EXPECT_EQ(number, ReceiverManager::kNoInt);
  EXPECT_EQ(ReceivedWith("print,/par/rcv/id").size(), 2u);
  std::string cached;
  EXPECT_EQ(manager_.GetCache().GetParameter("/par/rcv/id", cached), 4);
}

TEST_F(ReceiverManagerTest, OrderedParametersFillTheCache) {
  Board("");
  manager_.OrderParameter("/par/rcv/model", 1000);
  std::string value;
  TestSupport::WaitFor([&] { return manager_.GetCache().GetParameter("/par/rcv/model", value) == 1; }, 5000);
  EXPECT_EQ(value, "ZK_YQ");
  manager_.CancelParameter("/par/rcv/model");
  EXPECT_EQ(manager_.GetCache().GetParameter("/par/rcv/model", value), 4);
}

}  // namespace
}  // namespace WQRM

namespace WQRM {
namespace {

class StatusPollingTest : public ReceiverManagerTest {
 protected:
  std::size_t Asked(const std::string& path) { return ReceivedWith("print," + path).size(); }
  void WaitForAsked(const std::string& path, std::size_t count) {
    // Generous: a loaded machine answers the simulated board slowly; the wait ends as soon as it holds.
    TestSupport::WaitFor([&] { return Asked(path) >= count; }, 30000);
  }
};

TEST_F(StatusPollingTest, EightPathsAtTheirPeriodsOnAFullBoard) {
  Board("");
  manager_.RefreshReceiverInfo();
  ASSERT_EQ(manager_.GetInfo().boardType, 1);
  manager_.OrderStatusParameters();
  const std::vector<std::string> paths = {"/par/pwr/board", "/par/pwr/thermo", "/par/dev/thermo/out",
                                          "/par/ant/curinp", "/par/pwr:on", "/par/rover/base/pos/got/gps/valid",
                                          "/par/rover/base/pos/got/gps/geo", "/par/rover/base/stid/got"};
  for (const std::string& path : paths) WaitForAsked(path, 1);
  for (const std::string& path : paths) EXPECT_EQ(Asked(path), 1u) << path;
  // One second later only the one-second group is asked again.
  ASSERT_TRUE(clock_->AwaitWaiters());
  clock_->Advance(1000);
  WaitForAsked("/par/ant/curinp", 2);
  EXPECT_EQ(Asked("/par/ant/curinp"), 2u);
  EXPECT_EQ(Asked("/par/pwr/board"), 2u);
  EXPECT_EQ(Asked("/par/pwr:on"), 1u);
  EXPECT_EQ(Asked("/par/rover/base/stid/got"), 1u);
}

// The ordering is one receiver line of its own, so a trace shows each time the polling is set up.
TEST_F(StatusPollingTest, TheOrderingIsLoggedAsAReceiverLine) {
  Board("");
  manager_.RefreshReceiverInfo();
  std::wstring text;
  {
    TestSupport::LogCapture log(Util::LogGnssReceiver);
    manager_.OrderStatusParameters();
    text = log.TextNow();
  }
  EXPECT_NE((L"\n" + text).find(L"\n_OrderParameters\n"), std::wstring::npos) << Util::WideToUtf8(text);
  WaitForAsked("/par/rover/base/stid/got", 1);
}

TEST_F(StatusPollingTest, FivePathsWhenTheBoardHasNoPowerBoard) {
  Board("param /par/rcv/model PELDRIN\n");
  manager_.RefreshReceiverInfo();
  manager_.OrderStatusParameters();
  WaitForAsked("/par/rover/base/stid/got", 1);
  Fence();
  EXPECT_EQ(Asked("/par/pwr/board"), 0u);
  EXPECT_EQ(Asked("/par/pwr/thermo"), 0u);
  EXPECT_EQ(Asked("/par/dev/thermo/out"), 0u);
  EXPECT_EQ(Asked("/par/ant/curinp"), 1u);
}

}  // namespace
}  // namespace WQRM

namespace WQRM {
namespace {

class StatusReadsTest : public ReceiverManagerTest {
 protected:
  std::size_t Asked(const std::string& path) { return ReceivedWith("print," + path).size(); }
  std::size_t Total() { return sim_->GetTranscript().Received().size(); }
  // Drops the board and everything the manager knew of it, for the next Board().
  void AnotherBoard() {
    manager_.SetReceiverModel(nullptr);
    manager_.GetCache().Clear();
    model_.reset();
    sim_.reset();
  }
};

TEST_F(StatusReadsTest, AntennaInputByTextFreshOrCached) {
  const std::pair<const char*, int> cases[] = {{"int", 1}, {"ext", 2}, {"auto", 2}};
  for (const auto& row : cases) {
    Board(std::string("param /par/ant/curinp ") + row.first + "\n");
    EXPECT_EQ(manager_.GetAntennaInput(false), row.second) << row.first;
    EXPECT_EQ(manager_.GetAntennaInput(false), row.second) << row.first;
    EXPECT_EQ(Asked("/par/ant/curinp"), 1u) << row.first;  // the second read came from the cache
    EXPECT_EQ(manager_.GetAntennaInput(true), row.second) << row.first;
    EXPECT_EQ(Asked("/par/ant/curinp"), 2u) << row.first;
    AnotherBoard();
  }
  Board("fault 0 error 6 print,/par/ant/curinp\n");
  EXPECT_EQ(manager_.GetAntennaInput(true), 1);  // cannot be read: the internal antenna
  EXPECT_EQ(manager_.GetAntennaInput(false), 1);
}

TEST_F(StatusReadsTest, TemperaturesFollowTheBoardsThermometers) {
  Board("");
  manager_.RefreshReceiverInfo();
  double degrees = 0;
  EXPECT_TRUE(manager_.GetBoardTemperature(degrees));  // the power board's
  EXPECT_EQ(degrees, 36.5);
  EXPECT_TRUE(manager_.GetDeviceTemperature(degrees));
  EXPECT_EQ(degrees, 41.25);
  AnotherBoard();

  Board("param /par/rcv/model KESTA\n");  // a board thermometer, no power-board one
  manager_.RefreshReceiverInfo();
  EXPECT_TRUE(manager_.GetBoardTemperature(degrees));
  EXPECT_EQ(degrees, 41.25);
  EXPECT_EQ(Asked("/par/pwr/thermo"), 0u);
  AnotherBoard();

  Board("param /par/rcv/model PELDRIN\n");  // neither
  manager_.RefreshReceiverInfo();
  const std::size_t before = Total();
  EXPECT_FALSE(manager_.GetBoardTemperature(degrees));
  EXPECT_FALSE(manager_.GetDeviceTemperature(degrees));
  EXPECT_EQ(Total(), before);
}

TEST_F(StatusReadsTest, MemoryAndFilesAreReadAgainWhileTheBoardRecords) {
  Board("file a.jps 1000\nfile b.jps 24\n");
  std::int64_t value = 0;
  EXPECT_TRUE(manager_.GetMemorySize(value));
  EXPECT_EQ(value, 1073741824);
  EXPECT_TRUE(manager_.GetMemoryInfo(value));
  EXPECT_EQ(value, 1073741824 - 1024);
  EXPECT_TRUE(manager_.GetFileCount(value));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(manager_.GetMaxFileCount(value));
  EXPECT_EQ(value, 2048);
  std::string reply;
  ASSERT_EQ(manager_.ExecuteCommand("remove,/log/", reply), ReplyCode::Done);
  EXPECT_TRUE(manager_.GetFileCount(value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(manager_.GetMemoryInfo(value));
  EXPECT_EQ(value, 1073741824);
  EXPECT_EQ(Asked("/par/dev/blk/a/size"), 1u);  // the size stays cached
}

TEST_F(StatusReadsTest, MemoryInfoNeedsTheSizeAndFileCountFailsToZero) {
  Board("fault 0 error 3 print,/par/dev/blk/a/size\nfault 0 error 3 print,/par/dev/blk/a/files\n");
  std::int64_t value = 0;
  EXPECT_FALSE(manager_.GetMemoryInfo(value));
  EXPECT_EQ(value, ReceiverManager::kNoInt64);
  EXPECT_EQ(Asked("/par/dev/blk/a/free"), 0u);
  value = 5;
  EXPECT_FALSE(manager_.GetFileCount(value));
  EXPECT_EQ(value, 0);
}

TEST_F(StatusReadsTest, PowerStationAndTheReferencePositionARoverHears) {
  Board("base 12 55.1 37.2 140\n");
  std::string text;
  EXPECT_TRUE(manager_.ReadPowerOn(text));
  // The simulated board's power report: the external supply first, then the board's readings.
  EXPECT_EQ(text.rfind("{ext=12.10,", 0), 0u) << text;
  int station = 0;
  EXPECT_TRUE(manager_.GetBaseStationId(station));
  EXPECT_EQ(station, 12);
  Util::GeodeticPosition position;
  EXPECT_TRUE(manager_.GetBasePosition(&position));
  EXPECT_NEAR(position.GetLatitude(), 55.1, 1e-6);
  EXPECT_NEAR(position.GetLongitude(), 37.2, 1e-6);
  EXPECT_FALSE(manager_.GetBasePosition(nullptr));
  AnotherBoard();

  Board("");  // no station heard: "off"
  EXPECT_FALSE(manager_.GetBasePosition(&position));
  EXPECT_EQ(Asked("/par/rover/base/pos/got/gps/geo"), 0u);
}

TEST_F(StatusReadsTest, ConfigureOutputWritesTheStartParametersBeforeTheMessages) {
  Board("");
  manager_.RefreshReceiverInfo();
  std::size_t mark = Total();
  manager_.ConfigureOutput(MessageList());
  std::vector<std::string> sets;
  std::size_t firstMessages = 0;
  const auto received = sim_->GetTranscript().Received();
  for (std::size_t i = mark; i < received.size(); ++i) {
    const std::string& line = received[i].bytes;
    if (line.find("set,") != std::string::npos) sets.push_back(line.substr(line.find("set,"), line.rfind('@') - line.find("set,")));
    if (firstMessages == 0 && line.find("em,") != std::string::npos) firstMessages = sets.size();
  }
  EXPECT_EQ(sets, (std::vector<std::string>{"set,/par/pos/pd/mode,extrap", "set,/par/dev/event/a/in,on",
                                            "set,/par/ref/ant/id,KLVORVANTE_YQ   NONE", "set,pos/orient,on"}));
  EXPECT_EQ(firstMessages, 4u);
  EXPECT_EQ(sim_->Parameter("/par/ref/ant/id"), "KLVORVANTE_YQ   NONE");
  EXPECT_EQ(sim_->Parameter("/par/pos/orient"), "on");
  EXPECT_EQ(manager_.GetDefaultPeriod(), 1.0);
  EXPECT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& entry) { return entry.bytes.find("print,/par/pwr/board") != std::string::npos; },
      5000));  // the status polling was ordered
  AnotherBoard();

  Board("param /par/rcv/model PELDRIN\n");  // no orientation output on this board
  manager_.RefreshReceiverInfo();
  manager_.ConfigureOutput(MessageList());
  EXPECT_EQ(ReceivedWith("set,pos/orient").size(), 0u);
  EXPECT_EQ(sim_->Parameter("/par/ref/ant/id"), "KLVPELDRIN");
}

}  // namespace
}  // namespace WQRM
