// The waiter of one command: its tag only, error replies, waits extended by parts of a long reply
// and collecting waits, all on the manual clock.

#include "ReceiverConnection/ReplyWaiter.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace WQRM {
namespace {

class ReplyWaiterTest : public ::testing::Test {
 protected:
  void SetUp() override { waiter_.SetTag("12"); }
  // Advances the clock in steps while `call` waits, running `each` after every step.
  template <class Call, class Step>
  auto Drive(Call call, Step each) -> decltype(call()) {
    auto result = std::async(std::launch::async, call);
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
      if (clock_->WaiterCount() == 0) continue;
      clock_->Advance(500);
      each(clock_->NowMs());
    }
    return result.get();
  }
  std::shared_ptr<Util::ManualWaitClock> clock_ = std::make_shared<Util::ManualWaitClock>();
  ReplyWaiter waiter_{clock_};
};

TEST_F(ReplyWaiterTest, OnlyItsOwnTagCounts) {
  waiter_.OnReply("123", true, "x", 1);
  waiter_.OnReply("1", true, "x", 1);
  waiter_.OnReplyProgress("123");
  std::string reply;
  EXPECT_TRUE(waiter_.GetReply(reply));
  EXPECT_TRUE(reply.empty());
  EXPECT_FALSE(waiter_.IsActiveWithin(100000));
  EXPECT_FALSE(waiter_.Wait(0));
}

TEST_F(ReplyWaiterTest, AnErrorReplyWakesWithFailedSet) {
  waiter_.OnReply("12", false, "bad", 3);
  EXPECT_TRUE(waiter_.Wait(0));
  std::string reply;
  EXPECT_TRUE(waiter_.GetReply(reply));
  EXPECT_EQ(reply, "bad");
}

TEST_F(ReplyWaiterTest, PartsKeepAStrictWaitGoingPastItsTimeOut) {
  const std::int64_t start = clock_->NowMs();
  const bool got = Drive([&] { return waiter_.WaitStrict(1000); },
                         [&](std::int64_t now) {
                           if (now - start < 4000) waiter_.OnReplyProgress("12");
                           else if (now - start == 4000) waiter_.OnReply("12", true, "{...}", 5);
                         });
  EXPECT_TRUE(got);
  EXPECT_GE(clock_->NowMs() - start, 4000);
}

TEST_F(ReplyWaiterTest, SilenceEndsAStrictWait) {
  EXPECT_FALSE(Drive([&] { return waiter_.WaitStrict(1000); }, [](std::int64_t) {}));
}

TEST_F(ReplyWaiterTest, ACollectingWaitJoinsThePartsThatCameWithinTheGap) {
  const std::int64_t start = clock_->NowMs();
  Drive(
      [&] {
        waiter_.WaitCollecting(1000, 600);
        return 0;
      },
      [&](std::int64_t now) {
        if (now - start == 500) waiter_.OnReply("12", true, "first,", 6);
        if (now - start == 1000) waiter_.OnReply("12", false, "second", 6);
      });
  std::string reply;
  EXPECT_TRUE(waiter_.GetReply(reply)) << "the last part was an error reply";
  EXPECT_EQ(reply, "first,second");
}

// The sender's wait: a reply gives its text and flag in either mode; silence throws the time-out
// text in strict mode and gives the failed flag with no text when collecting.
TEST_F(ReplyWaiterTest, TheSendersWaitGivesTheReplyOrTheTimeOut) {
  std::string reply = "old";
  waiter_.OnReply("12", true, "115200", 6);
  EXPECT_FALSE(WaitReply(waiter_, reply, 1000, 0, true));
  EXPECT_EQ(reply, "115200");
  waiter_.Reset();
  try {
    Drive([&] { return WaitReply(waiter_, reply, 1000, 0, true); }, [](std::int64_t) {});
    ADD_FAILURE() << "a silent strict wait must throw";
  } catch (const ReplyTimeoutError& error) {
    EXPECT_STREQ(error.what(), "Can't get data from receiver!");
  }
  EXPECT_TRUE(Drive([&] { return WaitReply(waiter_, reply, 1000, 500, false); }, [](std::int64_t) {}));
  EXPECT_TRUE(reply.empty());
}

TEST_F(ReplyWaiterTest, ADisconnectionIsRememberedForALaterRead) {
  std::string reply;
  waiter_.OnDisconnected();  // no command waits on it yet
  EXPECT_TRUE(waiter_.GetReply(reply));
  EXPECT_EQ(reply, "disconnected");
  waiter_.Reset();
  // The loss is appended to what the board had answered for the tag.
  waiter_.OnReply("12", false, "bad", 3);
  waiter_.OnDisconnected();
  EXPECT_TRUE(waiter_.GetReply(reply));
  EXPECT_EQ(reply, "baddisconnected");
  waiter_.Reset();
  EXPECT_TRUE(waiter_.GetReply(reply));
  EXPECT_TRUE(reply.empty());
}

}  // namespace
}  // namespace WQRM
