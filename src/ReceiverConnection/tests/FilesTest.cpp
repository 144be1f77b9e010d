// The receiver's file list (its grammar, case by case) and files read through the file input
// stream from the simulated board.

#include "ReceiverConnection/FileList.h"
#include "ReceiverConnection/ReceiverFileManager.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <limits>
#include "Utils/tests/Support/WaitFor.h"

namespace WQRM {
namespace {

TEST(FileListTest, Grammar) {
  struct Case {
    std::string reply;
    bool ok;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"{a.log={1024,2013Y5M17D10h4m59s},b.log={0,2013Y5M18D0h0m0s}}", true, {"a.log", "b.log"}},
      {"RE%7%{a={1,2013Y1M1D0h0m0s}}", true, {"a"}},          // text before the list is skipped
      {"{a={1,2013Y1M1D0h0m0s}", false, {"a"}},              // no closing brace: the entry stays
      {"{  a  ={1,2013Y1M1D0h0m0s}}", true, {"a  "}},         // blanks before "=" are the name's
      {"{\ta={1,2013Y1M1D0h0m0s}}", true, {"\ta"}},           // only spaces are blanks
      {"{a={1,2013Y1M1D0h0m0s};b={1,2013Y1M1D0h0m0s}}", false, {"a"}},
      {"{a={1,2013Y1M1D0h0m0s},b={1,2013Y1M}}", false, {"a"}},
      {"{}", true, {}},                                         // an empty memory
      {"RE%5%{ }", true, {}},
      {"{", false, {}},
      {"", false, {}},
      {"no list", false, {}},
      // The reply ends at its first NUL byte.
      {std::string("{a={1,2013Y1M1D0h0m0s}\0}", 24), false, {"a"}},
      {std::string("\0{a={1,2013Y1M1D0h0m0s}}", 24), false, {}},
  };
  for (const Case& c : cases) {
    std::vector<FileListEntry> entries;
    EXPECT_EQ(ParseFileList(c.reply, entries), c.ok) << c.reply;
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    EXPECT_EQ(names, c.names) << c.reply;
  }
}

TEST(FileListTest, SizesAndTimes) {
  std::vector<FileListEntry> entries;
  ASSERT_TRUE(ParseFileList("{a.log={ 1024, 2013Y5M17D10h4m59s},b={big,2013Y5M18D0h0m0s}}", entries));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].size, 1024);
  const FileTime& t = entries[0].time;
  EXPECT_EQ(t.year, 2013);
  EXPECT_EQ(t.month, 5);
  EXPECT_EQ(t.day, 17);
  EXPECT_EQ(t.hour, 10);
  EXPECT_EQ(t.minute, 4);
  EXPECT_EQ(t.second, 59);
  EXPECT_EQ(t.dayOfWeek, 0);
  EXPECT_EQ(t.milliseconds, 0);
  EXPECT_EQ(entries[1].size, std::numeric_limits<std::int64_t>::max());
}

class FileStreamTest : public Testing::SimulatedBoardTest {};

TEST_F(FileStreamTest, AListedFileIsFetchedByteForByte) {
  StartSerial("file A.jps 30000 2024-02-03T04:05:06\nfile B.jps 100\n");
  ReceiverFileManager files(*core_);
  std::vector<FileListEntry> entries;
  ASSERT_TRUE(files.ListFiles(entries));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "A.jps");
  EXPECT_EQ(entries[0].size, 30000);
  EXPECT_EQ(entries[0].time.year, 2024);
  EXPECT_EQ(entries[0].time.second, 6);
  std::vector<char> bytes;
  const auto fetch = [&](const std::string& name) { return files.Fetch(name, bytes); };
  ASSERT_TRUE(fetch(entries[0].name)) << state_.GetDownloadError();
  std::string stored;
  sim_->WithBoard([&](GnssSim::Board& board) { stored = board.FileContents("A.jps"); });
  EXPECT_EQ(bytes.size(), stored.size());
  EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == stored);
  // "dm" went first, and the port is back in the data mode for commands.
  EXPECT_FALSE(ReceivedWith("dm").empty());
  TestSupport::WaitFor([&] { return core_->GetReadingMode() == ReceiverModelMode::Stream; }, 5000);
  std::string value;
  EXPECT_EQ(core_->Print("/par/rcv/model", value, 3000, 0, WaitMode::Strict), ReplyCode::Done);
  EXPECT_EQ(files.GetConnectionText(), "");
  EXPECT_FALSE(fetch("missing.jps"));
  EXPECT_NE(files.GetConnectionText(), "");
}

// The board's files are appended to what the caller's vector held; an empty memory is no failure.
TEST_F(FileStreamTest, TheListIsAppendedAndAnEmptyMemoryIsNoFailure) {
  for (const std::string& files : {std::string("file A.jps 100\n"), std::string()}) {
    StartSerial(files);
    {
      ReceiverFileManager manager(*core_);
      std::vector<FileListEntry> entries(2);
      entries[0].name = "left over";
      EXPECT_TRUE(manager.ListFiles(entries)) << files;
      std::vector<std::string> names;
      for (const auto& e : entries) names.push_back(e.name);
      const std::vector<std::string> kept{"left over", ""};
      std::vector<std::string> expected = kept;
      if (!files.empty()) expected.push_back("A.jps");
      EXPECT_EQ(names, expected) << files;
    }
    core_.reset();
    sim_.reset();
  }
}

// The port's own file manager: the closed files are the listed ones without the open one, and
// it removes one file, then all of them.
TEST_F(FileStreamTest, TheFileManagerTellsClosedFilesAndRemovesThem) {
  StartSerial("file zeta 10\nfile rover7 2048\nfile alpha 5\nparam /cur/file/a /log/rover7.jps\n");
  ReceiverFileManager files(*core_);
  std::vector<ReceiverFileInfo> closed;
  ASSERT_TRUE(files.ListClosedFiles(closed));
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_EQ(closed[0].name, "alpha");
  EXPECT_EQ(closed[1].name, "zeta");
  EXPECT_FALSE(files.RemoveFile(""));
  EXPECT_TRUE(ReceivedWith("remove").empty());
  EXPECT_TRUE(files.RemoveFile("zeta"));
  EXPECT_FALSE(ReceivedWith("remove,/log/zeta:a").empty());
  EXPECT_TRUE(files.RemoveAllFiles());
  std::vector<FileListEntry> all;
  EXPECT_TRUE(files.ListFiles(all));
  EXPECT_TRUE(all.empty());
}

// A list the board refuses is no list: false, with the reply code for those that show it.
TEST_F(FileStreamTest, AListTheBoardRefusesIsFalseWithItsReplyCodeBeside) {
  StartSerial("fault 0 error 9 print,/log:on\n");
  ReceiverFileManager files(*core_);
  std::vector<FileListEntry> entries;
  EXPECT_FALSE(files.ListFiles(entries));
  EXPECT_EQ(files.ReadFileList(entries), ReplyCode::False);
  std::vector<ReceiverFileInfo> closed;
  EXPECT_FALSE(files.ListClosedFiles(closed));
}

TEST_F(FileStreamTest, AFailedQuietingLeavesCommandsWorking) {
  StartSerial("fault 0 error 3 dm\n");
  GnssFileInputStream stream(*core_);
  EXPECT_FALSE(stream.Open("/log/A.jps"));
  EXPECT_TRUE(state_.GetNormalReading());
  std::string value;
  EXPECT_EQ(core_->Print("/par/rcv/model", value, 3000, 0, WaitMode::Strict), ReplyCode::Done);
}

TEST_F(FileStreamTest, AReadWithoutDataEndsOnTheClock) {
  StartSerial();
  GnssFileInputStream stream(*core_);
  std::vector<char> out{'x'};
  EXPECT_EQ(stream.Read(out, 0), 0);
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(stream.HasMoreData());
}

}  // namespace
}  // namespace WQRM
