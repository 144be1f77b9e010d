/*
 * Drives the process-wide logger through the free functions in Util and compares what comes out at
 * three places: the debug output, the trace file and the thread statistics. The fixture routes the
 * first into a string and the second into a temporary folder, so a test logs something and then
 * compares debug_, Trace() or StatisticsText() with the expected text. Because the logger outlives
 * each test, SetUp saves its outputs and file name and TearDown puts them back. Tests of defaults
 * and of the output mask build their own Logger objects instead.
 */
#include "Utils/Logging/Logger.h"

#include "../Support/TestFolders.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

using ::testing::HasSubstr;
using ::testing::Not;
using Util::Logger;
namespace LogOutput = Util::LogOutput;

namespace {

class RecordingSink : public IByteWriter {
 public:
  // The text is appended by length and not up to a zero, so control bytes survive. The length must
  // not be negative, since the cast would turn it into a huge size. The result is 1 whatever the
  // length.
  int Write(const void* data, int length) override {
    written.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
    return 1;
  }
  int Write(const std::vector<unsigned char>& data) override {
    return Write(data.data(), static_cast<int>(data.size()));
  }
  std::string written;
};

// Runs each test against the process's logger with a known state and puts the old state back.
class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Logger& logger = Logger::Instance();
    savedOutputs_ = logger.GetOutputs();
    savedFile_ = logger.GetFileName();
    logger.SetOutput(true, LogOutput::Port | LogOutput::File | LogOutput::Statistics);
    // The & binds tighter than the ?:, so this passes the console bit if it is set and 0 if not.
    // The console is thus off during the tests, and TearDown brings it back from savedOutputs_.
    logger.SetOutput(false, logger.GetOutputs() & LogOutput::Console ? LogOutput::Console : 0u);
    logger.SetFileName(folder_.File("YQ_TRACE.txt"));
    logger.SetEnabled(true);
    // Categories start disabled, so without this loop the records of the tests would be dropped
    // before reaching the file. It covers 0 to 23; a test that uses another number must enable it
    // and disable it again itself.
    for (int category = 0; category < 24; ++category) logger.EnableCategory(category, true);
    // The sink holds a pointer to this fixture, so it has to be taken out in TearDown, before the
    // object is destroyed.
    Util::SetDebugOutputSink([this](const std::wstring& text) { debug_ += text; });
  }
  void TearDown() override {
    Logger& logger = Logger::Instance();
    Util::SetDebugOutputSink(nullptr);
    logger.SetFileCap(Logger::kDefaultFileCap);
    logger.SetPortSink(nullptr);
    // Clearing works only if every bit of the mask is set, and the current outputs as their own
    // mask always meet that. This has to come before the saved bits are set, because setting only
    // adds bits.
    logger.SetOutput(false, logger.GetOutputs());
    logger.SetOutput(true, savedOutputs_);
    logger.SetFileName(savedFile_);
    logger.SetEnabled(true);
    for (int category = 0; category < 24; ++category) logger.EnableCategory(category, false);
  }
  std::string Trace() const { return TestSupport::ReadFile(folder_.File("YQ_TRACE.txt")); }
  // The latest texts that the statistics hold for this thread, through a dump into a test file.
  std::string StatisticsText() {
    ThreadStatistics::SetDumpFileName(folder_.File("stats.txt"));
    // Only registered threads are listed; registering keeps the texts logged so far.
    ThreadStatistics::Instance().RegisterCurrentThread("LoggerTest");
    ThreadStatistics::Instance().Dump("check");
    ThreadStatistics::Instance().UnregisterCurrentThread();
    // The dump name is process-wide, so it is pointed away from folder_, which belongs to this one
    // test.
    ThreadStatistics::SetDumpFileName(TestSupport::DiagnosticsFolder() + "/kp4_dump.txt");
    return TestSupport::ReadFile(folder_.File("stats.txt"));
  }

  TestSupport::TemporaryFolder folder_;
  std::wstring debug_;
  unsigned savedOutputs_ = 0;
  std::string savedFile_;
};

TEST_F(LoggerTest, FreshLoggerDefaults) {
  // A separate object shows the defaults. SetUp has enabled category 0 on the shared logger, so
  // the check below also shows that category switches belong to each Logger.
  Logger logger;
  EXPECT_TRUE(logger.IsEnabled());
  EXPECT_EQ(logger.GetOutputs(), LogOutput::Port | LogOutput::Statistics);
  EXPECT_FALSE(logger.IsCategoryEnabled(0));
  EXPECT_EQ(logger.GetFileName(), "");
}

TEST_F(LoggerTest, RecordReachesDebugOutputAndTraceFileWithExactlyTheRequestedLineEnd) {
  Util::Log("first", true, 0);
  Util::Log("second", false, 0);
  // The file gets UTF-8, so the single character U+00E9 becomes the two bytes C3 A9, while the
  // debug output keeps it as one wide character. It follows "second" directly because that record
  // asked for no line end.
  Util::Log(L"\u00E9", true, 3);
  EXPECT_EQ(Trace(), "first\nsecond\xC3\xA9\n");
  EXPECT_EQ(debug_, L"first\nsecond\u00E9\n");
}

// The category switch holds a record back from the file and the debug output, but the text is
// still stored as the thread's latest activity.
TEST_F(LoggerTest, DisabledCategoryStillCountsAsActivityButWritesNothing) {
  Logger::Instance().EnableCategory(5, false);
  Util::Log("quiet record", true, 5);
  EXPECT_EQ(Trace(), "");
  EXPECT_EQ(debug_, L"");
  EXPECT_THAT(StatisticsText(), HasSubstr("| quiet record \n"));
}

// The main switch acts earlier than the category switch: Log does not even update the statistics.
// WriteRaw does not consult it.
TEST_F(LoggerTest, LoggingOffReachesNothingButRawWritesStillGoOut) {
  Logger::Instance().SetEnabled(false);
  EXPECT_FALSE(Util::IsLoggingEnabled());
  Util::Log("not even statistics", true, 0);
  Util::LogBytes("abc", 3, 0);
  Logger::Instance().WriteRaw("raw", 3);
  EXPECT_EQ(Trace(), "");
  EXPECT_EQ(debug_, L"raw");
  EXPECT_THAT(StatisticsText(), Not(HasSubstr("not even statistics")));
}

TEST_F(LoggerTest, UnknownCategoryOnlyWhenEnabledExplicitly) {
  Util::Log("hidden", true, 99);
  Logger::Instance().EnableCategory(99, true);
  Util::Log("shown", true, 99);
  // TearDown disables only 0 to 23, so leaving 99 on would change the shared logger for later
  // tests.
  Logger::Instance().EnableCategory(99, false);
  EXPECT_EQ(Trace(), "shown\n");
  EXPECT_STREQ(Util::GetLogCategoryName(99), "Unknown");
  EXPECT_STREQ(Util::GetLogCategoryName(13), "CPU loading");
  EXPECT_STREQ(Util::GetLogCategoryName(23), "Automation");
}

TEST_F(LoggerTest, SetOutputClearsOnlyWhenEveryBitIsSet) {
  struct Case {
    unsigned before;
    bool on;
    unsigned mask;
    unsigned after;
  };
  // In the first case 5 has bits 4 and 1, and the mask 3 needs bits 2 and 1; bit 2 is missing, so
  // nothing is cleared and 5 stays. In the second, 7 has both, so 4 is left. Setting has no such
  // condition: 5 with 8 gives 13.
  const Case cases[] = {{5, false, 3, 5}, {7, false, 3, 4}, {5, true, 8, 13}, {0, true, 0, 0}};
  for (const Case& c : cases) {
    Logger logger;
    // A new Logger already has outputs set, so they are cleared first; otherwise c.before would be
    // added to them instead of being the exact start value.
    logger.SetOutput(false, logger.GetOutputs());
    logger.SetOutput(true, c.before);
    logger.SetOutput(c.on, c.mask);
    EXPECT_EQ(logger.GetOutputs(), c.after) << c.before << " " << c.mask;
  }
  Logger logger;
  // HasOutput asks for every bit of the mask, so 0 holds trivially. The defaults contain bits 4
  // and 1, which satisfies 5, but not bit 2, which fails 3.
  EXPECT_TRUE(logger.HasOutput(0));
  EXPECT_TRUE(logger.HasOutput(5));
  EXPECT_FALSE(logger.HasOutput(3));
}

// While a sink is set, the port output goes to it instead of the debug output; after removal the
// debug output takes over again.
TEST_F(LoggerTest, PortSinkTakesOutputOneUntilRemoved) {
  auto sink = std::make_shared<RecordingSink>();
  Logger::Instance().SetPortSink(sink);
  Util::Log("to port", true, 0);
  // The hex escape ends before "r", which is not a hex digit, so this is one control byte and
  // three letters, 4 bytes in all.
  Logger::Instance().WriteRaw("\x01raw", 4);
  Logger::Instance().SetPortSink(nullptr);
  Util::Log("to debugger", true, 0);
  EXPECT_EQ(sink->written, "to port\n\x01raw");
  EXPECT_EQ(debug_, L"to debugger\n");
}

TEST_F(LoggerTest, UnopenableTraceFileLosesOnlyThatOutput) {
  Logger::Instance().SetFileName(folder_.File("no/such/folder/trace.txt"));
  Util::Log("still here", true, 0);
  EXPECT_EQ(debug_, L"still here\n");
}

// Every record goes to the file as it comes: a line repeated in a flood is there each time, and
// a line logged in fragments is there fragment by fragment, so a record from another thread may
// stand between them. Nothing of the log's own is added.
TEST_F(LoggerTest, EveryRecordReachesTheTraceFileAtOnceAndAsItIs) {
  std::string expected;
  for (int i = 0; i < 500; ++i) {
    Util::Log("TcpServer: closing 127.0.0.1 : " + std::to_string(40000 + i), true, 0);
    expected += "TcpServer: closing 127.0.0.1 : " + std::to_string(40000 + i) + "\n";
  }
  Util::Log("Processing command: ", false, 0);
  expected += "Processing command: ";
  EXPECT_EQ(Trace(), expected);
  // Joining before the next call fixes the order of the records, so the expected text can be
  // exact.
  std::thread([] { Util::Log("from another thread", true, 0); }).join();
  Util::Log("Get(a)", true, 0);
  expected += "from another thread\nGet(a)\n";
  EXPECT_EQ(Trace(), expected);
  // A record without its line end stays with the file it was logged to.
  Util::Log("unended", false, 0);
  Logger::Instance().SetFileName(folder_.File("other.txt"));
  Util::Log("fresh", true, 0);
  EXPECT_EQ(Trace(), expected + "unended");
  EXPECT_EQ(TestSupport::ReadFile(folder_.File("other.txt")), "fresh\n");
}

TEST_F(LoggerTest, TheTraceFileMovesAsideAtItsCap) {
  Logger::Instance().SetFileCap(100);
  const std::string line(39, 'a');
  for (int i = 0; i < 5; ++i) Util::Log(line, true, 0);
  // 40 bytes a record: two fit under 100, the third moves them to ".1".
  EXPECT_EQ(TestSupport::ReadFile(folder_.File("YQ_TRACE.txt.1")), line + "\n" + line + "\n");
  // The third record starts a new file, the fourth brings it to 80 bytes, and the fifth would make
  // 120, so the file moves again. The second move replaces ".1" instead of adding to it, and the
  // trace file is left with one line.
  EXPECT_EQ(Trace(), line + "\n");
}

TEST_F(LoggerTest, StreamFormAndOverloads) {
  std::ostringstream stream;
  stream << "value " << 12;
  // The two calls together yield one record, "value 12" with its line end.
  Util::LogEndLine(stream, true);
  Util::LogFlush(stream, 0);
  Util::Log(-42, true, 0);
  // The string holds 7 bytes with a zero after "cut"; the log takes the text up to that zero.
  Util::Log(std::string("cut\0off", 7), true, 0);
  EXPECT_EQ(Trace(), "value 12\n-42\ncut\n");
}

TEST_F(LoggerTest, MakePrintableAndLogBytes) {
  // Replacement goes byte by byte: 41 is kept, while 0D, 0A and both bytes of the UTF-8 character
  // become a dot each, so 5 bytes give 5 characters.
  EXPECT_EQ(Util::MakePrintable("\x41\x0D\x0A\xC3\xA9", 5), "A....");
  EXPECT_EQ(Util::MakePrintable("abc", 0), "");
  EXPECT_EQ(Util::MakePrintable("abc", -1), "");
  // LogBytes passes its data through the same replacement, turning the tab into a dot, and adds no
  // line end. The empty record further down supplies it.
  Util::LogBytes("a\tb", 3, 0);
  EXPECT_EQ(Trace(), "a.b");
  Util::Log("", true, 0);
  EXPECT_EQ(Trace(), "a.b\n");
}

TEST_F(LoggerTest, StopwatchResetAndTimePrefix) {
  Util::ResetLogStopwatch(0);
  std::ostringstream first;
  Util::WriteLogTimePrefix(first);
  EXPECT_EQ(Trace(), "\n[ Stopwatch was reseted ]\n");
  // Right after a reset both values are (nearly) 0 and printed in the short default format.
  EXPECT_TRUE(std::regex_match(first.str(), std::regex(R"(\[ 0(\.\d{1,3})? / 0(\.\d{1,3})? sec\] : )")))
      << first.str();
  Util::LogWithTime("timed", 0);
  // A search anchored at the end is needed instead of a full match, since the trace already begins
  // with the record of the reset.
  EXPECT_TRUE(std::regex_search(Trace(), std::regex(R"(\[ [0-9.]+ / [0-9.]+ sec\] : timed\n$)"))) << Trace();
}

}  // namespace
