// The RTK engine state: "mu" records kept whole by the listener, their age on a manual clock, and
// the output started and stopped on the simulated board with the records it sends.

#include "GnssReceiver/RtkMultiEngine.h"
#include "FakeMessage.h"
#include "SimulatedBoard.h"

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
  ReceiverModelPtr model = StartLocalModel("position 55.75 37.6 150\naccuracy 0 fixed 0.01 0.02\nsatellites 9 6\n");
  engine_.SetReceiverModel(model);
  engine_.RegisterListener();
  ASSERT_TRUE(engine_.StartDefault());
  EXPECT_EQ(ReceivedWith("em,,{/msg/bwx/mu:1}").size(), 1u);
  std::vector<RtkEngineRecord> records;
  for (int i = 0; i < 300 && !engine_.GetEngineRecords(records); ++i) {
    simClock_->Advance(1000);
    sim_->Wake();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0][0], 1);
  EXPECT_EQ(records[0][1], 0);  // fixed
  EXPECT_EQ(records[1][1], 1);  // float
  engine_.StopDefault();
  EXPECT_EQ(WaitForReceived("dm,,{/msg/bwx/mu}", 1).size(), 1u);
  engine_.UnregisterListener();
}

}  // namespace
}  // namespace WQRM
