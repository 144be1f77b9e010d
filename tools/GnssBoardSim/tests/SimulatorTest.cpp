// The simulator on real channels: a pseudo-terminal opened the way the program opens its serial
// port, the TCP console on loopback, and a local "sharedmem" socket.

#include "Simulator.h"

#include "Paths/TempRoots.h"
#include "Sockets/LoopbackHelpers.h"

#include "Utils/Ports/PortConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using ::testing::HasSubstr;

Communication::PortAddress Address(const std::wstring& text) {
  Communication::PortAddress address;
  Communication::ParsePortAddress(text, address);
  return address;
}

// Reads until the line has been quiet for a while (or the time is up).
std::string ReadFor(Communication::PortConnection& port, int totalMs, std::size_t enough = 1 << 20) {
  std::string text;
  char buffer[4096];
  for (int waited = 0; waited < totalMs && text.size() < enough; waited += 50) {
    const int got = port.ReadWithTimeouts(buffer, sizeof buffer, 50, 20);
    if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

class SerialLineTest : public ::testing::Test {
 protected:
  void Open(const GnssSim::Scenario& scenario, int rate) {
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, clock_);
    ASSERT_FALSE(sim_->AddSerialChannel("", L"COM17").empty());
    ASSERT_TRUE(sim_->Start());
    ASSERT_TRUE(port_.Open(Address(L"serial:COM17")));
    ASSERT_TRUE(port_.SetBaudRate(rate));
  }
  // Line changes take a moment to reach the other end, as on a real line (the program pauses
  // after every change); here the board's thread is waited for instead.
  void SetRate(int rate) {
    ASSERT_TRUE(port_.SetBaudRate(rate));
    ASSERT_TRUE(sim_->Sync());
  }
  void SetFlow(bool on) {
    ASSERT_TRUE(port_.SetHardwareFlowControl(on));
    ASSERT_TRUE(sim_->Sync());
  }
  std::string Ask(const std::string& line, std::size_t expected) {
    EXPECT_TRUE(sim_->Sync());
    port_.Purge(12);
    EXPECT_TRUE(port_.WriteString(line.c_str()));
    return ReadFor(port_, 250, expected);
  }

  std::shared_ptr<GnssSim::ManualSimClock> clock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  Communication::PortConnection port_;
};

TEST_F(SerialLineTest, TheBoardAnswersOnlyAtItsOwnRate) {
  Open(GnssSim::Scenario(), 9600);
  EXPECT_EQ(Ask("%PORT TEST%\n", 18), "");
  EXPECT_THAT(sim_->GetTranscript().Notes("dev/ser/a"), ::testing::Contains(HasSubstr("baud are noise")));
  SetRate(115200);
  EXPECT_EQ(Ask("%PORT TEST%\n", 18), "RE00B%PORT TEST%\r\n");

  // The board follows a rate change after its reply; the old rate then fails.
  EXPECT_EQ(Ask("%SET RATE%set,/par/cur/term/rate,38400\n", 17), "RE00A%SET RATE%\r\n");
  EXPECT_EQ(Ask("%PORT TEST%\n", 18), "");
  SetRate(38400);
  EXPECT_EQ(Ask("%PORT TEST%\n", 18), "RE00B%PORT TEST%\r\n");
}

TEST_F(SerialLineTest, OutputAtAnotherRateArrivesAsNoise) {
  Open(GnssSim::Scenario(), 115200);
  EXPECT_EQ(Ask("%1%em,,{/msg/bwx/RT,/msg/bwx/ET}\n", 10), "RE003%1%\r\n");
  clock_->Advance(1000);
  EXPECT_THAT(ReadFor(port_, 400, 20), ::testing::StartsWith("~~005"));
  SetRate(57600);
  port_.Purge(12);
  clock_->Advance(1000);
  const std::string noise = ReadFor(port_, 400, 20);
  EXPECT_EQ(noise.size(), 20u);
  EXPECT_THAT(noise, ::testing::Not(HasSubstr("~~005")));
}

TEST_F(SerialLineTest, UnwiredFlowControlBlocksTheProgram) {
  GnssSim::Scenario scenario;
  scenario.flow = GnssSim::FlowWiring::Unwired;
  Open(scenario, 115200);
  SetFlow(true);
  EXPECT_EQ(Ask("%PORT TEST%\n", 18), "");
  EXPECT_THAT(sim_->GetTranscript().Notes("dev/ser/a"), ::testing::Contains(HasSubstr("RTS/CTS")));
  SetFlow(false);
  EXPECT_EQ(Ask("%PORT TEST%\n", 18), "RE00B%PORT TEST%\r\n");
}

TEST_F(SerialLineTest, FlowControlFollowingTheBoardWorksOnceSwitchedOnBothSides) {
  GnssSim::Scenario scenario;
  scenario.flow = GnssSim::FlowWiring::FollowBoard;
  Open(scenario, 115200);
  SetFlow(true);
  EXPECT_EQ(Ask("%PORT TEST%\n", 18), "");
  SetFlow(false);
  // The program writes the flow line and switches its own end at once, as its connect does.
  ASSERT_TRUE(port_.WriteString("##\nset,cur/term/rtscts,on\n"));
  ASSERT_TRUE(port_.SetHardwareFlowControl(true));
  EXPECT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) { return e.bytes == "set,cur/term/rtscts,on"; }, 1000));
  EXPECT_EQ(Ask("%PORT TEST%\n", 18), "RE00B%PORT TEST%\r\n");
}

// A console that asks for a login, user "surveyor" with password "s3cret".
GnssSim::Scenario LoginScenario() {
  GnssSim::Scenario scenario;
  scenario.loginChecked = true;
  scenario.loginUser = "surveyor";
  scenario.loginPassword = "s3cret";
  return scenario;
}

TEST(TcpConsoleTest, LoginThenCommands) {
  GnssSim::Simulator sim(LoginScenario(), std::make_shared<GnssSim::ManualSimClock>());
  const int port = sim.AddTcpChannel();
  ASSERT_NE(port, 0);
  ASSERT_TRUE(sim.Start());

  TCP::SocketHandle client;
  ASSERT_TRUE(TestSupport::ConnectLoopback(client, port));
  auto expect = [&](const std::string& text) {
    EXPECT_EQ(TestSupport::ReceiveExactly(client, text.size()), text);
  };
  expect("\r\nlogin: ");
  ASSERT_TRUE(client.SendAll("surveyor\n", 9, 1000));
  expect("password: ");
  ASSERT_TRUE(client.SendAll("s3cret\n", 7, 1000));
  expect("\r\nlogged in\r\n");
  ASSERT_TRUE(client.SendAll("%PORT TEST%\n", 12, 1000));
  expect("RE00B%PORT TEST%\r\n");
  // The password never reaches the transcript.
  for (const auto& entry : sim.GetTranscript().Entries())
    EXPECT_THAT(entry.bytes, ::testing::Not(HasSubstr("s3cret")));
}

TEST(TcpConsoleTest, WrongPasswordIsRefusedAndTheConnectionEnds) {
  GnssSim::Simulator sim(LoginScenario(), std::make_shared<GnssSim::ManualSimClock>());
  const int port = sim.AddTcpChannel();
  ASSERT_TRUE(sim.Start());
  TCP::SocketHandle client;
  ASSERT_TRUE(TestSupport::ConnectLoopback(client, port));
  EXPECT_EQ(TestSupport::ReceiveExactly(client, 9), "\r\nlogin: ");
  ASSERT_TRUE(client.SendAll("surveyor\nguess\n", 15, 1000));
  const std::string answer = "password: \r\nlogin incorrect\r\n";
  EXPECT_EQ(TestSupport::ReceiveExactly(client, answer.size()), answer);
  char byte = 0;
  EXPECT_EQ(client.Receive(&byte, 1, nullptr, 1000), -1);  // closed by the console
}

class LocalChannelTest : public TestSupport::TempRootsTest {};

TEST_F(LocalChannelTest, TheInternalBoardsCommandChannelAnswers) {
  GnssSim::Simulator sim(GnssSim::Scenario(), std::make_shared<GnssSim::ManualSimClock>());
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA3"));
  EXPECT_EQ(sim.PortKeys(), (std::vector<std::string>{"dev/ser/a", "dev/ser/c"}));
  ASSERT_TRUE(sim.Start());
  Communication::PortConnection port;
  ASSERT_TRUE(port.Open(Address(L"sharedmem:GTA1")));
  EXPECT_TRUE(port.IsFileSystemInitialized());
  std::string tag, body;
  ASSERT_TRUE(port.SendCommandAndReadReply("%m%print,/par/rcv/model\n", tag, body));
  EXPECT_EQ(tag, "m");
  EXPECT_EQ(body, "ZK_YQ");
}

// The program reconnects by writing its last lines on the old connection, closing it and opening
// the next at once: the board's thread may see all of it in one look (held here by the board's
// lock), and the new client must still be served, after the old one's lines.
TEST_F(LocalChannelTest, AClientThatClosedRightBeforeTheNextOneCameLeavesTheChannelToIt) {
  GnssSim::Simulator sim(GnssSim::Scenario(), std::make_shared<GnssSim::ManualSimClock>());
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim.Start());
  Communication::PortConnection first;
  ASSERT_TRUE(first.Open(Address(L"sharedmem:GTA1")));
  ASSERT_TRUE(sim.Sync());
  Communication::PortConnection second;
  sim.WithBoard([&](GnssSim::Board&) {
    ASSERT_TRUE(first.WriteString("%last%print,/par/rcv/model\n"));
    first.Close();
    ASSERT_TRUE(second.Open(Address(L"sharedmem:GTA1")));
  });
  std::string tag, body;
  ASSERT_TRUE(second.SendCommandAndReadReply("%m%print,/par/rcv/model\n", tag, body));
  EXPECT_EQ(tag, "m");
  const auto received = sim.GetTranscript().Received("dev/ser/a");
  ASSERT_EQ(received.size(), 2u);
  EXPECT_THAT(received[0].bytes, HasSubstr("%last%"));
}

// A board that is late with a reply finds the client gone: the reply cannot go out, yet the lines
// the client wrote before it closed ("dm" to end a recording) still reach the board. The client
// writes and closes while the board takes its first line (the transcript's copy runs on the
// board's thread), so the reply to it is the write that fails.
TEST_F(LocalChannelTest, LinesWrittenBeforeTheCloseReachTheBoardThoughTheReplyFails) {
  GnssSim::Simulator sim(GnssSim::Scenario(), std::make_shared<GnssSim::ManualSimClock>());
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim.Start());
  Communication::PortConnection client;
  ASSERT_TRUE(client.Open(Address(L"sharedmem:GTA1")));
  bool closed = false;
  sim.GetTranscript().SetMirror([&](const GnssSim::TranscriptEntry& entry) {
    if (closed || entry.kind != GnssSim::TranscriptEntry::Kind::Received) return;
    closed = true;
    client.WriteString("%last%dm,/cur/file/a\n");
    client.Close();
  });
  ASSERT_TRUE(client.WriteString("%first%print,/par/rcv/model\n"));
  const bool gone = sim.GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& entry) {
        return entry.kind == GnssSim::TranscriptEntry::Kind::Note &&
               (entry.bytes == "client disconnected" || entry.bytes.find("connection dropped") != std::string::npos);
      },
      20000);
  sim.Stop();
  sim.GetTranscript().SetMirror(nullptr);
  ASSERT_TRUE(gone);
  const auto received = sim.GetTranscript().Received("dev/ser/a");
  ASSERT_EQ(received.size(), 2u);
  EXPECT_THAT(received[1].bytes, HasSubstr("%last%dm,/cur/file/a"));
  EXPECT_EQ(sim.GetTranscript().Notes("dev/ser/a").back(), "client disconnected");
}

}  // namespace

namespace {

// The program's layout: commands on serial port B, corrections on serial port A, and the board's
// own TCP client port without a channel. Switching serial port A to corrections must leave the
// command channel answering, and the client port takes its settings though nothing reads it.
TEST_F(LocalChannelTest, APortWithoutAChannelTakesItsSettingsAndLeavesTheCommandChannelAlone) {
  GnssSim::Simulator sim(GnssSim::Scenario(), std::make_shared<GnssSim::ManualSimClock>());
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1", "/dev/ser/b"));
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA3", "/dev/ser/a"));
  ASSERT_TRUE(sim.AddBoardPort("/dev/tcpcl/a"));
  EXPECT_FALSE(sim.AddBoardPort("/dev/ser/b"));
  EXPECT_EQ(sim.PortKeys(), (std::vector<std::string>{"dev/ser/b", "dev/ser/a"}));  // channels only
  ASSERT_TRUE(sim.Start());
  Communication::PortConnection port;
  ASSERT_TRUE(port.Open(Address(L"sharedmem:GTA1")));
  std::string tag, body;
  ASSERT_TRUE(port.SendCommandAndReadReply("%s%set,/par/dev/ser/a/imode,rtcm3\n", tag, body));
  ASSERT_TRUE(port.SendCommandAndReadReply("%c%set,/par/dev/tcpcl/a/imode,rtcm3\n", tag, body));
  ASSERT_TRUE(port.SendCommandAndReadReply("%t%print,/cur/term\n", tag, body));
  EXPECT_EQ(body, "/dev/ser/b");
  EXPECT_EQ(sim.Parameter("/par/dev/ser/a/imode"), "rtcm3");
  EXPECT_EQ(sim.Parameter("/par/dev/tcpcl/a/imode"), "rtcm3");
  EXPECT_EQ(sim.Parameter("/par/dev/ser/b/imode"), "cmd");
}

}  // namespace
