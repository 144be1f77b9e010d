// The board-driven model over a board that refuses or never answers every read and write: a
// refused write is reported, and a failed read is shown as the empty text it gave.
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/ReceiverModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The program's receiver model with every parameter read and write refused; a read leaves a
// text of its own behind, which the model must not take for the board's answer.
class RefusingBoard final : public WQRM::ReceiverModel {
 public:
  int GetParameter(const char* path, std::string* reply, int) override {
    reads.push_back(path);
    if (reply) *reply = "stale";
    return WQRM::ReplyCode::False;
  }
  int SetParameter(const char* path, const char*, int, std::string*) override {
    writes.push_back(path);
    return WQRM::ReplyCode::Timeout;
  }

  std::vector<std::string> reads;
  std::vector<std::string> writes;
};

class RefusingBoardTest : public ::testing::Test {
 protected:
  void SetUp() override { model.SetReceiverModel(held); }
  void TearDown() override { model.SetReceiverModel(nullptr); }

  const boost::intrusive_ptr<RefusingBoard> held{new RefusingBoard};
  RefusingBoard& board = *held;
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
