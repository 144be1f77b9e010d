// Bounded body views, the per-id views of an epoch's messages, no-data conversions and the
// spectrum body view.

#include <gtest/gtest.h>

#include <cmath>

#include "ReceiverData/Epochs/EpochMessageViews.h"
#include "ReceiverData/Epochs/MessageSet.h"
#include "ReceiverData/Views/NoDataConversion.h"
#include "ReceiverData/Views/SpectrumBodyView.h"
#include "ReceiverSupport/EpochEncoders.h"

namespace {

using namespace EpochEncoders;

// Wraps a filler body of a chosen length, for tests that depend on the size and not on the
// content.
std::string FrameOfBody(int bodyLength) {
  return Frame("XX", std::string(static_cast<std::size_t>(bodyLength), 'a'));
}

TEST(MessageViews, ElementCounts) {
  // The count is the body length divided by the element size, with the remainder dropped: 89 / 45
  // gives 1 and 3 / 4 gives none. The framing around the body is not counted.
  struct {
    int bodyLength;
    int elementSize;
    int count;
  } cases[] = {{45, 45, 1}, {89, 45, 1}, {90, 45, 2}, {7, 4, 1}, {0, 1, 0}, {0, 4, 0}, {3, 4, 0}};
  for (const auto& c : cases) {
    const std::string frame = FrameOfBody(c.bodyLength);
    const int length = static_cast<int>(frame.size());
    int count = 0;
    // The element size is a template argument, so a size from the table has to be mapped to an
    // instantiation by hand; a new size in the table needs a new case here.
    switch (c.elementSize) {
      case 1:
        count = WQRM::MakeMessageArray<WQRM::BodyElement<1>>(frame.data(), length).size();
        break;
      case 4:
        count = WQRM::MakeMessageArray<WQRM::BodyElement<4>>(frame.data(), length).size();
        break;
      case 45:
        count = WQRM::MakeMessageArray<WQRM::BodyElement<45>>(frame.data(), length).size();
        break;
    }
    EXPECT_EQ(count, c.count) << c.bodyLength << "/" << c.elementSize;
  }
  // A null frame gives an empty view even when the stated length is 20.
  EXPECT_EQ(WQRM::MakeMessageArray<WQRM::BodyElement<4>>(nullptr, 20).data(), nullptr);
}

TEST(MessageViews, ConstructorsTakeACountOrAByteLength) {
  using Four = WQRM::BodyElement<4>;
  const char bytes[9] = {};
  // The pointer type picks the meaning of the number: with char it is a byte length, so 9 / 4 = 2
  // elements, and with Four it is an element count.
  const WQRM::MessageArray<Four> fromBytes(bytes, 9);
  EXPECT_EQ(fromBytes.size(), 2);
  // The view points into the caller's bytes and copies nothing, so the buffer must outlive it.
  EXPECT_EQ(static_cast<const void*>(fromBytes.data()), static_cast<const void*>(bytes));
  // Fewer bytes than one element leave the view with no pointer at all.
  EXPECT_EQ((WQRM::MessageArray<Four>(bytes, 3).data()), nullptr);
  EXPECT_EQ((WQRM::MessageArray<Four>(static_cast<const char*>(nullptr), 8).size()), 0);
  const Four elements[3] = {};
  EXPECT_EQ((WQRM::MessageArray<Four>(elements, 3).size()), 3);
  EXPECT_EQ((WQRM::MessageArray<Four>(static_cast<const Four*>(nullptr), 3).size()), 0);
}

TEST(MessageViews, StatusViewAndBounds) {
  const std::string five = Frame("SS", BytesBody({1, 2, 3, 4, 9}));
  const WQRM::StatusArray ss = WQRM::MakeStatusArray(five.data(), static_cast<int>(five.size()));
  // The last byte of the body is set apart, so five bytes are four statuses and a trailing 9.
  EXPECT_EQ(ss.size(), 4);
  EXPECT_EQ(ss.GetTrailingByte(), 9);
  EXPECT_EQ(ss.at(3)->bytes[0], 4);
  const std::string one = Frame("SS", BytesBody({1}));
  // A single byte is taken up by the trailing one, which leaves no status.
  EXPECT_TRUE(WQRM::MakeStatusArray(one.data(), static_cast<int>(one.size())).empty());
  for (int i : {4, -1}) {
    try {
      ss.at(i);
      FAIL() << i;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "array index out of range");
    }
  }
}

TEST(MessageViews, PerIdViewsFindTheFirstMessageExactly) {
  WQRM::MessageSet set;
  // Ids are matched by case: "SC" and "sc" are two messages with different element sizes, two and
  // four bytes. The second "SC" is there to show that the first one is used.
  auto sc = FrameMessage("SC", Body().U2(7).U2(8));
  auto lower = FrameMessage("sc", Body().I4(-1));
  auto second = FrameMessage("SC", Body().U2(1));
  set.AddMessage(sc.get());
  set.AddMessage(lower.get());
  set.AddMessage(second.get());
  const auto view = WQRM::GetView<WQRM::MessageIdTraits::SC>(set);
  ASSERT_EQ(view.size(), 2);
  // The low byte comes first, so byte 0 of the 16-bit value 8 is 8.
  EXPECT_EQ(view.at(1)->bytes[0], 8);
  EXPECT_EQ(WQRM::GetView<WQRM::MessageIdTraits::SignalC>(set).size(), 1);
  // 99 is a marker: a failed lookup leaves the size as it was, so the returned pointer is what
  // must be checked.
  int size = 99;
  EXPECT_EQ(WQRM::GetRawFrame<WQRM::MessageIdTraits::PV>(set, size), nullptr);
  EXPECT_EQ(size, 99);
  EXPECT_NE(WQRM::GetRawFrame<WQRM::MessageIdTraits::SC>(set, size), nullptr);
  // The raw frame includes its framing: 4 body bytes and 6 more.
  EXPECT_EQ(size, 10);
  std::string id;
  EXPECT_TRUE(WQRM::MessageIdTraits::TimeOfDay::GetId(id));
  EXPECT_EQ(id, "~~");
}

TEST(MessageViews, NoDataConversion) {
  double hz = 0;
  // The largest value of the signed source type means no data, and a floating-point target
  // receives it as NaN.
  WQRM::ConvertWithNoData(std::int32_t{0x7FFFFFFF}, hz);
  EXPECT_TRUE(std::isnan(hz));
  WQRM::ConvertWithNoData(std::int32_t{10000}, hz, 0.0001);
  EXPECT_DOUBLE_EQ(hz, 1.0);
  std::uint16_t wide = 0;
  // No data is translated into the target's own marker: 255 in one byte becomes 0xFFFF in two, not
  // the number 255.
  WQRM::ConvertWithNoData(std::uint8_t{255}, wide);
  EXPECT_EQ(wide, 0xFFFF);
  WQRM::ConvertWithNoData(std::uint8_t{100}, wide, 2.0);
  EXPECT_EQ(wide, 200);
  std::uint8_t narrow = 0;
  // The marker is not scaled. 255 * 2 = 510 would not fit into the byte anyway.
  WQRM::ConvertWithNoData(std::uint8_t{255}, narrow, 2.0);
  EXPECT_EQ(narrow, 255);
  std::int8_t signedByte = 0;
  // Signed bytes have their marker at 127, and it too passes the scale untouched.
  WQRM::ConvertWithNoData(std::int8_t{127}, signedByte, 3.0);
  EXPECT_EQ(signedByte, 127);
}

TEST(MessageViews, SpectrumViewStaysInsideItsBody) {
  // Header of six bytes announcing n = 3: three 16-bit levels, then 3 and 3 bytes.
  const Bytes full = Body().U4(0).U1(3).U1(0).I1(-2).U1(0xFF).U2(5).U2(0x8000).Raw("abcdef");
  const std::string frame = Frame("SP", full);
  WQRM::SpectrumBodyView view;
  WQRM::MakeSpectrumBodyView(view, frame.data(), static_cast<int>(frame.size()));
  ASSERT_EQ(view.valid, 1);
  EXPECT_EQ(view.levels.size(), 3);
  // The bytes -2 and 0xFF form one 16-bit level, 0xFFFE with the low byte first, which is -2.
  EXPECT_EQ(view.LevelAt(0), -2);
  EXPECT_EQ(view.LevelAt(2), -32768);
  EXPECT_EQ(view.SecondAt(0), 'a');
  // The six letters split into "abc" and "def", so the last of the third part is 'f'.
  EXPECT_EQ(view.ThirdAt(2), 'f');
  EXPECT_THROW(view.LevelAt(3), std::exception);

  // A count of 200 in a short body gives only what the body holds.
  const std::string cut = Frame("SP", Body().U4(0).U1(200).U1(0).U2(1).U2(2));
  WQRM::MakeSpectrumBodyView(view, cut.data(), static_cast<int>(cut.size()));
  // Ten body bytes less the six of the header leave four, which is two levels. Nothing remains for
  // the other two parts, and they come out empty.
  EXPECT_EQ(view.levels.size(), 2);
  EXPECT_EQ(view.second.size(), 0);
  EXPECT_EQ(view.third.size(), 0);

  // The view is reused from the calls above, so this also shows that a missing frame clears an
  // earlier valid mark.
  WQRM::MakeSpectrumBodyView(view, nullptr, 0);
  EXPECT_EQ(view.valid, 0);
}

}  // namespace
