/*
 * Checks the checksum, CRC and parity routines against fixed values, a separate bitwise CRC and a
 * recorded word stream. The cases share no state. Crc24q takes its length in bits, hence the
 * factors of 8.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ReceiverData/Parsers/Crc24q.h"
#include "ReceiverData/Parsers/FrameChecksums.h"
#include "ReceiverData/Parsers/RtcmWord.h"
#include "ReceiverSupport/Fixtures.h"
#include "ReceiverSupport/TestEncoders.h"

namespace {

TEST(FrameChecksums, KnownValues) {
  EXPECT_EQ(Checksum8("abc", 3), 0xF3);
  // Appending the checksum to its own data brings the result to zero.
  EXPECT_EQ(Checksum8("abc\xF3", 4), 0);
  EXPECT_EQ(Crc16Ccitt("123456789", 9), 0x31C3);
  // The first hex digit sits in the low byte: 0xF3 gives 'F' low and '3' high.
  const std::uint16_t hex = Checksum8Hex("abc", 3);
  EXPECT_EQ(hex & 0xFF, 'F');
  EXPECT_EQ(hex >> 8, '3');
  EXPECT_TRUE(IsFrameTextByte('\n'));
  EXPECT_TRUE(IsFrameTextByte(0xC4));
  EXPECT_FALSE(IsFrameTextByte(0x7F));
  EXPECT_FALSE(IsFrameTextByte(0x0B));
}

TEST(Crc24q, KnownValueAndPartialByte) {
  EXPECT_EQ(Crc24q("123456789", 9 * 8), 0xCDE703u);
  EXPECT_EQ(Crc24q("123456789", 9 * 8), TestEncoders::Crc24qBitwise("123456789"));
  // Bits beyond the length do not count: "1" followed by the top 4 bits of "2" (0x3).
  EXPECT_EQ(Crc24q("12", 12), Crc24q("1\x30", 12));
  // 0x20 differs from '2' (0x32) within the top four bits, so the counted part changes.
  EXPECT_NE(Crc24q("12", 12), Crc24q("1\x20", 12));
}

// The four-byte steps and the byte-wise tail meet at every length and alignment.
TEST(Crc24q, EveryLengthAndOffsetMatchesTheBitwiseCrc) {
  // Multiplying by an odd number modulo 256 keeps all 80 bytes distinct, so a misplaced byte
  // cannot go unnoticed as an equal one. Length 0 is compared too.
  std::string bytes;
  for (int i = 0; i < 80; ++i) bytes.push_back(static_cast<char>((i * 167 + 13) & 0xFF));
  for (std::size_t offset = 0; offset < 4; ++offset) {
    for (std::size_t length = 0; offset + length <= bytes.size(); ++length) {
      const std::string part = bytes.substr(offset, length);
      EXPECT_EQ(Crc24q(bytes.data() + offset, static_cast<int>(length * 8)), TestEncoders::Crc24qBitwise(part))
          << offset << " " << length;
    }
  }
}

TEST(RtcmWord, FixtureWordsPassParity) {
  const std::string stream = TestEncoders::FromHex(Fixtures::kRtcm2Stream);
  const auto* bytes = reinterpret_cast<const unsigned char*>(stream.data());
  std::uint32_t previous = 0;
  for (std::size_t offset = 0; offset + 5 <= stream.size(); offset += 5) {
    std::uint32_t word = RtcmWord::AssembleRtcmWord(bytes + offset);
    // The last two bits of one word feed the parity of the next, and a set final bit means the
    // next word's data bits arrive inverted. They must be restored before the check.
    if (previous & 1u) word ^= RtcmWord::kDataMask;
    EXPECT_TRUE(RtcmWord::CheckGpsParity(word, (previous & 2u) != 0, (previous & 1u) != 0)) << offset;
    previous = word;
  }
}

}  // namespace
