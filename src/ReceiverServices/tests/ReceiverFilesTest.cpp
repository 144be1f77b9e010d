// The board's stored files: open versus closed, the removal of one file (refused names send
// nothing), of all files, and the format of the memory, against the simulated board's store.

#include "ReceiverServices/ReceiverFileService.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

namespace WQRM {
namespace {

std::vector<std::string> Names(const std::vector<ReceiverFileInfo>& files) {
  std::vector<std::string> names;
  for (const ReceiverFileInfo& file : files) names.push_back(file.name);
  return names;
}

class ReceiverFilesTest : public Testing::SimulatedBoardTest {
 protected:
  void TearDown() override {
    files_.reset();
    Testing::SimulatedBoardTest::TearDown();
  }
  void Board(const std::string& scenario) { files_ = std::make_unique<ReceiverFileService>(StartLocalModel(scenario)); }
  std::size_t BoardFileCount() {
    std::vector<ReceiverFileInfo> all;
    EXPECT_TRUE(files_->ListFiles(all));
    return all.size();
  }
  std::unique_ptr<ReceiverFileService> files_;
};

TEST_F(ReceiverFilesTest, OpenFilesAreTheirBaseNamesAndStayOutOfTheClosedList) {
  Board("file zeta 10\nfile rover7 2048\nfile alpha 5\nparam /cur/file/a /log/rover7.jps\n");
  std::vector<ReceiverFileInfo> open;
  ASSERT_TRUE(files_->ListOpenFiles(open));
  EXPECT_EQ(Names(open), std::vector<std::string>{"rover7"});
  EXPECT_EQ(open[0].size, 0);
  std::vector<ReceiverFileInfo> closed{ReceiverFileInfo{}};
  ASSERT_TRUE(files_->ListClosedFiles(closed));
  EXPECT_EQ(Names(closed), (std::vector<std::string>{"", "alpha", "zeta"}));  // appended after what was there
}

// The name is what a path split leaves: no drive, no folder, nothing from the last dot on.
TEST_F(ReceiverFilesTest, AnOpenFileLosesItsDriveAndEverythingFromItsLastDot) {
  Board("param /cur/file/a a:rover7.day1.jps\nparam /cur/file/b /log/.jps\n");
  std::vector<ReceiverFileInfo> open;
  ASSERT_TRUE(files_->ListOpenFiles(open));
  EXPECT_EQ(Names(open), (std::vector<std::string>{"rover7.day1", ""}));
}

TEST_F(ReceiverFilesTest, WithNothingOpenTheClosedListIsEveryFileSorted) {
  Board("file zeta 10\nfile alpha 5\n");
  std::vector<ReceiverFileInfo> closed{ReceiverFileInfo{}};
  ASSERT_TRUE(files_->ListClosedFiles(closed));
  EXPECT_EQ(Names(closed), (std::vector<std::string>{"alpha", "zeta"}));
}

TEST_F(ReceiverFilesTest, AnEmptyMemoryAsksForNoOpenFiles) {
  Board("");
  std::vector<ReceiverFileInfo> closed;
  ASSERT_TRUE(files_->ListClosedFiles(closed));
  EXPECT_TRUE(closed.empty());
  EXPECT_TRUE(ReceivedWith("cur/file").empty());
}

TEST_F(ReceiverFilesTest, OneFileIsRemovedAndMalformedNamesSendNothing) {
  Board("file rover7 2048\nfile base1 1024\n");
  // The board reads an empty name as every file; the other names could leave their place.
  for (const char* bad : {"", ".", "..", "a/b", "x:a", "x;set,reset,yes", "q\"", "50%", "r@1", "n\n", "t\t"})
    EXPECT_FALSE(files_->RemoveFile(bad)) << bad;
  EXPECT_TRUE(ReceivedWith("remove").empty());
  EXPECT_EQ(BoardFileCount(), 2u);

  EXPECT_TRUE(files_->RemoveFile("rover7"));
  EXPECT_FALSE(WaitForReceived("remove,/log/rover7:a", 1).empty());
  EXPECT_EQ(BoardFileCount(), 1u);
  EXPECT_FALSE(files_->RemoveFile("rover7"));  // the board has no such file any more
  EXPECT_TRUE(files_->RemoveAllFiles());
  EXPECT_EQ(BoardFileCount(), 0u);
}

TEST_F(ReceiverFilesTest, FormatEmptiesTheMemory) {
  Board("file rover7 2048\n");
  EXPECT_TRUE(files_->FormatMemory());
  EXPECT_FALSE(WaitForReceived("init,/dev/blk/a", 1).empty());
  EXPECT_EQ(BoardFileCount(), 0u);
}

TEST(ReceiverFileNamesTest, PlainNames) {
  for (const char* good : {"rover7", "a.jps", "Base_01-x"}) EXPECT_TRUE(ReceiverFileService::IsPlainFileName(good)) << good;
  ReceiverFileService none(nullptr);
  std::vector<ReceiverFileInfo> out;
  EXPECT_FALSE(none.ListFiles(out));
  EXPECT_FALSE(none.RemoveAllFiles());
  EXPECT_FALSE(none.IsConnected());
}

}  // namespace
}  // namespace WQRM
