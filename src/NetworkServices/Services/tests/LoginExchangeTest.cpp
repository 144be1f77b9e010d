/*
 * Drives the login exchange without sockets or threads: bytes go in through Feed(), the answer
 * comes back as text, and time passes only as the test hands in a later time point. The cases
 * cover the normal login, the delay and closing after failures, the time limit, and input that
 * ends the exchange at once. The edge cases at the end fix the line length limit, the empty
 * password and the password compare.
 */
#include "NetworkServices/Services/LoginExchange.h"

#include <gtest/gtest.h>

namespace TCPServer {
namespace {

using Clock = LoginExchange::Clock;

struct ExchangeFixture : ::testing::Test {
  // Must stay declared before exchange, whose initializer reads it.
  Clock::time_point now{std::chrono::hours(1)};
  LoginExchange exchange{"s3cret", now};
  std::string rest;

  std::string Send(const std::string& text) { return exchange.Feed(text.data(), text.size(), now, rest); }
};

TEST_F(ExchangeFixture, LoginThenPasswordLogsInAndHandsOnWhatFollows) {
  EXPECT_EQ(exchange.Start(), "login: ");
  EXPECT_EQ(Send("anyone\r\n"), "password: ");
  EXPECT_EQ(Send("s3cret\nGET DATA"), "logged in\r\n");
  EXPECT_TRUE(exchange.IsLoggedIn());
  EXPECT_EQ(rest, "GET DATA");
  // After the login, bytes pass through unanswered, and rest holds this call's bytes alone, no
  // longer the earlier GET DATA.
  EXPECT_EQ(Send("%more%\n"), "");
  EXPECT_EQ(rest, "%more%\n");
}

// Fed one byte at a time, "u" brings the password prompt and "pass" the failure. The right
// password then falls into the delay, so it adds no answer and logs nobody in.
TEST_F(ExchangeFixture, BytesSplitAnywhereGiveTheSameExchange) {
  std::string answers;
  for (char c : std::string("u\npass\ns3cret\n")) answers += Send(std::string(1, c));
  EXPECT_EQ(answers, "password: login incorrect\r\n");
  EXPECT_FALSE(exchange.IsLoggedIn());
}

TEST_F(ExchangeFixture, EmptyLoginLineAsksAgain) { EXPECT_EQ(Send("\n"), "login: "); }

TEST_F(ExchangeFixture, FailureDelaysThePromptAndDropsTypeAhead) {
  Send("u\n");
  EXPECT_EQ(Send("wrong\n"), "login incorrect\r\n");
  EXPECT_EQ(exchange.GetState(), LoginExchange::State::Delayed);
  // Guesses typed into the delay are dropped.
  EXPECT_EQ(Send("u\ns3cret\n"), "");
  // Polls ahead without moving now: one millisecond short of two seconds, the prompt is still held
  // back.
  EXPECT_EQ(exchange.Poll(now + std::chrono::milliseconds(1999)), "");
  now += LoginExchange::kFailureDelay;
  EXPECT_EQ(exchange.Poll(now), "login: ");
  // The name typed during the delay left nothing behind, so the exchange starts over with a name.
  EXPECT_EQ(Send("u\n"), "password: ");
  EXPECT_EQ(Send("s3cret\n"), "logged in\r\n");
}

TEST_F(ExchangeFixture, ThirdFailureCloses) {
  for (int attempt = 1; attempt <= 3; ++attempt) {
    Send("u\n");
    EXPECT_EQ(Send("bad\n"), "login incorrect\r\n");
    now += LoginExchange::kFailureDelay;
    exchange.Poll(now);
  }
  EXPECT_TRUE(exchange.IsClosed());
  // The delay has passed by now, so the silence comes from the closed state.
  EXPECT_EQ(Send("u\n"), "");
}

// The limit is inclusive: one second before it the exchange is open, exactly at it closed.
TEST_F(ExchangeFixture, TimeLimitClosesAnExchangeWithoutLogin) {
  Send("u\n");
  EXPECT_EQ(exchange.NextDeadline(), now + LoginExchange::kLoginTimeLimit);
  EXPECT_FALSE(exchange.Poll(now + LoginExchange::kLoginTimeLimit - std::chrono::seconds(1)).size());
  EXPECT_FALSE(exchange.IsClosed());
  exchange.Poll(now + LoginExchange::kLoginTimeLimit);
  EXPECT_TRUE(exchange.IsClosed());
}

TEST_F(ExchangeFixture, LoggedInSessionHasNoTimeLimit) {
  Send("u\ns3cret\n");
  exchange.Poll(now + std::chrono::hours(5));
  EXPECT_TRUE(exchange.IsLoggedIn());
}

struct BadInput {
  const char* name;
  std::string bytes;
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

// The clock never moves here, so the input alone must end the exchange.
TEST_P(BadInputTest, EndsTheExchange) {
  const Clock::time_point now{};
  LoginExchange exchange("s3cret", now);
  std::string rest;
  exchange.Feed(GetParam().bytes.data(), GetParam().bytes.size(), now, rest);
  EXPECT_TRUE(exchange.IsClosed());
}

// The 129-byte lines are one over the longest accepted line, and the one without a newline must
// end the exchange before any line is complete. NulByte passes its length of 3, since the string
// would otherwise stop after "u". The names become test name suffixes, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Lines, BadInputTest,
                         ::testing::Values(BadInput{"LineOf129", std::string(129, 'a')},
                                           BadInput{"MegabyteWithoutNewline", std::string(1 << 20, 'x')},
                                           BadInput{"ControlByte", std::string("us\x01r\n")},
                                           BadInput{"NulByte", std::string("u\0\n", 3)},
                                           BadInput{"Escape", std::string("u\nab\x1b[A\n")},
                                           BadInput{"PasswordOf129", "u\n" + std::string(129, 'p') + "\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The newline doesn't count towards the 128 bytes. Both lines arrive in one Feed(), which joins
// their answers.
TEST(LoginExchangeEdges, LineOfExactly128IsALine) {
  const Clock::time_point now{};
  LoginExchange exchange(std::string(128, 'p'), now);
  std::string rest;
  const std::string text = std::string(128, 'u') + "\n" + std::string(128, 'p') + "\n";
  EXPECT_EQ(exchange.Feed(text.data(), text.size(), now, rest), "password: logged in\r\n");
}

// The second newline sends an empty password, equal to the configured one. Equality alone
// therefore can't decide a login.
TEST(LoginExchangeEdges, EmptyPasswordNeverLogsIn) {
  const Clock::time_point now{};
  LoginExchange exchange("", now);
  std::string rest;
  const std::string text = "u\n\n";
  EXPECT_EQ(exchange.Feed(text.data(), text.size(), now, rest), "password: login incorrect\r\n");
  EXPECT_FALSE(exchange.IsLoggedIn());
}

TEST(ConstantTimeCompare, Table) {
  EXPECT_TRUE(EqualInConstantTime("", ""));
  EXPECT_TRUE(EqualInConstantTime("abc", "abc"));
  EXPECT_FALSE(EqualInConstantTime("abc", "abd"));
  EXPECT_FALSE(EqualInConstantTime("abc", "ab"));
  EXPECT_FALSE(EqualInConstantTime("ab", "abc"));
  EXPECT_FALSE(EqualInConstantTime("", "a"));
  // The explicit length keeps the NUL, so sizes 2 and 1 differ; a compare that stopped at NUL
  // would find them equal.
  EXPECT_FALSE(EqualInConstantTime(std::string("a\0", 2), "a"));
}

}  // namespace
}  // namespace TCPServer
