// The create-for-localization screen over real map databases: the neutral local script (compared
// byte for byte and parsed as XML), the new map with its two named layers and the local system as
// the selected favourite, and the refusals that leave the old map and the favourites alone.

#include <sstream>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/CoordSysObject.h"
#include "Screens/MapScreens/KP4MapsCreateForLocalizationScreen.h"
#include "Screens/MapScreens/MapsScreenRows.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"
#include "Survey/SurveyManager.h"

bool MapsCreateForLocalizationScreenRegistered();

namespace {

using namespace MapListTest;
using Screen = CKP4MapsScreateForLocalizationScreen;

// The adjoining literals join into one string with nothing put between them, so the space that
// ends a piece and the double space after MDL_GEODETIC_LOCALIZATION both count in the comparison.
// The same text is expected as the script of the favourite that a create adds.
const wchar_t kExpectedScript[] =
    L"<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\" SOURCE_COORDINATE_SYSTEM_ID=\"CSG_WGS_84\" "
    L"SOURCE_COORDINATE_SYSTEM_ZN=\"\" SOURCE_VERTICAL_SYSTEM_ID=\"\" SOURCE_VERTICAL_SYSTEM_ZN=\"\" "
    L"TARGET_COORDINATE_SYSTEM_NAME=\"Local engineering grid\" TARGET_COORDINATE_SYSTEM_ID=\"CSL_LOCAL\" "
    L"TARGET_COORDINATE_SYSTEM_ZN=\"\" TARGET_VERTICAL_SYSTEM_ID=\"\" TARGET_VERTICAL_SYSTEM_ZN=\"\" "
    L"LANGUAGE_ID=\"en-US\"> <TRANSFORM NAME=\"WGS to Local\" selected=\"true\"> <MDL_GEODETIC_LOCALIZATION  "
    L"PAR_LATITUDE_OFFSET=\"0.000000000000000\" PAR_LONGITUDE_OFFSET=\"0.000000000000000\" "
    L"PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES=\"0.000000000000000\" "
    L"PAR_SCALE_DIFFERENCE=\"0.000000000000000\" PAR_ORDINATE_1_OF_EVALUATION_POINT=\"0.000000\" "
    L"PAR_ORDINATE_2_OF_EVALUATION_POINT=\"0.000000\" PAR_VERTICAL_OFFSET=\"0.000000\" "
    L"PAR_INCLINATION_IN_NORTHING=\"0.000000000000000\" PAR_INCLINATION_IN_EASTING=\"0.000000000000000\" "
    L"PAR_SEMI_MAJOR_AXIS_SOURCE=\"6378137.0\" PAR_FLATTENING_SOURCE=\"0.0033528106647474807198455286185206\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE=\"0\" PAR_SEMI_MAJOR_AXIS_TARGET=\"-1\" "
    L"PAR_FLATTENING_TARGET=\"-1\" PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET=\"0\" forward=\"true\" /> "
    L"</TRANSFORM> </TRANSFORM_LIST>";

class CreateForLocalizationTest : public MapListScreensTest {
 protected:
  // The base set-up comes first because the favourite and the settings build on it. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    MapListScreensTest::SetUp();
    ASSERT_TRUE(MapsCreateForLocalizationScreenRegistered());
    AddFavorite(L"CSG_WGS_84", true);
    // CreateMapForLocalization takes no arguments: the map name and the local system's name reach
    // it through these settings. A test that wants another map changes DbName alone.
    Settings::SetValueTextById("Stng/Maps/DbName", L"Loc1", 0);
    Settings::SetValueTextById("Stng/Maps/DbAbrv", L"L", 0);
    Settings::SetValueTextById("Stng/Maps/LocalSystemName", L"Site Grid", 0);
  }
  // A layer holds only the id of its system, so the record is read from the current map to get at
  // the system's text. A failed read or a missing record gives an empty string instead of a null
  // dereference.
  std::wstring StoredSystemOf(const LayerObject& layer) {
    boost::shared_ptr<_MapAnticorruptionLayer_::CoordSysObject> stored;
    if (!MapAccess::ExecuteMapCommand(
            factory_->GetCoordSysCommands()->ReadCoordSys_CurMap(layer.CoordSysID.Value, &stored)) ||
        !stored)
      return std::wstring();
    return stored->Sys.Value;
  }
};

TEST_F(CreateForLocalizationTest, TheLocalScriptIsTheNeutralTextAndWellFormed) {
  const std::wstring script = Screen::BuildLocalGridScript();
  EXPECT_EQ(script, kExpectedScript);
  // A second build must give the same text, so nothing in the script may vary from call to call.
  EXPECT_EQ(script, Screen::BuildLocalGridScript());
  // Copying wide characters one by one into a narrow string keeps the text intact only because the
  // script is plain ASCII.
  std::istringstream xml(std::string(script.begin(), script.end()));
  boost::property_tree::ptree tree;
  ASSERT_NO_THROW(boost::property_tree::read_xml(xml, tree));
  // property_tree keeps an element's attributes under the <xmlattr> child. Reading the value as a
  // string also checks its written decimals, which a number would lose.
  EXPECT_EQ(tree.get<std::string>("TRANSFORM_LIST.TRANSFORM.MDL_GEODETIC_LOCALIZATION.<xmlattr>.PAR_SCALE_DIFFERENCE"),
            "0.000000000000000");
}

TEST_F(CreateForLocalizationTest, CreateMakesTheMapWithItsLayersAndSelectsTheLocalSystem) {
  // Showing the screen has effects of its own, checked before the create: it writes the selected
  // favourite's name to the settings and prepares the systems manager to return here, with "no
  // transformation" not allowed.
  auto* screen = Show<Screen>(Screen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Maps/ProjectionSystemName"), L"CSG_WGS_84 name");
  EXPECT_EQ(systems_->GetReturnScreen(), Screen::kScreenId);
  EXPECT_FALSE(systems_->GetAllowNoTransformation());

  ASSERT_TRUE(Screen::CreateMapForLocalization());
  EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Loc1");
  EXPECT_EQ(memory_.currentMapName, L"Loc1");
  // The selection is looked up after the create, so this is the favourite the create left
  // selected, no longer the CSG_WGS_84 one from the set-up. Its compound name comes from the
  // LocalSystemName setting.
  const auto& favorite = systems_->GetFavorites().at(Selected());
  EXPECT_EQ(favorite.systemId, L"CSL_LOCAL");
  EXPECT_TRUE(favorite.systemZone.empty() && favorite.verticalId.empty());
  EXPECT_EQ(favorite.compoundName, L"Site Grid");
  EXPECT_EQ(favorite.typeText, L"LOCAL");
  EXPECT_EQ(favorite.xmlScript, kExpectedScript);

  const std::vector<LayerObject> layers = ReadLayers();
  // Further layers are allowed; the first two have fixed names and places, and the assertion
  // guards the indexing below.
  ASSERT_GE(layers.size(), 2u);
  EXPECT_EQ(layers[0].Name.Value, L"Controls");
  EXPECT_EQ(StoredSystemOf(layers[0]), L"CSL_LOCAL");
  EXPECT_EQ(layers[1].Name.Value, L"Survey");
  // Only "Controls" is on the local grid. The survey layer must have some other system, and which
  // one is not fixed here.
  EXPECT_NE(StoredSystemOf(layers[1]), L"CSL_LOCAL");
}

TEST_F(CreateForLocalizationTest, RefusedAndFailedCreatesKeepTheOldMapAndTheFavourites) {
  ASSERT_NE(Show<Screen>(Screen::kScreenId), nullptr);
  // Counted after the screen is shown, so the comparison covers the creates alone.
  const std::size_t favourites = systems_->GetFavorites().size();
  // The cases are a name with a path separator, the parent folder, an empty name and the name of
  // the map that is already open.
  for (const wchar_t* name : {L"a/b", L"..", L"", L"Site"}) {
    Settings::SetValueTextById("Stng/Maps/DbName", name, 0);
    EXPECT_FALSE(Screen::CreateMapForLocalization()) << name;
    EXPECT_TRUE(MessageShown()) << name;
    // A name the store cannot take as a folder fails as any create does.
    EXPECT_EQ(MessageText(), L"Create error map") << name;
    // The box is hidden before the next name, otherwise MessageShown could be answered by the box
    // of the previous round.
    window_->GetFirstMessageBox().Hide();
    EXPECT_EQ(CurrentId(), Screen::kScreenId);
    EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Site") << name;
    EXPECT_EQ(systems_->GetFavorites().size(), favourites) << name;
    EXPECT_EQ(systems_->GetFavorites().at(Selected()).systemId, L"CSG_WGS_84") << name;
  }
  // A folder "a" would show that "a/b" had been used as a path before the create failed.
  EXPECT_FALSE(fs::exists(root_ / "data" / "Maps" / "a"));
}

// The create leaves a survey as it is, and it does not wait for a coordinate-systems manager:
// without one the map and its layers are made all the same.
TEST_F(CreateForLocalizationTest, CreateLeavesTheSurveyAloneAndNeedsNoSystemsManager) {
  ASSERT_NE(Show<Screen>(Screen::kScreenId), nullptr);
  SURVEY::SurveyManager survey;
  // A survey has to be under way, or a count of zero ended events would prove nothing.
  survey.CreateSurveyAction(1);
  constexpr EventHandling::EventKey kEndedKey = 112;
  int ended = 0;
  survey.GetEvent(SURVEY::kEndedEvent).Subscribe([&ended] { ++ended; }, kEndedKey);
  EXPECT_TRUE(Screen::CreateMapForLocalization());
  // Unsubscribing limits the count to the create. It also matters for lifetime: the handler refers
  // to a local that is destroyed before the survey, which was declared earlier.
  survey.GetEvent(SURVEY::kEndedEvent).Unsubscribe(kEndedKey);
  EXPECT_EQ(ended, 0) << "the survey is not ended";

  // The first create has already made "Loc1", and the name of an existing map is refused, so the
  // second create needs a new one.
  Settings::SetValueTextById("Stng/Maps/DbName", L"Loc2", 0);
  const std::size_t selected = Selected();
  // The screens get their manager through this function, so one returning null stands for a
  // program without a manager. The result is kept in a variable and the real provider put back
  // before the assertion, because a failing ASSERT_TRUE leaves the test at once and would skip the
  // restoring.
  MapScreenStuff::SetMapScreensCoordSystems([]() -> CoordinateSystemsManager* { return nullptr; });
  const bool created = Screen::CreateMapForLocalization();
  MapScreenStuff::SetMapScreensCoordSystems([this] { return systems_.get(); });
  ASSERT_TRUE(created);
  EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Loc2");
  EXPECT_EQ(memory_.currentMapName, L"Loc2");
  const std::vector<LayerObject> layers = ReadLayers();
  ASSERT_GE(layers.size(), 2u);
  EXPECT_EQ(layers[0].Name.Value, L"Controls");
  EXPECT_EQ(layers[1].Name.Value, L"Survey");
  EXPECT_EQ(Selected(), selected) << "no favourite is touched";
}

}  // namespace
