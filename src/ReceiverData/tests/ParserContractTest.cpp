// What every stream parser inherits: separators, id table, clone and the length check.

#include <gtest/gtest.h>

#include "ReceiverData/Parsers/IParserOptions.h"

#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Parsers/BwxParser.h"
#include "ReceiverData/Parsers/NmeaStreamParser.h"
#include "ReceiverData/Parsers/TUnknown.h"
#include "ReceiverSupport/ParseHarness.h"

namespace {

constexpr int kContractLeading = CParserData::kLeadingChannel;
constexpr int kContractTrailing = CParserData::kTrailingChannel;

TEST(ParserContract, ConstructedSeparatorsAreCarriageReturnAndLineFeed) {
  ParserDataPtr parser(new TUnknown<NmeaStreamParser>());
  for (int set : {kContractLeading, kContractTrailing}) {
    ASSERT_EQ(parser->GetDelimiterCount(set), 2);
    // The text is kept in escaped form: a backslash and an "r", two characters, not the byte 0x0D.
    EXPECT_STREQ(parser->GetDelimiterText(set, 0), "\\r");
    EXPECT_STREQ(parser->GetDelimiterText(set, 1), "\\n");
    EXPECT_TRUE(parser->IsDelimiterEnabled(set, 1));
  }
  // A bad index is answered with null for the text and 0 for the limit, so a caller must check the
  // text before using it.
  EXPECT_EQ(parser->GetDelimiterText(kContractLeading, 2), nullptr);
  EXPECT_EQ(parser->GetDelimiterText(kContractLeading, -1), nullptr);
  EXPECT_EQ(parser->GetDelimiterLimit(kContractLeading, 9), 0);
}

TEST(ParserContract, SeparatorEditing) {
  ParserDataPtr parser(new TUnknown<BwxParser>());
  parser->SetDelimiterCount(kContractLeading, 0);
  parser->AddDelimiter(kContractLeading, "\\x20\\0", 1, 1);
  EXPECT_STREQ(parser->GetDelimiterText(kContractLeading, 0), "\\x20\\0");
  // Growing from one entry to three appends empty separators that are enabled from the start, as
  // the check on index 2 shows.
  parser->SetDelimiterCount(kContractLeading, 3);
  EXPECT_EQ(parser->GetDelimiterCount(kContractLeading), 3);
  EXPECT_TRUE(parser->IsDelimiterEnabled(kContractLeading, 2));
  parser->SetDelimiterEnabled(kContractLeading, 2, 2);
  EXPECT_FALSE(parser->IsDelimiterEnabled(kContractLeading, 2));  // only exactly 1 counts as enabled
  parser->SetDelimiterText(kContractLeading, 1, "ab");
  EXPECT_STREQ(parser->GetDelimiterText(kContractLeading, 1), "ab");
  parser->SetDelimiterLimit(kContractLeading, 7, 3);  // out of range: ignored
  EXPECT_EQ(parser->GetDelimiterCount(kContractLeading), 3);
}

TEST(ParserContract, RepeatLimitBoundsTheLeadingSkip) {
  ParserDataPtr parser(new TUnknown<BwxParser>());
  parser->SetDelimiterCount(kContractLeading, 0);
  parser->AddDelimiter(kContractLeading, "\\n", 1, 1);  // a limit of 1 allows two matches
  EXPECT_EQ(ParseOnce(parser.get(), "\n\nRE002ok").result, 1);
  // Two of the three line feeds are skipped. The third stands where the frame should begin, so no
  // message is found.
  EXPECT_EQ(ParseOnce(parser.get(), "\n\n\nRE002ok").result, 0);
}

TEST(ParserContract, CloneKeepsConfigurationCreateInstanceDoesNot) {
  ParserDataPtr parser(new TUnknown<NmeaStreamParser>());
  parser->SetUseDefaultMaxLength(1);
  // The third separator, after CR and LF, marks the difference: Clone reports 3 of them,
  // CreateInstance the constructed 2.
  parser->AddDelimiter(kContractLeading, "#", ParserDelimiter::kNoLimit, 1);
  ParserDataPtr clone(parser->Clone());
  EXPECT_TRUE(clone->UsesDefaultMaxLength());
  EXPECT_EQ(clone->GetDelimiterCount(kContractLeading), 3);
  EXPECT_STREQ(clone->GetName(), "NMEA");
  ParserDataPtr fresh(parser->CreateInstance());
  EXPECT_FALSE(fresh->UsesDefaultMaxLength());
  EXPECT_EQ(fresh->GetDelimiterCount(kContractLeading), 2);
}

TEST(ParserContract, CheckLength) {
  TUnknown<NmeaStreamParser> parser;
  // A parser on the stack must not be destroyed by a Release that brings its count to 0, so the
  // test holds a reference.
  parser.AddRef();
  // At most 100 bytes, normally exactly 80.
  parser.GetIdTable()["GGA"] = {100, 80};
  struct {
    const char* id;
    int length;
    bool accept;
    bool ok;
    // Length 81 misses the fixed 80 but stays within 100: it is accepted with code 2 noted. Above
    // the maximum the message is refused with 5003. An id missing from the table is refused with
    // 5004, unless the default maximum is in use; then 256 bytes pass and 257 give 5003.
    std::vector<int> errors;
  } cases[] = {
      {"GGA", 80, false, true, {}},      {"GGA", 81, false, true, {2}}, {"GGA", 101, false, false, {5003}},
      {"RMC", 10, false, false, {5004}}, {"RMC", 256, true, true, {}},  {"RMC", 257, true, false, {5003}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.length));
    // The parser is shared by all rows, so the switch is set again for each one.
    parser.SetUseDefaultMaxLength(c.accept ? 1 : 0);
    ParsedMessageInfo info;
    EXPECT_EQ(parser.CheckLength(c.id, c.length, &info), c.ok);
    EXPECT_EQ(info.GetErrors(), c.errors);
    // A refused message must still name its id in the info, so that the error can be attributed.
    if (!c.ok) {
      EXPECT_STREQ(info.GetId(), c.id);
    }
  }
}

TEST(ParserContract, ConfigureFillsTheIdTableOfItsOwnFormat) {
  ParserOptions description;
  // The first argument is the format. The parser picks the entries filed under its own name,
  // "NMEA", so the RTCM_3 entry below never reaches its table.
  description.AddMessage("NMEA", {"GGA", 90, -1, true, {}});
  description.AddMessage("NMEA", {"GGA", 10, -1, true, {}});  // first entry wins
  description.AddMessage("RTCM_3", {"1005", 30, -1, true, {}});
  ParserDataPtr parser(new TUnknown<NmeaStreamParser>());
  parser->LoadOptions(&description);
  auto* nmea = static_cast<NmeaStreamParser*>(parser.get());
  // Three entries were added, but one is a repeated GGA and one belongs to another format.
  ASSERT_EQ(nmea->GetIdTable().size(), 1u);
  EXPECT_EQ(nmea->GetIdTable().at("GGA").maxLength, 90);
  description.SetLoaded(false);
  // Emptied first, so that anything in the table afterwards could come from the second LoadOptions
  // alone. A source marked as not loaded adds nothing.
  nmea->GetIdTable().clear();
  parser->LoadOptions(&description);
  EXPECT_TRUE(nmea->GetIdTable().empty());
}

}  // namespace
