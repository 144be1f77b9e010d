/*
 * Checks the animation timer against a clock that the test moves by hand: advancing clock_ only
 * makes entries due, and Step() runs the pass that serves them. Each served LoggingObject adds a
 * line with its tick factor to log_. The timer is a singleton that refers to its objects, so
 * entries have to disappear with them. The last test looks at the timer from the main loop, which
 * uses the next due time to limit its wait.
 */
#include <string>
#include <vector>

#include "KitTestSupport.h"

class TimerTest : public KitTest {
 protected:
  CGUITimer& timer_ = CGUITimer::Instance();
  std::vector<std::string> log_;
};

TEST_F(TimerTest, OneEntryPerObjectAndPeriod) {
  LoggingObject a(nullptr, 0, 0, 1, 1, "a", &log_);
  timer_.AddAnimationCallback(&a, 40);
  timer_.AddAnimationCallback(&a, 40);
  EXPECT_EQ(timer_.GetNumberOfCallbacks(), 1u);
  timer_.AddAnimationCallback(&a, 100);
  EXPECT_EQ(timer_.GetNumberOfCallbacks(), 2u);
  EXPECT_TRUE(timer_.HasAnimationCallback(&a, 100));
  timer_.RemoveAnimationCallback(&a);  // the first registration goes
  EXPECT_FALSE(timer_.HasAnimationCallback(&a, 40));
  EXPECT_TRUE(timer_.HasAnimationCallback(&a, 100));
}

TEST_F(TimerTest, DestroyingAnObjectRemovesItsEntries) {
  auto* a = new LoggingObject(root_.get(), 0, 0, 1, 1, "a", &log_);
  timer_.AddAnimationCallback(a, 40);
  timer_.AddAnimationCallback(a, 50);
  // Both periods must go, or the Step() below would call into a deleted object.
  delete a;
  EXPECT_EQ(timer_.GetNumberOfCallbacks(), 0u);
  clock_.Advance(100);
  Step();  // nothing left to call
  EXPECT_TRUE(log_.empty());
}

TEST_F(TimerTest, TickFactorIsOneOnTimeAndGrowsWithLateness) {
  LoggingObject a(root_.get(), 0, 0, 1, 1, "a", &log_);
  timer_.AddAnimationCallback(&a, 40);
  clock_.Advance(39);
  Step();
  EXPECT_TRUE(log_.empty());
  clock_.Advance(1);
  Step();
  // The factor is elapsed time over period: last served at 40 and now at 100, so 60 / 40 = 1.5.
  clock_.Advance(60);  // due at 80, served at 100
  Step();
  // Served at 100, the entry is next due at 140, not at 120.
  clock_.Advance(40);  // the next period counts from the late tick
  Step();
  EXPECT_EQ(log_, (std::vector<std::string>{"a.Animate 1", "a.Animate 1.5", "a.Animate 1"}));
}

TEST_F(TimerTest, PeriodZeroFiresAtEveryPass) {
  LoggingObject a(root_.get(), 0, 0, 1, 1, "a", &log_);
  timer_.AddAnimationCallback(&a, 0);
  // The clock stands still, yet each of the three passes fires.
  Step(3);
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(TimerTest, ACallbackMayRemoveAnotherDueEntry) {
  struct Remover : LoggingObject {
    using LoggingObject::LoggingObject;
    CGUIObject* victim = nullptr;
    // Both entries are due in the same pass. Removing the second one here must take effect before
    // its turn comes, so the pass cannot rely on a list gathered beforehand.
    void DoAnimate(const eC_Value& t) override {
      LoggingObject::DoAnimate(t);
      CGUITimer::Instance().RemoveAllAnimationCallbacks(victim);
    }
  };
  Remover first(root_.get(), 0, 0, 1, 1, "first", &log_);
  LoggingObject second(root_.get(), 0, 0, 1, 1, "second", &log_);
  first.victim = &second;
  timer_.AddAnimationCallback(&first, 10);
  timer_.AddAnimationCallback(&second, 10);
  clock_.Advance(10);
  Step();
  EXPECT_EQ(log_, (std::vector<std::string>{"first.Animate 1"}));
}

TEST_F(TimerTest, TheLoopWaitsNoLongerThanTheNextDueTimer) {
  struct Probe : CGUI {
    using CGUI::CGUI;
    using CGUI::ComputeWaitMs;
  };
  Probe probe(0, 0, 800, 480, 1);
  probe.SetMaxWaitMs(50);
  EXPECT_EQ(probe.ComputeWaitMs(), 50u);
  LoggingObject a(nullptr, 0, 0, 1, 1, "a", &log_);
  timer_.AddAnimationCallback(&a, 30);
  clock_.Advance(12);
  // 30 - 12 = 18 ms remain; once overdue, the wait is 0 and does not wrap around as an unsigned
  // value.
  EXPECT_EQ(probe.ComputeWaitMs(), 18u);
  clock_.Advance(100);
  EXPECT_EQ(probe.ComputeWaitMs(), 0u);
  // With the timer gone the wait would return to 50, so the final 0 comes from the queued command
  // alone.
  timer_.RemoveAllAnimationCallbacks(&a);
  struct Nothing : CGUICommand {
    void Do() override {}
  };
  CGUICommandHandler::Instance().AddCommand(new Nothing);
  EXPECT_EQ(probe.ComputeWaitMs(), 0u);
}
