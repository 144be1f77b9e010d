/*
 * Checks how a receiver's reply is split into an error flag, a tag and the remaining text. A frame
 * has a two-character id, three length characters, a tag between "%" signs and then the text, line
 * end included.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utils/Ports/ReplyFrame.h"

namespace {

using Communication::ReplyFrame;
using Communication::SplitReplyFrame;

TEST(ReplyFrameTest, SplitsTagAndTextAndTellsErrorsFromReplies) {
  struct Case {
    std::string bytes;
    bool split;
    bool error;
    std::string tag;
    std::string text;
  };
  // The length characters must be present but are not compared with the text: "00A" is accepted
  // before a longer rest.
  const Case cases[] = {
      {"RE00A%fsinit%{12,12}\r\n", true, false, "fsinit", "{12,12}\r\n"},
      {"ER012%w%{3,\"bad\"}", true, true, "w", "{3,\"bad\"}"},
      {"RE004%%x", true, false, "", "x"},
      {"RE00A%open", false, false, "", ""},    // no closing "%"
      {"RE%a%b\r\n", false, false, "", ""},    // no length characters
      {"RE0%", false, false, "", ""},          // too short
      {"XX004%t%v", true, true, "t", "v"},     // any other id is an error frame
      {"", false, true, "", ""},
  };
  for (const Case& c : cases) {
    ReplyFrame frame;
    // The stale tag shows that a failed split clears the old content too.
    frame.tag = "stale";
    EXPECT_EQ(SplitReplyFrame(c.bytes.data(), c.bytes.size(), frame), c.split) << c.bytes;
    EXPECT_EQ(frame.error, c.error) << c.bytes;
    EXPECT_EQ(frame.tag, c.tag) << c.bytes;
    EXPECT_EQ(frame.text, c.text) << c.bytes;
  }
}

}  // namespace
