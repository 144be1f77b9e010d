#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "GuiKit/Images/CxImage.h"
#include "ToolGroup.h"

namespace {

namespace fs = std::filesystem;

int RunCamera(const YqTool::Arguments& args, std::string* out = nullptr) {
  std::ostringstream o, e;
  const int rc = YqTool::RunTool(args, o, e);
  if (out != nullptr) *out = o.str() + e.str();
  return rc;
}

class CameraCalibrateToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("yq-camera-calibrate-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(CameraCalibrateToolTest, ServedTargetCalibratesAndTheFileReadsBack) {
  std::string out;
  const std::string data = (dir_ / "data").string();
  ASSERT_EQ(RunCamera({"camera", "calibrate", "--fake", "target", "--distance", "800", "--data", data}, &out), 0) << out;
  EXPECT_NE(out.find("camera 0\tquality\t3\n"), std::string::npos) << out;
  const fs::path file = dir_ / "data" / "CamClbData" / "CamCalibration.dat";
  ASSERT_TRUE(fs::exists(file));
  ASSERT_EQ(RunCamera({"camera", "calibration", "show", "--data", data}, &out), 0);
  EXPECT_NE(out.find("\tloaded\n"), std::string::npos) << out;
  EXPECT_NE(out.find("type\tUSER\ngrid\t21 x 15\n"), std::string::npos) << out;
  EXPECT_NE(out.find("camera 0\tGOOD\t"), std::string::npos) << out;
  EXPECT_NE(out.find("camera 1\tDOUBTFUL\t"), std::string::npos) << out;  // the built-in one kept

  // A target with a marker missing gives no calibration and leaves the stored file.
  const auto before = fs::last_write_time(file);
  const auto size = fs::file_size(file);
  ASSERT_EQ(RunCamera({"camera", "calibrate", "--fake", "target", "--drop", "1", "--data", data}, &out), 1);
  EXPECT_NE(out.find("camera 0\tquality\t0\n"), std::string::npos) << out;
  EXPECT_EQ(fs::last_write_time(file), before);
  EXPECT_EQ(fs::file_size(file), size);
}

TEST_F(CameraCalibrateToolTest, TargetPictureRoundTripsThroughTheImageOption) {
  std::string out;
  const std::string png = (dir_ / "target.png").string();
  ASSERT_EQ(RunCamera({"camera", "target", "--out", png, "--stray", "1"}, &out), 0) << out;
  CxImage picture;
  ASSERT_TRUE(picture.Load(png));
  EXPECT_EQ(picture.GetWidth(), 2048u);
  EXPECT_EQ(picture.GetHeight(), 1536u);
  ASSERT_EQ(RunCamera({"camera", "calibrate", "--image", png, "--sensor", "1", "--data", (dir_ / "d").string()}, &out), 0)
      << out;
  EXPECT_NE(out.find("camera 1\tquality\t2\n"), std::string::npos) << out;

  const char* const bad[][3] = {{"target", "--out", "x.gif"},
                                {"calibrate", "--fake", "bars"},
                                {"calibrate", "--distance", "-3"}};
  for (const auto& args : bad) {
    EXPECT_EQ(RunCamera({"camera", args[0], args[1], args[2]}), 2) << args[0] << " " << args[1];
  }
}

}  // namespace
