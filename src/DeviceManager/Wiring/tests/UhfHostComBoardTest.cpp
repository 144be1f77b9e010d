// The modem host's reach to the communication board: suspending it around a modem exchange and
// switching the antenna land on the board when the device manager has one, and answer false
// without one.

#include <gtest/gtest.h>

#include <memory>

#include "BoardOnlyDevices.h"
#include "ComBoardSimulator.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "Paths/TempRoots.h"
#include "Utils/Time/Sleeper.h"
#include "Utils/tests/Support/WaitFor.h"

namespace UhfDeviceTest {
namespace {

class UhfHostComBoardTest : public DeviceTest::BoardOnlyManagerTest {
 protected:
  void Start(bool withBoard) { BoardOnlyManagerTest::Start(withBoard ? L"Serial:COM87:115200" : L""); }
};

TEST_F(UhfHostComBoardTest, WithoutABoardNothingIsSuspendedOrSwitched) {
  Start(false);
  UhfDevice::DeviceManagerUhfHost host(*manager_);
  EXPECT_FALSE(host.SetComBoardSuspended(true));
  EXPECT_FALSE(host.SelectAntenna(true));
}

TEST_F(UhfHostComBoardTest, SuspensionAndAntennaReachTheBoard) {
  ComBoardSim::ComBoardSimulator board(ComBoardSim::BoardScenario{});
  board.Open(L"COM87");
  ASSERT_TRUE(board.Start());
  Start(true);
  WQComBoard* device = manager_->GetComBoard();
  ASSERT_NE(nullptr, device);
  ASSERT_TRUE(device->GetModel().Connect());
  UhfDevice::DeviceManagerUhfHost host(*manager_);

  EXPECT_TRUE(host.SetComBoardSuspended(true));
  EXPECT_TRUE(device->GetModel().IsSuspended());
  EXPECT_TRUE(host.SetComBoardSuspended(false));
  EXPECT_FALSE(device->GetModel().IsSuspended());

  EXPECT_TRUE(host.SelectAntenna(true));
  EXPECT_TRUE(board.IsAntennaExternal());
  EXPECT_TRUE(host.SelectAntenna(false));
  EXPECT_FALSE(board.IsAntennaExternal());
}

}  // namespace
}  // namespace UhfDeviceTest
