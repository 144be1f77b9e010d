#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Camera/FakeCameraDriver.h"
#include "GuiKit/Images/CxImage.h"

namespace {

namespace fs = std::filesystem;
using CameraDriver::FakeCameraDriver;
using CameraDriver::GrabReport;

// A 4 x 2 picture of one colour, bottom-up B, G, R rows as the codec builds them.
void WritePng(const fs::path& path, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> bgr;
  for (int i = 0; i < 8; ++i) bgr.insert(bgr.end(), {b, g, r});
  CxImage image;
  ASSERT_TRUE(image.CreateFromArray(bgr.data(), 4, 2, 24, 12, false));
  ASSERT_TRUE(image.Save(path.string(), CxImage::FORMAT_PNG));
}

std::vector<std::uint8_t> Grab(FakeCameraDriver& fake, std::uint32_t sensor) {
  fake.SelectSensor(sensor);
  // 64 x 48 output.
  for (std::uint32_t e : {0x00003088u, 0x00403089u, 0x0000308Au, 0x0030308Bu}) fake.WriteRegister(e);
  std::vector<std::uint8_t> buffer(64 * 48 * 2);
  GrabReport report;
  fake.Grab(buffer.data(), buffer.size(), report);
  fake.Grab(buffer.data(), buffer.size(), report);
  return buffer;
}

TEST(FakeCameraPicturesTest, EachSensorServesItsPictureAsYuyv) {
  const fs::path dir = fs::temp_directory_path() /
                       ("camera-pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  FakeCameraDriver fake;
  EXPECT_FALSE(fake.ServePictures(dir.string()));
  WritePng(dir / "a-first.png", 255, 255, 255);
  WritePng(dir / "sensor1.png", 255, 0, 0);
  ASSERT_TRUE(fake.ServePictures(dir.string()));

  // Sensor 0 has no own picture: the first one by name (white: Y 235, U and V 128).
  const std::vector<std::uint8_t> white = Grab(fake, 0);
  EXPECT_EQ(white[0], 235);
  EXPECT_EQ(white[1], 128);
  EXPECT_EQ(white[3], 128);
  // Red in limited-range BT.601: Y 81, U 90, V 240.
  const std::vector<std::uint8_t> red = Grab(fake, 1);
  const std::size_t last = red.size() - 4;
  EXPECT_EQ(red[last], 81);
  EXPECT_EQ(red[last + 1], 90);
  EXPECT_EQ(red[last + 3], 240);
  fs::remove_all(dir);
}

}  // namespace
