// The RTK engine state: "mu" records kept whole by the listener, their age on a manual clock, and
// the output started and stopped on the simulated board with the records it sends.

#include "Devices/GnssReceiver/RtkMultiEngine.h"
#include "ReceiverServices/RtkFlagMessages.h"
#include "FakeMessage.h"
#include "SimulatedBoard.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace WQRM {
namespace {

// A "mu" frame: id, three hex length characters, the body and the checksum byte.
boost::intrusive_ptr<IGnssMessage> MuFrame(const std::string& body) {
  char length[4];
  std::snprintf(length, sizeof length, "%03X", static_cast<unsigned>(body.size() + 1));
  return boost::intrusive_ptr<IGnssMessage>(new Testing::FakeMessage("BWX", "mu", "mu" + std::string(length) + body + std::string(1, '\0')));
}

TEST(ListenerMuTest, WholeRecordsOnlyAndTheirAge) {
  std::int64_t now = 5000;
  Listener_mu listener([&] { return now; });
  std::vector<RtkEngineRecord> records(1);
  records[0].fill('k');
  EXPECT_FALSE(listener.GetRecords(records));  // nothing yet: the caller's array stays
  EXPECT_EQ(records[0][0], 'k');
  EXPECT_EQ(listener.GetAge(), 0);

  std::string body(46, '\0');
  body[0] = 1;
  body[23] = 2;
  listener.OnMessage(MuFrame(body));
  ASSERT_TRUE(listener.GetRecords(records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0][0], 1);
  EXPECT_EQ(records[1][0], 2);
  now += 1500;
  EXPECT_EQ(listener.GetAge(), 1500);

  listener.OnMessage(MuFrame(std::string(50, '\x03')));  // the last four bytes fill no record
  ASSERT_TRUE(listener.GetRecords(records));
  EXPECT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][22], 3);
  EXPECT_EQ(listener.GetAge(), 0);

  listener.OnMessage(MuFrame(std::string(22, '\x04')));  // too short: the records stay
  ASSERT_TRUE(listener.GetRecords(records));
  EXPECT_EQ(records[0][0], 3);
  listener.OnMessage(nullptr);

  listener.Clear();
  EXPECT_FALSE(listener.GetRecords(records));
  EXPECT_EQ(listener.GetAge(), 0);
}

class RtkMultiEngineTest : public Testing::SimulatedBoardTest {
 protected:
  void TearDown() override {
    engine_.SetReceiverModel(nullptr);
    Testing::SimulatedBoardTest::TearDown();
  }
  std::int64_t now_ = 1000;
  RtkMultiEngine engine_{[this] { return now_; }};
};

TEST_F(RtkMultiEngineTest, WithoutABoardNothingStarts) {
  EXPECT_FALSE(engine_.StartDefault());  // no model
  engine_.Stop();
  ReceiverModelPtr model(new ReceiverModel(clock_));
  engine_.SetReceiverModel(model);
  EXPECT_FALSE(engine_.StartDefault());  // not connected
  engine_.StopDefault();
}

TEST_F(RtkMultiEngineTest, TheBoardsEnginesArriveWhileTheOutputRuns) {
  ReceiverModelPtr model =
      StartLocalModel("position 55.75 37.6 150\naccuracy 0 fixed 0.01 0.02\nsatellites 9 6\nparam /par/pos/pd/numeng 3\n");
  engine_.SetReceiverModel(model);
  engine_.RegisterListener();
  ASSERT_TRUE(engine_.StartDefault());
  EXPECT_EQ(ReceivedWith("em,,{/msg/bwx/mu:1}").size(), 1u);
  std::vector<RtkEngineRecord> records;
  for (int i = 0; i < 300 && !engine_.GetEngineRecords(records); ++i) {
    simClock_->Advance(1000);
    sim_->Wake();
    // The epoch's engine records arrive on the receiver's reader thread.
    TestSupport::WaitFor([&] { return engine_.GetEngineRecords(records); }, 200);
  }
  ASSERT_EQ(records.size(), 3u);  // one record per engine the board runs
  EXPECT_EQ(records[0][0], 1);
  EXPECT_EQ(records[0][1], 0);  // fixed
  EXPECT_EQ(records[1][1], 1);  // float
  EXPECT_EQ(records[2][1], 1);
  engine_.StopDefault();
  EXPECT_EQ(WaitForReceived("dm,,{/msg/bwx/mu}", 1).size(), 1u);
  // With the output stopped the records only age: past the screens' 2000 ms they are cleared.
  now_ += 2001;
  EXPECT_GT(engine_.GetRecordsAge(), 2000);
  engine_.ClearRecords();
  EXPECT_EQ(engine_.GetRecordsAge(), 0);
  EXPECT_FALSE(engine_.GetEngineRecords(records));
  engine_.UnregisterListener();
}

TEST_F(RtkMultiEngineTest, TheFlagsMonitorSwitchesTheFlagMessagesOnceAndOff) {
  ReceiverModelPtr model = StartLocalModel("param /par/pos/pd/numeng 2\n");
  ReceiverManager manager;
  manager.SetReceiverModel(model);
  std::vector<bool> switches;
  engine_.SetFlagMessageSwitch([&](bool on) {
    switches.push_back(on);
    return SwitchRtkFlagMessages(manager, on);
  });
  std::vector<RtkFlagCounters> flags;
  EXPECT_FALSE(engine_.GetRtkFlags(flags));
  EXPECT_TRUE(engine_.SetRtkFlagsMonitor(false));  // nothing to switch off
  EXPECT_TRUE(switches.empty());
  engine_.SetReceiverModel(model);

  ASSERT_TRUE(engine_.SetRtkFlagsMonitor(true));
  EXPECT_TRUE(engine_.SetRtkFlagsMonitor(true));  // one monitor
  EXPECT_EQ(switches, std::vector<bool>{true});
  ASSERT_FALSE(WaitForReceived("/msg/bwx/sc", 1).empty());
  const std::string on = ReceivedWith("/msg/bwx/sc").front().bytes;
  for (const char* id : {"/msg/bwx/s2", "/msg/bwx/s3", "/msg/bwx/SC", "/msg/bwx/S2"}) EXPECT_NE(on.find(id), std::string::npos) << id;
  ASSERT_TRUE(engine_.GetFlagCounters(flags));
  EXPECT_EQ(flags.size(), 2u);  // the board's engine count

  engine_.ResetFlagCounters();  // nothing had arrived: the messages are asked for again
  EXPECT_EQ(switches, (std::vector<bool>{true, true}));
  EXPECT_TRUE(engine_.EnableFlagCounting(false));
  EXPECT_EQ(switches, (std::vector<bool>{true, true, false}));
  ASSERT_FALSE(WaitForReceived("dm,,{/msg/bwx/sc", 1).empty());
  EXPECT_FALSE(engine_.GetRtkFlags(flags));
  engine_.ResetRtkFlags();  // without a monitor: nothing
  EXPECT_EQ(switches.size(), 3u);

  model->Disconnect();  // the engine count cannot be read
  EXPECT_FALSE(engine_.SetRtkFlagsMonitor(true));
  EXPECT_FALSE(engine_.SetRtkFlagsMonitor(true)) << "a failed start is not kept as a running monitor";
  EXPECT_FALSE(engine_.GetRtkFlags(flags));
  EXPECT_EQ(switches.size(), 3u);
}

}  // namespace
}  // namespace WQRM
