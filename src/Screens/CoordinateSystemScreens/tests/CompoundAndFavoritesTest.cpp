// The compound screen, the height-system and geoid lists, the transformation choice, the
// favourites with their commands, and the proposed local-system name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Screens/CoordinateSystemScreens/CKP4CompoundSystemScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/CoordinateSystemScreens/CKP4FavoritesScreen2.h"
#include "Screens/CoordinateSystemScreens/CKP4Transformation.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/EnteringCommands.h"
#include "Screens/CoordinateSystemScreens/LocalSystemName.h"
#include "Screens/CoordinateSystemScreens/VerticalListScreens.h"
#include "Screens/CoordinateSystemScreens/tests/CoordSystemWorld.h"
#include "Utils/Text/TextConversion.h"

// Declared at global scope to match their definitions. Calling them also draws the screens' object
// files, with their static registrations, into a test linked from static libraries.
bool CompoundSystemScreenRegistered();
bool VerticalListScreensRegistered();
bool FavoritesScreenRegistered();
bool TransformationScreenRegistered();

namespace {

using namespace CoordSystemScreens;
using CoordSystems::CSObjectKey;

// The fixture keeps no state of its own: favourites live in manager_cs_ and the compound choices
// in Memory(), so a test can set either directly and then look at a screen.
class CompoundScreens : public CoordSystemTest::CoordSystemWorld {
 protected:
  // The base world comes first. A fatal failure in SetUp keeps gtest from running the test body,
  // so an unregistered screen shows up here and not as a null screen pointer further on.
  void SetUp() override {
    CoordSystemWorld::SetUp();
    ASSERT_TRUE(CompoundSystemScreenRegistered() && VerticalListScreensRegistered() && FavoritesScreenRegistered() &&
                TransformationScreenRegistered());
  }
  void View(const std::wstring& id, const std::wstring& zone) {
    Run(CGUICommandPtr(new CKP4CSEnteringCommand(CSObjectKey::System(id, zone))));
  }
  // Call it only while an IconListScreen is current, since the cast gives null for another screen.
  // The texts keep row order and marks, so one comparison checks order, marks and names together.
  std::vector<std::wstring> RowTexts() {
    std::vector<std::wstring> texts;
    for (const auto& row : dynamic_cast<IconListScreen*>(Current())->GetRows()) texts.push_back(row.text);
    return texts;
  }
  // The name is the id followed by the vertical id, so without a vertical system a favourite shows
  // its bare id. ASSERT_EQ needs a void function and, on failure, leaves this helper but not the
  // calling test.
  void AddFavorite(const std::wstring& id, const std::wstring& vertical, const std::wstring& script, bool select) {
    ASSERT_EQ(
        manager_cs_->AddOrUpdateFavorite(id, L"", vertical, L"", id + vertical, L"GRID", script, select), 1);
  }
};

TEST_F(CompoundScreens, AGridSystemOffersHeightGeoidAndTransformationAndNeedsATransformationToAdd) {
  View(L"CSP_UTM", L"31N");
  auto* screen = Shown<CKP4CompoundSystemScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRowTexts()[0], L"Name: UTM zone 31N");
  EXPECT_EQ(screen->GetRowTexts()[1], L"Related geodetic system: WGS 84");
  ASSERT_NE(screen->GetHeightSystemButton(), nullptr);
  EXPECT_EQ(screen->GetHeightSystemButton()->GetCaption().ToWide(), L"Height System: Ellipsoidal height");
  EXPECT_EQ(screen->GetGeoidButton()->GetCaption().ToWide(), L"Geoid: ");
  // "Add to Favorites" stands centred in the bottom line, not among the screen's rows.
  ASSERT_NE(screen->GetAddButton(), nullptr);
  CKP4BottomLine* bar = GetBottomLine();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(screen->GetAddButton()->GetParent(), bar);
  EXPECT_EQ(screen->GetAddButton()->GetCaption().ToWide(), L"Add to Favorites");
  const CGUIRect line = bar->GetAbsRect();
  const CGUIRect add = screen->GetAddButton()->GetAbsRect();
  EXPECT_NEAR((add.x1 + add.x2) / 2, (line.x1 + line.x2) / 2, 1.0f);
  EXPECT_TRUE(screen->GetBottomLineButtons().firstOption);
  EXPECT_FALSE(screen->GetBottomLineButtons().secondOption);
  EXPECT_TRUE(screen->GetAddButton()->IsDisabled());

  // Runs the button's command directly, so the disabled state does not stop it and the command's
  // own handling of a missing transformation is what gets tested.
  Run(screen->GetAddButton()->GetCommand());
  EXPECT_EQ(CurrentId(), kFavorites) << "adding without a transformation still opens the favourites";
  EXPECT_TRUE(manager_cs_->GetFavorites().empty()) << "and writes nothing";
}

TEST_F(CompoundScreens, AnEarthCentredSystemOffersOnlyTheTransformation) {
  View(L"CSE_WGS_84", L"");
  auto* screen = Shown<CKP4CompoundSystemScreen>();
  ASSERT_NE(screen, nullptr);
  // A null getter means the screen did not make that button, as opposed to one that is there but
  // disabled.
  EXPECT_EQ(screen->GetHeightSystemButton(), nullptr);
  EXPECT_EQ(screen->GetGeoidButton(), nullptr);
  EXPECT_NE(screen->GetTransformationButton(), nullptr);
}

TEST_F(CompoundScreens, HeightSystemListMarksTheChoiceAndApplyTakesTheRow) {
  View(L"CSP_UTM", L"31N");
  Open(kHeightSystem);
  EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L">>>Ellipsoidal height", L"Amsterdam height", L"EGM height"}));
  auto* list = Shown<CKP4HeightSystemScreen>();
  // ChooseRow takes the position in the list, not the model's index: the rows hold -1, 0 and 1, so
  // position 2 is EGM height, height system 1.
  list->ChooseRow(2);
  Run(list->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), kCompoundSystem);
  // A reference into the storage, which outlives the screens, so the expectations further down
  // read what later commands write.
  auto& model = Memory().GetCompoundSystemModel();
  EXPECT_EQ(model.selectedHeightSystem, 1);
  EXPECT_EQ(model.geoids[static_cast<std::size_t>(model.selectedGeoid)].name, L"EGM geoid");
  EXPECT_EQ(Shown<CKP4CompoundSystemScreen>()->GetGeoidButton()->GetCaption().ToWide(), L"Geoid: EGM geoid");

  Open(kHeightSystem);
  EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L">>>EGM height", L"Ellipsoidal height", L"Amsterdam height"}));
  Open(kGeoid);
  EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L">>>EGM geoid", L"Lone geoid", L"NAP geoid"}));
  // The geoid list is still open from the step above, so it is checked first without being opened
  // again.
  for (const int id : {kGeoid, kHeightSystem}) {
    if (id != kGeoid) Open(id);
    const CGUITableModel* headers = dynamic_cast<IconListScreen*>(Current())->GetPanel()->GetModel();
    ASSERT_NE(headers, nullptr);
    EXPECT_EQ(headers->GetColumnName(0).ToWide(), L"Picture") << id;
    EXPECT_EQ(headers->GetColumnName(1).ToWide(), L"Name") << id;
  }
  Open(kGeoid);
  EXPECT_EQ(model.chosenRow, model.selectedGeoid) << "the list chooses its first row, the current choice";
  // Position 1 is the lone geoid, which also has index 1 in the model. Applying it drops the
  // height system, and the geoid choice falls back to -1 with it.
  Shown<CKP4GeoidScreen>()->ChooseRow(1);
  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_EQ(model.selectedHeightSystem, -1) << "the lone geoid serves no height system";
  EXPECT_EQ(model.selectedGeoid, -1);
  Open(kGeoid);
  EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"EGM geoid", L"Lone geoid", L"NAP geoid"}))
      << "with no height system no geoid is marked as serving it, so none is left out";
}

TEST_F(CompoundScreens, TransformationChoiceChecksScriptAndFiles) {
  auto& model = Memory().GetCompoundSystemModel();
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // command looks for it.
  std::ofstream(root_ + "/geodata/present.gsb") << "grid";
  // A grid in a folder of the data folder is found there as any other.
  ASSERT_TRUE(std::filesystem::create_directories(root_ + "/geodata/national"));
  std::ofstream(root_ + "/geodata/national/grid.gsb") << "grid";
  // A ':' is part of a file name on this system, and an empty name is the data folder itself.
  std::ofstream(root_ + "/geodata/grid:v2.gsb") << "grid";
  // A file outside the data folder is not looked for, even where one exists.
  std::ofstream(root_ + "/geodata/../outside.gsb") << "grid";
  const std::wstring outside = Util::Utf8ToWide(root_ + "/outside.gsb");
  // Row 2's path climbs from geodata/national through geodata to the root, where outside.gsb does
  // exist, so its refusal shows that the place counts and not just the file's presence. Row 4
  // tries the same file by its absolute path.
  model.transformations = {{L"none", L"", {}},
                           {L"two", L"<TRANSFORM_LIST />", {L"present.gsb", L"missing.gsb"}},
                           {L"up", L"<TRANSFORM_LIST />", {L"national/../../outside.gsb"}},
                           {L"good", L"<TRANSFORM_LIST />", {L"present.gsb", L"national/grid.gsb", L"grid:v2.gsb", L""}},
                           {L"absolute", L"<TRANSFORM_LIST />", {outside}}};
  // Row 3 is left out because it is the accepted one. Row 1 has a present file ahead of the
  // missing one, so the message must name the file that is absent and not the first in the list.
  const std::vector<std::pair<int, std::wstring>> refusals = {
      {0, L"Transformation XML script is empty"},
      {1, L"Transformation file missing.gsb is absent"},
      {2, L"Transformation file national/../../outside.gsb is absent"},
      {4, L"Transformation file " + outside + L" is absent"}};
  // A refusal is queued: the box comes up once the row's command has finished.
  CKP4TransformationCommand(0).Do();
  EXPECT_FALSE(MessageShown());
  RunUntilIdle();
  EXPECT_TRUE(MessageShown());
  for (const auto& [row, message] : refusals) {
    Run(CGUICommandPtr(new CKP4TransformationCommand(row)));
    EXPECT_TRUE(MessageShown()) << row;
    EXPECT_EQ(MessageText(), message);
    EXPECT_EQ(model.selectedTransformation, -1);
  }
  Open(kHeightSystem);
  Run(CGUICommandPtr(new CKP4TransformationCommand(3)));
  EXPECT_EQ(model.selectedTransformation, 3);
  EXPECT_EQ(CurrentId(), 168) << "and back";
}

// The automation's object list names the panel's row buttons, also those a short page hides; the
// screen adds no property of its own to the base screen's: a peer reads the list from the rows.
TEST_F(CompoundScreens, TheTransformationListNamesItsHiddenRowButtonsToo) {
  Open(kTransformation);
  auto* screen = Shown<CKP4Transformation>();
  ASSERT_NE(screen, nullptr);
  // The list is filled after the screen has opened, so the panel is set to its first page again to
  // give the buttons their new names.
  Memory().GetCompoundSystemModel().transformations = {{L"one", L"<TRANSFORM_LIST />", {}}, {L"two", L"<TRANSFORM_LIST />", {}}};
  screen->GetPanel()->SetCurrentIndex(0);
  AutoTests::AutoTestObjectMap objects;
  screen->CollectAutoTestObjects(objects);
  int hidden = 0;
  for (const CKP4ButtonControl* button : screen->GetPanel()->GetButtons()) {
    const auto found = objects.find(button->GetAutoTestId());
    const bool listed = found != objects.end() && found->second == button;
    // The pointer is compared as well as the id, so another object under the same id does not
    // count as this button. Two names on a five-button page leave three buttons hidden.
    if (button->IsInvisible() && listed) ++hidden;
    if (!button->IsInvisible()) {
      EXPECT_TRUE(listed) << button->GetAutoTestId();
    }
  }
  EXPECT_GT(hidden, 0);
  EXPECT_NE(objects.find("one"), objects.end());
  const auto names = [](const AutoTests::PropertyMap& properties) {
    std::vector<std::string> found;
    for (const auto& property : properties) found.push_back(property.first.Name);
    return found;
  };
  // The qualified call takes the base class's version on the same object, so a property added by
  // CKP4Transformation would make the two lists differ.
  EXPECT_EQ(names(screen->GetAutoTestProperties()), names(screen->CKP4BaseScreen::GetAutoTestProperties()));
}

// Five a page: twelve transformations make three pages, the last one showing entries 10 and 11
// (each button choosing its own list index) and hiding the other three buttons.
TEST_F(CompoundScreens, TransformationPagesHoldFiveAndTheLastShowsTheRest) {
  Open(kTransformation);
  auto* screen = Shown<CKP4Transformation>();
  ASSERT_NE(screen, nullptr);
  auto& list = Memory().GetCompoundSystemModel().transformations;
  list.clear();
  for (int i = 0; i < 12; ++i) list.push_back({L"t" + std::to_wstring(i), L"<TRANSFORM_LIST />", {}});
  CKP4TransformationScreenPanel* panel = screen->GetPanel();
  EXPECT_EQ(panel->GetPageCount(), 3);
  panel->SetCurrentIndex(2);
  std::vector<std::string> shown;
  std::vector<int> rows;
  for (CKP4ButtonControl* button : panel->GetButtons()) {
    if (button->IsInvisible()) continue;
    shown.push_back(button->GetAutoTestId());
    // A button with another command, or none, yields -1, which is not among the expected rows, so
    // the comparison fails instead of a null pointer being read.
    const auto* command = dynamic_cast<const CKP4TransformationCommand*>(button->GetCommand().get());
    rows.push_back(command ? command->GetRow() : -1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"t10", "t11"}));
  EXPECT_EQ(rows, (std::vector<int>{10, 11}));
  list.clear();
  panel->SetCurrentIndex(0);
  for (CKP4ButtonControl* button : panel->GetButtons()) EXPECT_TRUE(button->IsInvisible());
}

// MakeRequest is static and reads the storage, so no screen is opened. With no system viewed yet,
// the target is CSG_WGS_84 with an empty zone.
TEST_F(CompoundScreens, TheRequestNamesTheViewedSystemAndDefaultsToWgs84) {
  EXPECT_EQ(CKP4Transformation::MakeRequest().targetSystem, L"CSG_WGS_84");
  EXPECT_EQ(CKP4Transformation::MakeRequest().targetZone, L"");
  Memory().GetSelectedKey() = CSObjectKey::System(L"CSP_UTM", L"31N");
  auto& model = Memory().GetCompoundSystemModel();
  // No screen has loaded the model here, so it is loaded before a height system is chosen by
  // index. Index 1 is EGM height, and its geoid GEO_EGM goes into the request without being
  // chosen.
  model.EnsureLoaded();
  model.SelectHeightSystem(1);
  const TransformListRequest request = CKP4Transformation::MakeRequest();
  EXPECT_EQ(request.sourceSystem, L"CSG_WGS_84");
  EXPECT_EQ(request.targetZone, L"31N");
  EXPECT_EQ(request.targetVerticalSystem, L"CSV_EGM");
  EXPECT_EQ(request.targetGeoid, L"GEO_EGM");
}

TEST_F(CompoundScreens, AddingWritesTheCompoundFavouriteUnselected) {
  View(L"CSP_UTM", L"31N");
  auto& model = Memory().GetCompoundSystemModel();
  model.SelectHeightSystem(1);
  model.transformations = {{L"t", L"<TRANSFORM_LIST />", {}}};
  model.SetSelectedTransformation(0);
  Run(CGUICommandPtr(new CKP4AddToFavoriteCommand()));
  ASSERT_EQ(manager_cs_->GetFavorites().size(), 1u);
  const CoordinateSystemFavorite& added = manager_cs_->GetFavorites()[0];
  EXPECT_EQ(added.Key(), (FavoriteKey{L"CSP_UTM", L"31N", L"CSV_EGM", L""}));
  // The name joins the system, zone and height system with " / "; the geoid has no part in it.
  EXPECT_EQ(added.compoundName, L"UTM / zone 31N / EGM height");
  EXPECT_EQ(added.typeText, L"GRID");
  EXPECT_FALSE(added.selected);
  EXPECT_EQ(CurrentId(), kFavorites);
  EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"UTM / zone 31N / EGM height"}));
}

TEST_F(CompoundScreens, DeleteGuardsTheBuiltInSystemsAndSystemsWithoutTransformation) {
  AddFavorite(L"CSG_WGS_84", L"", L"<TRANSFORM_LIST />", true);
  AddFavorite(L"CSE_ITRF2005", L"", L"x", false);
  AddFavorite(L"CSE_WGS_84", L"", L"x", false);
  AddFavorite(L"CSG_WGS_84", L"CSV_EGM", L"x", false);
  AddFavorite(L"CSL_X", L"", L"<MDL_NONE />", false);
  AddFavorite(L"CSP_A", L"", L"x", false);
  // One flag per favourite in the order added. Rows 0 to 2 are built-in systems and row 4 has the
  // script for no transformation. Row 3 shares its id with row 0 but has a vertical system, so it
  // is another favourite and may go.
  const std::vector<bool> deletable = {false, false, false, true, false, true};
  for (std::size_t row = 0; row < deletable.size(); ++row) {
    CKP4DeleteFavoriteCommand command(std::make_shared<int>(static_cast<int>(row)));
    EXPECT_EQ(command.CanExecute(), deletable[row]) << row;
  }
  EXPECT_FALSE(CKP4DeleteFavoriteCommand(std::make_shared<int>(6)).CanExecute()) << "past the list";
  EXPECT_FALSE(CKP4DeleteFavoriteCommand(std::make_shared<int>(-1)).CanExecute());
}

TEST_F(CompoundScreens, WithoutTheMapDatabaseDeletingKeepsTheFavouriteAndSelectReturns) {
  AddFavorite(L"CSP_A", L"", L"x", true);
  AddFavorite(L"CSP_B", L"", L"x", false);
  const SharedRow row = std::make_shared<int>(1);
  Run(CGUICommandPtr(new CKP4DeleteFavoriteCommand(row)));
  EXPECT_EQ(manager_cs_->GetFavorites().size(), 2u) << "the map database could not delete it";
  // The row is shared with the command, so this shows that a failed deletion leaves the selection
  // where it was.
  EXPECT_EQ(*row, 1);

  AddFavorite(L"CSP_C", L"", L"x", false);
  manager_cs_->SetReturnScreen(168);
  Open(kFavorites);
  auto* favorites = Shown<CKP4FavoritesScreen2>();
  ASSERT_NE(favorites, nullptr);
  EXPECT_EQ(*favorites->GetSelectedIndex(), 0) << "opens on the first row";
  favorites->ChooseRow(2);
  Run(favorites->GetSelectButton()->GetCommand());
  EXPECT_TRUE(manager_cs_->GetFavorites()[2].selected);
  EXPECT_EQ(CurrentId(), 168);
}

TEST_F(CompoundScreens, TheFavouritesOpenOnTheFirstRowWhicheverIsCurrent) {
  AddFavorite(L"CSP_A", L"", L"x", false);
  AddFavorite(L"CSP_B", L"", L"x", false);
  // This one, at index 2, is the selected favourite; the list still opens on row 0, so Select
  // without a tap moves the selection from 2 to 0.
  AddFavorite(L"CSP_C", L"", L"x", true);
  manager_cs_->SetReturnScreen(168);
  Open(kFavorites);
  auto* favorites = Shown<CKP4FavoritesScreen2>();
  ASSERT_NE(favorites, nullptr);
  EXPECT_EQ(*favorites->GetSelectedIndex(), 0);
  Run(favorites->GetSelectButton()->GetCommand());
  EXPECT_TRUE(manager_cs_->GetFavorites()[0].selected) << "Select at once takes the first row";
  EXPECT_FALSE(manager_cs_->GetFavorites()[2].selected);
}

TEST_F(CompoundScreens, FavouritesWithoutTransformationAreHiddenWhenNotAllowed) {
  AddFavorite(L"CSP_A", L"", L"x", true);
  AddFavorite(L"CSL_X", L"", L"<MDL_NONE />", false);
  AddFavorite(L"CSP_B", L"", L"x", false);
  manager_cs_->SetAllowNoTransformation(false);
  Open(kFavorites);
  auto* favorites = Shown<CKP4FavoritesScreen2>();
  ASSERT_EQ(favorites->GetRows().size(), 2u);
  // Of the indices 0, 1 and 2 the middle one is hidden, so the rows hold 0 and 2. From here on a
  // row's position and its favourite index differ, and a command given the position would act on
  // the hidden favourite.
  EXPECT_EQ(favorites->GetRows()[1].value, 2) << "rows carry the manager's index";
  favorites->ChooseRow(1);
  EXPECT_EQ(*favorites->GetSelectedIndex(), 2);
}

// Automation picks a favourite by the name its row shows, as the scripted map run does with the
// system without a transformation.
TEST_F(CompoundScreens, FavouriteRowsAreFoundByTheirShownName) {
  AddFavorite(L"CSP_A", L"", L"x", true);
  AddFavorite(L"CSL_X", L"", L"<MDL_NONE />", false);
  Open(kFavorites);
  auto* favorites = Shown<CKP4FavoritesScreen2>();
  ASSERT_NE(favorites, nullptr);
  // The id is "Cell:" plus the row's text; the favourites here have no vertical system, so that is
  // the system id alone.
  auto* row = dynamic_cast<CKP4TableRow*>(favorites->FindAutoTestObject("Cell:CSL_X"));
  ASSERT_NE(row, nullptr);
  EXPECT_NE(favorites->FindAutoTestObject("Cell:CSP_A"), nullptr);
  EXPECT_EQ(favorites->FindAutoTestObject("Cell:CSP_B"), nullptr);
  EXPECT_EQ(favorites->FindAutoTestObject("Select"), favorites->GetSelectButton()) << "the screen's own ids stay";
  row->DoClick(0, 0);
  EXPECT_EQ(*favorites->GetSelectedIndex(), 1);
}

TEST(LocalSystemName, CountsTheTrailingNumberUp) {
  using Map = std::optional<std::wstring>;
  // Each case gives the last name, the current map's name and the expected proposal. The map
  // counts where the last name is empty; with no current map the proposal is then empty too. In
  // "Local 4+3" the 4 stays, as the digits at the end are what is counted up; Site007 loses its
  // leading zeros and Block 9 gains a digit. The last number is past the range of a 64-bit integer
  // and must still carry correctly.
  const std::vector<std::tuple<std::wstring, Map, std::wstring>> cases = {
      {L"Local 4+3", {}, L"Local 4+4"},   {L"Site", {}, L"Site1"},       {L"12", {}, L"122"},
      {L"A5", {}, L"A52"},                {L"Block 9", {}, L"Block 10"}, {L"Site007", {}, L"Site8"},
      {L"", L"North", L"Local for North"}, {L"", std::nullopt, L""},
      // A current map without a name still names the proposal after it.
      {L"", L"", L"Local for "},
      {L"Pt99999999999999999999", {}, L"Pt100000000000000000000"}};
  for (const auto& [last, map, expected] : cases)
    EXPECT_EQ(NextLocalSystemName(last, map), expected) << std::string(last.begin(), last.end());
}

}  // namespace
