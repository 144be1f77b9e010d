/*
 * Drives the socket wrapper and its address helpers against the real network stack on loopback,
 * with both ends of each connection in one process. A test takes its ports from the system, reads
 * them back from the bound socket and then checks return values together with the thread's last
 * error. Receive results follow one convention throughout: a positive count is data, 0 is a
 * time-out and -1 is a failure or a closed peer. The last test lays the stream adapter over an
 * accepted connection.
 */
#include "../Support/GuardedLookups.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Sockets/SocketDataStream.h"
#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Sockets/SocketHandle.h"
#include "Utils/Time/Clock.h"

#include "LoopbackHelpers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <thread>

namespace {

using TCP::SocketHandle;
using TestSupport::ConnectLoopback;
using TestSupport::ListenOnLoopback;

// A connected pair on loopback.
struct Pair {
  // The order matters: the client can connect before anything accepts because the listening socket
  // queues it, so one thread can build both ends. Nothing is asserted here; a failed step shows up
  // as an invalid `server`.
  Pair() {
    port = ListenOnLoopback(listener);
    ConnectLoopback(client, port);
    server.Attach(TCP::Accept(listener.GetHandle()));
  }
  SocketHandle listener, client, server;
  int port = 0;
};

TEST(SocketHandleTest, ReceiveTimesOutAndSeesThePeerClosing) {
  Pair pair;
  ASSERT_TRUE(pair.server.IsValid());
  EXPECT_EQ(pair.server.GetType(), SOCK_STREAM);
  char buffer[16];
  const std::uint64_t start = Util::GetTimeMs();
  EXPECT_EQ(pair.server.Receive(buffer, sizeof buffer, nullptr, 60), 0);
  // The bound sits 10 ms below the requested 60 to leave room for coarse clocks.
  EXPECT_GE(Util::GetTimeMs() - start, 50u);

  pair.client.Close();
  // An orderly close by the peer is reported as -1 with ConnectionReset, since 0 already means a
  // time-out.
  EXPECT_EQ(pair.server.Receive(buffer, sizeof buffer, nullptr, TCP::kNoTimeout), -1);
  EXPECT_EQ(Util::GetLastError(), Util::WsaError::ConnectionReset);
  EXPECT_TRUE(TCP::IsConnectionLost(Util::GetLastError()));
  EXPECT_EQ(pair.client.Receive(buffer, sizeof buffer, nullptr, 0), -1);
}

TEST(SocketHandleTest, CreateRefusesAHeldSocketAndEmptyHostsAreTheLocalHostName) {
  SocketHandle server;
  ASSERT_TRUE(server.Create(L"", L"0", AF_INET, SOCK_STREAM, TCP::CreateFlags::ReuseAddress));
  // The refused call leaves the first socket in place: its address is read below.
  EXPECT_FALSE(server.Create(L"", L"0", AF_INET, SOCK_STREAM, 0));
  EXPECT_EQ(Util::GetLastError(), Util::WinError::AccessDenied);

  wchar_t name[256];
  ASSERT_TRUE(TCP::GetLocalHostName(name, 256));
  TCP::SocketAddress named;
  ASSERT_TRUE(named.Set(name, L"", AF_INET));
  TCP::SocketAddress local;
  local.SetIPv4(0, 0, AF_INET, true);
  ASSERT_TRUE(server.GetLocalAddress(local));
  // An empty host binds to the address of the machine's name, not to the wildcard address.
  EXPECT_NE(TestSupport::HostTextOf(local), "0.0.0.0");
  EXPECT_EQ(TestSupport::HostTextOf(local), TestSupport::HostTextOf(named));
  // An empty remote host is the same machine by the same name.
  SocketHandle client;
  EXPECT_TRUE(client.Connect(L"", L"", std::to_wstring(TestSupport::PortOf(local)), AF_INET, SOCK_STREAM));
}

TEST(SocketHandleTest, ConnectHandsTheServiceToTheResolverAsItIs) {
  SocketHandle server;
  const int port = ListenOnLoopback(server);
  ASSERT_NE(port, 0);
  SocketHandle refused;
  EXPECT_FALSE(refused.Connect(L"127.0.0.1", L"127.0.0.1", L"0", AF_INET, SOCK_STREAM));
  EXPECT_FALSE(refused.IsValid());
  // This resolver reads a numeric service past 65535 modulo 65536.
  SocketHandle wrapped;
  // With port 40000 the text is "105536", and 105536 - 65536 leads back to 40000.
  EXPECT_TRUE(wrapped.Connect(L"127.0.0.1", L"127.0.0.1", std::to_wstring(port + 65536), AF_INET, SOCK_STREAM));
}

TEST(SocketHandleTest, DatagramsCarryTheirSender) {
  SocketHandle receiver, sender;
  const int port = ListenOnLoopback(receiver, SOCK_DGRAM);
  ASSERT_TRUE(sender.Create(L"127.0.0.1", L"0", AF_INET, SOCK_DGRAM, TCP::CreateFlags::Broadcast));
  TCP::SocketAddress target;
  ASSERT_TRUE(target.Set(L"127.0.0.1", std::to_wstring(port), AF_INET));
  EXPECT_EQ(sender.Send("dg", 2, &target, 100), 2);
  char buffer[8];
  TCP::SocketAddress from;
  EXPECT_EQ(receiver.Receive(buffer, sizeof buffer, &from, 500), 2);
  TCP::SocketAddress senderAddress;
  senderAddress.SetIPv4(0, 0, AF_INET, true);
  // The sender was bound to port 0, so its real port is known only by asking the socket.
  sender.GetLocalAddress(senderAddress);
  EXPECT_TRUE(from == senderAddress);
  // The temporary pair is destroyed at the end of this statement, so the error checked next has to
  // outlast the closing of its sockets.
  EXPECT_FALSE(Pair().server.JoinGroup(L"239.1.2.3", L"127.0.0.1"));  // a stream socket
  EXPECT_EQ(Util::GetLastError(), Util::WsaError::NoProtocolOption);
}

TEST(SocketHandleTest, AddressTextsAndNumbers) {
  wchar_t text[16];
  EXPECT_FALSE(TCP::FormatIPv4(text, 8, 0, false));
  EXPECT_EQ(Util::GetLastError(), Util::WinError::InsufficientBuffer);
  ASSERT_TRUE(TCP::FormatIPv4(text, 16, inet_addr("192.168.0.1"), false));
  EXPECT_EQ(std::wstring(text), L"192.168.0.1");
  // The last argument tells the byte order: true takes a host-order number, false the network
  // order that inet_addr returns.
  ASSERT_TRUE(TCP::FormatIPv4(text, 16, 0x0A000005u, true));
  EXPECT_EQ(std::wstring(text), L"10.0.0.5");

  // This valid address equals the failure result checked below, so the value alone can't tell the
  // two apart.
  EXPECT_EQ(TCP::GetIPv4Address(L"255.255.255.255"), 0xFFFFFFFFu);
  EXPECT_EQ(TCP::GetIPv4Address(L"127.0.0.1"), 0x7F000001u);
  // The short and the hexadecimal numeric forms are addresses, not names to look up.
  EXPECT_EQ(TCP::GetIPv4Address(L"127.1"), 0x7F000001u);
  EXPECT_EQ(TCP::GetIPv4Address(L"0x7f.0.0.2"), 0x7F000002u);
  {
    const TestSupport::GuardedLookups guard;
    EXPECT_EQ(TCP::GetIPv4Address(L"no-such-host.invalid"), 0xFFFFFFFFu);
  }
  // Leading digits are enough, and larger numbers wrap to 16 bits: 70000 becomes 4464.
  EXPECT_EQ(TCP::GetServicePort(L"8080x"), 8080);
  EXPECT_EQ(TCP::GetServicePort(L"70000"), static_cast<std::uint16_t>(70000));
  EXPECT_EQ(TCP::GetServicePort(L"no-such-service"), 0);

  EXPECT_TRUE(TCP::IsUnicastFirstOctet(inet_addr("10.1.2.3")));
  EXPECT_FALSE(TCP::IsUnicastFirstOctet(inet_addr("0.1.2.3")));
  EXPECT_TRUE(TCP::IsMulticastFirstOctet(inet_addr("239.1.2.3")));
  EXPECT_FALSE(TCP::IsMulticastFirstOctet(inet_addr("240.1.2.3")));
  for (std::uint32_t lost : {10038u, 10050u, 10054u, 10058u, 10064u, 10065u})
    EXPECT_TRUE(TCP::IsConnectionLost(lost));
  for (std::uint32_t other : {10035u, 10055u, 10060u, 0u}) EXPECT_FALSE(TCP::IsConnectionLost(other));

  wchar_t host[256];
  EXPECT_FALSE(TCP::GetLocalHostName(nullptr, 0));
  EXPECT_EQ(Util::GetLastError(), Util::WinError::InvalidParameter);
  EXPECT_TRUE(TCP::GetLocalHostName(host, 256));
  char numeric[64];
  // Pointers are compared here: the caller gets its own buffer back even on failure, emptied, and
  // the last error alone tells.
  EXPECT_EQ(TCP::NumericHostText(99, "", numeric, sizeof numeric), numeric);
  EXPECT_EQ(Util::GetLastError(), Util::WinError::InvalidParameter);
  EXPECT_STREQ(numeric, "");
}

TEST(SocketStreamTest, WritesWholeBlocksAndReadsWithItsTimeout) {
  Pair pair;
  Util::DataStream<SocketHandle> stream(pair.server.GetHandle());
  EXPECT_EQ(stream.GetName(), "127.0.0.1 : " + std::to_string([&] {
                                TCP::SocketAddress local;
                                local.SetIPv4(0, 0, AF_INET, true);
                                pair.client.GetLocalAddress(local);
                                return TestSupport::PortOf(local);
                              }()));
  EXPECT_EQ(stream.GetSourceType(), 3);
  EXPECT_EQ(static_cast<Util::IDataDestination&>(stream).GetType(), 3);

  std::vector<unsigned char> block(2000000, 'z');
  std::string received;
  // The peer must drain the block while Write runs, or a block larger than the socket buffers
  // could stall it. The join comes before `received` is read, as both threads use it.
  std::thread reader([&] { received = TestSupport::ReceiveExactly(pair.client, block.size()); });
  // The result is 1 for a whole block written, not a byte count; an empty block gives 0.
  EXPECT_EQ(stream.Write(block), 1);
  reader.join();
  EXPECT_EQ(received.size(), block.size());
  EXPECT_EQ(stream.Write({}), 0);

  ASSERT_EQ(pair.client.Send("r", 1, nullptr, TCP::kNoTimeout), 1);
  std::vector<unsigned char> out;
  EXPECT_EQ(stream.Read(out, 500), 1);
  EXPECT_EQ(out, std::vector<unsigned char>({'r'}));
}

}  // namespace
