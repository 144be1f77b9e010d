// The cycle-slip line parser on closed buffers (nothing waits): which lines it claims, the bytes
// it hands to the message, and what it leaves in the stream.

#include "ReceiverData/Parsers/KezCssParser.h"
#include "ReceiverData/Parsers/TUnknown.h"
#include "ReceiverSupport/ParseHarness.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

namespace {

struct Case {
  const char* bytes;
  bool claimed;
  const char* message;  // the claimed bytes
  int consumed;         // bytes read by the attempt
};

TEST(KezCssParserTest, LinesItClaimsAndLinesItRefuses) {
  const Case cases[] = {
      {"CSS,1,2,3,4,5,6\r\n", true, "CSS,1,2,3,4,5,6", 17},
      {"\n\r\n\rCSS,10,20,30,40,50,60\r\n", true, "CSS,10,20,30,40,50,60", 27},
      {"CSS,1,2,3,4,5,6X", true, "CSS,1,2,3,4,5,6", 15},        // the X stays for the next one
      {"CSS,1,2,3,4,5,99999999999\r", true, "CSS,1,2,3,4,5,99999999999", 26},
      {"CSS,1,2,3,4,5,6\r\nCSS,7,8,9,1,2,3\r\n", true, "CSS,1,2,3,4,5,6", 17},
      {"CSS,1,2,3,4,5\r\n", false, "", 0},
      {"CSS,1,2,3,4,5,6,7\r\n", false, "", 0},
      {"CSS,1,-2,3,4,5,6\r\n", false, "", 0},
      {"CSS,1,,3,4,5,6\r\n", false, "", 0},
      {"CSS, 1,2,3,4,5,6\r\n", false, "", 0},
      {"css,1,2,3,4,5,6\r\n", false, "", 0},
      {"CSS,1,2,3,4,5,6", false, "", 0},  // the last field is not known to be complete
      {"CS", false, "", 0},
  };
  boost::intrusive_ptr<IParserData> parser(new TUnknown<KezCssParser>());
  for (const Case& c : cases) {
    const ParseOutcome outcome = ParseOnce(parser.get(), c.bytes);
    EXPECT_EQ(outcome.result != 0, c.claimed) << c.bytes;
    if (!c.claimed) continue;
    EXPECT_EQ(outcome.claimed, c.message) << c.bytes;
    EXPECT_EQ(outcome.consumed, c.consumed) << c.bytes;
    EXPECT_EQ(outcome.id, "CSS");
    EXPECT_EQ(outcome.format, "CycleSlip");
  }
}

TEST(KezCssParserTest, AClonedParserKeepsItsNameAndLineEnds) {
  boost::intrusive_ptr<IParserData> parser(new TUnknown<KezCssParser>());
  boost::intrusive_ptr<IParserData> copy(parser->Clone());
  EXPECT_STREQ(copy->GetName(), "CycleSlip");
  EXPECT_EQ(copy->GetDelimiterCount(CParserData::kLeadingChannel), 2);
  EXPECT_EQ(copy->GetDelimiterCount(CParserData::kTrailingChannel), 2);
  EXPECT_EQ(copy->GetDefaultMaxLength(), 1024);
  EXPECT_EQ(ParseOnce(copy.get(), "\r\nCSS,1,2,3,4,5,6\r\n").result, 1);
}

}  // namespace
