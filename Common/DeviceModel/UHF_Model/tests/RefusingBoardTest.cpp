// The board-driven model over a board that refuses or never answers every read and write: a
// refused write is reported, and a failed read is shown as the empty text it gave.
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RefusingBoard final : public IReceiverParameters {
 public:
  int AddRef() override { return ++references; }
  int Release() override { return --references; }
  bool GetParameter(const std::string& path, std::string& out, int) override {
    reads.push_back(path);
    out = "stale";
    return false;
  }
  bool SetParameter(const std::string& path, const std::string&, int) override {
    writes.push_back(path);
    return false;
  }

  int references = 0;
  std::vector<std::string> reads;
  std::vector<std::string> writes;
};

class RefusingBoardTest : public ::testing::Test {
 protected:
  void SetUp() override { model.SetReceiverModel(ReceiverParametersPtr(&board)); }
  void TearDown() override { model.SetReceiverModel(nullptr); }

  RefusingBoard board;
  BasicPort port;
  ReceiverUhfModemModel model{&port};
};

// A refused write is said so: the mode and the test signal are not reported as switched.
TEST_F(RefusingBoardTest, ModeAndTestSignalReportTheBoardsRefusal) {
  EXPECT_FALSE(model.SetReceiverModemMode(true));
  EXPECT_FALSE(model.SetTestSignal(true));
  EXPECT_EQ((std::vector<std::string>{"modem/a/mode", "modem/a/uhf/tstsgl"}), board.writes);
}

TEST_F(RefusingBoardTest, UnreadLinkQualityIsEmptyNotMissing) {
  std::vector<std::string> lines;
  EXPECT_TRUE(model.GetStatusLines(lines, 4));
  EXPECT_EQ((std::vector<std::string>{"", "", "--", "--"}), lines);
  EXPECT_EQ((std::vector<std::string>{"modem/a/uhf/inf/link/rx/rssi", "modem/a/uhf/inf/link/rx/ber"}), board.reads);
  std::string value = "kept";
  EXPECT_TRUE(model.GetParameter(7, value));
  EXPECT_EQ("", value);
}

}  // namespace
