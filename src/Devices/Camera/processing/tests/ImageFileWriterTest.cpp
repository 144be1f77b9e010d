#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Devices/Camera/processing/ImageFileWriter.h"
#include "GuiKit/Images/CxImage.h"

namespace {

namespace fs = std::filesystem;

class ImageFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("camera-jpeg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // 320 x 240 in a wider, taller store: red left half, blue right half, padding white.
  static CameraImage Picture() {
    CameraImage image(320, 240, 512, 256);
    image.SetDrawingColour({255, 255, 255});
    image.FillRect(0, 0, 512, 256);
    image.SetFormat(320, 240, 512, 256);
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (x < 160) {
          image.SetPixel(x, y, 220, 20, 20);
        } else {
          image.SetPixel(x, y, 20, 20, 220);
        }
      }
    }
    return image;
  }

  fs::path dir_;
};

// Throttled, the program's writer stores the photo in blocks (its own tests hold the blocks).
TEST_F(ImageFileWriterTest, AThrottledJpegDecodesToThePicture) {
  const std::string path = (dir_ / "photo.jpg").string();
  ASSERT_TRUE(SaveImageFile(path, Picture(), ImageFileWriterSettings::kJpegFormat, true));

  CxImage decoded;
  ASSERT_TRUE(decoded.Load(path));
  EXPECT_EQ(decoded.GetWidth(), 320u);
  EXPECT_EQ(decoded.GetHeight(), 240u);
  // Top-left red, bottom-right blue: neither colour order nor rows are swapped.
  const std::uint32_t left = decoded.GetPixelRGBA(10, 5), right = decoded.GetPixelRGBA(310, 235);
  // R in the high byte, then G, B, A.
  auto channel = [](std::uint32_t rgba, int i) { return static_cast<int>((rgba >> (24 - 8 * i)) & 0xFF); };
  const int r = 0, b = 2;
  EXPECT_GT(channel(left, r), 150);
  EXPECT_LT(channel(left, b), 80);
  EXPECT_GT(channel(right, b), 150);
  EXPECT_LT(channel(right, r), 80);

  if (std::system("command -v djpeg >/dev/null 2>&1") == 0) {
    const std::string ppm = (dir_ / "photo.ppm").string();
    ASSERT_EQ(std::system(("djpeg -pnm -outfile '" + ppm + "' '" + path + "'").c_str()), 0);
    std::FILE* f = std::fopen(ppm.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    int w = 0, h = 0;
    EXPECT_EQ(std::fscanf(f, "P6 %d %d", &w, &h), 2);
    std::fclose(f);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
  }
}

TEST_F(ImageFileWriterTest, RefusesEmptyImagesAndUnwritablePaths) {
  EXPECT_FALSE(SaveImageFile((dir_ / "empty.jpg").string(), CameraImage(), 3, false));
  EXPECT_FALSE(fs::exists(dir_ / "empty.jpg"));
  EXPECT_FALSE(SaveImageFile((dir_ / "missing" / "photo.jpg").string(), Picture(), 3, false));
  EXPECT_FALSE(SaveImageFile((dir_ / "photo.xyz").string(), Picture(), 99, false));
  EXPECT_TRUE(SaveImageFile((dir_ / "fast.jpg").string(), Picture(), 3, false));
}

// A write that fails part way (a full card) is reported by the result, and the program's writer
// leaves no half-written photo.
TEST_F(ImageFileWriterTest, AFailedWriteLeavesNoFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const fs::path link = dir_ / "full.jpg";
  fs::create_symlink("/dev/full", link);
  EXPECT_FALSE(SaveImageFile(link.string(), Picture(), ImageFileWriterSettings::kJpegFormat, true));
  EXPECT_FALSE(fs::is_symlink(link));
}

// A 32 x 16 frame of one grey: the file holds the frame's size and colour.
TEST_F(ImageFileWriterTest, AFrameIsWrittenAsItsPicture) {
  CameraSnapshot frame;
  frame.right = 32;
  frame.bottom = 16;
  frame.buffer.assign(33 * 17 * 2, 0);
  for (std::size_t i = 0; i < frame.buffer.size(); i += 2) {
    frame.buffer[i] = 128;      // Y
    frame.buffer[i + 1] = 128;  // U or V: no colour
  }
  const std::string path = (dir_ / "frame.jpg").string();
  ASSERT_TRUE(SaveFrameFile(path, frame, ImageFileWriterSettings::kJpegFormat, false));
  CxImage decoded;
  ASSERT_TRUE(decoded.Load(path));
  EXPECT_EQ(decoded.GetWidth(), 32u);
  EXPECT_EQ(decoded.GetHeight(), 16u);
  const int red = static_cast<int>(decoded.GetPixelRGBA(5, 5) >> 24);
  EXPECT_NEAR(red, 130, 4);  // Y 128 without chroma
  EXPECT_FALSE(SaveFrameFile((dir_ / "empty.jpg").string(), CameraSnapshot(), 3, false));
}

}  // namespace
