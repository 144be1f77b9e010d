/*
 * Checks the per-thread tables for activity times, recent log lines and names, all keyed by a
 * signed 32-bit thread id. The two activity tables take their clock as a function pointer, so the
 * tests set the time by hand and can compare exact values. Log lines are collected into a multimap
 * keyed by time, which merges several threads into one sequence.
 */
#include "Utils/Threads/ThreadActivityLog.h"
#include "Utils/Threads/ThreadActivityTimes.h"
#include "Utils/Threads/ThreadNameTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by the tests and not reset between them, so a test whose result depends on the time must
// set it first.
std::int64_t g_now = 0;
std::int64_t FakeClock() { return g_now; }

TEST(ThreadActivityTimesTest, FirstTouchSetsBothLaterTouchesMoveOnlyLast) {
  ThreadActivityTimes times(&FakeClock);
  g_now = 100;
  times.Touch(7);
  EXPECT_EQ(times.GetFirstTime(7), 100);
  EXPECT_EQ(times.GetLastTime(7), 100);
  g_now = 250;
  times.Touch(7);
  EXPECT_EQ(times.GetFirstTime(7), 100);
  EXPECT_EQ(times.GetLastTime(7), 250);
}

// A stored time of 0 counts as not yet set. The touch at 0 therefore leaves the first time open,
// and the touch at 40 fills in both.
TEST(ThreadActivityTimesTest, FirstTimeTakenAtNextTouchWhenClockGaveZero) {
  ThreadActivityTimes times(&FakeClock);
  g_now = 0;
  times.Touch(3);
  g_now = 40;
  times.Touch(3);
  EXPECT_EQ(times.GetFirstTime(3), 40);
  EXPECT_EQ(times.GetLastTime(3), 40);
}

TEST(ThreadActivityTimesTest, MissingThreadAndIdOrder) {
  ThreadActivityTimes times(&FakeClock);
  std::vector<std::int32_t> ids{99};
  times.GetThreadIds(ids);
  EXPECT_EQ(ids, std::vector<std::int32_t>{99});  // empty table leaves the vector as it was
  EXPECT_EQ(times.GetFirstTime(5), 0);
  EXPECT_EQ(times.GetLastTime(5), 0);
  times.Remove(5);

  g_now = 1;
  times.Touch(5);
  // This id is negative as a signed number, so it is listed before 2 and 5.
  times.Touch(static_cast<std::int32_t>(0x80000001u));
  times.Touch(2);
  ids.clear();
  times.GetThreadIds(ids);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{static_cast<std::int32_t>(0x80000001u), 2, 5}));
  times.Remove(2);
  EXPECT_EQ(times.GetLastTime(2), 0);
}

TEST(ThreadActivityLogTest, RingKeepsLatestThousandInOrder) {
  ThreadActivityLog log(&FakeClock);
  // One entry more than the ring holds: the 1001st pushes out "1", so the oldest left is "2".
  // Using i as the time makes the map's order the order of adding.
  for (int i = 1; i <= 1001; ++i) {
    g_now = i;
    log.Add(1, std::to_string(i).c_str());
  }
  std::multimap<std::int64_t, std::string> out;
  log.CollectInto(1, "", out);
  ASSERT_EQ(out.size(), 1000u);
  EXPECT_EQ(out.begin()->second, "2");
  EXPECT_EQ(out.rbegin()->second, "1001");
}

TEST(ThreadActivityLogTest, CollectReplacesLineFeedsAndMergesByTime) {
  ThreadActivityLog log(&FakeClock);
  g_now = 10;
  log.Add(1, "a\nb");
  log.Add(2, "same time");
  g_now = 5;
  log.Add(2, "earlier");
  std::multimap<std::int64_t, std::string> out;
  log.CollectInto(1, "|one\n| ", out);
  log.CollectInto(2, "|two| ", out);
  std::vector<std::string> texts;
  for (const auto& entry : out) texts.push_back(entry.second);
  // Time 5 comes first although it was added last. At time 10 the multimap keeps insertion order,
  // so the thread collected first leads. The line feed in the prefix becomes a space as well as
  // the one in the text.
  EXPECT_EQ(texts, (std::vector<std::string>{"|two| earlier", "|one | a b", "|two| same time"}));
}

TEST(ThreadActivityLogTest, NothingForUnknownOrRemovedThread) {
  ThreadActivityLog log(&FakeClock);
  log.Add(4, "x");
  log.Remove(4);
  // The entry already there shows that collecting adds to the map and does not clear it.
  std::multimap<std::int64_t, std::string> out{{1, "kept"}};
  log.CollectInto(4, "p", out);
  log.CollectInto(8, "p", out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out.begin()->second, "kept");
}

TEST(ThreadNameTableTest, NamesAndLookups) {
  ThreadNameTable names;
  names.SetName(5, "Worker");
  names.SetName(5, "Renamed");
  names.SetName(9, "Twin");
  names.SetName(static_cast<std::int32_t>(0xF0000000u), "Twin");
  EXPECT_EQ(names.GetName(5), "Renamed");
  EXPECT_EQ(names.GetName(6), "");
  // Two threads share this name; the lookup gives the lower id, and 0xF0000000 is negative as a
  // signed number, so it comes before 9.
  EXPECT_EQ(names.FindThreadId("Twin"), static_cast<std::int32_t>(0xF0000000u));
  EXPECT_EQ(names.FindThreadId("twin"), -1);
  // Renaming replaced the old name, so it no longer leads to thread 5. A lookup that finds nothing
  // gives -1, whereas a missing id gives an empty name.
  EXPECT_EQ(names.FindThreadId("Worker"), -1);
  names.Remove(5);
  EXPECT_EQ(names.GetName(5), "");
}

}  // namespace
