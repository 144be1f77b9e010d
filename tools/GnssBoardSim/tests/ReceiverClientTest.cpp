// The board's own correction client against a loopback listener of the test: it connects when
// switched on, feeds what it receives into its port's corrections input unchanged, sends its GGA
// output to the peer, answers a login exchange and reports each state.

#include "ReceiverClientChannel.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

// A listener on 127.0.0.1 that takes one client at a time.
class Peer {
 public:
  // The port in the zeroed address is 0, so the system picks a free one and getsockname reads it
  // back. If any step fails, port_ stays 0, which a test can check before it uses the peer.
  Peer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(listen_, 4) == 0 &&
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~Peer() {
    Hang();
    if (listen_ != -1) ::close(listen_);
  }
  int Port() const { return port_; }
  // A timeout and a poll error both give false. The new descriptor replaces client_, so Hang has
  // to close an earlier connection before the next Accept.
  bool Accept(int timeoutMs = 5000) {
    pollfd p{listen_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) != 1) return false;
    client_ = ::accept(listen_, nullptr, nullptr);
    return client_ != -1;
  }
  // MSG_NOSIGNAL turns a send to a closed connection into an error that fails the assertion, where
  // SIGPIPE would end the whole test program.
  void SendText(const std::string& bytes) { ASSERT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size())); }
  // Reads until the text holds `wanted` (bounded).
  std::string ReadUntil(const std::string& wanted, int timeoutMs = 5000) {
    // The text in seen_ is kept from call to call, so a wanted string that came with an earlier
    // read is found at once, and a timeout of 0 just returns what has been gathered.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (seen_.find(wanted) == std::string::npos && std::chrono::steady_clock::now() < end) {
      pollfd p{client_, POLLIN, 0};
      // Short waits of 50 ms bring the loop back to its deadline even when the client sends
      // nothing.
      if (::poll(&p, 1, 50) != 1) continue;
      char buffer[4096];
      const ssize_t got = ::recv(client_, buffer, sizeof buffer, 0);
      // Zero means the client closed its end and a negative count an error; either ends the wait
      // early with the text so far.
      if (got <= 0) break;
      seen_.append(buffer, static_cast<std::size_t>(got));
    }
    return seen_;
  }
  void Hang() {
    if (client_ != -1) ::close(client_);
    // The reset lets the destructor call Hang again without closing a descriptor number that may
    // by then belong to something else.
    client_ = -1;
  }

 private:
  int listen_ = -1;
  int client_ = -1;
  int port_ = 0;
  std::string seen_;
};

// The bound is real time, while the simulator runs on a manual clock that this wait does not
// advance. A condition that depends on the board's work therefore calls Wake itself on each try.
bool Eventually(const std::function<bool()>& condition, int boundMs = 10000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

struct ReceiverClientTest : ::testing::Test {
  void SetUp() override {
    ASSERT_GT(sim.AddTcpChannel(0, "/dev/tcpcl/a"), 0);
    ASSERT_TRUE(sim.Start());
  }
  std::string State() { return sim.Parameter("/par/net/tcpcl/a/state"); }
  // Address and port go in before "on", so the client has its destination by the time it is
  // switched on.
  void SwitchOn(int port) {
    sim.SetParameter("/par/net/tcpcl/a/addr", "127.0.0.1");
    sim.SetParameter("/par/net/tcpcl/a/port", std::to_string(port));
    sim.SetParameter("/par/net/tcpcl/a/on", "on");
    sim.Wake();
  }

  // Members are built in the order they are declared, and sim takes the clock in its initializer:
  // declared after sim, the clock would still be unset there.
  std::shared_ptr<GnssSim::ManualSimClock> clock = std::make_shared<GnssSim::ManualSimClock>();
  GnssSim::Simulator sim{GnssSim::Scenario{}, clock};
};

TEST_F(ReceiverClientTest, ConnectsFeedsTheCorrectionsInputAndSendsItsGga) {
  EXPECT_EQ(State(), "discon");
  Peer peer;
  ASSERT_GT(peer.Port(), 0);
  sim.SetParameter("/par/dev/tcpcl/a/imode", "rtcm3");
  SwitchOn(peer.Port());
  ASSERT_TRUE(peer.Accept());
  ASSERT_TRUE(Eventually([&] { sim.Wake(); return State() == "connected"; }));

  // The explicit length of 3 keeps the zero byte, at which a plain literal would end. The header
  // announces 8 bytes, and the loop adds 11, for the 8 and the three of an RTCM 3 checksum, so one
  // frame has 14 bytes and the pair 28.
  std::string rtcm = std::string("\xD3\x00\x08", 3);
  for (int i = 0; i < 11; ++i) rtcm += static_cast<char>(i * 23);
  peer.SendText(rtcm + rtcm);
  ASSERT_TRUE(Eventually([&] { sim.Wake(); return sim.GetTranscript().InputBytes("dev/tcpcl/a").size() >= 2 * rtcm.size(); }));
  EXPECT_EQ(sim.GetTranscript().InputBytes("dev/tcpcl/a"), rtcm + rtcm);
  // The file form carries the bytes as hexadecimal after their count.
  GnssSim::TranscriptEntry input;
  input.kind = GnssSim::TranscriptEntry::Kind::Input;
  input.channel = "dev/tcpcl/a";
  input.bytes = std::string("\xD3\x00\x0A", 3);
  EXPECT_EQ(GnssSim::FormatEntry(input), "     0.000 IN dev/tcpcl/a 3 bytes d3000a");

  // In the "rtcm3" mode the bytes were kept as corrections; "cmd" makes the same connection take
  // the peer's next line as a command.
  sim.SetParameter("/par/dev/tcpcl/a/imode", "cmd");
  peer.SendText("%1%em,/dev/tcpcl/a,{/msg/nmea/GGA:1}\r\n");
  EXPECT_NE(peer.ReadUntil("RE").find("%1%"), std::string::npos);
  for (int i = 0; i < 3; ++i) clock->Advance(1000);
  EXPECT_NE(peer.ReadUntil("GGA").find("GGA,"), std::string::npos) << peer.ReadUntil("GGA", 0);

  peer.Hang();
  EXPECT_TRUE(Eventually([&] { sim.Wake(); return State() == "discon"; }));
  // It comes back after its retry wait.
  clock->Advance(GnssSim::ReceiverClientChannel::kRetryMs);
  // Hang closed only the accepted connection; the listener stayed open, so the retry reaches the
  // same port.
  EXPECT_TRUE(peer.Accept());
  EXPECT_TRUE(Eventually([&] { sim.Wake(); return State() == "connected"; }));

  sim.SetParameter("/par/net/tcpcl/a/on", "off");
  EXPECT_TRUE(Eventually([&] { sim.Wake(); return State() == "discon"; }));
}

TEST_F(ReceiverClientTest, RefusedOrForeignPeersAreErrors) {
  int closedPort = 0;
  {
    // The inner scope ends the peer and closes its listener, which leaves a port number where
    // nothing listens and a loopback connect is refused.
    Peer gone;
    closedPort = gone.Port();
  }
  SwitchOn(closedPort);
  EXPECT_TRUE(Eventually([&] { sim.Wake(); return State() == "error"; }));
  sim.SetParameter("/par/net/tcpcl/a/addr", "192.0.2.1");
  clock->Advance(GnssSim::ReceiverClientChannel::kRetryMs);
  EXPECT_TRUE(Eventually([&] { sim.Wake(); return State() == "error"; }));
}

TEST_F(ReceiverClientTest, AnswersTheLoginExchangeAndKeepsItOutOfTheInput) {
  Peer peer;
  sim.SetParameter("/par/dev/tcpcl/a/imode", "rtcm3");
  sim.SetParameter("/par/net/tcpcl/a/login", "rover");
  sim.SetParameter("/par/net/tcpcl/a/pass", "secret");
  SwitchOn(peer.Port());
  ASSERT_TRUE(peer.Accept());
  // The client answers each prompt with the matching parameter and a newline, so the prompts are
  // sent one at a time, the second after the name has come.
  peer.SendText("login: ");
  EXPECT_NE(peer.ReadUntil("rover\n").find("rover\n"), std::string::npos);
  peer.SendText("password: ");
  EXPECT_NE(peer.ReadUntil("secret\n").find("secret\n"), std::string::npos);
  peer.SendText("logged in\r\n");
  // TCP keeps no message bounds: without the pause the login line and the bytes after it could
  // arrive in a single read.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  peer.SendText("\xD3\x00\x01\x42");
  ASSERT_TRUE(Eventually([&] { sim.Wake(); return !sim.GetTranscript().InputBytes("dev/tcpcl/a").empty(); }));
  EXPECT_EQ(sim.GetTranscript().InputBytes("dev/tcpcl/a"), "\xD3\x00\x01\x42");
}

}  // namespace
