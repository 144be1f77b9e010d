// The program's clock readers follow the device manager's system state, not the settings, and
// a manager without a receiver has no receiver time.

#include <gtest/gtest.h>

#include "Core/Time/TimeSource.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Platform/kp4_wince/ProgramTimeReaders.h"

namespace {

TEST(ProgramTimeReaders, TheClocksReadTheSystemStateUntilRemoved) {
  WQKP4DeviceManager manager;
  AppStartup::InstallTimeReaders(manager);
  for (int type : {kUtcTimeType, kGpsTimeType, kLocalTimeType}) {
    manager.GetSystemState().timeType.store(type);
    EXPECT_EQ(GetTimeType(), type);
  }
  manager.GetSystemState().hour24.store(false);
  EXPECT_FALSE(Core::IsHour24());
  manager.GetSystemState().hour24.store(true);
  EXPECT_TRUE(Core::IsHour24());

  SYSTEMTIME time{};
  GetLastReceiverPosition(time);
  EXPECT_FALSE(IsValidTime(time)) << "no receiver, no receiver time";

  AppStartup::RemoveTimeReaders();
  manager.GetSystemState().timeType.store(kGpsTimeType);
  EXPECT_NE(GetTimeType(), kGpsTimeType) << "back on the settings";
}

}  // namespace
