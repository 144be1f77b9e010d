// The camera sky plot (26) and camera stake-out (28) screens over a camera on the fake driver:
// the camera owned while shown and put back when left, the sky chart's shots, "Clear" and
// "Accept" (with and without a card), and the stake-out plot's flags, distance, camera switch,
// turn hints and level.

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Camera/FakeCameraDriver.h"
#include "Commands/CameraCommands/CameraCommands.h"
#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Images/ImageCodec.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "Screens/Bases/CameraPlots/CKP4CameraFlatSatPlot.h"
#include "Screens/Bases/CameraPlots/CKP4CameraSkyPlot.h"
#include "Screens/Bases/CameraPlots/CKP4CameraStakeOutPlot.h"
#include "Screens/Bases/CameraPlots/CameraPlotSources.h"
#include "Screens/SystemToolsScreens/CameraManagerScreen.h"
#include "Screens/SystemToolsScreens/CKP4SystemScreen.h"
#include "Screens/SystemToolsScreens/CameraSkyPlotScreen.h"
#include "Screens/SystemToolsScreens/CameraStakeOutScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/tests/Support/FoldersCountAsMounted.h"

namespace {

using Yt::YVector3d;

constexpr double kPi = 3.14159265358979323846;
const YVector3d kDevice(4182105.121508, 850858.903402, 4724681.421027);  // 48.1 N 11.5 E 500 m

CameraPvRecord Pv(const YVector3d& ecef, std::uint8_t solutionType) {
  CameraPvRecord pv{};
  const double xyz[3] = {ecef.x, ecef.y, ecef.z};
  std::memcpy(pv.data(), xyz, sizeof xyz);
  pv[pv.size() - 1] = solutionType;
  return pv;
}

// The earth-centred point north, east and down metres away from the device.
YVector3d Offset(double north, double east, double down) {
  double latitude = 0, longitude = 0;
  CameraPlots::BowringLatLon(kDevice, latitude, longitude);
  const double sf = std::sin(latitude), cf = std::cos(latitude), sl = std::sin(longitude), cl = std::cos(longitude);
  const YVector3d n(-sf * cl, -sf * sl, cf), e(-sl, cl, 0), u(cf * cl, cf * sl, sf);
  return kDevice + n * north + e * east - u * down;
}

class CameraPlotScreensTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    CameraHost host;
    host.deviceKind = [] { return 1; };
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    CameraViews::SetCameraFinder([this] { return camera_.get(); });
    CameraPlots::SetSatelliteSource([this](std::vector<CameraPlots::SatellitePlace>& out) {
      out = satellites_;
      return true;
    });
  }
  void TearDown() override {
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    CameraPlots::SetSatelliteSource(nullptr);
    CameraViews::SetCameraFinder(nullptr);
    SystemToolsScreensTest::TearDown();
    camera_.reset();
  }
  void Leave() {
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }
  std::string Card() const { return root_ + "/device/Storage Card"; }
  std::vector<std::filesystem::path> Shots() const {
    std::vector<std::filesystem::path> found;
    for (const std::string& folder : {Card(), root_ + "/device"})
      if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
          if (entry.path().filename().string().rfind("SkyPlotShot_", 0) == 0) found.push_back(entry.path());
    return found;
  }

  bool AnyMessageBoxShown() const {
    for (int i = 0; CKP4MessageBox* box = manager_->GetMessageBox(i); ++i)
      if (box->IsShown()) return true;
    return false;
  }

  std::unique_ptr<WQCamera> camera_;
  std::vector<CameraPlots::SatellitePlace> satellites_{{30, 0}, {60, 90}, {-10, 0}, {127, 5}};
};

TEST_F(CameraPlotScreensTest, SkyPlotOwnsTheCameraAndItsTimerOnlyWhileShown) {
  ASSERT_TRUE(camera_->Initialize(0));
  camera_->SetMode({2, false});
  camera_->SelectSensor(1);
  Open(CameraSkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<CameraSkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetMode().mode, 0);
  EXPECT_EQ(camera_->GetSensorIndex(), 0);
  EXPECT_TRUE(screen->IsRefreshing());
  EXPECT_TRUE(screen->GetBottomLineButtons().firstOption);
  EXPECT_FALSE(screen->GetBottomLineButtons().secondOption) << "no hint line under the buttons";
  const CKP4CameraSkyPlot& chart = *screen->GetSkyPlot();
  EXPECT_EQ(std::vector<float>({chart.GetRelXPos(), chart.GetRelYPos(), chart.GetWidth(), chart.GetHeight()}),
            std::vector<float>({52, 56, 420, 420}));
  // The plots come after the buttons among the screen's children.
  const int last = static_cast<int>(screen->GetNumberOfChildren()) - 1;
  EXPECT_EQ(screen->GetChildIndex(screen->GetSkyPlot()), last);
  EXPECT_EQ(screen->GetChildIndex(screen->GetFlatPlot()), last - 1);
  screen->DoAnimate(0);
  // Looking north at the horizon: the satellite due north at 30 degrees and the one below the
  // horizon are on the flat plot's list only when in view; the sky chart keeps those above.
  EXPECT_EQ(screen->GetSkyPlot()->GetProjectedSatellites().size(), 2u);
  EXPECT_EQ(screen->GetSkyPlot()->GetOutline().size(), 32u);
  EXPECT_GE(screen->GetFlatPlot()->GetNorthPoint().x, 0);
  Leave();
  EXPECT_FALSE(screen == Current());
  EXPECT_FALSE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetMode().mode, 2);
  EXPECT_EQ(camera_->GetSensorIndex(), 1);
}

// Both camera screens answer the automation with a screen's properties only.
TEST_F(CameraPlotScreensTest, TheCameraScreensAddNoPropertiesOfTheirOwn) {
  for (const int id : {CameraSkyPlotScreen::kScreenId, CameraStakeOutScreen::kScreenId}) {
    Open(id);
    ASSERT_NE(Current(), nullptr) << id;
    std::vector<std::string> names;
    for (const auto& [key, value] : Current()->GetAllPropertyValues()) names.push_back(key.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"BoundingRectAbs", "Id", "IsActive", "IsVisible", "Title", "Type"}))
        << id;
  }
}

// The control frames of the automatic tests would cover the live picture: neither camera screen
// draws them, while an ordinary screen does.
TEST_F(CameraPlotScreensTest, NoTestFramesAreDrawnOverTheCameraPicture) {
  auto* gfx = new CGfxWrapRecorder();
  CGfxWrap::SetInstance(gfx);
  CFntWrap::SetInstance(new CFntWrapRecorder(gfx));
  CKP4BaseScreen::SetFrameOverlay(true);
  struct Case {
    int screen;
    bool framed;
  };
  for (const Case& c : {Case{CameraSkyPlotScreen::kScreenId, false}, Case{CameraStakeOutScreen::kScreenId, false},
                        // An ordinary screen whose captions need no glyphs of the recorder.
                        Case{CKP4SystemScreen::kScreenId, true}}) {
    Open(c.screen);
    ASSERT_NE(Current(), nullptr) << c.screen;
    ASSERT_EQ(Current()->GetScreenId(), c.screen);
    gfx->ClearCalls();
    EXPECT_TRUE(Current()->DoPostDraw());
    EXPECT_EQ(!gfx->GetCalls().empty(), c.framed) << c.screen;
  }
  CKP4BaseScreen::SetFrameOverlay(false);
  Leave();
  CFntWrap::DeleteInstance();
  CGfxWrap::DeleteInstance();
}

TEST_F(CameraPlotScreensTest, ASatelliteListTooLongLeavesThePreviousOnes) {
  Open(CameraSkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<CameraSkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  screen->DoAnimate(0);
  const std::size_t before = screen->GetSkyPlot()->GetProjectedSatellites().size();
  satellites_.assign(61, CameraPlots::SatellitePlace{45, 45});
  screen->DoAnimate(0);
  EXPECT_EQ(screen->GetSkyPlot()->GetProjectedSatellites().size(), before);
}

// Before the first pose the flat plot's three points stand at (1, 0); without a new list its
// satellites stay where the last list put them, whichever way the camera turns.
TEST_F(CameraPlotScreensTest, TheFlatPlotKeepsItsSatellitesUntilANewListComes) {
  Open(CameraSkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<CameraSkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  CKP4CameraFlatSatPlot* flat = screen->GetFlatPlot();
  for (const YVector3d* point : {&flat->GetNorthPoint(), &flat->GetUpPoint(), &flat->GetEastPoint()}) {
    EXPECT_EQ(point->x, 1);
    EXPECT_EQ(point->y, 0);
  }
  screen->DoAnimate(0);
  const std::vector<YVector3d> level = flat->GetProjectedSatellites();
  ASSERT_FALSE(level.empty());
  CameraPoseRecord down;
  down.r = {0, 0, -1, 0, 1, 0, 1, 0, 0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) down.rTransposed[static_cast<std::size_t>(i * 3 + j)] = down.r[static_cast<std::size_t>(j * 3 + i)];
  CameraPlots::SetSatelliteSource([](std::vector<CameraPlots::SatellitePlace>&) { return false; });
  flat->Update(down, &camera_->Calibrator());
  ASSERT_EQ(flat->GetProjectedSatellites().size(), level.size());
  for (std::size_t i = 0; i < level.size(); ++i) EXPECT_EQ(flat->GetProjectedSatellites()[i].x, level[i].x) << i;
  EXPECT_LT(flat->GetNorthPoint().x, 0) << "the north point follows the camera";
  // With a list the satellites follow the camera too: looking down, none of them is in view.
  CameraPlots::SetSatelliteSource([this](std::vector<CameraPlots::SatellitePlace>& out) {
    out = satellites_;
    return true;
  });
  flat->Update(down, &camera_->Calibrator());
  EXPECT_TRUE(flat->GetProjectedSatellites().empty());
}

TEST_F(CameraPlotScreensTest, ShotsPaintOnlyTheSkyAndClearAcceptSavesAGreyPictureWithACross) {
  const TestSupport::FoldersCountAsMounted mounted;
  std::filesystem::create_directories(Card());
  Open(CameraSkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<CameraSkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  CKP4CameraSkyPlot* sky = screen->GetSkyPlot();
  const auto grey = [&](int x, int y) { return sky->GetPicture().GetPixel(x, y) == CameraImage::Colour{215, 215, 215}; };

  // Before any update there is no field of view to paint: the box is the outline the last update
  // drew.
  sky->TakeShot();
  EXPECT_TRUE(grey(210, 30));
  // Level and looking north: the northern sky above the horizon is painted, the zenith not.
  screen->DoAnimate(0);
  sky->Clear();
  sky->TakeShot();
  EXPECT_FALSE(grey(210, 30));
  EXPECT_TRUE(grey(210, 210));
  EXPECT_TRUE(grey(210, 400));

  // Looking straight down (camera forward = world down): nothing lies at or above the horizon.
  sky->Clear();
  CameraPoseRecord down;
  down.r = {0, 0, -1, 0, 1, 0, 1, 0, 0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) down.rTransposed[static_cast<std::size_t>(i * 3 + j)] = down.r[static_cast<std::size_t>(j * 3 + i)];
  CameraImage frame(1024, 768, 1024, 768);
  frame.FillRect(0, 0, 1024, 768);
  sky->PaintShot(frame, down, camera_->Calibrator());
  for (int y = 0; y < 420; y += 7)
    for (int x = 0; x < 420; x += 7) ASSERT_TRUE(grey(x, y)) << x << "," << y;

  // Two presses at different ticks give two files.
  std::uint32_t tick = 123456;
  sky->SetTickSource([&] { return tick; });
  sky->Accept();
  tick = 123457;
  sky->Accept();
  ASSERT_EQ(Shots().size(), 2u);
  EXPECT_FALSE(AnyMessageBoxShown());
  // The view shows the cross only with the next shot.
  const auto viewCentreRow = [&] {
    const std::string path = root_ + "/view.jpg";
    EXPECT_TRUE(sky->GetPictureView()->SavePicture(path, 3));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ImageCodec::RgbaPixels shown;
    EXPECT_TRUE(ImageCodec::DecodeJpeg(data.data(), data.size(), shown));
    return shown.width == 420u ? shown.rgba[(400 * shown.width + 210) * 4] : 0u;
  };
  EXPECT_NEAR(viewCentreRow(), 215, 6);
  sky->TakeShot();
  EXPECT_LT(viewCentreRow(), 60);
  EXPECT_TRUE(std::filesystem::exists(Card() + "/SkyPlotShot_123456.jpg"));
  std::ifstream in(Card() + "/SkyPlotShot_123456.jpg", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ImageCodec::RgbaPixels pixels;
  ASSERT_TRUE(ImageCodec::DecodeJpeg(bytes.data(), bytes.size(), pixels));
  ASSERT_EQ(pixels.width, 420u);
  ASSERT_EQ(pixels.height, 420u);
  const auto at = [&](unsigned x, unsigned y) { return pixels.rgba[(y * pixels.width + x) * 4]; };
  EXPECT_NEAR(at(100, 100), 215, 6);
  EXPECT_NEAR(at(350, 60), 215, 6);
  EXPECT_LT(at(210, 100), 60);  // the north-south line
  EXPECT_LT(at(100, 210), 60);  // the east-west line
}

TEST_F(CameraPlotScreensTest, AcceptWithoutACardDrawsTheCrossWritesNothingAndSaysNothing) {
  Open(CameraSkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<CameraSkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  Press("Accept");
  RunUntilIdle();
  EXPECT_TRUE(Shots().empty());
  EXPECT_EQ(screen->GetSkyPlot()->GetPicture().GetPixel(210, 100), (CameraImage::Colour{0, 0, 0}));
  EXPECT_FALSE(AnyMessageBoxShown());
  EXPECT_FALSE(screen->GetSkyPlot()->SaveShot());
}

TEST_F(CameraPlotScreensTest, AFailedWriteIsNeitherSaidNorLogged) {
  const TestSupport::FoldersCountAsMounted mounted;
  // A folder where the picture's file would go: the card is there, the write cannot be.
  std::filesystem::create_directories(Card() + "/SkyPlotShot_7.jpg");
  std::ofstream(Card() + "/SkyPlotShot_7.jpg/keep") << "a folder that a failed write cannot remove";
  Open(CameraSkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<CameraSkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  screen->GetSkyPlot()->SetTickSource([] { return 7u; });
  const TestSupport::LogCapture log;
  Press("Accept");
  RunUntilIdle();
  EXPECT_FALSE(AnyMessageBoxShown());
  EXPECT_FALSE(screen->GetSkyPlot()->SaveShot());
  EXPECT_EQ(log.Text().find(L"sky picture"), std::wstring::npos) << log.Text();
}

TEST_F(CameraPlotScreensTest, AStalledCameraGivesNoSecondShot) {
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
  CameraDriver::FakeCameraDriver::Faults faults;
  faults.stalled = true;
  driver->SetFaults(faults);
  camera_ = std::make_unique<WQCamera>(std::move(driver), host);
  Open(CameraSkyPlotScreen::kScreenId);
  auto* screen = dynamic_cast<CameraSkyPlotScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // The last frame the stream gave is one shot; asked again, the same frame is refused.
  screen->DoAnimate(0);
  screen->GetSkyPlot()->TakeShot();
  ASSERT_NE(screen->GetSkyPlot()->GetPicture().GetPixel(210, 30), (CameraImage::Colour{215, 215, 215}));
  screen->GetSkyPlot()->Clear();
  screen->GetSkyPlot()->TakeShot();
  RunUntilIdle();
  EXPECT_FALSE(AnyMessageBoxShown());
  for (int y = 0; y < 420; y += 10)
    for (int x = 0; x < 420; x += 10)
      ASSERT_EQ(screen->GetSkyPlot()->GetPicture().GetPixel(x, y), (CameraImage::Colour{215, 215, 215}));
}

// Whoever takes a shot, the gallery included, goes through the command's port: the plot has no
// second way in that could skip what the port does.
template <typename T, typename = void>
struct HasPublicShoot : std::false_type {};
template <typename T>
struct HasPublicShoot<T, std::void_t<decltype(std::declval<T&>().Shoot())>> : std::true_type {};

TEST(CameraSkyPlotPort, ShotsAreTakenOnlyThroughTheCommandsPort) {
  EXPECT_FALSE(HasPublicShoot<CKP4CameraSkyPlot>::value);
}

class StakeOutPlotTest : public CameraPlotScreensTest {
 protected:
  CKP4CameraStakeOutPlot* OpenPlot() {
    Open(CameraStakeOutScreen::kScreenId);
    auto* screen = dynamic_cast<CameraStakeOutScreen*>(Current());
    return screen ? screen->GetPlot() : nullptr;
  }
  void Look(CKP4CameraStakeOutPlot& plot, std::uint8_t solution = 4, double roll = 0, double pitch = 0) {
    CameraPoseRecord pose;
    pose.time = ++stamp_;
    plot.UpdateDevice(pose, Pv(kDevice, solution), roll, pitch);
    plot.Recompute(&camera_->Calibrator());
  }
  std::uint32_t stamp_ = 0;
};

TEST_F(StakeOutPlotTest, StakeOutScreenSwitchesToPhotoModeAndBack) {
  ASSERT_TRUE(camera_->Initialize(0));
  camera_->SetMode({0, false});
  ASSERT_NE(OpenPlot(), nullptr);
  EXPECT_FALSE(Current()->GetBottomLineButtons().secondOption) << "no hint line under the buttons";
  auto* screen = dynamic_cast<CameraStakeOutScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetChildIndex(screen->GetPlot()), static_cast<int>(screen->GetNumberOfChildren()) - 1)
      << "the plot after the buttons";
  EXPECT_EQ(camera_->GetMode().mode, 2);
  EXPECT_TRUE(camera_->IsRunning());
  const auto& calibration = camera_->Calibrator().Calibration();
  EXPECT_TRUE(calibration.isCalibrated[0] != 0 && calibration.isCalibrated[1] != 0);
  Leave();
  EXPECT_EQ(camera_->GetMode().mode, 0);
  EXPECT_FALSE(camera_->IsRunning());
}

// On a freshly opened stake-out screen the angle buttons step the camera's test orientation.
// Another screen's choice of sensor is the plot's camera in use.
TEST_F(StakeOutPlotTest, TheCameraSaysWhichSensorIsInUse) {
  ASSERT_TRUE(camera_->Initialize(0));
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  ASSERT_TRUE(camera_->SelectSensor(1));
  Look(*plot);
  EXPECT_EQ(plot->GetCameraInUse(), 1);
}

TEST_F(StakeOutPlotTest, AngleButtonsStepTheCamerasTestOrientation) {
  ASSERT_NE(OpenPlot(), nullptr);
  Press("Teta +");
  Press("Fi -");
  Press("Psi +");
  Press("Psi +");
  EXPECT_NEAR(camera_->TestOrientation()[0], Commands::kTestAngleStep, 1e-15);
  EXPECT_NEAR(camera_->TestOrientation()[1], Commands::kTwoPi - Commands::kTestAngleStep, 1e-15);
  EXPECT_NEAR(camera_->TestOrientation()[2], 2 * Commands::kTestAngleStep, 1e-15);
}

TEST_F(StakeOutPlotTest, TargetAheadShowsItsFlagAndDistanceByUnit) {
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  // No targets: crosshair and level only, no arrow, no distance.
  Look(*plot);
  EXPECT_EQ(plot->GetTurnHint(), CameraPlots::kTurnNone);
  EXPECT_LT(plot->GetDistance(), 0);

  plot->AddTargetEcef(kDevice.x, kDevice.y, kDevice.z);  // the frame's origin
  plot->Clear();
  const YVector3d ahead = Offset(12, 0, 0);
  plot->AddTargetEcef(ahead.x, ahead.y, ahead.z);
  Look(*plot, 4);
  ASSERT_EQ(plot->GetProjectedPoints().size(), 5u);
  EXPECT_EQ(plot->GetFlagImage(), CameraPlots::kGreenFlagImage);
  EXPECT_EQ(plot->GetCameraInUse(), 0);
  EXPECT_EQ(plot->GetTurnHint(), CameraPlots::kTurnNone);
  EXPECT_NEAR(plot->GetDistance(), 12, 1e-3);
  // Straight ahead at the horizon: near the picture's middle; the flag stands above its foot.
  const YVector3d centre = plot->GetProjectedPoints()[0];
  EXPECT_NEAR(centre.x, 256, 40);
  EXPECT_NEAR(centre.y, 192, 40);
  EXPECT_LT(plot->GetProjectedPoints()[1].y, plot->GetProjectedPoints()[4].y);
  Settings::SetValueText("Stng/Units/Distance", L"LENGTH_METRIC", 0);
  EXPECT_EQ(plot->GetDistanceText(), L"DST: 12.000 m");
  Settings::SetValueText("Stng/Units/Distance", L"LENGTH_INT_FEET", 0);
  EXPECT_EQ(plot->GetDistanceText(), L"DST: 39.37 ift");
  for (const auto& [type, image] : {std::pair<int, int>{1, CameraPlots::kRedFlagImage}, {2, CameraPlots::kYellowFlagImage}}) {
    Look(*plot, static_cast<std::uint8_t>(type));
    EXPECT_EQ(plot->GetFlagImage(), image);
  }
  EXPECT_TRUE(plot->DoDraw());
}

// A target at the device has no direction: no flag, no arrow, and with nothing projected no
// distance either.
TEST_F(StakeOutPlotTest, TargetAtTheDeviceShowsNoFlagArrowOrDistance) {
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  Look(*plot);
  plot->AddCurrentPosition();
  Look(*plot);
  EXPECT_TRUE(plot->GetProjectedPoints().empty());
  EXPECT_EQ(plot->GetDistance(), -1);
  EXPECT_EQ(plot->GetTurnHint(), CameraPlots::kTurnNone);
  EXPECT_EQ(plot->GetDistanceText(), L"");
  EXPECT_TRUE(plot->DoDraw());
}

TEST_F(StakeOutPlotTest, SteeplyBelowSwitchesToTheBottomCameraAndBack) {
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  plot->AddTargetEcef(kDevice.x, kDevice.y, kDevice.z);
  plot->Clear();
  const YVector3d below = Offset(0.5, 0, 3);
  plot->AddTargetEcef(below.x, below.y, below.z);
  Look(*plot, 1);
  EXPECT_EQ(plot->GetCameraInUse(), 1);
  EXPECT_EQ(camera_->GetSensorIndex(), 1);
  ASSERT_EQ(plot->GetProjectedPoints().size(), 5u);
  const auto& p = plot->GetProjectedPoints();
  EXPECT_GT((p[1] - p[2]).Length2D(), 1.0);
  EXPECT_TRUE(plot->DoDraw());

  plot->Clear();
  const YVector3d ahead = Offset(10, 0, 0.5);
  plot->AddTargetEcef(ahead.x, ahead.y, ahead.z);
  Look(*plot);
  EXPECT_EQ(plot->GetCameraInUse(), 0);
  EXPECT_EQ(camera_->GetSensorIndex(), 0);
}

TEST_F(StakeOutPlotTest, TargetsOutOfThePictureGiveTheWayToTurn) {
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  struct Case {
    double north, east;
    int hint;
  };
  const Case cases[] = {{-2, 10, CameraPlots::kTurnRight}, {-2, -10, CameraPlots::kTurnLeft}, {1, 60, CameraPlots::kTurnRight}};
  for (const Case& c : cases) {
    plot->Clear();
    plot->AddTargetEcef(kDevice.x, kDevice.y, kDevice.z);
    const YVector3d target = Offset(c.north, c.east, 0);
    plot->AddTargetEcef(target.x, target.y, target.z);
    Look(*plot);
    // The first target is the device itself; the hint is the second's.
    EXPECT_EQ(plot->GetTurnHint(), c.hint) << c.north << "," << c.east;
  }
}

// Every tick takes the camera's latest position record, also while the plot is hidden.
TEST_F(StakeOutPlotTest, EachTickFollowsTheCamerasPositionEvenWhileHidden) {
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  plot->SetInvisible(true);
  const CameraPvRecord pv = Pv(kDevice, 1);
  // A fixed frame: the header, the record, the closing NUL left by the zero fill.
  std::array<char, 5 + std::tuple_size<CameraPvRecord>::value + 1> frame{'P', 'V', '0', '2', 'D'};
  std::memcpy(frame.data() + 5, pv.data(), pv.size());
  camera_->PoseListeners().PvListener().Consume(frame.data(), static_cast<int>(frame.size()));
  plot->DoAnimate(0);
  EXPECT_EQ(plot->GetDevicePosition().x, kDevice.x);
  EXPECT_EQ(plot->GetDevicePosition().z, kDevice.z);
  EXPECT_EQ(plot->GetFlagImage(), CameraPlots::kRedFlagImage);
}

// A damaged position record is the device's position as the record gives it: never a made-up
// place at the earth's centre. Standing nowhere known, "Add" adds no target.
TEST_F(StakeOutPlotTest, ADamagedPositionRecordIsNotMovedToTheEarthsCentre) {
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  const YVector3d ahead = Offset(12, 0, 0);
  plot->AddTargetEcef(ahead.x, ahead.y, ahead.z);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  CameraPoseRecord pose;
  pose.time = 1;
  plot->UpdateDevice(pose, Pv(YVector3d(nan, kDevice.y, kDevice.z), 4), 0, 0);
  EXPECT_TRUE(std::isnan(plot->GetDevicePosition().x));
  EXPECT_EQ(plot->GetDevicePosition().y, kDevice.y);
  EXPECT_EQ(plot->GetDevicePosition().z, kDevice.z);
  plot->Recompute(&camera_->Calibrator());
  EXPECT_TRUE(plot->GetProjectedPoints().empty());
  EXPECT_LT(plot->GetDistance(), 0) << "no distance from an unknown place";
  EXPECT_TRUE(plot->GetDistanceText().empty());
  EXPECT_EQ(plot->GetTurnHint(), CameraPlots::kTurnNone) << "no way to turn from an unknown place";
  plot->AddCurrentPosition();
  EXPECT_EQ(plot->GetTargets().size(), 1u);
}

// The level stands 45 pixels below the plot's top, not below the display's: on this screen the
// plot starts under the status bar, which would cover the bubble of a level device.
TEST_F(StakeOutPlotTest, TheLevelStandsBelowTheStatusBar) {
  auto* gfx = new CGfxWrapRecorder();
  CGfxWrap::SetInstance(gfx);
  CFntWrap::SetInstance(new CFntWrapRecorder(gfx));
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  Look(*plot);
  gfx->ClearCalls();
  plot->DoDraw();
  const CGUIRect rect = plot->GetAbsRect();
  bool found = false;
  for (const std::string& call : gfx->GetCalls()) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (std::sscanf(call.c_str(), "FilledEllipse %f %f %f %f", &x1, &y1, &x2, &y2) != 4 || x2 - x1 != 80) continue;
    found = true;
    EXPECT_FLOAT_EQ((y1 + y2) / 2, rect.y1 + 45) << call;
    EXPECT_FLOAT_EQ((x1 + x2) / 2, rect.x2 - 45) << call;
    EXPECT_GE((y1 + y2) / 2 - 7, manager_->GetStatusBarHeight()) << "the bubble at rest is in sight";
    break;
  }
  EXPECT_TRUE(found) << "the level's disc";
  Leave();
  CFntWrap::DeleteInstance();
  CGfxWrap::DeleteInstance();
}

TEST_F(StakeOutPlotTest, TestTargetAndTheLevel) {
  CKP4CameraStakeOutPlot* plot = OpenPlot();
  ASSERT_NE(plot, nullptr);
  plot->StartTest(12, 0);
  EXPECT_TRUE(plot->IsTestMode());
  Look(*plot, 4, 10 * kPi / 180, 0);
  EXPECT_NEAR(plot->GetDistance(), 12, 1e-9);
  ASSERT_EQ(plot->GetProjectedPoints().size(), 5u);
  double dx = 0, dy = 0;
  plot->GetBubbleOffset(dx, dy);
  EXPECT_NEAR(std::hypot(dx, dy), 33, 1e-9);
  plot->SetTestCompass(true);
  EXPECT_TRUE(plot->GetTestCompass());
  EXPECT_TRUE(plot->DoDraw());
  // A tap on the plot asks for the visual stake-out setup.
  EXPECT_TRUE(plot->DoClick(100, 100));
  EXPECT_TRUE(CGUICommandHandler::Instance().HasPendingCommands());
}

}  // namespace
