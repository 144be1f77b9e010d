/*
 * Runs the power and memory controllers against fakes for the power board, the system state, the
 * device status, the screens and the timers. The fakes are registered globally, and the
 * controllers find them there. Apart from the check of the timer tables, the tests call the
 * handlers directly, one call standing for one timer period, so that no test has to wait. Results
 * are read from the fakes: connection attempts, opened screens, played sounds and the last value
 * of each record.
 */
#include <filesystem>

#include "Core/tests/ControllerFakes.h"

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Controllers/MemoryController.h"
#include "Core/Controllers/PowerBoardPort.h"
#include "Core/Controllers/PowerController.h"
#include "Core/Controllers/SystemRecords.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "Core/tests/CoreTestKit.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Timers/ITimerService.h"

namespace CoreTest {
namespace {

// Keeps the registrations in order and runs them when asked.
class FakePowerBoard : public Core::IPowerBoardPort {
 public:
  bool IsConnected() override { return connected; }
  // The address is noted before the outcome is known, so the length of the list counts attempts,
  // including failed ones.
  bool Connect(const std::string& address) override {
    addresses.push_back(address);
    connected = answers;
    return connected;
  }
  void Disconnect() override { connected = false; }
  bool Ping() override { return answers; }
  std::string GetVersionText() override { return answers ? "17" : ""; }
  bool GetEvents(bool& button, bool& low) override {
    button = powerButton;
    low = lowPower;
    return answers;
  }
  bool GetLedStates(std::array<std::uint8_t, 18>& out) override {
    // Filled with ones because the recorded states start as zeros: a 1 in the records shows that
    // the controller really passed the array on.
    out.fill(1);
    return answers;
  }
  bool connected = false;
  // Stands for a board that responds, and is separate from being connected. A board can thus go
  // silent while the connection is still held, which is the case CheckPowerBoard has to notice.
  bool answers = true;
  bool powerButton = false;
  bool lowPower = false;
  std::vector<std::string> addresses;
};

// Keeps the latest value of each record, so a test sees the state after the last update and not
// the number of updates.
class RecordingRecords : public Core::ISystemStateRecords {
 public:
  void SetMemoryInfo(const Core::MemoryInfo& value) override { info = value; }
  void SetMemoryDivision(const std::string& s, const std::string& p) override { division = s + "/" + p; }
  void SetStorageCardPresent(bool present) override { cardPresent = present; }
  bool IsStorageCardPresent() const override { return cardPresent; }
  void SetStorageCardSpace(const Core::DiskSpaceRecord& space) override { card = space; }
  void SetInternalSpace(const Core::DiskSpaceRecord& space) override { internal = space; }
  void SetLedStates(const std::array<std::uint8_t, 18>& value) override { leds = value; }
  void SetMemoryLossTrackers(const std::array<Core::MemoryLossTracker, 3>& value) override { trackers = value; }
  Core::MemoryInfo info;
  std::string division;
  // Presence starts as true, and the card's figures below start with filler values. A test that
  // expects no card, "--" and -1 can then pass only if the controller has written them.
  bool cardPresent = true;
  Core::DiskSpaceRecord card{"x", "x", 5, 5};
  Core::DiskSpaceRecord internal;
  std::array<std::uint8_t, 18> leds{};
  std::array<Core::MemoryLossTracker, 3> trackers{};
};

class PowerAndMemoryTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    Core::SetPowerBoardPort(&board);
    Core::SetSystemStateRecords(&records);
    Core::SetDeviceStatus(&home);
    Core::SetGuiRequests(&gui);
    // Exit requests are global, and one test here asks for a turn-off. Without this line that
    // request could reach the next test and hold back its low-power screen.
    Core::ClearExitRequests();
  }
  void TearDown() override {
    // The registered objects are members of the fixture, so they are withdrawn here, in the
    // reverse order, before they are destroyed.
    Core::SetGuiRequests(nullptr);
    Core::SetDeviceStatus(nullptr);
    Core::SetSystemStateRecords(nullptr);
    Core::SetPowerBoardPort(nullptr);
    CoreSettingsTest::TearDown();
  }
  FakePowerBoard board;
  RecordingRecords records;
  FakeDeviceStatus home;
  RecordingGui gui;
};

TEST_F(PowerAndMemoryTest, RegistrationTables) {
  RecordingTimers mainTimer;
  RecordingTimers lazyTimer;
  PowerController power;
  MemoryController memory;
  power.Run(mainTimer);
  memory.Run(lazyTimer);
  // The entries carry the controller as their owner, and the Stop calls further down must leave
  // both timers empty.
  for (const auto& entry : mainTimer.entries) EXPECT_EQ(entry.callback.owner, &power);
  EXPECT_EQ(mainTimer.Periods(), (std::vector<int>{2000, 15000, 1000}));
  // The number is checked first, because the loop after it would pass without comparing anything
  // if the list were empty.
  EXPECT_EQ(lazyTimer.entries.size(), 4u);
  for (const auto& entry : lazyTimer.entries) EXPECT_EQ(entry.period, 1000);
  power.Stop(mainTimer);
  memory.Stop(lazyTimer);
  EXPECT_TRUE(mainTimer.entries.empty());
  EXPECT_TRUE(lazyTimer.entries.empty());
}

// A failed attempt leaves the board disconnected and the next call tries again. Once connected, a
// further call makes no attempt, so the list stays at two addresses after three calls.
TEST_F(PowerAndMemoryTest, ReconnectPingAndBatteryTones) {
  PowerController power;
  board.answers = false;
  power.ReconnectPowerBoard();
  EXPECT_EQ(board.addresses, std::vector<std::string>{"serial:COM2:115200"});
  power.UpdateBattery();  // not connected: nothing
  EXPECT_EQ(records.leds[0], 0);
  board.answers = true;
  power.ReconnectPowerBoard();
  EXPECT_TRUE(board.connected);
  power.ReconnectPowerBoard();
  EXPECT_EQ(board.addresses.size(), 2u);
  Settings::SetValueTextById("Stng/Common/Tests/CheckPowerBoardConnection", L"on", Settings::kDeferChange);
  // With the connection test switched on, a successful update plays a tone and copies the LED
  // states. Index 17 is the last of the 18, so the whole array has arrived.
  power.UpdateBattery();
  EXPECT_EQ(audio.Played(), std::vector<std::wstring>{L"(to the end) Sounds/tone10.wav"});
  EXPECT_EQ(records.leds[17], 1);
  board.answers = false;
  // The board is still marked as connected but no longer answers the ping, so the controller has
  // to drop the connection itself.
  power.CheckPowerBoard();
  EXPECT_FALSE(board.connected);
}

// Each low-power event uses up one step of BackTime. From 3 the calls leave 2, then 1, and the
// third opens screen 184 and sets ScreenIsOn. The power button opens screen 225 and takes
// precedence over a low-power notice in the same event.
TEST_F(PowerAndMemoryTest, PowerButtonAndLowPowerCountdown) {
  PowerController power;
  board.connected = true;
  board.powerButton = true;
  board.lowPower = true;
  power.HandlePowerBoardEvents();
  EXPECT_EQ(gui.screens, std::vector<int>{225});
  EXPECT_TRUE(audio.Played().empty());  // the low-power notice with the button is ignored

  board.powerButton = false;
  Settings::SetValue("Stng/Temporary/LowerPower/BackTime", 3, Settings::kDeferChange);
  power.HandlePowerBoardEvents();
  EXPECT_EQ(Settings::GetValue<int>("Stng/Temporary/LowerPower/BackTime"), 2);
  power.HandlePowerBoardEvents();
  EXPECT_EQ(Settings::GetValue<int>("Stng/Temporary/LowerPower/BackTime"), 1);
  EXPECT_EQ(gui.screens.size(), 1u);
  power.HandlePowerBoardEvents();
  EXPECT_EQ(gui.screens, (std::vector<int>{225, 184}));
  EXPECT_TRUE(Settings::GetValueBoolById("Stng/Temporary/LowerPower/ScreenIsOn"));
  EXPECT_EQ(Settings::GetValueTextById("Stng/Temporary/LowerPower/Remain"), L"60");  // untouched default
  power.HandlePowerBoardEvents();  // screen up: only the sound
  EXPECT_EQ(gui.screens.size(), 2u);
  // Four low-power calls, four sounds: the three of the countdown and the one with the screen
  // already up.
  EXPECT_EQ(audio.Played().size(), 4u);

  // A count that is not a number brings the screen up at once, with Remain reset to 60.
  Settings::SetValueTextById("Stng/Temporary/LowerPower/ScreenIsOn", L"off", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Temporary/LowerPower/BackTime", L"soon", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Temporary/LowerPower/Remain", L"5", Settings::kDeferChange);
  power.HandlePowerBoardEvents();
  EXPECT_EQ(gui.screens.back(), 184);
  EXPECT_EQ(Settings::GetValue<int>("Stng/Temporary/LowerPower/Remain"), 60);

  // The board still reports low power, but once a turn-off has been requested no further screen is
  // opened, and the number stays at three.
  Core::RequestTurnOff();
  power.HandlePowerBoardEvents();
  EXPECT_EQ(gui.screens.size(), 3u);
}

TEST_F(PowerAndMemoryTest, MemoryFiguresTrackersAndSpace) {
  MemoryController memory;
  Util::Logger& logger = Util::Logger::Instance();
  // The logger is shared by the whole process, so the state of the category is kept here and put
  // back after the tracker checks.
  const bool leakWasOn = logger.IsCategoryEnabled(3);
  logger.EnableCategory(3, true);
  memory.Tick();
  EXPECT_GT(records.info.totalPhysical, 0u);
  EXPECT_EQ(records.info.availableText, std::to_string(records.info.availablePhysical >> 20) + "M");
  EXPECT_EQ(memory.Tracker(0).samples, 1);
  // The difference is the earlier figure minus the present one, so a positive value means memory
  // has gone. The first sample has no predecessor and counts from 0, which gives the negative of
  // the available amount.
  EXPECT_EQ(memory.Tracker(0).lastDifference, -static_cast<std::int64_t>(records.info.availablePhysical));
  EXPECT_EQ(memory.Tracker(1).samples, 0);
  // The counter stands at 10 after the first tick and at 100 after the 91st. Tracker 0 samples at
  // 10, 20 and so on up to 100, which makes 10 samples; tracker 1 has its first at 100.
  for (int i = 0; i < 90; ++i) memory.Tick();
  EXPECT_EQ(memory.Tracker(1).samples, 1);  // the 91st tick has the counter at 100
  EXPECT_EQ(memory.Tracker(0).samples, 10);
  // The statistics screen reads the trackers from the system state.
  EXPECT_EQ(records.trackers[0].samples, 10);
  EXPECT_EQ(records.trackers[1].samples, 1);
  EXPECT_EQ(records.trackers[1].lastDifference, memory.Tracker(1).lastDifference);
  logger.EnableCategory(3, leakWasOn);

  // The arguments are bytes left and bytes per hour. At 3600 an hour, one byte goes each second,
  // so 18189 bytes last 18189 s = 5 h 3 min 9 s. A rate of 0 never fills the space. The last row
  // shows the upper limit, 2147483647 s, which the huge quotient would far exceed.
  EXPECT_EQ(FormatTimeLeft(1000, 0), "Unlimited");
  EXPECT_EQ(FormatTimeLeft(18189, 3600), " 0d05h03m09s");
  EXPECT_EQ(FormatTimeLeft(1ull << 40, 1e-9), " 24855d03h14m07s");

  memory.UpdateSystemMemoryDivision();
  EXPECT_EQ(records.division, "3M/7M");
  // The card's folder doesn't exist yet, so the record must change to no card, with -1 for unknown
  // bytes instead of 0, which would mean a full card.
  memory.UpdateSDCardFreeSpace();
  EXPECT_FALSE(records.cardPresent);
  EXPECT_EQ(records.card.freeText, "--");
  EXPECT_EQ(records.card.freeBytes, -1);
  std::filesystem::create_directories(Host("device/Storage Card"));
  // The system's own check: the card's empty mount point holds the flash's space, not a card's.
  Util::SetMountCheck(nullptr);
  memory.UpdateSDCardFreeSpace();
  EXPECT_FALSE(records.cardPresent);
  EXPECT_EQ(records.card.freeBytes, -1);
  // A medium in it (the fixture's check counts the folder as one).
  Util::SetMountCheck([](const std::string&) { return true; });
  memory.UpdateSDCardFreeSpace();
  EXPECT_TRUE(records.cardPresent);
  // The sizes come from the disk of the machine that runs the test, so nothing more exact than
  // above zero can be expected.
  EXPECT_GT(records.card.freeBytes, 0);
  memory.UpdateFlashFreeSpace();
  EXPECT_GT(records.internal.totalBytes, 0);
}

// The card's free space goes by the system state's flag, not by a folder that looks like a card.
TEST_F(PowerAndMemoryTest, CardFreeSpaceOnlyWhileTheSystemStateHasACard) {
  std::filesystem::create_directories(Host("device/Storage Card"));
  Util::SetMountCheck([](const std::string&) { return true; });
  // Makes sure that the search for a device does find a card here. The -1 below can then come from
  // nothing but the flag in the system state.
  ASSERT_TRUE(Util::IsStorageDevicePresent());
  records.cardPresent = false;
  EXPECT_EQ(GetStorageCardFreeSpace(), -1);
  records.cardPresent = true;
  EXPECT_GT(GetStorageCardFreeSpace(), 0);
}

// The available memory is what the kernel can hand out, cache included: free memory alone reads
// low and falls as files are written, which the trackers would take for memory lost.
TEST_F(PowerAndMemoryTest, MemoryFiguresFromTheKernelsTable) {
  // The table gives kB and the results are bytes. In the first row the virtual figures add the
  // swap: 512 + 256 = 768 MB in total and 320 + 128 = 448 MB available. The load is (512 - 320) /
  // 512 = 37.5 %, cut to 37%. The second row adds 256 + 64 + 192 = 512 MB and has no swap, so
  // virtual equals physical. Without MemTotal the text is refused.
  const struct {
    const char* text;
    bool read;
    std::uint64_t totalPhysical, availablePhysical, totalVirtual, availableVirtual;
    const char* load;
  } cases[] = {
      {"MemTotal:        524288 kB\nMemFree:          65536 kB\nMemAvailable:    327680 kB\n"
       "Buffers:          16384 kB\nCached:          229376 kB\nSwapTotal:       262144 kB\nSwapFree:        131072 kB\n",
       true, 512ull << 20, 320ull << 20, 768ull << 20, 448ull << 20, "37%"},
      // A kernel without the estimate: free, buffers and cache.
      {"MemTotal: 1048576 kB\nMemFree: 262144 kB\nBuffers: 65536 kB\nCached: 196608 kB\nHugePages_Total: 0\n",
       true, 1ull << 30, 512ull << 20, 1ull << 30, 512ull << 20, "50%"},
      {"MemFree: 262144 kB\n", false, 0, 0, 0, 0, ""},
      {"", false, 0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Core::MemoryInfo info;
    ASSERT_EQ(Core::ParseMemoryInfo(c.text, info), c.read);
    // A refused text promises nothing about the contents of info, so the figures are compared for
    // accepted rows alone.
    if (!c.read) continue;
    EXPECT_EQ(info.totalPhysical, c.totalPhysical);
    EXPECT_EQ(info.availablePhysical, c.availablePhysical);
    EXPECT_EQ(info.totalVirtual, c.totalVirtual);
    EXPECT_EQ(info.availableVirtual, c.availableVirtual);
    EXPECT_EQ(info.loadText, c.load);
    EXPECT_EQ(info.availableText, std::to_string(c.availablePhysical >> 20) + "M");
  }
  // The real figures of the running machine can't be known beforehand, so the checks are limited
  // to relations that must hold: available is at most the total, and virtual is at least physical,
  // since swap can only add to it.
  Core::MemoryInfo host;
  ASSERT_TRUE(Core::ReadMemoryInfo(host));
  EXPECT_GT(host.availablePhysical, 0u);
  EXPECT_LE(host.availablePhysical, host.totalPhysical);
  EXPECT_GE(host.totalVirtual, host.totalPhysical);
}

}  // namespace
}  // namespace CoreTest
