// The GUI root's scheduler thread: started, it runs its empty body to the end; stopping a finished
// thread returns at once, and so does destroying a scheduler that was never started.

#include <gtest/gtest.h>

#include "MyGUI/SchedulerThread.h"

TEST(SchedulerThreadTest, StartsRunsToItsEndAndStopsWithoutWaiting) {
  SchedulerThread scheduler;
  EXPECT_EQ(scheduler.GetThread().GetName(), "SchedulerThread");
  EXPECT_FALSE(scheduler.GetThread().IsRunning());
  scheduler.Start();
  scheduler.Stop();
  EXPECT_FALSE(scheduler.GetThread().IsRunning());
  EXPECT_NE(scheduler.GetThread().GetState(), Util::Thread::Running);
  scheduler.Stop();
}

TEST(SchedulerThreadTest, ANeverStartedSchedulerGoesQuietly) { SchedulerThread scheduler; }
