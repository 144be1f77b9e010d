// The environment analysis over the device object and the simulated board: the receiver's two
// result slots after GNSS and spectrum runs that end well or badly, and the description line.

#include "Spectrum/Environment/EnvironmentAnalysis.h"
#include "Spectrum/Environment/EnvironmentAnalysisCreation.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/ReceiverAnalysisCreation.h"
#include "ReceiverOnBoard.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace WQRM {
namespace {

class EnvironmentAnalysisTest : public Testing::ReceiverOnBoardTest {
 protected:
  void TearDown() override {
    analysis_.reset();
    Testing::ReceiverOnBoardTest::TearDown();
  }

  void Start(const std::string& scenario) {
    ASSERT_NO_FATAL_FAILURE(Board("position 55.75 37.6 150\nsatellites 9 6\nmask 5\n" + scenario));
    analysis_ = std::make_unique<EnvironmentAnalysis>(*receiver_);
    analysis_->SetSpectrumClock([this] { return static_cast<std::uint64_t>(simClock_->NowMs()) + 1; });
  }

  // Polls as the analyzer's timer does, one board second between the polls; each second's
  // epoch and spectrum samples (100 a second) have reached the receiver before the next poll (or
  // 300 ms).
  template <class Poll>
  void RunUntilDone(Poll poll) {
    for (int i = 0; i < 200 && poll(); ++i) {
      const int epochs = receiver_->GetEpochCount();
      const auto spectrum = analysis_->GetSpectrum();
      const auto listener = spectrum ? spectrum->GetReader().GetListener() : nullptr;
      const int received = listener ? listener->GetReceivedCount() : 0;
      simClock_->Advance(1000);
      TestSupport::WaitFor([&] {
        return receiver_->GetEpochCount() > epochs &&
               (!listener || listener->GetReceivedCount() >= std::min(received + 100, listener->GetExpectedCount()));
      }, 300);
    }
  }

  std::unique_ptr<EnvironmentAnalysis> analysis_;
};

TEST_F(EnvironmentAnalysisTest, BothRunsLeaveTheirResultsOnTheReceiver) {
  Start("");
  EXPECT_EQ(analysis_->Describe(L"Roof", L"Base 1"), L"No data");
  ASSERT_TRUE(analysis_->StartGnssAnalysis(3, 10));
  EXPECT_FALSE(ReceivedWith("set,/par/lock/elm,10").empty());
  RunUntilDone([&] { return analysis_->PollGnssAnalysis(); });
  ASSERT_TRUE(analysis_->GetLastGnssSnapshot());
  EXPECT_EQ(analysis_->GetGnssEpochCount(), 3);
  const std::wstring gnssOnly = analysis_->Describe(L"Roof", L"Base 1");
  EXPECT_EQ(gnssOnly.rfind(L"3, 10\u00B0, No Spectrum Data, \"Roof\" (Base 1)", 0), 0u) << gnssOnly;

  ASSERT_TRUE(analysis_->StartSpectrumAnalysis(4, L"", 0));
  ASSERT_TRUE(analysis_->ReadSpectrumSnapshot());
  RunUntilDone([&] { return analysis_->PollSpectrumAnalysis(); });
  ASSERT_TRUE(analysis_->GetLastSpectrumSnapshot());
  EXPECT_DOUBLE_EQ(analysis_->GetSpectrumProgress(), 0.0);  // the listener is cleared at the end
  const std::wstring both = analysis_->Describe(L"Roof", L"Base 1");
  EXPECT_EQ(both.rfind(L"Int, 4, 10\u00B0, 50%, ", 0), 0u) << both;
  EXPECT_NE(both.find(L"\"Roof\" (Base 1)"), std::wstring::npos);

  // A zero target refuses and keeps the result; clearing empties both slots.
  EXPECT_FALSE(analysis_->StartGnssAnalysis(0, 10));
  EXPECT_TRUE(analysis_->GetLastGnssSnapshot());
  analysis_->ClearResults();
  EXPECT_FALSE(analysis_->GetLastGnssSnapshot());
  EXPECT_FALSE(analysis_->GetLastSpectrumSnapshot());
}

// Until the new run has an epoch of its own, the screens go on seeing what the last one kept.
TEST_F(EnvironmentAnalysisTest, ANewRunStartsFromTheKeptSnapshot) {
  Start("");
  auto kept = std::make_shared<GnssAnalysisSnapshot>();
  kept->epochCount = 7;
  kept->elevationMask = 15;
  receiver_->KeepAnalysisData(kept);
  ASSERT_TRUE(analysis_->StartGnssAnalysis(3, 10));
  EXPECT_FALSE(analysis_->GetLastGnssSnapshot());
  ASSERT_TRUE(analysis_->PollGnssAnalysis());
  EXPECT_EQ(analysis_->GetLastGnssSnapshot(), kept);
  RunUntilDone([&] { return analysis_->PollGnssAnalysis(); });
  ASSERT_TRUE(analysis_->GetLastGnssSnapshot());
  EXPECT_EQ(analysis_->GetLastGnssSnapshot()->epochCount, 3);
}

TEST_F(EnvironmentAnalysisTest, ASpectrumWithDataLossLeavesNoSnapshot) {
  Start("spectrum skip 3\n");
  ASSERT_TRUE(analysis_->StartSpectrumAnalysis(2, L"", 0));
  ASSERT_TRUE(analysis_->ReadSpectrumSnapshot());
  RunUntilDone([&] { return analysis_->PollSpectrumAnalysis(); });
  EXPECT_FALSE(analysis_->GetLastSpectrumSnapshot());
  EXPECT_FALSE(analysis_->IsSpectrumValid());
  EXPECT_EQ(analysis_->GetSpectrumErrorText(), L"data loss");
  const std::wstring none = analysis_->Describe(L"T", L"R");
  EXPECT_EQ(none, L"No data");
}

// The receiver's creator: the analysis reads the results the receiver keeps, and clearing them
// leaves the next GNSS run without a snapshot to start from.
TEST(EnvironmentAnalysisCreationTest, TheReceiversAnalysisReadsAndClearsItsKeptResults) {
  std::unique_ptr<WQReceiver> receiver = WQReceiver::Create(ReceiverHost{});
  auto published = std::make_shared<GnssAnalysisSnapshot>();
  receiver->KeepAnalysisData(published);
  std::shared_ptr<EnvironmentAnalysis> environment = receiver->CreateEnvironmentAnalysis();
  ASSERT_TRUE(environment);
  EXPECT_EQ(environment->GetLastGnssSnapshot(), published);
  environment->ClearResults();
  EXPECT_FALSE(receiver->GetKeptAnalysisData());
  EXPECT_FALSE(receiver->CreateGnssAnalysis()->GetSnapshot());
}

TEST(EnvironmentAnalysisDescribeTest, WithoutADriverEverythingAnswersEmpty) {
  std::unique_ptr<WQReceiver> receiver = WQReceiver::Create(ReceiverHost{});
  EnvironmentAnalysis analysis(*receiver);
  EXPECT_FALSE(analysis.PollGnssAnalysis());
  EXPECT_FALSE(analysis.PollSpectrumAnalysis());
  EXPECT_FALSE(analysis.ReadSpectrumSnapshot());
  EXPECT_EQ(analysis.GetSpectrumProgress(), 0.0);
  EXPECT_TRUE(analysis.GetSpectrumErrorText().empty());
  EXPECT_FALSE(analysis.StartGnssAnalysis(5, 10));  // no command port
  auto spectrum = std::make_shared<IFSpectrumSnapshot>();
  spectrum->SetInternalAntenna(false);
  spectrum->SetAveragesCount(7);
  receiver->KeepSpectrumData(spectrum);
  EXPECT_EQ(analysis.Describe(L"T", L"R").rfind(L"Ext, 7, No GNSS Data, ", 0), 0u) << analysis.Describe(L"T", L"R");
}

}  // namespace
}  // namespace WQRM
