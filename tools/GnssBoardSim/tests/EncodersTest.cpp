/*
 * Exercises the simulator's encoders and command parsers on small fixed inputs and compares the
 * results with literal strings or worked numbers. The checksum functions are pinned first, because
 * the frame, RTCM 3 and command line tests then call them to compute their own expected values.
 * From there the tests follow both directions of the port: command text taken apart into tag,
 * statements and message lists, and replies and sentences put together. Each test builds its own
 * input, so they can run in any order.
 */
#include "Checksums.h"
#include "CommandLine.h"
#include "FrameEncoder.h"
#include "MessageSpec.h"
#include "NmeaEncoder.h"
#include "ReplySplitter.h"
#include "Rtcm3Encoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(ChecksumsTest, PublishedAndWorkedValues) {
  // Adding the bytes of "abc" gives 0x126, whose low byte is 0x26, so the expected 0xF3 rules out
  // a plain sum. Appending that 0xF3 to the text brings the result to 0, which is how the frame
  // test below verifies a whole frame in one call.
  EXPECT_EQ(GnssSim::FrameSum8("abc"), 0xF3);
  EXPECT_EQ(GnssSim::FrameSum8(std::string("abc\xF3")), 0);
  EXPECT_EQ(GnssSim::CommandSumHex("abc"), "f3");
  EXPECT_EQ(GnssSim::CommandSumHex(""), "00");
  EXPECT_EQ(GnssSim::FrameSumHex("abc"), "F3");
  EXPECT_EQ(GnssSim::Crc16("123456789"), 0x31C3);      // CRC-16/XMODEM check value
  EXPECT_EQ(GnssSim::Crc24q("123456789"), 0xCDE703u);  // CRC-24Q (OpenPGP polynomial, start 0)
  // The well-known GGA example and its checksum 47.
  EXPECT_EQ(GnssSim::FrameSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),
            "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
}

TEST(FrameEncoderTest, EachCheckKindVerifiesAndCorruptionBreaksIt) {
  const std::string sum = GnssSim::EncodeFrame("PV", std::string(45, '\x11'), GnssSim::FrameCheck::Sum8);
  // The three hex digits count the body and its check together: 45 bytes plus one sum byte are 46,
  // or 02E.
  EXPECT_EQ(sum.substr(0, 5), "PV02E");
  EXPECT_EQ(GnssSim::FrameSum8(sum), 0);
  EXPECT_NE(GnssSim::FrameSum8(
                GnssSim::EncodeFrame("PV", std::string(45, '\x11'), GnssSim::FrameCheck::Sum8, true)),
            0);

  const std::string hex = GnssSim::EncodeFrame("PM", "ab", GnssSim::FrameCheck::Hex);
  EXPECT_EQ(hex, "PM004ab" + GnssSim::FrameSumHex("PM004ab"));

  const std::string crc = GnssSim::EncodeFrame("CR", "xyz", GnssSim::FrameCheck::Crc16);
  // The check starts at index 8, after five header characters and the three of "xyz", and is
  // stored low byte first. The casts keep bytes from 0x80 up from being sign-extended.
  const unsigned stored = static_cast<unsigned char>(crc[8]) | (static_cast<unsigned char>(crc[9]) << 8);
  EXPECT_EQ(stored, GnssSim::Crc16(crc.substr(0, 8)));

  EXPECT_EQ(GnssSim::EncodeReply(true, "%PORT TEST%"), "RE00B%PORT TEST%\r\n");
  EXPECT_EQ(GnssSim::EncodeReply(false, "%7%x"), "ER004%7%x\r\n");
  // Three hex digits can hold at most 4095, so a body of 4096 bytes yields an empty string instead
  // of a frame with a wrong length.
  EXPECT_EQ(GnssSim::EncodeFrame("RE", std::string(4096, 'x'), GnssSim::FrameCheck::None), "");
}

TEST(Rtcm3FrameTest, HeaderLengthAndCrc) {
  // The explicit size matters because the body ends in a zero byte, where a string built from the
  // bare literal would stop. Three header bytes, three of body and three of CRC make the nine
  // expected.
  const std::string frame = GnssSim::FrameRtcm3(std::string("\x3E\xD0\x00", 3));
  ASSERT_EQ(frame.size(), 9u);
  EXPECT_EQ(frame.substr(0, 3), std::string("\xD3\x00\x03", 3));
  const std::uint32_t crc = (static_cast<unsigned char>(frame[6]) << 16) |
                            (static_cast<unsigned char>(frame[7]) << 8) |
                            static_cast<unsigned char>(frame[8]);
  EXPECT_EQ(crc, GnssSim::Crc24q(frame.substr(0, 6)));
  // Over the whole frame, CRC included, the CRC-24Q remainder is 0.
  EXPECT_EQ(GnssSim::Crc24q(frame), 0u);
}

TEST(ReceivedLineTest, TagTextAndCheckValue) {
  struct Case {
    std::string line;
    bool hasTag;
    std::string tag, text;
    bool hasChecksum, valid;
  };
  // The checksum covers the tag and the '@' as well. Without two hex digits after it, as in "@zz",
  // the '@' stays part of the text, and an unclosed '%' makes no tag.
  const std::string good = "%12%print,/par/rcv/id@";
  const Case cases[] = {
      {good + GnssSim::CommandSumHex(good), true, "12", "print,/par/rcv/id", true, true},
      {good + "00", true, "12", "print,/par/rcv/id", true, GnssSim::CommandSumHex(good) == "00"},
      {"%PORT TEST%", true, "PORT TEST", "", false, false},
      {"%%print,/par/cur/term/rate", true, "", "print,/par/cur/term/rate", false, false},
      {"dm", false, "", "dm", false, false},
      {"%unclosed", false, "", "%unclosed", false, false},
      {"set,a,b@zz", false, "", "set,a,b@zz", false, false},
  };
  for (const Case& c : cases) {
    const GnssSim::ReceivedLine parsed = GnssSim::ParseReceivedLine(c.line);
    EXPECT_EQ(parsed.hasTag, c.hasTag) << c.line;
    EXPECT_EQ(parsed.tag, c.tag) << c.line;
    EXPECT_EQ(parsed.text, c.text) << c.line;
    EXPECT_EQ(parsed.hasChecksum, c.hasChecksum) << c.line;
    EXPECT_EQ(parsed.checksumValid, c.valid) << c.line;
  }
}

TEST(ReceivedLineTest, StatementsSplitOutsideBraces) {
  const auto statements = GnssSim::SplitStatements("dm,,{/msg/bwx/ET};em,,{/a;b,/msg/bwx/ET};;set,x,\"q;r\"");
  ASSERT_EQ(statements.size(), 3u);
  // The first comma ends the word and is dropped, so the second one still leads the arguments. The
  // empty statement between the two semicolons is left out.
  EXPECT_EQ(statements[0].word, "dm");
  EXPECT_EQ(statements[0].args, ",{/msg/bwx/ET}");
  EXPECT_EQ(statements[1].args, ",{/a;b,/msg/bwx/ET}");
  EXPECT_EQ(statements[2].args, "x,\"q;r\"");
}

TEST(MessageSpecTest, ListsGroupsAndPeriods) {
  std::vector<GnssSim::MessageItem> items;
  // The calls append to the same vector, so the seven names below come from four lists. An item
  // without a period gets 0.
  ASSERT_TRUE(GnssSim::ParseMessageList("{/msg/bwx/RT:1,/msg/nmea/GGA,/msg/bwx/PG:0.02}", items));
  ASSERT_TRUE(GnssSim::ParseMessageList("rtcm3{/1004:1,/1006:10}", items));
  ASSERT_TRUE(GnssSim::ParseMessageList("/msg/rtk/bwx/max:5", items));
  ASSERT_TRUE(GnssSim::ParseMessageList("/msg/def", items));
  std::vector<std::string> names;
  for (const auto& item : items)
    names.push_back(item.format + "/" + item.id + ":" + std::to_string(item.periodS));
  EXPECT_THAT(names, ::testing::ElementsAre("bwx/RT:1.000000", "nmea/GGA:0.000000", "bwx/PG:0.020000",
                                            "rtcm3/1004:1.000000", "rtcm3/1006:10.000000",
                                            "rtk/bwx/max:5.000000", "def/:0.000000"));
  for (const char* bad :
       {"", "{/msg/bwx/RT", "/msg/bwx/RT:x", "/par/pos", "{/msg/bwx/RT}}", "/msg/bwx/RT:-1"})
    EXPECT_FALSE(GnssSim::ParseMessageList(bad, items)) << bad;
}

TEST(ReplySplitterTest, CutsOnlyWhereTheJoinedTextStaysOpen) {
  const std::string list = "{a={1,2},b={3,4},c={5,6},d={7,8}}";
  const auto parts = GnssSim::SplitReplyValue(list, 10);
  // The list has 33 characters, so pieces of at most 10 need at least four.
  EXPECT_GT(parts.size(), 3u);
  std::string joined;
  for (const auto& part : parts) {
    EXPECT_LE(part.size(), 10u);
    joined += part;
  }
  EXPECT_EQ(joined, list);
  // Values that are not one braced list, or would be cut in quotes or before a space, stay whole.
  for (const std::string& whole :
       {std::string(40, 'x'), std::string("{a}{b}{c}{d}{e}{f}{g}"),
        std::string("{\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"}"), std::string("{a,") + std::string(30, ' ') + "}"})
    EXPECT_EQ(GnssSim::SplitReplyValue(whole, 10), std::vector<std::string>{whole}) << whole;
}

TEST(NmeaEncoderTest, GlonassUsesNmeaNumbersAndGgaCarriesTheFixQuality) {
  GnssSim::EpochSnapshot epoch;
  epoch.utc = {2024, 3, 1, 10, 0, 1, 0};
  epoch.solution = GnssSim::SolutionType::Float;
  epoch.latitudeDeg = -33.5;
  epoch.longitudeDeg = -70.25;
  epoch.heightM = 520;
  epoch.geoidSeparationM = 20;
  epoch.hdop = 0.9;
  epoch.correctionAgeS = 2;
  epoch.baseStationId = 23;
  GnssSim::SatelliteState glonass;
  glonass.system = GnssSim::SatelliteSystem::Glonass;
  // Slot 7 appears in GSV as 71, since NMEA numbers GLONASS satellites from 64 plus the slot.
  glonass.prn = 7;
  glonass.used = true;
  epoch.satellites = {glonass};
  // The altitude field is the height less the geoid separation, 520 - 20 = 500, and a float
  // solution is quality 5.
  EXPECT_EQ(GnssSim::EncodeNmea("GGA", epoch).front(),
            "GPGGA,100001.00,3330.0000000,S,07015.0000000,W,5,01,0.9,500.000,M,20.000,M,2.0,0023");
  EXPECT_THAT(GnssSim::EncodeNmea("GSV", epoch).front(), ::testing::StartsWith("GLGSV,1,1,01,71,"));
  EXPECT_TRUE(GnssSim::EncodeNmea("XYZ", epoch).empty());
}

}  // namespace
