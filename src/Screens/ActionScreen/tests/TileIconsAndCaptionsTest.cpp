// The tiles' icons are as large as their pictures (a box of another size is a wrong hit and redraw
// area and a wrong size for the automation), a centre tile's caption boxes are the tile's size,
// started lower by the line's offset, the map panel's box, and the redraws the tiles' updates ask
// for.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ActionScreenWorld.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "Enumerations/StyleEnumerations.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "Screens/ActionScreen/Controls/CKP4AS_MapControl.h"
#include "Screens/ActionScreen/Controls/CKP4AzimuthCompassControl.h"
#include "Screens/ActionScreen/Controls/CKP4CenterPanelControl.h"
#include "Screens/ActionScreen/Controls/CKP4CompassNorth.h"
#include "Screens/ActionScreen/Controls/CKP4CoordinateControl.h"
#include "Screens/ActionScreen/Controls/TimerTexts.h"

namespace ActionScreenTest {
namespace {

class TileIconsAndCaptionsTest : public ActionScreenWorld {
 protected:
  void SetUp() override {
    ActionScreenWorld::SetUp();
    // Pictures of sizes no tile has as its own, each another.
    unsigned side = 41;
    for (const ActionScreen::CenterTile& tile : ActionScreen::CenterTiles())
      gfx_->SetImageSize(static_cast<ImageResource_t>(tile.icon), side, side + 2), ++side;
    for (ImageResource_t hold : {IMG_CONTROLS_ACTIONSCREEN_ICONS_HOLDONHAND, IMG_CONTROLS_ACTIONSCREEN_ICONS_HOLDONHAND_A,
                                 IMG_CONTROLS_ACTIONSCREEN_ICONS_ONMONOPOD, IMG_CONTROLS_ACTIONSCREEN_ICONS_ONMONOPOD_A,
                                 IMG_CONTROLS_ACTIONSCREEN_ICONS_ONTRIPOD, IMG_CONTROLS_ACTIONSCREEN_ICONS_ONTRIPOD_A})
      gfx_->SetImageSize(hold, 47, 49);
    gfx_->SetImageSize(IMG_CONTROLS_ACTIONSCREEN_ICONS_POINTSURVEY, 46, 44);
  }
  void RefreshNow() {
    Model().redrawRequested = true;
    Advance(100);
  }
};

template <typename T>
std::vector<T*> ChildrenOf(CGUICompositeObject& tile) {
  std::vector<T*> found;
  for (unsigned i = 0; i < tile.GetNumberOfChildren(); ++i)
    if (auto* child = dynamic_cast<T*>(tile.GetChild(i))) found.push_back(child);
  return found;
}

void ExpectIconsOwnSize(CGUICompositeObject& tile, const std::string& name) {
  const std::vector<CKP4Image*> icons = ChildrenOf<CKP4Image>(tile);
  ASSERT_FALSE(icons.empty()) << name;
  for (CKP4Image* icon : icons) {
    const std::pair<unsigned, unsigned> size = GetImageSize(icon->GetImage());
    ASSERT_GT(size.first, 0u) << name;
    EXPECT_EQ(icon->GetWidth(), static_cast<eC_Value>(size.first)) << name;
    EXPECT_EQ(icon->GetHeight(), static_cast<eC_Value>(size.second)) << name;
  }
}

TEST_F(TileIconsAndCaptionsTest, AntennaAndEpochIconsAreTheirPicturesSize) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  for (const wchar_t* name : {L"Antenna", L"Epoch Number"}) {
    ActionScreen::CKP4BaseActionScreenControl* tile = Tile(name);
    ASSERT_NE(tile, nullptr) << Util::WideToUtf8(name);
    ExpectIconsOwnSize(*tile, Util::WideToUtf8(name));
  }
  // The epoch icon stands 40 px left of the tile's right edge.
  const std::vector<CKP4Image*> epoch = ChildrenOf<CKP4Image>(*Tile(L"Epoch Number"));
  ASSERT_EQ(epoch.size(), 1u);
  EXPECT_EQ(epoch[0]->GetRelXPos(), Tile(L"Epoch Number")->GetWidth() - 40);
}

// Each centre tile is its own class, which the automation reads as the tile's type.
const std::map<std::string, const char*> kClasses = {
    {"Center Controls - Cameras", "CKP4CamerasControl"},
    {"Center Controls - RTKSettings", "CKP4RTKSettingsControl"},
    {"Center Controls - MountingMethod", "CKP4MountingMethodControl"},
    {"Center Controls - Spectrum", "CKP4SpectrumControl"},
    {"Center Controls - Accuracy", "CKP4AccuracyControl"},
    {"Center Controls - ElevationMask", "CKP4ElevationMaskControl"},
    {"Center Controls - Warnings", "CKP4WarningsControl"},
    {"Center Controls - CLRScreen", "CKP4CLRScreenControl"},
    {"Center Controls - Back", "CKP4BackControl"},
};

TEST_F(TileIconsAndCaptionsTest, CentreTilesClassesIconsOwnSizeAndCaptionBoxesTileSizedFromTheirOffset) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  Model().alternateLayout = true;
  RefreshNow();
  for (const ActionScreen::CenterTile& entry : ActionScreen::CenterTiles()) {
    const std::string name = Util::WideToUtf8(entry.name);
    auto* tile = dynamic_cast<ActionScreen::CKP4CenterPanelControl*>(Tile(entry.name));
    ASSERT_NE(tile, nullptr) << name;
    ExpectIconsOwnSize(*tile, name);
    EXPECT_EQ(Property(entry.name, "Type"), std::string("class ActionScreen::") + kClasses.at(name)) << name;
    const std::vector<CKP4LabelControl*> lines = ChildrenOf<CKP4LabelControl>(*tile);
    const std::vector<eC_Value> offsets = entry.line2 == nullptr ? std::vector<eC_Value>{34} : std::vector<eC_Value>{25, 46};
    ASSERT_EQ(lines.size(), offsets.size()) << name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->GetRelXPos(), 0) << name;
      EXPECT_EQ(lines[i]->GetRelYPos(), offsets[i]) << name;
      EXPECT_EQ(lines[i]->GetWidth(), 124) << name;
      // Every box is the tile's height, the bottom row's second line too, though it then runs
      // past the display's lower edge: its centred text stays well inside the tile.
      EXPECT_EQ(lines[i]->GetHeight(), 119) << name;
    }
  }
}

// Which updates ask for a redraw of their own: the coordinate tile's never (its labels redraw a
// new line), the antenna tile's every one but the external antenna's, the north arrow's at every
// tick, whether anything moved or not.
TEST_F(TileIconsAndCaptionsTest, RedrawsAskedForByTheCoordinateAntennaAndNorthArrowUpdates) {
  ActionScreen::CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  ActionScreen::CKP4BaseActionScreenControl* antenna = Tile(L"Antenna");
  ASSERT_NE(antenna, nullptr);
  long before = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  new ActionScreen::CKP4CoordinateControl(screen, 594, 210, antenna->Templates());
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), before) << "coordinate";

  int input = 2;
  SCREEN_MODEL::ActionScreenSources sources;
  sources.antennaInput = [&input] { return input; };
  SCREEN_MODEL::SetActionScreenSources(sources);
  Set("Stng/Gnss/MountingMethod/Placement", L"OnTripod");
  before = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  antenna->Update();
  EXPECT_EQ(Property(L"Antenna", "HoldType"), "ExternalAntenna");
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), before) << "external antenna";
  input = 1;
  antenna->Update();
  EXPECT_EQ(Property(L"Antenna", "HoldType"), "OnTripod");
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), before + 1) << "tripod";
  antenna->Update();
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), before + 2) << "tripod, unchanged";
  SCREEN_MODEL::SetActionScreenSources({});

  auto* north = new ActionScreen::CKP4CompassNorth(screen, 208, 62, 382, 393, IMG_CONTROLS_ACTIONSCREEN_COMPASS_NORTH);
  Step();
  ASSERT_FALSE(gfx_->HasInvalidatedArea());
  north->DoAnimate(0);
  EXPECT_TRUE(gfx_->HasInvalidatedArea()) << "an unchanged heading is redrawn too";
}

// The panel is 382 x 393 with its stretched pictures over the whole of it, its coordinates a
// column of lines that the template does not wrap, and every refresh redraws it, changed or not.
TEST_F(TileIconsAndCaptionsTest, TheMapPanelsBoxTheUnwrappedCoordinatesAndARedrawAtEachRefresh) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  auto* map = dynamic_cast<ActionScreen::CKP4AS_MapControl*>(Tile(L"Map"));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetWidth(), 382);
  EXPECT_EQ(map->GetHeight(), 393);
  EXPECT_EQ(Property(L"Map", "CompassAngle"), "0") << "no heading: the arrow upright, the angle's shortest text";
  std::vector<CKP4LabelControl*> labels;
  for (unsigned i = 0; i < map->GetNumberOfChildren(); ++i) {
    CGUIObject* child = map->GetChild(i);
    if (auto* label = dynamic_cast<CKP4LabelControl*>(child)) labels.push_back(label);
    if (auto* image = dynamic_cast<CKP4Image*>(child); image != nullptr && image->GetWidth() == 382) {
      EXPECT_EQ(image->GetHeight(), 393) << "picture " << image->GetImage();
    }
  }
  ASSERT_EQ(labels.size(), 3u) << "scale, distance, coordinates";
  EXPECT_TRUE(labels[2]->GetLabel()->IsMultiLine());
  EXPECT_FALSE(labels[2]->GetLabel()->IsWordWrap());
  map->Update();
  const long before = ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount();
  map->Update();
  EXPECT_EQ(ActionScreen::CKP4BaseActionScreenControl::GetInvalidationCount(), before + 1) << "nothing changed, still redrawn";
}

// The survey layer's system is the manager's slot of the layer index: a slot that holds a system
// gives the map panel's layer block, the start check and the result coordinate, although the map's
// layer itself names no system.
TEST_F(TileIconsAndCaptionsTest, TheLayerSystemIsTheManagersSlotOfTheSurveyLayer) {
  static const wchar_t kIdentical[] =
      LR"(<TRANSFORM_LIST><TRANSFORM NAME="Identical Transformation" selected="true"><MDL_IDENTICAL /></TRANSFORM></TRANSFORM_LIST>)";
  static CoordinateSystemsManager* systems = nullptr;
  CoordinateSystemsManager manager;
  ASSERT_TRUE(CoordinateSystemsManager::CreateTransformation(kIdentical, 2, L"Layer Geodetic", GUID{1, 2, 3, {4}},
                                                             manager.GetSlot(static_cast<unsigned>(SURVEY::GetSurveyLayerIndex()))));
  systems = &manager;
  InstallCoordinateSystemsManager([] { return systems; });
  struct Uninstall {
    ~Uninstall() { InstallCoordinateSystemsManager(nullptr); }
  } uninstall;

  ActionScreen::CKP4ActionScreen* screen = OpenActionScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_NO_FATAL_FAILURE(StartBoard("rate 1\nsatellites 10 7\nposition 47.5 19.0 130.0\naccuracy 0 fixed 0.010 0.018\n"));
  ASSERT_TRUE(Epochs(2));
  RefreshNow();
  EXPECT_EQ(Property(L"Map", "Coordinates Layer CS"), "Layer Geodetic");
  EXPECT_NE(Property(L"Map", "Coordinates Layer X"), "Cannot Start");
  EXPECT_NE(Property(L"Map", "Coordinates Layer X"), "");
  // Start is judged by the system the panel shows.
  EXPECT_FALSE(Model().noTransformationModel);
  EXPECT_FALSE(Model().positionNotConvertible);

  survey_->StartSurvey();
  CoordPoint point;
  point.SetLatitude(47.5).SetLongitude(19.0).SetHeight(130);
  point.SolutionType = 4;
  SURVEY::GetSurveyAction()->AddCoordinate(point, SURVEY::kMeasuredCoordinate);
  auto* coordinate = new ActionScreen::CKP4CoordinateControl(screen, 594, 210, Tile(L"Antenna")->Templates());
  const std::string line = coordinate->GetAutoTestProperties().at("Latitude");
  EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << "the layer's system gives the lines";
  survey_->StopSurvey();
}

// The accuracy limit is the setting cut toward zero and written whole, however many digits it has.
TEST_F(TileIconsAndCaptionsTest, TheAccuracyLimitIsTheSettingsWholePartInFull) {
  const struct {
    const wchar_t* setting;
    const wchar_t* text;
  } cases[] = {{L"2.9", L"2 cm"},   {L"-2.9", L"-2 cm"},       {L"0.4", L"0 cm"},
               {L"-0.4", L"0 cm"},  {L"1e15", L"1000000000000000 cm"},
               {L"1e20", L"100000000000000000000 cm"}, {L"-9.3e18", L"-9300000000000000000 cm"}};
  for (const auto& c : cases) {
    Set("Stng/Gnss/Duration/Accuracy", c.setting);
    EXPECT_EQ(ActionScreen::AccuracyLimitText(), c.text) << Util::WideToUtf8(c.setting);
  }
}

TEST(AzimuthTexts, EveryFiniteHeadingIsWrittenInWholeDegrees) {
  const struct {
    double heading;
    const wchar_t* text;
  } cases[] = {{1e6, L"1000000\u00B0"}, {-2.5e9, L"-2500000000\u00B0"}, {-0.5, L"0\u00B0"}};
  for (const auto& c : cases) EXPECT_EQ(ActionScreen::AzimuthText(c.heading), c.text) << c.heading;
}

}  // namespace
}  // namespace ActionScreenTest
