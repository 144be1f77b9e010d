// The command language: line building with tags and checksums, the tag counter, the request
// forms, reply splitting and the reply code texts.

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverData/Parsers/FrameChecksums.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <thread>
#include <vector>

namespace WQRM {
namespace {

// Checks the text side of commands without a port or board: how a line, its tag and its checksum
// are built, and how a reply is taken apart again. Most tests walk a table and name the failing
// input. The tag counter is shared by the whole process, so its tests assume no starting value and
// hold in whatever order they run.
TEST(CommandLanguageTest, LinesCarryTheirTagAndChecksum) {
  struct Case {
    std::string command;
    std::string tagIn;
    bool generate;
    bool checksum;
    std::string line;  // "*" stands for the generated tag
    std::string tagOut;
  };
  // A tag already in the command wins over generating one: "%7%print,..." passes unchanged and
  // hands back "7". Without a tag and with generating off, the line still gets an empty one,
  // "%%dm".
  const std::vector<Case> cases = {
      {"%PORT TEST%", "", true, false, "%PORT TEST%\n", "PORT TEST"},
      {"%7%print,/par/rcv/id", "", true, false, "%7%print,/par/rcv/id\n", "7"},
      {"print,/par/rcv/id", "42", false, false, "%42%print,/par/rcv/id\n", "42"},
      {"dm", "", false, false, "%%dm\n", ""},
      {"%", "x", false, false, "%x%%\n", "x"},  // a lone "%" is not a tag
  };
  for (const Case& c : cases) {
    std::string line, tag = c.tagIn;
    BuildCommandLine(c.command, line, tag, c.generate, c.checksum);
    EXPECT_EQ(line, c.line) << c.command;
    EXPECT_EQ(tag, c.tagOut) << c.command;
  }
}

TEST(CommandLanguageTest, ChecksumIsTheFrameRuleInLowerCaseHex) {
  // A fixed value pins Checksum8 itself; the loop below takes its expectation from the same
  // function and would follow a change in it.
  EXPECT_EQ(Checksum8("abc", 3), 0xF3);
  // Every one-letter command: the two digits after "@" are the frame checksum of the line up to
  // and with the "@", in lower case, a value below 16 with its leading zero.
  bool sawLeadingZero = false, sawLetter = false;
  for (char c = 'A'; c <= 'z'; ++c) {
    std::string line, tag = "1";
    BuildCommandLine(std::string(1, c), line, tag, false, true);
    const std::string head = "%1%" + std::string(1, c) + "@";
    ASSERT_EQ(line.compare(0, head.size(), head), 0) << line;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", Checksum8(head.data(), static_cast<int>(head.size())));
    EXPECT_EQ(line, head + digits + "\n");
    sawLeadingZero = sawLeadingZero || digits[0] == '0';
    // The search starts behind the head, because the command letter itself may lie between "a" and
    // "f".
    sawLetter = sawLetter || line.find_first_of("abcdef", head.size()) != std::string::npos;
  }
  // Without a value below 16 and one with a letter, the loop would prove neither the leading zero
  // nor the lower case.
  EXPECT_TRUE(sawLeadingZero);
  EXPECT_TRUE(sawLetter);
}

TEST(CommandLanguageTest, TagCounterWrapsAfter999999) {
  // Drawn until the counter reaches its largest tag: 999999 is followed by 1, not 1000000.
  std::string tag = NextTag();
  // The bound exceeds the 999999 tags of one cycle, so any start gets there, while a counter that
  // misses the value ends in a failure instead of an endless loop.
  for (int i = 0; i < 1000000 && tag != "999999"; ++i) tag = NextTag();
  ASSERT_EQ(tag, "999999");
  EXPECT_EQ(NextTag(), "1");
  EXPECT_EQ(NextTag(), "2");
}

TEST(CommandLanguageTest, ConcurrentSendersNeverShareATag) {
  std::vector<std::vector<std::string>> tags(4);
  std::vector<std::thread> threads;
  for (auto& list : tags) {
    threads.emplace_back([&list] {
      for (int i = 0; i < 5000; ++i) list.push_back(NextTag());
    });
  }
  for (auto& t : threads) t.join();
  std::set<std::string> all;
  for (const auto& list : tags) all.insert(list.begin(), list.end());
  // The set drops duplicates, so 4 times 5000 tags must all differ. That is far less than one
  // cycle, so a wrap cannot repeat a tag here.
  EXPECT_EQ(all.size(), 20000u);
}

TEST(CommandLanguageTest, RequestForms) {
  EXPECT_EQ(BuildPrint("/par/rcv/id"), "print,/par/rcv/id");
  EXPECT_EQ(BuildSet("/par/pos/msint", "200"), "set,/par/pos/msint,200");
  // A zero third argument leaves its number out of the braces, and a zero second argument leaves
  // out the field behind them.
  EXPECT_EQ(BuildGet("/log/a.jps", 0, 0), "get,/log/a.jps:{600}");
  EXPECT_EQ(BuildGet("/log/a.jps", 0, 4096), "get,/log/a.jps:{600,4096}");
  EXPECT_EQ(BuildGet("/log/a.jps", 7, 2048), "get,/log/a.jps:{600,2048},7");
}

TEST(CommandLanguageTest, RepliesSplitIntoTagAndBody) {
  struct Case {
    std::string reply;
    bool ok;
    std::string tag, body;
  };
  // Splitting succeeds for "ER" as for "RE", so true does not mean the command worked. The body
  // ends at the first line break, and the three characters after "RE" do not cut it: "006" stands
  // before eight characters and all of "{1,2}" comes out.
  const std::vector<Case> cases = {
      {"RE00B%PORT TEST%\r\n", true, "PORT TEST", ""},
      {"ER012%5%wrong parameter\r\n", true, "5", "wrong parameter"},
      {"RE008%9%a\rb\nc", true, "9", "a"},
      {"RE006%9%{1,2}", true, "9", "{1,2}"},
      {"XX006%9%abc", false, "", "XX006%9%abc"},
      {"RE006%9abc", false, "", "RE006%9abc"},
      {"R", false, "", "R"},
  };
  for (const Case& c : cases) {
    // The old tag shows that a reply that cannot be split clears the tag; the body then holds the
    // whole reply.
    std::string tag = "stale", body;
    EXPECT_EQ(ParseKordaReply(c.reply, tag, body), c.ok) << c.reply;
    EXPECT_EQ(tag, c.tag) << c.reply;
    EXPECT_EQ(body, c.body) << c.reply;
  }
}

TEST(CommandLanguageTest, ReplyCodeTexts) {
  EXPECT_STREQ(ReplyCodeText(0), "false");
  EXPECT_STREQ(ReplyCodeText(1), "");
  EXPECT_STREQ(ReplyCodeText(2), "no connection");
  EXPECT_STREQ(ReplyCodeText(3), "timeout");
  EXPECT_STREQ(ReplyCodeText(4), "wrong command");
  // Codes above 4 give an empty text, as 1 does, so an empty text alone does not tell the code.
  EXPECT_STREQ(ReplyCodeText(5), "");
  EXPECT_STREQ(ReplyCodeText(17), "");
}

}  // namespace
}  // namespace WQRM
