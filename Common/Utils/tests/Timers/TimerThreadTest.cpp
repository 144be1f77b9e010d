#include "Utils/Timers/TimerThread.h"

#include "../Support/TestFolders.h"
#include "../Support/WaitFor.h"
#include "CountingListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

using Util::TimerThread;
using Clock = std::chrono::steady_clock;
using Listener = TestSupport::CountingListener;
using TestSupport::WaitFor;

namespace {

TEST(TimerThreadTest, ListenerAddedTwiceIsCalledOncePerPassAndRemovalStopsIt) {
  TimerThread timer("RouterSimplified", 1);
  Listener a;
  Listener pacer;
  timer.AddListener(&a);
  timer.AddListener(&a);
  timer.AddListener(&pacer);
  timer.Start();
  ASSERT_TRUE(WaitFor([&] { return pacer.calls >= 20; }));
  timer.RemoveListener(&a);
  const int calls = a.calls;
  EXPECT_LE(std::abs(calls - pacer.calls.load()), 1);
  const int pacerNow = pacer.calls;
  ASSERT_TRUE(WaitFor([&] { return pacer.calls >= pacerNow + 5; }));
  EXPECT_EQ(a.calls, calls);
  timer.Stop(-1, false);
}

TEST(TimerThreadTest, SlowListenersRunBackToBack) {
  TimerThread timer("Slow", 1);
  Listener slow;
  slow.action = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
  timer.AddListener(&slow);
  const auto start = Clock::now();
  timer.Start();
  ASSERT_TRUE(WaitFor([&] { return slow.calls >= 10; }));
  timer.Stop(-1, false);
  // Ten passes of 5 ms with no extra sleep between them.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
}

TEST(TimerThreadTest, StopDuringPassSkipsRemainingListeners) {
  TimerThread timer("Stopping", 1);
  Listener other;
  Listener stopper;
  std::atomic<bool> stopped{false};
  stopper.action = [&] {
    if (stopper.calls != 3) return;
    timer.Stop(0, false);  // cannot join itself, but the stop request stands
    stopped = true;
  };
  // Whichever of the two comes first in the set, the stopper's third pass is the last one.
  timer.AddListener(&other);
  timer.AddListener(&stopper);
  timer.Start();
  ASSERT_TRUE(WaitFor([&] { return stopped.load(); }));
  timer.Stop(-1, false);
  EXPECT_EQ(stopper.calls, 3);
  EXPECT_GE(other.calls, 2);
  EXPECT_LE(other.calls, 3);
}

TEST(TimerThreadTest, ThrowingListenerEndsThePassAndTheLoopAndTheThreadReportsIt) {
  TestSupport::TakeDump();
  TimerThread timer("Throwing", 1);
  Listener thrower;
  thrower.action = [] { throw std::runtime_error("listener failed"); };
  Listener other;
  timer.AddListener(&thrower);
  timer.AddListener(&other);
  const std::size_t threadsBefore = TestSupport::ThreadCount();
  timer.Start();
  ASSERT_TRUE(WaitFor([&] { return thrower.calls >= 1; }));
  ASSERT_TRUE(WaitFor([&] { return TestSupport::ThreadCount() == threadsBefore; }));
  EXPECT_EQ(thrower.calls, 1);
  // Called in the one pass only when it comes before the thrower in the set.
  const bool otherFirst = std::less<Util::ITimerListener*>()(&other, &thrower);
  EXPECT_EQ(other.calls, otherFirst ? 1 : 0);
  timer.Stop(-1, false);
  const std::string dump = TestSupport::TakeDump();
  EXPECT_EQ(TestSupport::CountReports(dump), 2) << dump;
  EXPECT_NE(dump.find(" SEH: ExceptionCode = "), std::string::npos) << dump;
  EXPECT_NE(dump.find(" Exception: listener failed (Thread)\n"), std::string::npos) << dump;
}

TEST(TimerThreadTest, DestructionDuringASleepReturnsAfterThatSleep) {
  constexpr int kLongPeriodMs = 300;
  auto timer = std::make_unique<TimerThread>("Sleepy", 1);
  TimerThread* sleepy = timer.get();
  Listener first;
  std::atomic<bool> lengthened{false};
  Clock::time_point passStart;
  // The first pass lengthens the period, so the loop goes from it into the long sleep, which ends
  // one long period after that pass began.
  first.action = [&] {
    if (lengthened) return;
    passStart = Clock::now();
    sleepy->SetPeriod(kLongPeriodMs);
    lengthened = true;
  };
  timer->AddListener(&first);
  timer->Start();
  ASSERT_TRUE(WaitFor([&] { return lengthened.load(); }));
  // Returns once the pass is over, so the stop below comes during the sleep, not the pass.
  timer->RemoveListener(&first);
  timer.reset();
  // A little under the period: the loop counts whole milliseconds.
  EXPECT_GE(Clock::now() - passStart, std::chrono::milliseconds(kLongPeriodMs - 20));
  EXPECT_EQ(first.calls, 1);
}

TEST(TimerThreadTest, StuckListenerIsAbandonedWhenAsked) {
  TimerThread timer("Stuck", 1);
  std::atomic<bool> release{false};
  std::atomic<bool> returned{false};
  Listener stuck;
  stuck.action = [&] {
    while (!release) std::this_thread::yield();
    returned = true;
  };
  timer.AddListener(&stuck);
  const std::size_t threadsBefore = TestSupport::ThreadCount();
  timer.Start();
  ASSERT_TRUE(WaitFor([&] { return stuck.calls == 1; }));
  timer.Stop(20, true);
  EXPECT_FALSE(returned) << "the stuck listener was waited for";
  timer.SetPeriod(-3);
  EXPECT_EQ(timer.GetPeriod(), 1);
  // The abandoned run owns its loop; once released it sees its stop and ends without another pass.
  release = true;
  ASSERT_TRUE(WaitFor([&] { return returned.load(); }));
  EXPECT_TRUE(WaitFor([&] { return TestSupport::ThreadCount() == threadsBefore; }));
  EXPECT_EQ(stuck.calls, 1);
}

}  // namespace
