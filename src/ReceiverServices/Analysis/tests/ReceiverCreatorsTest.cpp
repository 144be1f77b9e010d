// The receiver's creators of the analyses: a new analysis starts with the snapshot the last one
// left, and the receiver never holds the analyses themselves.

#include "GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/EnvironmentAnalysis.h"
#include "ReceiverServices/Analysis/GnssAnalysis.h"

#include <gtest/gtest.h>

#include <memory>

namespace WQRM {
namespace {

TEST(ReceiverCreatorsTest, AnAnalysisStartsWithTheSnapshotTheLastOneLeft) {
  std::unique_ptr<WQReceiver> receiver = WQReceiver::Create(ReceiverHost{});
  std::shared_ptr<GnssAnalysis> first = receiver->CreateGnssAnalysis();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->GetSnapshot());
  auto published = std::make_shared<GnssAnalysisSnapshot>();
  first->SetSnapshot(published);
  receiver->KeepAnalysisData(first);
  EXPECT_EQ(receiver->GetKeptAnalysisData(), published);

  std::weak_ptr<GnssAnalysis> released = first;
  first.reset();
  EXPECT_TRUE(released.expired());
  EXPECT_EQ(receiver->CreateGnssAnalysis()->GetSnapshot(), published);

  // The environment analysis reads the same kept results.
  std::shared_ptr<EnvironmentAnalysis> environment = receiver->CreateEnvironmentAnalysis();
  ASSERT_TRUE(environment);
  EXPECT_EQ(environment->GetLastGnssSnapshot(), published);
  environment->ClearResults();
  EXPECT_FALSE(receiver->GetKeptAnalysisData());
  EXPECT_FALSE(receiver->CreateGnssAnalysis()->GetSnapshot());
}

}  // namespace
}  // namespace WQRM
