/*
 * Steps the tilt lock and the overheat check one tick at a time, then checks how the device kind
 * is found. In the first two, the fake device status and the settings are the inputs, and the
 * results are read from the GUI requests, the stored message, the played sounds and the log text.
 * The device-kind tests need no fixture: they pass in probes that replace the board, the power
 * board and the wait, and use a temporary folder for marker files. Since the installed fakes,
 * logger switches, exit requests and detected kind are global, the tests put them back when they
 * finish.
 */
#include <filesystem>
#include <fstream>

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Controllers/OverheatController.h"
#include "Core/Controllers/UserInputController.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/ControllerFakes.h"
#include "Core/tests/CoreTestKit.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"

namespace CoreTest {
namespace {

class ControllersTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    Core::SetDeviceStatus(&status);
    Core::SetGuiRequests(&gui);
    Core::SetReceiverPortHost(&host);
    Core::ClearExitRequests();
    Util::Logger& logger = Util::Logger::Instance();
    // The logger is shared by the whole process, so the state of both categories is kept here for
    // TearDown to restore.
    temperaturesWereOn = logger.IsCategoryEnabled(22);
    defaultWasOn = logger.IsCategoryEnabled(0);
    logger.EnableCategory(22, true);
    logger.EnableCategory(0, true);
    logger.SetOutput(true, Util::LogOutput::Port);
    Util::SetDebugOutputSink([this](const std::wstring& text) { logText += text; });
  }
  void TearDown() override {
    // The sink appends to logText of this fixture, so it must be gone before the fixture is: a
    // line logged later would write to a destroyed string.
    Util::SetDebugOutputSink(nullptr);
    Util::Logger::Instance().EnableCategory(22, temperaturesWereOn);
    Util::Logger::Instance().EnableCategory(0, defaultWasOn);
    Core::SetReceiverPortHost(nullptr);
    Core::SetGuiRequests(nullptr);
    Core::SetDeviceStatus(nullptr);
    Core::ClearExitRequests();
    CoreSettingsTest::TearDown();
  }
  static void Set(const std::string& id, const std::wstring& text) {
    Settings::SetValueTextById(id, text, Settings::kDeferChange);
  }
  FakeDeviceStatus status;
  RecordingGui gui;
  FakePortHost host;
  std::wstring logText;
  bool temperaturesWereOn = false;
  bool defaultWasOn = false;
};

TEST_F(ControllersTest, TiltLocksAndUnlocks) {
  Set("Stng/Common/System/LockUserInput", L"on");
  UserInputController controller;
  // One controller runs through the rows, so each starts from the lock the row before left. Pitch
  // counts in one direction only: 20 locks and -20 unlocks. Roll also counts when negative, as -16
  // shows. The limit itself is still allowed: a roll of 15 unlocks, while a pitch of 15.5 locks.
  const struct {
    double pitch, roll;
    bool locked;
  } cases[] = {{20, 0, true}, {-20, 0, false}, {0, -16, true}, {0, 15, false}, {15.5, 0, true}};
  for (const auto& c : cases) {
    status.pitch = c.pitch;
    status.roll = c.roll;
    controller.OnTimer();
    EXPECT_EQ(gui.locked, c.locked) << c.pitch << " " << c.roll;
  }
  ASSERT_FALSE(gui.posted.empty());
  EXPECT_EQ(gui.posted.back(), L"invalidate");
  // Switching the feature off unlocks at the next tick without a redraw.
  gui.posted.clear();
  Set("Stng/Common/System/LockUserInput", L"off");
  controller.OnTimer();
  EXPECT_FALSE(gui.locked);
  EXPECT_EQ(gui.posted, std::vector<std::wstring>{L"unlock"});
  // Before the Home screen nothing happens; without a connected board the lock is released.
  Set("Stng/Common/System/LockUserInput", L"on");
  status.pitch = 30;
  status.homeShown = false;
  controller.OnTimer();
  EXPECT_FALSE(gui.locked);
  status.homeShown = true;
  controller.OnTimer();
  EXPECT_TRUE(gui.locked);
  status.boardState = 1;
  controller.OnTimer();
  EXPECT_FALSE(gui.locked);
  status.boardState = 2;
  status.hasOrientation = false;
  // The tick before released the lock, so it is put back by hand to show that a missing
  // orientation releases it as well.
  gui.locked = true;
  controller.OnTimer();
  EXPECT_FALSE(gui.locked);
}

TEST_F(ControllersTest, OverheatReportAndGate) {
  OverheatController controller;
  host.mode = 2;
  controller.OnTimer();
  EXPECT_EQ(logText.find(L"CUR TEMPERATURE"), std::wstring::npos);
  host.mode = 1;
  status.boardState = 1;
  controller.OnTimer();
  EXPECT_EQ(logText.find(L"CUR TEMPERATURE"), std::wstring::npos);

  status.boardState = 2;
  // Battery readings are in tenths of a degree: -950 appears in the report as -95, and 254 counts
  // as 25.
  status.readings[6] = -950;  // no battery
  status.readings[7] = 254;
  Set("Stng/Common/System/Thresholds/Temperature_BAT", L"-100");
  controller.OnTimer();
  // The "<" is fixed text in the report line and not the outcome: -95 is above the limit of -100,
  // hence the mark at the end.
  EXPECT_NE(logText.find(L" *      BAT_A      :[-95] < -100  |  !!! OVERHEATED !!!"), std::wstring::npos);
  EXPECT_NE(logText.find(L" *      GNSS_PWR   :[40] < 80  |  OK"), std::wstring::npos);
  // The fake gives no WinCE temperature, and the report then shows 0.
  EXPECT_NE(logText.find(L" *      WinCE Board:[0] < 105  |  OK"), std::wstring::npos);
  EXPECT_NE(logText.find(L"UpdateOverheatStatus"), std::wstring::npos);
  // Battery B at 25 is above -100 and flagged; battery A (no battery) is not.
  EXPECT_EQ(status.pending, 1);
  // The general text appears while service mode and the two switches set in the next test are not
  // turned on; there the message names the hot parts.
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/System/Thresholds/OverheatMessage"), L"System Overheated!");
}

TEST_F(ControllersTest, OverheatMessagesAndPowerOffAfterTheWaitOnTheTimerThread) {
  // The wait holds the timer thread; what the GUI has been asked by then is recorded.
  std::vector<int> pauses;
  std::vector<std::wstring> postedBeforeTheWait;
  bool turnOffBeforeTheWait = true;
  // The pause function is passed in, so the five-second wait returns at once and the lambda can
  // look at the state in the middle of OnTimer().
  OverheatController controller([&](int delayMs) {
    pauses.push_back(delayMs);
    postedBeforeTheWait = gui.posted;
    turnOffBeforeTheWait = Core::IsTurnOffRequested();
  });
  // 610 tenths are 61 degrees, while the comm board reports text in whole degrees: 70, over the
  // limit of 65 set below.
  status.readings[6] = 610;
  status.comm = "70";
  Set("Stng/Common/System/Thresholds/Temperature_COMM", L"65");
  status.serviceMode = true;
  Set("Stng/Common/System/Thresholds/OverheatedPowerOff", L"on");
  Set("Stng/Common/System/Thresholds/ForceOverheatingMessageShowing", L"on");
  controller.OnTimer();
  // The spacing is part of the checked text: each part name ends in a space and a comma joins
  // them. The verb follows the number of parts, "are" for these two and "is" for the single one at
  // the end of the test.
  const std::wstring expected = L"Battery A ,Comm Board  are  Overheated!\n Device will be turned OFF immediately!";
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/System/Thresholds/OverheatMessage"), expected);
  EXPECT_EQ(audio.Played(), std::vector<std::wstring>{L"Sounds/tone17.wav"});
  EXPECT_EQ(pauses, std::vector<int>{5000});
  EXPECT_EQ(postedBeforeTheWait, std::vector<std::wstring>{L"box " + expected});
  EXPECT_FALSE(turnOffBeforeTheWait);
  // By the end of the run, on the timer thread itself: the switch, the request, the exit.
  EXPECT_TRUE(Core::IsTurnOffRequested());
  EXPECT_EQ(gui.posted, (std::vector<std::wstring>{L"box " + expected, L"switch 353 1", L"exit"}));

  EXPECT_EQ(ComposeOverheatMessage(true, false, false, false, false, false), "Battery A  is  Overheated!");
}

class FakeBoard : public Core::IBoardParameterSource {
 public:
  FakeBoard(int failedOpens, std::string model, std::string options)
      : failedOpens_(failedOpens), model_(std::move(model)), options_(std::move(options)) {}
  // Fails as often as the counter says and then succeeds: with 3, the fourth call is the first to
  // return true. The counter belongs to the object, so retries get through only when they are made
  // on the same instance.
  bool Open() override { return failedOpens_-- <= 0; }
  std::string GetParameter(const std::string& name, int) override {
    return name == "/par/rcv/model" ? model_ : options_;
  }

 private:
  int failedOpens_;
  std::string model_;
  std::string options_;
};

TEST(DeviceKind, BoardTexts) {
  // A model text decides alone: the unknown "ZK_AB" gives 0, although options "0" without a model
  // would give 1. With an empty model the options decide: "1" gives 2, "0" or nothing gives 1, and
  // "7" gives -1.
  const struct {
    const char* model;
    const char* options;
    int kind;
  } cases[] = {{"ZK_QX_2024", "", 4}, {"ZK_JX", "1", 2}, {"ZK_YQ", "", 1}, {"ZK_AB", "0", 0},
               {"", "1", 2},          {"", "0", 1},      {"", "", 1},      {"", "7", -1}};
  for (const auto& c : cases) EXPECT_EQ(Core::KindFromBoardTexts(c.model, c.options), c.kind) << c.model;
}

TEST(DeviceKind, SourcesInOrderAndOneDetectionPerRun) {
  namespace fs = std::filesystem;
  // mkdtemp writes the generated name over the X characters, so the pattern has to be a writable
  // array and not a pointer to a literal.
  char pattern[] = "/tmp/yq-kind-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  const std::wstring program = fs::path(folder + "/YQ").wstring();
  int waits = 0;
  Core::DeviceKindProbes probes;
  probes.wait = [&waits](int ms) { waits += ms; };
  probes.programPath = program;
  probes.boardParameters = [] { return std::unique_ptr<Core::IBoardParameterSource>(new FakeBoard(3, "ZK_JX", "")); };
  EXPECT_EQ(Core::DetectDeviceKind(probes), 2);
  // Three failed opens with a wait of 200 ms after each.
  EXPECT_EQ(waits, 600);

  // A board that never opens costs 100 waits (stepped, not slept), then the marker files decide.
  waits = 0;
  probes.boardParameters = [] { return std::unique_ptr<Core::IBoardParameterSource>(new FakeBoard(1000, "", "")); };
  // With both markers present the first one wins and gives 4; once it is removed, the other gives
  // 5.
  std::ofstream(folder + "/OrvnteQX.txt") << "";
  std::ofstream(folder + "/RodellQX.txt") << "";
  EXPECT_EQ(Core::DetectDeviceKind(probes), 4);
  EXPECT_EQ(waits, 100 * 200);
  fs::remove(folder + "/OrvnteQX.txt");
  EXPECT_EQ(Core::DetectDeviceKind(probes), 5);
  fs::remove(folder + "/RodellQX.txt");
  EXPECT_EQ(Core::KindFromProgramName(L"/opt/RodellOrvante.exe"), 3);
  EXPECT_EQ(Core::KindFromProgramName(L"/opt/Orvante"), 1);

  // The board still never opens and both marker files are gone, so this 4 comes from the power
  // board's answer.
  probes.powerBoardAnswers = [] { return true; };
  EXPECT_EQ(Core::DetectDeviceKind(probes), 4);

  // Nothing answers: 1, and the detection is not repeated.
  int detections = 0;
  Core::DeviceKindProbes silent;
  silent.programPath = program;
  silent.powerBoardAnswers = [&detections] {
    ++detections;
    return false;
  };
  Core::ResetDeviceKindForTests();
  Core::SetDeviceKindProbes(silent);
  EXPECT_EQ(GetDeviceKind(), OrvanteYQ);
  EXPECT_TRUE(IsOrvanteYQ());
  EXPECT_FALSE(IsRodellYQ());
  EXPECT_EQ(GetDeviceKind(), OrvanteYQ);
  // The four queries above, the two yes/no ones included, share one detection.
  EXPECT_EQ(detections, 1);
  EXPECT_TRUE(IsRodellYQKind(3));
  // The installed probes refer to the local counter, so they are replaced before the test returns.
  Core::SetDeviceKindProbes(Core::DeviceKindProbes{});
  Core::ResetDeviceKindForTests();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace CoreTest
