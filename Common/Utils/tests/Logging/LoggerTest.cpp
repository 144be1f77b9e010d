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
    logger.SetOutput(false, logger.GetOutputs() & LogOutput::Console ? LogOutput::Console : 0u);
    logger.SetFileName(folder_.File("YQ_TRACE.txt"));
    logger.SetEnabled(true);
    for (int category = 0; category < 24; ++category) logger.EnableCategory(category, true);
    Util::SetDebugOutputSink([this](const std::wstring& text) { debug_ += text; });
    logger.SetClock([this] { return now_; });
  }
  void TearDown() override {
    Logger& logger = Logger::Instance();
    Util::SetDebugOutputSink(nullptr);
    logger.SetClock({});
    logger.SetFileCap(Logger::kDefaultFileCap);
    logger.SetPortSink(nullptr);
    logger.SetOutput(false, logger.GetOutputs());
    logger.SetOutput(true, savedOutputs_);
    logger.SetFileName(savedFile_);
    logger.SetEnabled(true);
    for (int category = 0; category < 24; ++category) logger.EnableCategory(category, false);
  }
  std::string Trace() const { return TestSupport::ReadFile(folder_.File("YQ_TRACE.txt")); }
  std::uint64_t now_ = 1000;
  // The latest texts that the statistics hold for this thread, through a dump into a test file.
  std::string StatisticsText() {
    ThreadStatistics::SetDumpFileName(folder_.File("stats.txt"));
    // Only registered threads are listed; registering keeps the texts logged so far.
    ThreadStatistics::Instance().RegisterCurrentThread("LoggerTest");
    ThreadStatistics::Instance().Dump("check");
    ThreadStatistics::Instance().UnregisterCurrentThread();
    ThreadStatistics::SetDumpFileName(TestSupport::DiagnosticsFolder() + "/kp4_dump.txt");
    return TestSupport::ReadFile(folder_.File("stats.txt"));
  }

  TestSupport::TemporaryFolder folder_;
  std::wstring debug_;
  unsigned savedOutputs_ = 0;
  std::string savedFile_;
};

TEST_F(LoggerTest, FreshLoggerDefaults) {
  Logger logger;
  EXPECT_TRUE(logger.IsEnabled());
  EXPECT_EQ(logger.GetOutputs(), LogOutput::Port | LogOutput::Statistics);
  EXPECT_FALSE(logger.IsCategoryEnabled(0));
  EXPECT_EQ(logger.GetFileName(), "");
}

TEST_F(LoggerTest, RecordReachesDebugOutputAndTraceFileWithExactlyTheRequestedLineEnd) {
  Util::Log("first", true, 0);
  Util::Log("second", false, 0);
  Util::Log(L"\u00E9", true, 3);
  EXPECT_EQ(Trace(), "first\nsecond\xC3\xA9\n");
  EXPECT_EQ(debug_, L"first\nsecond\u00E9\n");
}

TEST_F(LoggerTest, DisabledCategoryStillCountsAsActivityButWritesNothing) {
  Logger::Instance().EnableCategory(5, false);
  Util::Log("quiet record", true, 5);
  EXPECT_EQ(Trace(), "");
  EXPECT_EQ(debug_, L"");
  EXPECT_THAT(StatisticsText(), HasSubstr("| quiet record \n"));
}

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
  const Case cases[] = {{5, false, 3, 5}, {7, false, 3, 4}, {5, true, 8, 13}, {0, true, 0, 0}};
  for (const Case& c : cases) {
    Logger logger;
    logger.SetOutput(false, logger.GetOutputs());
    logger.SetOutput(true, c.before);
    logger.SetOutput(c.on, c.mask);
    EXPECT_EQ(logger.GetOutputs(), c.after) << c.before << " " << c.mask;
  }
  Logger logger;
  EXPECT_TRUE(logger.HasOutput(0));
  EXPECT_TRUE(logger.HasOutput(5));
  EXPECT_FALSE(logger.HasOutput(3));
}

TEST_F(LoggerTest, PortSinkTakesOutputOneUntilRemoved) {
  auto sink = std::make_shared<RecordingSink>();
  Logger::Instance().SetPortSink(sink);
  Util::Log("to port", true, 0);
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

TEST_F(LoggerTest, ARepeatedTextIsLeftOutOfTheTraceFileForTheRestOfItsWindow) {
  for (int i = 0; i < 1000; ++i) {
    Util::Log("client connected", true, 0);
    Util::Log("client gone", true, 0);
  }
  Util::Log("other", true, 0);
  now_ += Logger::kRepeatWindowMs;
  Util::Log("client connected", true, 0);
  std::string expected;
  for (int i = 0; i < Logger::kRepeatLimit; ++i) expected += "client connected\nclient gone\n";
  expected += "other\n(1960 repeated log lines left out)\nclient connected\n";
  EXPECT_EQ(Trace(), expected);
  // The debugger output is not the file's concern: it gets every record.
  EXPECT_EQ(std::count(debug_.begin(), debug_.end(), L'\n'), 2002);
}

// A line logged as a shared prefix and its own rest is one line to the file: the prefix alone,
// repeated by every such line, must not be what the window counts, and another thread's record
// written between the two fragments must not land inside the line.
TEST_F(LoggerTest, ALineLoggedInFragmentsReachesTheFileWholeAndIsCountedWhole) {
  std::string expected;
  // Names that differ in letters: lines differing only in numbers count as one (see below).
  const auto name = [](int i) { return std::string(1, char('a' + i % 26)) + char('a' + i / 26); };
  for (int i = 0; i < 2 * Logger::kRepeatLimit; ++i) {
    Util::Log("Processing command: ", false, 0);
    if (i == 3) std::thread([] { Util::Log("from another thread", true, 0); }).join();
    Util::Log("Get(" + name(i) + ")", true, 0);
    if (i == 3) expected += "from another thread\n";
    expected += "Processing command: Get(" + name(i) + ")\n";
  }
  // The same whole line repeated is still held to the limit.
  for (int i = 0; i < Logger::kRepeatLimit + 5; ++i) {
    Util::Log("Processing command: ", false, 0);
    Util::Log("Get(\"Value\")", true, 0);
  }
  for (int i = 0; i < Logger::kRepeatLimit; ++i) expected += "Processing command: Get(\"Value\")\n";
  now_ += Logger::kRepeatWindowMs;
  Util::Log("next", true, 0);
  expected += "(5 repeated log lines left out)\nnext\n";
  EXPECT_EQ(Trace(), expected);
  // A fragment still waiting for its line end when the file changes stays with its own file.
  Util::Log("unended", false, 0);
  Logger::Instance().SetFileName(folder_.File("other.txt"));
  Util::Log("fresh", true, 0);
  EXPECT_EQ(Trace(), expected + "unended");
  EXPECT_EQ(TestSupport::ReadFile(folder_.File("other.txt")), "fresh\n");
}

// A connection flood logs one text with a new port each time: its numbers must not make every
// line a text of its own, or the limit never holds.
TEST_F(LoggerTest, LinesThatDifferOnlyInTheirNumbersAreOneTextToTheRepeatLimit) {
  for (int port = 40000; port < 41000; ++port)
    Util::Log("TcpServer: closing 127.0.0.1 : " + std::to_string(port) + ": a newer client waits for the login", true, 0);
  Util::Log("TcpServer: closing 127.0.0.1 : 40000: a newer client is gone", true, 0);  // another text
  now_ += Logger::kRepeatWindowMs;
  Util::Log("next", true, 0);
  std::string expected;
  for (int port = 40000; port < 40000 + Logger::kRepeatLimit; ++port)
    expected += "TcpServer: closing 127.0.0.1 : " + std::to_string(port) + ": a newer client waits for the login\n";
  expected += "TcpServer: closing 127.0.0.1 : 40000: a newer client is gone\n(980 repeated log lines left out)\nnext\n";
  EXPECT_EQ(Trace(), expected);
}

// A flood from many addresses is one text as well: the lines that differ only in the peer's
// address and port are held to the limit together, whatever the number of addresses, and each
// peer is still named in the file once while the flood lasts.
TEST_F(LoggerTest, AFloodFromManyAddressesIsHeldToTheLimitAndNamesEachPeerOnce) {
  const auto line = [](const std::string& address, int port) {
    return "TcpServer: closing " + address + " : " + std::to_string(port) + ": a newer client waits for the login\n";
  };
  const auto peer = [](int i) { return "127.0." + std::to_string(i / 200) + "." + std::to_string(1 + i % 200); };
  // 30 s of 400 addresses, each reconnecting 10 times a second.
  for (int second = 0; second < 30; ++second) {
    for (int i = 0; i < 4000; ++i) Util::Log(line(peer(i % 400), 40000 + i), false, 0);
    now_ += Logger::kRepeatWindowMs;
  }
  Util::Log("next", true, 0);
  const std::string trace = Trace();
  const auto lines = std::count(trace.begin(), trace.end(), '\n');
  EXPECT_LE(lines, 30 * (Logger::kRepeatLimit + 1) + 400 + 1);
  for (int i = 0; i < 400; ++i) EXPECT_THAT(trace, HasSubstr("closing " + peer(i) + " : ")) << i;
  EXPECT_THAT(trace, HasSubstr("repeated log lines left out)\nnext\n"));

  // Written where the address stands: after a word, with a full stop or a port glued to it. The
  // second host is named once though its lines count against the first one's.
  std::string expected;
  const char* const texts[] = {"from 10.0.0.#.", "from [::#]:#", "to 10.0.0.#:# refused", "at ::#: refused"};
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(texts[t]);
    for (int host = 2 * t + 1; host <= 2 * t + 2; ++host) {
      std::string record = texts[t];
      for (std::size_t at; (at = record.find('#')) != std::string::npos;) record.replace(at, 1, std::to_string(host));
      for (int i = 0; i <= Logger::kRepeatLimit; ++i) Util::Log(record, true, 0);
      for (int i = 0; i < (host == 2 * t + 1 ? Logger::kRepeatLimit : 1); ++i) expected += record + "\n";
    }
    now_ += Logger::kRepeatWindowMs;
    expected += "(21 repeated log lines left out)\n";
  }
  // A window that leaves nothing out ends the flood; the next one names its peers again.
  Util::Log("quiet", true, 0);
  now_ += Logger::kRepeatWindowMs;
  for (int i = 0; i <= Logger::kRepeatLimit + 1; ++i) Util::Log(line("10.0.0.1", 40000 + i), false, 0);
  for (int i = 0; i <= Logger::kRepeatLimit + 1; ++i) Util::Log(line("10.0.0.2", 40000 + i), false, 0);
  expected += "quiet\n";
  for (int i = 0; i < Logger::kRepeatLimit; ++i) expected += line("10.0.0.1", 40000 + i);
  expected += line("10.0.0.2", 40000);
  now_ += Logger::kRepeatWindowMs;
  Util::Log("end", true, 0);
  expected += "(23 repeated log lines left out)\nend\n";
  EXPECT_EQ(Trace().substr(trace.size()), expected);
}

// A flood of distinct lines rotates the file again and again; the session's first lines (the
// start-up and the settings it read) open every new file, so both files still explain the run.
TEST_F(LoggerTest, TheSessionsFirstLinesOpenEveryFileARotationStarts) {
  Logger::Instance().SetFileCap(1000);  // a head of at most 250 bytes
  Util::Log("start-up: version 1.2", true, 0);
  Util::Log("settings: Stng/Common/System/Debug = 1", true, 0);
  for (int i = 0; i < 200; ++i) {
    now_ += Logger::kRepeatWindowMs;
    Util::Log("flood line " + std::string(1, char('a' + i % 26)) + std::string(30, 'x'), true, 0);
  }
  // The head is the first whole lines up to 250 bytes: the two, and the first four of the flood.
  std::string head = "start-up: version 1.2\nsettings: Stng/Common/System/Debug = 1\n";
  for (char c = 'a'; c <= 'd'; ++c) head += std::string("flood line ") + c + std::string(30, 'x') + "\n";
  head += "(the session's first lines; what followed them is in YQ_TRACE.txt.1)\n";
  const std::string current = Trace();
  const std::string previous = TestSupport::ReadFile(folder_.File("YQ_TRACE.txt.1"));
  EXPECT_EQ(current.substr(0, head.size()), head);
  EXPECT_EQ(previous.substr(0, head.size()), head);
  EXPECT_LE(current.size(), 1000u);
  EXPECT_LE(previous.size(), 1000u);
  EXPECT_NE(current.find("flood line r"), std::string::npos);  // the newest line is there too
  // A head never holds more than its share of the cap: the next session's first line is too
  // long for it, so its rotation starts the file bare.
  Logger::Instance().SetFileName(folder_.File("YQ_TRACE.txt"));
  Util::Log(std::string(300, 'H'), true, 0);
  for (int i = 0; i < 40; ++i) {
    now_ += Logger::kRepeatWindowMs;
    Util::Log("later " + std::string(40, char('a' + i % 26)), true, 0);
  }
  EXPECT_EQ(Trace().find("HHH"), std::string::npos);
  EXPECT_EQ(Trace().find("(the session's first lines"), std::string::npos);
}

TEST_F(LoggerTest, TheTraceFileMovesAsideAtItsCap) {
  Logger::Instance().SetFileCap(100);
  const std::string line(39, 'a');
  for (int i = 0; i < 5; ++i) {
    now_ += Logger::kRepeatWindowMs;  // no repeat limit in the way
    Util::Log(line, true, 0);
  }
  // 40 bytes a record: two fit under 100, the third moves them to ".1".
  EXPECT_EQ(TestSupport::ReadFile(folder_.File("YQ_TRACE.txt.1")), line + "\n" + line + "\n");
  EXPECT_EQ(Trace(), line + "\n");
}

TEST_F(LoggerTest, StreamFormAndOverloads) {
  std::ostringstream stream;
  stream << "value " << 12;
  Util::LogEndLine(stream, true);
  Util::LogFlush(stream, 0);
  Util::Log(-42, true, 0);
  Util::Log(std::string("cut\0off", 7), true, 0);
  EXPECT_EQ(Trace(), "value 12\n-42\ncut\n");
}

TEST_F(LoggerTest, MakePrintableAndLogBytes) {
  EXPECT_EQ(Util::MakePrintable("\x41\x0D\x0A\xC3\xA9", 5), "A....");
  EXPECT_EQ(Util::MakePrintable("abc", 0), "");
  EXPECT_EQ(Util::MakePrintable("abc", -1), "");
  Util::LogBytes("a\tb", 3, 0);
  // Bytes are a fragment of a line: the file has them with the line's end.
  EXPECT_EQ(Trace(), "");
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
  EXPECT_TRUE(std::regex_search(Trace(), std::regex(R"(\[ [0-9.]+ / [0-9.]+ sec\] : timed\n$)"))) << Trace();
}

}  // namespace
