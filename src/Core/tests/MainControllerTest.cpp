/*
 * Calls the periodic tasks of a MainController by hand and checks which outside actions they lead
 * to. A recorder stands in for both the services and the remote control host and writes actions
 * into one list, so a test compares their order as well as their presence. The fixture installs
 * the recorder, a fake board, a fixed wall clock and a zero time zone before a test, and clears
 * the installed pointers afterwards. Later tests cover removal of the host during a check, the
 * environment switch for the check period, and the heap and CPU texts.
 */
#include "Core/Controllers/MainController.h"

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Controllers/MainControllerServices.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/ControllerFakes.h"
#include "Core/tests/CoreTestKit.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Timers/ITimerService.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace CoreTest {
namespace {

// One object plays both interfaces, so service actions and remote control switches land in one
// ordered list. The query methods and SetClockText add nothing to it, which lets an empty list
// mean that a task took no action.
class RecordingServices : public Core::IMainControllerServices, public Core::IRemoteControlHost {
 public:
  void SetClockText(const std::wstring& text) override { clock = text; }
  void RefreshHardwareParameters() override { calls.push_back("hardware"); }
  void RefreshSoftwareParameters() override { calls.push_back("software"); }
  void MarkUsage(const std::string& counter, bool alive) override {
    calls.push_back(counter + (alive ? " alive" : " failed"));
  }
  void StoreUsageCounters() override { calls.push_back("store"); }
  double ReadCommBoardAdc() override { return adc; }
  void RefreshHelpDeskCounters() override { calls.push_back("help desk"); }
  void CheckForNewSoftware() override { calls.push_back("software check"); }
  void CheckInternetConnection() override { calls.push_back("internet"); }
  void FireDueScheduleEntries() override { calls.push_back("schedule"); }
  void FireDueAlarms() override { calls.push_back("alarms"); }
  bool IsRemoteControlActive() override { return active; }
  std::string GetRemoteControlConnectionType() override { return activeType; }
  bool HasIpAddress() override { return hasIp; }
  // The request is recorded before a possible throw, the state changes after it. A failing switch
  // therefore leaves a "remote on" entry with active still false, so the next check meets the same
  // mismatch. throwKind 0 succeeds, 1 and 2 raise standard exceptions and 3 raises a plain int.
  void SetRemoteControlEnabled(bool enabled) override {
    calls.push_back(enabled ? "remote on" : "remote off");
    if (throwKind == 1) throw std::domain_error("busy");
    if (throwKind == 2) throw std::runtime_error("socket");
    if (throwKind == 3) throw 42;
    active = enabled;
    activeType = enabled ? "Internet" : "None";
  }
  std::wstring clock;
  std::vector<std::string> calls;
  int adc = 1;
  bool active = false;
  std::string activeType = "None";
  bool hasIp = false;
  int throwKind = 0;
};

class MainControllerTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    Core::SetMainControllerServices(&services);
    Core::SetRemoteControlHost(&services);
    Core::SetDeviceStatus(&board);
    Util::SetWallClockSource([] { return std::int64_t{1772978709000}; });  // 14:05:09 UTC
    // A zeroed structure has a bias of 0, so local time equals UTC and the clock tests can expect
    // 14:05 on any machine.
    TIME_ZONE_INFORMATION utc{};
    Core::SetTimeZoneInformation(utc);
  }
  // The installed pointers refer to members of this fixture, so they must be cleared before it is
  // destroyed. The order is the reverse of SetUp, with the base class last.
  void TearDown() override {
    Util::SetWallClockSource(nullptr);
    Core::SetDeviceStatus(nullptr);
    Core::SetRemoteControlHost(nullptr);
    Core::SetMainControllerServices(nullptr);
    CoreSettingsTest::TearDown();
  }
  RecordingServices services;
  FakeDeviceStatus board;
};

TEST_F(MainControllerTest, RegistrationTableAndStop) {
  MainController controller;
  RecordingTimers mainTimer;
  RecordingTimers lazyTimer;
  controller.RegisterTasks(mainTimer, lazyTimer);
  // The vectors are compared element by element, so adding, dropping or reordering a task with a
  // different period fails here and the table has to be updated with it.
  EXPECT_EQ(mainTimer.Periods(),
            (std::vector<int>{1000, 2000, 15000, 1000, 300000, 43200000, 10000, 1000, 1000, 60000, 30000}));
  EXPECT_EQ(lazyTimer.Periods(), (std::vector<int>{1000, 1000, 1000, 1000, 1000, 1000, 5000, 10000, 30000}));
  // Counting from zero, index 4 is the entry with period 300000.
  EXPECT_EQ(mainTimer.entries[4].callback.owner, &controller);
  controller.Stop(mainTimer, lazyTimer);
  EXPECT_TRUE(mainTimer.entries.empty());
  EXPECT_TRUE(lazyTimer.entries.empty());
}

TEST_F(MainControllerTest, ClockTextFollowsThe24HourFlag) {
  MainController controller;
  controller.UpdateClock();
  EXPECT_EQ(services.clock, L"14:05");
  // With the flag off, hour 14 becomes 14 - 12 = 2 and is padded to two digits.
  Settings::SetValueTextById("Stng/Time/SystemTime/Hour24", L"off", Settings::kDeferChange);
  controller.UpdateClock();
  EXPECT_EQ(services.clock, L"02:05");
  Settings::SetValueTextById("Stng/Temporary/MainController/UpdateClock", L"off", Settings::kDeferChange);
  // Without this the text would still be "02:05" from the previous call, and a task that is
  // switched off could not be told from one that wrote the same time again.
  services.clock.clear();
  controller.UpdateClock();
  EXPECT_EQ(services.clock, L"");
}

TEST_F(MainControllerTest, GatedTasksAndTheirConditions) {
  MainController controller;
  // An ADC reading of 0 and board state 1 are the failing inputs: they go with "Comm failed" and
  // "GNSS failed", while the other three counters stay alive. The store must follow all five
  // marks.
  services.adc = 0;
  board.boardState = 1;
  controller.UpdateUsageCounters();
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"Total alive", "Last alive", "GNSS failed", "Comm failed", "WinCE alive", "store"}));
  services.calls.clear();
  controller.UpdateSoftwareStatus();
  controller.UpdateSupportIcon();
  EXPECT_TRUE(services.calls.empty());  // board not working
  board.boardState = 2;
  controller.UpdateSoftwareStatus();
  controller.UpdateInternetConnection();
  EXPECT_EQ(services.calls, (std::vector<std::string>{"software check", "internet"}));
  services.calls.clear();
  // This one setting silences both UpdateSchedule and UpdateAlarm, as the empty list shows;
  // turning it on again brings both back.
  Settings::SetValueTextById("Stng/Temporary/MainController/UpdateAlarm", L"off", Settings::kDeferChange);
  controller.UpdateSchedule();
  controller.UpdateAlarm();
  EXPECT_TRUE(services.calls.empty());
  Settings::SetValueTextById("Stng/Temporary/MainController/UpdateAlarm", L"on", Settings::kDeferChange);
  controller.UpdateSchedule();
  controller.UpdateAlarm();
  EXPECT_EQ(services.calls, (std::vector<std::string>{"schedule", "alarms"}));
}

TEST_F(MainControllerTest, RemoteControlFollowsTheSettingAndSurvivesFailures) {
  MainController controller;
  controller.UpdateRemoteControl();
  EXPECT_TRUE(services.calls.empty());  // "None" and nothing running
  Settings::SetValueTextById("Stng/RemoteControl/Server/TCP/Address", L"192.168.1.20", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/RemoteControl/Server/NetServerConnectionType", L"Internet", Settings::kDeferChange);
  controller.UpdateRemoteControl();
  EXPECT_TRUE(services.calls.empty());  // no IP address yet
  services.hasIp = true;
  {
    // A host busy switching is left to the next run, in silence; other failures reach the timer.
    TestSupport::LogCapture log(6);
    // Kind 1 is a std::domain_error, the one failure UpdateRemoteControl keeps to itself. The host
    // stays inactive, so the following calls try the switch again.
    services.throwKind = 1;
    EXPECT_NO_THROW(controller.UpdateRemoteControl());
    EXPECT_EQ(log.Text().find(L"UpdateRemoteControl"), std::wstring::npos);
  }
  services.throwKind = 2;
  EXPECT_THROW(controller.UpdateRemoteControl(), std::runtime_error);
  services.throwKind = 3;
  EXPECT_THROW(controller.UpdateRemoteControl(), int);
  services.throwKind = 0;
  controller.UpdateRemoteControl();
  EXPECT_TRUE(services.active);
  // By now the list holds four "remote on" entries, three from the failed attempts and one from
  // the success. Comparing the size shows that a further check adds no fifth.
  const std::size_t calls = services.calls.size();
  controller.UpdateRemoteControl();
  EXPECT_EQ(services.calls.size(), calls);  // consistent: nothing to do
}

// The program uninstalls the automation host on the GUI thread and destroys it right after; the
// timer thread's check may be calling it at that moment.
TEST_F(MainControllerTest, UninstallingTheRemoteControlHostWaitsForACheckUnderWay) {
  // Holds a check inside the host until the test lets it go. A promise can be set just once, so a
  // second IsRemoteControlActive call on the same object would throw. Inactive together with
  // "None" matches the default setting, so the check ends without a switch.
  class HeldHost : public Core::IRemoteControlHost {
   public:
    bool IsRemoteControlActive() override {
      entered.set_value();
      release.get_future().wait();
      return false;
    }
    std::string GetRemoteControlConnectionType() override { return "None"; }
    bool HasIpAddress() override { return false; }
    void SetRemoteControlEnabled(bool) override {}
    std::promise<void> entered;
    std::promise<void> release;
  } host;
  Core::SetRemoteControlHost(&host);
  MainController controller;
  std::thread check([&] { controller.UpdateRemoteControl(); });
  // Makes sure the check is already inside the host; otherwise the uninstall could win the race
  // and the test would prove nothing.
  host.entered.get_future().wait();
  std::future<void> uninstalled = std::async(std::launch::async, [] { Core::SetRemoteControlHost(nullptr); });
  // Not a wait for something to happen: the uninstall must still be held when this ends.
  EXPECT_EQ(uninstalled.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  // Must come before the join: the check thread waits for this value, and joining first would
  // never return.
  host.release.set_value();
  check.join();
  uninstalled.get();
  EXPECT_EQ(Core::GetRemoteControlHost(), nullptr);
}

// The service's address plays no part: on this device too, also the default 127.0.0.1, the
// Ethernet adapter needs its address first.
TEST_F(MainControllerTest, EveryInternetServiceWaitsForTheAdapterAddress) {
  MainController controller;
  Settings::SetValueTextById("Stng/RemoteControl/Server/NetServerConnectionType", L"Internet", Settings::kDeferChange);
  for (const wchar_t* address : {L"127.0.0.1", L"localhost"}) {
    // The first address ends with the host active. Without the reset, the second round would find
    // it already running and "remote on" would not appear again.
    services.calls.clear();
    services.active = false;
    services.hasIp = false;
    Settings::SetValueTextById("Stng/RemoteControl/Server/TCP/Address", address, Settings::kDeferChange);
    controller.UpdateRemoteControl();
    EXPECT_TRUE(services.calls.empty()) << Util::WideToUtf8(address);
    services.hasIp = true;
    controller.UpdateRemoteControl();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"remote on"})) << Util::WideToUtf8(address);
  }
}

TEST(RemoteControlCheck, PeriodIsAMinuteUnlessTheDeveloperSwitchShortensIt) {
  const struct {
    // A null value stands for an unset variable. 500 is taken as it is, while zero, a negative
    // number, trailing letters and 600000, which is longer than the default, all give 60000.
    const char* value;
    int period;
  } cases[] = {{nullptr, 60000}, {"500", 500}, {"0", 60000}, {"-5", 60000}, {"12x", 60000}, {"600000", 60000}};
  for (const auto& c : cases) {
    if (c.value)
      ::setenv("YQ_REMOTE_CONTROL_CHECK_MS", c.value, 1);
    else
      ::unsetenv("YQ_REMOTE_CONTROL_CHECK_MS");
    // The variable changes between rounds of one process, so the function has to read it again on
    // each call; a cached value would fail the second case.
    EXPECT_EQ(Core::RemoteControlCheckPeriodMs(), c.period) << (c.value ? c.value : "unset");
  }
  ::unsetenv("YQ_REMOTE_CONTROL_CHECK_MS");
}

TEST_F(MainControllerTest, HeapTextAndCpuLines) {
  const std::string heap = BuildHeapInfoText();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(heap.rfind("fixed = ", 0), 0u);
  EXPECT_NE(heap.find("; big block = "), std::string::npos);
  EXPECT_EQ(heap.back(), ';');
  TestSupport::LogCapture log;
  Util::Logger& logger = Util::Logger::Instance();
  MainController controller;
  // The logger is shared by the whole process, so the category's earlier state is kept and put
  // back for the tests that follow.
  const bool cpuWasOn = logger.IsCategoryEnabled(13);
  logger.EnableCategory(13, false);
  controller.UpdateCpuLoad();
  EXPECT_EQ(log.Text().find(L"UpdateCpuLoad"), std::wstring::npos);
  logger.EnableCategory(13, cpuWasOn);
}

}  // namespace
}  // namespace CoreTest
