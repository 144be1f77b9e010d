// The status controllers' reading of the communication board's temperature: the board's own
// answer when the device manager has a board, nothing without one.

#include <gtest/gtest.h>

#include <memory>

#include "BoardOnlyDevices.h"
#include "ComBoardSimulator.h"
#include "DeviceManager/DeviceManagerDeviceStatus.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Paths/TempRoots.h"
#include "Utils/Time/Sleeper.h"

namespace {

using DeviceStatusComBoardTest = DeviceTest::BoardOnlyManagerTest;

TEST_F(DeviceStatusComBoardTest, TheCommBoardTemperatureIsTheBoardsAnswer) {
  Start(L"");
  EXPECT_EQ(DeviceManagerDeviceStatus(*manager_).GetCommBoardTemperatureText(), "");

  ComBoardSim::BoardScenario scenario;
  scenario.startHigh = true;
  scenario.values["TEMP"] = "47";
  ComBoardSim::ComBoardSimulator board(scenario);
  board.Open(L"COM76");
  ASSERT_TRUE(board.Start());
  Start(L"Serial:COM76:115200");
  ASSERT_NE(manager_->GetComBoard(), nullptr);
  ASSERT_TRUE(manager_->GetComBoard()->GetModel().Connect());
  EXPECT_EQ(DeviceManagerDeviceStatus(*manager_).GetCommBoardTemperatureText(), "47");
}

}  // namespace
