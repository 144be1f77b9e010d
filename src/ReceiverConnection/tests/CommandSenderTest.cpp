// Commands against the simulated board: replies and their codes, retries with one tag, time-outs
// on the manual clock, forced commands, long replies in parts and a connection lost mid-command.

#include "SimulatedBoard.h"

#include <gmock/gmock.h>

#include <future>

namespace WQRM {
namespace {

using ::testing::HasSubstr;
using Testing::SimulatedBoardTest;

// Runs commands through a link to the simulated board and checks both ends: the code and reply the
// caller gets, and the lines the board received. The fixture supplies board, link and receiver
// state, and each test starts a serial or local channel, often with a fault scenario. Link and
// board have separate clocks, and the link's waits run out only when a test advances theirs. A
// command that has to time out therefore runs beside the code that moves the clock.
class CommandSenderTest : public SimulatedBoardTest {};

TEST_F(CommandSenderTest, ATaggedPrintReturnsTheValue) {
  StartSerial();
  std::string value;
  EXPECT_EQ(core_->Print("/par/rcv/model", value, 3000, 0, WaitMode::Strict), ReplyCode::Done);
  EXPECT_EQ(value, "ZK_YQ");
  const auto lines = ReceivedWith("print,/par/rcv/model");
  // One line means the first attempt was answered. Tag and checksum were added by the link, as
  // Print was given neither.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].hasTag);
  EXPECT_TRUE(lines[0].hasChecksum && lines[0].checksumValid);
}

TEST_F(CommandSenderTest, TheSameCommandPassesOverALocalChannel) {
  StartLocal();
  std::string value, reply;
  EXPECT_EQ(core_->Print("/par/rcv/model", value, 3000, 0, WaitMode::Strict), ReplyCode::Done);
  EXPECT_EQ(value, "ZK_YQ");
  EXPECT_EQ(core_->Set("/par/pos/msint", "200", 3000, reply), ReplyCode::Done);
  // Read from the board itself, so the test does not rest on the reply alone.
  EXPECT_EQ(sim_->Parameter("/par/pos/msint"), "200");
}

TEST_F(CommandSenderTest, AnErrorReplyIsTriedThreeTimesWithOneTag) {
  StartSerial("fault 0 error 3 print,/par/rcv/model\n");
  std::string reply;
  EXPECT_EQ(core_->Print("/par/rcv/model", reply, 3000, 0, WaitMode::Strict), ReplyCode::False);
  // The text of an error reply is copied out even though the command failed; after silence the
  // caller's string stays untouched.
  EXPECT_FALSE(reply.empty());
  const auto lines = WaitForReceived("print,/par/rcv/model", 3);
  ASSERT_EQ(lines.size(), 3u);
  // The tag is part of the bytes, so equal lines prove that a retry draws no new one.
  EXPECT_EQ(lines[0].bytes, lines[1].bytes);
  EXPECT_EQ(lines[1].bytes, lines[2].bytes);
  EXPECT_EQ(core_->GetStatistic(Statistic::FailedAttempts), 3);
  EXPECT_EQ(core_->GetStatistic(Statistic::ErrorReplies), 3);
}

TEST_F(CommandSenderTest, SilenceIsATimeOutOnTheManualClock) {
  StartSerial("fault 0 silence 1000\n");
  std::string reply = "kept";
  // Print blocks until the clock moves, so it runs while the clock is advanced. Three attempts of
  // 3000 ms take about nine steps of 1000.
  const int code = WhileAdvancing([&] { return core_->Print("/par/rcv/model", reply, 3000, 0, WaitMode::Strict); }, 1000);
  EXPECT_EQ(code, ReplyCode::Timeout);
  EXPECT_EQ(reply, "kept") << "no reply came, so none is copied out";
  EXPECT_EQ(core_->GetStatistic(Statistic::TimedOut), 3);
  EXPECT_EQ(WaitForReceived("print,/par/rcv/model", 3).size(), 3u);
}

// The connection is checked after every attempt, the third too: commands that stop being
// accepted while the last wait runs give "not accepting", not that attempt's time-out.
TEST_F(CommandSenderTest, CommandsThatStopBeingAcceptedDuringTheLastWaitAnswerNotAccepting) {
  StartSerial("fault 0 silence 1000\n");
  std::string reply;
  // Runs on its own thread, leaving this one free to move the clock. The lambda uses `reply` by
  // reference, so the future has to finish before the test returns.
  auto pending = std::async(std::launch::async, [&] { return core_->Print("/par/rcv/model", reply, 3000, 0, WaitMode::Strict); });
  // One step more than needed at most: the third wait still has two seconds to go.
  while (core_->GetStatistic(Statistic::TimedOut) < 2) {
    // Time moves only while somebody waits on the clock. An advance made before a wait begins
    // would not count towards it.
    if (clock_->WaiterCount() > 0) clock_->Advance(1000);
  }
  ASSERT_EQ(WaitForReceived("print,/par/rcv/model", 3).size(), 3u);
  // The board already has the third line, so the switch cannot stop that attempt from being sent;
  // only the check after it can notice.
  state_.SetModelParameter("/mpar/io/outdata/usage", "0");
  while (pending.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    if (clock_->WaiterCount() > 0) clock_->Advance(1000);
  }
  EXPECT_EQ(pending.get(), ReplyCode::NotAccepting);
  // The last attempt still counts as timed out, although the command answers with another code.
  EXPECT_EQ(core_->GetStatistic(Statistic::TimedOut), 3);
}

TEST_F(CommandSenderTest, ACollectingWaitWithoutAnswerEndsWithFalse) {
  StartSerial("fault 0 silence 1000\n");
  std::string reply;
  const int code = WhileAdvancing([&] { return core_->Print("/par/rcv/model", reply, 3000, 500, WaitMode::Collecting); }, 500);
  // A strict wait reports silence as a time-out, but a collecting one simply ends at the quiet
  // gap. What remains is the failure flag, still set because no reply came, and that gives False.
  EXPECT_EQ(code, ReplyCode::False);
  EXPECT_EQ(core_->GetStatistic(Statistic::FailedAttempts), 3);
}

TEST_F(CommandSenderTest, OnlyAForcedCommandPassesWhileOutputIsOff) {
  StartSerial();
  state_.SetModelParameter("/mpar/io/outdata/usage", "0");
  std::string reply = "kept";
  EXPECT_EQ(core_->Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::NotAccepting);
  EXPECT_EQ(reply, "kept") << "a refused command leaves the reply as it was";
  EXPECT_FALSE(core_->SendText("%x%print,/par/rcv/id\n"));
  // The prefix covers both the refused command and the raw text, so neither reached the board.
  EXPECT_TRUE(ReceivedWith("print,/par/rcv/").empty());
  // The last argument forces the command: the same call with false was refused above.
  EXPECT_EQ(core_->Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, true), ReplyCode::Done);
  EXPECT_EQ(reply, "ZK_YQ");
  state_.SetModelParameter("/mpar/io/outdata/usage", "1");
  EXPECT_EQ(core_->Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::Done);
}

class PartCounter : public IReplyListener {
 public:
  void OnReply(const char*, bool, const char*, int) override { ++replies; }
  void OnReplyProgress(const char*) override { ++parts; }
  void OnDisconnected() override {}
  // Atomic, so that the calls may come on another thread than the one reading the counts.
  std::atomic<int> replies{0}, parts{0};
};

TEST_F(CommandSenderTest, ALongReplyArrivesJoinedWithOneProgressCallPerPart) {
  StartSerial("reply-split 16\nfile A.jps 1000\nfile B.jps 2000\nfile C.jps 3000\n");
  PartCounter counter;
  core_->AddReplyListener(&counter);
  std::string whole;
  ASSERT_EQ(core_->Print("/log:on", whole, 3000, 0, WaitMode::Strict), ReplyCode::Done);
  // The link was given the address of a local object, so it is taken off the list before the
  // counts are read and the object goes.
  core_->RemoveReplyListener(&counter);
  const std::string sent = sim_->GetTranscript().SentBytes("dev/ser/a");
  int partsSent = 0;
  // Counts reply frames: "RE", three characters, then "%" at offset 5, as in "RE00B%". The check
  // at that offset passes over an "RE" that merely occurs in the text.
  for (std::size_t at = sent.find("RE"); at != std::string::npos; at = sent.find("RE", at + 2))
    if (sent.compare(at + 5, 1, "%") == 0) ++partsSent;
  ASSERT_GT(partsSent, 2);
  // The last part completes the reply and is reported by OnReply, not as progress: four parts give
  // three progress calls and one reply.
  EXPECT_EQ(counter.parts.load(), partsSent - 1);
  EXPECT_EQ(counter.replies.load(), 1);
  EXPECT_EQ(whole.front(), '{');
  EXPECT_EQ(whole.back(), '}');
  EXPECT_THAT(whole, HasSubstr("A.jps"));
  EXPECT_THAT(whole, HasSubstr("C.jps"));
}

TEST_F(CommandSenderTest, ALostConnectionMidCommandGivesNoConnection) {
  StartLocal("fault 0 slow 5000 1\nfault 1 disconnect\n");
  auto pending = std::async(std::launch::async, [&] {
    std::string reply;
    return core_->Print("/par/rcv/model", reply, 3000, 0, WaitMode::Strict);
  });
  // The line has to be on the board before its clock moves, or the connection could end before the
  // command was sent.
  ASSERT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) { return e.bytes.find("print,/par/rcv/model") != std::string::npos; },
      5000));
  // This moves the board's clock alone; the link's wait runs on the other one and is advanced in
  // the loop below.
  simClock_->Advance(1000);
  sim_->Wake();
  // The waiter runs out its time-out on the manual clock; the closed port then ends the command.
  while (pending.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    if (clock_->WaiterCount() > 0) clock_->Advance(1000);
  }
  EXPECT_EQ(pending.get(), ReplyCode::NoConnection);
  EXPECT_FALSE(core_->IsConnected());
}

TEST_F(CommandSenderTest, NothingIsSentWithoutAPort) {
  // A second link on the same state that never gets a port, so refusals come from the lacking port
  // and not from a switched-off parameter.
  ReceiverLink core(state_, clock_);
  std::string reply = "kept";
  EXPECT_FALSE(core.IsConnected());
  EXPECT_EQ(core.Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::NoConnection);
  EXPECT_EQ(reply, "kept") << "nothing was sent, nothing is answered";
  EXPECT_FALSE(core.SendText("x"));
  std::vector<char> raw;
  EXPECT_FALSE(core.ReadReceived(raw));
  EXPECT_EQ(core.GetPortKind(), 0);
  EXPECT_EQ(core.GetStatistic(Statistic::DroppedBytes), 0);
}

TEST_F(CommandSenderTest, AReleasedPortStaysOpenAndCommandsStop) {
  StartSerial();
  std::string reply;
  ASSERT_EQ(core_->Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::Done);
  PortHandle port = core_->ReleasePort();
  ASSERT_TRUE(port);
  // Releasing hands the port over still open, so the same object can be set again below and works
  // without being reopened.
  EXPECT_TRUE(port->IsOpen());
  EXPECT_EQ(core_->Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::NoConnection);
  core_->SetPort(port);
  EXPECT_EQ(core_->Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::Done);
}

TEST_F(CommandSenderTest, AClosedLinkTakesUpOnlyAnotherPort) {
  StartSerial();
  PortHandle port = core_->GetPort();
  core_->Close();
  // Its owner opens the same port object again: the link still holds it and does not restart.
  ASSERT_TRUE(port->Open(port->GetAddress()));
  core_->SetPort(port);
  EXPECT_FALSE(core_->IsConnected());
  std::string reply;
  EXPECT_EQ(core_->Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::NoConnection);

  // The first port object lets go of the device before another one opens it.
  port->Close();
  std::string error;
  PortHandle other = OpenPortAddress(L"serial:COM41:115200", error);
  ASSERT_TRUE(other) << error;
  // A different port object is what starts the closed link again; setting the old one had no
  // effect even though it was open.
  core_->SetPort(other);
  EXPECT_TRUE(core_->IsConnected());
  EXPECT_EQ(core_->Execute("print,/par/rcv/model", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::Done);
}

TEST_F(CommandSenderTest, ParametersAreReadableWhileConnectedUnfrozenAndCommandsAllowed) {
  // Shares the state with the fixture's link but has no port, so only the lacking connection can
  // make this false.
  ReceiverLink idle(state_, clock_);
  EXPECT_FALSE(state_.IsParameterReadable(idle));
  StartSerial();
  EXPECT_TRUE(state_.IsParameterReadable(*core_));
  state_.SetModelParameter("/mpar/par_reader/freeze", "1");
  EXPECT_FALSE(state_.IsParameterReadable(*core_));
  // Each switch is put back before the next is tried, so every false has a single cause.
  state_.SetModelParameter("/mpar/par_reader/freeze", "0");
  state_.SetModelParameter("/mpar/io/indata/usage", "0");
  EXPECT_FALSE(state_.IsParameterReadable(*core_));
  state_.SetModelParameter("/mpar/io/indata/usage", "1");
  EXPECT_TRUE(state_.IsParameterReadable(*core_));
}

}  // namespace
}  // namespace WQRM
