/*
 * Checks the log file class on real files, then the program log that opens itself at first use,
 * and last the quick log. A log goes through open, write, pause or resume, and close; the tests
 * then compare the file's text with the prefixes chosen by the flags. Elapsed time is matched only
 * with a 0 before the point, so those lines must be written within the first second. Process-wide
 * settings such as the debug sink and the quick log's file name are put back by the test that
 * changes them.
 */
#include "Utils/Logging/LogFile.h"

#include "../Support/TestFolders.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/ProgramLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <regex>

using Util::LogFile;

namespace {

class LogFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder_.File("log.txt"); }
  TestSupport::TemporaryFolder folder_;
};

TEST_F(LogFileTest, ResultCodesOfTheStateMachine) {
  LogFile log;
  EXPECT_EQ(log.Close(), LogFile::kNotOpen);
  EXPECT_EQ(log.Pause(), LogFile::kNotOpen);
  EXPECT_EQ(log.Open(Path(), 0, LogFile::kLevel, 3), LogFile::kNoOpenFlags);
  EXPECT_EQ(log.GetMaxLevel(), 3);  // stored before the refusal
  // Appending says how to open a file but names no output, so the flag is not enough alone.
  EXPECT_EQ(log.Open(Path(), LogFile::kAppend, 0, 3), LogFile::kNoOutput);
  EXPECT_EQ(log.Open(Path(), LogFile::kFileWithoutName | LogFile::kGivenName, 0, 3), LogFile::kOpenFailed);
  EXPECT_EQ(log.Open(folder_.File("missing/log.txt"), LogFile::kGivenName, 0, 3), LogFile::kOpenFailed);
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, 0, 3), LogFile::kDone);
  // Here the refusal comes before the level is stored: the maximum stays 3 and does not become 9,
  // unlike in the refused call with no open flags.
  EXPECT_EQ(log.Open(Path(), LogFile::kGivenName, 0, 9), LogFile::kAlreadyOpen);
  EXPECT_EQ(log.GetMaxLevel(), 3);
  EXPECT_EQ(log.Resume(), LogFile::kNotPaused);
  EXPECT_EQ(log.Pause(), LogFile::kDone);
  // A paused log drops the line and does not hold it back for Resume, so the file is still empty
  // at the end.
  log.Write("dropped while paused", 0);
  EXPECT_EQ(log.Resume(), LogFile::kDone);
  EXPECT_EQ(log.Close(), LogFile::kDone);
  EXPECT_EQ(log.GetState(), LogFile::Closed);
  EXPECT_EQ(TestSupport::ReadFile(Path()), "");
}

TEST_F(LogFileTest, LinePrefixesAndLevels) {
  LogFile log;
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, LogFile::kCounter | LogFile::kSeconds | LogFile::kLevel, 4),
            0);
  log.Write("one", 1);
  // Level 5 is above the maximum of 4, so the line is dropped and uses up no number: the next
  // lines are 2 and 3. A level equal to the maximum is written.
  log.Write("too detailed", 5);
  log.Printf(2, "two %d", 2);
  log.Write("big level", 4);
  log.Close();
  const std::string text = TestSupport::ReadFile(Path());
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(   1 - \(0\.\d{3}\) - <1> - one
   2 - \(0\.\d{3}\) - <2> - two 2
   3 - \(0\.\d{3}\) - <4> - big level
)"))) << text;
}

TEST_F(LogFileTest, NoFlagsIndentAndWideCounter) {
  LogFile log;
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, 0, 100), 0);
  log.Write("plain", 0);
  log.Close();
  EXPECT_EQ(TestSupport::ReadFile(Path()), "plain\n");

  // Opening without kAppend empties the file, so each part of this test sees only its own lines.
  // The indent is three blanks per level but at least one: level 0 gives 1, level 2 gives 6 and
  // level 123 gives 369.
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, LogFile::kIndent | LogFile::kLevel, 200), 0);
  log.Write("zero", 0);
  log.Write("two", 2);
  log.Write("big", 123);
  log.Close();
  EXPECT_EQ(TestSupport::ReadFile(Path()),
            "<0> -  zero\n<2> -       two\n<123> - " + std::string(369, ' ') + "big\n");

  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, LogFile::kCounter, 0), 0);
  // The counter is padded to four places and simply grows wider from 10000 on. An empty text still
  // writes a line made of the prefix alone, so the last nine bytes are 12345, the separator and
  // the line feed.
  for (int i = 0; i < 12345; ++i) log.Write("", 0);
  log.Close();
  const std::string text = TestSupport::ReadFile(Path());
  EXPECT_EQ(text.substr(0, 7), "   1 - ");
  EXPECT_EQ(text.substr(text.size() - 9), "12345 - \n");
}

// "%*s" pads a negative width on the right, so level -2 indents six blanks like level 2; a level
// whose three-fold overflows an int is cut to one line's worth instead of failing.
TEST_F(LogFileTest, IndentOfNegativeAndHugeLevels) {
  LogFile log;
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, LogFile::kIndent, INT_MAX), 0);
  log.Write("minus two", -2);
  // The level passes because the maximum is INT_MAX too. The indent alone uses up the line, 1022
  // blanks and a line feed, so nothing of the text itself is left.
  log.Write("huge", INT_MAX);
  log.Close();
  EXPECT_EQ(TestSupport::ReadFile(Path()), std::string(6, ' ') + "minus two\n" + std::string(1022, ' ') + "\n");  // the line cut at its limit
}

TEST_F(LogFileTest, NegativeMaximumWritesNothing) {
  LogFile log;
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, 0, -1), 0);
  // Level -5 is below the maximum of -1 and would pass a plain comparison. A negative maximum
  // switches writing off altogether.
  log.Write("never", -5);
  log.Close();
  EXPECT_EQ(TestSupport::ReadFile(Path()), "");
}

TEST_F(LogFileTest, DeleteIfEmptyKeepsFileWithLines) {
  for (bool writeLine : {false, true}) {
    LogFile log;
    ASSERT_EQ(log.Open(Path(), LogFile::kGivenName | LogFile::kDeleteIfEmpty, 0, 1), 0);
    if (writeLine) log.Write("kept", 0);
    log.Close();
    // Close removes the file only if no line was written, so the file exists exactly when
    // writeLine is true.
    EXPECT_EQ(TestSupport::FileExists(Path()), writeLine);
  }
}

TEST_F(LogFileTest, AppendKeepsContentOtherwiseEmptied) {
  TestSupport::WriteFile(Path(), "old\n");
  LogFile log;
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName | LogFile::kAppend, 0, 1), 0);
  log.Write("new", 0);
  log.Close();
  EXPECT_EQ(TestSupport::ReadFile(Path()), "old\nnew\n");
  // Opening without kAppend is enough to lose the old content, even if nothing is written
  // afterwards.
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, 0, 1), 0);
  log.Close();
  EXPECT_EQ(TestSupport::ReadFile(Path()), "");
}

TEST_F(LogFileTest, TimeSuffixNameAndDebugOnlyMode) {
  LogFile log;
  ASSERT_EQ(log.Open(Path(), LogFile::kTimeOfDaySuffix | LogFile::kGivenName, 0, 1), 0);
  // Six digits follow the extension, so Path() does not name this file; the real name has to come
  // from GetFileName.
  EXPECT_TRUE(std::regex_match(log.GetFileName(), std::regex(".*/log\\.txt\\d{6}")));
  log.Close();

  std::wstring debug;
  // The sink refers to a local string, so it must be taken out again before the test returns.
  Util::SetDebugOutputSink([&](const std::wstring& text) { debug += text; });
  LogFile debugOnly;
  ASSERT_EQ(debugOnly.Open(LogFile::kDebugOutputOnly, LogFile::kLevel, 2), 0);
  debugOnly.Write("to debugger", 2);
  // With debug output only there is no file to close: Close answers kNotOpen and the log stays in
  // the Opened state.
  EXPECT_EQ(debugOnly.Close(), LogFile::kNotOpen);
  EXPECT_EQ(debugOnly.GetState(), LogFile::Opened);
  Util::SetDebugOutputSink(nullptr);
  EXPECT_EQ(debug, L"<2> - to debugger\n");
}

TEST_F(LogFileTest, LongLinesAreCutAndLongNamesRefused) {
  LogFile log;
  ASSERT_EQ(log.Open(Path(), LogFile::kGivenName, LogFile::kLevel, 1), 0);
  // The prefix takes 6 bytes, so 1016 of the 5000 characters fit into the 1022 bytes that a line
  // may hold before its line feed.
  log.Printf(1, "%s", std::string(5000, 'q').c_str());
  // Prefix and 1015 letters make 1021 bytes. One byte is left but the last character needs two, so
  // it is dropped whole.
  log.Write((std::string(1015, 'e') + "\xC3\xA9").c_str(), 0);  // the cut never splits a character
  log.Close();
  EXPECT_EQ(TestSupport::ReadFile(Path()),
            "<1> - " + std::string(1016, 'q') + "\n" + "<0> - " + std::string(1015, 'e') + "\n");

  const std::string folder = folder_.File("");
  LogFile longName;
  // The limit counts the whole path with its folder: one character more than kLongestName is
  // refused, exactly kLongestName is accepted.
  EXPECT_EQ(longName.Open(folder + std::string(LogFile::kLongestName + 1 - folder.size(), 'n'),
                          LogFile::kGivenName, 0, 1),
            LogFile::kOpenFailed);
  EXPECT_EQ(longName.GetState(), LogFile::Closed);
  EXPECT_EQ(longName.Open(folder + std::string(LogFile::kLongestName - folder.size(), 'n'), LogFile::kGivenName, 0, 1),
            LogFile::kDone);
}

TEST(ProgramLogTest, StartsWithProgramStartedAndCountsWrittenLines) {
  TestSupport::TemporaryFolder folder;
  Util::ProgramLog log(folder.File("KP4.log.txt"));
  EXPECT_FALSE(TestSupport::FileExists(folder.File("KP4.log.txt")));  // opened at the first use
  // This first use opens the file and writes the start line as number 1, so this text becomes
  // number 2.
  log.Get().Printf(2, "port %s opened", "COM1");
  log.Write("too detailed", 5);
  log.Write("next", 2);
  // Close adds the finish line before it closes the file; the write after it leaves no trace.
  log.Close();
  log.Write("after close", 1);
  const std::string text = TestSupport::ReadFile(folder.File("KP4.log.txt"));
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(   1 - \(0\.\d{3}\) - <1> - Program started\.
   2 - \(0\.\d{3}\) - <2> - port COM1 opened
   3 - \(0\.\d{3}\) - <2> - next
   4 - \(0\.\d{3}\) - <1> - Program finished\.
)"))) << text;
}

TEST(ProgramLogTest, AClosedLogIsNeitherReopenedNorEmptied) {
  TestSupport::TemporaryFolder folder;
  Util::ProgramLog log(folder.File("KP4.log.txt"));
  log.Write("during the run", 2);
  log.Close();
  const std::string closed = TestSupport::ReadFile(folder.File("KP4.log.txt"));
  // A new open would empty the file, and a second Close could add another finish line. All four
  // calls must leave the bytes as they were.
  log.Open();
  log.Get().Printf(1, "%s", "late");
  log.Write("later", 1);
  log.Close();
  EXPECT_EQ(TestSupport::ReadFile(folder.File("KP4.log.txt")), closed);
  EXPECT_NE(closed.find("<2> - during the run\n"), std::string::npos) << closed;
}

// A line logged in the exit after the process-wide log was destroyed (a static destructor, a
// later exit handler) must not open the file again: the open would empty the whole run's log.
TEST(ProgramLogTest, ALineLoggedAfterTheExitTimeDestructionKeepsTheRunsLog) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs this test again from the start: it takes the parent's file.
  constexpr const char* kInherited = "UTILS_TEST_EXIT_PROGRAM_LOG";
  // Filled only in the parent, which therefore owns the folder and removes it. The child finds the
  // path in its environment and creates no folder of its own.
  std::optional<TestSupport::TemporaryFolder> folder;
  const char* inherited = std::getenv(kInherited);
  if (!inherited) folder.emplace();
  const std::string path = inherited ? std::string(inherited) : folder->File("KP4.log.txt");
  ::setenv(kInherited, path.c_str(), 1);
  // The child must also end with code 0, so a crash in the late exit handler fails the test even
  // if the file is intact.
  EXPECT_EXIT(
      {
        // Registered before the log exists, so it runs after the log's own exit-time destruction.
        std::atexit([] { Util::ProgramLogPrintf(1, "%s", "late in the exit"); });
        Util::SetProgramLogFileName(path);
        Util::ProgramLogPrintf(2, "%s", "during the run");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv(kInherited);
  const std::string text = TestSupport::ReadFile(path);
  EXPECT_NE(text.find("<2> - during the run\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("late in the exit"), std::string::npos) << text;
}

TEST(ProgramLogTest, ProcessLogGoesToTheChosenFile) {
  // The file name chosen in the exit test was set in the child process only, so it does not affect
  // this one. The log is still open when the file is read, which means each line must reach the
  // file with its call.
  Util::ProgramLogPrintf(2, "from %s", "anywhere");
  EXPECT_NE(
      TestSupport::ReadFile(TestSupport::DiagnosticsFolder() + "/KP4.log.txt").find("<2> - from anywhere\n"),
      std::string::npos);
}

TEST(QuickLogTest, FirstCallRemovesOldFileThenEachCallAddsALine) {
  TestSupport::TemporaryFolder folder;
  TestSupport::WriteFile(folder.File("quicklog.txt"), "previous run\n");
  Util::SetQuickLogFileName(folder.File("quicklog.txt"));
  // The first call removes what an earlier run left behind; the second must append and not remove
  // the file again.
  Util::QuickLog("first %d", 1);
  Util::QuickLog("second");
  // The name holds for the whole process, so it is set back before the temporary folder goes away.
  Util::SetQuickLogFileName(TestSupport::DiagnosticsFolder() + "/quicklog.txt");
  const std::string text = TestSupport::ReadFile(folder.File("quicklog.txt"));
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(\(0\.\d{3}\) - first 1
\(0\.\d{3}\) - second
)"))) << text;
}

TEST(QuickLogTest, ALongTextIsCutTo1023Bytes) {
  TestSupport::TemporaryFolder folder;
  Util::SetQuickLogFileName(folder.File("quicklog.txt"));
  Util::QuickLog("%s", std::string(5000, 'q').c_str());
  Util::SetQuickLogFileName(TestSupport::DiagnosticsFolder() + "/quicklog.txt");
  const std::string text = TestSupport::ReadFile(folder.File("quicklog.txt"));
  // Unlike in LogFile, the time prefix does not count towards the limit: 1023 characters of the
  // text remain after it.
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(\(0\.\d{3}\) - q{1023}\n)"))) << text.size();
}

}  // namespace
