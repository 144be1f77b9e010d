/*
 * Drives the receiver controllers by calling their timer methods by hand against a scripted
 * receiver that logs each request. The board controller brings up port after port, starts the
 * board's work, and probes or drops a link whose data has stopped; the state and antenna
 * controllers act only while the board works. The receiver is reached through two globals, which
 * the fixture sets and clears. Other tests cover the choice of connection mode, registration with
 * a timer and the writing of calibration values.
 */
#include "Core/Controllers/GnssControllers.h"

#include <cmath>
#include <future>

#include "Core/Controllers/GnssReceiverLink.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/ControllerFakes.h"
#include "Core/tests/CoreTestKit.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Timers/ITimerService.h"
#include "Utils/Timers/TimerService.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace CoreTest {
namespace {

// A receiver whose ports connect in two ticks (idle → connecting → established) and whose data
// can be made to stop; it records what the controllers asked of it.
class ScriptedReceiver : public Core::IGnssReceiverLink, public Core::IReceiverPortHost {
 public:
  bool IsUpdatingFirmware() override { return updating; }
  // A port's model counts as connected only after CompleteConnection, whereas the connection state
  // runs 0 idle, 1 connecting, 2 established and back to 0 on completion.
  bool IsPortModelConnected(int port) override { return model[port]; }
  bool IsPortConnected(int port) override { return model[port]; }
  int GetPortConnectionState(int port) override { return connection[port]; }
  // The port stays at 1 until Progress moves it on, so a controller cannot complete it within the
  // same tick.
  void Connect(int port, const std::wstring& address) override {
    log.push_back("connect " + std::to_string(port) + " " + Util::WideToUtf8(address));
    connection[port] = 1;
  }
  // Differs from Connect in the logged word alone, which lets a test tell which of the two was
  // asked for.
  void OpenPort(int port, const std::wstring& address) override {
    log.push_back("open " + std::to_string(port) + " " + Util::WideToUtf8(address));
    connection[port] = 1;
  }
  void CompleteConnection(int port) override {
    log.push_back("complete " + std::to_string(port));
    model[port] = true;
    connection[port] = 0;
  }
  bool StartWork() override { return acceptsWork; }
  void OnReceiverWorkStarted() override { log.push_back("work started"); }
  // Logs the board state at the moment of the call, so a test can prove that the radio is set up
  // before the state becomes 2.
  void ApplyUhfLinkSettings() override { log.push_back("uhf link in state " + std::to_string(boardState)); }
  long long MillisecondsSinceNvramClear() override { return sinceNvram; }
  // -1 stands for no clear on record, which is also the starting value.
  void ForgetNvramClear() override { sinceNvram = -1; }
  void RegisterBluetoothVirtualPort() override {}
  bool IsBluetoothVirtualPortRegistered() override { return virtualPort; }
  bool IsDataTimedOut() override { return silent; }
  bool ProbeCommandPort() override {
    log.push_back("probe");
    return answersProbe;
  }
  void RestartDataStreams() override { log.push_back("restart streams"); }
  void DisconnectWithoutClosing() override {
    log.push_back("disconnect");
    // The connection states are already 0 for completed ports, so clearing the models is enough
    // for the next ticks to connect again. The silence ends with the old link.
    for (bool& port : model) port = false;
    silent = false;
  }
  void SetControllerPortRate(const std::string& name, int rate) override {
    log.push_back("rate " + name + " " + std::to_string(rate));
  }
  void SetControllerPortRtsCts(const std::string& name) override { log.push_back("rtscts " + name); }
  bool ReadBoardTemperature(double& degrees) override {
    degrees = 41.5;
    return true;
  }
  int ReadAntennaInput() override { return antennaInput; }
  std::wstring InternalAntennaId() override { return L"INT-ANT"; }
  void SetReferenceAntennaId(const std::wstring& id) override { log.push_back("antenna " + Util::WideToUtf8(id)); }
  int GetGnssBoardState() override { return boardState; }
  void SetGnssBoardState(int state) override {
    // Records changes only; storing the same state again leaves no trace in the history.
    if (state != boardState) states.push_back(state);
    boardState = state;
  }
  void SetBoardTemperature(double degrees) override { temperature = degrees; }
  void SetAntennaInput(int input) override { storedInput = input; }
  void SetControllingMode(int value) override { mode = value; }
  // Logs the stored mode, so the mode has to be set before it is applied for the right number to
  // appear.
  void ApplyControllingMode() override { log.push_back("apply mode " + std::to_string(mode)); }
  void StopAndEndSurvey() override { log.push_back("end survey"); }
  // Port host.
  int GetControllingMode() override { return mode; }
  int GetCurrentInputKind() override { return 1; }
  void SetCurrentInputKind(int) override {}
  int GetCurrentOutputKind() override { return 1; }
  void SetCurrentOutputKind(int) override {}
  void ConfigureReceiverPortInput(int, const std::string&) override {}
  void ConfigureReceiverPortOutput(int, int, const std::string&) override {}

  // Moves every connecting port to established, as the receiver's threads would.
  void Progress() {
    for (int& state : connection)
      if (state == 1) state = 2;
  }

  bool updating = false, acceptsWork = true, virtualPort = false, silent = false, answersProbe = false;
  bool model[3] = {false, false, false};
  int connection[3] = {0, 0, 0};
  long long sinceNvram = -1;
  int antennaInput = 1, storedInput = 0, boardState = 0, mode = 1;
  double temperature = 0;
  std::vector<int> states;
  std::vector<std::string> log;
};

class GnssControllersTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    // One object plays both the link and the port host, so port states and requests end up in the
    // same log and their order can be compared.
    Core::SetGnssReceiverLink(&receiver);
    Core::SetReceiverPortHost(&receiver);
  }
  void TearDown() override {
    Core::SetReceiverPortHost(nullptr);
    Core::SetGnssReceiverLink(nullptr);
    CoreSettingsTest::TearDown();
  }
  void Tick(GnssBoardController& board) {
    // The controller runs first and the receiver moves on afterwards, so a port connected in one
    // tick is found established in the next.
    board.OnTimer();
    receiver.Progress();
  }
  ScriptedReceiver receiver;
};

TEST_F(GnssControllersTest, BoardComesUpPortByPortAndASilentLinkIsRebuilt) {
  GnssBoardController board;
  TestSupport::LogCapture log;
  Util::Logger& logger = Util::Logger::Instance();
  // The logger is shared by the whole program, so the switches are remembered here and put back at
  // the end.
  const bool receiverWasOn = logger.IsCategoryEnabled(5);
  const bool controllerWasOn = logger.IsCategoryEnabled(6);
  logger.EnableCategory(5, true);
  logger.EnableCategory(6, true);
  Tick(board);  // connect 0
  Tick(board);  // established: complete, start work
  EXPECT_EQ(receiver.boardState, 2);
  // The start of work writes no line of its own: the next one is the raw-data port's, in the same
  // tick (what shows a reader of the trace that the board works).
  EXPECT_EQ(log.Text(), L"GnssBoardController: Connect: 0\nGnssBoardController: Connect: 1\n");
  Tick(board);  // connect 1
  Tick(board);  // complete 1
  Tick(board);  // open 2 after the raw-data port
  Tick(board);
  // The board state is still 1 when the radio is set up, and the port rate and flow control are
  // set between the second port's completion and the opening of the third.
  EXPECT_EQ(receiver.log,
            (std::vector<std::string>{"connect 0 sharedmem:GTA1", "complete 0", "work started", "uhf link in state 1",
                                      "connect 1 sharedmem:GTA2",
                                      "complete 1", "rate /dev/ser/a 460800", "rtscts /dev/ser/a",
                                      "open 2 sharedmem:GTA3", "complete 2"}));
  EXPECT_NE(log.Text().find(L"GnssBoardController: Connect: 0"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"GnssBoardController: Open: 2"), std::wstring::npos);

  // The board goes silent and answers the probe: only the streams restart.
  receiver.log.clear();
  // Restarting the streams does not end the silence in this receiver, so the tick after this one
  // finds it silent again without further setup.
  receiver.silent = true;
  receiver.answersProbe = true;
  Tick(board);
  EXPECT_EQ(receiver.log, (std::vector<std::string>{"probe", "restart streams"}));
  // It goes silent and does not answer: dropped, then rebuilt by the next ticks.
  receiver.log.clear();
  receiver.answersProbe = false;
  Tick(board);
  // State 0 shows that the whole link was dropped, which cleared all three port models.
  EXPECT_EQ(receiver.boardState, 0);
  EXPECT_NE(log.Text().find(L"GnssBoardController::CheckCommandPort:disconnect"), std::wstring::npos);
  // One tick connects the command port and the next completes it and starts the work, as at the
  // beginning.
  Tick(board);
  Tick(board);
  EXPECT_EQ(receiver.boardState, 2);
  EXPECT_EQ(receiver.states, (std::vector<int>{1, 2, 0, 1, 2}));
  logger.EnableCategory(5, receiverWasOn);
  logger.EnableCategory(6, controllerWasOn);
}

TEST_F(GnssControllersTest, SwitchesNvramPauseAndExternalLinks) {
  GnssBoardController board;
  // With this setting off the tick leaves the ports alone.
  Settings::SetValueTextById("Stng/Temporary/MainController/UpdateCmdPort", L"off", Settings::kDeferChange);
  Tick(board);
  EXPECT_TRUE(receiver.log.empty());
  Settings::SetValueTextById("Stng/Temporary/MainController/UpdateCmdPort", L"on", Settings::kDeferChange);
  // After the board's memory is cleared the controller holds back for a time: 5000 ms is still too
  // early, 7000 ms is enough.
  receiver.sinceNvram = 5000;
  Tick(board);
  EXPECT_TRUE(receiver.log.empty());  // the board is still restarting
  receiver.sinceNvram = 7000;
  Tick(board);
  EXPECT_EQ(receiver.log.size(), 1u);
  EXPECT_EQ(receiver.boardState, 1);  // connecting

  // The same controller now finds another receiver through the globals, so it must not hold on to
  // the first one. This object is local, and the fixture's teardown clears both globals.
  ScriptedReceiver external;
  external.mode = 2;
  Core::SetGnssReceiverLink(&external);
  Core::SetReceiverPortHost(&external);
  Settings::SetValueTextById("Stng/Connection/ReceiverConnectionType", L"Bluetooth", Settings::kDeferChange);
  // Called without Tick, which would move the fixture's own receiver and not this one.
  board.OnTimer();
  EXPECT_TRUE(external.log.empty());  // no virtual port yet
  external.virtualPort = true;
  board.OnTimer();
  EXPECT_EQ(external.log, std::vector<std::string>{"connect 0 virtser:COM0:0"});
  // Working with an external receiver, only the command port is looked after.
  external.Progress();
  board.OnTimer();
  board.OnTimer();
  EXPECT_EQ(external.log.back(), "uhf link in state 1") << "the radio is set up again before the board counts as working";
}

TEST_F(GnssControllersTest, TemperatureAndAntennaInput) {
  GnssStateController state;
  GnssAntennaController antenna;
  TestSupport::LogCapture log;
  Util::Logger& logger = Util::Logger::Instance();
  const bool receiverWasOn = logger.IsCategoryEnabled(5);
  logger.EnableCategory(5, true);
  state.OnTimer();
  // While the board is not working the temperature is stored as not a number instead of being
  // read, and the antenna input is left alone.
  EXPECT_TRUE(std::isnan(receiver.temperature));
  antenna.OnTimer();
  EXPECT_TRUE(receiver.log.empty());
  receiver.boardState = 2;
  state.OnTimer();
  EXPECT_EQ(receiver.temperature, 41.5);
  // The first read applies input 1, the next applies the change to 2, and the last finds nothing
  // new. That makes two log entries from three calls.
  antenna.OnTimer();
  receiver.antennaInput = 2;
  antenna.OnTimer();
  antenna.OnTimer();
  EXPECT_EQ(receiver.log.size(), 2u);
  EXPECT_EQ(receiver.log[0], "antenna INT-ANT");
  // Only the prefix is compared, so the test does not depend on which id the second input yields.
  EXPECT_EQ(receiver.log[1].rfind("antenna ", 0), 0u);
  EXPECT_EQ(receiver.storedInput, 2);
  // Each applied input maps the antenna height again, so the board's pole-tip correction uses the
  // phase centre of the antenna now in use; an input that stays puts nothing through.
  const std::wstring text = log.Text();
  const std::wstring mapped = L"MapperModel::ExecuteMapper by setting: Stng/Antenna/measured_height\n";
  std::size_t count = 0;
  // Counts the mapping lines in the trace by searching on from just behind the start of each hit.
  for (std::size_t at = text.find(mapped); at != std::wstring::npos; at = text.find(mapped, at + 1)) ++count;
  EXPECT_EQ(count, 2u) << Util::WideToUtf8(text);
  logger.EnableCategory(5, receiverWasOn);
}

// A read made while the close has asked the timer to stop is still the input: it is applied
// and stored like any other.
TEST_F(GnssControllersTest, AnAntennaReadDuringTheCloseIsAppliedAndStored) {
  receiver.boardState = 2;
  receiver.antennaInput = 2;
  GnssAntennaController antenna;
  Util::TimerService timer("AntennaTimer", Util::kCoreTimerToleranceMs);
  std::promise<void> ran;
  int owner = 0;
  timer.AddTimer(10, Util::TimerCallback(
                         [&] {
                           // The stop is requested inside the callback and ahead of the read, so
                           // the read is sure to happen while the timer is closing.
                           timer.RequestStop();
                           antenna.OnTimer();
                           // A promise accepts its value once, so the test relies on the stop
                           // request to prevent a second run.
                           ran.set_value();
                         },
                         &owner));
  timer.Start();
  ran.get_future().wait();
  // The callback refers to locals, among them the promise, which is declared after the timer and
  // so destroyed before it. The timer is therefore stopped here and not left to its destructor.
  timer.Stop(0);
  ASSERT_EQ(receiver.log.size(), 1u);
  EXPECT_EQ(receiver.log[0].rfind("antenna ", 0), 0u);
  EXPECT_EQ(receiver.storedInput, 2);
}

TEST_F(GnssControllersTest, ConnectionModesByKindAndChangesWithPausedTimers) {
  // Kinds 1 and 2 keep the internal receiver, and kind 4 keeps the external one. Kind 3 forces the
  // external receiver and rewrites the stored setting to match. Kind 5 gives mode 0 and leaves the
  // setting as it was.
  const struct {
    int kind;
    const wchar_t* setting;
    int mode;
    const wchar_t* stored;
  } cases[] = {{1, L"InternalReceiver", 1, L"InternalReceiver"}, {4, L"ExternalReceiver", 2, L"ExternalReceiver"},
               {2, L"InternalReceiver", 1, L"InternalReceiver"}, {3, L"InternalReceiver", 2, L"ExternalReceiver"},
               {5, L"InternalReceiver", 0, L"InternalReceiver"}};
  for (const auto& c : cases) {
    // Stored again for each case, because initialising may have rewritten it in the one before.
    Settings::SetValueTextById("Stng/Common/ConnectionMode", c.setting, Settings::kStoreWithoutMapping);
    InitConnectionMode(c.kind);
    EXPECT_EQ(receiver.mode, c.mode) << c.kind;
    EXPECT_EQ(Settings::GetValueTextById("Stng/Common/ConnectionMode"), c.stored) << c.kind;
  }
  RecordingTimers mainTimer;
  RecordingTimers lazyTimer;
  receiver.mode = 1;
  ChangeConnectionModeWithTimers(1, 1, mainTimer, lazyTimer);
  EXPECT_TRUE(receiver.log.empty());  // already in force: not even the survey ends
  ChangeConnectionModeWithTimers(1, 2, mainTimer, lazyTimer);
  EXPECT_EQ(receiver.mode, 2);
  EXPECT_EQ(receiver.log, (std::vector<std::string>{"end survey", "apply mode 2"}));
  // The main timer is paused and waited for before the change and resumed after it, so its
  // callbacks do not run in the middle of the switch.
  EXPECT_EQ(mainTimer.events, (std::vector<std::string>{"pause", "wait 10000", "resume"}));
  receiver.log.clear();
  // Kind 3 stays with the external receiver, so a request for mode 1 does nothing although mode 2
  // is in force.
  ChangeConnectionModeWithTimers(3, 1, mainTimer, lazyTimer);
  EXPECT_TRUE(receiver.log.empty());
}

TEST_F(GnssControllersTest, RegistrationAndCalibrationValues) {
  GnssControllers controllers;
  RecordingTimers timer;
  controllers.Run(timer);
  const std::vector<int> periods = timer.Periods();
  ASSERT_GE(periods.size(), 12u);
  EXPECT_EQ(std::vector<int>(periods.begin(), periods.begin() + 3), (std::vector<int>{1000, 1000, 1000}));
  controllers.Stop(timer);
  // Four removals cover at least twelve registrations, since timers are removed by owner and an
  // owner may have several. The communication controller goes last.
  EXPECT_EQ(timer.removed.size(), 4u);
  EXPECT_EQ(timer.removed.back(), &controllers.Comm());

  // The first argument selects the internal (1) or external (2) branch, and values are assigned by
  // position: the first goes to GPS_L1 and the sixth to GLN_L3.
  WriteAntennaCalibrationSettings(1, {1.5, 2, 3, 4, 5, 6, 7}, Settings::kStoreWithoutMapping);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Antenna/Calibration/Internal/GPS_L1"), L"1.5");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Antenna/Calibration/Internal/GLN_L3"), L"6");
  // A list with a single value is accepted; it sets GPS_L1, and GPS_L2 reads 0.
  WriteAntennaCalibrationSettings(2, {9}, Settings::kStoreWithoutMapping);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Antenna/Calibration/External/GPS_L1"), L"9");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Antenna/Calibration/External/GPS_L2"), L"0");
}

}  // namespace
}  // namespace CoreTest
