#include "NetworkServices/Services/TcpServer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "DeviceManager/DataStreamRouter.h"
#include "FakeBoardPort.h"
#include "LogCapture.h"
#include "Sockets/LoopbackHelpers.h"
#include "Utils/Sockets/SocketHandle.h"

namespace TCPServer {
namespace {

constexpr const char* kPassword = "Pa55-w0rd-XYZ";

// Waits for a condition that other threads bring about; fails the wait after `limit`.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}

class Client {
 public:
  explicit Client(int port) { connected_ = TestSupport::ConnectLoopback(socket_, port); }
  bool IsConnected() const { return connected_; }
  bool Send(const std::string& text) { return socket_.SendAll(text.data(), static_cast<int>(text.size()), 1000); }
  // Reads until the text holds `wanted`; what was read is kept for the next call.
  bool ReadUntil(const std::string& wanted, unsigned timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[65536];
    while (received_.find(wanted) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      const int got = socket_.Receive(buffer, sizeof buffer, nullptr, 100);
      if (got < 0) return false;
      if (got > 0) received_.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }
  // True when the server ended the connection (end of stream or reset) within the time.
  bool IsClosedByPeer(unsigned timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[65536];
    while (std::chrono::steady_clock::now() < end) {
      const ssize_t got = ::recv(socket_.GetHandle(), buffer, sizeof buffer, MSG_DONTWAIT);
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
      if (got > 0) received_.append(buffer, static_cast<std::size_t>(got));
      else std::this_thread::yield();
    }
    return false;
  }
  bool ReadAtLeast(std::size_t count, unsigned timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[65536];
    while (received_.size() < count) {
      if (std::chrono::steady_clock::now() > end) return false;
      const int got = socket_.Receive(buffer, sizeof buffer, nullptr, 100);
      if (got < 0) return false;
      if (got > 0) received_.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }
  bool LogIn(const std::string& password = kPassword, bool promptSeen = false) {
    return (promptSeen || ReadUntil("login: ")) && Send("surveyor\n") && ReadUntil("password: ") && Send(password + "\n") &&
           ReadUntil("logged in");
  }
  std::string& Received() { return received_; }
  TCP::SocketHandle& Socket() { return socket_; }

 private:
  TCP::SocketHandle socket_;
  bool connected_ = false;
  std::string received_;
};

class TcpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<TcpServer>(&router_, &board_, [this] { return Now(); });
    TcpServerOptions options;
    options.host = "127.0.0.1";
    options.password = kPassword;
    ASSERT_TRUE(server_->Start(options));
    port_ = server_->GetPort();
    ASSERT_GT(port_, 0);
  }
  void TearDown() override {
    if (server_) server_->Stop();
  }

  TcpServer::Clock::time_point Now() const { return TcpServer::Clock::time_point(std::chrono::milliseconds(clockMs_.load())); }
  void Advance(std::chrono::milliseconds step) { clockMs_ += step.count(); }
  // Both routes of each logged-in client are up.
  bool RoutesUp(std::size_t clients) {
    return WaitUntil([&] { return router_.GetDestinationCount(&board_) == clients; });
  }

  std::atomic<long long> clockMs_{1000000};
  TestSupport::FakeBoardPort board_;
  DataStreamRouter router_;
  std::unique_ptr<TcpServer> server_;
  int port_ = 0;
};

TEST_F(TcpServerTest, LoggedInClientsShareTheBoardPortBothWays) {
  Client first(port_), second(port_);
  ASSERT_TRUE(first.LogIn());
  ASSERT_TRUE(second.LogIn());
  ASSERT_TRUE(RoutesUp(2));
  EXPECT_EQ(server_->GetLoggedInCount(), 2u);

  board_.Emit("$GPGGA,epoch-1*00\r\n");
  EXPECT_TRUE(first.ReadUntil("epoch-1"));
  EXPECT_TRUE(second.ReadUntil("epoch-1"));

  ASSERT_TRUE(first.Send("%1%get,/par/pos\r\n"));
  EXPECT_EQ(board_.WaitForInput(17), "%1%get,/par/pos\r\n");
  // Command mode answers on the same port reach every logged-in client.
  board_.Emit("RE002%1%\r\n");
  EXPECT_TRUE(first.ReadUntil("RE002%1%"));
  EXPECT_TRUE(second.ReadUntil("RE002%1%"));
}

TEST_F(TcpServerTest, NothingIsRoutedBeforeLogin) {
  Client client(port_);
  ASSERT_TRUE(client.ReadUntil("login: "));
  ASSERT_TRUE(client.Send("surveyor\n"));
  ASSERT_TRUE(client.ReadUntil("password: "));
  EXPECT_EQ(router_.GetRouteCount(), 0u);
  EXPECT_EQ(board_.Input(), "");
  EXPECT_EQ(client.Received(), "login: password: ");
}

TEST_F(TcpServerTest, ThreeWrongPasswordsCloseTheConnection) {
  Client client(port_);
  for (int attempt = 0; attempt < 3; ++attempt) {
    ASSERT_TRUE(client.ReadUntil("login: ")) << attempt;
    client.Received().clear();
    ASSERT_TRUE(client.Send("surveyor\nwrong" + std::to_string(attempt) + "\n"));
    ASSERT_TRUE(client.ReadUntil("login incorrect"));
    if (attempt < 2) {
      // The next prompt waits for the peer's back-off, which doubles with each failure.
      EXPECT_FALSE(client.ReadUntil("login: ", 150));
      Advance(LoginBackoff::kFirstDelay * (1 << attempt));
    }
  }
  EXPECT_TRUE(client.IsClosedByPeer());
  EXPECT_TRUE(WaitUntil([&] { return server_->GetSessionCount() == 0; }));
  EXPECT_EQ(router_.GetRouteCount(), 0u);
}

TEST_F(TcpServerTest, BadLoginInputEndsTheSession) {
  for (const std::string& bytes : {std::string(1 << 20, 'x'), std::string("sur\x03veyor\n")}) {
    Client client(port_);
    ASSERT_TRUE(client.ReadUntil("login: "));
    client.Send(bytes);
    EXPECT_TRUE(client.IsClosedByPeer()) << bytes.size();
  }
}

TEST_F(TcpServerTest, SilentClientIsClosedAtTheLoginTimeLimit) {
  Client silent(port_);
  ASSERT_TRUE(silent.ReadUntil("login: "));
  Advance(LoginExchange::kLoginTimeLimit - std::chrono::seconds(1));
  EXPECT_FALSE(silent.IsClosedByPeer(200));
  Advance(std::chrono::seconds(1));
  EXPECT_TRUE(silent.IsClosedByPeer());
}

TEST_F(TcpServerTest, ClientsThatNeverLogInCannotKeepARealUserFromTheLogin) {
  // Ten connections sit at the prompt; each newcomer beyond the few waiting places drops the
  // one that waited longest.
  std::vector<std::unique_ptr<Client>> idle;
  for (int i = 0; i < 10; ++i) {
    idle.push_back(std::make_unique<Client>(port_));
    ASSERT_TRUE(idle.back()->ReadUntil("login: ")) << i;
  }
  for (std::size_t i = 0; i + TcpServer::kMaxWaitingLogins < idle.size(); ++i)
    EXPECT_TRUE(idle[i]->IsClosedByPeer()) << i;
  EXPECT_TRUE(WaitUntil([&] { return server_->GetSessionCount() == TcpServer::kMaxWaitingLogins; }));

  Client user(port_);
  ASSERT_TRUE(user.LogIn());
  EXPECT_EQ(server_->GetLoggedInCount(), 1u);
}

// A bounded flood of connections from `addresses` loopback addresses (127.0.1.1 on, never the
// user's 127.0.0.1), a few at a time, each from the next address. A connection sits at the prompt,
// types part of a login name, or guesses a password at once; it goes when the server closes it or
// after a moment. It stops by itself after `budget` connections or 60 s, or when stopped.
enum class Flooder { Sits, Types, Guesses };

class ConnectionFlood {
 public:
  ConnectionFlood(int port, int addresses, Flooder kind, int budget) {
    for (int t = 0; t < kThreads; ++t) threads_.emplace_back([=] { Run(port, addresses, kind, budget); });
  }
  ~ConnectionFlood() { Stop(); }
  void Stop() {
    stop_ = true;
    for (auto& thread : threads_)
      if (thread.joinable()) thread.join();
  }
  int Opened() const { return opened_; }
  bool WaitForOpened(int count) {
    return WaitUntil([&] { return opened_ >= count || finished_ == kThreads; }, std::chrono::seconds(60)) &&
           opened_ >= count;
  }

 private:
  // Few enough at once that the user always finds a socket place (the server admits 14).
  static constexpr int kThreads = 6;

  void Run(int port, int addresses, Flooder kind, int budget) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!stop_ && std::chrono::steady_clock::now() < end) {
      const int n = next_++;
      if (n >= budget) break;
      const int a = n % addresses;
      const std::wstring local = L"127.0." + std::to_wstring(1 + a / 250) + L"." + std::to_wstring(1 + a % 250);
      TCP::SocketHandle socket;
      if (!socket.Connect(local, L"127.0.0.1", std::to_wstring(port), AF_INET, SOCK_STREAM)) continue;
      ++opened_;
      if (kind == Flooder::Types) socket.SendAll("x", 1, 100);
      if (kind == Flooder::Guesses) socket.SendAll("x\nguess\n", 8, 100);
      char buffer[256];
      const auto leave = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
      while (!stop_ && std::chrono::steady_clock::now() < leave) {
        const ssize_t got = ::recv(socket.GetHandle(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) break;
        std::this_thread::yield();
      }
    }
    ++finished_;
  }

  std::atomic<bool> stop_{false};
  std::atomic<int> next_{0};
  std::atomic<int> opened_{0};
  std::atomic<int> finished_{0};
  std::vector<std::thread> threads_;
};

// Newcomers from addresses that flood take no place at the login from a client of another
// address: the right password gets in while hundreds of addresses keep connecting, whether their
// connections sit at the prompt, start to answer it, or guess (so that the limit over all peers
// holds every prompt back for a while, the user's too). On the real clock: the held prompt comes.
TEST(TcpServerFlood, TheRightPasswordGetsInDuringAFloodFromManyAddresses) {
  const std::tuple<int, Flooder, const char*> cases[] = {{200, Flooder::Sits, "200 addresses sitting"},
                                                         {400, Flooder::Types, "400 addresses typing"},
                                                         {200, Flooder::Guesses, "200 addresses guessing"},
                                                         {400, Flooder::Guesses, "400 addresses guessing"}};
  for (const auto& [addresses, kind, name] : cases) {
    SCOPED_TRACE(name);
    DataStreamRouter router;
    TestSupport::FakeBoardPort board;
    TcpServer server(&router, &board);
    ASSERT_TRUE(server.Start(TcpServerOptions{"127.0.0.1", 0, kPassword}));
    // Every address of the flood has connected often enough to count as flooding before the user comes.
    const int warmUp = TcpServer::kFloodConnections * addresses;
    ConnectionFlood flood(server.GetPort(), addresses, kind, warmUp + 40000);
    ASSERT_TRUE(flood.WaitForOpened(warmUp));
    Client user(server.GetPort());
    ASSERT_TRUE(user.IsConnected());
    // The limit over all peers may hold the prompt for a few of its intervals.
    EXPECT_TRUE(user.ReadUntil("login: ", 30000) && user.LogIn(kPassword, true)) << user.Received();
    // The flood goes on, and the user stays logged in.
    EXPECT_TRUE(flood.WaitForOpened(flood.Opened() + 100));
    EXPECT_EQ(server.GetLoggedInCount(), 1u);
    flood.Stop();
    server.Stop();
  }
}

TEST_F(TcpServerTest, TenLoggedInClientsAndTheWaitingOnesStillFindPlaces) {
  std::vector<std::unique_ptr<Client>> users;
  for (std::size_t i = 0; i < TcpServer::kMaxLoggedIn; ++i) {
    users.push_back(std::make_unique<Client>(port_));
    ASSERT_TRUE(users.back()->LogIn()) << i;
  }
  ASSERT_TRUE(RoutesUp(TcpServer::kMaxLoggedIn));
  // One more reaches the prompt but finds no place once logged in.
  Client extra(port_);
  ASSERT_TRUE(extra.ReadUntil("login: "));
  extra.Send("surveyor\n" + std::string(kPassword) + "\n");
  EXPECT_TRUE(extra.IsClosedByPeer());
  EXPECT_TRUE(WaitUntil([&] { return server_->GetLoggedInCount() == TcpServer::kMaxLoggedIn; }));
}

TEST_F(TcpServerTest, FailedLoginsBackOffPerPeerAcrossSessions) {
  Client first(port_);
  ASSERT_TRUE(first.ReadUntil("login: "));
  ASSERT_TRUE(first.Send("surveyor\nguess-1\n"));
  ASSERT_TRUE(first.ReadUntil("login incorrect"));
  // A fresh connection of the same peer waits out the same back-off before its prompt.
  Client second(port_);
  EXPECT_FALSE(second.ReadUntil("login: ", 150));
  Advance(LoginBackoff::kFirstDelay);
  ASSERT_TRUE(second.ReadUntil("login: "));
  ASSERT_TRUE(first.ReadUntil("login: "));
  second.Received().clear();
  first.Received().clear();
  ASSERT_TRUE(second.Send("surveyor\nguess-2\n"));
  ASSERT_TRUE(second.ReadUntil("login incorrect"));
  // The peer's second failure doubles the wait, for a new connection as well.
  Client third(port_);
  Advance(LoginBackoff::kFirstDelay);
  EXPECT_FALSE(third.ReadUntil("login: ", 150));
  EXPECT_FALSE(second.ReadUntil("login: ", 150));
  Advance(LoginBackoff::kFirstDelay);
  EXPECT_TRUE(second.ReadUntil("login: "));
  EXPECT_TRUE(third.ReadUntil("login: "));
  // A login that succeeds clears the peer.
  ASSERT_TRUE(first.LogIn(kPassword, true));
  Client fourth(port_);
  EXPECT_TRUE(fourth.ReadUntil("login: "));
}

// After enough failures the peer's back-off outlasts the login time limit: a session it holds
// still gets its prompt once the back-off ends, and the whole time to log in after it.
TEST_F(TcpServerTest, ASessionTheBackOffHoldsPastTheLoginLimitStillGetsItsPromptAndLogsIn) {
  const auto fail = [](Client& client) {
    ASSERT_TRUE(client.ReadUntil("login: "));
    client.Received().clear();
    ASSERT_TRUE(client.Send("surveyor\nwrong\n"));
    ASSERT_TRUE(client.ReadUntil("login incorrect"));
  };
  auto delay = LoginBackoff::kFirstDelay;
  {
    Client first(port_);  // three failures end its session
    for (int attempt = 0; attempt < 3; ++attempt) {
      fail(first);
      Advance(delay);
      delay *= 2;
    }
  }
  Client second(port_);
  fail(second);
  // Four failures: the back-off now holds the next prompt for 16 s, past the 15 s limit.
  ASSERT_GT(delay, LoginExchange::kLoginTimeLimit);
  Client user(port_);
  EXPECT_FALSE(user.ReadUntil("login: ", 150));
  Advance(LoginExchange::kLoginTimeLimit);
  EXPECT_FALSE(user.IsClosedByPeer(200));
  Advance(delay - LoginExchange::kLoginTimeLimit);
  ASSERT_TRUE(user.ReadUntil("login: "));
  Advance(LoginExchange::kLoginTimeLimit - std::chrono::seconds(1));
  EXPECT_TRUE(user.LogIn(kPassword, true));
}

TEST_F(TcpServerTest, StopEndsItsSessionsAndTheServerStartsAgain) {
  for (int round = 0; round < 5; ++round) {
    Client client(port_);
    ASSERT_TRUE(client.LogIn()) << round;
    ASSERT_TRUE(RoutesUp(1)) << round;
    server_->Stop();
    // The stop shuts every session down; each ends on its own and takes its routes with it.
    EXPECT_TRUE(WaitUntil([&] { return server_->GetSessionCount() == 0u && router_.GetRouteCount() == 0u; }))
        << round;
    TcpServerOptions options;
    options.host = "127.0.0.1";
    options.password = kPassword;
    ASSERT_TRUE(server_->Start(options)) << round;
    port_ = server_->GetPort();
  }
}

TEST_F(TcpServerTest, ClientThatDoesNotReadIsDroppedWhileAnotherKeepsItsStream) {
  Client stalled(port_), reader(port_);
  ASSERT_TRUE(stalled.LogIn());
  ASSERT_TRUE(reader.LogIn());
  const int small = 4096;
  ::setsockopt(stalled.Socket().GetHandle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  ASSERT_TRUE(RoutesUp(2));
  reader.Received().clear();

  const std::string chunk(64 * 1024, 'r');
  std::size_t sent = 0;
  // More than every buffer between the server and the stalled client can hold.
  for (int i = 0; i < 160; ++i) {
    board_.Emit(chunk);
    sent += chunk.size();
    ASSERT_TRUE(reader.ReadAtLeast(sent)) << i;
  }
  EXPECT_TRUE(WaitUntil([&] { return server_->GetDroppedBytes() > 0; }));
  EXPECT_EQ(server_->GetSessionCount(), 2u);

  Advance(TcpSession::kMaxBehind);
  EXPECT_TRUE(WaitUntil([&] { return server_->GetSessionCount() == 1; }));
  EXPECT_TRUE(RoutesUp(1));
  board_.Emit("after");
  EXPECT_TRUE(reader.ReadUntil("after"));
}

TEST(TcpServerRefusals, NoPasswordOrWildcardAddressNeverListens) {
  DataStreamRouter router;
  TestSupport::FakeBoardPort board;
  TcpServer server(&router, &board);
  for (const auto& options : {TcpServerOptions{"127.0.0.1", 0, ""}, TcpServerOptions{"0.0.0.0", 0, "pw"},
                              TcpServerOptions{"", 0, "pw"}, TcpServerOptions{"000.000.000.000", 0, "pw"},
                              TcpServerOptions{"127.0.0.1", 70000, "pw"}}) {
    EXPECT_FALSE(server.Start(options)) << options.host << ":" << options.port;
    EXPECT_FALSE(server.IsRunning());
  }
}

// The socket server leaves a client it has no place for to its handler: the connection ends.
TEST(TcpServerRefusals, AClientTheSocketServerRefusesIsClosed) {
  DataStreamRouter router;
  TestSupport::FakeBoardPort board;
  TcpServer server(&router, &board);
  int pair[2] = {-1, -1};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  server.OnClientRefused(nullptr, pair[0]);
  server.OnClientRefused(nullptr, -1);  // a failed accept has nothing to close
  char byte = 0;
  EXPECT_EQ(recv(pair[1], &byte, 1, MSG_DONTWAIT), 0);
  close(pair[1]);
}

TEST_F(TcpServerTest, LogHoldsNoPasswordNorLoginText) {
  TestSupport::LogCapture log("tcp_server_log.txt");
  {
    Client client(port_);
    ASSERT_TRUE(client.ReadUntil("login: "));
    client.Send("secret-login-name\nwrong-guess-7\n");
    ASSERT_TRUE(client.ReadUntil("login incorrect"));
    client.Received().clear();  // the next prompt, not the first one, lets the login go on
    Advance(LoginExchange::kFailureDelay);
    ASSERT_TRUE(client.ReadUntil("login: "));
    ASSERT_TRUE(client.LogIn(kPassword, true));
  }
  EXPECT_TRUE(WaitUntil([&] { return server_->GetSessionCount() == 0; }));
  log.Stop();
  const std::string text = log.Text();
  EXPECT_NE(text.find("login failed"), std::string::npos) << text;
  for (const char* secret : {kPassword, "wrong-guess-7", "secret-login-name", "surveyor"})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace TCPServer
