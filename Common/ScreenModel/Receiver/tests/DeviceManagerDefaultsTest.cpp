// The models' default wiring over the device manager: its receiver (not connected to any board)
// and its dummy power board, which answers no status record.

#include <gtest/gtest.h>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "ScreenModel/Receiver/CycleSlipsOfSnrModel.h"
#include "ScreenModel/Receiver/PowerManagementModel.h"
#include "ScreenModel/Receiver/SatelliteLists.h"
#include "ScreenModel/Receiver/SatellitesCycleSlipModel.h"

namespace ReceiverModelsTest {
namespace {

class DeviceManagerDefaultsTest : public ScreenModelTest::ModelSettingsTest {};

TEST_F(DeviceManagerDefaultsTest, ModelsReachTheManagersDevicesAndOutliveThem) {
  auto manager = std::make_unique<WQKP4DeviceManager>();
  manager->Init();
  {
    SCREEN_MODEL::CycleSlipsOfSnrModel slips;  // registers with the manager's receiver
    SCREEN_MODEL::SatellitesCycleSlipModel satellites;
    EXPECT_FALSE(satellites.GetLastEpoch());  // the command port is not working
    EXPECT_EQ(slips.GetMode(), 0);

    Write("Stng/Common/Power/WinCE", L"off");
    Write("Stng/Orvante/BackLEDs/green1", L"on");
    SCREEN_MODEL::PowerManagementModel power;
    power.SynchronizeState(true);
    // No status from the dummy board: its lines stay; the LEDs of a device that reports none are off.
    EXPECT_EQ(Settings::GetValueTextById("Stng/Common/Power/WinCE"), L"off");
    EXPECT_EQ(Settings::GetValueTextById("Stng/Orvante/BackLEDs/green1"), L"off");
  }
  // A model made while the manager exists and kept after it closed asks nothing of it.
  auto late = std::make_unique<SCREEN_MODEL::CycleSlipsOfSnrModel>();
  manager->Close();
  manager.reset();
  EXPECT_EQ(SCREEN_MODEL::EnableCycleSlipMessages(true), 0);
  late.reset();
}

}  // namespace
}  // namespace ReceiverModelsTest
