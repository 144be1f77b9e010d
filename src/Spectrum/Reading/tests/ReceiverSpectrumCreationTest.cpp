// The receiver's spectrum reader: it starts with the data the receiver kept between readers,
// without a board.

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Reading/IFSpectrum.h"
#include "Spectrum/Reading/ReceiverSpectrumCreation.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"

#include <gtest/gtest.h>

#include <memory>

namespace WQRM {
namespace {

TEST(ReceiverSpectrumCreationTest, ASpectrumReaderStartsWithTheDataTheLastOneLeftAndIsOwnedByItsCaller) {
  std::unique_ptr<WQReceiver> receiver = WQReceiver::Create();
  std::shared_ptr<IFSpectrum> first = receiver->CreateIFSpectrum();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->GetSnapshot());  // nothing kept yet
  auto measured = std::make_shared<IFSpectrumSnapshot>();
  first->SetSnapshot(measured);
  receiver->KeepSpectrumData(first);
  EXPECT_EQ(receiver->GetKeptSpectrumData(), measured);

  std::weak_ptr<IFSpectrum> released = first;
  first.reset();
  EXPECT_TRUE(released.expired());  // the receiver keeps the data, never the reader
  std::shared_ptr<IFSpectrum> second = receiver->CreateIFSpectrum();
  EXPECT_EQ(second->GetSnapshot(), measured);
  receiver->KeepSpectrumData(std::shared_ptr<IFSpectrum>());
  EXPECT_FALSE(receiver->GetKeptSpectrumData());
  EXPECT_FALSE(receiver->CreateIFSpectrum()->GetSnapshot());
}

}  // namespace
}  // namespace WQRM
