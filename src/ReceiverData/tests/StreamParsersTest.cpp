// Vectors and error codes of the five stream parsers, one table per parser.

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Input/ParserSettings.h"

#include "ReceiverData/Parsers/IParserOptions.h"

#include "ReceiverData/Parsers/BwxParser.h"
#include "ReceiverData/Parsers/CmrParser.h"
#include "ReceiverData/Parsers/NmeaStreamParser.h"
#include "ReceiverData/Parsers/Rtcm3Parser.h"
#include "ReceiverData/Parsers/RtcmParser.h"
#include "ReceiverData/Parsers/TUnknown.h"
#include "ReceiverSupport/Fixtures.h"
#include "ReceiverSupport/ParseHarness.h"
#include "ReceiverSupport/TestEncoders.h"

using namespace TestEncoders;

namespace {

// One row of a parser table. An empty id is not compared, while errors are compared for refused
// input as well.
struct Case {
  const char* name;
  std::string input;
  bool accept;  // unknown ids accepted
  int result;   // 0 refused, 1 claimed
  std::string id;
  std::vector<int> errors;
  std::string claimed;  // empty: the whole input without its separators
};

template <class T>
void RunCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new parser for each row keeps one row's state out of the next.
    ParserDataPtr parser(new TUnknown<T>());
    // This setting decides whether ids outside the parser's tables are accepted.
    parser->SetUseDefaultMaxLength(c.accept ? 1 : 0);
    const ParseOutcome outcome = ParseOnce(parser.get(), c.input);
    EXPECT_EQ(outcome.result != 0 ? 1 : 0, c.result);
    EXPECT_EQ(outcome.errors, c.errors);
    if (!c.id.empty()) {
      EXPECT_EQ(outcome.id, c.id);
    }
    // An empty claimed skips this comparison, as in the L = 1023 row of the RTCM 3 table.
    // Hexadecimal text makes a mismatch in binary data readable.
    if (c.result && !c.claimed.empty()) {
      EXPECT_EQ(ToHex(outcome.claimed), ToHex(c.claimed));
    }
    if (c.result) {
      EXPECT_EQ(outcome.format, parser->GetName());
    }
  }
}

Bytes Repeat(char c, int n) { return Bytes(static_cast<std::size_t>(n), c); }

Bytes WithLastByteFlipped(Bytes bytes) {
  // One changed bit in the last byte spoils the check value but leaves length and framing intact,
  // so a parser gets as far as comparing it. The final 7 of the GGA sentence becomes 6, still a
  // valid digit. The input must not be empty.
  bytes.back() = static_cast<char>(bytes.back() ^ 0x01);
  return bytes;
}

}  // namespace

TEST(BwxParser, Vectors) {
  // 44 payload bytes and one checksum byte make the length field 02D and the whole frame 50 bytes.
  const Bytes pv = ReceiverFrame("PV", Repeat('\x11', 44), FrameCheck::Checksum8);
  const Bytes pm = ReceiverFrame("PM", "ab", FrameCheck::Hex);
  const Bytes crcUnknown = ReceiverFrame("SG", "\x01\x02\x03\x04", FrameCheck::Crc16);
  const Bytes hexUnknown = ReceiverFrame("NP", "text", FrameCheck::Hex);
  // In the cut text row the length announces five bytes, but the byte 0x01 ends the text after
  // two, so seven bytes are claimed with warning 2. The length 401 is 1025, one above the limit
  // for unknown ids. The truncated row keeps 12 of 16 bytes; since the buffer is closed, it is
  // refused without a code. PM and RE pass with unknown ids refused, so they belong to the default
  // tables.
  RunCases<BwxParser>({
      {"text reply", "RE005%1%ok", false, 1, "RE", {}, "RE005%1%ok"},
      {"text cut at non-text byte", Bytes("RE005%1\x01xy", 10), false, 1, "RE", {2}, "RE005%1"},
      {"empty text body", "RE000", false, 1, "RE", {}, "RE000"},
      {"8-bit checksum, unknown id accepted", pv, true, 1, "PV", {}, pv},
      {"unknown id refused", pv, false, 0, "PV", {5004}, ""},
      {"unknown id, bad checksum", WithLastByteFlipped(pv), true, 0, "PV", {5002}, ""},
      {"unknown id with CRC-16", crcUnknown, true, 1, "SG", {}, crcUnknown},
      {"unknown id with hex checksum", hexUnknown, true, 1, "NP", {}, hexUnknown},
      {"hex checksum table", pm, false, 1, "PM", {}, pm},
      {"hex checksum wrong", WithLastByteFlipped(pm), false, 0, "PM", {5002}, ""},
      {"hex kind needs two bytes", RawFrame("PM", "001", "A"), false, 0, "PM", {5003}, ""},
      {"lower-case length", RawFrame("PV", "02d", Repeat('a', 45)), true, 0, "", {}, ""},
      {"id byte 0x7F", RawFrame("P\x7F", "001", "a"), true, 0, "", {}, ""},
      {"two-digit id", RawFrame("12", "003", "abc"), true, 0, "12", {}, ""},
      {"unknown id above 1024", RawFrame("PV", "401", Repeat('a', 0x401)), true, 0, "PV", {5003}, ""},
      {"unknown id with L = 0", "PV000", true, 0, "PV", {}, ""},
      {"separators around", "\r\n\r\nRE002ok\r\n", false, 1, "RE", {}, "RE002ok"},
      {"truncated body",
       ReceiverFrame("PV", Repeat('a', 10), FrameCheck::Checksum8).substr(0, 12),
       true,
       0,
       "PV",
       {},
       ""},
  });
}

TEST(BwxParser, TablesFromDescriptionChooseTheChecksumKind) {
  ParserOptions description;
  // The type of a field selects the table: SG goes to the CRC-16 table and PV to the 8-bit one,
  // while RE, without a checksum field, becomes a text frame. XX has false as its fourth value and
  // must appear in neither table checked for it below.
  description.AddMessage("BWX", {"SG", 100, -1, true, {{"x", 1}, {"cs", BwxParser::kCrc16Type}}});
  description.AddMessage("BWX", {"PV", 100, 51, true, {{"cs", BwxParser::kChecksum8Type}}});
  description.AddMessage("BWX", {"RE", 100, -1, true, {{"text", 4}}});
  description.AddMessage("BWX", {"XX", 100, -1, false, {}});
  description.AddMessage("NMEA", {"GGA", 100, -1, true, {}});
  ParserDataPtr parser(new TUnknown<BwxParser>());
  parser->LoadOptions(&description);
  auto* bwx = static_cast<BwxParser*>(parser.get());
  EXPECT_EQ(bwx->Crc16Table().count("SG"), 1u);
  EXPECT_EQ(bwx->Checksum8Table().count("PV"), 1u);
  EXPECT_EQ(bwx->TextTable().count("RE"), 1u);
  EXPECT_EQ(bwx->TextTable().count("XX") + bwx->Checksum8Table().count("XX"), 0u);
  // No entry above has a hexadecimal checksum, so this table is empty after loading, although a
  // parser with its defaults claims the PM frame.
  EXPECT_TRUE(bwx->ChecksumHexTable().empty());

  // The expected length of PV is 51 bytes: a 50-byte frame is still claimed, with the warning.
  const ParseOutcome shortPv =
      ParseOnce(parser.get(), ReceiverFrame("PV", Repeat('a', 44), FrameCheck::Checksum8));
  EXPECT_EQ(shortPv.result, 1);
  EXPECT_EQ(shortPv.errors, std::vector<int>{2});
  // A CRC-16 id refuses a frame whose CRC does not match, even when its 8-bit checksum would.
  const ParseOutcome wrongKind = ParseOnce(parser.get(), ReceiverFrame("SG", "abcd", FrameCheck::Checksum8));
  EXPECT_EQ(wrongKind.result, 0);
  EXPECT_EQ(wrongKind.errors, std::vector<int>{5002});

  // Clone keeps the tables; CreateInstance starts from the defaults.
  ParserDataPtr clone(parser->Clone());
  EXPECT_EQ(static_cast<BwxParser*>(clone.get())->Crc16Table().count("SG"), 1u);
  ParserDataPtr fresh(parser->CreateInstance());
  EXPECT_EQ(static_cast<BwxParser*>(fresh.get())->TextTable().size(), 3u);
}

// A frame without a body has no checksum to check: it is a text frame when the id is in the text
// table, even where a checksum table, consulted first, also holds the id.
TEST(BwxParser, EmptyBodyIsLookedUpInTheTextTable) {
  ParserOptions description;
  // The two RE entries land in different tables: the first in the 8-bit one through its cs field,
  // the second, which has no fields, in the text one.
  description.AddMessage("BWX", {"RE", 100, -1, true, {{"cs", BwxParser::kChecksum8Type}}});
  description.AddMessage("BWX", {"RE", 100, 7, true, {}});
  description.AddMessage("BWX", {"PV", 100, -1, true, {{"cs", BwxParser::kChecksum8Type}}});
  ParserDataPtr parser(new TUnknown<BwxParser>());
  parser->LoadOptions(&description);

  const ParseOutcome reply = ParseOnce(parser.get(), "RE000");
  EXPECT_EQ(reply.result, 1);
  EXPECT_EQ(reply.errors, std::vector<int>{2});  // the text entry expects 7 bytes
  EXPECT_EQ(reply.claimed, "RE000");
  const ParseOutcome checked = ParseOnce(parser.get(), "PV000");
  // PV has no text entry, so its empty body is refused, and without an error code.
  EXPECT_EQ(checked.result, 0);
  EXPECT_TRUE(checked.errors.empty());
}

// The writer adds the last bytes of a text frame and finishes the input just after the parser's
// waiting peek gave up: the body is decided on the bytes that are there, not cut where the peek
// stopped.
TEST(BwxParser, TextBodyCompletedAsTheInputFinishesIsClaimedWhole) {
  // A short wait without retries makes the peek give up quickly. The settings are shared by all
  // parsers, so they must be restored below.
  ParserSettings::SetReadWait(1);
  ParserSettings::SetRetries(0);
  boost::intrusive_ptr<ParseBuffer> buffer(new ParseBuffer());
  // The length 00A announces ten body bytes, of which only three are there. The parser therefore
  // has to wait, and the observer gets its turn.
  buffer->Write("RE00Ahel", 8);
  bool stepped = false;
  buffer->SetPeekGaveUpObserver([&] {
    // The observer may be called at more than one give-up; the flag makes sure that the rest is
    // written once.
    if (stepped) return;
    stepped = true;
    buffer->Write("loworld", 7);
    buffer->SetClosed(true);
  });
  ParserDataPtr parser(new TUnknown<BwxParser>());
  ParsedMessageInfo info;
  int claimed = 0;
  {
    ParserLock lock(parser.get());
    claimed = parser->Detect(buffer.get(), &info);
  }
  // The observer refers to local variables of this test, so it is removed before they go out of
  // scope.
  buffer->SetPeekGaveUpObserver(nullptr);
  // Restored before the ASSERT, which leaves the test at once on failure and would otherwise carry
  // the short wait into later tests.
  ParserSettings::RestoreDefaults();
  ASSERT_TRUE(stepped);
  EXPECT_NE(claimed, 0);
  // Five header bytes and the ten of "helloworld": eight written first and seven by the observer.
  EXPECT_EQ(buffer->GetReadCount(), 15);
  EXPECT_TRUE(info.GetErrors().empty());
}

TEST(NmeaStreamParser, Vectors) {
  const Bytes gga = Fixtures::kGga;
  // The address PTPSR does not give the id of a proprietary sentence; it comes from the next
  // field, here ATT.
  const Bytes ptpsr = NmeaSentence("PTPSR,ATT,1.0,2.0");
  Bytes lowerCase = gga;
  // The row expects no error code, so the sentence must fail on the letter f itself. A 5002 would
  // mean that 4f had been read as a number and compared.
  lowerCase.replace(lowerCase.size() - 2, 2, "4f");
  // The limit counts the bytes between the five-character address and the "*": 253 are still
  // accepted and 254 are not.
  const Bytes body253 = NmeaSentence("GPTXT" + Repeat('a', 253));
  const Bytes body254 = NmeaSentence("GPTXT" + Repeat('a', 254));
  RunCases<NmeaStreamParser>({
      {"GGA with line end", gga + "\r\n", true, 1, "GGA", {}, gga},
      {"proprietary", ptpsr, true, 1, "ATT", {}, ptpsr},
      {"wrong checksum", WithLastByteFlipped(gga), true, 0, "GGA", {5002}, ""},
      {"lower-case checksum", lowerCase, true, 0, "GGA", {}, ""},
      {"carriage return in body", "$GPGGA,12\r3*00", true, 0, "GGA", {}, ""},
      {"unknown id refused", gga, false, 0, "GGA", {5004}, ""},
      {"253 body bytes", body253, true, 1, "TXT", {}, body253},
      {"254 body bytes", body254, true, 0, "TXT", {}, ""},
      {"lower-case address", "$gpgga,1*00", true, 0, "", {}, ""},
  });
  // The talker of a proprietary sentence is empty; of a standard one its first two characters.
  ParserDataPtr parser(new TUnknown<NmeaStreamParser>());
  parser->SetUseDefaultMaxLength(1);
  EXPECT_EQ(ParseOnce(parser.get(), gga).talker, "GP");
  EXPECT_EQ(ParseOnce(parser.get(), ptpsr).talker, "");
}

TEST(NmeaStreamParser, ProprietaryIdRunsToTheFirstComma) {
  // The id is the whole first field, however long; the field's bytes count in the checksum.
  ParserDataPtr parser(new TUnknown<NmeaStreamParser>());
  parser->SetUseDefaultMaxLength(1);
  const Bytes longId = Repeat('A', 100);
  const Bytes sentence = NmeaSentence("PTPSR," + longId + ",1");
  const ParseOutcome outcome = ParseOnce(parser.get(), sentence);
  EXPECT_EQ(outcome.result, 1);
  EXPECT_EQ(outcome.id, longId);
  EXPECT_EQ(outcome.claimed, sentence);
}

TEST(RtcmParser, Vectors) {
  const Bytes stream = FromHex(Fixtures::kRtcm2Stream);
  const Bytes type1 = stream.substr(0, 10);
  // Five words of five bytes: two header words and three data words. The message is parsed with
  // the one before it cut away, so the parity bits carried over from there are not in the input.
  const Bytes type16 = stream.substr(10, 25);
  Bytes flipped = type16;
  // Byte 12 is the third byte of the third word. The first four bytes of a word carry data and the
  // fifth parity. The flipped bit lies in the lower six, so the byte keeps its valid top bits and
  // only the parity check can refuse it.
  flipped[12] = static_cast<char>(flipped[12] ^ 0x04);  // one data bit of word 3
  Bytes badTop = type1;
  // Byte 7 belongs to the second word, so the type has already been read from the first when the
  // bad byte is met; the id is therefore still reported.
  badTop[7] = static_cast<char>((badTop[7] & 0x3F) | 0xC0);
  Rtcm2Encoder encoder;
  // 31 is the most the five-bit count can hold. With the two header words that makes 33 words of
  // five bytes, or 165 bytes.
  const Bytes longest = encoder.Message(9, 5, std::vector<std::uint32_t>(31, 0xABCDEF));
  RunCases<RtcmParser>({
      {"type 1, N = 0", type1, true, 1, "1", {}, type1},
      {"type 16 with data words", type16, true, 1, "16", {}, type16},
      {"inverted polarity",
       FromHex(Fixtures::kRtcm2Inverted),
       true,
       1,
       "1",
       {},
       FromHex(Fixtures::kRtcm2Inverted)},
      {"flipped data bit", flipped, true, 0, "16", {5005}, ""},
      {"byte with top bits 11", badTop, true, 0, "1", {}, ""},
      {"unknown type refused silently", type1, false, 0, "1", {}, ""},
      {"N = 31 reads 33 words", longest, true, 1, "9", {}, longest},
  });
  EXPECT_EQ(longest.size(), 165u);
}

TEST(Rtcm3Parser, Vectors) {
  const Bytes m1005 = FromHex(Fixtures::kRtcm3Msg1005);
  const Bytes m1029 = FromHex(Fixtures::kRtcm3Msg1029);
  // The CRC covers the reserved bits, so the frame is encoded with them set.
  const Bytes reserved = Rtcm3Frame(m1005.substr(3, 19), 0x3F);
  // With L = 1 the message is too short for its 12-bit number, so no id is expected and the length
  // is reported as 5003. L = 1023 is the largest value of the ten-bit length field. The wrong CRC
  // and unknown id rows still report 1005, as the number is read before the frame is refused.
  RunCases<Rtcm3Parser>({
      {"1005", m1005, true, 1, "1005", {}, m1005},
      {"1029", m1029, true, 1, "1029", {}, m1029},
      {"reserved bits set", reserved, true, 1, "1005", {}, reserved},
      {"L = 1", FromHex("D30001AA000000"), true, 0, "", {5003}, ""},
      {"wrong CRC", WithLastByteFlipped(m1005), true, 0, "1005", {5002}, ""},
      {"unknown id refused", m1005, false, 0, "1005", {5004}, ""},
      {"L = 1023", Rtcm3Frame(Rtcm3Message(1230, 1023)), true, 1, "1230", {}, ""},
  });
  EXPECT_EQ(m1005.size(), 25u);
}

TEST(Rtcm3Parser, ExpectedLengthGivesWarning) {
  ParserOptions description;
  description.AddMessage("RTCM_3", {"1005", 1023, 19, true, {}});
  ParserDataPtr parser(new TUnknown<Rtcm3Parser>());
  parser->LoadOptions(&description);
  // One byte more than the 19 in the description: the message is still claimed, and the difference
  // is only reported as warning 2.
  const ParseOutcome outcome = ParseOnce(parser.get(), Rtcm3Frame(Rtcm3Message(1005, 20)));
  EXPECT_EQ(outcome.result, 1);
  EXPECT_EQ(outcome.errors, std::vector<int>{2});
  // Ids outside the table are refused while unknown ids are not accepted.
  EXPECT_EQ(ParseOnce(parser.get(), FromHex(Fixtures::kRtcm3Msg1029)).errors, std::vector<int>{5004});
}

TEST(CmrParser, Vectors) {
  // The explicit count is needed because the data contains a zero byte, at which a plain C string
  // would end.
  const Bytes type0 = CmrPacket(0x93, Bytes("\x01\x00\x05", 3));
  // The message type is in the second data byte: 0x60 has the value 3 in its top three bits, and
  // 0x00 above gives type 0.
  const Bytes type3 = CmrPacket(0x93, Bytes("\x01\x60\x05", 3));
  const Bytes ssi = CmrPacket(0x94, "abc");
  Bytes noEnd = type3;
  // The end byte is not part of the checksum, which therefore still matches, so the expected code
  // is 4 and not 5002.
  noEnd.back() = '\x04';
  Bytes badStatus = type3;
  // Byte 1 is the status, also outside the checksum. The packet is refused without a code.
  badStatus[1] = '\x01';
  RunCases<CmrParser>({
      {"message type 0", type0, true, 1, "0", {}, type0},
      {"message type 3 maps to GO", type3, true, 1, "GO", {}, type3},
      {"SSI", ssi, true, 1, "SSI", {}, ssi},
      {"wrong checksum",
       [&] {
         Bytes b = type3;
         // The checksum is the last byte but one, in front of the end byte.
         b[b.size() - 2] ^= 1;
         return b;
       }(),
       true,
       0,
       "GO",
       {5002},
       ""},
      {"missing end byte", noEnd, true, 0, "GO", {4}, ""},
      {"status not 0", badStatus, true, 0, "", {}, ""},
      {"unknown ids refused", type3, false, 0, "GO", {5004}, ""},
  });
}

TEST(CmrParser, MessageTypeOption) {
  ParserDataPtr parser(new TUnknown<CmrParser>());
  parser->SetUseDefaultMaxLength(1);
  EXPECT_TRUE(parser->SetOption("map_msg_type", "0", "OBS"));
  // An option name the parser does not know is reported by a false result.
  EXPECT_FALSE(parser->SetOption("other", "0", "X"));
  EXPECT_EQ(ParseOnce(parser.get(), CmrPacket(0x93, Bytes("\x01\x00\x05", 3))).id, "OBS");
  // A clone starts with the default map.
  ParserDataPtr clone(parser->Clone());
  EXPECT_EQ(ParseOnce(clone.get(), CmrPacket(0x93, Bytes("\x01\x00\x05", 3))).id, "0");
  parser->ClearOptions();
  // Clearing removes the default mapping from 3 to GO as well, so the id is the bare type number.
  EXPECT_EQ(ParseOnce(parser.get(), CmrPacket(0x93, Bytes("\x01\x60\x05", 3))).id, "3");
}
