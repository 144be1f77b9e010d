// The data recorder's cycle-slip capture against the simulated board: the console and "rtk/cs"
// exchanges, exactly the board's good "CSS" lines recorded among its epochs and faulty lines, the
// detector kept for a port attached later, and the console given back at the end.

#include "ReceiverServices/Recording/DataRecorder.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

namespace WQRM {
namespace {

class CycleSlipCaptureTest : public Testing::SimulatedBoardTest {
 protected:
  void SetUp() override {
    Testing::SimulatedBoardTest::SetUp();
    model_ = StartLocalModel(
        "css rate 2\ncss fault split\ncss fault five\ncss fault seven\n"
        "css fault lower\ncss fault minus\ncss fault long\n");
    recorder_ = std::make_unique<DataRecorder>([this](int) { return model_; }, nullptr);
  }
  void TearDown() override {
    recorder_.reset();
    model_.reset();
    Testing::SimulatedBoardTest::TearDown();
  }

  // What the listener must hold for the complete lines the board sent so far: the good lines,
  // and the line with an 11-digit field, which the detector takes and the listener stores as
  // the largest 32-bit value.
  std::vector<CycleSlipRecord> ExpectedFromTranscript() {
    const std::string sent = sim_->GetTranscript().SentBytes("dev/ser/a");
    const std::regex line("CSS((?:,[0-9]+){6})(?=\r\n)");
    std::vector<CycleSlipRecord> expected;
    for (auto it = std::sregex_iterator(sent.begin(), sent.end(), line); it != std::sregex_iterator(); ++it) {
      CycleSlipRecord record;
      std::istringstream fields((*it)[1].str());
      for (std::int32_t& value : record.values) {
        char comma = 0;
        long long number = 0;
        fields >> comma >> number;
        value = number > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                  : static_cast<std::int32_t>(number);
      }
      expected.push_back(record);
    }
    return expected;
  }

  // The board's clock on by `count` epochs, each one seen by the board's thread; then the
  // complete lines sent so far, once there are `lines` of them.
  std::vector<CycleSlipRecord> RunEpochs(int count, std::size_t lines) {
    for (int i = 0; i < count; ++i) {
      simClock_->Advance(1000);
      sim_->Sync();
    }
    TestSupport::WaitFor([&] { return ExpectedFromTranscript().size() >= lines; });
    return ExpectedFromTranscript();
  }

  std::vector<CycleSlipRecord> RecordsOnceSettled(std::size_t count) {
    std::vector<CycleSlipRecord> records;
    TestSupport::WaitFor([&] {
      recorder_->GetCycleSlipRecords(records);
      return records.size() >= count;
    });
    return records;
  }

  ReceiverModelPtr model_;
  std::unique_ptr<DataRecorder> recorder_;
};

TEST_F(CycleSlipCaptureTest, RecordsExactlyTheGoodLinesAmongEpochsAndFaultyLines) {
  std::string reply;
  ASSERT_EQ(model_->ExecuteCommand("em,,{/msg/def:1}", &reply, 3000), 1) << reply;
  ASSERT_TRUE(recorder_->StartCycleSlipCapture());
  EXPECT_TRUE(recorder_->StartCycleSlipCapture());  // one capture
  EXPECT_EQ(WaitForReceived("set,console,/cur/term", 1).size(), 1u);
  EXPECT_EQ(WaitForReceived("print,console", 1).size(), 1u);
  ASSERT_TRUE(recorder_->RestartCycleSlipCapture());
  EXPECT_EQ(WaitForReceived("set,rtk/cs,1", 1).size(), 1u);
  const std::vector<CycleSlipRecord> expected = RunEpochs(8, 8 * 2 + 2);
  ASSERT_EQ(expected.size(), 8u * 2 + 1 + 1);  // the split line arrived whole, the long one counts
  EXPECT_EQ(expected[3].values[5], 3) << "the split line is the fourth good one";
  EXPECT_EQ(RecordsOnceSettled(expected.size()), expected);
  EXPECT_NE(sim_->GetTranscript().SentBytes("dev/ser/a").find("~~"), std::string::npos);  // epochs among them

  // A restart empties the records; the board goes on from where it was.
  ASSERT_TRUE(recorder_->RestartCycleSlipCapture());
  std::vector<CycleSlipRecord> records;
  recorder_->GetCycleSlipRecords(records);
  EXPECT_TRUE(records.empty());

  recorder_->StopCycleSlipCapture();
  EXPECT_FALSE(recorder_->IsCycleSlipCaptureRunning());
  EXPECT_EQ(WaitForReceived("set,console,/dev/null", 1).size(), 1u);
  EXPECT_FALSE(recorder_->RestartCycleSlipCapture());
  records.assign(1, CycleSlipRecord{});
  recorder_->GetCycleSlipRecords(records);
  EXPECT_EQ(records.size(), 1u);  // untouched without a capture
}

TEST_F(CycleSlipCaptureTest, ThePortAttachedLaterKeepsTheDetector) {
  ASSERT_TRUE(recorder_->StartCycleSlipCapture());
  ASSERT_TRUE(recorder_->RestartCycleSlipCapture());
  PortHandle port = model_->ReleasePort();
  ASSERT_TRUE(port);
  model_->SetPort(port);  // a new stream parser for the port
  ASSERT_TRUE(model_->IsConnected());
  const std::vector<CycleSlipRecord> expected = RunEpochs(3, 3 * 2);
  ASSERT_GE(expected.size(), 6u);
  EXPECT_EQ(RecordsOnceSettled(expected.size()), expected);

  // Disabled at the stop, in this parser and in the next one.
  recorder_->StopCycleSlipCapture();
  EXPECT_FALSE(model_->SetStreamDetectorEnabled("NoSuchDetector", true));
  EXPECT_TRUE(model_->SetStreamDetectorEnabled("CycleSlip", false));
}

TEST_F(CycleSlipCaptureTest, WithoutTheBoardNothingStarts) {
  model_->Disconnect();
  EXPECT_FALSE(recorder_->StartCycleSlipCapture());
  EXPECT_FALSE(recorder_->IsCycleSlipCaptureRunning());
  DataRecorder none([](int) { return ReceiverModelPtr(); }, nullptr);
  EXPECT_FALSE(none.StartCycleSlipCapture());
}

}  // namespace
}  // namespace WQRM
