/*
 * Checks the reply parsers and the modem type rules on fixed texts, without a port or a modem. The
 * cases concentrate on the edges: replies too short to cut, numbers beyond the int range and codes
 * outside the known set. Each test stands alone and shares only the Bytes helper.
 */
#include "DeviceModel/UHF_Model/UhfReplyText.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"

#include <gtest/gtest.h>

namespace {

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(UhfReplyText, NumericReplyForms) {
  struct Case {
    std::string reply;
    int value;
  } cases[] = {
      {"7", 7},          // one character stays whole
      {"2\r", -1},       // two characters lose both: nothing left to read
      {"12\r\n", 12},
      {"-4\r\n", -4},
      {"abc\r\n", -1},
      {"", -1},
      {"99999999999\r\n", -1},
  };
  // Both steps run in the order the model uses, so a case covers the trimming as well as the
  // conversion.
  for (const auto& c : cases) EXPECT_EQ(c.value, UhfReply::DecimalOr(UhfReply::WithoutLineEnd(c.reply))) << c.reply;
}

TEST(UhfReplyText, TextEndsAtTheFirstZeroByte) {
  std::vector<unsigned char> bytes = Bytes("12\r\n");
  // The zero byte goes between "1" and "2", so only the first digit may survive.
  bytes.insert(bytes.begin() + 1, 0);
  EXPECT_EQ("1", UhfReply::TextOf(bytes));
}

TEST(UhfReplyText, ScramblingReadsHexadecimalOrDecimal) {
  EXPECT_EQ(31, UhfReply::ScramblingValue("0x1F"));
  EXPECT_EQ(5, UhfReply::ScramblingValue("5"));
  // Digits that are not hexadecimal must give -1, not a value read from part of the text.
  EXPECT_EQ(-1, UhfReply::ScramblingValue("0xZZ"));
}

TEST(UhfReplyText, FrequenciesAreCutOutOnlyWhenThereIsRoom) {
  int hz = 0;
  EXPECT_TRUE(UhfReply::RxFrequencyHz("433.125000 MHz\r\n", hz));
  EXPECT_EQ(433125000, hz);
  // Four characters in front of the unit: the three digits before the point, without a fraction.
  EXPECT_TRUE(UhfReply::RxFrequencyHz("433. MHz", hz));
  EXPECT_EQ(433, hz);
  EXPECT_TRUE(UhfReply::RxFrequencyHz("433.1 MHz", hz));
  EXPECT_EQ(4331, hz);
  // In order: nothing before the "M", an empty text before the blank, three characters where four
  // are needed, and no capital "M" at all.
  for (const char* early : {"MHz", " MHz", "4.1 MHz", "no unit"}) EXPECT_FALSE(UhfReply::RxFrequencyHz(early, hz)) << early;

  EXPECT_EQ("1545123456", UhfReply::LBandFrequencyDigits("1545.123456 MHz\r\n"));
  // Five characters in front of the unit: the four digits before the point, without a fraction.
  EXPECT_EQ("1545", UhfReply::LBandFrequencyDigits("15451 MHz"));
  // "1.5" has three characters, below the five needed here.
  for (const char* early : {"MHz", "1.5 MHz", "no unit"}) EXPECT_EQ("", UhfReply::LBandFrequencyDigits(early)) << early;
}

TEST(UhfReplyText, LevelNeedsTheUnit) {
  int value = 0;
  EXPECT_TRUE(UhfReply::LevelDbm("-95 dBm\r\n", value));
  EXPECT_EQ(-95, value);
  EXPECT_FALSE(UhfReply::LevelDbm("-95\r\n", value));
}

TEST(UhfReplyText, SpacingCodes) {
  double khz = 0;
  ASSERT_TRUE(UhfReply::SpacingKhz("2", khz));
  EXPECT_EQ("6.25", UhfReply::SpacingText(khz));
  ASSERT_TRUE(UhfReply::SpacingKhz("3", khz));
  EXPECT_EQ("20", UhfReply::SpacingText(khz));
  EXPECT_FALSE(UhfReply::SpacingKhz("9", khz));
  // khz still held 20 from the code before, so this shows that an unknown code resets it.
  EXPECT_EQ(0.0, khz);
}

TEST(UhfModelConstants, TypeRules) {
  using namespace UHF_MODEL;
  // Only the first character decides; the rest of the identifier is free.
  EXPECT_EQ(Fq915Modem, ModemTypeFromIdentifier(")FQ915"));
  EXPECT_EQ(LBandModem, ModemTypeFromIdentifier("$LB"));
  EXPECT_EQ(ReceiverModem, ModemTypeFromIdentifier("AW400"));
  EXPECT_EQ(ReceiverModem, ModemTypeFromIdentifier(""));
  // 1 is the number of ReceiverModem itself; the others fall back to it.
  for (int n : {0, 1, 5, -3}) EXPECT_EQ(ReceiverModem, ModemTypeFromNumber(n)) << n;
  for (int n : {2, 3, 4}) EXPECT_EQ(n, ModemTypeFromNumber(n));
}

}  // namespace
