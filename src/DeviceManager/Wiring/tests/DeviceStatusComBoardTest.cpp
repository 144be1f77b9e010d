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

class DeviceStatusComBoardTest : public TestSupport::TempRootsTest {
 protected:
  void Start(const std::wstring& boardAddress) {
    manager_ = std::make_unique<WQKP4DeviceManager>();
    DeviceManagerHost host;
    host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\n");
    host.backlightFolder = Host("no-backlight");
    host.gsmDevices = DeviceTest::BoardOnlyDevices(boardAddress, &sleeper_);
    manager_->Init(host);
  }
  void TearDown() override {
    manager_.reset();
    TempRootsTest::TearDown();
  }

  Util::ScaledSleeper sleeper_{0.01};
  std::unique_ptr<WQKP4DeviceManager> manager_;
};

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
