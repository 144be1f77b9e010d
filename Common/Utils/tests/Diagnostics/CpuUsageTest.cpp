/*
 * Checks the CPU usage worked out from the difference between two samples of thread times, the
 * text lines made from it, and the layout of the heap statistics. Scripted samples and a clock set
 * by hand feed the table, so the expected percentages are exact; one test reads the real process
 * instead. The first Update only sets the starting point, so a test must move the clock and update
 * again before usage can differ from zero.
 */
#include "Utils/Diagnostics/CpuUsageTable.h"
#include "Utils/Diagnostics/HeapStatistics.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Threads/ThreadId.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kOwnProcess = 100;
constexpr std::int64_t kMs = 10000;  // 100 ns units per millisecond

// Serves scripted samples: each call of Sample gives the next prepared list.
class ScriptedSource : public IThreadTimesSource {
 public:
  explicit ScriptedSource(std::vector<std::vector<ThreadTimesSample>> script) : script_(std::move(script)) {}
  bool Sample(std::vector<ThreadTimesSample>& samples) override {
    // Once the script is used up, each further call fails and leaves the caller's list as it was.
    // A test gets a failed sample by updating once more than it has lists.
    if (next_ >= script_.size()) return false;
    samples = script_[next_++];
    return true;
  }

 private:
  std::vector<std::vector<ThreadTimesSample>> script_;
  std::size_t next_ = 0;
};

struct Table {
  // Only thread 1 has a name; the others get an empty one and are labelled by number. The clock
  // captures this object, so a Table must stay where it was built.
  Table(std::vector<std::vector<ThreadTimesSample>> script)
      : table(
            [](std::int32_t id) {
              return id == 1 ? std::string("A thread with a very long name") : std::string();
            },
            std::make_unique<ScriptedSource>(std::move(script)), [this] { return now; }, kOwnProcess) {}
  // Declared before the table, and so initialised first, because the table's clock reads it.
  std::int64_t now = 1000;
  CpuUsageTable table;
};

TEST(CpuUsageTableTest, UsageBetweenTwoSamplesAndLabels) {
  // A sample holds the process id, the thread id and two CPU times that are added up, so thread 1
  // used 20 + 30 ms. Threads of the own process are listed one by one, those of another process
  // are summed into one line: process 300 (0x12C) gets 1 + 20 ms.
  Table t({{{kOwnProcess, 1, 0, 0}, {kOwnProcess, 2, 0, 0}, {200, 7, 0, 0}, {300, 8, 0, 0}, {300, 9, 0, 0}},
           {{kOwnProcess, 1, 20 * kMs, 30 * kMs},
            {kOwnProcess, 2, 0, 0},
            {200, 7, 0, 3 * kMs},
            {300, 8, kMs, 0},
            {300, 9, 0, 20 * kMs}}});
  t.table.Update();
  std::map<std::string, double> usage;
  t.table.GetUsage(usage);
  // One sample gives no difference yet, so the lines exist but show zero.
  for (const auto& entry : usage) EXPECT_EQ(entry.second, 0.0) << entry.first;
  EXPECT_EQ(t.table.GetUpdateInterval(), 0);

  t.now = 2000;
  t.table.Update();
  EXPECT_EQ(t.table.GetLastUpdateTime(), 2000);
  EXPECT_EQ(t.table.GetUpdateInterval(), 1000);
  t.table.GetUsage(usage);
  const std::map<std::string, double> expected{
      {"A thread with a very (0x1)", 5.0},  // 50 ms of 1000 ms; the name cut to 20 characters
      {"0x2", 0.0},
      {"~Proc_0x12C", 2.1},        // 1 ms + 20 ms
      {"~Other processes", 0.3}};  // process 200 alone is under 1 percent
  ASSERT_EQ(usage.size(), expected.size());
  for (const auto& entry : expected) EXPECT_NEAR(usage[entry.first], entry.second, 1e-9) << entry.first;
}

TEST(CpuUsageTableTest, VanishedThreadsAreDroppedAndNoRestLineWhenZero) {
  // Thread 7 is missing from the second list, so its process has neither a line of its own nor a
  // share in the rest.
  Table t({{{kOwnProcess, 1, 0, 0}, {200, 7, 0, 0}}, {{kOwnProcess, 1, 0, 0}}});
  t.table.Update();
  t.now = 1500;
  t.table.Update();
  std::map<std::string, double> usage;
  t.table.GetUsage(usage);
  EXPECT_EQ(usage.size(), 1u);
  EXPECT_EQ(usage.count("~Other processes"), 0u);
  // A failed sample changes nothing.
  t.table.Update();
  EXPECT_EQ(t.table.GetLastUpdateTime(), 1500);
}

TEST(CpuUsageTableTest, RoundingToOneDecimal) {
  CpuUsageTable::Record record;
  // The interval is in milliseconds and the thread time in 100 ns units: 1234000 units are 123.4
  // ms, which is 12.34 percent of 1000 ms and is rounded to 12.3.
  record.timeDelta = 1000;
  record.userDelta = 1234 * 1000;  // 123.4 ms (100 ns units) in 1000 ms
  EXPECT_NEAR(CpuUsageTable::GetUsagePercent(record), 12.3, 1e-9);
  // An empty interval gives zero instead of a division by zero.
  record.timeDelta = 0;
  EXPECT_EQ(CpuUsageTable::GetUsagePercent(record), 0.0);
}

TEST(CpuUsageTableTest, ProcSourceSeesThisProcessAndStatisticsLinesUseRegisteredNames) {
  ProcThreadTimesSource source;
  std::vector<ThreadTimesSample> samples;
  ASSERT_TRUE(source.Sample(samples));
  bool ownThread = false;
  for (const ThreadTimesSample& sample : samples) {
    // Both ids must match in the same sample, and one such sample is enough.
    ownThread |=
        sample.threadId == Util::GetCurrentThreadId() && sample.processId == Util::GetCurrentProcessId();
  }
  EXPECT_TRUE(ownThread);

  ThreadStatistics stats;
  stats.RegisterCurrentThread("UsageTest");
  stats.UpdateThreads();
  // The second update follows at once, so the percentage can be anything; only the label and the
  // closing percent sign are checked.
  stats.UpdateThreads();
  std::vector<std::string> lines;
  stats.GetCpuUsageLines(lines);
  bool listed = false;
  for (const std::string& line : lines) listed |= line.rfind("UsageTest (0x", 0) == 0 && line.back() == '%';
  EXPECT_TRUE(listed);
}

TEST(HeapStatisticsTest, OneHeapWithTheSixCategoriesInOrder) {
  // Starts with two records to show that the call replaces the list and does not add to it.
  std::vector<Util::HeapRecord> heaps{Util::HeapRecord{}, Util::HeapRecord{}};
  Util::GetHeapStatistics(heaps);
  ASSERT_EQ(heaps.size(), 1u);
  const auto& categories = heaps[0].categories;
  ASSERT_EQ(categories.size(), 6u);
  const std::vector<std::pair<std::wstring, std::uint32_t>> expected{
      {L"all", 0}, {L"free", 2}, {L"fixed", 1}, {L"movable", 4}, {L"decommit", 8}, {L"big block", 16}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(categories[i].name, expected[i].first);
    EXPECT_EQ(categories[i].flagMask, expected[i].second);
  }
  // The first category takes in all blocks, so its total can't be below that of the free ones.
  EXPECT_GE(categories[0].totalBytes, categories[1].totalBytes);
}

}  // namespace
