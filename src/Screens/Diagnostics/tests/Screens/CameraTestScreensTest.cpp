// The camera and video tests: their place in the chain, the live picture of the chosen sensor from
// the screen's opening through a camera over the test double's colour bars, and the camera's stop
// when the screen goes.

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "DiagnosticsScreensFixture.h"
#include "Screens/Diagnostics/Controls/CKP4CameraPreviewControl.h"
#include "Diagnostics/Helpers/CKP4CameraAccess.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Diagnostics/Models/TestResult.h"
#include "Screens/Diagnostics/Screens/CKP4CameraTestScreens.h"

using namespace Diagnostics;
using Controls::CKP4CameraPreviewControl;

namespace {

class CameraTestScreensTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
    fake_ = driver.get();
    CameraHost host;
    host.deviceKind = [] { return 1; };
    host.readSetting = [](const char*, int fallback) { return fallback; };
    host.sleep = [](int) {};
    camera_ = std::make_unique<WQCamera>(std::move(driver), std::move(host));
    ASSERT_TRUE(camera_->Initialize(0));
    Helpers::SetCamera(std::make_shared<Helpers::CKP4CameraAccess>([this] { return camera_.get(); }));
  }
  void TearDown() override {
    DiagnosticsScreensTest::TearDown();
    Helpers::SetCamera(nullptr);
    camera_.reset();
  }
  CKP4CameraPreviewControl* Preview() {
    auto* screen = dynamic_cast<Screens::CKP4CameraTestScreenBase*>(Current());
    return screen ? screen->GetPreview() : nullptr;
  }
  static bool IsWhite(const CKP4CameraPreviewControl::Colour& c) { return c[0] > 240 && c[1] > 240 && c[2] > 240; }
  static bool IsBlack(const CKP4CameraPreviewControl::Colour& c) { return c[0] < 15 && c[1] < 15 && c[2] < 15; }

  CameraDriver::FakeCameraDriver* fake_ = nullptr;
  std::unique_ptr<WQCamera> camera_;
};

TEST_F(CameraTestScreensTest, BackAndNextWalkTheChainInControllingModeOne) {
  struct Case {
    int id;
    int back;
    int next;
  };
  for (const Case& c : {Case{83, 76, 68}, Case{68, 83, 70}, Case{84, 70, 69}, Case{69, 84, 71}}) {
    for (const auto& [caption, target] : {std::pair<const wchar_t*, int>{L"Back", c.back}, {L"Next", c.next}}) {
      Show(c.id);
      ASSERT_NE(ButtonNamed(caption), nullptr) << c.id;
      Run(ButtonNamed(caption)->GetCommand());
      EXPECT_EQ(CurrentId(), target) << c.id << " " << std::string(caption, caption + 4);
    }
  }
}

TEST_F(CameraTestScreensTest, TheChosenSensorIsLiveFromTheOpeningStartChangesNothingAndLeavingStopsIt) {
  for (const auto& [id, sensor] : {std::pair<int, int>{83, 0}, {68, 1}}) {
    fake_->SetPattern(CameraDriver::FakeCameraDriver::Pattern::ColourBars);
    Show(id);
    CKP4CameraPreviewControl* preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(camera_->IsRunning()) << "live from the opening";
    EXPECT_EQ(camera_->GetSensorIndex(), sensor);
    ASSERT_TRUE(preview->HasPicture());
    EXPECT_TRUE(IsWhite(preview->GetCell(0, 0))) << "the bars start white";
    EXPECT_TRUE(IsBlack(preview->GetCell(CKP4CameraPreviewControl::kColumns - 1, CKP4CameraPreviewControl::kRows - 1)));
    const int before = CKP4LocalTestsModel::GetInstance().GetModel(id)->GetResult();
    Run(ButtonNamed(L"Start")->GetCommand());
    EXPECT_TRUE(camera_->IsRunning());
    EXPECT_EQ(CKP4LocalTestsModel::GetInstance().GetModel(id)->GetResult(), before) << "Start changes nothing";

    fake_->SetPattern(CameraDriver::FakeCameraDriver::Pattern::Flat);
    clock_.Advance(CKP4CameraPreviewControl::kPeriodMs);
    Step();
    EXPECT_TRUE(IsWhite(preview->GetCell(CKP4CameraPreviewControl::kColumns - 1, 0))) << "the picture follows";

    Run(ButtonNamed(L"Passed")->GetCommand());
    EXPECT_EQ(CKP4LocalTestsModel::GetInstance().GetModel(id)->GetResult(), Passed);
    Show(78);
    EXPECT_FALSE(camera_->IsRunning()) << id;
    EXPECT_EQ(camera_->GetSensorIndex(), 0) << "the sensor chosen before";
  }
}

TEST_F(CameraTestScreensTest, AStreamThatWasRunningKeepsRunning) {
  ASSERT_TRUE(camera_->Start());
  Show(68);
  EXPECT_TRUE(Preview()->HasPicture());
  Show(78);
  EXPECT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetSensorIndex(), 0);
}

TEST_F(CameraTestScreensTest, WithoutACameraThePictureStaysDarkAndTheVerdictStillCounts) {
  Helpers::SetCamera(std::make_shared<Helpers::CKP4CameraAccess>([]() -> WQCamera* { return nullptr; }));
  Show(83);
  EXPECT_FALSE(Preview()->IsRunning());
  EXPECT_FALSE(Preview()->HasPicture());
  Run(ButtonNamed(L"Failed")->GetCommand());
  Show(78);
  EXPECT_NE(ReadWhole(ResultsFile()).find("[Top Camera Test]\nResult=-1\n"), std::string::npos);
}

TEST_F(CameraTestScreensTest, VideoStartChangesNothing) {
  Show(84);
  EXPECT_EQ(Preview(), nullptr);
  const int before = CKP4LocalTestsModel::GetInstance().GetModel(84)->GetResult();
  Run(ButtonNamed(L"Start")->GetCommand());
  EXPECT_FALSE(camera_->IsRunning());
  EXPECT_EQ(CKP4LocalTestsModel::GetInstance().GetModel(84)->GetResult(), before);
}

}  // namespace
