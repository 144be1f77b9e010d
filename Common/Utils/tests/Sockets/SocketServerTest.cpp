#include "Utils/Sockets/SocketServer.h"

#include "LoopbackHelpers.h"
#include "Utils/Sockets/SocketFunctions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using TCP::SocketHandle;
using ::testing::ElementsAre;
using TestSupport::ConnectLoopback;

// Records every call as a line; one data handler per connection (or none).
class RecordingHandler : public TCP::ISocketServerHandler, public TCP::ISocketDataHandler {
 public:
  // Keeps the listening socket the run hands over, and the port it is bound to.
  void OnServerStarted(SocketHandle* server) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      TCP::SocketAddress local;
      local.SetIPv4(0, 0, AF_INET, true);
      serverPort_ = server->GetLocalAddress(local) ? TestSupport::PortOf(local) : 0;
      serverSocket_ = server;
    }
    Record("server started");
  }
  void OnServerStopped(SocketHandle*) override { Record("server stopped"); }
  void OnSessionStarted(SocketHandle*) override { Record("session started"); }
  void OnSessionEnded(SocketHandle*) override {
    Record("session ended");
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [this] { return !holdEndedSessions_; });
  }
  void OnClientConnected(SocketHandle*, int) override { Record("connected"); }
  void OnClientDisconnected(SocketHandle*, int) override { Record("disconnected"); }
  TCP::ISocketDataHandler* CreateDataHandler(SocketHandle*, int) override {
    Record("data handler");
    return giveDataHandler ? this : nullptr;
  }
  // Closes the refused socket (it is the handler's) unless told to keep it.
  void OnClientRefused(SocketHandle*, int client) override {
    if (client == -1) {
      std::lock_guard<std::mutex> hold(lock_);
      ++failedAccepts_;
      changed_.notify_all();
      return;
    }
    if (closeRefused) {
      TCP::CloseSocket(client);
    } else {
      std::lock_guard<std::mutex> hold(lock_);
      kept.push_back(client);
    }
    Record("refused");
  }

  int GetReadTimeout() override {
    std::lock_guard<std::mutex> hold(lock_);
    ++receiveWaits_;
    changed_.notify_all();
    return readTimeoutMs;
  }
  void OnData(SocketHandle*, const char* data, int length, const TCP::SocketAddress* sender) override {
    std::lock_guard<std::mutex> hold(lock_);
    received.append(data, static_cast<std::size_t>(length));
    if (sender && !sender->IsEmpty()) ++sendersSeen;
    changed_.notify_all();
  }
  void OnTimeout(SocketHandle*) override { Record("timeout"); }
  void OnConnectionLost(SocketHandle*) override { Record("lost"); }
  void OnError(SocketHandle*, int) override { Record("error"); }

  // Waits until `event` was recorded `count` times.
  bool WaitFor(const std::string& event, int count, int timeoutMs = 2000) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                             [&] { return std::count(events.begin(), events.end(), event) >= count; });
  }
  // The listening socket of the run started last; null when none started in time.
  SocketHandle* WaitForServerSocket(int* port = nullptr) {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait_for(hold, std::chrono::seconds(2), [&] { return serverSocket_ != nullptr; });
    if (port) *port = serverPort_;
    return serverSocket_;
  }
  void ForgetServerSocket() {
    std::lock_guard<std::mutex> hold(lock_);
    serverSocket_ = nullptr;
    serverPort_ = 0;
  }
  bool WaitForData(std::size_t size) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::seconds(2), [&] { return received.size() >= size; });
  }
  // Waits until the session has started `count` receives (each after the previous one ended).
  bool WaitForReceiveWaits(int count) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::seconds(2), [&] { return receiveWaits_ >= count; });
  }
  bool WaitForFailedAccepts(int count, int timeoutMs) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] { return failedAccepts_ >= count; });
  }
  std::vector<std::string> Events() {
    std::lock_guard<std::mutex> hold(lock_);
    return events;
  }
  // While set, a session that ends keeps its worker in OnSessionEnded.
  void HoldEndedSessions(bool held) {
    std::lock_guard<std::mutex> hold(lock_);
    holdEndedSessions_ = held;
    changed_.notify_all();
  }
  // Waits until one more "connected" or "refused" than given was recorded; true for "connected".
  bool WaitForConnectedOrRefused(long connected, long refused, bool& timedOut) {
    std::unique_lock<std::mutex> hold(lock_);
    long nowConnected = 0, nowRefused = 0;
    timedOut = !changed_.wait_for(hold, std::chrono::seconds(5), [&] {
      nowConnected = std::count(events.begin(), events.end(), "connected");
      nowRefused = std::count(events.begin(), events.end(), "refused");
      return nowConnected > connected || nowRefused > refused;
    });
    return nowConnected > connected;
  }
  long Count(const std::string& event) {
    std::lock_guard<std::mutex> hold(lock_);
    return std::count(events.begin(), events.end(), event);
  }

  bool giveDataHandler = true;
  bool closeRefused = true;
  std::vector<int> kept;
  int readTimeoutMs = -1;
  std::string received;
  int sendersSeen = 0;

 private:
  void Record(const std::string& event) {
    std::lock_guard<std::mutex> hold(lock_);
    events.push_back(event);
    changed_.notify_all();
  }
  std::vector<std::string> events;
  int receiveWaits_ = 0;
  int failedAccepts_ = 0;
  SocketHandle* serverSocket_ = nullptr;
  int serverPort_ = 0;
  bool holdEndedSessions_ = false;
  std::mutex lock_;
  std::condition_variable changed_;
};

class SocketServerTest : public ::testing::Test {
 protected:
  int StartServer(int type = SOCK_STREAM) {
    server_.SetHandler(&handler_);
    handler_.ForgetServerSocket();
    if (!server_.Start(L"127.0.0.1", L"0", AF_INET, type, TCP::CreateFlags::ReuseAddress)) return 0;
    int port = 0;
    handler_.WaitForServerSocket(&port);
    return port;
  }
  // Connects until the server serves the connection: a session of an earlier run that is still
  // ending counts against the limit, and a client that comes before it has gone is refused.
  bool ConnectServed(SocketHandle& client, int port) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      const long connected = handler_.Count("connected");
      const long refused = handler_.Count("refused");
      SocketHandle attempt;
      if (!ConnectLoopback(attempt, port)) return false;
      bool timedOut = false;
      if (handler_.WaitForConnectedOrRefused(connected, refused, timedOut)) return client.Attach(attempt.Detach());
      if (timedOut) return false;
    }
    return false;
  }
  void TearDown() override {
    handler_.HoldEndedSessions(false);
    server_.Stop(2000);
  }

  RecordingHandler handler_;
  TCP::SocketServer server_;
};

TEST_F(SocketServerTest, ConnectionLossEndsTheSessionInOrder) {
  const int port = StartServer();
  ASSERT_NE(port, 0);
  ASSERT_TRUE(handler_.WaitFor("server started", 1));
  SocketHandle client;
  ASSERT_TRUE(ConnectLoopback(client, port));
  ASSERT_EQ(client.Send("hello", 5, nullptr, TCP::kNoTimeout), 5);
  ASSERT_TRUE(handler_.WaitForData(5));
  EXPECT_EQ(handler_.received, "hello");
  EXPECT_EQ(server_.GetClientCount(), 1);
  client.Close();
  ASSERT_TRUE(handler_.WaitFor("session ended", 1));
  EXPECT_EQ(server_.GetClientCount(), 0);
  EXPECT_THAT(handler_.Events(), ElementsAre("server started", "session started", "connected", "data handler",
                                             "lost", "disconnected", "session ended"));
  EXPECT_TRUE(server_.Stop(2000));
  EXPECT_FALSE(server_.IsRunning());
  EXPECT_EQ(handler_.Events().back(), "server stopped");
}

TEST_F(SocketServerTest, ReadTimeoutEndsAStreamSession) {
  handler_.readTimeoutMs = 30;
  const int port = StartServer();
  SocketHandle client;
  ASSERT_TRUE(ConnectLoopback(client, port));
  ASSERT_TRUE(handler_.WaitFor("session ended", 1));
  EXPECT_THAT(handler_.Events(), ElementsAre("server started", "session started", "connected", "data handler",
                                             "timeout", "disconnected", "session ended"));
  char byte;
  EXPECT_EQ(client.Receive(&byte, 1, nullptr, 1000), -1);  // the session closed its socket
}

TEST_F(SocketServerTest, TenClientsAreServedAndTheEleventhIsRefusedAndClosed) {
  const int port = StartServer();
  std::vector<std::unique_ptr<SocketHandle>> clients;
  for (int i = 1; i <= 10; ++i) {
    clients.push_back(std::make_unique<SocketHandle>());
    ASSERT_TRUE(ConnectLoopback(*clients.back(), port));
    ASSERT_TRUE(handler_.WaitFor("connected", i)) << i;
  }
  EXPECT_EQ(server_.GetClientCount(), 10);

  SocketHandle eleventh;
  ASSERT_TRUE(ConnectLoopback(eleventh, port));
  ASSERT_TRUE(handler_.WaitFor("refused", 1));
  char byte;
  EXPECT_EQ(eleventh.Receive(&byte, 1, nullptr, 1000), -1);
  EXPECT_EQ(server_.GetClientCount(), 10);

  clients.front()->Close();
  ASSERT_TRUE(handler_.WaitFor("disconnected", 1));
  SocketHandle next;
  ASSERT_TRUE(ConnectLoopback(next, port));
  ASSERT_TRUE(handler_.WaitFor("connected", 11));
  EXPECT_EQ(server_.GetClientCount(), 10);
}

// The server neither closes nor lists a refused socket: it stays open until its handler closes it.
TEST_F(SocketServerTest, ARefusedClientIsLeftToItsHandler) {
  handler_.closeRefused = false;
  const int port = StartServer();
  std::vector<std::unique_ptr<SocketHandle>> clients;
  for (int i = 1; i <= 10; ++i) {
    clients.push_back(std::make_unique<SocketHandle>());
    ASSERT_TRUE(ConnectLoopback(*clients.back(), port));
    ASSERT_TRUE(handler_.WaitFor("connected", i)) << i;
  }
  SocketHandle eleventh;
  ASSERT_TRUE(ConnectLoopback(eleventh, port));
  ASSERT_TRUE(handler_.WaitFor("refused", 1));
  // A twelfth refusal comes after the accept loop has done all it does with the eleventh.
  SocketHandle twelfth;
  ASSERT_TRUE(ConnectLoopback(twelfth, port));
  ASSERT_TRUE(handler_.WaitFor("refused", 2));
  EXPECT_EQ(server_.GetClientCount(), 10);
  ASSERT_EQ(handler_.kept.size(), 2u);
  TCP::SocketAddress mine;
  ASSERT_TRUE(eleventh.GetLocalAddress(mine));
  SocketHandle refused(handler_.kept[0]);
  TCP::SocketAddress peer;
  ASSERT_TRUE(refused.GetPeerAddress(peer));
  EXPECT_EQ(TestSupport::PortOf(peer), TestSupport::PortOf(mine));
  refused.Close();
  char byte;
  EXPECT_EQ(eleventh.Receive(&byte, 1, nullptr, 2000), -1);
  TCP::CloseSocket(handler_.kept[1]);
}

// Accepts that keep failing are each reported at once; the loop does not pause between them.
TEST_F(SocketServerTest, FailedAcceptsAreReportedWithoutAPause) {
  StartServer();
  ASSERT_TRUE(handler_.WaitFor("server started", 1));
  handler_.WaitForServerSocket()->Shutdown();  // every accept now fails at once
  // A pause of even 10 ms after each would take 10 s for these.
  EXPECT_TRUE(handler_.WaitForFailedAccepts(1000, 5000));
  EXPECT_TRUE(server_.Stop(2000));
}

TEST_F(SocketServerTest, NullDataHandlerClosesTheClientWithoutAnotherCall) {
  handler_.giveDataHandler = false;
  const int port = StartServer();
  SocketHandle client;
  ASSERT_TRUE(ConnectLoopback(client, port));
  char byte;
  EXPECT_EQ(client.Receive(&byte, 1, nullptr, 5000), -1);  // the session closed its socket
  EXPECT_EQ(server_.GetClientCount(), 0);
  EXPECT_TRUE(server_.Stop(2000));
  ASSERT_TRUE(handler_.WaitFor("server stopped", 1));
  EXPECT_THAT(handler_.Events(), ElementsAre("server started", "session started", "connected", "data handler",
                                             "server stopped"));
}

TEST_F(SocketServerTest, StopWakesEverySessionAndTheAcceptLoop) {
  const int port = StartServer();
  SocketHandle first, second;
  ASSERT_TRUE(ConnectLoopback(first, port));
  ASSERT_TRUE(ConnectLoopback(second, port));
  ASSERT_TRUE(handler_.WaitFor("connected", 2));
  EXPECT_TRUE(server_.IsRunning());
  EXPECT_TRUE(server_.Stop(2000));
  ASSERT_TRUE(handler_.WaitFor("session ended", 2));
  EXPECT_TRUE(handler_.WaitFor("disconnected", 2));
  EXPECT_TRUE(handler_.WaitFor("server stopped", 1));
  EXPECT_FALSE(server_.IsOpen());
  char byte;
  EXPECT_EQ(first.Receive(&byte, 1, nullptr, 1000), -1);

  // It can serve again after a stop.
  const int again = StartServer();
  ASSERT_NE(again, 0);
  SocketHandle third;
  ASSERT_TRUE(ConnectLoopback(third, again));
  EXPECT_TRUE(handler_.WaitFor("connected", 3));
}

// Stop returns once the accept loop has ended, without waiting for the sessions: they end on their
// own, and a session still ending holds the stop up no longer than the accept loop takes.
TEST_F(SocketServerTest, StopDoesNotWaitForTheSessionsWhichEndAndAStartAfterItServesTenAgain) {
  const int firstPort = StartServer();
  SocketHandle first;
  ASSERT_TRUE(ConnectLoopback(first, firstPort));
  ASSERT_TRUE(handler_.WaitFor("connected", 1));
  handler_.HoldEndedSessions(true);
  ASSERT_TRUE(server_.Stop(5000));
  ASSERT_TRUE(handler_.WaitFor("server stopped", 1));
  EXPECT_TRUE(handler_.WaitFor("session ended", 1));
  handler_.HoldEndedSessions(false);
  EXPECT_EQ(server_.GetClientCount(), 0);

  for (int round = 0; round < 20; ++round) {
    const int port = StartServer();
    ASSERT_NE(port, 0) << round;
    std::vector<std::unique_ptr<SocketHandle>> clients;
    for (unsigned i = 0; i < TCP::SocketServer::kMaxClients; ++i) {
      clients.push_back(std::make_unique<SocketHandle>());
      ASSERT_TRUE(ConnectServed(*clients.back(), port)) << round;
    }
    const int connected = 1 + static_cast<int>(TCP::SocketServer::kMaxClients) * (round + 1);
    ASSERT_TRUE(handler_.WaitFor("connected", connected)) << round;
    EXPECT_EQ(server_.GetClientCount(), static_cast<int>(TCP::SocketServer::kMaxClients)) << round;
    ASSERT_TRUE(server_.Stop(5000)) << round;
    EXPECT_TRUE(handler_.WaitFor("session ended", connected)) << round;
    EXPECT_EQ(server_.GetClientCount(), 0) << round;
  }
}

TEST_F(SocketServerTest, StartTwiceIsRefused) {
  ASSERT_NE(StartServer(), 0);
  EXPECT_FALSE(server_.Start(L"127.0.0.1", L"0", AF_INET, SOCK_STREAM, 0));
}

TEST_F(SocketServerTest, UdpServerDeliversDatagramsWithTheirSender) {
  handler_.readTimeoutMs = 20;
  const int port = StartServer(SOCK_DGRAM);
  ASSERT_NE(port, 0);
  ASSERT_TRUE(handler_.WaitFor("session started", 1));
  SocketHandle sender;
  ASSERT_TRUE(sender.Create(L"127.0.0.1", L"0", AF_INET, SOCK_DGRAM, 0));
  TCP::SocketAddress target;
  ASSERT_TRUE(target.Set(L"127.0.0.1", std::to_wstring(port), AF_INET));
  ASSERT_TRUE(handler_.WaitForReceiveWaits(3));  // two quiet time-outs have passed
  ASSERT_EQ(sender.Send("one", 3, &target, 100), 3);
  ASSERT_EQ(sender.Send("two", 3, &target, 100), 3);
  ASSERT_TRUE(handler_.WaitForData(6));
  EXPECT_EQ(handler_.received, "onetwo");
  EXPECT_EQ(handler_.sendersSeen, 2);
  EXPECT_TRUE(server_.Stop(2000));
  EXPECT_THAT(handler_.Events(), ElementsAre("server started", "session started", "data handler", "lost",
                                             "session ended", "server stopped"));
}

// A UDP session refused by its handler closes its socket as a plain socket of its own: the port is
// free again, while the server's object still holds the number.
TEST_F(SocketServerTest, UdpSessionRefusedByItsHandlerClosesTheSocketItself) {
  handler_.giveDataHandler = false;
  const int port = StartServer(SOCK_DGRAM);
  ASSERT_NE(port, 0);
  ASSERT_TRUE(handler_.WaitFor("server stopped", 1, 10000));
  EXPECT_THAT(handler_.Events(), ElementsAre("server started", "session started", "data handler", "server stopped"));
  EXPECT_TRUE(server_.IsOpen());
  // The number is closed already: the object lets it go, so nothing closes it a second time.
  handler_.WaitForServerSocket()->Detach();
  SocketHandle again;
  EXPECT_TRUE(again.Create(L"127.0.0.1", std::to_wstring(port), AF_INET, SOCK_DGRAM, 0));
}

TEST(SocketServerWithoutHandlerTest, UdpSessionClosesTheSocketItself) {
  // Nothing hands the listening socket out without a handler: the port is one a probe found free.
  int port = 0;
  {
    SocketHandle probe;
    port = TestSupport::ListenOnLoopback(probe, SOCK_DGRAM);
  }
  ASSERT_NE(port, 0);
  TCP::SocketServer server;
  ASSERT_TRUE(server.Start(L"127.0.0.1", std::to_wstring(port), AF_INET, SOCK_DGRAM, 0));
  // The session ends at once and frees the port.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool freed = false;
  while (!freed && std::chrono::steady_clock::now() < deadline) {
    SocketHandle probe;
    freed = probe.Create(L"127.0.0.1", std::to_wstring(port), AF_INET, SOCK_DGRAM, 0);
    if (!freed) std::this_thread::yield();
  }
  EXPECT_TRUE(freed);
  EXPECT_TRUE(server.IsOpen());
  EXPECT_TRUE(server.Stop(10000));
}

}  // namespace
