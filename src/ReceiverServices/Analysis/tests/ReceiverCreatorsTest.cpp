// The receiver's creators of the GNSS analysis: a new analysis starts with the snapshot the last
// one left, and the receiver never holds the analyses themselves.

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/GnssAnalysis.h"
#include "ReceiverServices/Analysis/ReceiverAnalysisCreation.h"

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
}

}  // namespace
}  // namespace WQRM
