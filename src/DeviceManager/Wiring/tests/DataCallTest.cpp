// Circuit-switched data calls end to end: two simulated phone modules paired through a
// rendezvous folder, each powered by its own simulated communication board, two call workers in
// one process (the base answers and sends its corrections, the rover dials and receives them).
#include "CallSide.h"

#include "Generic/LogCapture.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

using namespace GsmCallBench;

class DataCall : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/gsm-call-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    rendezvous_ = folder;
  }
  void TearDown() override { rmdir(rendezvous_.c_str()); }
  // The base answers and the rover dials `number` for the base's corrections. The rover's clock
  // stands still: its receive time-out cannot take a slow stretch of a busy machine for a lost
  // call, and the test waits on the bytes themselves.
  static void StartCorrectionsCall(CallSide& base, CallSide& rover, const wchar_t* number) {
    base.model->Configure(L"", L"", 2, 5, -1, false);
    rover.model->Configure(number, L"", 2, 5, -1, false);
    base.model->SetWorkMode(BaseGSMModel::Answer);
    rover.model->SetWorkMode(BaseGSMModel::Originate);
    rover.manualTicks = 0;
    ASSERT_TRUE(base.model->Start());
    ASSERT_TRUE(rover.model->Start());
  }
  std::string rendezvous_;
};

int CountSent(GsmSim::GsmModemSimulator& modem, const std::string& part) {
  int count = 0;
  for (const auto& entry : modem.GetTranscript().Entries())
    if (entry.kind == GnssSim::TranscriptEntry::Kind::Sent && entry.bytes.find(part) != std::string::npos) ++count;
  return count;
}

TEST_F(DataCall, CarriesCorrectionsFromTheBaseToTheRover) {
  const std::string payload = RandomBytes(20000);
  CallSide base("number 200\n", rendezvous_, L"COM81", L"COM82", payload);
  CallSide rover("number 300\n", rendezvous_, L"COM83", L"COM84");
  ASSERT_NO_FATAL_FAILURE(StartCorrectionsCall(base, rover, L"200"));
  ASSERT_TRUE(ReceivesAll(rover.corrections, payload.size(), 30000))
      << rover.corrections.Received().size() << " of " << payload.size();
  EXPECT_TRUE(rover.corrections.Received() == payload) << "the rover's bytes are the base's";
  EXPECT_EQ(4, rover.model->GetDialState());
  EXPECT_EQ(3, base.model->GetAnswerState());
  EXPECT_EQ(BaseGSMModel::Originate, rover.model->GetWorkMode());
  EXPECT_EQ(BaseGSMModel::Answer, base.model->GetWorkMode());
  // Answered on the second ring, not the first.
  const auto entries = base.modem.GetTranscript().Entries();
  int ringsBeforeAnswer = 0;
  for (const auto& entry : entries) {
    if (entry.kind == GnssSim::TranscriptEntry::Kind::Received && entry.bytes == "ATA") break;
    if (entry.kind == GnssSim::TranscriptEntry::Kind::Sent && entry.bytes.find("RING") != std::string::npos) ++ringsBeforeAnswer;
  }
  EXPECT_GE(ringsBeforeAnswer, 2);
  EXPECT_EQ(1, base.modem.CountLines("ATA"));
  EXPECT_EQ(1, rover.modem.CountLines("ATD200"));

  // Stop during the call: the route goes, the phone is power-cycled, the work mode is 3.
  const int roverPhoneOffs = rover.board.CountLines("PORT PHONE OFF");
  EXPECT_TRUE(rover.model->Stop());
  EXPECT_EQ(BaseGSMModel::Stopped, rover.model->GetWorkMode());
  EXPECT_EQ(roverPhoneOffs + 1, rover.board.CountLines("PORT PHONE OFF"));
  EXPECT_TRUE(rover.board.IsModuleOn(1)) << "and on again";
  EXPECT_TRUE(base.model->Stop());
  EXPECT_EQ(BaseGSMModel::Stopped, base.model->GetWorkMode());
}

TEST_F(DataCall, TheBaseWatchesForTheHangUpWithoutHoldingBackTheCorrections) {
  const std::string payload = RandomBytes(20000);
  CallSide base("number 204\n", rendezvous_, L"COM97", L"COM98", payload);
  CallSide rover("number 304\n", rendezvous_, L"COM99", L"COM100");
  TestSupport::LogCapture log;
  // A watch for "NO CARRIER" longer than the receive wait below gives up after: the corrections
  // must pass while the base watches, not in the instants between two watches.
  GsmCallTiming timing;
  timing.dialReadMs = 3000;
  timing.answerReadMs = 200;
  timing.callReadMs = 45000;
  base.model->SetTiming(timing);
  ASSERT_NO_FATAL_FAILURE(StartCorrectionsCall(base, rover, L"204"));
  ASSERT_TRUE(ReceivesAll(rover.corrections, payload.size(), 30000))
      << rover.corrections.Received().size() << " of " << payload.size();
  EXPECT_TRUE(rover.corrections.Received().substr(0, payload.size()) == payload);

  // The caller hangs up: the base sees "NO CARRIER" while it watches and hangs up by power.
  const int basePhoneOffs = base.board.CountLines("PORT PHONE OFF");
  rover.modem.HangUp();
  ASSERT_TRUE(Eventually([&] { return base.board.CountLines("PORT PHONE OFF") > basePhoneOffs; }, 30000));
  EXPECT_TRUE(rover.model->Stop());
  EXPECT_TRUE(base.model->Stop());
  EXPECT_EQ(log.Text().find(L"GsmModemModel"), std::wstring::npos) << "a call's end leaves no log line";
}

TEST_F(DataCall, BusyDialsAgainAndALostCallIsRedialled) {
  CallSide base("number 201\n", rendezvous_, L"COM85", L"COM86", "only a few bytes, then silence");
  CallSide rover("number 301\ndial busy connect\n", rendezvous_, L"COM87", L"COM88");
  base.model->Configure(L"", L"", 2, 5, -1, false);
  // A receive time-out of one second: the silent call is taken as lost.
  rover.model->Configure(L"201", L"", 2, 1, -1, false);
  TestSupport::LogCapture log;
  base.model->SetWorkMode(BaseGSMModel::Answer);
  rover.model->SetWorkMode(BaseGSMModel::Originate);
  base.model->Start();
  rover.model->Start();
  ASSERT_TRUE(rover.modem.WaitForNote("connected", 20000));
  EXPECT_EQ(1, rover.model->GetCallErrorCount()) << "BUSY counts as a failed attempt";
  EXPECT_EQ(2, rover.modem.CountLines("ATD201")) << "the second pass dials again";
  EXPECT_EQ(1, CountSent(rover.modem, "BUSY"));
  // The base sends nothing after its few bytes: the rover hangs up by power and dials again.
  ASSERT_TRUE(Eventually([&] { return rover.modem.CountLines("ATD201") >= 3; }, 30000));
  EXPECT_GE(rover.board.CountLines("PORT PHONE OFF"), 3) << "one cycle before each dial, one for the lost call";
  ASSERT_TRUE(base.modem.WaitForNote("carrier lost", 5000)) << "the base saw the rover's phone go off";
  EXPECT_TRUE(rover.model->Stop());
  EXPECT_TRUE(base.model->Stop());
  EXPECT_EQ(log.Text().find(L"GsmModemModel"), std::wstring::npos) << "a lost call leaves no log line";
}

TEST_F(DataCall, KeepAliveOnEveryHundredAndFirstLinkCheck) {
  CallSide base("number 203\n", rendezvous_, L"COM93", L"COM94", RandomBytes(40000));
  CallSide rover("number 303\n", rendezvous_, L"COM95", L"COM96");
  // One link check a second of the worker's clock; a receive time-out far beyond the test's
  // hundred-odd seconds, so a base that has sent its whole payload never makes the call lost.
  base.model->Configure(L"", L"", 2, 5, -1, false);
  rover.model->Configure(L"203", L"", 1, 1000, -1, false);
  base.model->SetWorkMode(BaseGSMModel::Answer);
  rover.model->SetWorkMode(BaseGSMModel::Originate);
  // The rover's worker clock moves only when the test moves it, a second at a time: each step
  // is one link check, however busy the machine.
  std::int64_t now = 0;
  rover.manualTicks = now;
  base.model->Start();
  rover.model->Start();
  // The worker takes its send time from the clock just after the dial state or the count has
  // changed: a step made before that read would become the send time itself, and that step's
  // check would never come. Two more reads of the clock mean the send time has been taken.
  const auto sendTimeTaken = [&] {
    const long reads = rover.tickReads.load();
    return Eventually([&] { return rover.tickReads.load() >= reads + 2; }, 10000);
  };
  ASSERT_TRUE(Eventually([&] { return rover.model->GetDialState() == 4; }, 20000));
  ASSERT_TRUE(sendTimeTaken());
  ASSERT_EQ(0, rover.model->GetLinkCheckCounter());
  const auto step = [&] {
    now += 1000;
    rover.manualTicks = now;
  };
  for (int check = 1; check <= 100; ++check) {
    step();
    ASSERT_TRUE(Eventually([&] { return rover.model->GetLinkCheckCounter() == check; }, 10000)) << "check " << check;
    ASSERT_TRUE(sendTimeTaken()) << "check " << check;
  }
  EXPECT_EQ(std::string::npos, rover.modem.DataReceived().find("\r\n")) << "no keep-alive in the first hundred checks";
  step();
  ASSERT_TRUE(Eventually([&] { return rover.modem.DataReceived().find("\r\n") != std::string::npos; }, 10000))
      << "the hundred and first check sent its keep-alive line into the call";
  EXPECT_EQ(0, rover.model->GetLinkCheckCounter()) << "the count starts again";
  EXPECT_EQ(1, rover.modem.CountLines("ATD203")) << "the call was never taken as lost";
  EXPECT_TRUE(rover.model->Stop());
  EXPECT_TRUE(base.model->Stop());
  EXPECT_EQ("\r\n", rover.modem.DataReceived()) << "one keep-alive line and nothing else";
}

TEST_F(DataCall, ANumberThatWouldEndTheCommandIsNeverDialled) {
  CallSide rover("number 302\n", rendezvous_, L"COM89", L"COM90");
  for (const wchar_t* bad : {L"123;+CFUN=0", L"12\r\nAT+CFUN=0", L"12\u010AAT+CFUN=0"}) {
    TestSupport::LogCapture log;
    rover.model->Configure(bad, L"", 2, 5, -1, false);
    rover.model->SetWorkMode(BaseGSMModel::Originate);
    rover.model->Start();
    ASSERT_TRUE(Eventually([&] { return log.Text().find(L"no valid dial number") != std::wstring::npos; }, 10000));
    EXPECT_TRUE(rover.model->Stop());
  }
  for (const std::string& line : rover.modem.Lines()) {
    EXPECT_NE(0u, line.rfind("ATD", 0)) << line;
    EXPECT_NE(0u, line.rfind("AT+CFUN", 0)) << line;
  }
}

// The number goes to the module as the user wrote it: blanks and dashes are the module's to
// ignore, and an empty number is dialled too.
TEST_F(DataCall, NumbersAreDialledAsTheyStand) {
  CallSide rover("number 305\n", rendezvous_, L"COM187", L"COM188");
  const std::pair<const wchar_t*, const char*> cases[] = {{L"+49 30 123-456", "ATD+49 30 123-456"}, {L"", "ATD"}};
  for (const auto& c : cases) {
    rover.model->Configure(c.first, L"", 2, 5, -1, false);
    rover.model->SetWorkMode(BaseGSMModel::Originate);
    rover.model->Start();
    ASSERT_TRUE(Eventually([&] { return rover.modem.CountLines(c.second) >= 1; }, 20000)) << c.second;
    EXPECT_TRUE(rover.model->Stop());
  }
}

}  // namespace
