/*
 * Runs TCP client ports against loopback listeners and shared-memory ports against a local channel
 * listener, with the test holding the far end. Connecting comes first and accepting second, in the
 * same thread, since the system completes a connection while it waits in the listener's queue.
 * Large transfers need a second thread to drain them, or the writer would wait with nobody
 * reading. The cases cover refused names, slow connects, closing and reset peers, full windows and
 * sockets accepted elsewhere and handed to a port.
 */
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/CTcpClientPort.h"
#include "Utils/Ports/LocalChannelListener.h"
#include "Utils/Ports/PortConnection.h"
#include "Utils/Time/Clock.h"

#include "../Paths/TempRoots.h"
#include "../Sockets/LoopbackHelpers.h"
#include "PortTestSupport.h"
#include "Utils/Sockets/SocketFunctions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Communication::CTcpClientPort;
using Communication::PortAddress;
using Communication::PortConnection;
using TestSupport::ConnectLoopback;
using TestSupport::ListenOnLoopback;

using TestSupport::ElapsedSince;

// A listening socket and the server side of the one connection made to it.
class TcpPortTest : public ::testing::Test {
 protected:
  // The listener picks its port, which goes into the name, so tests need no fixed number.
  void SetUp() override { port_ = ListenOnLoopback(listener_); }
  std::wstring Name() const { return L"127.0.0.1:" + std::to_wstring(port_) + L":"; }
  // Call this after the port has connected; the accept takes that waiting connection.
  void AcceptPeer() { peer_.Attach(TCP::Accept(listener_.GetHandle())); }

  TCP::SocketHandle listener_;
  TCP::SocketHandle peer_;
  int port_ = 0;
};

TEST_F(TcpPortTest, OpenNeedsHostAndAPortInRange) {
  CTcpClientPort port;
  TestSupport::PortLogCapture log;
  // In turn: no port, not a number, zero, above 65535, and no host.
  for (const wchar_t* name : {L"127.0.0.1", L"127.0.0.1:x", L"127.0.0.1:0", L"127.0.0.1:70000", L":5000"}) {
    EXPECT_FALSE(port.open(name)) << name;
    EXPECT_FALSE(port.isOpen());
  }
  EXPECT_TRUE(port.open(L"127.0.0.1::" + std::to_wstring(port_)));  // doubled colons change nothing
  // A refused connect is only a false.
  TCP::SocketHandle closed;
  // Listening and then closing yields a port number that was just free, so the connect meets a
  // refusal and not a silent host.
  const int closedPort = ListenOnLoopback(closed);
  closed.Close();
  EXPECT_FALSE(port.open(L"127.0.0.1:" + std::to_wstring(closedPort)));
  EXPECT_EQ(log.Text(), "") << "open logs nothing";
}

// A listener whose queue is full drops new connection requests and the system repeats them: the
// connect waits for the system, past any limit of its own.
TEST(TcpPortConnectTest, OpenWaitsAsLongAsTheSystemsConnect) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  // With a backlog of 0 Linux still queues one connection, which is why the first open succeeds
  // and the second has to wait.
  ASSERT_EQ(::listen(listener, 0), 0);
  // The bind asked for port 0, so the number the system chose has to be read back.
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::wstring name = L"127.0.0.1:" + std::to_wstring(ntohs(address.sin_port));
  // The first connection fills the queue.
  CTcpClientPort first;
  ASSERT_TRUE(first.open(name));
  std::atomic<bool> done{false};
  bool opened = false;
  CTcpClientPort second;
  // Connecting blocks, so it runs in its own thread. `opened` is a plain bool and is read only
  // after the join; the atomic flag is what the loops watch meanwhile.
  std::thread opener([&] {
    opened = second.open(name);
    done = true;
  });
  const auto start = std::chrono::steady_clock::now();
  // Eleven seconds, so that a limit of ten inside the port would show as an open that ended too
  // early.
  while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(11)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const bool waitedPastTenSeconds = !done;
  // Room in the queue: the system's next attempt gets through.
  std::vector<int> accepted;
  // The system repeats a dropped request at growing intervals, so the next attempt may be seconds
  // away; hence the generous bound.
  while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(120)) {
    pollfd entry{listener, POLLIN, 0};
    // The short poll lets the loop notice that the open is done. Accepted sockets are kept until
    // the end, so the connections stay up while the result is checked.
    if (::poll(&entry, 1, 50) == 1) accepted.push_back(::accept(listener, nullptr, nullptr));
  }
  opener.join();
  EXPECT_TRUE(waitedPastTenSeconds) << "open gave up before the system did";
  EXPECT_TRUE(opened);
  for (const int socket : accepted) ::close(socket);
  ::close(listener);
}

TEST_F(TcpPortTest, ParsedPortAboveTheRangeIsRefusedWhenConnecting) {
  PortAddress address;
  // Adding 65536 leaves the low 16 bits equal to the listener's port. If the number were cut to 16
  // bits, the connect would reach this listener and succeed.
  Communication::ParsePortAddress(L"tcp:127.0.0.1:" + std::to_wstring(port_ + 65536), address);
  EXPECT_EQ(address.tcpPort, port_ + 65536);  // the parser stores it unchanged
  PortConnection connection;
  EXPECT_FALSE(connection.Open(address));
}

TEST_F(TcpPortTest, SingleByteReadReturnsAtOnceAndPeerCloseEndsThePort) {
  CTcpClientPort port;
  ASSERT_TRUE(port.open(Name()));
  AcceptPeer();
  ASSERT_EQ(peer_.Send("a", 1, nullptr, TCP::kNoTimeout), 1);
  char buffer[100];
  std::uint64_t start = Util::GetTimeMs();
  // One byte satisfies the request, so the default time-outs that -1 selects do not come into
  // play.
  EXPECT_EQ(port.read(buffer, 1, -1, -1), 1);
  EXPECT_LT(ElapsedSince(start), 100u);

  // Nothing pending and no waiting gives 0 and leaves the port open, as the next read needs.
  EXPECT_EQ(port.read(buffer, 100, 0, -1), 0);
  ASSERT_EQ(peer_.Send("tail", 4, nullptr, TCP::kNoTimeout), 4);
  peer_.Close();
  start = Util::GetTimeMs();
  // The close ends the read early with the 4 bytes that came before it, well short of the 1000 ms
  // gap, and the port then counts as closed.
  EXPECT_EQ(port.read(buffer, 100, 2000, 1000), 4);
  EXPECT_LT(ElapsedSince(start), 500u);
  EXPECT_FALSE(port.isOpen());
}

TEST_F(TcpPortTest, AResetAfterSomeBytesGivesThemAndEndsThePort) {
  CTcpClientPort port;
  ASSERT_TRUE(port.open(Name()));
  AcceptPeer();
  ASSERT_EQ(peer_.Send("abc", 3, nullptr, TCP::kNoTimeout), 3);
  // A zero linger turns the close into a reset: the next receive after the queued bytes fails.
  const linger abort{1, 0};
  // Detaching hands the descriptor over, so the close below is the one that ends it and the
  // fixture does not close it again.
  const int peer = peer_.Detach();
  ASSERT_EQ(::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort), 0);
  ::close(peer);
  char buffer[100];
  EXPECT_EQ(port.read(buffer, 100, 2000, 1000), 3);
  EXPECT_FALSE(port.isOpen());
}

TEST_F(TcpPortTest, ConnectionWritesEveryByteAndReadsWithItsTimeouts) {
  PortConnection connection;
  PortAddress address;
  Communication::ParsePortAddress(L"tcp:127.0.0.1:" + std::to_wstring(port_), address);
  ASSERT_TRUE(connection.Open(address));
  AcceptPeer();
  std::string payload(300000, 'q');
  std::string received;
  // 300000 bytes can exceed what the sockets buffer, so the peer reads while the write is running.
  std::thread reader([&] { received = TestSupport::ReceiveExactly(peer_, payload.size()); });
  EXPECT_EQ(connection.Write(payload.data(), static_cast<int>(payload.size()), -1), 300000);
  reader.join();
  EXPECT_EQ(received.size(), payload.size());

  char buffer[16];
  const std::uint64_t start = Util::GetTimeMs();
  // With nothing received, the total of 100 decides and the gap of 0 does not cut the wait short.
  EXPECT_EQ(connection.ReadWithTimeouts(buffer, 16, 100, 0), 0);
  EXPECT_GE(ElapsedSince(start), 90u);
  EXPECT_FALSE(connection.SetStopBits(0));
}

TEST_F(TcpPortTest, AcceptedSocketIsAttachedToAKindSevenPort) {
  BasicPort port;
  // The text serves purely as a name that SetAddress and the configuration share; the kind set
  // below decides what is opened.
  PortAddress address(L"TCPIP:255.255.255.1");
  address.kind = Communication::PortKind::AcceptedTcp;
  port.SetAddress(address.name);
  port.SetConfiguration(address);
  // Opening this kind succeeds without a socket: the port is prepared but reports itself open only
  // once a valid handle is attached, and -1 is not one.
  EXPECT_EQ(port.Open(), 1);
  EXPECT_EQ(port.IsOpen(), 0);
  port.AttachHandle(-1);
  EXPECT_EQ(port.IsOpen(), 0);

  TCP::SocketHandle client;
  ASSERT_TRUE(ConnectLoopback(client, port_));
  port.AttachHandle(TCP::Accept(listener_.GetHandle()));
  EXPECT_EQ(port.IsOpen(), 1);
  EXPECT_EQ(port.Write({'h', 'i'}), 1);
  EXPECT_EQ(TestSupport::ReceiveExactly(client, 2), "hi");
}

// A peer that stops reading fills its receive window and the port's send buffer; a write made
// then waits for the peer to drain and sends every byte, on a connected and on an adopted socket.
TEST_F(TcpPortTest, WriteIntoAFullWindowSendsEveryByteOnceThePeerDrains) {
  // Both ways of getting a socket are run, since an accepted one may come with other settings than
  // one the port connected itself.
  for (const bool adopted : {false, true}) {
    SCOPED_TRACE(adopted ? "adopted socket" : "connected socket");
    CTcpClientPort port;
    TCP::SocketHandle peer;
    if (adopted) {
      ASSERT_TRUE(ConnectLoopback(peer, port_));
      port.attachSocket(TCP::Accept(listener_.GetHandle()));
    } else {
      ASSERT_TRUE(port.open(Name()));
      peer.Attach(TCP::Accept(listener_.GetHandle()));
    }
    ASSERT_TRUE(port.isOpen());
    // Small fixed buffers keep the window far below the write.
    const int small = 16 * 1024;
    ASSERT_EQ(::setsockopt(port.GetSocket(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
    ASSERT_EQ(::setsockopt(peer.GetHandle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
    std::size_t filled = 0;
    const std::string block(4096, 'f');
    // Sends without blocking until the system takes no more. The bytes counted here reach the peer
    // ahead of the payload.
    for (;;) {
      const ssize_t n = ::send(port.GetSocket(), block.data(), block.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n < 0) break;
      filled += static_cast<std::size_t>(n);
    }
    // Confirms that the loop ended on a full buffer and not on a broken connection. It must
    // directly follow the loop, before another call changes errno.
    ASSERT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);

    std::string payload(1024 * 1024, '\0');
    // The pattern repeats after 251, which shares no factor with power-of-two block sizes, so a
    // dropped or moved block does not match.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i % 251);
    std::string received;
    // The drainer expects filler and payload together, and it starts first because the write
    // cannot advance until someone reads.
    std::thread drainer([&] { received = TestSupport::ReceiveExactly(peer, filled + payload.size(), 10000); });
    EXPECT_EQ(port.write(payload.data(), static_cast<int>(payload.size()), -1), static_cast<int>(payload.size()));
    drainer.join();
    EXPECT_TRUE(port.isOpen());
    ASSERT_EQ(received.size(), filled + payload.size());
    EXPECT_EQ(received.substr(0, filled), std::string(filled, 'f'));
    EXPECT_TRUE(received.compare(filled, payload.size(), payload) == 0) << "bytes lost or out of order";
  }
}

TEST_F(TcpPortTest, PurgeDrainsPendingInput) {
  CTcpClientPort port;
  ASSERT_TRUE(port.open(Name()));
  AcceptPeer();
  ASSERT_EQ(peer_.Send("stale", 5, nullptr, TCP::kNoTimeout), 5);
  pollfd arrived{port.GetSocket(), POLLIN, 0};
  // Without this wait the purge could run before the bytes arrive, and they would turn up in the
  // later read.
  ASSERT_EQ(::poll(&arrived, 1, 2000), 1);  // the stale bytes wait in the port's socket
  std::uint64_t start = Util::GetTimeMs();
  EXPECT_TRUE(port.purge(4));
  EXPECT_LT(ElapsedSince(start), 20u);
  EXPECT_TRUE(port.purge(12));
  char buffer[8];
  // A read that does not wait finds nothing after the two purges, so "stale" cannot be mistaken
  // for a later answer.
  EXPECT_EQ(port.read(buffer, 8, 0, 0), 0);
}

// Holds both ends of a channel in smart pointers, so that they can be made inside a test and
// closed at a chosen moment before the temporary folders are removed.
class SharedMemoryPortTest : public TestSupport::TempRootsTest {
 protected:
  // A port open on the board's channel `name`, and the board's end of it accepted.
  void OpenOnBoard(const wchar_t* name) {
    // The board's listener has to exist before the port opens, because opening a channel that is
    // missing fails at once.
    board_ = std::make_unique<Communication::LocalChannelListener>(name);
    ASSERT_TRUE(board_->IsListening());
    port_ = std::make_unique<BasicPort>();
    ASSERT_EQ(port_->Open(std::wstring(L"sharedmem:") + name), 1);
    channel_ = std::make_unique<TCP::SocketHandle>(board_->Accept(1000));
    ASSERT_TRUE(channel_->IsValid());
  }
  // Both ends close before the run folder that holds the channel goes.
  void TearDown() override {
    channel_.reset();
    port_.reset();
    board_.reset();
    TestSupport::TempRootsTest::TearDown();
  }

  std::unique_ptr<Communication::LocalChannelListener> board_;
  std::unique_ptr<BasicPort> port_;
  std::unique_ptr<TCP::SocketHandle> channel_;
};

TEST_F(SharedMemoryPortTest, ChannelConnectsToItsSocketInTheRunFolder) {
  // A failed assertion in the helper leaves just the helper. This wrapper stops the test as well,
  // before the pointers below are used while still empty.
  ASSERT_NO_FATAL_FAILURE(OpenOnBoard(L"GTA1"));
  BasicPort& port = *port_;
  TCP::SocketHandle& channel = *channel_;

  ASSERT_EQ(channel.Send("epoch", 5, nullptr, TCP::kNoTimeout), 5);
  std::vector<unsigned char> out;
  EXPECT_EQ(port.Read(out, 500), 1);
  EXPECT_EQ(std::string(out.begin(), out.end()), "epoch");
  EXPECT_EQ(port.Write({'c', 'm', 'd'}), 1);
  EXPECT_EQ(TestSupport::ReceiveExactly(channel, 3), "cmd");

  // A quiet board does not block its reader.
  const std::uint64_t start = Util::GetTimeMs();
  EXPECT_EQ(port.Read(out, 0), 0);
  EXPECT_LT(ElapsedSince(start), 50u);

  channel.Close();
  // Once the board has closed its end, the read returns 0 without data and the port marks itself
  // closed.
  EXPECT_EQ(port.Read(out, 500), 0);
  EXPECT_EQ(port.IsOpen(), 0);
}

TEST_F(SharedMemoryPortTest, MissingChannelFailsAtOnceWithNoLogLine) {
  TestSupport::PortLogCapture log;
  BasicPort port;
  const std::uint64_t start = Util::GetTimeMs();
  // The run folder is new for this test, so no channel of that name can be left over from another.
  EXPECT_EQ(port.Open(L"sharedmem:GTA9"), 0);
  EXPECT_LT(ElapsedSince(start), 200u);
  // Looks for the channel's name instead of demanding an empty log, so unrelated text would not
  // fail the test.
  EXPECT_THAT(log.Text(), ::testing::Not(::testing::HasSubstr("GTA9")));
}

}  // namespace
