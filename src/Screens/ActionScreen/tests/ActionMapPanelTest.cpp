// The map panel and the tiles around it on screen 2 over the real settings, survey manager and
// board simulator: the panel's overlay follows the model's requests, the accuracy circle its
// setting and the coordinates the board; the tilt and heading tiles follow the orientation; the
// spoken guidance keeps its rhythm.

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <utility>

#include "Core/Media/Screenshots.h"
#include "Core/Units/MeasurementTexts.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Screens/ActionScreen/Controls/CKP4AS_MapControl.h"
#include "Screens/ActionScreen/Controls/CKP4InclinometerControls.h"
#include "Screens/ActionScreen/Map/ASMapControlStakeout.h"
#include "Screens/ActionScreen/Map/ASMapControlTrace.h"
#include "Screens/ActionScreen/Map/DeviceOrientation.h"
#include "Screens/ActionScreen/Map/KP4AS_Map.h"
#include "Screens/ActionScreen/Map/MapViewOptions.h"
#include "Screens/ActionScreen/Map/NavigationAnnouncer.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Map/StakeMarkerDrawing.h"
#include "Screens/ActionScreen/tests/ActionScreenWorld.h"
#include "Survey/StakeActions.h"

namespace ActionScreenTest {
namespace {

using namespace ActionScreen;

const char kStill[] =
    "rate 1\nsatellites 10 7\nposition 47.5 19.0 130.0\naccuracy 0 fixed 0.010 0.018\n";

// Connected, but no epoch.
class QuietBoard : public NoBoard {
 public:
  bool IsCommandPortConnected() override { return true; }
};

class ActionMapPanelTest : public ActionScreenWorld {
 protected:
  void SetUp() override {
    ActionScreenWorld::SetUp();
    SetDeviceOrientationSource([this](WQRM::AttitudeTriple& out) {
      if (!orientationKnown_) return false;
      out = orientation_;
      return true;
    });
  }
  void TearDown() override {
    SetDeviceOrientationSource(nullptr);
    NavigationAnnouncer::SetPlayer(nullptr);
    ActionScreenWorld::TearDown();
  }
  void RefreshNow() {
    Model().redrawRequested = true;
    Advance(100);
  }
  CKP4AS_MapControl* Map() { return dynamic_cast<CKP4AS_MapControl*>(Tile(L"Map")); }

  bool orientationKnown_ = true;
  WQRM::AttitudeTriple orientation_;
};

TEST_F(ActionMapPanelTest, TheOverlayFollowsTheModelsRequestsAndTheScaleWaitsForOne) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  ASSERT_NE(Map(), nullptr);
  KP4AS_Map& area = Map()->MapArea();
  // A point survey is current: its trace overlay.
  ASSERT_NE(dynamic_cast<ASMapControl_Trace*>(area.GetOverlay()), nullptr);
  EXPECT_EQ(area.GetOverlay()->GetSurveyType(), 1);
  EXPECT_FALSE(Model().scaleChanged);
  IASMapControl* trace = area.GetOverlay();

  Model().mapResetRequested = true;
  RefreshNow();
  EXPECT_EQ(area.GetOverlay(), trace);
  EXPECT_FALSE(Model().mapResetRequested);

  Model().lastSurveyType = 7;
  Model().surveyTypeChanged = true;
  Set("Stng/ActionScreen/ScaleValue", L"40");
  Model().scaleChanged = true;
  RefreshNow();
  auto* stakeout = dynamic_cast<ASMapControl_Stakeout*>(area.GetOverlay());
  ASSERT_NE(stakeout, nullptr);
  EXPECT_DOUBLE_EQ(stakeout->GetScale(), 40.0);
  EXPECT_EQ(Property(L"Map", "Scale"), "40.0m") << "one decimal in the scaled unit";
  EXPECT_FALSE(Model().surveyTypeChanged);
  EXPECT_FALSE(Model().scaleChanged);
}

TEST_F(ActionMapPanelTest, TheAccuracyCircleAndItsPropertyFollowTheAcceptanceFilter) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  for (const auto& [value, type] : {std::pair{L"DGPS_Float_Fixed", "DGPSFloatFixed"}, {L"AcceptAll", "AcceptAll"},
                                    {L"RTKFixedOnly", "RTKFixedOnly"}}) {
    Set("Stng/Gnss/ReceiveData/AcceptPosition", value);
    RefreshNow();
    EXPECT_EQ(Property(L"Map", "AccuracyType"), type);
  }
}

// The one read of the view screen's switches gives each its own field. "compas" is not in the
// table: with it off the panel is not laid out at all.
TEST_F(ActionMapPanelTest, TheViewSwitchesReadEachIntoItsOwnField) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  const std::pair<const char*, bool MapViewOptions::*> switches[] = {
      {"bottom_camera", &MapViewOptions::bottomCamera},
      {"background_map", &MapViewOptions::backgroundMap},
      {"inclinometr", &MapViewOptions::inclinometers},
      {"each_position", &MapViewOptions::eachPosition},
      {"averaged_position", &MapViewOptions::averagedPosition},
      {"standalne_position", &MapViewOptions::standalonePosition},
      {"dgps_position", &MapViewOptions::dgpsPosition},
      {"rtk_float_position", &MapViewOptions::rtkFloatPosition},
      {"rtk_fixed_position", &MapViewOptions::rtkFixedPosition},
      {"NorthUp", &MapViewOptions::northUp},
      {"AutoScale", &MapViewOptions::autoScale},
  };
  for (const auto& [key, field] : switches) {
    SCOPED_TRACE(key);
    const std::string id = std::string("Stng/ActionScreen/View/") + key;
    Set(id, L"off");
    RefreshNow();
    ASSERT_NE(Map(), nullptr);
    const MapViewOptions read = ReadMapViewOptions();
    for (const auto& [other, otherField] : switches) EXPECT_EQ(read.*otherField, otherField != field) << other;
    EXPECT_TRUE(read.compass);
    Set(id, L"on");
  }
}

TEST_F(ActionMapPanelTest, TheCoordinatesShowTheBoardsPositionBeforeASurveyOnly) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  EXPECT_EQ(Property(L"Map", "Coordinates Layer X"), "");
  // Without a position nothing is judged: Start stays blocked as the model was made.
  Model().noTransformationModel = false;
  RefreshNow();
  EXPECT_FALSE(Model().noTransformationModel);
  EXPECT_TRUE(Model().positionNotConvertible);
  ASSERT_NO_FATAL_FAILURE(StartBoard(kStill));
  ASSERT_TRUE(Epochs(2));
  RefreshNow();
  // The new map's layer has no system described: a survey cannot start in it.
  EXPECT_EQ(Property(L"Map", "Coordinates Layer X"), "Cannot Start");
  EXPECT_EQ(Property(L"Map", "Coordinates Layer Y"), "Unknown System");
  EXPECT_EQ(Property(L"Map", "Coordinates Layer CS"), "");
  EXPECT_TRUE(Model().noTransformationModel);
}

// A target chosen before the stake-out has a position: the NEU tile shows its offsets as not a
// number and the map's distance no figure (the empty position projects onto the target: "0.000",
// you are there), and the
// marker is not drawn, so the guidance says nothing; the first position brings the figures.
TEST_F(ActionMapPanelTest, AStakeOutShowsNoOffsetUntilItHasAPosition) {
  survey_->CreateSurveyAction(7);
  auto stake = std::dynamic_pointer_cast<SURVEY::CStakePoint>(SURVEY::GetSurveyActionShared());
  ASSERT_NE(stake, nullptr);
  CoordPoint target;
  target.SetLatitude(47.5 + 10 / 111320.0).SetLongitude(19.0).SetHeight(130);
  stake->SetTarget(target);
  Model().lastSurveyType = 7;
  Model().surveyTypeChanged = true;
  ASSERT_NE(OpenActionScreen(), nullptr);
  RefreshNow();
  std::wstring nanValue, nanUnit;
  FormatDistance(std::numeric_limits<double>::quiet_NaN(), nanValue, nanUnit);
  for (const char* name : {"NorthValue", "EastValue", "UpValue"}) {
    const std::string value = Property(L"NEU", name);
    EXPECT_TRUE(value == "nan" || value == "-nan") << name << ": " << value;
  }
  EXPECT_EQ(Property(L"NEU", "UpUnit"), Util::WideToUtf8(nanUnit));
  EXPECT_EQ(Property(L"Map", "Distance"), "Distance: --");
  auto* overlay = dynamic_cast<ASMapControl_Stakeout*>(Map()->MapArea().GetOverlay());
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->PlaceTarget());

  CoordPoint here;
  here.SetLatitude(47.5).SetLongitude(19.0).SetHeight(129);
  stake->AddCoordinate(here, SURVEY::kMeasuredCoordinate);
  RefreshNow();
  EXPECT_NE(Property(L"NEU", "NorthValue"), "--");
  EXPECT_EQ(Property(L"NEU", "UpValue"), "1.00");
  const std::string distance = Property(L"Map", "Distance");
  ASSERT_EQ(distance.rfind("Distance: ", 0), 0u) << distance;
  EXPECT_NEAR(std::atof(distance.c_str() + 10), 10.0, 0.05) << distance;
  EXPECT_TRUE(overlay->PlaceTarget());
}

// A target far behind the receiver (north-up) is pinned on its ray until its image meets the
// map area's own bottom edge.
TEST_F(ActionMapPanelTest, AStakeOutTargetBehindIsPinnedToTheAreasBottomEdge) {
  survey_->CreateSurveyAction(7);
  auto stake = std::dynamic_pointer_cast<SURVEY::CStakePoint>(SURVEY::GetSurveyActionShared());
  ASSERT_NE(stake, nullptr);
  CoordPoint target;
  target.SetLatitude(47.5 - 5000 / 111320.0).SetLongitude(19.0).SetHeight(130);
  stake->SetTarget(target);
  CoordPoint here;
  here.SetLatitude(47.5).SetLongitude(19.0).SetHeight(130);
  stake->AddCoordinate(here, SURVEY::kMeasuredCoordinate);
  Model().lastSurveyType = 7;
  Model().surveyTypeChanged = true;
  orientation_ = {0, 0, 0};
  ASSERT_NE(OpenActionScreen(), nullptr);
  RefreshNow();
  auto* overlay = dynamic_cast<ASMapControl_Stakeout*>(Map()->MapArea().GetOverlay());
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->PlaceTarget());
  EXPECT_TRUE(overlay->TargetPinned());
  const ImageSize image = KitImageSize(IMG_CONTROLS_ACTIONSCREEN_ACCURACY);
  const MapAreaGeometry area = overlay->Geometry();
  EXPECT_NEAR(overlay->TargetPosition().y + image.height / 2, area.top + area.height, 0.5);
  EXPECT_NEAR(overlay->TargetPosition().x, area.left + area.width / 2, 0.5);
}

TEST_F(ActionMapPanelTest, HeadingAndTiltTilesFollowTheOrientation) {
  Set("Stng/ActionScreen/Test/inclinometer_values_visibility", L"on");
  Set("Stng/ActionScreen/Test/azimuth_visibility", L"on");
  link_ = std::make_shared<QuietBoard>();
  ActionScreen::SetReceiverLink(link_);
  orientation_ = {2.5, -2.5, 359.6};
  auto* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  RefreshNow();
  EXPECT_EQ(Property(L"Azimuth Compass", "Azimuth"), "360\u00B0");
  EXPECT_EQ(Property(L"Inclinometer Values", "HorizontalInclination"), "3");
  EXPECT_EQ(Property(L"Inclinometer Values", "VerticalInclination"), "-2");
  orientationKnown_ = false;
  RefreshNow();
  EXPECT_EQ(Property(L"Azimuth Compass", "Azimuth"), "---\u00B0");
  EXPECT_EQ(Property(L"Inclinometer Values", "HorizontalInclination"), "0");

  // The bars: centred without an orientation, 175 px out at a tilt of 12.3, gone within a step.
  Set("Stng/ActionScreen/View/inclinometr", L"on");
  Set("Stng/ActionScreen/Test/controls_visibility", L"on");
  Set("Stng/ActionScreen/Test/inclinometer_visibility", L"on");
  Advance(100);
  InclinometerBars& bars = screen->GetInclinometerBars();
  ASSERT_NE(bars.Horizontal(), nullptr);
  const float centred = 179 - bars.Horizontal()->Cursor().GetWidth() / 2;
  EXPECT_FLOAT_EQ(bars.Horizontal()->Cursor().GetRelXPos(), centred);
  orientationKnown_ = true;
  orientation_ = {-12.3, 12.3, 0};
  Advance(100);
  EXPECT_FLOAT_EQ(bars.Horizontal()->Cursor().GetRelXPos(), centred - 175);
  EXPECT_FLOAT_EQ(bars.Vertical()->Cursor().GetRelYPos(), 179 - bars.Vertical()->Cursor().GetHeight() / 2 + 175);
  EXPECT_FALSE(bars.Horizontal()->IsInvisible());
  // Each step redraws the bars under the invalidation switch, the cursor moved or not.
  bars.Update();
  const CGUIRect redrawn = CGfxWrap::GetInstance()->GetInvalidatedRect();
  EXPECT_TRUE(redrawn.x1 <= 200 && redrawn.y1 <= 60 && redrawn.x2 >= 577 && redrawn.y2 >= 437)
      << redrawn.x1 << "," << redrawn.y1 << " " << redrawn.x2 << "," << redrawn.y2;
  Set("Stng/ActionScreen/View/inclinometr", L"off");
  Advance(100);
  EXPECT_TRUE(bars.Horizontal()->IsInvisible());
  EXPECT_TRUE(bars.Vertical()->IsInvisible());
}

TEST_F(ActionMapPanelTest, GuidanceSpeaksAtMostEveryTwoSecondsAndHereOnce) {
  const std::filesystem::path sounds = Util::GetProgramDirectory() + L"/Sounds";
  std::filesystem::create_directories(sounds);
  for (const char* name : {"Navigation_Forward", "Navigation_Right", "Navigation_Here"})
    std::ofstream(sounds / (std::string(name) + ".wav")) << "RIFF";
  std::vector<std::pair<std::uint32_t, std::wstring>> played;
  std::uint32_t now = 5000;
  NavigationAnnouncer::SetPlayer([&](const std::wstring& path) {
    played.emplace_back(now, std::filesystem::path(path).stem().wstring());
  });
  NavigationAnnouncer announcer([&] { return now; });
  Set("Stng/Temporary/AudioNavigation/On", L"on");
  const auto at = [&](std::uint32_t t, bool pinned, double x, double y) {
    now = t;
    announcer.Announce(pinned, x, y);
  };
  at(6000, true, 190, 0);     // within the first 2 s: nothing
  at(7000, true, 190, 0);     // Forward
  at(8000, true, 380, 195);   // too soon
  at(9000, true, 380, 195);   // Right
  at(11000, false, 190, 195); // Here
  at(13000, false, 190, 195); // inside again: silent
  at(15000, true, 0, 195);    // Left: handed to the audio although its file is missing
  at(17000, false, 190, 195); // Here again after a pinned one
  const std::vector<std::pair<std::uint32_t, std::wstring>> expected = {{7000, L"Navigation_Forward"},
                                                                        {9000, L"Navigation_Right"},
                                                                        {11000, L"Navigation_Here"},
                                                                        {15000, L"Navigation_Left"},
                                                                        {17000, L"Navigation_Here"}};
  EXPECT_EQ(played, expected);

  Set("Stng/Temporary/AudioNavigation/On", L"off");
  at(30000, true, 190, 0);
  EXPECT_EQ(played.size(), expected.size());
}

TEST_F(ActionMapPanelTest, GuidanceSpeaksByItsFixedSectorsWhateverTheAudioGuidanceSettings) {
  const std::filesystem::path sounds = Util::GetProgramDirectory() + L"/Sounds";
  std::filesystem::create_directories(sounds);
  for (const char* name : {"Navigation_Forward", "Navigation_Right", "Navigation_Back", "Navigation_Left"})
    std::ofstream(sounds / (std::string(name) + ".wav")) << "RIFF";
  std::vector<std::wstring> played;
  NavigationAnnouncer::SetPlayer(
      [&](const std::wstring& path) { played.push_back(std::filesystem::path(path).stem().wstring()); });
  std::uint32_t now = 0;
  NavigationAnnouncer announcer([&] { return now; });
  Set("Stng/Temporary/AudioNavigation/On", L"on");
  const auto at = [&](double x, double y) {
    now += NavigationAnnouncer::kIntervalMs;
    announcer.Announce(true, x, y);
  };
  // Seen from (190, 195): 90 degrees, 60 degrees, 210 degrees: right, right, back.
  const double x60 = 190 + 100 * std::sin(60 * M_PI / 180), y60 = 195 - 100 * std::cos(60 * M_PI / 180);
  const double x210 = 190 + 100 * std::sin(210 * M_PI / 180), y210 = 195 - 100 * std::cos(210 * M_PI / 180);
  at(380, 195);
  at(x60, y60);
  at(x210, y210);
  EXPECT_EQ(played, (std::vector<std::wstring>{L"Navigation_Right", L"Navigation_Right", L"Navigation_Back"}));

  // The sectors of the "Audio Guidance" screen do not move the guidance's own.
  Set("Stng/Temporary/AudioNavigation/Forward_A1", L"300");
  Set("Stng/Temporary/AudioNavigation/Forward_A2", L"70");
  Set("Stng/Temporary/AudioNavigation/Right_A2", L"75");
  Set("Stng/Temporary/AudioNavigation/Back_A1", L"75");
  Set("Stng/Temporary/AudioNavigation/Back_A2", L"200");
  Set("Stng/Temporary/AudioNavigation/Left_A1", L"200");
  played.clear();
  at(380, 195);
  at(x60, y60);
  at(x210, y210);
  EXPECT_EQ(played, (std::vector<std::wstring>{L"Navigation_Right", L"Navigation_Right", L"Navigation_Back"}));
}

}  // namespace
}  // namespace ActionScreenTest
