/*
 * Tests the V4L2 driver at two levels: against the kernel's virtual camera where one is found, and
 * against a path that cannot be opened. The first needs a loaded module and is skipped without it;
 * the second needs no device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Camera/V4l2CameraDriver.h"

namespace {

using CameraDriver::V4l2CameraDriver;

// The kernel's virtual camera, when a developer has loaded it ("modprobe vivid").
std::string FindVividNode() {
  // With the error code, a directory that cannot be opened yields an empty loop instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
    const std::string name = entry.path().filename().string();
    // Filtering by name first avoids opening unrelated devices, since DriverName opens the node it
    // is given.
    if (name.rfind("video", 0) != 0) continue;
    if (V4l2CameraDriver::DriverName(entry.path().string()) == "vivid") return entry.path().string();
  }
  return {};
}

TEST(V4l2CameraDriverTest, GrabsYuyvFramesAtTheOutputSize) {
  const std::string node = FindVividNode();
  if (node.empty()) GTEST_SKIP() << "no vivid capture node";
  V4l2CameraDriver driver(node, "");
  ASSERT_TRUE(driver.InitSensor());
  // Gives 0x0280 x 0x01E0, that is 640 x 480. Written before Start, which reads the size from
  // these registers.
  for (std::uint32_t e : {0x00023088u, 0x00803089u, 0x0001308Au, 0x00E0308Bu}) ASSERT_TRUE(driver.WriteRegister(e));
  ASSERT_TRUE(driver.Start(0));
  std::vector<std::uint8_t> buffer(641 * 481 * 2);
  CameraDriver::GrabReport first, second;
  ASSERT_TRUE(driver.Grab(buffer.data(), buffer.size(), first));
  ASSERT_TRUE(driver.Grab(buffer.data(), buffer.size(), second));
  EXPECT_EQ(first.bytes, 640u * 480u * 2u);
  EXPECT_NE(first.frameNumber, second.frameNumber);
  EXPECT_TRUE(driver.Stop());
}

TEST(V4l2CameraDriverTest, MissingNodeFailsAndRegistersStayShadowed) {
  V4l2CameraDriver driver("/dev/nonexistent-camera-node", "");
  EXPECT_FALSE(driver.InitSensor());
  EXPECT_FALSE(driver.Start(0));
  CameraDriver::GrabReport report;
  // Start has failed, so Grab returns before it reaches the null buffer.
  EXPECT_FALSE(driver.Grab(nullptr, 0, report));
  // The register map works without an open node; only the picture controls need one.
  ASSERT_TRUE(driver.WriteRegister(0x00423403u));
  std::uint8_t value = 0;
  ASSERT_TRUE(driver.ReadRegister(0x3403, value));
  EXPECT_EQ(value, 0x42);
}

}  // namespace
