// The receiver device object against the simulated board on its three "sharedmem" ports (and one
// port alone): connect, start of work in its order, epochs and the last solution, the orientation
// reader for the board, the data time-out on a manual clock and the board controller's recovery,
// blocked starts, the NVRAM clean, and a disconnect that sends nothing.

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Recording/DataRecorder.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Support/WaitFor.h"

#include <algorithm>
#include <filesystem>
#include <cmath>

namespace WQRM {
namespace {

constexpr const char* kScenario =
    "position 55.75 37.6 150\n"
    "accuracy 0 fixed 0.01 0.02\n"
    "satellites 9 6\n";

class WQReceiverTest : public Testing::SimulatedBoardTest {
 protected:
  void TearDown() override {
    receiver_.reset();
    Testing::SimulatedBoardTest::TearDown();
  }

  // With `ptyName`, one board port on a pseudo-terminal under that port-map name instead.
  void Board(const std::string& scenario, int channels = 3, const std::wstring& ptyName = L"") {
    sim_ = std::make_unique<GnssSim::Simulator>(Scenario(scenario), simClock_);
    if (!ptyName.empty()) {
      ASSERT_FALSE(sim_->AddSerialChannel("", ptyName).empty());
    } else {
      for (int i = 1; i <= channels; ++i) ASSERT_TRUE(sim_->AddLocalChannel(L"GTA" + std::to_wstring(i)));
    }
    ASSERT_TRUE(sim_->Start());
    ReceiverHost host;
    host.nowMs = [this] { return now_.load(); };
    receiver_ = WQReceiver::Create(host);
  }

  // What the board controller does on its timer for one port, until the port is connected.
  void ConnectPort(int port, const std::wstring& address = L"") {
    receiver_->Connect(address.empty() ? L"sharedmem:GTA" + std::to_wstring(port + 1) : address, port);
    TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(port) != 1; }, 10000);
    ASSERT_EQ(receiver_->GetConnectionWorkerState(port), 2);
    receiver_->CompletePortConnection(port);
    ASSERT_TRUE(receiver_->IsModelConnected(port));
  }

  // Moves the board on by whole epochs until the receiver counted `count` more.
  bool Epochs(int count) {
    const int target = receiver_->GetEpochCount() + count;
    for (int i = 0; i < 300 && receiver_->GetEpochCount() < target; ++i) {
      const int before = receiver_->GetEpochCount();
      simClock_->Advance(1000);
      // The board sends the epoch of the new second on its own thread; the bound only ends a
      // second that brings none.
      TestSupport::WaitFor([&] { return receiver_->GetEpochCount() > before; }, 200);
    }
    return receiver_->GetEpochCount() >= target;
  }

  // The "dm" lines that stop every message of the board (without tag and check value).
  std::size_t StopAllLines() {
    std::size_t count = 0;
    for (const auto& entry : sim_->GetTranscript().Received()) {
      std::string text = entry.bytes;
      if (entry.hasTag && !text.empty() && text[0] == '%') text = text.substr(text.find('%', 1) + 1);
      if (entry.hasChecksum) text = text.substr(0, text.rfind('@'));
      if (text == "dm") ++count;
    }
    return count;
  }

  std::size_t FirstIndexOf(const std::string& part, const std::string& channel = "dev/ser/a") {
    const auto received = sim_->GetTranscript().Received(channel);
    for (std::size_t i = 0; i < received.size(); ++i)
      if (received[i].bytes.find(part) != std::string::npos) return i;
    return received.size();
  }

  std::atomic<std::int64_t> now_{1000};
  std::unique_ptr<WQReceiver> receiver_;
};

TEST_F(WQReceiverTest, ThreePortsStartWorkAndDeliverTheBoardsEpochs) {
  Board(kScenario);
  for (int port : {Command, RawData, Corrections}) ConnectPort(port);
  EXPECT_EQ(receiver_->GetPortStatus(RawData), 2);
  EXPECT_FALSE(receiver_->IsPortConnected(Command));  // not before the work started
  ASSERT_TRUE(receiver_->StartWork());
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverWorking);
  EXPECT_TRUE(receiver_->IsPortConnected(Command));

  // Board information first, then the messages: the orientation message of a full board is "MR".
  const std::size_t info = FirstIndexOf("/rcv/model");
  const std::size_t messages = FirstIndexOf("em,");
  const std::size_t total = sim_->GetTranscript().Received("dev/ser/a").size();
  EXPECT_LT(info, messages);
  EXPECT_LT(messages, total);
  EXPECT_LT(FirstIndexOf("/msg/bwx/MR"), total);
  EXPECT_EQ(receiver_->GetOrientationManager().GetReader()->GetMessageId(), "MR");
  // Nothing of the start goes to the other two ports.
  EXPECT_EQ(FirstIndexOf("em,", "dev/ser/b"), sim_->GetTranscript().Received("dev/ser/b").size());

  ASSERT_TRUE(Epochs(3));
  boost::intrusive_ptr<IEpochSolution> solution = receiver_->GetLastSolution();
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->GetPositionSolution().solutionType, SOLUTION_RTK_FIXED);
  EXPECT_NEAR(solution->GetPositionSolution().position[0], 55.75, 1e-4);
  EXPECT_NEAR(solution->GetPositionSolution().position[1], 37.6, 1e-4);
  EXPECT_NEAR(solution->GetPositionSolution().position[2], 150, 1);

  AttitudeTriple angles;
  EXPECT_TRUE(receiver_->GetOrientationManager().GetReader()->GetOrientation(angles));

  receiver_->CacheLastEpoch();
  EXPECT_TRUE(receiver_->GetCachedEpoch());
  receiver_->Disconnect(true);
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverIdle);
  EXPECT_FALSE(receiver_->GetLastSolution());  // outside Working
  EXPECT_FALSE(receiver_->IsModelConnected(RawData));
  EXPECT_FALSE(receiver_->IsModelConnected(Command));
}

TEST_F(WQReceiverTest, ABoardWithoutOrientationGetsTheVgReaderOnOnePort) {
  Board(std::string(kScenario) + "param /par/rcv/model ORVANTE1\nwaypoint 100 55.76 37.6 150\n", 1);
  receiver_->SetThreePortMode(false);
  ConnectPort(Command);
  EXPECT_TRUE(receiver_->IsModelConnected(Corrections));  // every port number is the command port
  ASSERT_TRUE(receiver_->StartWork());
  EXPECT_EQ(receiver_->GetOrientationManager().GetReader()->GetMessageId(), "VG");
  EXPECT_LT(FirstIndexOf("/msg/bwx/VG"), sim_->GetTranscript().Received("dev/ser/a").size());
  ASSERT_TRUE(Epochs(3));
  AttitudeTriple angles;
  ASSERT_TRUE(receiver_->GetOrientationManager().GetReader()->GetOrientation(angles));
  EXPECT_LT(std::min(angles.heading, 360 - angles.heading), 1.0);  // due north
}

TEST_F(WQReceiverTest, OnePseudoTerminalInOnePortModeServesEveryPortNumber) {
  Board(kScenario, 1, L"COM47");
  receiver_->SetThreePortMode(false);
  ConnectPort(Command, L"serial:COM47:115200");
  EXPECT_TRUE(receiver_->IsModelConnected(RawData));
  EXPECT_EQ(receiver_->GetReceiverModel(Corrections), receiver_->GetReceiverModel(Command));
  ASSERT_TRUE(receiver_->StartWork());
  ASSERT_TRUE(Epochs(2));
  boost::intrusive_ptr<IEpochSolution> solution = receiver_->GetLastSolution();
  ASSERT_TRUE(solution);
  EXPECT_NEAR(solution->GetPositionSolution().position[0], 55.75, 1e-4);
  receiver_->Disconnect(true);
  EXPECT_FALSE(receiver_->IsPortConnected(RawData));  // follows the command port
}

TEST_F(WQReceiverTest, SilentBoardTimesOutAfterFifteenSecondsAndTheControllersCheckRestartsIt) {
  Board(kScenario, 1);
  ConnectPort(Command);
  ASSERT_TRUE(receiver_->StartWork());
  ASSERT_TRUE(Epochs(1));
  // The board's output is switched off from the test side; it still answers commands.
  sim_->WithBoard([this](GnssSim::Board& board) { board.OnInput("dev/ser/a", "dm\n", simClock_->NowMs()); });
  const int before = receiver_->GetEpochCount();
  simClock_->Advance(3000);
  ASSERT_TRUE(sim_->Sync());
  EXPECT_LE(receiver_->GetEpochCount(), before + 1);  // at most one already under way

  receiver_->GetEpochListener().Touch();
  now_ += WQReceiver::kDataTimeoutMs - 1;
  {
    TestSupport::LogCapture log(Util::LogGnssReceiver);
    EXPECT_FALSE(receiver_->IsDataTimedOut());
    EXPECT_EQ(log.TextNow().find(L"RECEIVER DATA TIMEOUT"), std::wstring::npos);
    now_ += 1;
    EXPECT_TRUE(receiver_->IsDataTimedOut());
    const std::wstring text = log.TextNow();
    EXPECT_NE(text.find(L"---RECEIVER DATA TIMEOUT!!!--- (15000)\n"), std::wstring::npos) << Util::WideToUtf8(text);
  }

  // The board controller: an empty command answered, then the streams restarted.
  std::string reply;
  ASSERT_EQ(receiver_->GetReceiverManager().ExecuteCommand("", reply), 1);
  receiver_->StopDataStreams(true);
  EXPECT_FALSE(receiver_->IsDataTimedOut());  // Stopping
  receiver_->ConfigureOutputMessages();
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverWorking);
  EXPECT_FALSE(receiver_->IsDataTimedOut());  // touched by the configuration
  EXPECT_TRUE(Epochs(2));
}

// A disconnect undoes the registrations whether or not a start made them: the epoch listener's
// unregistration (and its reset) runs on every disconnect.
TEST_F(WQReceiverTest, EveryDisconnectUnregistersTheListeners) {
  Board(kScenario, 1);
  for (int round = 0; round < 2; ++round) {
    TestSupport::LogCapture log(Util::LogGnssReceiver);
    receiver_->Disconnect(false);
    const std::wstring text = log.TextNow();
    EXPECT_NE(text.find(L"EpochListener::Unregister\n"), std::wstring::npos) << Util::WideToUtf8(text);
  }
}

TEST_F(WQReceiverTest, ClosingStartsAreRefusedWithTheStateKept) {
  Board(kScenario, 1);
  ConnectPort(Command);
  receiver_->BeginClosing();
  EXPECT_FALSE(receiver_->StartWork());
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverIdle);
  EXPECT_EQ(FirstIndexOf("em,"), sim_->GetTranscript().Received("dev/ser/a").size());
  receiver_->Connect(L"sharedmem:GTA1", Command);  // nothing once closing began
  EXPECT_TRUE(receiver_->IsModelConnected(Command));
}

TEST_F(WQReceiverTest, NvramCleanRecordsItsTimeAndDisconnects) {
  Board(kScenario, 1);
  EXPECT_EQ(receiver_->GetNvramCleanAge(), 0);
  EXPECT_FALSE(receiver_->ResetReceiver());  // not connected: nothing went out
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverIdle);
  ConnectPort(Command);
  ASSERT_TRUE(receiver_->StartWork());
  ASSERT_TRUE(receiver_->CleanNVRAM());
  EXPECT_FALSE(WaitForReceived("init,/dev/nvm/a", 1).empty());
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverIdle);
  EXPECT_FALSE(receiver_->IsModelConnected(Command));
  now_ += 2500;
  EXPECT_EQ(receiver_->GetNvramCleanAge(), 2500);
  receiver_->ClearNvramCleanTime();
  EXPECT_EQ(receiver_->GetNvramCleanAge(), 0);
}

TEST_F(WQReceiverTest, ADisconnectWithoutStoppingTheOutputSendsNothing) {
  Board(kScenario, 1);
  ConnectPort(Command);
  ASSERT_TRUE(receiver_->StartWork());
  ASSERT_TRUE(Epochs(1));
  const std::size_t stops = StopAllLines() + ReceivedWith("dm,").size();
  const std::size_t resets = ReceivedWith("set,reset").size();
  receiver_->Disconnect(false);
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverIdle);
  EXPECT_FALSE(receiver_->IsModelConnected(Command));
  // Whatever was under way may still arrive; no closing command may. (A line the port took
  // before it closed reaches the board within this wait even on a loaded machine.)
  EXPECT_FALSE(TestSupport::WaitFor(
      [&] { return StopAllLines() + ReceivedWith("dm,").size() > stops || ReceivedWith("set,reset").size() > resets; },
      500));
}

TEST_F(WQReceiverTest, ThePortLogsHoldExactlyWhatTheBoardSentAndHeard) {
  Board(kScenario, 2);
  std::filesystem::create_directories(Util::WideToUtf8(Util::GetDataDirectory()));
  receiver_->GetStreamLogger(Command)->SetLogOutput(true);
  receiver_->GetStreamLogger(RawData)->SetLogInput(true);
  EXPECT_EQ(receiver_->GetStreamLogger(7)->GetPrefix(), "");
  EXPECT_EQ(receiver_->GetStreamLogger(7), receiver_->GetStreamLogger(7));
  EXPECT_FALSE(receiver_->GetStreamLogger(7)->GetModel());
  ConnectPort(Command);
  ConnectPort(RawData);
  ASSERT_TRUE(receiver_->StartWork());
  ASSERT_TRUE(Epochs(2));
  const char line[] = "%77%print,/par/rcv/model\r\n";
  ASSERT_TRUE(receiver_->GetReceiverModel(RawData)->Write(line, sizeof line - 1));
  ASSERT_FALSE(WaitForReceived("%77%print,/par/rcv/model", 1).empty());
  receiver_->Disconnect(false);

  const std::string data = Util::WideToUtf8(Util::GetDataDirectory());
  const std::string output = Read(data.substr(root_.size() + 1) + "/cmd_gnss_data.log");
  const std::string sent = sim_->GetTranscript().SentBytes("dev/ser/a");
  ASSERT_GT(output.size(), 200u);
  EXPECT_NE(sent.find(output), std::string::npos);  // one unbroken run of the board's bytes
  EXPECT_EQ(Read(data.substr(root_.size() + 1) + "/raw_gnss_data.log"), std::string(line, sizeof line - 1));
}

TEST_F(WQReceiverTest, ThePortLogKeepsNoPasswordTheBoardWasSent) {
  Board(kScenario, 1);
  std::filesystem::create_directories(Util::WideToUtf8(Util::GetDataDirectory()));
  receiver_->GetStreamLogger(Command)->SetLogInput(true);
  ConnectPort(Command);
  ASSERT_EQ(receiver_->GetReceiverModel(Command)->SendCommand("set,/par/net/tcpcl/a/pass,s3cret"), 1);
  const auto received = WaitForReceived("/par/net/tcpcl/a/pass", 1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_NE(received[0].bytes.find(",s3cret"), std::string::npos);  // the board gets the value
  receiver_->Disconnect(false);

  const std::string data = Util::WideToUtf8(Util::GetDataDirectory());
  const std::string input = Read(data.substr(root_.size() + 1) + "/cmd_gnss_data.log");
  EXPECT_NE(input.find("set,/par/net/tcpcl/a/pass,***"), std::string::npos) << input;
  EXPECT_EQ(input.find("s3cret"), std::string::npos) << input;
}

TEST_F(WQReceiverTest, UnknownDataLoggingSwitchedOnBeforeTheConnectCatchesSpoiledFrames) {
  Board(std::string(kScenario) + "fault 2 checksum 20\n", 1);
  std::filesystem::create_directories(Util::WideToUtf8(Util::GetProgramDirectory()));
  receiver_->GetStreamLogger(Command)->SetLogUnknownData(true);
  ConnectPort(Command);
  ASSERT_TRUE(receiver_->StartWork());
  ASSERT_TRUE(Epochs(4));
  const std::string program = Util::WideToUtf8(Util::GetProgramDirectory());
  EXPECT_FALSE(Read(program.substr(root_.size() + 1) + "/gnss_unknown_data.log").empty());
}

TEST_F(WQReceiverTest, PortNumbersOutsideTheThreeAnswerNothingOrThrow) {
  Board("", 1);
  EXPECT_FALSE(receiver_->IsPortConnected(3));
  EXPECT_EQ(receiver_->GetPortStatus(-1), 0);
  EXPECT_THROW(receiver_->GetReceiverModel(3), std::out_of_range);
  EXPECT_FALSE(receiver_->SetAsicFreq(0, false));
}

}  // namespace
}  // namespace WQRM

namespace WQRM {
namespace {

TEST_F(WQReceiverTest, StartOfOutputWritesTheStartParametersThenPollsAndOrdersTheMessages) {
  Board(kScenario);
  for (int port : {Command, RawData, Corrections}) ConnectPort(port);
  ASSERT_TRUE(receiver_->StartWork());
  const std::size_t info = FirstIndexOf("print,/par/rcv/ver/boot");
  const std::size_t mode = FirstIndexOf("set,/par/pos/pd/mode,extrap");
  const std::size_t event = FirstIndexOf("set,/par/dev/event/a/in,on");
  const std::size_t antenna = FirstIndexOf("set,/par/ref/ant/id,KLVORVANTE_YQ   NONE");
  const std::size_t orientation = FirstIndexOf("set,pos/orient,on");
  const std::size_t messages = FirstIndexOf("em,");
  EXPECT_LT(info, mode);
  EXPECT_LT(mode, event);
  EXPECT_LT(event, antenna);
  EXPECT_LT(antenna, orientation);
  EXPECT_LT(orientation, messages);
  EXPECT_LT(messages, sim_->GetTranscript().Received("dev/ser/a").size());
  EXPECT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& entry) { return entry.bytes.find("print,/par/ant/curinp") != std::string::npos; },
      5000));
  EXPECT_LT(orientation, FirstIndexOf("print,/par/ant/curinp"));
  EXPECT_EQ(sim_->Parameter("/par/pos/orient"), "on");

  // The RTK engine listener was registered with the start: the engines arrive once asked for.
  ASSERT_TRUE(receiver_->GetRtkMultiEngine().StartDefault());
  ASSERT_TRUE(Epochs(2));
  std::vector<RtkEngineRecord> engines;
  EXPECT_TRUE(receiver_->GetRtkMultiEngine().GetEngineRecords(engines));
  EXPECT_EQ(engines.size(), 1u);  // the board runs one engine unless told otherwise
}

TEST_F(WQReceiverTest, AsicFrequencyIsWrittenAndOnlyAChangeResetsTheBoard) {
  Board(kScenario, 1);
  ConnectPort(Command);
  ASSERT_TRUE(receiver_->StartWork());
  EXPECT_TRUE(receiver_->SetAsicFreq(16.5, false));
  EXPECT_EQ(sim_->Parameter("/par/asic/frq"), "16.5");
  EXPECT_FALSE(receiver_->SetAsicFreq(-1, false));
  // The board runs at 60 already: nothing is written, nothing reset.
  const std::size_t writes = ReceivedWith("set,asic/frq").size();
  EXPECT_FALSE(receiver_->SetAsicFreq(60, true));
  EXPECT_EQ(ReceivedWith("set,asic/frq").size(), writes);
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverWorking);
  EXPECT_TRUE(receiver_->SetAsicFreq(16.8, true));
  EXPECT_EQ(ReceivedWith("set,asic/frq,16.800000000000001").size(), 1u);
  EXPECT_EQ(WaitForReceived("set,reset,yes", 1).size(), 1u);  // sent without a reply wait
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverIdle);
}

}  // namespace
}  // namespace WQRM

namespace WQRM {
namespace {

TEST_F(WQReceiverTest, TheOrientationMessageAloneIsSwitchedOnAndOffAndTheImuCalibrationFollowsTheBoard) {
  Board(std::string(kScenario) + "param /par/dev/imu/calib off\n", 1);
  OrientationManager& orientation = receiver_->GetOrientationManager();
  EXPECT_EQ(orientation.SetImuCalibration(true), 2);  // no connection: the code passes through
  ConnectPort(Command);
  EXPECT_FALSE(orientation.Start());  // the dummy reader before the start of work
  EXPECT_TRUE(ReceivedWith("em,").empty());
  ASSERT_TRUE(receiver_->StartWork());

  const std::size_t enables = ReceivedWith("em,,{/msg/bwx/MR").size();
  ASSERT_TRUE(orientation.Start());
  const auto enabled = ReceivedWith("em,,{/msg/bwx/MR");
  ASSERT_EQ(enabled.size(), enables + 1);
  EXPECT_NE(enabled.back().bytes.find("/msg/bwx/MR:0.1}"), std::string::npos) << enabled.back().bytes;
  ASSERT_TRUE(Epochs(2));
  EXPECT_FALSE(std::isnan(orientation.GetHeading()));
  orientation.Stop();
  const auto disabled = ReceivedWith("dm,,{/msg/bwx/MR");
  ASSERT_FALSE(disabled.empty());
  EXPECT_NE(disabled.back().bytes.find("dm,,{/msg/bwx/MR}"), std::string::npos) << disabled.back().bytes;

  EXPECT_FALSE(orientation.IsImuCalibrationOn());
  EXPECT_EQ(orientation.SetImuCalibration(true), 1);
  EXPECT_EQ(sim_->Parameter("/par/dev/imu/calib"), "on");
  EXPECT_TRUE(orientation.IsImuCalibrationOn());
  for (const char* text : {"off", "On", "on "}) {
    sim_->SetParameter("/par/dev/imu/calib", text);
    EXPECT_FALSE(orientation.IsImuCalibrationOn()) << '"' << text << '"';
  }
  EXPECT_EQ(orientation.SetImuCalibration(false), 1);
  EXPECT_EQ(sim_->Parameter("/par/dev/imu/calib"), "off");
}

TEST_F(WQReceiverTest, ABoardWithoutTheImuCalibrationRefusesIt) {
  Board(kScenario, 1);
  ConnectPort(Command);
  EXPECT_EQ(receiver_->GetOrientationManager().SetImuCalibration(true), 0);
  EXPECT_FALSE(receiver_->GetOrientationManager().IsImuCalibrationOn());
}

}  // namespace
}  // namespace WQRM

namespace WQRM {
namespace {

TEST_F(WQReceiverTest, ANewCommandPortConnectionStopsEverythingFirstAndTheOtherPortsNever) {
  Board(kScenario);
  for (int port : {Command, RawData, Corrections}) ConnectPort(port);
  ASSERT_TRUE(receiver_->StartWork());
  const std::size_t stops = StopAllLines();
  receiver_->Connect(L"sharedmem:GTA2", RawData);  // connected already: nothing happens
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverWorking);
  EXPECT_TRUE(receiver_->IsModelConnected(Corrections));
  EXPECT_EQ(StopAllLines(), stops);

  receiver_->Connect(L"sharedmem:GTA1", Command);
  EXPECT_EQ(receiver_->GetPortStatus(Command), ReceiverIdle);
  EXPECT_FALSE(receiver_->IsModelConnected(RawData));
  EXPECT_FALSE(receiver_->IsModelConnected(Corrections));
  EXPECT_TRUE(TestSupport::WaitFor([&] { return StopAllLines() > stops; }));  // the output was stopped first
  // The new connection's worker is connecting once Connect returns; its end is the signal.
  TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(Command) != 1; }, 10000);
  EXPECT_EQ(receiver_->GetConnectionWorkerState(Command), 2);
}

TEST_F(WQReceiverTest, DestroyingAWorkingReceiverStopsTheBoardsOutput) {
  Board(kScenario, 1);
  ConnectPort(Command);
  ASSERT_TRUE(receiver_->StartWork());
  const std::size_t stops = StopAllLines();
  receiver_.reset();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return StopAllLines() > stops; }));
}

TEST_F(WQReceiverTest, EachReceiverRecordsThroughItsOwnPortsAndTakesTheRecordingWithIt) {
  Board(kScenario, 1);
  ConnectPort(Command);
  ASSERT_TRUE(receiver_->StartWork());
  DataRecorder& recorder = receiver_->GetDataRecorder();
  EXPECT_EQ(&recorder, &receiver_->GetDataRecorder());
  EXPECT_EQ(recorder.GetEpochCount(DataRecorder::ReceiverMemory), 2147483647);  // nothing polled yet
  ASSERT_TRUE(recorder.StartDataRecording(L"Survey1", false, 1.0, 0, {}, DataRecorder::ReceiverMemory));
  EXPECT_LT(FirstIndexOf("set,/cur/file/a,Survey1"), sim_->GetTranscript().Received("dev/ser/a").size());
  // A second receiver starts with a recorder of its own that knows no recording.
  std::unique_ptr<WQReceiver> other = WQReceiver::Create();
  EXPECT_NE(&other->GetDataRecorder(), &recorder);
  EXPECT_FALSE(other->GetDataRecorder().HasRecorder(DataRecorder::ReceiverMemory));
  EXPECT_TRUE(recorder.HasRecorder(DataRecorder::ReceiverMemory));
  // The recorder goes with its receiver while it still polls the board.
  receiver_.reset();
  other.reset();
}

}  // namespace
}  // namespace WQRM
