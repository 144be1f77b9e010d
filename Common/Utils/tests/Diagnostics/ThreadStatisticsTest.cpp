/*
 * Checks the dump of thread activity: its layout, its labels and time order, the size limit of its
 * file, and what happens with many threads or a path that can't be written. Tests mostly build
 * their own ThreadStatistics, let threads register and log, call Dump and read the file back. The
 * file name belongs to the class and not to an object, so the fixture points it at a temporary
 * folder and TearDown sets it back to the shared diagnostics folder for the tests that follow.
 */
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Diagnostics/DiagnosticFiles.h"

#include "../Support/TestFolders.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Threads/ThreadId.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <thread>
#include <vector>

using ::testing::HasSubstr;

namespace {

class ThreadStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::TakeDump();
    ThreadStatistics::SetDumpFileName(folder_.File("kp4_dump.txt"));
  }
  void TearDown() override {
    ThreadStatistics::SetDumpFileName(TestSupport::DiagnosticsFolder() + "/kp4_dump.txt");
  }
  std::string DumpPath() const { return folder_.File("kp4_dump.txt"); }

  // Destroyed after TearDown has run, so the dump name no longer points into the folder when it
  // goes.
  TestSupport::TemporaryFolder folder_;
};

TEST_F(ThreadStatisticsTest, ReportHasHeadingReasonLineWithLabelAndUtcStamp) {
  ThreadStatistics stats;
  stats.SetTitle("YQ 1.2.3");
  stats.Dump("Manual Dump");
  const std::string dump = TestSupport::ReadFile(DumpPath());
  // This thread is not registered, so its label is only the id in hexadecimal, in parentheses and
  // without a name.
  const std::string label = "(" + [] {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(Util::GetCurrentThreadId()));
    return std::string(hex);
  }() + ")";
  // A search from the end that may match at position 0 only is a test for the beginning of the
  // text.
  EXPECT_EQ(dump.rfind("\n*********** YQ 1.2.3 **************\n", 0), 0u) << dump;
  // The parentheses of the label are special in a regular expression, so each gets a backslash:
  // (2A) becomes \(2A\).
  const std::regex reason("\\n-?\\d+: \\|" + std::regex_replace(label, std::regex("[()]"), "\\$&") +
                          "\\| \\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}:\\d{2,3} Manual Dump\\n$");
  EXPECT_TRUE(std::regex_search(dump, reason)) << dump;
}

TEST_F(ThreadStatisticsTest, ThreadsAppearWithStartLastActivityAndLoggedTexts) {
  ThreadStatistics stats;
  std::thread worker([&] {
    stats.RegisterCurrentThread("Worker");
    // The line break becomes a blank in the dump, so that an entry stays on one line.
    stats.SetLastActivity("line a\nline b");
    stats.Dump("why");
  });
  worker.join();
  const std::string dump = TestSupport::ReadFile(DumpPath());
  EXPECT_THAT(dump, HasSubstr(": Starting Worker("));
  EXPECT_THAT(dump, HasSubstr(")- Thread Last Activity\n"));
  EXPECT_THAT(dump, HasSubstr(")| line a line b\n"));
  // Entries are in time order: the start comes before the logged text.
  EXPECT_LT(dump.find("Starting Worker"), dump.find("line a line b"));
}

TEST_F(ThreadStatisticsTest, SameNameThreadsAreToldApartAndUnregisteredOnesVanish) {
  ThreadStatistics stats;
  std::vector<std::int32_t> ids(2);
  // Each thread writes its own element of ids and is joined before the next one starts, so no lock
  // is needed.
  auto run = [&](int index) {
    stats.RegisterCurrentThread("Twin");
    ids[index] = Util::GetCurrentThreadId();
  };
  std::thread first(run, 0);
  first.join();
  std::thread second(run, 1);
  second.join();
  // Both threads have ended without unregistering, so their labels are still known. The id within
  // the label tells them apart.
  EXPECT_NE(stats.GetThreadLabel(ids[0]), stats.GetThreadLabel(ids[1]));
  EXPECT_EQ(stats.GetThreadLabel(ids[0]).rfind("Twin(", 0), 0u);

  std::thread leaving([&] {
    stats.RegisterCurrentThread("Leaving");
    stats.UnregisterCurrentThread();
  });
  leaving.join();
  // The name is no longer found, which gives -1, and the dump below must not show the thread's
  // start either.
  EXPECT_EQ(stats.FindThreadId("Leaving"), -1);
  stats.Dump("x");
  EXPECT_THAT(TestSupport::ReadFile(DumpPath()), ::testing::Not(HasSubstr("Leaving")));
}

TEST_F(ThreadStatisticsTest, MainThreadAndUnnamedLabel) {
  ThreadStatistics stats;
  // Each object keeps its own main thread, and it is -1 until one is registered.
  EXPECT_EQ(stats.GetMainThreadId(), -1);
  stats.RegisterMainThread();
  EXPECT_EQ(stats.GetMainThreadId(), Util::GetCurrentThreadId());
  EXPECT_EQ(stats.GetThreadLabel(0x2A), "(2A)");
}

TEST_F(ThreadStatisticsTest, FileAtLimitAppendsBeyondItStartsAnew) {
  // The limit itself still appends; one byte more starts the file anew.
  for (long size : {ThreadStatistics::kMaxAppendSize, ThreadStatistics::kMaxAppendSize + 1}) {
    TestSupport::WriteFile(DumpPath(), std::string(static_cast<std::size_t>(size), 'x'));
    ThreadStatistics stats;
    stats.Dump("limit");
    const std::string dump = TestSupport::ReadFile(DumpPath());
    const bool appended = size == ThreadStatistics::kMaxAppendSize;
    EXPECT_EQ(dump.size() > static_cast<std::size_t>(size), appended) << size;
    // A new file begins with the line break of the heading, so its first byte tells whether the
    // old filling of x is still there.
    EXPECT_EQ(dump[0] == 'x', appended) << size;
  }
}

TEST_F(ThreadStatisticsTest, ConcurrentDumpsNeverInterleave) {
  ThreadStatistics stats;
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    // The index is captured by value, since the loop changes it while the threads run.
    threads.emplace_back([&stats, i] {
      stats.RegisterCurrentThread("Dumper" + std::to_string(i));
      for (int j = 0; j < 5; ++j) stats.SetLastActivity(std::string(20, static_cast<char>('a' + i)));
      for (int j = 0; j < 5; ++j) stats.Dump("concurrent " + std::to_string(i));
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::string dump = TestSupport::ReadFile(DumpPath());
  // Eight threads with five dumps each make 40 reports, so none is lost or overwritten.
  EXPECT_EQ(TestSupport::CountReports(dump), 40);
  // Every line is a whole entry: a heading, an empty line or "<time>: <text>".
  std::istringstream lines(dump);
  // Two entries mixed into one line could still match the last alternative, so the count above is
  // needed as well.
  const std::regex entry("^(|\\*{11} .* \\*{14}|-?\\d+: .*)$");
  for (std::string line; std::getline(lines, line);) ASSERT_TRUE(std::regex_match(line, entry)) << line;
}

TEST_F(ThreadStatisticsTest, UnwritableFileStillWritesDebugOutput) {
  std::vector<std::wstring> debug;
  Util::SetDebugOutputSink([&](const std::wstring& text) { debug.push_back(text); });
  // The folder does not exist, so the file can't be opened. The dump must neither throw nor skip
  // the debug output.
  ThreadStatistics::SetDumpFileName(folder_.File("missing/folder/kp4_dump.txt"));
  ThreadStatistics stats;
  stats.Dump("nowhere");
  // The sink writes to a local vector, so it is removed before the comparison and before the
  // vector goes out of scope.
  Util::SetDebugOutputSink(nullptr);
  EXPECT_EQ(debug, (std::vector<std::wstring>{L"ThreadStatistics::Dump\n", L"nowhere"}));
}

TEST_F(ThreadStatisticsTest, TheDefaultDumpLiesInTheProgramFolder) {
  ThreadStatistics::SetDumpFileName("");
  EXPECT_EQ(ThreadStatistics::GetDumpFileName(), Util::ProgramFolderFile("kp4_dump.txt"));
  // Puts the name back to the fixture's file, so that nothing more is written to the default
  // place.
  ThreadStatistics::SetDumpFileName(DumpPath());
}

TEST_F(ThreadStatisticsTest, WideOverloadsDumpUtf8) {
  // The free function uses an object that this test does not create, but its dump lands in the
  // same file because the name is shared.
  Util::DumpThreadStatistics(L"Gr\u00FC\u00DFe");
  // The literal is split before the e because e is a hexadecimal digit and would otherwise be read
  // as part of the escape \x9F.
  EXPECT_THAT(TestSupport::ReadFile(DumpPath()), HasSubstr("Gr\xC3\xBC\xC3\x9F"
                                                           "e\n"));
}

}  // namespace
