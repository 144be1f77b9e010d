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
  ASSERT_TRUE(service.AddTimer(20, TimerCallback(&listener)));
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

TEST(TimerServiceTest, ThrowingCallbackIsReportedAndOthersGoOn) {
  TestSupport::TakeDump();
  TimerService service("Throwing", 10);
  Listener after;
  service.AddTimer(15, TimerCallback([] { throw std::runtime_error("callback failed"); }, &service));
  service.AddTimer(15, TimerCallback(boost::function<void()>(), &after));  // empty: reported, skipped
  service.AddTimer(15, TimerCallback(&after));
  service.Start();
  EXPECT_TRUE(WaitFor([&] { return after.calls >= 3; }));
  service.Stop(1000);
  const std::string dump = TestSupport::TakeDump();
  EXPECT_THAT(dump, ::testing::HasSubstr("Exception: callback failed (timer Throwing)"));
  EXPECT_THAT(dump, ::testing::HasSubstr("(timer Throwing)"));
  EXPECT_GE(TestSupport::CountReports(dump), 6);
}

TEST(TimerServiceTest, RefusesNonPositivePeriods) {
  TimerService service("Refusing", 10);
  Listener listener;
  EXPECT_FALSE(service.AddTimer(0, TimerCallback(&listener)));
  EXPECT_FALSE(service.AddTimer(-1, TimerCallback(&listener)));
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

TEST(TimerServiceTest, CallbackRemovingAnotherOwnerStopsItsCallInTheSameTick) {
  TimerService service("Removing", 10);
  auto second = std::make_unique<Listener>();
  Listener* secondRaw = second.get();
  std::atomic<int> firstCalls{0};
  // Periods 10 and 10: both in one tick, the first runs before the second.
  service.AddTimer(10, TimerCallback(
                           [&] {
                             if (++firstCalls == 2) {
                               service.RemoveTimer(secondRaw);
                               second.reset();  // a call now would touch freed memory
                             }
                           },
                           &firstCalls));
  service.AddTimer(10, TimerCallback(secondRaw));
  service.Start();
  EXPECT_TRUE(WaitFor([&] { return firstCalls >= 4; }));
  service.Stop(1000);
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
