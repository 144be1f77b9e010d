// The pieces of the start-up that need no window: the command line, the single-instance lock, the exit
// requests, the key table, the strategies and the Application's end paths.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cwchar>
#include <filesystem>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "Commands/ApplicationCommands.h"
#include "Commands/Screenshots/ScreenshotCommands.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Core/CGUITrace.h"
#include "Platform/kp4_wince/AppStrategyQX.h"
#include "Platform/kp4_wince/Application.h"
#include "Platform/kp4_wince/DeviceServices.h"
#include "Platform/kp4_wince/ExitRequests.h"
#include "Platform/kp4_wince/KeyHandling.h"
#include "Platform/kp4_wince/ProgramOptions.h"
#include "Platform/kp4_wince/SingleInstanceMutex.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/Media/CollectError.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Registry/RegistryKey.h"
#include "Utils/Time/WallClock.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/tests/Paths/TempRoots.h"

namespace {

using namespace AppStartup;

// Whatever the arguments, they are handed on as one text and nothing refuses them.
TEST(CommandLineTextTest, AnyArgumentsBecomeTheCommandLineUnread) {
  // Arguments are joined by one blank each, and an empty one keeps its place: "-x", "" and "Grüße"
  // give two blanks in a row. The last case also shows that multi-byte characters are decoded, not
  // widened byte by byte.
  const struct {
    std::vector<std::string> arguments;
    std::wstring text;
  } cases[] = {
      {{}, L""},
      {{"--exit-after", "20"}, L"--exit-after 20"},
      {{"--other"}, L"--other"},
      {{"-x", "", "Grüße"}, L"-x  Grüße"},
  };
  for (const auto& test : cases) {
    // The program's name stands first and must not appear in the text, so a count of 1 gives an
    // empty command line. No null pointer closes this array, so the count is its only bound.
    std::vector<char*> argv{const_cast<char*>("YQ")};
    for (const std::string& argument : test.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    EXPECT_EQ(CommandLineText(static_cast<int>(argv.size()), argv.data()), test.text);
  }
}

class LockTest : public TestSupport::TempRootsTest {};

TEST_F(LockTest, ASecondHolderSeesTheLockUntilTheFirstLetsGo) {
  // Held by pointer so that the lock can be let go in the middle of the test.
  auto first = std::make_unique<SingleInstanceMutex>();
  EXPECT_TRUE(first->IsHeld());
  EXPECT_FALSE(first->AlreadyExisted());
  EXPECT_EQ(SingleInstanceMutex::DefaultLockFile(), Host("device/run/C869F23A-B643-4b89-9E3B-6F351CB3220B.lock"));
  {
    // Both holders live in one process, so the lock has to conflict there too. A lock owned by the
    // process, such as a POSIX fcntl record lock, would let this second one through.
    SingleInstanceMutex second;
    EXPECT_TRUE(second.AlreadyExisted());
    EXPECT_FALSE(second.IsHeld());
  }
  first.reset();
  SingleInstanceMutex third;
  EXPECT_TRUE(third.IsHeld());
}

TEST_F(LockTest, AnUnusableLockFileLeavesTheProgramUnguarded) {
  // A plain file where the folder belongs means the lock file cannot be opened below it. That
  // failure must not look like a running copy: neither AlreadyExisted nor IsHeld is true.
  Write("device/run", "a file where the folder should be");
  SingleInstanceMutex mutex;
  EXPECT_FALSE(mutex.AlreadyExisted());
  EXPECT_FALSE(mutex.IsHeld());
}

// Collects exit reasons under a mutex, since the callback may add one on another thread while the
// test waits.
class Recorded {
 public:
  void Add(const std::string& reason) {
    std::lock_guard<std::mutex> guard(lock_);
    reasons_.push_back(reason);
    changed_.notify_all();
  }
  // The count is the total since construction, not the number of new entries. The predicate is
  // checked under the lock before sleeping, so a reason added earlier is not missed; after 5
  // seconds without enough of them the result is false.
  bool WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> wait(lock_);
    return changed_.wait_for(wait, std::chrono::seconds(5), [&] { return reasons_.size() >= count; });
  }
  // Returns a copy, so the caller can compare it without holding the lock.
  std::vector<std::string> Reasons() {
    std::lock_guard<std::mutex> guard(lock_);
    return reasons_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::string> reasons_;
};

TEST(ExitRequestsTest, ASignalAndALostDisplayEachRequestTheExit) {
  Recorded recorded;
  {
    ExitRequests requests([&](const char* reason) { recorded.Add(reason); });
    // Has to come before the raise: the default action of SIGTERM would end the test process.
    requests.InstallSignalHandlers();
    ::raise(SIGTERM);
    // Waiting inside the block keeps the object alive until the reason has been delivered.
    ASSERT_TRUE(recorded.WaitFor(1));
  }
  EXPECT_EQ(recorded.Reasons(), std::vector<std::string>{"signal"});
  {
    ExitRequests requests([&](const char* reason) { recorded.Add(reason); });
    ExitRequests::Request(ExitRequests::Reason::kDisplayLost);
    // Two, because the "signal" entry of the first block is still in the list.
    ASSERT_TRUE(recorded.WaitFor(2));
  }
  EXPECT_EQ(recorded.Reasons().back(), "display connection lost");
  // After the object went, a request reaches nothing.
  ExitRequests::Request();
}

TEST(ExitRequestsTest, TheDefaultActionPostsTheExitCommand) {
  // The command queue is shared by the whole process; a command left in it would make the check
  // below pass without any exit request.
  CGUICommandHandler::Instance().RemoveAllCommands();
  {
    ExitRequests requests;
    ExitRequests::Request();
    // The command may arrive after Request has returned, so the queue is polled for up to 5
    // seconds. The steady clock keeps the limit independent of changes to the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!CGUICommandHandler::Instance().HasPendingCommands() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(CGUICommandHandler::Instance().HasPendingCommands());
  CGUICommandHandler::Instance().RemoveAllCommands();
}

TEST(KeyHandlingTest, ExitIsPostedButNotTakenAndTheBacklightComesOnAtFull) {
  CGUICommandHandler::Instance().RemoveAllCommands();
  KeyScreen screen;
  // False means the key was not taken, although its command has been posted.
  EXPECT_FALSE(HandleProgramKey(screen, kKeyExit));
  EXPECT_TRUE(CGUICommandHandler::Instance().HasPendingCommands());
  CGUICommandHandler::Instance().RemoveAllCommands();

  bool on = false;
  int level = 0;
  KeyDevices devices;
  // The two locals stand in for the backlight: reading copies them out and reports success,
  // writing replaces them. They start as off at level 0, so there is no earlier level to return to
  // and the key has to choose 100.
  devices.readBacklight = [&](bool& isOn, int& isLevel) {
    isOn = on;
    isLevel = level;
    return true;
  };
  devices.writeBacklight = [&](bool newOn, int newLevel) {
    on = newOn;
    level = newLevel;
  };
  int uhfModes = 0;
  // Each call appends its mode as a decimal digit, so one number holds both count and order: mode
  // 2 twice gives 0 * 10 + 2 = 2, then 2 * 10 + 2 = 22.
  devices.toggleUhfTestMode = [&](int mode) { uhfModes = uhfModes * 10 + mode; };
  SetKeyDevices(devices);
  EXPECT_FALSE(HandleProgramKey(screen, kKeyBacklight));
  EXPECT_TRUE(on);
  EXPECT_EQ(level, 100);
  EXPECT_FALSE(HandleProgramKey(screen, kKeyUhfTest2));
  EXPECT_FALSE(HandleProgramKey(screen, kKeyUhfTest2));
  EXPECT_EQ(uhfModes, 22);
  // A bottom-line key without a command does nothing but counts as taken; an unknown key does not.
  EXPECT_TRUE(HandleProgramKey(screen, kKeyLeftButton));
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
  EXPECT_FALSE(HandleProgramKey(screen, 99));
  // Key 21 switches at once to the target the screen names, key 24 toggles the frames and redraws.
  int frames = 0, redraws = 0;
  screen.toggleFrames = [&] { ++frames; };
  screen.invalidate = [&] { ++redraws; };
  EXPECT_FALSE(HandleProgramKey(screen, kKeyAutoTestFrames));
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(redraws, 1);
  // The installed callbacks refer to locals of this test, so they must be replaced before it
  // returns.
  SetKeyDevices(KeyDevices{});
}

// The screenshot key shows what the screenshot could not do at once, and empties the list.
TEST(KeyHandlingTest, TheScreenshotKeyShowsTheErrorsItCollected) {
  struct Sink : COLLECT_ERROR::IMessageSink {
    std::vector<std::wstring> shown;
    void ShowMessage(const std::wstring& text) override { shown.push_back(text); }
  } sink;
  COLLECT_ERROR::CollectError& errors = COLLECT_ERROR::CollectError::Instance();
  errors.Clear();
  // The collector is a singleton and keeps using this local sink until it is set back to null
  // below.
  errors.SetMessageSink(&sink);
  int taken = 0;
  // A screenshot service that fails: it files error code 3 and returns false. The key still counts
  // as taken, and the one code leads to one message.
  Commands::ScreenshotCreatingCommand::SetService([&](const std::wstring&, int, bool) {
    ++taken;
    errors.PushBack(3);
    return false;
  });
  EXPECT_TRUE(HandleProgramKey(KeyScreen{}, kKeyScreenshot));
  Commands::ScreenshotCreatingCommand::SetService(nullptr);
  errors.SetMessageSink(nullptr);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(sink.shown.size(), 1u);
  EXPECT_TRUE(errors.Codes().empty());
}

class DebugPortSetupTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    // The order matters: the base class sets up the temporary roots, the data folder is pointed
    // into them, the folder roots and program paths are renewed, and only then is the settings
    // model built on them.
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  void TearDown() override {
    // The model is closed while the temporary folders and the task handler it was given still
    // exist.
    Settings::CloseSettingsModel();
    TempRootsTest::TearDown();
  }

  // The settings model gets the address of this handler. As a member it outlives TearDown, where
  // the model is closed.
  Util::CommandHandler quickTasks_{Util::kQuickTasksHandlerName, Util::kQuickTasksLimit};
};

// The debug port is whatever "Stng/Common/DebugLogging/PortAddress" names, a network address
// too: here a listener on loopback, which the start-up's step connects to.
TEST_F(DebugPortSetupTest, TheLogPortOpensTheAddressTheSettingNames) {
  // The address is zeroed, so its port is 0 and bind lets the system pick a free one. getsockname
  // then reads the chosen port back for the setting's text.
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::wstring text = L"tcp:127.0.0.1:" + std::to_wstring(ntohs(address.sin_port));
  Settings::SetValueTextById("Stng/Common/DebugLogging/PortAddress", text, 2);
  // Confirms that the setting took the text, so a failure further down lies with the port and not
  // with the setting.
  ASSERT_EQ(Settings::GetValueTextById("Stng/Common/DebugLogging/PortAddress"), text);
  {
    Application application;
    application.SetupDebugPort();
  }
  // The listener turns readable once a connection is waiting in its queue, so no accept is needed.
  // The 30 seconds are only the upper limit; poll returns as soon as the connection is there.
  pollfd waiting{listener, POLLIN, 0};
  EXPECT_EQ(::poll(&waiting, 1, 30000), 1) << "the debug port connected";
  // The logger outlives this test, so the port is taken from it before the listener closes.
  Util::Logger::Instance().SetPortSink(nullptr);
  ::close(listener);
}

// The GUI root's teardown tells the workers that watch the device manager's running flag to stand
// down and ends the GUI's active state; the program's services are what it calls.
TEST(ProgramGuiServicesTest, TheRootsTeardownClearsTheRunningAndGuiActiveFlags) {
  // The services get no pointer to this manager; constructing it is enough for them to reach its
  // state.
  WQKP4DeviceManager devices;
  ASSERT_TRUE(devices.GetSystemState().IsApplicationRunning());
  // Set by hand so that the clearing below can be seen.
  devices.GetSystemState().guiActive = true;
  const CMyGUI::Services services = ProgramGuiServices();
  ASSERT_TRUE(services.stopRunning);
  services.stopRunning();
  EXPECT_FALSE(devices.GetSystemState().IsApplicationRunning());
  EXPECT_FALSE(devices.GetSystemState().IsGuiActive());
}

class StrategyTest : public TestSupport::TempRootsTest {
 protected:
  // Clock source and device services are global, and the tests install callbacks that capture
  // their own locals. Both are put back here so that none is called after its test.
  void TearDown() override {
    Util::SetWallClockSource(nullptr);
    SetDeviceServices(DeviceServices{});
    TempRootsTest::TearDown();
  }
  // Milliseconds from the Unix epoch to midnight of the date. FILETIME counts 100 ns ticks from
  // 1601, so the epoch's ticks are subtracted first: 2 January 1970 leaves 864,000,000,000 ticks,
  // which is 86,400,000 ms. The signed cast lets dates before 1970 come out negative.
  static std::int64_t MsOf(int year, int month, int day) {
    SYSTEMTIME time{};
    time.wYear = static_cast<std::uint16_t>(year);
    time.wMonth = static_cast<std::uint16_t>(month);
    time.wDay = static_cast<std::uint16_t>(day);
    FILETIME file{};
    Util::SystemTimeToFileTime(time, file);
    return (static_cast<std::int64_t>(Util::FileTimeToTicks(file)) - Util::kFileTimeOfUnixEpoch) / Util::kFileTicksPerMs;
  }
};

TEST_F(StrategyTest, TheEditionKeepsTheClockFromRunningBeforeTheMinimumDate) {
  AppStrategyQX strategy;
  // The source stands still, so the results can be compared exactly. From here to the minimum date
  // is 4044 days, which the strategy has to add as the clock's offset.
  Util::SetWallClockSource([] { return MsOf(2000, 1, 1); });
  strategy.OnUpdateSystemTime();
  EXPECT_EQ(Util::WallClockNowMs(), MsOf(2011, 1, 27));
  Util::SetWallClockSource([] { return MsOf(2026, 3, 8); });
  strategy.OnUpdateSystemTime();
  // A date past the minimum is left alone: the offset must be 0, although the first call had moved
  // the clock.
  EXPECT_EQ(Util::GetWallClockOffsetMs(), 0);
}

TEST_F(StrategyTest, WithoutABoardTheGenericStrategySetsTheMinimumDate) {
  TestSupport::LogCapture log;
  AppStrategyWCE strategy;
  Util::SetWallClockSource([] { return MsOf(2026, 3, 8); });
  strategy.OnUpdateSystemTime();
  // Unlike AppStrategyQX, this strategy sets the minimum date even when the source is already
  // later, so the clock goes back from 2026.
  EXPECT_EQ(Util::WallClockNowMs(), MsOf(2011, 1, 27));
  EXPECT_NE(log.Text().find(L"OnUpdateSystemTime : 2011_1_27 0:0:0"), std::wstring::npos);
}

TEST_F(StrategyTest, InitializeWritesTheRegistryValuesAndAddsTheKitTraceOnce) {
  Util::InitProgramPaths(L"YQ", L"YQ", L"1.2.3");
  std::filesystem::create_directories(Host("program"));
  {
    Util::RegistryKey key(AppStrategyWCE::kRegistryKey, Registry::Root::LocalMachine);
    // A leftover board name. With no board present, Initialize must not let it stand, so it reads
    // back empty below.
    key.SetString(L"GNSS Board", L"old board");
  }
  AppStrategyQX strategy;
  EXPECT_TRUE(strategy.Initialize());
  // A repeated call has to succeed as well.
  EXPECT_TRUE(strategy.Initialize());
  EXPECT_TRUE(CGUITrace::Instance().HasFileTrace());
  Util::RegistryKey key(AppStrategyWCE::kRegistryKey, Registry::Root::LocalMachine);
  EXPECT_EQ(key.GetString(L"KP4 Software"), L"1.2.3");
  EXPECT_EQ(key.GetString(L"KP4 Path"), Util::GetProgramDirectory());
  EXPECT_EQ(key.GetString(L"Data Path"), Util::GetDataDirectory());
  EXPECT_EQ(key.GetString(L"GNSS Board"), L"");
  std::wstring styles;
  strategy.GetStylesPath(styles);
  EXPECT_EQ(styles, Util::GetProgramDirectory() + L"/Styles");
  ScreenRect rect;
  strategy.GetScreenRect(rect);
  EXPECT_EQ(rect.width, 800);
  EXPECT_EQ(rect.height, 480);
}

// A strategy whose platform cannot start: the start-up stops before the modules, and the text the
// device shows in its box reaches the user, not the log.
class FailingStrategy : public AppStrategyQX {
 public:
  bool Initialize() override { return false; }
};

TEST_F(StrategyTest, AStrategyThatCannotStartEndsTheStartUpWithoutALogLine) {
  FailingStrategy strategy;
  TestSupport::LogCapture log;
  testing::internal::CaptureStderr();
  // Starts as true so that the false checked below can only come from Init.
  bool started = true;
  {
    Application application;
    started = application.Init(&strategy, L"");
  }
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(started);
  EXPECT_NE(told.find("Critical error have been occurred and application is terminating"), std::string::npos);
  EXPECT_EQ(log.Text().find(L"Critical error"), std::wstring::npos);
  // This line would be logged if the start-up had gone on to the modules.
  EXPECT_EQ(log.Text().find(L"KP4AppRegistry::InitializeModules"), std::wstring::npos);
}

// A strategy that records the end steps and answers like a board that never switches off.
class RecordingStrategy : public AppStrategyQX {
 public:
  // The list belongs to the test and is shared with its device callbacks, so strategy steps and
  // device steps land in one sequence. It must outlive the strategy.
  explicit RecordingStrategy(std::vector<std::string>& steps) : steps_(steps) {}
  void FlushFileSystem() override { steps_.push_back("flush"); }
  bool RestartDevice() override {
    steps_.push_back("restart");
    return true;
  }
  void StoreActiveSyncInformation() override { steps_.push_back("store"); }

 private:
  std::vector<std::string>& steps_;
};

TEST_F(StrategyTest, TurnOffWinsOverRestartAndWaitsForBoardsThatNeverReportOff) {
  std::vector<std::string> steps;
  DeviceServices devices;
  devices.setPowerState = [&](int device, bool on, int mode) {
    steps.push_back("power " + std::to_string(device) + (on ? " on " : " off ") + std::to_string(mode));
  };
  // The reading succeeds and says "on" each time, so the wait for the boards can end only by its
  // time limit.
  devices.getPowerState = [](int, bool& on) {
    on = true;
    return true;
  };
  devices.setReceiverPowerOff = [&] { steps.push_back("gnss power off"); };
  // Returning false reports that the device did not switch off, which leads to the "Can't turn off
  // wince" line.
  devices.turnOffDevice = [&] {
    steps.push_back("cut");
    return false;
  };
  SetDeviceServices(devices);
  RecordingStrategy strategy(steps);
  long long now = 0;
  {
    TestSupport::LogCapture log;
    Application application;
    application.SetStrategy(&strategy);
    // Waiting just advances the local counter, so the 6000 ms checked below pass without real
    // delay. An endless wait would hang here, since the boards never report off.
    application.SetWaitClock([&] { return now; }, [&](int ms) { now += ms; });
    // The restart is asked for first and still loses: neither its step nor its log line appears.
    application.RequestRestart();
    application.RequestTurnOff();
    application.OnExit();
    EXPECT_NE(log.Text().find(L"Can't turn off wince"), std::wstring::npos);
    EXPECT_EQ(log.Text().find(L"OnRestart"), std::wstring::npos);
    EXPECT_EQ(application.GetRegistry(), nullptr);
  }
  EXPECT_EQ(now, 6000);
  // The order is the rule: both boards and the receiver are told to switch off, then files are
  // flushed and the information stored, and the power is cut last because nothing can be written
  // after it.
  EXPECT_EQ(steps, (std::vector<std::string>{"power 2 off 0", "gnss power off", "power 1 off 1", "flush", "store",
                                             "cut"}));
  // The global pointer is cleared once the application is destroyed.
  EXPECT_EQ(GetApplication(), nullptr);
}

// Without a request the end only closes the modules, and stops first a camera that takes
// pictures by itself.
TEST_F(StrategyTest, ThePlainEndStopsACameraInUseBeforeTheModulesClose) {
  for (const bool inUse : {true, false}) {
    std::vector<std::string> steps;
    DeviceServices devices;
    devices.isCameraInUse = [inUse] { return inUse; };
    devices.stopCamera = [&] { steps.push_back("camera stop"); };
    // Recorded only to expose an unwanted switch-off: without a request "cut" must not show up in
    // the steps.
    devices.turnOffDevice = [&] {
      steps.push_back("cut");
      return true;
    };
    SetDeviceServices(devices);
    RecordingStrategy strategy(steps);
    {
      Application application;
      application.SetStrategy(&strategy);
      application.OnExit();
    }
    // The flush happens in both cases; the camera stop comes before it, and only when the camera
    // is in use.
    EXPECT_EQ(steps, inUse ? (std::vector<std::string>{"camera stop", "flush"}) : (std::vector<std::string>{"flush"}));
  }
}

// The power screens ask through the core; the application answers for those requests too.
TEST(ApplicationRequestsTest, ARequestMadeThroughTheCoreIsTheApplications) {
  // The requests in the core are global, so one left from elsewhere would spoil the first two
  // checks.
  Core::ClearExitRequests();
  Application application;
  EXPECT_FALSE(application.IsTurnOffRequested());
  EXPECT_FALSE(application.IsRestartRequested());
  Core::RequestRestart();
  EXPECT_TRUE(application.IsRestartRequested());
  EXPECT_FALSE(application.IsTurnOffRequested());
  Core::RequestTurnOff();
  EXPECT_TRUE(application.IsTurnOffRequested());
  // Clearing the core's requests also clears the application's answer, so it must not keep its own
  // copy of a request it has seen there.
  Core::ClearExitRequests();
  EXPECT_FALSE(application.IsTurnOffRequested());
  application.RequestTurnOff();
  EXPECT_TRUE(application.IsTurnOffRequested());
}

}  // namespace
