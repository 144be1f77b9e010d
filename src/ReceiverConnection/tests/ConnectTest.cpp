// The connect worker and the port connector against the simulated board: a serial line at the
// right rate, a board found at a slower rate, flow control chosen as the board allows, the TCP
// console login, the quiet-only path of a "sharedmem" channel, a board that fails its port test,
// and a connect stopped while it searches.

#include "ReceiverConnection/PortConnectionHolder.h"
#include "ReceiverConnection/ReceiverConnection.h"
#include "SimulatedBoard.h"

#include <gmock/gmock.h>

namespace WQRM {
namespace {

using ::testing::HasSubstr;

class ConnectTest : public Testing::SimulatedBoardTest {
 protected:
  void Board(const std::string& scenario) { sim_ = std::make_unique<GnssSim::Simulator>(Scenario(scenario), simClock_); }
  // The received lines without the ones that carry no text.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& entry : sim_->GetTranscript().Received())
      if (!entry.bytes.empty()) lines.push_back(entry.bytes);
    return lines;
  }
  static std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i] == line) return i;
    return lines.size();
  }
  std::string Dump() {
    std::string text;
    for (const auto& entry : sim_->GetTranscript().Entries())
      if (entry.kind != GnssSim::TranscriptEntry::Kind::Sent) text += GnssSim::FormatEntry(entry) + "\n";
    return text;
  }
  bool BoardFlowOn() {
    bool on = false;
    sim_->WithBoard([&](GnssSim::Board& board) { on = board.LineFlowControl("dev/ser/a"); });
    return on;
  }
  int BoardRate() {
    int rate = 0;
    sim_->WithBoard([&](GnssSim::Board& board) { rate = board.LineRate("dev/ser/a"); });
    return rate;
  }
};

// Real time: the search tries the rates of the serial list (seconds).
class ConnectSlowTest : public ConnectTest {};

TEST_F(ConnectTest, ASerialBoardAtTheRightRateIsTestedTwiceThenGetsFlowControl) {
  Board("rtscts board\n");
  ASSERT_FALSE(sim_->AddSerialChannel("", L"COM43").empty());
  ASSERT_TRUE(sim_->Start());
  PortConnectionHolder connector;
  ASSERT_TRUE(connector.Connect(L"serial:COM43:115200", false));
  EXPECT_EQ(connector.GetState(), ReceiverConnection::Connected);
  const std::vector<std::string> lines = Lines();
  // Quieting, the port test, the reopen and its second test, then flow control and its test.
  const std::size_t quiet = IndexOf(lines, "set,cur/term/rtscts,off");
  const std::size_t firstTest = IndexOf(lines, "%PORT TEST%", quiet);
  const std::size_t secondTest = IndexOf(lines, "%PORT TEST%", firstTest + 1);
  const std::size_t flow = IndexOf(lines, "set,cur/term/rtscts,on", secondTest);
  const std::size_t flowTest = IndexOf(lines, "%PORT TEST%", flow);
  EXPECT_LT(quiet, firstTest);
  EXPECT_LT(IndexOf(lines, "%%", quiet), firstTest);
  EXPECT_LT(firstTest, secondTest);
  EXPECT_LT(secondTest, flow);
  ASSERT_LT(flowTest, lines.size()) << Dump();
  for (const auto& entry : sim_->GetTranscript().Received()) EXPECT_FALSE(entry.hasChecksum) << entry.bytes;
  PortHandle port = connector.TakePort();
  ASSERT_TRUE(port);
  EXPECT_TRUE(port->IsOpen());
  EXPECT_TRUE(port->IsHardwareFlowControl());
  EXPECT_TRUE(BoardFlowOn());
  EXPECT_EQ(connector.GetState(), 0);
}

TEST_F(ConnectSlowTest, ABoardAtASlowerRateIsFoundAndSwitched) {
  Board("baud 9600\nrtscts unwired\n");
  ASSERT_FALSE(sim_->AddSerialChannel("", L"COM44").empty());
  ASSERT_TRUE(sim_->Start());
  PortConnectionHolder connector;
  ASSERT_TRUE(connector.Connect(L"serial:COM44:115200", false));
  const std::vector<std::string> lines = Lines();
  EXPECT_LT(IndexOf(lines, "%SET RATE%set,/par/cur/term/rate,115200"), lines.size());
  EXPECT_EQ(BoardRate(), 115200);
  PortHandle port = connector.TakePort();
  EXPECT_EQ(port->GetBaudRate(), 115200);
  // With the lines not wired, flow control on cannot pass its test: off it is.
  EXPECT_LT(IndexOf(lines, "set,cur/term/rtscts,off", IndexOf(lines, "set,cur/term/rtscts,on")), lines.size());
  EXPECT_FALSE(port->IsHardwareFlowControl());
  // The connection now works at the rate the address asks.
  ReceiverLink core(state_, clock_);
  core.SetPort(port);
  std::string value;
  EXPECT_EQ(core.Print("/par/cur/term/rate", value, 3000, 0, WaitMode::Strict), ReplyCode::Done);
  EXPECT_EQ(value, "115200");
}

TEST_F(ConnectTest, ABoardThatDoesNotAnswerFailsTheAttemptAndThePortIsClosed) {
  Board("fault 0 silence 1000\n");
  ASSERT_TRUE(sim_->AddLocalChannel(L"GTA3"));
  ASSERT_TRUE(sim_->Start());
  auto port = std::make_shared<Communication::PortConnection>();
  ReceiverConnection worker;
  EXPECT_FALSE(worker.Start(port, L"sharedmem:GTA3", false));
  EXPECT_EQ(worker.GetState(), ReceiverConnection::Idle);
  EXPECT_FALSE(port->IsOpen());
  EXPECT_LT(IndexOf(Lines(), "%%"), Lines().size());
}

TEST_F(ConnectTest, TheTcpConsoleLogsInWithTheAddressesCredentials) {
  Board("login surveyor s3cret\n");
  const int tcp = sim_->AddTcpChannel();
  ASSERT_GT(tcp, 0);
  ASSERT_TRUE(sim_->Start());
  const std::wstring good = L"tcp:127.0.0.1:" + std::to_wstring(tcp) + L":surveyor:s3cret";
  const std::wstring bad = L"tcp:127.0.0.1:" + std::to_wstring(tcp) + L":surveyor:guess";
  EXPECT_EQ(MaskAddressPassword(good), L"tcp:127.0.0.1:" + std::to_wstring(tcp) + L":surveyor:****");
  {
    PortConnectionHolder connector;
    EXPECT_FALSE(connector.Connect(bad, false));
  }
  // The console serves one client at a time: the refused one must be gone first.
  EXPECT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) { return e.bytes.rfind("console login refused", 0) == 0; }, 2000));
  PortConnectionHolder connector;
  ASSERT_TRUE(connector.Connect(good, false));
  EXPECT_EQ(IndexOf(Lines(), "%PORT TEST%"), Lines().size());  // TCP: quieting only
  for (const auto& entry : sim_->GetTranscript().Entries()) EXPECT_THAT(entry.bytes, ::testing::Not(HasSubstr("s3cret")));
  PortHandle port = connector.TakePort();
  ASSERT_TRUE(port && port->IsOpen());
}

// The stop is looked at only between rate tests: a TCP attempt has none, so a stop made while it
// logs in waits for the login and the quieting to run to their end.
TEST_F(ConnectTest, AStopDuringTheConsoleLoginLetsTheAttemptRunToItsEnd) {
  Board("login surveyor s3cret\n");
  const int tcp = sim_->AddTcpChannel();
  ASSERT_GT(tcp, 0);
  ASSERT_TRUE(sim_->Start());
  auto port = std::make_shared<Communication::PortConnection>();
  ReceiverConnection worker;
  ASSERT_TRUE(worker.Start(port, L"tcp:127.0.0.1:" + std::to_wstring(tcp) + L":surveyor:s3cret", true));
  // Stopped once the console has taken the login: the worker is then reading its answer.
  ASSERT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) { return e.bytes.rfind("console login of user", 0) == 0; }, 5000))
      << Dump();
  worker.Stop();
  EXPECT_EQ(worker.GetState(), ReceiverConnection::Idle);
  EXPECT_LT(IndexOf(Lines(), "%%"), Lines().size()) << Dump();
  EXPECT_TRUE(port->IsOpen());
}

TEST_F(ConnectTest, ALocalChannelIsOnlyQuietened) {
  Board("");
  ASSERT_TRUE(sim_->AddLocalChannel(L"GTA2"));
  ASSERT_TRUE(sim_->Start());
  PortConnectionHolder connector;
  ASSERT_TRUE(connector.Connect(L"sharedmem:GTA2", false));
  const std::vector<std::string> lines = Lines();
  EXPECT_LT(IndexOf(lines, "%%"), lines.size());
  EXPECT_EQ(IndexOf(lines, "%PORT TEST%"), lines.size());
  EXPECT_EQ(IndexOf(lines, "set,cur/term/rtscts,off"), lines.size());
}

TEST_F(ConnectTest, AnAsynchronousConnectCanBeStoppedWhileItSearches) {
  Board("fault 0 silence 1000\n");
  ASSERT_FALSE(sim_->AddSerialChannel("", L"COM46").empty());
  ASSERT_TRUE(sim_->Start());
  PortConnectionHolder connector;
  ASSERT_TRUE(connector.Connect(L"serial:COM46:115200", true));
  EXPECT_EQ(connector.GetState(), ReceiverConnection::Connecting);
  connector.Stop();  // joins the worker's thread
  EXPECT_EQ(connector.GetState(), 0);
  EXPECT_FALSE(connector.TakePort());
}

// The one-address connect runs the whole sequence in the caller: the quieting is sent, and a board
// that never answers leaves the connector holding neither a worker nor a port.
TEST_F(ConnectTest, TheOneAddressConnectRunsTheSequenceAndAFailureLeavesNothingHeld) {
  Board("fault 0 silence 1000\n");
  ASSERT_TRUE(sim_->AddLocalChannel(L"GTA4"));
  ASSERT_TRUE(sim_->Start());
  PortConnectionHolder connector;
  EXPECT_FALSE(connector.Connect(L"sharedmem:GTA4"));
  EXPECT_LT(IndexOf(Lines(), "%%"), Lines().size());
  EXPECT_EQ(connector.GetState(), 0);
  EXPECT_FALSE(connector.TakePort());
}

// The short connect sends nothing: it opens the port, asks for RTS/CTS and takes the address's
// rate whenever it differs from the port's, "no rate" (0) included.
TEST_F(ConnectTest, TheShortConnectOnlyOpensAndTakesTheAddressesRate) {
  Board("");
  ASSERT_FALSE(sim_->AddSerialChannel("", L"COM47").empty());
  ASSERT_TRUE(sim_->Start());
  struct Case {
    const wchar_t* address;
    int rate;
    bool flowControl;
  };
  for (const Case& c : {Case{L"serial:COM47:9600", 9600, true}, Case{L"virtser:COM47:0", 0, false}}) {
    PortConnectionHolder connector;
    ASSERT_TRUE(connector.ConnectNow(c.address)) << c.address;
    EXPECT_EQ(connector.GetState(), ReceiverConnection::Connected);
    PortHandle port = connector.TakePort();
    ASSERT_TRUE(port && port->IsOpen());
    EXPECT_EQ(port->GetBaudRate(), c.rate) << c.address;
    EXPECT_EQ(port->IsHardwareFlowControl(), c.flowControl) << c.address;
  }
  EXPECT_TRUE(Lines().empty()) << Dump();
}

TEST(PortConnectorTest, ANewConnectorHoldsNothing) {
  PortConnectionHolder connector;
  EXPECT_EQ(connector.GetState(), 0);
  EXPECT_FALSE(connector.TakePort());
  EXPECT_FALSE(connector.ConnectNow(L"no address"));
}

}  // namespace
}  // namespace WQRM
