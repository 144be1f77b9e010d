/*
 * Checks four small threading helpers: the cancel flag with its hook, the event shared by its
 * copies, the generated GUID text and the idle thread. Where another thread is involved, the tests
 * wait on the event or poll with WaitFor instead of sleeping.
 */
#include "Utils/Threads/Cancellable.h"
#include "Utils/Threads/GuidString.h"
#include "Utils/Threads/IdleThread.h"
#include "Utils/Threads/ManualResetEvent.h"

#include "../Support/WaitFor.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

namespace {

struct CountingCancellable : Util::StrategyPattern::Cancellable {
  int onCancel = 0;
  void OnCancel() override { ++onCancel; }
};

TEST(CancellableTest, CancelTwiceCallsHookTwiceAndResetClears) {
  CountingCancellable operation;
  operation.ResetCancelled();
  EXPECT_FALSE(operation.IsCancelled());
  operation.Cancel();
  // The hook runs for each call, even when the flag is already set, so an OnCancel must stand
  // being called again.
  operation.Cancel();
  EXPECT_TRUE(operation.IsCancelled());
  EXPECT_EQ(operation.onCancel, 2);
  operation.ResetCancelled();
  EXPECT_FALSE(operation.IsCancelled());
}

TEST(ManualResetEventTest, CopiesShareOneEventThatStaysSignalled) {
  Util::ManualResetEvent event;
  Util::ManualResetEvent copy = event;
  EXPECT_FALSE(event.Wait(0));
  // The thread sets its own copy, yet the wait on the original ends, since both stand for one
  // event.
  std::thread setter([copy] { copy.Set(); });
  event.Wait();
  setter.join();
  EXPECT_TRUE(copy.IsSet());
  event.Wait();  // already signalled: returns at once
  EXPECT_EQ(event.GetName(), copy.GetName());
  EXPECT_NE(event.GetName(), Util::ManualResetEvent().GetName());
}

TEST(GuidStringTest, BracedUpperCaseAndNewEachTime) {
  const std::wstring first = Util::NewGuidString();
  EXPECT_TRUE(std::regex_match(
      first, std::wregex(LR"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})")));
  // 32 digits, 4 hyphens and 2 braces make 38.
  EXPECT_EQ(first.size(), 38u);
  EXPECT_NE(first, Util::NewGuidString());
}

TEST(IdleThreadTest, StopBeforeStartChangesNothingAndStartedThreadEnds) {
  IdleThread idle;
  EXPECT_EQ(idle.GetName(), "*IdleThread");
  // A stop before the start is not remembered: the Start below still brings the thread up.
  idle.Stop();
  EXPECT_FALSE(idle.IsRunning());
  idle.Start();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return idle.IsRunning(); }));
  idle.Stop();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return !idle.IsRunning(); }));
}

}  // namespace
