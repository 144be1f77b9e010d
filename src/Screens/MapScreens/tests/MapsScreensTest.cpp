// The maps screens over real map databases: the current map's name on 198, the list of 204 with
// the current map highlighted and protected, delete after the question, and the typed names
// that 199 cannot make into a map.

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
#include "Screens/MapScreens/MovePointScreen.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"
#include "Screens/MapScreens/tests/NameEditorModels.h"

bool MapsScreenRegistered();
bool MapsManageScreenRegistered();
bool MapsCreateScreenRegistered();
bool MapsModifyCurrentScreenRegistered();

namespace {

using namespace MapListTest;

// Adds the name editor's models to the map list fixture, so that the name rows can open the
// keyboard and its OK command has models to write to.
class MapsScreensTest : public MapListScreensTest {
 protected:
  void SetUp() override {
    MapListScreensTest::SetUp();
    ASSERT_TRUE(MapsScreenRegistered() && MapsManageScreenRegistered() && MapsCreateScreenRegistered());
    names_ = std::make_unique<NameEditorModels>(*models_);
    // The environment is read, changed and written back, so whatever the base fixture put into its
    // other members stays.
    Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
    environment.models = names_.get();
    Commands::SetMapCommandEnvironment(environment);
  }
  void TearDown() override {
    Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
    // The environment holds a bare pointer to names_, so it is cleared before names_ is destroyed.
    environment.models = nullptr;
    Commands::SetMapCommandEnvironment(environment);
    MapListScreensTest::TearDown();
    names_.reset();
  }
  std::unique_ptr<NameEditorModels> names_;
  fs::path MapsRoot() const { return root_ / "data" / "Maps"; }
};

TEST_F(MapsScreensTest, TheManageListHighlightsTheCurrentMapAndDeletesOnlyAfterTheQuestion) {
  ASSERT_TRUE(Commands::AddStoredMap(L"Other", L"O"));
  // Chosen by name, so the test does not depend on which map is current after another one is
  // added.
  ASSERT_TRUE(Commands::ChooseCurrentMapByName(L"Site"));
  auto* maps = Show<CKP4MapsScreen>(CKP4MapsScreen::kScreenId);
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(maps->GetOpenButton()->GetValueText().ToWide(), L"Site");

  auto* manage = Show<CKP4MapsManageScreen>(CKP4MapsManageScreen::kScreenId);
  ASSERT_NE(manage, nullptr);
  ASSERT_EQ(manage->GetRows().GetNumberOfRows(), 2);
  // The order of the rows is not assumed: the loop finds the row of "Site", and the other one is
  // then 1 - site.
  int site = -1;
  for (int row = 0; row < 2; ++row) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(manage->GetRows().GetItem(row, 0));
    ASSERT_NE(item, nullptr);
    const bool current = item->GetText().ToWide() == L"Site";
    if (current) site = row;
    const StyleColor colour = item->GetColor();
    // Compares two truths, so it checks both ways: the current map's row must have the opaque blue
    // 0, 0, 192, and the other row must not have it.
    EXPECT_EQ(current, colour.GetBlue() == 192 && colour.GetOpacity() == 255 && colour.GetRed() == 0 &&
                           colour.GetGreen() == 0)
        << row;
  }
  // Without this, a missing "Site" would leave -1 here and make 1 - site the row 2, which does not
  // exist.
  ASSERT_GE(site, 0);

  EXPECT_EQ(manage->GetBottomLineButtons().right.caption.ToWide(), L"Open");

  // The current map is asked about as any other; the open map is not deleted, and the screen goes
  // back without a word.
  manage->GetList()->SelectRow(site);
  EXPECT_EQ(manage->GetSelectedName(), L"Site");
  Press(manage->GetDeleteButton());
  ASSERT_EQ(CurrentId(), Commands::kMessageScreenId) << "the question comes first";
  // The question's arguments carry its commands. The second one is the deletion, as the run for
  // "Other" below shows by removing that map.
  auto* asked = dynamic_cast<Commands::MessageParameters*>(Current()->GetScreenArgs().get());
  ASSERT_NE(asked, nullptr);
  Run(asked->secondCommand);
  EXPECT_EQ(CurrentId(), CKP4MapsManageScreen::kScreenId);
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(fs::exists(MapsRoot() / "Site"));
  EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Site");
  // Fetched again, because the question screen came in between and the earlier pointer may belong
  // to a screen that is gone.
  manage = dynamic_cast<CKP4MapsManageScreen*>(Current());
  ASSERT_NE(manage, nullptr);

  manage->GetList()->SelectRow(1 - site);
  Press(manage->GetDeleteButton());
  ASSERT_EQ(CurrentId(), Commands::kMessageScreenId) << "the question comes first";
  // Pressing Delete has not touched the folder yet; that waits for the command behind the
  // question.
  EXPECT_TRUE(fs::exists(MapsRoot() / "Other"));
  auto* question = dynamic_cast<Commands::MessageParameters*>(Current()->GetScreenArgs().get());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->message.ToWide(), L"Do you really want to delete?");
  Run(question->secondCommand);
  _MapAnticorruptionLayer_::MapObject gone;
  // Checked through the map store rather than the folder: the name can no longer be read as a map.
  EXPECT_FALSE(Commands::ReadMapByName(L"Other", gone));
}

// The bottom line's "Open" is a bottom-line text; the row's "Open" is the screen's own. The move
// point screen's "Move" is a bottom-line text too.
TEST_F(MapsScreensTest, TheManageScreensTwoOpensAreTranslatedInTheirOwnContexts) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  LocalizationTest::LanguageFolderFixture folder;
  // The same word has a different translation in each group, so a caption tells which context it
  // was looked up in. "Punkt-Schieben" is there to be noticed if the bottom line used the screen's
  // own context.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        Group("Bottom Line", Entry("Open", "Zeile-Oeffnen") + Entry("Move", "Zeile-Schieben")) +
                                        Group("Manage Map", Entry("Open", "Karte-Oeffnen")) +
                                        Group("Move Point", Entry("Move", "Punkt-Schieben"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  auto* manage = Show<CKP4MapsManageScreen>(CKP4MapsManageScreen::kScreenId);
  // The captions are copied out with null checks and asserted only after the language is set back.
  // An ASSERT placed earlier would leave the test with the language still on German for those that
  // follow.
  const std::wstring bottom = manage ? manage->GetBottomLineButtons().right.caption.ToWide() : L"";
  const std::wstring row = manage ? manage->GetOpenButton()->GetCaption().ToWide() : L"";
  auto* move = Show<MovePointScreen>(MovePointScreen::kScreenId);
  const std::wstring moveCaption = move ? move->GetBottomLineButtons().right.caption.ToWide() : L"";
  GetStringResourceProvider()->SetLanguage(L"");
  // By now this pointer is only compared with null; its screen was left when the move screen was
  // shown.
  ASSERT_NE(manage, nullptr);
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(bottom, L"Zeile-Oeffnen");
  EXPECT_EQ(row, L"Karte-Oeffnen");
  EXPECT_EQ(moveCaption, L"Zeile-Schieben");
}

// Open, Rename and Delete stand ready before a row is chosen; a delete with no name, of a name
// that cannot be a folder, or one that fails, goes back from the question without a word.
TEST_F(MapsScreensTest, TheManageActionsStandReadyAndADeleteGoesBackWhateverItsOutcome) {
  auto* manage = Show<CKP4MapsManageScreen>(CKP4MapsManageScreen::kScreenId);
  ASSERT_NE(manage, nullptr);
  for (CKP4ButtonControl* button : {manage->GetOpenButton(), manage->GetRenameButton(), manage->GetDeleteButton()})
    EXPECT_FALSE(Greyed(button));
  // No name, a name no map has, and a path that would lead from the Maps folder to its parent.
  for (const wchar_t* name : {L"", L"Nowhere", L"../Site"}) {
    SCOPED_TRACE(name);
    Show<CKP4MapsManageScreen>(CKP4MapsManageScreen::kScreenId);
    // The message screen is put on top by hand, without arguments, to stand where the question
    // would be. DeleteSelected then has a screen to go back from.
    manager_->SwitchToScreen(Commands::kMessageScreenId, nullptr, 1);
    RunUntilIdle();
    ASSERT_EQ(CurrentId(), Commands::kMessageScreenId);
    CKP4MapsManageScreen::DeleteSelected(name);
    RunUntilIdle();
    EXPECT_EQ(CurrentId(), CKP4MapsManageScreen::kScreenId);
    EXPECT_FALSE(MessageShown());
  }
}

TEST_F(MapsScreensTest, NamesThatLeaveTheRootFailAsAnyCreateAndOthersAreMade) {
  auto* create = Show<CKP4MapsCreateScreen>(CKP4MapsCreateScreen::kScreenId);
  ASSERT_NE(create, nullptr);
  for (const wchar_t* name : {L"a/b", L"..", L""}) {
    // Create takes no argument: the name reaches it through this setting, as it does when the
    // surveyor types it.
    Settings::SetValueTextById("Stng/Maps/DbName", name, 0);
    create->Create();
    EXPECT_TRUE(MessageShown()) << name;
    EXPECT_EQ(MessageText(), L"Create error map") << name;
    // The box is hidden so that MessageShown in the next pass speaks for that pass's name alone.
    window_->GetFirstMessageBox().Hide();
    EXPECT_EQ(CurrentId(), CKP4MapsCreateScreen::kScreenId);
    EXPECT_EQ(MapScreenStuff::CurrentMapName(), L"Site") << "the old map stays current";
  }
  // A create that took "a/b" as a path would have left the folder "a" with "b" inside it.
  EXPECT_FALSE(fs::exists(MapsRoot() / "a"));
  EXPECT_FALSE(fs::exists(MapsRoot() / "a" / "b"));

  // Dots inside a name and a long name stay one folder under the root: those maps are made.
  for (const std::wstring& name : {std::wstring(L"Site..2"), std::wstring(70, L'm')}) {
    // "Site..2" contains two dots but is not the parent folder, and the other name is 70 letters
    // long; the checks compare both with the current map's name unchanged.
    Settings::SetValueTextById("Stng/Maps/DbName", name, 0);
    create->Create();
    EXPECT_FALSE(MessageShown()) << std::string(name.begin(), name.end());
    EXPECT_EQ(MapScreenStuff::CurrentMapName(), name);
    EXPECT_TRUE(fs::is_directory(MapsRoot() / name));
    RunUntilIdle();
    // The create screen is shown afresh for the next name, and the pointer is taken again with it.
    create = Show<CKP4MapsCreateScreen>(CKP4MapsCreateScreen::kScreenId);
    ASSERT_NE(create, nullptr);
  }
}

// The name rows of 199 and 205 open the keyboard through the name editor's models: both hold the
// two settings as the keyboard opens; OK writes the typed pair to the settings and the edited
// model, the earlier model keeps what was there before, and the screen comes back.
TEST_F(MapsScreensTest, TheNameRowsEditThroughTheNameModels) {
  ASSERT_TRUE(MapsModifyCurrentScreenRegistered());
  for (const int screen : {CKP4MapsCreateScreen::kScreenId, CKP4MapsModifyCurrentScreen::kScreenId}) {
    SCOPED_TRACE(screen);
    // Set in each pass, since the first one leaves "Beta" and "BE" in the settings and the second
    // must start from known values.
    Settings::SetValueTextById("Stng/Maps/DbName", L"Alpha", 0);
    Settings::SetValueTextById("Stng/Maps/DbAbrv", L"AL", 0);
    manager_->SwitchToScreen(screen, nullptr, 1);
    RunUntilIdle();
    ASSERT_EQ(CurrentId(), screen);
    auto* name = dynamic_cast<CKP4ValueButtonControl*>(Current()->FindAutoTestObject("Name"));
    ASSERT_NE(name, nullptr);
    // The command behind the row's caption fills both name models and the keyboard's state,
    // without drawing or typing on a keyboard.
    Run(name->GetCaptionButton()->GetCommand());
    EXPECT_EQ(*names_->Edited()->GetName(), L"Alpha");
    EXPECT_EQ(*names_->Edited()->GetAbbreviation(), L"AL");
    EXPECT_EQ(*names_->Old()->GetName(), L"Alpha");
    EXPECT_EQ(*names_->Old()->GetAbbreviation(), L"AL");
    KeyboardEditorState& keyboard = GetKeyboardEditorState();
    ASSERT_TRUE(keyboard.converter && keyboard.okCommand);
    // The converter shows the pair as one text, name and abbreviation joined by a dollar sign. The
    // text set next is split the same way, into "Beta" and "BE".
    EXPECT_EQ(keyboard.converter->GetValueText(), L"Alpha$AL");
    keyboard.converter->SetValueText(L"Beta$BE");
    Run(keyboard.okCommand);
    EXPECT_EQ(CurrentId(), screen) << "OK goes back to the screen that opened the keyboard";
    EXPECT_EQ(Settings::GetValueTextById("Stng/Maps/DbName"), L"Beta");
    EXPECT_EQ(Settings::GetValueTextById("Stng/Maps/DbAbrv"), L"BE");
    EXPECT_EQ(*names_->Edited()->GetName(), L"Beta");
    // The earlier model still has the name from before the edit, so old and new can be told apart
    // after OK.
    EXPECT_EQ(*names_->Old()->GetName(), L"Alpha");
  }
}

// "Apply" only goes back: a name typed there stays in the setting, a system chosen there stays
// selected among the favourites, and the current map keeps its name, abbreviation and system.
TEST_F(MapsScreensTest, ModifyCurrentMapApplyChangesNothingInTheMap) {
  ASSERT_TRUE(MapsModifyCurrentScreenRegistered());
  AddFavorite(L"CSG_GRID_A", true);
  AddFavorite(L"CSG_GRID_B", false);
  // Goes in two steps, from the current map to its system's id and from the id to the stored
  // record. It gives an empty text when either read fails.
  const auto ownSystem = [this] {
    boost::uuids::uuid own{};
    if (!MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->GetCoordSysID_CurMap(&own))) return std::wstring();
    boost::shared_ptr<_MapAnticorruptionLayer_::CoordSysObject> stored;
    if (!MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->ReadCoordSys_CurMap(own, &stored)) || !stored)
      return std::wstring();
    return stored->Sys.Value;
  };
  // Gives name and abbreviation in the keyboard's form, so "Site" with "S" reads as "Site$S".
  const auto current = [] {
    _MapAnticorruptionLayer_::MapObject map;
    EXPECT_TRUE(Commands::ReadCurrentMap(map));
    return map.Name.Value + L"$" + map.BriefName.Value;
  };
  const std::wstring systemBefore = ownSystem();

  // The second name could not be a folder. Apply must go back without a message for it too, since
  // it does not try to rename anything.
  for (const wchar_t* typed : {L"Site 2$S2", L"a/b$AB"}) {
    SCOPED_TRACE(typed);
    CKP4MapsModifyCurrentScreen* modify = Show<CKP4MapsModifyCurrentScreen>(CKP4MapsModifyCurrentScreen::kScreenId);
    ASSERT_NE(modify, nullptr);
    auto* name = dynamic_cast<CKP4ValueButtonControl*>(modify->FindAutoTestObject("Name"));
    ASSERT_NE(name, nullptr);
    Run(name->GetCaptionButton()->GetCommand());
    KeyboardEditorState& keyboard = GetKeyboardEditorState();
    EXPECT_EQ(keyboard.caption, L"Keyboard") << "the keyboard's own caption";
    keyboard.converter->SetValueText(typed);
    Run(keyboard.okCommand);
    ASSERT_EQ(CurrentId(), CKP4MapsModifyCurrentScreen::kScreenId);
    // Index 1 is the second favourite, CSG_GRID_B, which the last check of this pass expects to
    // find still selected.
    systems_->SelectFavorite(1);
    Run(Current()->GetBottomLineButtons().right.command);
    RunUntilIdle();
    EXPECT_NE(CurrentId(), CKP4MapsModifyCurrentScreen::kScreenId) << "Apply goes back";
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(current(), L"Site$S");
    EXPECT_EQ(ownSystem(), systemBefore);
    const std::wstring text(typed);
    // The part before the dollar sign: for "Site 2$S2" it stands at index 6, which leaves "Site
    // 2".
    EXPECT_EQ(Settings::GetValueTextById("Stng/Maps/DbName"), text.substr(0, text.find(L'$')));
    EXPECT_EQ(systems_->GetFavorites().at(systems_->FindSelectedFavorite()).systemId, L"CSG_GRID_B");
  }
  EXPECT_TRUE(fs::exists(MapsRoot() / "Site"));
  // The typed name has not become a folder either, so the map was not renamed on disk.
  EXPECT_FALSE(fs::exists(MapsRoot() / "Site 2"));
}

}  // namespace
