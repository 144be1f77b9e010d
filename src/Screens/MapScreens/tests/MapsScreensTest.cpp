// The maps screens over real map databases: the current map's name on 198, the list of 204 with
// the current map highlighted and protected, delete after the question, and the typed names
// that 199 refuses before anything is created.

#include <gtest/gtest.h>

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Core/Settings/SettingAccessors.h"
#include "Screens/MapScreens/CKP4MapsCreateScreen.h"
#include "MapAccess/CoordSysObject.h"
#include "Screens/MapScreens/CKP4MapsManageScreen.h"
#include "Screens/MapScreens/CKP4MapsModifyCurrentScreen.h"
#include "Screens/MapScreens/CKP4MapsScreen.h"
#include "Screens/MapScreens/MapsScreenRows.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"

bool MapsScreenRegistered();
bool MapsManageScreenRegistered();
bool MapsCreateScreenRegistered();
bool MapsModifyCurrentScreenRegistered();

namespace {

using namespace MapListTest;

class MapsScreensTest : public MapListScreensTest {
 protected:
  void SetUp() override {
    MapListScreensTest::SetUp();
    ASSERT_TRUE(MapsScreenRegistered() && MapsManageScreenRegistered() && MapsCreateScreenRegistered());
  }
  fs::path MapsRoot() const { return root_ / "data" / "Maps"; }
};

TEST_F(MapsScreensTest, TheManageListHighlightsAndProtectsTheCurrentMap) {
  ASSERT_TRUE(Commands::AddStoredMap(L"Other", L"O"));
  ASSERT_TRUE(Commands::ChooseCurrentMapByName(L"Site"));
  auto* maps = Show<CKP4MapsScreen>(CKP4MapsScreen::kScreenId);
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(maps->GetOpenButton()->GetValueText().ToWide(), L"Site");

  auto* manage = Show<CKP4MapsManageScreen>(CKP4MapsManageScreen::kScreenId);
  ASSERT_NE(manage, nullptr);
  ASSERT_EQ(manage->GetRows().GetNumberOfRows(), 2);
  int site = -1;
  for (int row = 0; row < 2; ++row) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(manage->GetRows().GetItem(row, 0));
    ASSERT_NE(item, nullptr);
    const bool current = item->GetText().ToWide() == L"Site";
    if (current) site = row;
    const StyleColor colour = item->GetColor();
    EXPECT_EQ(current, colour.blue == 192 && colour.opacity == 255 && colour.red == 0 && colour.green == 0) << row;
  }
  ASSERT_GE(site, 0);

  manage->GetList()->SelectRow(site);
  EXPECT_EQ(manage->GetSelectedName(), L"Site");
  Press(manage->GetDeleteButton());
  EXPECT_EQ(CurrentId(), CKP4MapsManageScreen::kScreenId);
  EXPECT_EQ(MessageText(), L"The current map cannot be deleted");
  window_->GetFirstMessageBox().Hide();
  EXPECT_TRUE(fs::exists(MapsRoot() / "Site"));

  manage->GetList()->SelectRow(1 - site);
  Press(manage->GetDeleteButton());
  ASSERT_EQ(CurrentId(), Commands::kMessageScreenId) << "the question comes first";
  EXPECT_TRUE(fs::exists(MapsRoot() / "Other"));
  auto* question = dynamic_cast<Commands::MessageParameters*>(Current()->GetScreenArgs().get());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->message.ToWide(), L"Do you really want to delete?");
  Run(question->secondCommand);
  _MapAnticorruptionLayer_::MapObject gone;
  EXPECT_FALSE(Commands::ReadMapByName(L"Other", gone));
}

TEST_F(MapsScreensTest, NamesThatCannotBeFoldersAreRefusedBeforeAnythingIsCreated) {
  auto* create = Show<CKP4MapsCreateScreen>(CKP4MapsCreateScreen::kScreenId);
  ASSERT_NE(create, nullptr);
  for (const wchar_t* name : {L"a/b", L"..", L""}) {
    Settings::SetValueTextById("Stng/Maps/DbName", name, 0);
    create->Create();
    EXPECT_TRUE(MessageShown()) << name;
    window_->GetFirstMessageBox().Hide();
    EXPECT_EQ(CurrentId(), CKP4MapsCreateScreen::kScreenId);
    EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Site") << "the old map stays current";
  }
  EXPECT_FALSE(fs::exists(MapsRoot() / "a"));
  EXPECT_FALSE(fs::exists(MapsRoot() / "a" / "b"));
}

// "Apply" renames the current map and gives it the favourite chosen on the screen.
TEST_F(MapsScreensTest, ModifyCurrentMapRenamesAndReSystemsTheMap) {
  ASSERT_TRUE(MapsModifyCurrentScreenRegistered());
  AddFavorite(L"CSG_GRID_A", true);
  AddFavorite(L"CSG_GRID_B", false);
  auto* modify = Show<CKP4MapsModifyCurrentScreen>(CKP4MapsModifyCurrentScreen::kScreenId);
  ASSERT_NE(modify, nullptr);
  systems_->SelectFavorite(1);
  Settings::SetValueTextById("Stng/Maps/DbName", L"Site 2", 0);
  ASSERT_TRUE(modify->ApplyModifyCurrentMap());
  EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Site 2");
  EXPECT_EQ(memory_.currentMapName, L"Site 2");
  boost::uuids::uuid own{};
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->GetCoordSysID_CurMap(&own)));
  boost::shared_ptr<_MapAnticorruptionLayer_::CoordSysObject> stored;
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->ReadCoordSys_CurMap(own, &stored)));
  EXPECT_EQ(stored->Sys.Value, L"CSG_GRID_B");

  Settings::SetValueTextById("Stng/Maps/DbName", L"a/b", 0);
  EXPECT_FALSE(modify->ApplyModifyCurrentMap());
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Site 2");
}

}  // namespace
