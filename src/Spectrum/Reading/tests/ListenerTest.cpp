// The "sP" listener on messages of its own making: which messages it stores and how, the ones it
// drops, and the three outcomes of the progress check on an injected clock.

#include "Spectrum/Reading/IFSpectrumListener.h"

#include "FakeMessage.h"
#include "FrameEncoder.h"

#include "Generic/LogCapture.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace WQRM {
namespace {

struct Sample {
  std::int16_t first;
  std::uint8_t second, third;
};

std::string Body(int index, int last, const std::vector<Sample>& bands) {
  std::string body;
  auto u16 = [&](int v) {
    body += static_cast<char>(v & 0xFF);
    body += static_cast<char>((v >> 8) & 0xFF);
  };
  u16(index);
  u16(last);
  body += static_cast<char>(bands.size());
  body += '\0';
  for (const Sample& s : bands) u16(static_cast<std::uint16_t>(s.first));
  for (const Sample& s : bands) body += static_cast<char>(s.second);
  for (const Sample& s : bands) body += static_cast<char>(s.third);
  return body;
}

boost::intrusive_ptr<IGnssMessage> Message(const std::string& body) {
  return new Testing::FakeMessage("BWX", "sP", GnssSim::EncodeFrame("sP", body, GnssSim::FrameCheck::Sum8));
}

std::vector<Sample> Six(Sample s) { return std::vector<Sample>(6, s); }

class ListenerTest : public ::testing::Test {
 protected:
  std::uint64_t now_ = 1000;
  IFSpectrumListener listener_{[this] { return now_; }};
};

TEST_F(ListenerTest, MessagesOutsideAReadingChangeNothing) {
  listener_.OnMessage(Message(Body(0, 2047, Six({10, 1, 1}))));
  EXPECT_FALSE(listener_.GetCollection());
  listener_.Start(2048);
  listener_.Deactivate();
  listener_.OnMessage(Message(Body(0, 2047, Six({10, 1, 1}))));
  EXPECT_TRUE(listener_.GetCollection()->empty());
  EXPECT_EQ(listener_.GetReceivedCount(), 0);
  EXPECT_EQ(listener_.GetMessageCount(), 0);
}

TEST_F(ListenerTest, TheFirstMessageSizesEveryBandItNames) {
  listener_.Start(2048);
  listener_.OnMessage(Message(Body(0, 2047, Six({125, 255, 3}))));
  const SpectrumCollectionPtr collection = listener_.GetCollection();
  ASSERT_EQ(collection->size(), 6u);
  for (const auto& band : *collection) {
    ASSERT_EQ(band.second.Size(), 2048u);
    EXPECT_FLOAT_EQ(band.second.First()[0], 12.5f);
    EXPECT_FLOAT_EQ(band.second.Second()[0], 127.5f);
    EXPECT_FLOAT_EQ(band.second.Third()[0], 1.5f);
    EXPECT_TRUE(std::isnan(band.second.First()[1]));
  }
  EXPECT_EQ(listener_.GetReceivedCount(), 1);
  EXPECT_EQ(listener_.GetMessageCount(), 1);
  // A later message with another last index does not resize, and two bands create no others.
  listener_.Start(2048);
  listener_.OnMessage(Message(Body(3, 99, {{0, 0, 0}, {-5, 0, 0}})));
  listener_.OnMessage(Message(Body(4, 10, {{7, 0, 0}, {7, 0, 0}})));
  const SpectrumCollectionPtr two = listener_.GetCollection();
  ASSERT_EQ(two->size(), 2u);
  EXPECT_EQ(two->at(EFrequencyBand::GPSL2).Size(), 100u);
  EXPECT_FLOAT_EQ(two->at(EFrequencyBand::GPSL1).First()[3], 0.0f);
  EXPECT_FLOAT_EQ(two->at(EFrequencyBand::GPSL2).First()[3], 0.0f);  // negative levels are 0
  EXPECT_EQ(listener_.GetReceivedCount(), 5);
  EXPECT_FALSE(collection->empty());  // the earlier reading's collection lives on where shared
}

TEST_F(ListenerTest, MessagesItCannotStoreAreDroppedWithoutTouchingTheCounters) {
  listener_.Start(2048);
  listener_.OnMessage(Message(Body(7, 2047, Six({10, 1, 1}))));
  std::string truncated = Body(8, 2047, Six({10, 1, 1}));
  truncated.resize(6 + 3 * 6);  // the third array is missing
  const std::string cases[] = {
      Body(2048, 2047, Six({10, 1, 1})),  // beyond the trace
      Body(-1, 2047, Six({10, 1, 1})),    // a negative index
      truncated,
      std::string("\x01\x00", 2),  // no header
  };
  for (const std::string& body : cases) listener_.OnMessage(Message(body));
  listener_.OnMessage(new Testing::FakeMessage("BWX", "sP", ""));  // no frame
  EXPECT_EQ(listener_.GetReceivedCount(), 8);
  EXPECT_EQ(listener_.GetMessageCount(), 1);
  EXPECT_TRUE(std::isnan(listener_.GetCollection()->at(EFrequencyBand::GPSL1).First()[8]));
  // A negative index in the first message of a reading: the first band is made and sized from
  // that message before the sample is refused, the others are not made.
  listener_.Start(100);
  listener_.OnMessage(Message(Body(-1, 99, Six({10, 1, 1}))));
  listener_.OnMessage(Message(Body(0, 2047, Six({10, 1, 1}))));
  const SpectrumCollectionPtr sized = listener_.GetCollection();
  EXPECT_EQ(sized->at(EFrequencyBand::GPSL1).Size(), 100u);
  EXPECT_EQ(sized->at(EFrequencyBand::GPSL2).Size(), 2048u);
  EXPECT_EQ(listener_.GetMessageCount(), 1);
  listener_.Clear();
  listener_.OnMessage(Message(Body(9, 2047, Six({10, 1, 1}))));  // active but cleared: not ready
  EXPECT_EQ(listener_.GetMessageCount(), 0);
  EXPECT_FALSE(listener_.GetCollection());
}

TEST_F(ListenerTest, ProgressEndsAtTheLastIndexOrAfterTenSecondsWithoutProgress) {
  listener_.Start(2048);
  EXPECT_TRUE(listener_.CheckProgress());  // sets the stamp
  now_ += 5000;
  EXPECT_TRUE(listener_.CheckProgress());
  now_ += 5000;
  EXPECT_TRUE(listener_.CheckProgress());  // exactly 10000 ms is still in time
  now_ += 1;
  EXPECT_FALSE(listener_.CheckProgress());

  listener_.Start(2048);
  EXPECT_TRUE(listener_.CheckProgress());
  now_ += 9000;
  listener_.OnMessage(Message(Body(10, 2047, Six({1, 1, 1}))));
  EXPECT_TRUE(listener_.CheckProgress());  // progress moves the stamp
  now_ += 9000;
  EXPECT_TRUE(listener_.CheckProgress());
  listener_.OnMessage(Message(Body(2047, 2047, Six({1, 1, 1}))));
  EXPECT_FALSE(listener_.CheckProgress());  // complete by the last index alone
  EXPECT_EQ(listener_.GetMessageCount(), 2);
}

// The first message naming a band sizes its trace and later ones do not resize it; a message
// naming 255 bands creates and fills every one of them, past the six the program shows.
TEST_F(ListenerTest, TheFirstMessageSizesTheTraceOfEveryBandItNames) {
  TestSupport::LogCapture log(Util::LogGnssReceiver);
  const std::vector<Sample> many(255, Sample{10, 1, 1});
  listener_.Start(2048);
  listener_.OnMessage(Message(Body(0, 4095, many)));
  listener_.OnMessage(Message(Body(1, 2047, Six({20, 1, 1}))));
  const SpectrumCollectionPtr collection = listener_.GetCollection();
  ASSERT_EQ(collection->size(), 255u);
  EXPECT_EQ(static_cast<int>(collection->begin()->first), 1);
  EXPECT_EQ(static_cast<int>(collection->rbegin()->first), 255);
  for (const auto& band : *collection) EXPECT_EQ(band.second.Size(), 4096u) << static_cast<int>(band.first);
  EXPECT_FLOAT_EQ(collection->at(EFrequencyBand::GLNL3).First()[0], 1.0f);
  EXPECT_FLOAT_EQ(collection->at(static_cast<EFrequencyBand>(255)).First()[0], 1.0f);
  EXPECT_FLOAT_EQ(collection->at(EFrequencyBand::GPSL1).First()[1], 2.0f);
  EXPECT_TRUE(std::isnan(collection->at(static_cast<EFrequencyBand>(7)).First()[1]));
  EXPECT_EQ(listener_.GetMessageCount(), 2);
  EXPECT_EQ(listener_.GetReceivedCount(), 2);
  EXPECT_EQ(log.Text(), L"") << "a message is taken or dropped without a trace";
}

}  // namespace
}  // namespace WQRM
