#include "NetworkServices/Services/TcpSession.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TCPServer {
namespace {

struct SocketPair {
  SocketPair() { ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends); }
  ~SocketPair() {
    ::close(ends[0]);
    ::close(ends[1]);
  }
  int ends[2] = {-1, -1};
};

struct SessionFixture : ::testing::Test {
  void Feed(TcpSession& session, const std::string& text) {
    session.OnData(nullptr, text.data(), static_cast<int>(text.size()), nullptr);
  }

  SocketPair pair;  // before the session, which writes to its first end
  int* ends = pair.ends;
  TcpSession::Clock::time_point now{std::chrono::hours(2)};
  TcpSession session{ends[0], "pw", [this] { return now; }, nullptr};
};

TEST_F(SessionFixture, ReadTimeoutRunsToTheLoginLimitAlsoDuringTheFailureDelay) {
  session.Begin();
  EXPECT_EQ(session.GetReadTimeout(), 15500);
  now += std::chrono::seconds(10);
  Feed(session, "u\nwrong\n");
  // A read that ran out at the delayed prompt would end the session of a patient client.
  EXPECT_EQ(session.GetReadTimeout(), 5500);
  Feed(session, "u\n");  // typed into the delay: dropped
  now += LoginExchange::kFailureDelay;
  session.Poll();
  Feed(session, "u\npw\n");
  EXPECT_TRUE(session.IsLoggedIn());
  EXPECT_EQ(session.GetReadTimeout(), -1);
}

TEST_F(SessionFixture, BoardBytesWaitForTheLoginAndThenQueueBounded) {
  session.Begin();
  EXPECT_EQ(session.Write({'x'}), 1);
  Feed(session, "u\npw\n");
  char buffer[64] = {};
  const ssize_t got = ::recv(ends[1], buffer, sizeof buffer, MSG_DONTWAIT);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))),
            "login: password: logged in\r\n");
  // Nobody reads the other end: far more than the socket holds is accepted without blocking,
  // the oldest bytes are dropped and counted.
  const std::vector<unsigned char> chunk(64 * 1024, 'b');
  for (int i = 0; i < 64; ++i) EXPECT_EQ(session.Write(chunk), 1);
  EXPECT_GT(session.GetDroppedBytes(), 0u);
  EXPECT_FALSE(session.IsEnded());
  now += TcpSession::kMaxBehind;
  session.Poll();
  EXPECT_TRUE(session.IsEnded());
}

TEST_F(SessionFixture, ClientBytesAfterLoginAreReadInOrder) {
  Feed(session, "u\npw\nfirst");
  Feed(session, "-second");
  std::vector<unsigned char> out;
  EXPECT_EQ(session.Read(out, 10), 1);
  EXPECT_EQ(std::string(out.begin(), out.end()), "first-second");
  session.MarkClosed();
  EXPECT_EQ(session.Read(out, 10), 1);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace TCPServer
