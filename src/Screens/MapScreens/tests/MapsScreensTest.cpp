// The maps screens over real map databases: the current map's name on 198, the list of 204 with
// the current map highlighted and protected, delete after the question, and the typed names
// that 199 refuses before anything is created.

#include <gtest/gtest.h>

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "MapAccess/CoordSysObject.h"
#include "Screens/MapScreens/CKP4MapsCreateScreen.h"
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

TEST_F(MapsScreensTest, TheManageListHighlightsTheCurrentMapAndDeletesOnlyAfterTheQuestion) {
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

  EXPECT_EQ(manage->GetBottomLineButtons().right.caption.ToWide(), L"Open");

  // The current map is asked about as any other; the open map is not deleted, and the screen goes
  // back without a word.
  manage->GetList()->SelectRow(site);
  EXPECT_EQ(manage->GetSelectedName(), L"Site");
  Press(manage->GetDeleteButton());
  ASSERT_EQ(CurrentId(), Commands::kMessageScreenId) << "the question comes first";
  auto* asked = dynamic_cast<Commands::MessageParameters*>(Current()->GetScreenArgs().get());
  ASSERT_NE(asked, nullptr);
  Run(asked->secondCommand);
  EXPECT_EQ(CurrentId(), CKP4MapsManageScreen::kScreenId);
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(fs::exists(MapsRoot() / "Site"));
  EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Site");
  manage = dynamic_cast<CKP4MapsManageScreen*>(Current());
  ASSERT_NE(manage, nullptr);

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

// The bottom line's "Open" is a bottom-line text; the row's "Open" is the screen's own.
TEST_F(MapsScreensTest, TheManageScreensTwoOpensAreTranslatedInTheirOwnContexts) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" + Group("Bottom Line", Entry("Open", "Zeile-Oeffnen")) +
                                        Group("Manage Map", Entry("Open", "Karte-Oeffnen"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  auto* manage = Show<CKP4MapsManageScreen>(CKP4MapsManageScreen::kScreenId);
  const std::wstring bottom = manage ? manage->GetBottomLineButtons().right.caption.ToWide() : L"";
  const std::wstring row = manage ? manage->GetOpenButton()->GetCaption().ToWide() : L"";
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_NE(manage, nullptr);
  EXPECT_EQ(bottom, L"Zeile-Oeffnen");
  EXPECT_EQ(row, L"Karte-Oeffnen");
}

// Open, Rename and Delete stand ready before a row is chosen; a delete with no name, or one that
// fails, goes back from the question without a word.
TEST_F(MapsScreensTest, TheManageActionsStandReadyAndADeleteGoesBackWhateverItsOutcome) {
  auto* manage = Show<CKP4MapsManageScreen>(CKP4MapsManageScreen::kScreenId);
  ASSERT_NE(manage, nullptr);
  for (CKP4ButtonControl* button : {manage->GetOpenButton(), manage->GetRenameButton(), manage->GetDeleteButton()})
    EXPECT_FALSE(Greyed(button));
  for (const wchar_t* name : {L"", L"Nowhere"}) {
    SCOPED_TRACE(*name ? "a map that is not there" : "no name");
    Show<CKP4MapsManageScreen>(CKP4MapsManageScreen::kScreenId);
    manager_->SwitchToScreen(Commands::kMessageScreenId, nullptr, 1);
    RunUntilIdle();
    ASSERT_EQ(CurrentId(), Commands::kMessageScreenId);
    CKP4MapsManageScreen::DeleteSelected(name);
    RunUntilIdle();
    EXPECT_EQ(CurrentId(), CKP4MapsManageScreen::kScreenId);
    EXPECT_FALSE(MessageShown());
  }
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

// "Apply" renames the current map only by what was changed on the screen's keyboard; without such
// an edit the map keeps its name, whatever the name setting holds (the start writes the map's name
// there, the create screen its proposal, an older start the abbreviation). The chosen favourite
// becomes the map's system either way.
TEST_F(MapsScreensTest, ModifyCurrentMapRenamesOnlyToANameTypedThere) {
  ASSERT_TRUE(MapsModifyCurrentScreenRegistered());
  AddFavorite(L"CSG_GRID_A", true);
  AddFavorite(L"CSG_GRID_B", false);
  const auto show = [this] {
    return Show<CKP4MapsModifyCurrentScreen>(CKP4MapsModifyCurrentScreen::kScreenId);
  };
  const auto type = [&](const std::wstring& text) {
    CKP4MapsModifyCurrentScreen* modify = show();
    ASSERT_NE(modify, nullptr);
    auto* name = dynamic_cast<CKP4ValueButtonControl*>(modify->FindAutoTestObject("Name"));
    ASSERT_NE(name, nullptr);
    Run(name->GetCaptionButton()->GetCommand());
    KeyboardEditorState& keyboard = GetKeyboardEditorState();
    keyboard.converter->SetValueText(text);
    Run(keyboard.okCommand);
  };
  const auto current = [] {
    _MapAnticorruptionLayer_::MapObject map;
    EXPECT_TRUE(Commands::ReadCurrentMap(map));
    return map.Name.Value + L"$" + map.BriefName.Value;
  };

  for (const wchar_t* setting : {L"S", L"Map.2026-12-30 21.14.05", L"a/b"}) {
    Settings::SetValueTextById("Stng/Maps/DbName", setting, 0);
    ASSERT_TRUE(show()->ApplyModifyCurrentMap()) << setting;
    EXPECT_EQ(current(), L"Site$S") << setting;
    EXPECT_FALSE(MessageShown()) << setting;
  }
  EXPECT_TRUE(fs::exists(MapsRoot() / "Site"));

  ASSERT_NO_FATAL_FAILURE(type(L"Site 2$S2"));
  EXPECT_EQ(Settings::GetValueTextById("Stng/Maps/DbName"), L"Site 2");
  systems_->SelectFavorite(1);
  ASSERT_TRUE(show()->ApplyModifyCurrentMap());
  EXPECT_EQ(current(), L"Site 2$S2");
  EXPECT_EQ(memory_.currentMapName, L"Site 2");
  EXPECT_TRUE(fs::exists(MapsRoot() / "Site 2"));
  boost::uuids::uuid own{};
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->GetCoordSysID_CurMap(&own)));
  boost::shared_ptr<_MapAnticorruptionLayer_::CoordSysObject> stored;
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->ReadCoordSys_CurMap(own, &stored)));
  EXPECT_EQ(stored->Sys.Value, L"CSG_GRID_B");

  // A part confirmed as the keyboard opened with it is no change, though the abbreviation setting
  // holds another map's (here the create screen's proposal).
  Settings::SetValueTextById("Stng/Maps/DbName", L"Site 2", 0);
  Settings::SetValueTextById("Stng/Maps/DbAbrv", L"Map", 0);
  ASSERT_NO_FATAL_FAILURE(type(L"Site 2$Map"));
  ASSERT_TRUE(show()->ApplyModifyCurrentMap());
  EXPECT_EQ(current(), L"Site 2$S2");
  ASSERT_NO_FATAL_FAILURE(type(L"Site 5$Map"));
  ASSERT_TRUE(show()->ApplyModifyCurrentMap());
  EXPECT_EQ(current(), L"Site 5$S2");
  ASSERT_NO_FATAL_FAILURE(type(L"Site 2$Map"));
  ASSERT_TRUE(show()->ApplyModifyCurrentMap());
  EXPECT_EQ(current(), L"Site 2$S2");
  EXPECT_FALSE(fs::exists(MapsRoot() / "Site 5"));

  // An edit serves one "Apply"; one overwritten before it (by a create screen's proposal) none.
  Settings::SetValueTextById("Stng/Maps/DbName", L"Site 3", 0);
  ASSERT_TRUE(show()->ApplyModifyCurrentMap());
  ASSERT_NO_FATAL_FAILURE(type(L"Site 4$S4"));
  Settings::SetValueTextById("Stng/Maps/DbName", L"Map.2026-12-30 21.14.06", 0);
  ASSERT_TRUE(show()->ApplyModifyCurrentMap());
  EXPECT_EQ(current(), L"Site 2$S2");

  // The abbreviation alone is an edit too; a typed name that cannot be a folder is refused.
  ASSERT_NO_FATAL_FAILURE(type(L"Site 2$ST2"));
  ASSERT_TRUE(show()->ApplyModifyCurrentMap());
  EXPECT_EQ(current(), L"Site 2$ST2");
  ASSERT_NO_FATAL_FAILURE(type(L"a/b$AB"));
  EXPECT_FALSE(show()->ApplyModifyCurrentMap());
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(current(), L"Site 2$ST2");
}

}  // namespace
