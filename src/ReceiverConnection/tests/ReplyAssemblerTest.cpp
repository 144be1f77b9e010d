// Assembling replies from "RE"/"ER" messages: tags, error flags, multi-part joining by brace
// balance, quotes and escapes, dropped malformed messages, and the expiry of replies that never
// balance.

#include "ReceiverConnection/ReplyAssembler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace WQRM {
namespace {

// "RE"/"ER" + three hexadecimal length characters + body.
std::string Frame(const std::string& id, const std::string& body) {
  char length[4];
  std::snprintf(length, sizeof length, "%03X", static_cast<unsigned>(body.size()));
  return id + length + body;
}

struct Recorded {
  std::string tag;
  bool ok;
  std::string text;
};

class Recorder : public IReplyListener {
 public:
  void OnReply(const char* tag, bool ok, const char* text, int length) override {
    replies.push_back({tag, ok, std::string(text, static_cast<std::size_t>(length))});
    events.push_back("reply " + std::string(tag));
  }
  void OnReplyProgress(const char* tag) override { events.push_back("part " + std::string(tag)); }
  void OnDisconnected() override { events.push_back("disconnect"); }
  std::vector<Recorded> replies;
  std::vector<std::string> events;
};

class ReplyAssemblerTest : public ::testing::Test {
 protected:
  void SetUp() override { assembler_.AddListener(&recorder_); }
  void Feed(const std::string& id, const std::string& body) {
    const std::string frame = Frame(id, body);
    assembler_.OnFrame(frame.data(), static_cast<int>(frame.size()));
  }
  std::shared_ptr<Util::ManualWaitClock> clock_ = std::make_shared<Util::ManualWaitClock>();
  ReplyAssembler assembler_{clock_};
  Recorder recorder_;
};

TEST(ReplyAssemblerBalanceTest, BracesCountOutsideQuotesOnly) {
  struct Case {
    std::string text;
    int balance;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"{a,{b}", 1},
      {"}", -1},
      {"{\"}\"", 1},        // the quoted brace does not close
      {"\"{\"", 0},         // a quoted opening brace alone is complete
      {"{\"\\\"}\"}", 0},   // an escaped quote does not end the quoted text
      {"\\\"{", 1},         // an escape outside quotes: the brace after it still counts
      {"{\"\\}\"", 0},      // an escaped brace inside quotes stays counted: it closes
  };
  for (const Case& c : cases) EXPECT_EQ(ReplyAssembler::BraceBalance(c.text), c.balance) << c.text;
}

TEST_F(ReplyAssemblerTest, SinglePartRepliesAndTheirFlags) {
  Feed("RE", "%12%ZK_YQ");
  Feed("RE", "%7%");
  Feed("ER", "%8%wrong parameter");
  ASSERT_EQ(recorder_.replies.size(), 3u);
  EXPECT_EQ(recorder_.replies[0].tag, "12");
  EXPECT_TRUE(recorder_.replies[0].ok);
  EXPECT_EQ(recorder_.replies[0].text, "ZK_YQ");
  EXPECT_EQ(recorder_.replies[1].text, "");
  EXPECT_TRUE(recorder_.replies[1].ok);
  EXPECT_FALSE(recorder_.replies[2].ok);
  EXPECT_EQ(recorder_.replies[2].text, "wrong parameter");
  EXPECT_EQ(assembler_.GetErrorReplyCount(), 1);
}

TEST_F(ReplyAssemblerTest, MalformedMessagesAreDroppedButErrorsCounted) {
  Feed("RE", "12%abc");   // no opening "%"
  Feed("ER", "%12abc");   // no closing "%"
  Feed("RE", "%");        // too short
  EXPECT_TRUE(recorder_.replies.empty());
  EXPECT_TRUE(recorder_.events.empty());
  EXPECT_EQ(assembler_.GetErrorReplyCount(), 1);
}

TEST_F(ReplyAssemblerTest, WithoutListenersNothingIsCounted) {
  assembler_.RemoveListener(&recorder_);
  Feed("ER", "%1%bad");
  EXPECT_EQ(assembler_.GetErrorReplyCount(), 0);
}

TEST_F(ReplyAssemblerTest, PartsJoinUntilTheBracesBalance) {
  Feed("RE", "%5%{a,{b,");
  Feed("RE", "%6%{x}");     // another tag in between is complete on its own
  Feed("RE", "%5%  c},d}");
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"part 5", "reply 6", "reply 5"}));
  ASSERT_EQ(recorder_.replies.size(), 2u);
  EXPECT_EQ(recorder_.replies[1].text, "{a,{b,c},d}");  // leading blanks of a part dropped
}

TEST_F(ReplyAssemblerTest, InterleavedLongRepliesAreAssembledApart) {
  Feed("RE", "%1%{a,");
  Feed("RE", "%2%{b,");
  Feed("RE", "%1%c}");
  Feed("RE", "%2%d}");
  ASSERT_EQ(recorder_.replies.size(), 2u);
  EXPECT_EQ(recorder_.replies[0].tag, "1");
  EXPECT_EQ(recorder_.replies[0].text, "{a,c}");
  EXPECT_EQ(recorder_.replies[1].text, "{b,d}");
}

// An error's first part is joined like any other; the reply keeps the first part's error.
TEST_F(ReplyAssemblerTest, AFirstPartFromAnErrorMessageCompletesAsAnErrorReply) {
  Feed("ER", "%3%bad value {");
  EXPECT_TRUE(recorder_.replies.empty());
  EXPECT_EQ(assembler_.GetPendingCount(), 1u);
  Feed("RE", "%3%}");
  ASSERT_EQ(recorder_.replies.size(), 1u);
  EXPECT_FALSE(recorder_.replies[0].ok);
  EXPECT_EQ(recorder_.replies[0].text, "bad value {}");
  EXPECT_EQ(assembler_.GetErrorReplyCount(), 1);
}

// A part's text is every byte after its tag: a line end inside the frame stays, also where the
// parts of a long reply meet.
TEST_F(ReplyAssemblerTest, ALineEndInsideTheFrameStaysInTheText) {
  Feed("RE", "%7%42\r\n");
  Feed("RE", "%8%{a,\n");
  Feed("RE", "%8%b}\n");
  ASSERT_EQ(recorder_.replies.size(), 2u);
  EXPECT_EQ(recorder_.replies[0].text, "42\r\n");
  EXPECT_EQ(recorder_.replies[1].text, "{a,\nb}\n");
}

TEST_F(ReplyAssemblerTest, APartOfSpacesOnlyStaysWhole) {
  Feed("RE", "%4%{");
  Feed("RE", "%4%   ");
  Feed("RE", "%4%}");
  ASSERT_EQ(recorder_.replies.size(), 1u);
  EXPECT_EQ(recorder_.replies[0].text, "{   }");
}

TEST_F(ReplyAssemblerTest, ANeverBalancedReplyExpires) {
  Feed("RE", "%9%{never closed");
  EXPECT_EQ(assembler_.GetPendingCount(), 1u);
  clock_->Advance(ReplyAssembler::kPendingLifeMs + 1);
  // The tag comes round again (a later command): the reply stands on its own.
  Feed("RE", "%9%fresh");
  ASSERT_EQ(recorder_.replies.size(), 1u);
  EXPECT_EQ(recorder_.replies[0].text, "fresh");
  EXPECT_EQ(assembler_.GetPendingCount(), 0u);
}

TEST_F(ReplyAssemblerTest, ANewCommandWithTheTagForgetsTheOldParts) {
  Feed("RE", "%9%{stale");
  assembler_.ForgetPending("9");
  Feed("RE", "%9%new");
  ASSERT_EQ(recorder_.replies.size(), 1u);
  EXPECT_EQ(recorder_.replies[0].text, "new");
}

TEST_F(ReplyAssemblerTest, DisconnectReachesEveryListener) {
  Recorder second;
  assembler_.AddListener(&second);
  assembler_.NotifyDisconnect();
  EXPECT_EQ(recorder_.events, std::vector<std::string>{"disconnect"});
  EXPECT_EQ(second.events, std::vector<std::string>{"disconnect"});
}

}  // namespace
}  // namespace WQRM
