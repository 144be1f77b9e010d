// The communication board as the update area's firmware against the simulated board: the
// installed version, the prepared file uploaded and the board restarted, and no board at all.
#include "SoftwareUpdate/DeviceFirmware/ComBoardFirmware.h"

#include "BoardScenario.h"
#include "ComBoardSimulator.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"

#include <gtest/gtest.h>

#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

using ComBoardDevice::ComBoardFirmware;

std::wstring WriteImage(std::string& image) {
  char path[] = "/tmp/comboard-firmware-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) return {};
  ::close(fd);
  std::mt19937 random(17);
  image.assign(256, '\0');
  for (char& c : image) c = static_cast<char>(random() & 0xFF);
  std::ofstream(path, std::ios::binary) << image;
  return std::wstring(path, path + std::char_traits<char>::length(path));
}

TEST(ComBoardFirmware, ThePreparedFileReachesTheBoardWhichIsRestartedAfterIt) {
  ComBoardSim::ComBoardSimulator board(ComBoardSim::BoardScenario{});
  board.Open(L"COM93");
  ASSERT_TRUE(board.Start());
  Util::ScaledSleeper sleeper(0.01);
  std::vector<bool> power;
  WQComBoard::Setup setup;
  setup.address = L"Serial:COM93:115200";
  setup.power = [&](bool on) {
    power.push_back(on);
    return true;
  };
  setup.sleeper = &sleeper;
  WQComBoard device(std::move(setup));

  std::string image;
  const std::wstring path = WriteImage(image);
  ASSERT_FALSE(path.empty());
  // The path is any file: the software manager verified the stored part before the run.
  ComBoardFirmware firmware([&device] { return &device; });

  EXPECT_EQ(firmware.GetFWVersion(), Util::CVersion(1, 4, 2, 7));  // "1.4 Rev 02 B7"
  EXPECT_EQ(firmware.PrepareFirmwareUpdate(), 0);
  EXPECT_EQ(firmware.UpdateFirmware(path), 0);
  std::remove(std::string(path.begin(), path.end()).c_str());
  EXPECT_EQ(image, board.ReceivedImage().substr(0, image.size()));
  ASSERT_TRUE(board.WaitForNote("rebooted, clock 600", 5000));
  EXPECT_EQ(firmware.FinishFirmwareUpdate(), 0);
  EXPECT_EQ((std::vector<bool>{false, true}), power);
  EXPECT_EQ(firmware.GetFWVersion(), Util::CVersion(1, 4, 2, 7));
}

TEST(ComBoardFirmware, WithoutABoardEveryStepFails) {
  ComBoardFirmware firmware([] { return nullptr; });
  EXPECT_FALSE(firmware.GetFWVersion().IsValid());
  EXPECT_EQ(firmware.PrepareFirmwareUpdate(), -1);
  EXPECT_EQ(firmware.UpdateFirmware(L"/tmp/firmware.hex"), -1);
  EXPECT_EQ(firmware.FinishFirmwareUpdate(), -1);
}

}  // namespace
