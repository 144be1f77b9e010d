/*
 * Runs the camera commands of the tool inside the test process and judges them by exit code,
 * printed text and the files they leave. Exit code 0 stands for a finished command, 1 for a grab
 * that gave no picture and 2 for refused arguments. Pictures and calibration data go to folders
 * under the system's temporary directory, which the tests that make them remove at their end. The
 * shot test goes from the picture without a fake source to a served one and then to a stalled
 * stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "GuiKit/Images/CxImage.h"
#include "ToolGroup.h"

namespace {

namespace fs = std::filesystem;

// The error stream is dropped; `out`, when given, is overwritten by each call, so it holds the
// last command's text only.
int RunCamera(const YqTool::Arguments& args, std::string* out = nullptr) {
  std::ostringstream o, e;
  const int rc = YqTool::RunTool(args, o, e);
  if (out != nullptr) *out = o.str();
  return rc;
}

TEST(CameraGroupTest, ShotStoresAPictureOfTheModeSize) {
  const fs::path dir = fs::temp_directory_path() /
                       ("yq-camera-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  const std::string jpg = (dir / "p.jpg").string();
  ASSERT_EQ(RunCamera({"camera", "shot", "--sensor", "1", "--mode", "2", "--out", jpg}), 0);
  CxImage picture;
  ASSERT_TRUE(picture.Load(jpg));
  EXPECT_EQ(picture.GetWidth(), 1024u);
  EXPECT_EQ(picture.GetHeight(), 768u);

  // A served picture: red on the left, blue on the right, 8 x 2 pixels, scaled to the mode.
  const fs::path served = dir / "served";
  fs::create_directories(served);
  std::vector<std::uint8_t> bgr;
  for (int row = 0; row < 2; ++row) {
    // Bytes are in the order blue, green, red: columns 0 to 3 get 0,0,255 (red), columns 4 to 7
    // get 255,0,0 (blue).
    for (int x = 0; x < 8; ++x) bgr.insert(bgr.end(), {std::uint8_t(x < 4 ? 0 : 255), 0, std::uint8_t(x < 4 ? 255 : 0)});
  }
  CxImage source;
  // The first 24 is bits per pixel, the second bytes per row: 8 pixels of 3 bytes, with no
  // padding.
  ASSERT_TRUE(source.CreateFromArray(bgr.data(), 8, 2, 24, 24, false));
  ASSERT_TRUE(source.Save((served / "sensor1.png").string(), CxImage::FORMAT_PNG));
  ASSERT_EQ(RunCamera({"camera", "shot", "--sensor", "1", "--mode", "2", "--out", jpg, "--fake", served.string()}), 0);
  ASSERT_TRUE(picture.Load(jpg));
  EXPECT_EQ(picture.GetWidth(), 1024u);
  // Scaled from 8 to 1024 columns, a source pixel is 128 wide: x = 100 falls in column 0 and x =
  // 900 in column 7, far from the colour edge at 512. Red is the top byte and blue bits 8 to 15;
  // the bounds 200 and 60 leave room for JPEG loss.
  const std::uint32_t left = picture.GetPixelRGBA(100, 300), right = picture.GetPixelRGBA(900, 300);
  EXPECT_GT(left >> 24, 200u);
  EXPECT_LT((left >> 8) & 0xFF, 60u);
  EXPECT_LT(right >> 24, 60u);
  EXPECT_GT((right >> 8) & 0xFF, 200u);

  // A stream that delivers nothing: the grab gives up at its bound and the tool says so.
  EXPECT_EQ(RunCamera({"camera", "shot", "--sensor", "1", "--mode", "2", "--out", (dir / "s.jpg").string(), "--fake", "stall"}), 1);
  EXPECT_FALSE(fs::exists(dir / "s.jpg"));
  fs::remove_all(dir);
}

TEST(CameraGroupTest, CalibrationShowAfterATruncatedFile) {
  const fs::path dir = fs::temp_directory_path() /
                       ("yq-camera-clb-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::string out;
  ASSERT_EQ(RunCamera({"camera", "calibration", "reset", "--data", dir.string()}, &out), 0);
  const fs::path file = dir / "CamClbData" / "CamCalibration.dat";
  ASSERT_EQ(fs::file_size(file), 154u);
  ASSERT_EQ(RunCamera({"camera", "calibration", "show", "--data", dir.string()}, &out), 0);
  EXPECT_NE(out.find("\tloaded\n"), std::string::npos) << out;
  // Cuts the 154 bytes to 100. A refused file does not fail the command: `show` still exits 0 and
  // prints the type, grid and camera lines.
  fs::resize_file(file, 100);
  ASSERT_EQ(RunCamera({"camera", "calibration", "show", "--data", dir.string()}, &out), 0);
  EXPECT_NE(out.find("\trefused\n"), std::string::npos) << out;
  EXPECT_NE(out.find("type\tUNIVERSAL\ngrid\t21 x 15\n"), std::string::npos) << out;
  EXPECT_NE(out.find("camera 0\tDOUBTFUL\t114,150 -0.426035,-0.284024"), std::string::npos) << out;
  fs::remove_all(dir);
}

TEST(CameraGroupTest, RegistersAndArguments) {
  std::string out;
  ASSERT_EQ(RunCamera({"camera", "registers"}, &out), 0);
  EXPECT_GT(std::count(out.begin(), out.end(), '\n'), 94);
  EXPECT_EQ(out.find('\n'), 8u);
  const char* const bad[][4] = {{"shot", "--sensor", "2", nullptr}, {"shot", "--mode", "7", nullptr},
                                {"registers", "--fake", "nope", nullptr}, {"focus", nullptr, nullptr, nullptr}};
  // Rows are padded with nullptr to four entries, which the inner loop skips.
  for (const auto& args : bad) {
    YqTool::Arguments a = {"camera"};
    for (const char* arg : args) {
      if (arg != nullptr) a.push_back(arg);
    }
    // A shot gets an output name, so that the refusal comes from the sensor or mode and not from a
    // missing `--out`.
    if (a[1] == "shot") {
      a.push_back("--out");
      a.push_back("x.jpg");
    }
    EXPECT_EQ(RunCamera(a), 2) << a[1];
  }
}

}  // namespace
