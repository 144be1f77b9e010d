// The map area and the north arrow drawn headless on Mesa through the program's GL wrapper: the
// squares of a trace land where the panel's geometry puts them, the trace keeps its limits, and
// the north arrow circles the centre with the heading.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <GLES/gl.h>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Drawing/DrawnShapes.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Quillet/Quillet.h"
#include "Screens/ActionScreen/Controls/CKP4CompassNorth.h"
#include "Screens/ActionScreen/Map/ASMapControlStakeout.h"
#include "Screens/ActionScreen/Map/ASMapControlTrace.h"
#include "Screens/ActionScreen/Map/DeviceOrientation.h"
#include "Screens/ActionScreen/Map/KP4AS_Map.h"
#include "Screens/ActionScreen/Map/MapGeometry.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace ActionScreen {
namespace {

class MapOverlayRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-mapdraw-XXXXXX";
    root_folder_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_folder_ + "/device").c_str(), 1);
    std::filesystem::create_directories(root_folder_ + "/device/Mounted Volume");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    for (const char* id : {"Stng/ActionScreen/View/each_position", "Stng/ActionScreen/View/averaged_position"})
      Settings::SetValueTextById(id, L"on", Settings::kStoreAndMap);
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    StartKitWorld();
    SURVEY::SetSurveyEnvironment({});
    survey_ = std::make_unique<SURVEY::SurveyManager>();
    survey_->CreateSurveyAction(1);
    // The panel's place on screen 2.
    panel_ = new CGUICompositeObject(root_.get(), 208, 68, 382, 393);
    map_ = new KP4AS_Map(panel_, 382, 381);
    map_->SelectOverlay(1);
  }
  void TearDown() override {
    SetDeviceOrientationSource(nullptr);
    StopKitWorld();
    survey_.reset();
    SURVEY::SetSurveyEnvironment({});
    StopProgramDrawing();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_folder_);
    ::unsetenv("YQ_DEVICE_ROOT");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  void Frame() {
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  // The pixel at (x, y) of the screen, top-left origin.
  std::vector<uint8_t> Pixel(int x, int y) {
    std::vector<uint8_t> rgba(4);
    EXPECT_TRUE(CGfxWrap::GetInstance()->ReadPixels(x, 480 - 1 - y, 1, 1, rgba.data()));
    return rgba;
  }
  bool Is(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    const std::vector<uint8_t> p = Pixel(x, y);
    return p[0] == r && p[1] == g && p[2] == b;
  }
  // How many pixels of the box differ from black.
  int Lit(int x, int y, int width, int height) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    EXPECT_TRUE(CGfxWrap::GetInstance()->ReadPixels(x, 480 - y - height, width, height, rgba.data()));
    int lit = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) lit += (rgba[i] | rgba[i + 1] | rgba[i + 2]) != 0;
    return lit;
  }
  void AddEpochs(int count, int solutionType) {
    for (int i = 0; i < count; ++i) {
      CoordPoint point;
      point.SetLatitude(50.0).SetLongitude(14.0).SetHeight(300);
      point.SolutionType = solutionType;
      SURVEY::GetSurveyAction()->AddCoordinate(point, SURVEY::kMeasuredCoordinate);
    }
  }
  BaseASMapControlWithTrace& Trace() { return dynamic_cast<BaseASMapControlWithTrace&>(*map_->GetOverlay()); }

  std::string root_folder_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  std::unique_ptr<SURVEY::SurveyManager> survey_;
  CGUICompositeObject* panel_ = nullptr;
  KP4AS_Map* map_ = nullptr;
};

TEST_F(MapOverlayRenderTest, ASinglePointIsTheRedSixPixelSquareAtTheCentre) {
  AddEpochs(1, 4);
  map_->UpdateOverlay();
  Frame();
  for (const auto& [x, y] : {std::pair{396, 256}, {401, 256}, {396, 261}, {401, 261}, {399, 258}})
    EXPECT_TRUE(Is(x, y, 255, 0, 0)) << x << "," << y;
  for (const auto& [x, y] : {std::pair{395, 258}, {402, 258}, {399, 255}, {399, 262}})
    EXPECT_FALSE(Is(x, y, 255, 0, 0)) << x << "," << y;
}

// The averaged position's square is the kit's red rectangle outline, drawn after the GL
// drawing of the squares, around the averaged position 8 px each way.
TEST_F(MapOverlayRenderTest, TheAveragedPositionIsTheKitsRedOutlineAfterTheSquares) {
  AddEpochs(3, 4);
  map_->UpdateOverlay();
  const AveragedPositionMarker& marker = Trace().AveragedMarker();
  ASSERT_FALSE(marker.hidden);
  std::vector<DrawnShape> shapes;
  const DrawnShapes::DrawObserver previous =
      DrawnShapes::SetDrawObserver([&](const DrawnShape& shape) { shapes.push_back(shape); });
  map_->InvalidateArea();
  Frame();
  DrawnShapes::SetDrawObserver(previous);
  const auto outline = std::find_if(shapes.begin(), shapes.end(),
                                    [](const DrawnShape& shape) { return shape.kind == DrawnShape::Kind::Outline; });
  ASSERT_NE(outline, shapes.end());
  const double x = map_->GetAbsXPos() + marker.x, y = map_->GetAbsYPos() + marker.y;
  EXPECT_FLOAT_EQ(outline->box.x1, static_cast<float>(x - 8));
  EXPECT_FLOAT_EQ(outline->box.y1, static_cast<float>(y - 8));
  EXPECT_FLOAT_EQ(outline->box.x2, static_cast<float>(x + 8));
  EXPECT_FLOAT_EQ(outline->box.y2, static_cast<float>(y + 8));
  EXPECT_EQ(outline->colour.r, 255);
  EXPECT_EQ(outline->colour.g, 0);
  EXPECT_EQ(outline->colour.b, 0);
}

// The view-data screen's "Each Position" switch counts from the overlay's next activation: a
// refresh during the survey keeps the trace as the activation found the switch.
TEST_F(MapOverlayRenderTest, TheEachPositionSwitchCountsFromTheNextActivation) {
  AddEpochs(1, 4);
  const auto drawnAfterRefresh = [this] {
    map_->UpdateOverlay();
    // The panel here has no ground of its own to paint over the last frame's squares.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    map_->InvalidateArea();
    Frame();
    return Is(396, 256, 255, 0, 0);
  };
  ASSERT_TRUE(drawnAfterRefresh());
  Settings::SetValueTextById("Stng/ActionScreen/View/each_position", L"off", Settings::kStoreAndMap);
  EXPECT_TRUE(drawnAfterRefresh()) << "not read again by a refresh";
  map_->Activate();
  EXPECT_FALSE(drawnAfterRefresh());
  Settings::SetValueTextById("Stng/ActionScreen/View/each_position", L"on", Settings::kStoreAndMap);
  map_->Activate();
  EXPECT_TRUE(drawnAfterRefresh());
}

// The kit leaves texturing on after each picture it draws (the panel's background, a marker
// image): the squares are drawn untextured all the same, and texturing is left as it was.
TEST_F(MapOverlayRenderTest, TheSquaresShowOverWhatAPictureLeftTextured) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const std::uint8_t transparent[4] = {0, 0, 0, 0};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, transparent);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_2D);
  // The averaged square is the kit's, drawn with the kit's own state.
  Settings::SetValueTextById("Stng/ActionScreen/View/averaged_position", L"off", Settings::kStoreAndMap);
  map_->Activate();
  AddEpochs(1, 4);
  map_->UpdateOverlay();
  map_->GetOverlay()->Draw();
  EXPECT_TRUE(Is(399, 258, 255, 0, 0));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  glDisable(GL_TEXTURE_2D);
  glDeleteTextures(1, &texture);
}

// A trajectory's older points are outlined squares: drawn 1 px wide whatever width the drawing
// before left (a stake-out plot leaves wide lines), and that width is left as it was found.
TEST_F(MapOverlayRenderTest, TrajectorySquaresKeepTheirThinOutlineWhateverLineWidthWasLeft) {
  survey_->CreateSurveyAction(4);
  Settings::SetValueTextById("Stng/ActionScreen/View/averaged_position", L"off", Settings::kStoreAndMap);
  map_->SelectOverlay(4);
  for (int i = 0; i < 3; ++i) {
    CoordPoint point;
    point.SetLatitude(50.0 + i / 111320.0).SetLongitude(14.0).SetHeight(300);
    point.SolutionType = 4;
    SURVEY::GetSurveyAction()->AddCoordinate(point, SURVEY::kMeasuredCoordinate);
  }
  map_->UpdateOverlay();
  ASSERT_EQ(Trace().Points().size(), 3u);
  // The pixels of the panel that are not the white the test painted.
  auto inkAfterLeftWidth = [&](float leftWidth) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glLineWidth(leftWidth);
    map_->GetOverlay()->Draw();
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, leftWidth);
    std::vector<uint8_t> rgba(382 * 381 * 4);
    EXPECT_TRUE(CGfxWrap::GetInstance()->ReadPixels(208, 480 - 68 - 381, 382, 381, rgba.data()));
    int ink = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) ink += (rgba[i] & rgba[i + 1] & rgba[i + 2]) != 255;
    return ink;
  };
  const int thin = inkAfterLeftWidth(1.0f);
  EXPECT_GT(thin, 36) << "the newest point's red square and the older ones' outlines";
  EXPECT_EQ(inkAfterLeftWidth(6.0f), thin);
  glLineWidth(1.0f);
}

TEST_F(MapOverlayRenderTest, TheTraceKeepsItsLimitsAndStartsAgainOnReset) {
  AddEpochs(5000, 4);
  map_->UpdateOverlay();
  EXPECT_EQ(Trace().Points().size(), 1667u);
  // Only what came since: 400 more reach the limit of 2000 once and thin the list by a quarter.
  AddEpochs(400, 4);
  map_->UpdateOverlay();
  EXPECT_EQ(Trace().Points().size(), 1667u + 400u - (2000u - 1501u));
  Trace().BuildBatch();
  // Every kept point stands at the reference, inside the area: one square each.
  EXPECT_EQ(Trace().Batch().Triangles().size(), Trace().Points().size() * 6);
  map_->ResetOverlay();
  EXPECT_TRUE(Trace().Points().empty());
  EXPECT_TRUE(Trace().AveragedMarker().hidden);
}

// The scale label gives the width of the map area ("10.0m" for the scale 10): the bar the panel
// stretches over itself spans as many pixels for those metres as the overlays draw a distance
// with, so a distance read off the bar is the one measured (2 m east stands a fifth of the bar
// from the centre).
TEST_F(MapOverlayRenderTest, TheScaleBarSpansTheMetresItsLabelGives) {
  new CKP4Image(panel_, 0, 0, 382, 391, IMG_CONTROLS_ACTIONSCREEN_SCALE, true);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Frame();
  // The bar's row: the lit run across the panel, a little above its bottom.
  int left = -1, right = -1, row = -1;
  for (int y = 68 + 391 - 1; y > 68 + 300 && row < 0; --y) {
    if (Lit(208, y, 382, 1) < 20) continue;
    row = y;
    for (int x = 208; x < 208 + 382; ++x) {
      if (Lit(x, y, 1, 1) == 0) continue;
      if (left < 0) left = x;
      right = x;
    }
  }
  ASSERT_GE(row, 0) << "no bar drawn";
  const MapAreaGeometry area{0, 0, 382, 381, 208, 68};
  const double scaleMetres = 10.0;
  const MapPixel centre = ProjectToMap(0, 0, 0, 0, scaleMetres, area);
  const MapPixel twoEast = ProjectToMap(0, 2, 0, 0, scaleMetres, area);
  const double pixelsPerMetreOfTheMap = (twoEast.x - centre.x) / 2.0;
  const double pixelsPerMetreOfTheBar = (right - left + 1) / scaleMetres;
  EXPECT_NEAR(pixelsPerMetreOfTheBar, pixelsPerMetreOfTheMap, pixelsPerMetreOfTheMap * 0.02)
      << "bar from " << left << " to " << right << " on row " << row;
}

// A stake-out target placed 1.50 m north and 1.50 m east of the receiver, north up, at the scale
// of 10 m: the white cross-hair of its marker is drawn centred where those metres put it from the
// map area's centre, and 5 px lower, where the map control's centre mark stands.
TEST_F(MapOverlayRenderTest, AStakeOutTargetIsDrawnWhereItsOffsetFromTheReceiverPutsIt) {
  survey_->CreateSurveyAction(7);
  auto* stake = dynamic_cast<SURVEY::CStakePoint*>(SURVEY::GetSurveyAction());
  ASSERT_NE(stake, nullptr);
  const double lat = 50.0, lon = 14.0, north = 1.5, east = 1.5;
  const double metresPerDegree = 111320.0;
  CoordPoint target;
  target.SetLatitude(lat + north / metresPerDegree)
      .SetLongitude(lon + east / (metresPerDegree * std::cos(lat * M_PI / 180.0)))
      .SetHeight(300);
  stake->SetTarget(target);
  CoordPoint here;
  here.SetLatitude(lat).SetLongitude(lon).SetHeight(300);
  here.SolutionType = 4;
  stake->AddCoordinate(here, SURVEY::kMeasuredCoordinate);
  map_->SelectOverlay(7);
  map_->SetScale(10.0);
  map_->UpdateOverlay();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  map_->GetOverlay()->Draw();
  auto* overlay = dynamic_cast<ASMapControl_Stakeout*>(map_->GetOverlay());
  ASSERT_NE(overlay, nullptr);
  ASSERT_FALSE(overlay->TargetPinned());
  // The receiver at the area's centre (399, 258.5); 38.2 px a metre across the 382 px area.
  const double k = 382.0 / ScaleInMetres(10.0);
  const double expectedX = 208 + 382 / 2.0 + east * k, expectedY = 68 + 381 / 2.0 - north * k + 5;
  // The cross-hair's white ink: its box's middle, in pixel edges.
  int x1 = 800, y1 = 480, x2 = -1, y2 = -1;
  for (int y = static_cast<int>(expectedY) - 40; y < static_cast<int>(expectedY) + 40; ++y)
    for (int x = static_cast<int>(expectedX) - 40; x < static_cast<int>(expectedX) + 40; ++x) {
      const std::vector<uint8_t> p = Pixel(x, y);
      if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
      x1 = std::min(x1, x);
      y1 = std::min(y1, y);
      x2 = std::max(x2, x);
      y2 = std::max(y2, y);
    }
  ASSERT_GE(x2, 0) << "no marker drawn near " << expectedX << "," << expectedY;
  const double drawnX = (x1 + x2 + 1) / 2.0, drawnY = (y1 + y2 + 1) / 2.0;
  EXPECT_NEAR(drawnX, expectedX, 1.0) << "east " << (drawnX - 399) / k << " m";
  EXPECT_NEAR(drawnY, expectedY, 1.0) << "north " << (258.5 - drawnY) / k << " m";
}

// A stake line 1 m north of the receiver, running east-west, north up at the scale of 10 m: the
// line between its ends and the one from the receiver up to it run 5 px below their map-area
// positions, through the centres of the markers drawn there.
TEST_F(MapOverlayRenderTest, TheStakeLinesGuideLinesRunThroughTheirMarkers) {
  survey_->CreateSurveyAction(8);
  auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(SURVEY::GetSurveyAction());
  ASSERT_NE(line, nullptr);
  const double lat = 50.0, lon = 14.0, metresPerDegree = 111320.0;
  const auto at = [&](double north, double east) {
    CoordPoint point;
    point.SetLatitude(lat + north / metresPerDegree)
        .SetLongitude(lon + east / (metresPerDegree * std::cos(lat * M_PI / 180.0)))
        .SetHeight(300);
    point.SolutionType = 4;
    return point;
  };
  line->SetStartPoint(at(1, -2));
  line->SetEndPoint(at(1, 2));
  line->AddCoordinate(at(0, 0), SURVEY::kMeasuredCoordinate);
  map_->SelectOverlay(8);
  map_->SetScale(10.0);
  map_->UpdateOverlay();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  map_->GetOverlay()->Draw();
  const double k = 382.0 / ScaleInMetres(10.0);
  const double centreX = 208 + 382 / 2.0, centreY = 68 + 381 / 2.0;
  // The middle of the white ink along a row or a column, in pixel edges; -1 when there is none.
  const auto whiteMiddle = [&](bool alongColumn, int fixed, int from, int to) {
    int first = -1, last = -1;
    for (int i = from; i < to; ++i) {
      const std::vector<uint8_t> p = alongColumn ? Pixel(fixed, i) : Pixel(i, fixed);
      if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
      if (first < 0) first = i;
      last = i;
    }
    return first < 0 ? -1.0 : (first + last + 1) / 2.0;
  };
  // Between the end markers and clear of the receiver's line: the line between the ends.
  const int column = static_cast<int>(centreX + 0.5 * k);
  const double endsLineY = whiteMiddle(true, column, static_cast<int>(centreY - 2 * k), static_cast<int>(centreY));
  EXPECT_NEAR(endsLineY, centreY - k + 5, 1.0);
  // Halfway up from the receiver: the line to the stake point, straight north above the receiver.
  const int row = static_cast<int>(centreY - 0.5 * k + 5);
  const double receiverLineX = whiteMiddle(false, row, static_cast<int>(centreX - 0.3 * k), static_cast<int>(centreX + 0.3 * k));
  EXPECT_NEAR(receiverLineX, centreX, 1.0);
  // The receiver's line reaches down to 5 px below the area's centre, not further.
  EXPECT_GT(whiteMiddle(false, static_cast<int>(centreY + 3), static_cast<int>(centreX - 5), static_cast<int>(centreX + 5)), 0);
  EXPECT_LT(whiteMiddle(false, static_cast<int>(centreY + 8), static_cast<int>(centreX - 5), static_cast<int>(centreX + 5)), 0);
}

TEST_F(MapOverlayRenderTest, TheNorthArrowCirclesTheCentreWithTheHeading) {
  double heading = 0;
  SetDeviceOrientationSource([&](WQRM::AttitudeTriple& out) {
    out.heading = heading;
    return true;
  });
  auto* north = new CKP4CompassNorth(panel_, 0, -6, 382, 393, IMG_CONTROLS_ACTIONSCREEN_COMPASS_NORTH);
  Frame();
  // Centre (399, 258.5), radius 198.64: the arrow's top stands near y 60 for heading 0.
  const int top = Lit(379, 58, 40, 40), left = Lit(198, 238, 40, 40);
  EXPECT_GT(top, 0);
  EXPECT_EQ(left, 0);
  heading = 90;
  clock_.Advance(CKP4CompassNorth::kTickMs);
  root_->RunOnce();
  EXPECT_FLOAT_EQ(north->GetAngle(), -90.0f);
  Frame();
  // Nothing clears the test's frame between redraws: only the new place is looked at.
  EXPECT_GT(Lit(198, 238, 40, 40), 0);
}

}  // namespace
}  // namespace ActionScreen
