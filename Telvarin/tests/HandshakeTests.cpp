// The upgrade handshake against a loopback peer that plays the automation service.

#include "PeerSupport.h"
#include "ServiceConnection.h"
#include "StkError.h"
#include "Utils/tests/Support/GuardedLookups.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace TelvarinTest;

struct UpgradeCase {
  const char* answer;
  bool accepted;
};

class UpgradeAnswer : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(UpgradeAnswer, IsJudgedByStatusLineAndUpgradeHeader) {
  Telvarin::TraceLog trace;
  EXPECT_EQ(Telvarin::CheckUpgradeResponse(GetParam().answer, trace), GetParam().accepted) << GetParam().answer;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UpgradeAnswer,
    ::testing::Values(UpgradeCase{"HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\n", true},
                      UpgradeCase{"HTTP/1.1 101\nUpgrade: ZivuRurore\n\n", true},
                      UpgradeCase{"HTTP/1.1 101\r\nUPGRADE:   ZivuRurore \t\r\n\r\n", true},
                      UpgradeCase{"HTTP/1.1 101\r\nUpgrade : ZivuRurore\r\n\r\n", false},
                      UpgradeCase{"HTTP/1.1 101\r\nUpgrade: zivururore\r\n\r\n", false},
                      UpgradeCase{"HTTP/1.1 200 OK\r\nUpgrade: ZivuRurore\r\n\r\n", false},
                      UpgradeCase{"HTTP/1.1 101\r\n\r\n", false},
                      UpgradeCase{"Upgrade: ZivuRurore\r\nHTTP/1.1 101\r\n\r\n", false},
                      UpgradeCase{"\nHTTP/1.1 101\r\nUpgrade: ZivuRurore\r\n\r\n", false}));

// The trace is a text stream: the handshake writes each line with its newline to whatever stream
// it is given; the library's own keeps the newest lines.
TEST(TraceStream, TakesLinesOnAnyTextStreamAndKeepsTheNewest) {
  std::ostringstream out;
  const std::string answer = "HTTP/1.1 101\r\nUpgrade: ZivuRurore\r\n\r\n";
  EXPECT_TRUE(Telvarin::CheckUpgradeResponse(answer, out));
  EXPECT_EQ(out.str(), answer);
  Telvarin::TraceLog log(2);
  log << "a\nb\n" << std::flush;
  Telvarin::WriteTraceLine(log, "c");
  log << "open";
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"b", "c"}));
}

TEST(ServicePath, IsTheLowerCasedServiceName) {
  EXPECT_EQ(Telvarin::MakeServicePath("YqTestService_Listner"), "/api/service/yqtestservice_listner/");
}

class Handshake : public ::testing::Test {
 protected:
  Telvarin::ServiceEndpoint Endpoint() const { return {listener.Port(), "127.0.0.1", "/api/service/x/"}; }
  // Runs `peer` on the accepted connection while the handshake runs on this thread.
  template <class Peer>
  std::unique_ptr<Telvarin::SocketStream> Run(Peer peer, const Telvarin::HandshakeClock& clock) {
    std::thread service([&] {
      const int fd = listener.Accept();
      if (fd < 0) return;
      peer(fd);
      ::close(fd);
      if (afterClose) afterClose();
    });
    struct Joiner {
      std::thread& t;
      ~Joiner() { t.join(); }
    } joiner{service};
    return Telvarin::OpenServiceConnection(Endpoint(), trace, clock);
  }

  LoopbackListener listener;
  Telvarin::TraceLog trace;
  std::function<void()> afterClose;  // runs on the peer's thread once its end is closed
};

TEST_F(Handshake, AcceptedAnswerGivesABlockingStreamAndKeepsWhatFollowedIt) {
  std::string head;
  auto stream = Run(
      [&](int fd) {
        head = ReadRequestHead(fd);
        // The first frame bytes arrive in the same segment as the answer.
        SendAll(fd, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\nABC");
      },
      Telvarin::HandshakeClock::System());
  ASSERT_TRUE(stream);
  EXPECT_EQ(head, "GET /api/service/x/ HTTP/1.1\r\n\r\n");
  char buffer[8];
  EXPECT_EQ(stream->Read(buffer, 0), 0);  // one recv of no bytes
  ASSERT_EQ(stream->Read(buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(buffer, 3), "ABC");
  const auto lines = trace.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Checking of data...");
  EXPECT_EQ(lines.back(), "Switching protocol");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Upgrade: ZivuRurore\r"), lines.end());
}

TEST_F(Handshake, AnswerInPiecesIsAcceptedWhenTheEmptyLineArrives) {
  auto stream = Run(
      [&](int fd) {
        ReadRequestHead(fd);
        SendAll(fd, "HTTP/1.1 101\r\nUpg");
        std::this_thread::yield();
        SendAll(fd, "rade: ZivuRurore\r\n");
        SendAll(fd, "\r\n");
      },
      Telvarin::HandshakeClock::System());
  EXPECT_TRUE(stream);
}

TEST_F(Handshake, RefusedUpgradeIsAProtocolError) {
  try {
    Run([&](int fd) {
          ReadRequestHead(fd);
          SendAll(fd, "HTTP/1.1 200 OK\r\n\r\n");
        },
        Telvarin::HandshakeClock::System());
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Protocol error");
  }
}

TEST_F(Handshake, SilentServiceFailsAfterTheHandshakeTimeOut) {
  std::int64_t now = 0;
  int sleeps = 0;
  Telvarin::HandshakeClock clock{[&] { return now; }, [&](int) {
                                   ++sleeps;
                                   now += 1000;
                                 }};
  EXPECT_THROW(Run(
                   [&](int fd) {
                     ReadRequestHead(fd);
                     std::string nothing;
                     ReadExactly(fd, nothing, 1);  // until the device gives up and closes
                   },
                   clock),
               std::runtime_error);
  EXPECT_EQ(sleeps, 11);  // 10 s pass, the next look finds the time-out exceeded
}

// The clock moves only while the handshake waits, so the failure's time says how long it waited.
// A service that closes or resets its end without answering is waited for like a silent one:
// "Protocol error" once the ten seconds have passed, not before.
TEST_F(Handshake, AServiceThatClosesOrResetsWithoutAnsweringFailsAfterTheTimeOut) {
  for (const bool reset : {false, true}) {
    std::int64_t now = 0;
    // The handshake's waits stand still until the peer has given up, so the clock counts only
    // the waits after the close or reset has reached this end, however slowly the peer runs.
    std::promise<void> peerGaveUp;
    std::shared_future<void> gaveUp = peerGaveUp.get_future().share();
    Telvarin::HandshakeClock clock{[&] { return now; }, [&](int ms) {
                                     gaveUp.wait();
                                     now += ms;
                                   }};
    afterClose = [&] { peerGaveUp.set_value(); };
    try {
      Run(
          [&](int fd) {
            ReadRequestHead(fd);
            if (reset) {
              const linger abort{1, 0};
              ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            }
          },
          clock);
      FAIL() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Protocol error");
    }
    EXPECT_GT(now, Telvarin::kHandshakeTimeoutMs) << (reset ? "reset" : "closed") << ": gave up before the time-out";
    EXPECT_LE(now, Telvarin::kHandshakeTimeoutMs + 1) << (reset ? "reset" : "closed");
  }
}

TEST_F(Handshake, EndlessHeaderIsRefused) {
  EXPECT_THROW(Run(
                   [&](int fd) {
                     ReadRequestHead(fd);
                     SendAll(fd, "HTTP/1.1 101\r\n" + std::string(Telvarin::kMaxUpgradeAnswerBytes + 10, 'x'));
                   },
                   Telvarin::HandshakeClock::System()),
               std::runtime_error);
}

TEST(TcpConnect, FailuresCarryTheirTypeAndText) {
  int port;
  {
    LoopbackListener closed;
    port = closed.Port();
  }
  Telvarin::SocketStream stream;
  // A closed port, and port 0, which nothing can listen on.
  for (const int closedPort : {port, 0}) {
    try {
      stream.Connect(closedPort, "127.0.0.1", 3000);
      ADD_FAILURE() << "connected to closed port " << closedPort;
    } catch (const stk::StkError& error) {
      EXPECT_EQ(error.getType(), 10) << closedPort;
      EXPECT_EQ(error.getMessage(), "TcpClient: Couldn't connect to socket server! Code = -1") << closedPort;
    }
  }
  // A name that does not resolve, without a query beyond the machine: the loopback guard answers
  // the lookup as the resolver would for an unknown name.
  {
    const TestSupport::GuardedLookups guard;
    try {
      stream.Connect(80, "no-such-host.invalid", 3000);
      ADD_FAILURE() << "resolved an invalid name";
    } catch (const stk::StkError& error) {
      EXPECT_EQ(error.getType(), 11);
      EXPECT_EQ(error.getMessage(), "TcpClient: unknown host (no-such-host.invalid)!");
    }
  }
}

// A service whose host swallows the connection request (here: a listener whose accept queue is
// full, so the system drops further requests) must not hold the creating thread, which is the
// timer thread of the program's periodic work, for the system's own connect time-out: the dial
// gives up with the time-out error within the time it was given.
TEST(TcpConnect, AConnectThatIsNeverAnsweredEndsWithTheTimeOut) {
  const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listening, 0);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closeListener{listening};
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listening, 0), 0);
  socklen_t length = sizeof address;
  ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);

  // Nothing is accepted: the dials fill the queue until the system stops answering them.
  std::vector<std::unique_ptr<Telvarin::SocketStream>> queued;
  bool timedOut = false;
  for (int attempt = 0; attempt < 16 && !timedOut; ++attempt) {
    auto stream = std::make_unique<Telvarin::SocketStream>();
    try {
      stream->Connect(port, "127.0.0.1", 200);
      queued.push_back(std::move(stream));
    } catch (const stk::StkError& error) {
      EXPECT_EQ(error.getType(), 10);
      EXPECT_EQ(error.getMessage(), "TcpClient: Connect timeout to socket server!");
      timedOut = true;
    }
  }
  EXPECT_TRUE(timedOut) << "every dial was answered";
}

void IgnoreInterrupt(int) {}

// A signal caught during a read by a handler that does not ask for restarts ends the read as a
// failed one: the stream makes one recv and returns its result.
TEST(SocketStreamRead, IsOneReceiveAlsoWhenASignalInterruptsIt) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
  Telvarin::SocketStream stream;
  stream.Attach(pair[0]);
  struct sigaction action {};
  struct sigaction previous {};
  action.sa_handler = &IgnoreInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  ASSERT_EQ(::sigaction(SIGUSR2, &action, &previous), 0);

  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  bool release = false;
  int result = 0;
  std::thread reader([&] {
    char buffer[4];
    const int got = stream.Read(buffer, sizeof buffer);
    std::unique_lock<std::mutex> lock(mutex);
    result = got;
    done = true;
    changed.notify_all();
    changed.wait(lock, [&] { return release; });  // stays a thread to signal until told
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  std::unique_lock<std::mutex> lock(mutex);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    ::pthread_kill(reader.native_handle(), SIGUSR2);
    changed.wait_for(lock, std::chrono::milliseconds(10), [&] { return done; });
  }
  if (!done) {
    SendAll(pair[1], "x");
    changed.wait(lock, [&] { return done; });
  }
  release = true;
  changed.notify_all();
  lock.unlock();
  reader.join();
  ::sigaction(SIGUSR2, &previous, nullptr);
  ::close(pair[1]);
  EXPECT_EQ(result, -1);
}

// The resolver keeps the low 16 bits of a larger number: dialled as given, such a port would reach
// whatever listens on that other port.
TEST(TcpConnect, APortBeyondSixteenBitsIsNoOtherPort) {
  LoopbackListener listener;
  Telvarin::SocketStream stream;
  for (const int port : {listener.Port() + 65536, listener.Port() + 2 * 65536}) {
    try {
      stream.Connect(port, "127.0.0.1", 3000);
      ADD_FAILURE() << "connected through port " << port;
    } catch (const stk::StkError& error) {
      EXPECT_EQ(error.getType(), 11) << port;
      EXPECT_EQ(error.getMessage(), "TcpClient: unknown host (127.0.0.1)!") << port;
    }
  }
  EXPECT_EQ(listener.Accept(0), -1) << "nothing reached the listener";
}

TEST(TcpConnect, ZeroPaddedOctetsAreDecimal) {
  LoopbackListener listener;
  Telvarin::SocketStream stream;
  EXPECT_TRUE(stream.Connect(listener.Port(), "127.000.000.001", 3000));
}

}  // namespace
