/*
 * Checks the BMP writer at three levels: the bytes of a saved image, the status codes of the raw
 * write call, and a camera frame converted on the way to disk. Each test writes into the fixture's
 * own folder and reads the file back whole, so the expected values are absolute file offsets.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Devices/Camera/processing/BmpWriter.h"

namespace {

// Gives each test a folder that carries the test's name, created before the body runs and removed
// with its contents afterwards.
class BmpWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("camera-bmp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Assembles a little-endian value byte by byte, so the result does not depend on the host's byte
  // order. The caller must have checked that at + 3 lies inside the buffer.
  static std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
  }

  std::filesystem::path dir_;
};

TEST_F(BmpWriterTest, ThreeByTwoImageLayout) {
  CameraImage image(3, 2, 4, 2);  // a stride wider than the picture is skipped
  image.SetPixel(0, 0, 10, 20, 30);
  image.SetPixel(2, 1, 40, 50, 60);
  image.SetPixel(3, 0, 99, 99, 99);
  const auto path = dir_ / "a.bmp";
  ASSERT_TRUE(SaveImageBmp(path.string(), image));
  const auto b = Read(path);
  // A row of 3 pixels takes 9 bytes and is padded to 12; two rows make 24, and 58 bytes precede
  // them: 58 + 24 = 82.
  ASSERT_EQ(b.size(), 82u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), 82u);
  EXPECT_EQ(U32(b, 10), 58u);
  EXPECT_EQ(U32(b, 14), 40u);
  EXPECT_EQ(U32(b, 18), 3u);
  // A negative height in a BMP header means that the rows are stored top to bottom.
  EXPECT_EQ(static_cast<std::int32_t>(U32(b, 22)), -2);
  EXPECT_EQ(b[28], 24);
  EXPECT_EQ(U32(b, 34), 24u);
  EXPECT_EQ(U32(b, 54), 0u);
  // Top row first, blue green red, 12 bytes a row.
  EXPECT_EQ(b[58], 30);
  EXPECT_EQ(b[59], 20);
  EXPECT_EQ(b[60], 10);
  EXPECT_EQ(b[58 + 9], 0);  // row padding, not the stride's extra pixel
  // Second row (12 bytes on), third pixel (2 x 3 bytes on): the blue value of pixel (2, 1).
  EXPECT_EQ(b[58 + 12 + 6], 60);
  EXPECT_EQ(b[58 + 12 + 8], 40);

  // An independent reader confirms the size, but only where the tool is installed; elsewhere this
  // part is passed over.
  if (std::system("command -v identify >/dev/null 2>&1") == 0) {
    const std::string command = "identify -format '%w %h' '" + path.string() + "' > '" + (dir_ / "id").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir_ / "id");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "3 2");
  }
}

TEST_F(BmpWriterTest, StatusCodes) {
  const std::uint8_t pixels[12] = {};
  const auto path = (dir_ / "b.bmp").string();
  EXPECT_EQ(WriteBmpFile(nullptr, pixels, 1, 1, 4), BmpStatus::NullPointer);
  EXPECT_EQ(WriteBmpFile(path.c_str(), nullptr, 1, 1, 4), BmpStatus::NullPointer);
  EXPECT_EQ(WriteBmpFile(path.c_str(), pixels, 0, 1, 4), BmpStatus::InvalidArgument);
  EXPECT_EQ(WriteBmpFile(path.c_str(), pixels, 1, 0, 4), BmpStatus::InvalidArgument);
  EXPECT_EQ(WriteBmpFile(path.c_str(), pixels, 1, 1, 0), BmpStatus::InvalidArgument);
  // The refused calls must not leave even an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(path));
  const auto missing = (dir_ / "no" / "such" / "c.bmp").string();
  const std::uint32_t status = WriteBmpFile(missing.c_str(), pixels, 1, 1, 4);
  // A failed open reports the system's error number combined with the base bits, here ENOENT
  // because the parent folders do not exist.
  EXPECT_EQ(status, BmpStatus::SystemErrorBase | ENOENT);
  EXPECT_EQ(WriteBmpFile(path.c_str(), pixels, 1, 1, 4), BmpStatus::Ok);
}

TEST_F(BmpWriterTest, FrameIsConvertedAndWritten) {
  CameraSnapshot frame;
  frame.right = 2;
  frame.bottom = 1;
  // 12 bytes are (2 + 1) x (1 + 1) x 2: the buffer has one column and one row more than right and
  // bottom say.
  frame.buffer = {235, 128, 235, 128, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto path = dir_ / "f.bmp";
  ASSERT_TRUE(SaveFrameBmp(path.string(), frame));
  const auto b = Read(path);
  // Two pixels take 6 bytes, padded to 8.
  ASSERT_EQ(b.size(), 58u + 8u);
  EXPECT_EQ(b[58], 255);
  // An image without pixels is refused.
  EXPECT_FALSE(SaveImageBmp((dir_ / "e.bmp").string(), CameraImage()));
}

}  // namespace
