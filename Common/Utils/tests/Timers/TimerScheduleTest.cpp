/*
 * Drives the timer schedule with made-up times, so no thread or real clock is involved. Add files
 * a callback under its period, Collect hands out the callbacks that are due and returns the next
 * due time, and the test then runs them itself to see their order. Due times lie on multiples of
 * the period.
 */
#include "Utils/Timers/TimerSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Util::TimerCallback;
using Util::TimerSchedule;

namespace {

// Only the addresses matter: they serve as owner keys for Remove, and the values are never read.
int g_owners[4];

// The callback holds a reference to calls, so that vector must outlive every callback made here;
// the name is copied.
TimerCallback Named(std::vector<std::string>& calls, const std::string& name, const void* owner) {
  return TimerCallback([&calls, name] { calls.push_back(name); }, owner);
}

void CallAll(const std::vector<TimerCallback>& due) {
  for (const TimerCallback& callback : due) callback.callback();
}

TEST(TimerScheduleTest, NewEntryIsDueAtOnceThenFollowsItsGrid) {
  TimerSchedule schedule(10);
  std::vector<std::string> calls;
  ASSERT_TRUE(schedule.Add(1000, Named(calls, "a", &g_owners[0])));
  std::vector<TimerCallback> due;
  // The next due time is the first multiple of 1000 after 123456, not 123456 + 1000.
  EXPECT_EQ(schedule.Collect(123456, due), 124000);
  EXPECT_EQ(due.size(), 1u);
  // 100 ms early is beyond the tolerance of 10, and the callback left in the vector by the first
  // call is cleared.
  EXPECT_EQ(schedule.Collect(123900, due), 124000);
  EXPECT_TRUE(due.empty());
}

TEST(TimerScheduleTest, GridCases) {
  struct Case {
    const char* what;
    std::int64_t now;
    bool called;
    std::int64_t nextDue;
  };
  // Entry of period 1000 due at 125 000, tolerance 10.
  const Case cases[] = {
      {"woken a little late", 125003, true, 126000},
      {"blocked 3.5 periods: called once, missed periods skipped", 128500, true, 129000},
      {"within the tolerance ahead", 124995, true, 126000},
      {"more than the tolerance ahead", 124989, false, 125000},
      {"exactly due", 125000, true, 126000},
  };
  for (const Case& c : cases) {
    TimerSchedule schedule(10);
    std::vector<std::string> calls;
    schedule.Add(1000, Named(calls, "a", &g_owners[0]));
    std::vector<TimerCallback> due;
    schedule.Collect(124500, due);  // places the entry on the grid at 125 000
    ASSERT_EQ(schedule.GetDueTime(1000), 125000);
    // At 124995 the next multiple of 1000 is 125000 again, which would call the entry twice for
    // one grid point; it must move on to 126000.
    schedule.Collect(c.now, due);
    EXPECT_EQ(due.size(), c.called ? 1u : 0u) << c.what;
    EXPECT_EQ(schedule.GetDueTime(1000), c.nextDue) << c.what;
  }
}

TEST(TimerScheduleTest, EarlyWithinToleranceMovesOnePeriodFromTheGridPoint) {
  TimerSchedule schedule(10);
  std::vector<std::string> calls;
  schedule.Add(1000, Named(calls, "a", &g_owners[0]));
  std::vector<TimerCallback> due;
  schedule.Collect(125500, due);
  ASSERT_EQ(schedule.GetDueTime(1000), 126000);
  schedule.Collect(125995, due);
  EXPECT_EQ(due.size(), 1u);
  EXPECT_EQ(schedule.GetDueTime(1000), 127000);
}

TEST(TimerScheduleTest, ShorterPeriodsFirstThenRegistrationOrder) {
  TimerSchedule schedule(10);
  std::vector<std::string> calls;
  schedule.Add(1000, Named(calls, "slow", &g_owners[0]));
  schedule.Add(100, Named(calls, "fast1", &g_owners[1]));
  schedule.Add(100, Named(calls, "fast2", &g_owners[2]));
  std::vector<TimerCallback> due;
  // 5000 is itself a multiple of both periods, yet the next times lie strictly after it: 5100 and
  // 6000, of which the earlier is returned.
  EXPECT_EQ(schedule.Collect(5000, due), 5100);
  CallAll(due);
  EXPECT_EQ(calls, (std::vector<std::string>{"fast1", "fast2", "slow"}));
}

TEST(TimerScheduleTest, RemoveDropsOwnerFromEveryPeriodAndEmptyEntries) {
  TimerSchedule schedule(10);
  std::vector<std::string> calls;
  schedule.Add(100, Named(calls, "a100", &g_owners[0]));
  schedule.Add(1000, Named(calls, "a1000", &g_owners[0]));
  schedule.Add(1000, Named(calls, "b1000", &g_owners[1]));
  // Callbacks of equal period share one entry, so the 1000 entry survives through its other owner
  // while the 100 entry, now empty, goes.
  schedule.Remove(&g_owners[0]);
  EXPECT_EQ(schedule.GetEntryCount(), 1u);
  EXPECT_EQ(schedule.GetDueTime(100), -1);
  // An owner that was never added is ignored.
  schedule.Remove(&g_owners[3]);
  std::vector<TimerCallback> due;
  schedule.Collect(1, due);
  CallAll(due);
  EXPECT_EQ(calls, std::vector<std::string>{"b1000"});
}

TEST(TimerScheduleTest, RefusesPeriodsOfZeroOrLessAndEmptyScheduleHasNoNextTime) {
  TimerSchedule schedule(10);
  std::vector<std::string> calls;
  EXPECT_FALSE(schedule.Add(0, Named(calls, "zero", &g_owners[0])));
  EXPECT_FALSE(schedule.Add(-5, Named(calls, "negative", &g_owners[0])));
  EXPECT_TRUE(schedule.IsEmpty());
  std::vector<TimerCallback> due;
  // With no entries, 0 stands for no next time, so a caller must not take it as a due time.
  EXPECT_EQ(schedule.Collect(1000, due), 0);
}

}  // namespace
