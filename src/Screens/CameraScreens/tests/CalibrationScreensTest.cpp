// The calibration screens and the zoom tool as a user meets them, over a camera on the fake
// driver: the quality and origin words, the margin taps, a calibration run on a served picture
// of the marker target with its save, the camera handed back on leaving, the zoom taps, and a
// camera that is missing, does not start or stalls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controls/Labels/CKP4LabelControl.h"

#include <filesystem>
#include <vector>

#include "Core/Settings/SettingAccessors.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Screens/CameraScreens/CKP4CalibrateCamAcc.h"
#include "Screens/CameraScreens/CKP4CalibrateCamera.h"
#include "Screens/CameraScreens/CKP4CameraClbManager.h"
#include "Screens/CameraScreens/CalibrationWords.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/CameraZoomControlScreen.h"
#include "Screens/CameraScreens/SearchAreaMargins.h"
#include "Screens/CameraScreens/TargetPicture.h"
#include "Screens/CameraScreens/tests/CameraScreensFixture.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Controls/Window/CKP4Window.h"

namespace {

// The texts of the screen's own labels.
std::vector<std::wstring> ScreenLabelTexts(const CGUICompositeObject& screen) {
  std::vector<std::wstring> texts;
  for (std::size_t i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (const auto* label = dynamic_cast<const CKP4LabelControl*>(screen.GetChild(i)))
      if (const CGUIText* text = label->GetLabel()) texts.push_back(text->GetText().ToWide());
  return texts;
}

bool ShowsACameraMessage(const CGUICompositeObject& screen) {
  for (const auto& text : ScreenLabelTexts(screen))
    if (text == L"No camera" || text == L"The camera does not answer" || text == L"No picture from the camera")
      return true;
  return false;
}

using CameraScreens::Margins;
using CameraScreens::PictureRect;

// The live picture of "Camera Calibration" (5, 48, 512 x 384).
const PictureRect kLive{5, 48, 517, 432};

TEST(CalibrationWordsTest, QualitiesOriginsAndColours) {
  const struct {
    int value;
    const wchar_t* quality;
    const wchar_t* origin;
    std::uint32_t colour;
  } cases[] = {{0, L"NONE", L"UNKNOWN", 0xFF9A9A9Au},     {1, L"BAD", L"UNIVERSAL", 0xBFFF0000u},
               {2, L"DOUBTFUL", L"USER", 0xBFFFFF00u},   {3, L"GOOD", L"FACTORY", 0xBF00FF00u},
               {5, L"UNKNOWN", L"UNKNOWN", 0xFF9A9A9Au}, {-1, L"UNKNOWN", L"UNKNOWN", 0xFF9A9A9Au}};
  for (const auto& c : cases) {
    EXPECT_STREQ(CameraScreens::QualityWord(c.value), c.quality) << c.value;
    EXPECT_STREQ(CameraScreens::OriginWord(c.value), c.origin) << c.value;
    EXPECT_EQ(CameraScreens::QualityColour(c.value), c.colour) << c.value;
  }
}

TEST(SearchAreaMarginsTest, ATapMovesTheNearestMarginAndTiesGoLeftRightTopBottom) {
  const struct {
    const char* what;
    Margins before;
    float x, y;
    bool inside;
    Margins after;
  } cases[] = {
      // Lines at 192 and 320 px from the left edge: the centre is 64 px from both, 192 from top and bottom.
      {"left and right tie", {768, 768, 0, 0}, 5 + 256, 48 + 192, true, {1024, 768, 0, 0}},
      {"left edge, all zero", {0, 0, 0, 0}, 5, 48 + 192, true, {0, 0, 0, 0}},
      // 100 px from the left line and from the top line.
      {"left and top tie", {0, 0, 0, 0}, 5 + 100, 48 + 100, true, {400, 0, 0, 0}},
      {"right edge", {0, 0, 0, 0}, 517, 48 + 192, true, {0, 0, 0, 0}},
      {"near the bottom", {0, 0, 0, 0}, 5 + 256, 432 - 10, true, {0, 0, 0, 40}},
      {"near the right", {0, 0, 0, 0}, 517 - 32, 48 + 192, true, {0, 128, 0, 0}},
      {"on the still picture", {1, 2, 3, 4}, 600, 300, false, {1, 2, 3, 4}},
      {"above the picture", {1, 2, 3, 4}, 100, 47, false, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    Margins margins = c.before;
    EXPECT_EQ(CameraScreens::MoveNearestMargin(kLive, c.x, c.y, margins), c.inside) << c.what;
    EXPECT_EQ(margins, c.after) << c.what;
  }
}

TEST(SearchAreaMarginsTest, MarginsOf512CoverTheMiddleHalfInWidthAndTheMiddleThirdInHeight) {
  const CameraScreens::SearchLines lines = CameraScreens::SearchAreaLines(kLive, {512, 512, 512, 512});
  EXPECT_FLOAT_EQ(lines.left, 5 + 128);
  EXPECT_FLOAT_EQ(lines.right, 517 - 128);
  EXPECT_FLOAT_EQ(lines.right - lines.left, 512.0f / 2);
  EXPECT_FLOAT_EQ(lines.top, 48 + 128);
  EXPECT_FLOAT_EQ(lines.bottom - lines.top, 384.0f / 3);
}

class CalibrationScreensTest : public CameraScreensTest {
 protected:
  void TearDown() override {
    CameraScreensTest::TearDown();
    CameraZoomControlScreen::SetZoomTapCount(0);
  }
  // The fake camera serves a picture of the marker target, seen square-on at 800 mm.
  void ServeTarget() {
    const std::string folder = root_ + "/pictures";
    ASSERT_TRUE(CameraScreens::WriteTargetPicture(folder, 0));
    ASSERT_TRUE(NewCamera().ServePictures(folder));
  }
  void Press(const std::string& caption) {
    auto* object = Current() ? Current()->FindAutoTestObject(caption) : nullptr;
    ASSERT_NE(object, nullptr) << "no control " << caption;
    auto* control = dynamic_cast<CGUIObject*>(object);
    ASSERT_NE(control, nullptr);
    const CGUIRect area = control->GetAbsRect();
    Tap((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2);
  }
  void Tap(float x, float y) {
    source_->PostTap(static_cast<int>(x), static_cast<int>(y));
    RunUntilIdle();
  }
  template <class T>
  T* ShowAs(int id) {
    Show(id);
    return dynamic_cast<T*>(Current());
  }
  // The calibration boxes wait for their button (the reload's time-out is 1000 s): tapped as a
  // user does.
  void CloseMessage() {
    if (!MessageShown()) return;
    CKP4ButtonControl* ok = window_->GetFirstMessageBox().GetOkButton();
    ASSERT_NE(ok, nullptr);
    const CGUIRect area = ok->GetAbsRect();
    Tap((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2);
    for (int i = 0; i < 30 && MessageShown(); ++i) {
      clock_.Advance(40);
      Step();
    }
    ASSERT_FALSE(MessageShown());
  }
  std::string CalibrationFile() const { return root_ + "/camera-data/CamClbData/CamCalibration.dat"; }
};

TEST_F(CalibrationScreensTest, TheManagerNamesQualityAndOriginAndOpensTheCalibration) {
  auto* manager = ShowAs<CKP4CameraClbManager>(CameraScreens::kCalibrationManagerId);
  ASSERT_NE(manager, nullptr);
  // Without a stored file both cameras start from the built-in calibration.
  EXPECT_EQ(manager->GetWord(2).ToWide(), L"UNIVERSAL");
  CameraCalibration& calibration = camera_->Calibrator().MutableCalibration();
  calibration.quality = {3, 1};
  calibration.clbType = 0;
  manager->ShowCalibrationWords();
  EXPECT_EQ(manager->GetWord(0).ToWide(), L"GOOD");
  EXPECT_EQ(manager->GetWord(1).ToWide(), L"BAD");
  EXPECT_EQ(manager->GetWord(2).ToWide(), L"UNKNOWN");
  EXPECT_FALSE(ShowsACameraMessage(*manager));
  Press("Calibrate Cameras");
  EXPECT_EQ(CurrentId(), CameraScreens::kCalibrateCameraId);
}

TEST_F(CalibrationScreensTest, ReloadReportsWhatReallyHappenedAndTheUniversalHeaderSaysNothing) {
  ASSERT_NE(ShowAs<CKP4CameraClbManager>(CameraScreens::kCalibrationManagerId), nullptr);
  Press("Reload Local Calibration");
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"Calibration could not be reloaded") << "no stored file yet";

  ASSERT_TRUE(camera_->Calibrator().SaveCalibration());
  CloseMessage();
  Press("Reload Local Calibration");
  EXPECT_EQ(MessageText(), L"Calibration reloaded successfully");

  CloseMessage();
  Press("Generate Universal Calibration");
  EXPECT_FALSE(MessageShown()) << "the test host has no storage card: nothing written, nothing said";
}

TEST_F(CalibrationScreensTest, ARunOnTheTargetIsGoodDrawsTheGridAndSaves) {
  ASSERT_NO_FATAL_FAILURE(ServeTarget());
  ASSERT_TRUE(camera_->Initialize(0));
  ASSERT_TRUE(camera_->SetMode({2, false}));
  auto* screen = ShowAs<CKP4CalibrateCamera>(CameraScreens::kCalibrateCameraId);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetMode().mode, 4);
  EXPECT_EQ(driver_->OutputWidth(), 2048);
  EXPECT_FALSE(ShowsACameraMessage(*screen));
  EXPECT_FALSE(screen->CalibrationRan());

  Settings::SetValue<int>("Stng/Camera/TopCamClbDist", 800, Settings::kStoreAndMap);
  Press("Run calibraion");
  EXPECT_TRUE(screen->CalibrationRan());
  EXPECT_FALSE(screen->GetGrid().empty());
  EXPECT_EQ(camera_->Calibrator().Calibration().quality[0], kClbQualityGood);
  EXPECT_TRUE(screen->GetStill()->HasPicture());
  EXPECT_FALSE(ShowsACameraMessage(*screen));

  ASSERT_FALSE(std::filesystem::exists(CalibrationFile()));
  Press("Save calibration");
  EXPECT_TRUE(std::filesystem::exists(CalibrationFile()));

  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  EXPECT_FALSE(camera_->IsRunning()) << "stopped before, stopped again";
  EXPECT_EQ(camera_->GetMode().mode, 2);
}

TEST_F(CalibrationScreensTest, MarginTapsReplaceEarlierMarginsAndTheStillPictureIsNoTarget) {
  camera_->Calibrator().SetMargins(100, 100, 100, 100);
  auto* screen = ShowAs<CKP4CalibrateCamera>(CameraScreens::kCalibrateCameraId);
  ASSERT_NE(screen, nullptr);
  Tap(5 + 128, 48 + 192);
  EXPECT_EQ(camera_->Calibrator().Margins(), (std::array<std::int32_t, 4>{512, 0, 0, 0}))
      << "the first tap sends 0 for the margins this visit did not set";
  Tap(600, 300);
  EXPECT_EQ(camera_->Calibrator().Margins(), (std::array<std::int32_t, 4>{512, 0, 0, 0}));
  EXPECT_EQ(screen->GetMargins(), (Margins{512, 0, 0, 0}));
}

// A failed run shows only as the missing grid; a camera that does not answer leaves the picture
// dark, with no message line on either calibration screen.
TEST_F(CalibrationScreensTest, AFailedRunShowsOnlyTheMissingGrid) {
  CameraDriver::FakeCameraDriver::Faults stalled;
  stalled.stalled = true;
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"stalled", [&] { NewCamera().SetFaults(stalled); }},
      {"colour bars", [&] { NewCamera(); }},
      {"failing start",
       [&] {
         CameraDriver::FakeCameraDriver::Faults faults;
         faults.failInit = true;
         NewCamera().SetFaults(faults);
       }},
      {"no camera", [&] { CameraViews::SetCameraFinder([] { return static_cast<WQCamera*>(nullptr); }); }},
  };
  for (const Case& c : cases) {
    c.arrange();
    auto* screen = ShowAs<CKP4CalibrateCamera>(CameraScreens::kCalibrateCameraId);
    ASSERT_NE(screen, nullptr) << c.what;
    EXPECT_FALSE(ShowsACameraMessage(*screen)) << c.what;
    Press("Run calibraion");
    EXPECT_FALSE(screen->CalibrationRan()) << c.what;
    EXPECT_TRUE(screen->GetGrid().empty()) << c.what;
    // The still image shows the picture the run failed on, whatever the camera answered.
    EXPECT_EQ(screen->GetStill()->HasPicture(), std::string(c.what) != "no camera") << c.what;
    EXPECT_FALSE(ShowsACameraMessage(*screen)) << c.what;
    // Without a camera there is nothing to save; after a run that found no target the save
    // writes what the run left, the camera uncalibrated, and says nothing.
    if (std::string(c.what) == "no camera") {
      Press("Save calibration");
      EXPECT_FALSE(std::filesystem::exists(CalibrationFile())) << c.what;
    }
    if (std::string(c.what) == "colour bars") {
      Press("Save calibration");
      EXPECT_TRUE(std::filesystem::exists(CalibrationFile())) << c.what;
      EXPECT_FALSE(MessageShown()) << c.what;
      EXPECT_EQ(camera_->Calibrator().Calibration().isCalibrated[0], 0) << c.what;
      std::filesystem::remove(CalibrationFile());
    }
    auto* manager = ShowAs<CKP4CameraClbManager>(CameraScreens::kCalibrationManagerId);
    ASSERT_NE(manager, nullptr) << c.what;
    EXPECT_FALSE(ShowsACameraMessage(*manager)) << c.what;
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }
}

TEST_F(CalibrationScreensTest, TheSecondStepOnlySavesAndLeavesTheCameraAlone) {
  auto* screen = ShowAs<CKP4CalibrateCamAcc>(CameraScreens::kCalibrateCameraStep2Id);
  ASSERT_NE(screen, nullptr);
  for (const char* axis : {"Step2 - Axis1", "Step2 - Axis2", "Step2 - Axis3"}) Press(axis);
  EXPECT_FALSE(camera_->IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(CalibrationFile()));
  Press("Save calibration");
  EXPECT_TRUE(std::filesystem::exists(CalibrationFile()));
}

TEST_F(CalibrationScreensTest, ZoomTapsCountOnlyOnAShotAndTheModeComesBack) {
  ASSERT_TRUE(camera_->Initialize(0));
  ASSERT_TRUE(camera_->SetMode({3, false}));
  auto* screen = ShowAs<CameraZoomControlScreen>(CameraScreens::kZoomControlId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(camera_->GetMode().mode, 2);
  EXPECT_TRUE(camera_->IsRunning());
  const CGUIRect still = screen->GetStill()->GetAbsRect();
  const float stillX = (still.x1 + still.x2) / 2, stillY = (still.y1 + still.y2) / 2;

  Tap(stillX, stillY);
  EXPECT_EQ(CameraZoomControlScreen::GetZoomTapCount(), 0) << "no shot yet";
  Press("Take shot");
  ASSERT_TRUE(screen->GetStill()->HasPicture());
  Tap(200, 200);
  EXPECT_EQ(CameraZoomControlScreen::GetZoomTapCount(), 0) << "the live picture is no zoom target";

  const struct {
    int count;
    int windowRegister;  // 0x3020 of the zoom window chosen
  } steps[] = {{1, 0x04}, {2, 0x06}, {3, 0x06}};
  for (const auto& step : steps) {
    Tap(still.x1, still.y2);  // the edges belong to the picture
    EXPECT_EQ(CameraZoomControlScreen::GetZoomTapCount(), step.count);
    EXPECT_EQ(driver_->Register(0x3020), step.windowRegister) << step.count;
    EXPECT_EQ(driver_->OutputWidth(), 400) << step.count;
  }
  Press("Take shot");
  EXPECT_EQ(screen->GetStill()->GetShownWidth(), 275u) << "the zoom window stretched over the still";

  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  EXPECT_FALSE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetMode().mode, 3);
  EXPECT_FALSE(camera_->GetMode().zoom);
  (void)stillX, (void)stillY;
}

// The views may look through another camera by the time a screen is left (a tool put its own,
// or gave the device's back): the camera the screen took over is the one handed back.
TEST_F(CalibrationScreensTest, LeavingHandsBackTheCameraTakenEvenWhenTheViewsLookElsewhere) {
  for (int id : {CameraScreens::kCalibrateCameraId, CameraScreens::kZoomControlId}) {
    Show(id);
    ASSERT_TRUE(Current() && Current()->GetScreenId() == id) << id;
    ASSERT_TRUE(camera_->IsRunning()) << id;
    CameraViews::SetCameraFinder([] { return static_cast<WQCamera*>(nullptr); });
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    EXPECT_FALSE(camera_->IsRunning()) << id << ": stopped before, stopped again";
    CameraViews::SetCameraFinder([this] { return camera_.get(); });
  }
}

// Leaving a screen with the live picture puts the sensor back while the main window's opacity
// pass is still off, and only then turns the pass on again.
TEST_F(CalibrationScreensTest, LeavingPutsTheSensorBackBeforeTheOpacityPass) {
  struct Driver : CameraDriver::FakeCameraDriver {
    std::vector<bool> passAtSelect;
    bool SelectSensor(std::uint32_t value) override {
      CKP4Window* window = GetMainWindow();
      passAtSelect.push_back(window != nullptr && window->GetFullOpacity());
      return FakeCameraDriver::SelectSensor(value);
    }
  };
  for (int id : {CameraScreens::kCalibrateCameraId, CameraScreens::kZoomControlId}) {
    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = root_ + "/camera-data";
    auto owned = std::make_unique<Driver>();
    Driver* driver = owned.get();
    driver_ = driver;
    camera_ = std::make_unique<WQCamera>(std::move(owned), host);
    ASSERT_TRUE(camera_->Initialize(0)) << id;
    ASSERT_TRUE(camera_->SelectSensor(1)) << id;
    Show(id);
    ASSERT_EQ(Current()->GetScreenId(), id);
    driver->passAtSelect.clear();
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    EXPECT_EQ(camera_->GetSensorIndex(), 1) << id;
    EXPECT_EQ(driver->passAtSelect, std::vector<bool>{false}) << id;
    ASSERT_NE(GetMainWindow(), nullptr);
    EXPECT_TRUE(GetMainWindow()->GetFullOpacity()) << id;
  }
}

TEST_F(CalibrationScreensTest, TheCameraStartsOnTheFrontSensorEvenWhenItsModeIsRefused) {
  for (int id : {CameraScreens::kCalibrateCameraId, CameraScreens::kZoomControlId}) {
    driver_->SetFaults({});
    ASSERT_TRUE(camera_->Initialize(0));
    ASSERT_TRUE(camera_->Start());
    ASSERT_TRUE(camera_->SelectSensor(1));
    CameraDriver::FakeCameraDriver::Faults refused;
    refused.failWrites = true;
    driver_->SetFaults(refused);
    Show(id);
    ASSERT_TRUE(Current() && Current()->GetScreenId() == id) << id;
    EXPECT_TRUE(camera_->IsRunning()) << id;
    EXPECT_EQ(camera_->GetSensorIndex(), 0) << id;
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    EXPECT_EQ(camera_->GetSensorIndex(), 1) << id;
  }
}

// A camera found uninitialised has no sensor saved for it: leaving keeps the front sensor the
// screen selected.
TEST_F(CalibrationScreensTest, AnUninitialisedCameraIsLeftOnTheFrontSensor) {
  for (int id : {CameraScreens::kCalibrateCameraId, CameraScreens::kZoomControlId}) {
    NewCamera();
    ASSERT_TRUE(camera_->SelectSensor(1)) << id;
    ASSERT_FALSE(camera_->IsInitialized()) << id;
    Show(id);
    ASSERT_TRUE(Current() && Current()->GetScreenId() == id) << id;
    EXPECT_EQ(camera_->GetSensorIndex(), 0) << id;
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    EXPECT_EQ(camera_->GetSensorIndex(), 0) << id;
  }
}

// "Take shot" is one grab: a stalled camera still gives the frame it has, which becomes the shot
// that the zoom taps then work on; nothing is said of the stall.
TEST_F(CalibrationScreensTest, AStalledCameraGivesItsFrameAsTheShotWithoutAMessage) {
  CameraDriver::FakeCameraDriver::Faults stalled;
  stalled.stalled = true;
  NewCamera().SetFaults(stalled);
  auto* screen = ShowAs<CameraZoomControlScreen>(CameraScreens::kZoomControlId);
  ASSERT_NE(screen, nullptr);
  Press("Take shot");
  EXPECT_TRUE(screen->GetStill()->HasPicture());
  EXPECT_FALSE(ShowsACameraMessage(*screen));
  const CGUIRect still = screen->GetStill()->GetAbsRect();
  Tap((still.x1 + still.x2) / 2, (still.y1 + still.y2) / 2);
  EXPECT_EQ(CameraZoomControlScreen::GetZoomTapCount(), 1);
}

}  // namespace
