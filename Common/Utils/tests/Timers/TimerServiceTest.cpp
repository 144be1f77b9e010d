#include "Utils/Timers/TimerService.h"

#include "../Support/TestFolders.h"
#include "../Support/WaitFor.h"
#include "CountingListener.h"
#include "Utils/Time/Clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using Util::TimerCallback;
using Util::TimerService;
using Clock = std::chrono::steady_clock;
using Listener = TestSupport::CountingListener;
using TestSupport::WaitFor;

namespace {

TEST(TimerServiceTest, CallsListenersPeriodicallyUntilRemoved) {
  TimerService service(Util::kCoreTimerName, Util::kCoreTimerToleranceMs);
  Listener listener;
  service.AddTimer(20, TimerCallback(&listener));
  service.Start();
  EXPECT_TRUE(WaitFor([&] { return listener.calls >= 3; }));
  service.RemoveTimer(&listener);
  const int afterRemoval = listener.calls;
  // A tick long after every due time finds nothing of the removed listener to call.
  service.Tick(static_cast<std::int64_t>(Util::GetTimeMs()) + 3600000);
  EXPECT_EQ(listener.calls, afterRemoval);
  EXPECT_TRUE(service.Stop(1000));
}

TEST(TimerServiceTest, StopWakesALongSleepAtOnce) {
  TimerService service(Util::kCoreLazyTimerName, Util::kCoreTimerToleranceMs);
  Listener listener;
  service.AddTimer(10000, TimerCallback(&listener));
  service.Start();
  ASSERT_TRUE(WaitFor([&] { return listener.calls == 1; }));
  const auto before = Clock::now();
  EXPECT_TRUE(service.Stop(5000));
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(500));
}

// Adding a timer does not wake the worker: the new timer is first called at the end of the sleep
// the worker is in, which lasts until the other timer's due time, so both are called in that tick.
TEST(TimerServiceTest, TimerAddedWhileTheWorkerSleepsIsFirstCalledWhenTheSleepEnds) {
  TimerService service(Util::kCoreTimerName, Util::kCoreTimerToleranceMs);
  std::atomic<int> shortCalls{0};
  std::atomic<int> shortCallsAtFirstLongCall{-1};
  service.AddTimer(300, TimerCallback([&] { ++shortCalls; }, &shortCalls));
  service.Start();
  ASSERT_TRUE(WaitFor([&] { return shortCalls.load() >= 1; }));
  const int before = shortCalls.load();
  service.AddTimer(600, TimerCallback(
                            [&] {
                              if (shortCallsAtFirstLongCall.load() < 0) shortCallsAtFirstLongCall = shortCalls.load();
                            },
                            &shortCallsAtFirstLongCall));
  ASSERT_TRUE(WaitFor([&] { return shortCallsAtFirstLongCall.load() >= 0; }));
  EXPECT_GT(shortCallsAtFirstLongCall.load(), before) << "the new timer ran in a tick of its own";
  EXPECT_TRUE(service.Stop(5000));
}

// A callback's exception (an empty function's too) ends the tick and the worker: the callbacks
// after it are not called, the thread reports it, and no tick comes until the next Start.
TEST(TimerServiceTest, ThrowingCallbackEndsTheTickAndTheWorkerUntilStart) {
  const struct {
    boost::function<void()> function;
    std::string text;
  } cases[] = {
      {[] { throw std::runtime_error("callback failed"); }, "callback failed"},
      {boost::function<void()>(), boost::bad_function_call().what()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TestSupport::TakeDump();
    TimerService service("Throwing", 10);
    Listener after;
    service.AddTimer(15, TimerCallback(c.function, &service));
    service.AddTimer(15, TimerCallback(&after));
    const std::size_t threadsBefore = TestSupport::ThreadCount();
    service.Start();
    ASSERT_TRUE(WaitFor([&] { return TestSupport::ThreadCount() == threadsBefore; }));
    EXPECT_TRUE(service.WaitIdle(1000));
    EXPECT_EQ(after.calls, 0);
    const std::string dump = TestSupport::TakeDump();
    EXPECT_EQ(TestSupport::CountReports(dump), 2) << dump;
    EXPECT_NE(dump.find(" Exception: " + c.text + " (Thread)\n"), std::string::npos) << dump;
    // Started again, the worker ticks again (and ends at the same callback).
    service.Start();
    ASSERT_TRUE(WaitFor([&] { return TestSupport::ThreadCount() == threadsBefore; }));
    EXPECT_EQ(TestSupport::CountReports(TestSupport::TakeDump()), 2);
    EXPECT_TRUE(service.Stop(1000));
  }
}

TEST(TimerServiceTest, NonPositivePeriodsRegisterNothing) {
  TimerService service("Refusing", 10);
  Listener listener;
  service.AddTimer(0, TimerCallback(&listener));
  service.AddTimer(-1, TimerCallback(&listener));
  EXPECT_EQ(service.Tick(static_cast<std::int64_t>(Util::GetTimeMs())), 0);
  EXPECT_EQ(listener.calls, 0);
}

TEST(TimerServiceTest, StartReturnsEvenWhenTheWorkerEndsAtOnce) {
  TimerService service("Quick stop", 10);
  service.Start();
  EXPECT_TRUE(service.Stop(1000));
  // Started again after a stop, and stopped before its body could begin.
  const auto before = Clock::now();
  service.Start();
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(1500));
  EXPECT_TRUE(service.Stop(1000));
}

// A removal inside a tick counts from the next tick: the callbacks collected for the running
// one are all called.
TEST(TimerServiceTest, CallbackRemovedDuringATickIsStillCalledInThatTick) {
  TimerService service("Removing", 10);
  Listener second;
  std::atomic<int> firstCalls{0};
  // One period: both in each tick, the first runs before the second.
  service.AddTimer(10, TimerCallback([&] { ++firstCalls; service.RemoveTimer(&second); }, &firstCalls));
  service.AddTimer(10, TimerCallback(&second));
  const std::int64_t now = static_cast<std::int64_t>(Util::GetTimeMs());
  service.Tick(now);
  EXPECT_EQ(second.calls, 1);
  service.Tick(now + 1000);
  EXPECT_EQ(firstCalls, 2);
  EXPECT_EQ(second.calls, 1);
}

TEST(TimerServiceTest, PausedServiceDoesNotTickAndWaitIdleReturns) {
  TimerService service("Paused", 10);
  Listener listener;
  service.SetPaused(true);
  service.AddTimer(10, TimerCallback(&listener));
  service.Start();
  // The worker has gone round its loop paused: it skipped the tick the timer was due for.
  ASSERT_TRUE(WaitFor([&] { return service.GetPausedPasses() >= 1; }));
  EXPECT_EQ(listener.calls, 0);
  EXPECT_TRUE(service.WaitIdle(50));
  service.SetPaused(false);
  EXPECT_TRUE(WaitFor([&] { return listener.calls >= 1; }));
  EXPECT_TRUE(service.Stop(1000));
}

}  // namespace
