// The command language: line building with tags and checksums, the tag counter, the request
// forms, reply splitting and the reply code texts.

#include "ReceiverConnection/CommandLanguage.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace WQRM {
namespace {

TEST(CommandLanguageTest, LinesCarryTheirTagAndChecksum) {
  struct Case {
    std::string command;
    std::string tagIn;
    bool generate;
    bool checksum;
    std::string line;  // "*" stands for the generated tag
    std::string tagOut;
  };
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
  EXPECT_EQ(LineChecksumText("abc", 3), "f3");
  EXPECT_EQ(LineChecksumText("", 0), "00");
  // A value below 16 keeps its leading zero: "\x01" rotates to 0x04 and once more to 0x10 ...
  // so look for one such line among short texts instead of hand-computing a constant.
  bool sawLeadingZero = false;
  for (char c = 'A'; c <= 'z'; ++c) {
    const std::string text(1, c);
    const std::string sum = LineChecksumText(text.data(), 1);
    ASSERT_EQ(sum.size(), 2u);
    EXPECT_EQ(sum.find_first_of("ABCDEF"), std::string::npos);
    sawLeadingZero = sawLeadingZero || sum[0] == '0';
  }
  EXPECT_TRUE(sawLeadingZero);

  std::string line, tag = "1";
  BuildCommandLine("print,x", line, tag, false, true);
  const std::string head = "%1%print,x@";
  EXPECT_EQ(line, head + LineChecksumText(head.data(), head.size()) + "\n");
}

TEST(CommandLanguageTest, TagCounterWrapsAfter999999) {
  EXPECT_EQ(TagOfSequence(1), 1);
  EXPECT_EQ(TagOfSequence(999999), 999999);
  EXPECT_EQ(TagOfSequence(1000000), 1);
  EXPECT_EQ(TagOfSequence(1000001), 2);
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
  EXPECT_EQ(all.size(), 20000u);
}

TEST(CommandLanguageTest, RequestForms) {
  EXPECT_EQ(BuildPrint("/par/rcv/id"), "print,/par/rcv/id");
  EXPECT_EQ(BuildSet("/par/pos/msint", "200"), "set,/par/pos/msint,200");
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
  EXPECT_STREQ(ReplyCodeText(5), "");
  EXPECT_STREQ(ReplyCodeText(17), "");
}

}  // namespace
}  // namespace WQRM
