/*
 * Checks the fake driver by itself: register writes must set the frame size, frames must count up
 * and change sensor after a switch, and injected faults must show in results and reports. Each
 * test builds its own driver, so no registers, faults or frame counts carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Camera/FakeCameraDriver.h"

namespace {

using CameraDriver::FakeCameraDriver;
using CameraDriver::GrabReport;

// Packs address and value as WriteRegister expects them: Entry(0x3089, 0x90) is 0x00903089.
std::uint32_t Entry(std::uint16_t address, std::uint8_t value) {
  return address | (static_cast<std::uint32_t>(value) << 16);
}

TEST(FakeCameraDriverTest, OutputRegistersSizeTheFrames) {
  FakeCameraDriver fake;
  // High and low bytes join to 0x0190, which is 400, for both width and height.
  for (std::uint32_t e : {Entry(0x3088, 0x01), Entry(0x3089, 0x90), Entry(0x308A, 0x01), Entry(0x308B, 0x90)})
    ASSERT_TRUE(fake.WriteRegister(e));
  EXPECT_EQ(fake.OutputWidth(), 400);
  EXPECT_EQ(fake.OutputHeight(), 400);
  std::vector<std::uint8_t> buffer(401 * 401 * 2);
  GrabReport report;
  ASSERT_TRUE(fake.Grab(buffer.data(), buffer.size(), report));
  EXPECT_EQ(report.bytes, 400u * 400u * 2u);
  EXPECT_EQ(buffer[0], 235);           // white bar first
  // YUYV spends two bytes on a pixel with luma first, so pixel 399 of the top row has its luma at
  // byte 798.
  EXPECT_EQ(buffer[2 * 399], 16);      // black bar last
  EXPECT_EQ(fake.WriteLog().size(), 4u);
  std::uint8_t value = 0;
  ASSERT_TRUE(fake.ReadRegister(0x3089, value));
  EXPECT_EQ(value, 0x90);
}

TEST(FakeCameraDriverTest, FramesCountAndFollowTheSensorAfterOldOnes) {
  FakeCameraDriver fake;
  FakeCameraDriver::Faults faults;
  faults.oldSensorFrames = 2;
  fake.SetFaults(faults);
  std::vector<std::uint8_t> buffer(1025 * 769 * 2);
  GrabReport report;
  fake.SelectSensor(1);
  std::vector<int> sensors;
  int last = 0;
  for (int i = 0; i < 4; ++i) {
    fake.Grab(buffer.data(), buffer.size(), report);
    // last starts at 0, so even the first frame must carry a number above zero.
    EXPECT_GT(report.frameNumber, last);
    last = report.frameNumber;
    sensors.push_back(report.sensorIndex);
  }
  // Two frames still come from sensor 0, as oldSensorFrames asks, before sensor 1 appears.
  EXPECT_EQ(sensors, (std::vector<int>{0, 0, 1, 1}));
}

TEST(FakeCameraDriverTest, FaultsShowAsTheDriverWouldShowThem) {
  FakeCameraDriver fake;
  FakeCameraDriver::Faults faults;
  faults.failInit = true;
  faults.stalled = true;
  faults.oversize = true;
  faults.failWrites = true;
  fake.SetFaults(faults);
  EXPECT_FALSE(fake.InitSensor());
  EXPECT_FALSE(fake.WriteRegister(Entry(0x3012, 0x80)));
  // Far smaller than a frame, and prefilled with 7 so that a write to its first byte would show.
  std::vector<std::uint8_t> buffer(16, 7);
  GrabReport first, second;
  fake.Grab(buffer.data(), buffer.size(), first);
  fake.Grab(buffer.data(), buffer.size(), second);
  // A stalled stream repeats its frame number.
  EXPECT_EQ(first.frameNumber, second.frameNumber);
  EXPECT_GT(first.bytes, buffer.size());
  EXPECT_EQ(buffer[0], 7);  // nothing written past what fits
}

}  // namespace
