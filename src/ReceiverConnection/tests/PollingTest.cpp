// The poll schedule's grid and the parameter reader against the simulated board on the manual
// clock: periods rounded, values delivered at their periods, replies matched by tag.

#include "ReceiverConnection/PollSchedule.h"
#include "ReceiverConnection/RcvParamReader.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace WQRM {
namespace {

TEST(PollScheduleTest, GroupsFallDueOnTheirGrid) {
  PollSchedule schedule;
  schedule.SetTolerance(10);
  std::vector<std::string> due{"stale"};
  EXPECT_EQ(schedule.CollectDue(1000, due), 0);
  EXPECT_TRUE(due.empty());
  schedule.Add(500, "a");
  EXPECT_EQ(schedule.CollectDue(1300, due), 1500);
  EXPECT_EQ(due, std::vector<std::string>{"a"});
  EXPECT_EQ(schedule.CollectDue(1489, due), 1500);
  EXPECT_TRUE(due.empty());
  EXPECT_EQ(schedule.CollectDue(1490, due), 2000);  // within the tolerance: due
  EXPECT_EQ(due, std::vector<std::string>{"a"});
  EXPECT_EQ(schedule.CollectDue(4321, due), 4500);  // overdue by several periods: once
  EXPECT_EQ(due.size(), 1u);
}

TEST(PollScheduleTest, OrderDuplicatesRemovalAndTolerance) {
  PollSchedule schedule;
  schedule.Add(1000, "slow");
  schedule.Add(500, "fast");
  schedule.Add(500, "fast");
  std::vector<std::string> due;
  schedule.CollectDue(10, due);
  EXPECT_EQ(due, (std::vector<std::string>{"fast", "fast", "slow"}));
  schedule.SetTolerance(10);  // existing groups too
  EXPECT_EQ(schedule.CollectDue(495, due), 1000);
  EXPECT_EQ(due, (std::vector<std::string>{"fast", "fast"}));
  schedule.Remove("fast");
  schedule.CollectDue(5000, due);
  EXPECT_EQ(due, std::vector<std::string>{"slow"});
  schedule.Clear();
  schedule.Add(500, "x");
  EXPECT_EQ(schedule.CollectDue(100, due), 500);  // a fresh group is due at once
}

TEST(RcvParamReaderTest, PeriodsAreRounded) {
  struct Case {
    int in;
    std::int64_t out;
  };
  for (const Case& c : {Case{0, 5000}, Case{-3, 5000}, Case{100, 500}, Case{500, 500}, Case{1999, 1500},
                        Case{2000, 2000}})
    EXPECT_EQ(RcvParamReader::RoundPeriod(c.in), c.out) << c.in;
}

class Values : public IParameterListener {
 public:
  void OnParameter(const char* name, const char* value, const char* reply, bool ok) override {
    std::lock_guard<std::mutex> guard(lock);
    seen.push_back(std::string(name) + "=" + value + (ok ? "" : " (error)"));
    EXPECT_STREQ(value, reply);
    changed.notify_all();
  }
  bool WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> wait(lock);
    return changed.wait_for(wait, std::chrono::seconds(10), [&] { return seen.size() >= count; });
  }
  std::size_t Count(const std::string& entry) {
    std::lock_guard<std::mutex> guard(lock);
    return static_cast<std::size_t>(std::count(seen.begin(), seen.end(), entry));
  }
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::string> seen;
};

class ParamReaderTest : public Testing::SimulatedBoardTest {
 protected:
  void WaitUntilPausing() {
    ASSERT_TRUE(clock_->AwaitWaiters());
  }
};

TEST_F(ParamReaderTest, TwoPeriodsDeliverAtTheirRoundedPeriods) {
  StartSerial("fault 0 error 1 print,/par/rcv/id\n");
  Values values;
  RcvParamReader reader(*core_);
  reader.SubscribeParameter("/par/rcv/model", &values, 1200);  // every 1000 ms
  reader.SubscribeParameter("/par/rcv/id", &values, 2100);     // every 2000 ms
  ASSERT_TRUE(values.WaitFor(2));
  for (std::size_t expected : {3u, 5u, 6u}) {
    WaitUntilPausing();
    clock_->Advance(1000);
    ASSERT_TRUE(values.WaitFor(expected)) << expected;
  }
  EXPECT_EQ(values.Count("/par/rcv/model=ZK_YQ"), 4u);
  const std::size_t ids = values.Count("/par/rcv/id=YQSIM0001");
  EXPECT_EQ(ids + values.Count("/par/rcv/id=simulated error (error)"), 2u) << ::testing::PrintToString(values.seen);
  EXPECT_EQ(values.Count("/par/rcv/id=simulated error (error)"), 1u);  // an ER is delivered too
  reader.UnsubscribeParameterListener(&values);
  EXPECT_FALSE(reader.IsParameterSubscribed("/par/rcv/model"));
}

TEST_F(ParamReaderTest, NothingIsAskedWhileFrozen) {
  StartSerial();
  Values values;
  state_.SetModelParameter("/mpar/par_reader/freeze", "1");
  RcvParamReader reader(*core_);
  reader.SubscribeParameter("/par/rcv/model", &values, 500);
  WaitUntilPausing();
  clock_->Advance(1000);
  WaitUntilPausing();
  EXPECT_TRUE(ReceivedWith("print,/par/rcv/model").empty());
  EXPECT_TRUE(values.seen.empty());
}

// Requests wait for their reply however long it takes; a handled reply also answers every request
// sent before it, so their replies no longer count.
TEST_F(ParamReaderTest, ALateReplyIsDeliveredAndAnswersEveryEarlierRequest) {
  StartSerial("fault 0 silence 1000\n");
  Values values;
  RcvParamReader reader(*core_);
  reader.SubscribeParameter("/par/rcv/model", &values, 500);
  for (std::size_t i = 1; i <= 80; ++i) {  // 40 s without an answer
    ASSERT_GE(WaitForReceived("print,/par/rcv/model", i).size(), i);
    WaitUntilPausing();
    clock_->Advance(500);
  }
  const auto asked = ReceivedWith("print,/par/rcv/model");
  // The silent board answers nothing, so the late replies go straight to the reader's reply side,
  // as the link's reply dispatcher hands them over (the cast reaches the private base).
  IReplyListener& replies = (IReplyListener&)reader;
  const auto reply = [&](const std::string& tag, const std::string& text) {
    replies.OnReply(tag.c_str(), true, text.c_str(), static_cast<int>(text.size()));
  };
  reply(asked[1].tag, "late");
  reply(asked[0].tag, "older");
  reply(asked.back().tag, "newest");
  std::lock_guard<std::mutex> guard(values.lock);
  EXPECT_EQ(values.seen, (std::vector<std::string>{"/par/rcv/model=late", "/par/rcv/model=newest"}));
}

// The owner of a listener frees it as soon as its removal returns, so a removal asked while a reply
// is being delivered to that listener returns only after the call.
TEST_F(ParamReaderTest, ARemovalReturnsOnlyAfterACallUnderWay) {
  StartSerial();
  struct Slow : IParameterListener {
    void OnParameter(const char*, const char*, const char*, bool) override {
      std::unique_lock<std::mutex> hold(lock);
      if (calls++ > 0) return;
      changed.notify_all();
      // Time enough for a removal that does not wait to return and say so; one that waits cannot.
      removedDuringCall = changed.wait_for(hold, std::chrono::milliseconds(300), [this] { return removed; });
      done = true;
      changed.notify_all();
    }
    std::mutex lock;
    std::condition_variable changed;
    int calls = 0;
    bool removed = false, removedDuringCall = false, done = false;
  } listener;
  RcvParamReader reader(*core_);
  reader.SubscribeParameter("/par/rcv/model", &listener, 500);
  {
    std::unique_lock<std::mutex> wait(listener.lock);
    ASSERT_TRUE(listener.changed.wait_for(wait, std::chrono::seconds(30), [&] { return listener.calls > 0; }));
  }
  reader.UnsubscribeParameterListener(&listener);
  std::unique_lock<std::mutex> wait(listener.lock);
  listener.removed = true;
  listener.changed.notify_all();
  ASSERT_TRUE(listener.changed.wait_for(wait, std::chrono::seconds(30), [&] { return listener.done; }));
  EXPECT_FALSE(listener.removedDuringCall);
}

}  // namespace
}  // namespace WQRM
