// The program's reset of the usage counters over the real settings: every counter but the total
// starts again, and the stored figures wait for the controller's periodic update.

#include "DeviceManager/UsageCounters.h"
#include "Screens/SettingsScreens/SettingsDeviceFacts.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"

namespace {

using SettingsDeviceFactsTest = SettingsScreensTest;

TEST_F(SettingsDeviceFactsTest, AResetRestartsAllButTheTotalAndLeavesTheStoredFiguresToTheUpdate) {
  std::int64_t now = 1000;
  UsageCounters counters(nullptr, [&now] { return now; });
  counters.RestampAll();
  now += 600;
  for (int i = 0; i < UsageCounters::kCount; ++i) counters.MarkAlive(i);
  counters.Store();
  const std::wstring storedLast = Value(UsageCounters::SettingId(UsageCounters::Last, "Alive").c_str());
  ASSERT_EQ(storedLast, L"600");

  now += 60;
  SettingsScreens::RestartCountersSinceReset(counters);
  EXPECT_EQ(counters.GetUsage(UsageCounters::Total).alive, 600);
  for (int i = UsageCounters::Last; i < UsageCounters::kCount; ++i) {
    EXPECT_EQ(counters.GetUsage(i).alive, 0) << UsageCounters::kNames[i];
    EXPECT_EQ(counters.GetUsage(i).start, now) << UsageCounters::kNames[i];
  }
  EXPECT_EQ(Value(UsageCounters::SettingId(UsageCounters::Last, "Alive").c_str()), storedLast)
      << "the reset itself writes no setting";
}

}  // namespace
