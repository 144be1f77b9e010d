// Save Settings (314) and Recall Settings (309) as a user meets them: a name typed on the
// keyboard, a refused name, the list, the questions with the name, recall, rename and delete.

#include "Controls/Wrappers/KitControls.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Core/Settings/SettingAccessors.h"
#include "Screens/Keyboard/Screens/CKP4KeyBoardScreen1.h"
#include "Screens/Bases/KeyEditors/CKP4KeySetControl.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "Screens/SettingsScreens/RecallSettingsModel.h"
#include "Screens/SettingsScreens/SettingsFiles.h"
#include "Screens/SettingsScreens/SettingsFilesScreen.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"
#include "Utils/Text/TextConversion.h"

// Declared outside the unnamed namespace: a declaration inside it would name a different function,
// local to this file, and the link would fail.
bool KeyboardScreenRegistered();

namespace {

constexpr const char* kMask = "Stng/Gnss/elevation_mask";

// Drives the two files screens, the keyboard and the message box over the fixture's temporary data
// folder. The helpers look up the current screen at each call, so they follow a switch that an
// earlier key or press caused.
class SettingsFilesScreensTest : public SettingsScreensTest {
 protected:
  void SetUp() override {
    SettingsScreensTest::SetUp();
    ASSERT_TRUE(KeyboardScreenRegistered());
  }
  // Taps the middle of the key's rectangle through the event source, as a finger would, and lets
  // the program run until idle. A failed ASSERT leaves this helper and not the calling test, so a
  // missing key shows up as a failure here while the test goes on.
  void Key(const std::wstring& id) {
    auto* keyboard = dynamic_cast<KP4Keyboard::CKP4KeyBoardScreen1*>(Current());
    ASSERT_NE(keyboard, nullptr) << "the keyboard is not shown";
    CGUIObject* key = keyboard->GetKeySetControl()->FindKey(id);
    ASSERT_NE(key, nullptr) << Util::WideToUtf8(id);
    const CGUIRect area = key->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  // "Field A" on the keyboard: one capital after "clear", "shift" for the second.
  void TypeFieldA() {
    // The editor may open with a text already in it; clearing first makes the typed name exactly
    // "Field A".
    Key(L"clear");
    for (const wchar_t* key : {L"F", L"i", L"e", L"l", L"d", L"space", L"shift", L"A"}) Key(key);
  }
  // Reads column 0 of the model behind the list, top to bottom. A current screen of another kind
  // gives an empty vector, just like an empty folder, so tests that expect no rows also check the
  // screen's id.
  std::vector<std::wstring> Rows() {
    auto* screen = dynamic_cast<SettingsFilesScreen*>(Current());
    std::vector<std::wstring> rows;
    if (!screen) return rows;
    const CGUITableModel& model = screen->GetRows();
    for (int row = 0; row < model.GetNumberOfRows(); ++row)
      rows.push_back(dynamic_cast<const CKP4ModelItemText*>(model.GetItem(row, 0))->GetText().ToWide());
    return rows;
  }
  // Selects on the list itself instead of tapping a row, so the test depends neither on row
  // heights nor on scrolling. Running until idle lets what the selection queued finish before the
  // setting is read.
  void Select(int row) {
    dynamic_cast<SettingsFilesScreen*>(Current())->GetList()->SelectRow(row);
    RunUntilIdle();
  }
  CKP4MessageBox& Box() { return window_->GetFirstMessageBox(); }
  std::wstring BoxText() { return Box().GetTextLabel()->GetLabel()->GetText().ToWide(); }
  // Runs the command of the Yes button directly; the box's own layout and hit testing take no part
  // in it.
  void Yes() { Run(Box().GetYesButton()->GetCommand()); }
};

// The whole round trip: the mask 15 is saved under a typed name, changed to 20, and brought back
// to 15 by the recall. The steps build on each other, since the refused second save relies on the
// file of the first, and the last part removes that same file.
TEST_F(SettingsFilesScreensTest, SaveNewTypedOnTheKeyboardThenRecallBringsTheMaskBack) {
  Settings::SetValue<std::wstring>(kMask, L"15", 1);
  Show(314);
  Press("Save New");
  ASSERT_EQ(CurrentId(), 174);
  TypeFieldA();
  Key(L"done");
  EXPECT_EQ(CurrentId(), 314);
  EXPECT_TRUE(std::filesystem::exists(root_ + "/data/Settings/Field A.ini"));
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Field A"});
  EXPECT_EQ(Value("Stng/Common/System/SettingsAbbr"), L"Fie");

  // The same name again is refused on the keyboard and nothing is saved.
  Settings::SetValue<std::wstring>(kMask, L"20", 1);
  Press("Save New");
  TypeFieldA();
  Key(L"done");
  EXPECT_EQ(CurrentId(), 174) << "the editor stays open";
  Key(L"esc");
  // The mask was 20 when the second save was tried, so a file still holding 15 proves that it was
  // not written again.
  EXPECT_NE(Read("data/Settings/Field A.ini").find("elevation_mask=15"), std::string::npos);

  Show(309);
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Field A"}) << "listed once";
  Select(0);
  EXPECT_EQ(Value(SettingsScreens::kSelectedNameSetting), L"Field A");
  Press("Recall");
  EXPECT_EQ(BoxText(), L"Do you want to recall settings from file?\n(\"Field A\")");
  // A second file appears while the question is open. If the recall opened the screen anew, the
  // list would be read again and show two rows; the one row expected below tells the two cases
  // apart.
  std::ofstream(root_ + "/data/Settings/Later.ini") << "[FN]\n[Common]\n";
  Yes();
  EXPECT_EQ(Value(kMask), L"15");
  EXPECT_NE(Ini().find("elevation_mask=15"), std::string::npos);
  EXPECT_EQ(CurrentId(), 309);
  EXPECT_EQ(Rows().size(), 1u) << "a recall refreshes the screen and does not open it again";
  EXPECT_TRUE(Box().IsInvisible());

  // A file that cannot be read changes nothing and says nothing.
  std::filesystem::remove(root_ + "/data/Settings/Field A.ini");
  // 20 differs from the 15 that the file held, so a recall that still took effect would be seen in
  // the mask.
  Settings::SetValue<std::wstring>(kMask, L"20", 1);
  Press("Recall");
  Yes();
  EXPECT_EQ(Value(kMask), L"20");
  EXPECT_TRUE(Box().IsInvisible());
  EXPECT_EQ(CurrentId(), 309);
}

// An empty name goes the same way as any other: the name joined with ".ini" gives the file ".ini",
// the list shows it as an empty row, and the stored name "Before" is overwritten with the empty
// one.
TEST_F(SettingsFilesScreensTest, AnEmptyNameIsSavedAsTheFileDotIni) {
  Settings::SetValue<std::wstring>(kMask, L"15", 1);
  Settings::SetValue<std::wstring>("Stng/Common/System/SettingsName", L"Before", 1);
  Show(314);
  Press("Save New");
  ASSERT_EQ(CurrentId(), 174);
  Key(L"clear");
  Key(L"done");
  EXPECT_EQ(CurrentId(), 314);
  EXPECT_TRUE(Box().IsInvisible());
  EXPECT_TRUE(std::filesystem::exists(root_ + "/data/Settings/.ini"));
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L""});
  EXPECT_EQ(Value("Stng/Common/System/SettingsName"), L"");
}

// The rename runs as the keyboard's OK: a move that fails leaves the keyboard shown, and the list
// shown again after "esc" holds its own row as the selection, not the typed name.
TEST_F(SettingsFilesScreensTest, AFailedRenameLeavesTheKeyboardShownAndMovesNothing) {
  std::ofstream(root_ + "/data/Settings/Kept.ini") << "[FN]\n[Common]\n";
  Show(309);
  // Emptied after the list is shown, because showing it stores the row it holds. The rename then
  // starts from the empty name, whose file ".ini" does not exist here, and so the move fails.
  Settings::SetValue<std::wstring>(SettingsScreens::kSelectedNameSetting, L"", 1);
  Press("Rename");
  ASSERT_EQ(CurrentId(), 174);
  TypeFieldA();
  Key(L"done");
  EXPECT_EQ(CurrentId(), 174) << "nothing happens when the move fails";
  EXPECT_EQ(Value(SettingsScreens::kSelectedNameSetting), L"Field A") << "the typed name was stored";
  EXPECT_FALSE(std::filesystem::exists(root_ + "/data/Settings/Field A.ini"));
  EXPECT_TRUE(std::filesystem::exists(root_ + "/data/Settings/Kept.ini"));
  Key(L"esc");
  ASSERT_EQ(CurrentId(), 309);
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Kept"});
  // The typed "Field A" was stored although the move failed; showing the list again replaces it
  // with the name of a row that exists.
  EXPECT_EQ(Value(SettingsScreens::kSelectedNameSetting), L"Kept") << "the row the list holds";
}

// Two files lie in the folder, "Kept" and the empty name's ".ini". With an empty selection, Recall
// opens no question while Delete does, and its Yes removes ".ini" and leaves "Kept" alone.
TEST_F(SettingsFilesScreensTest, WithoutASelectionRecallAsksNothingAndDeleteDeletesDotIni) {
  std::ofstream(root_ + "/data/Settings/Kept.ini") << "[FN]\n[Common]\n";
  std::ofstream(root_ + "/data/Settings/.ini") << "[FN]\n[Common]\n";
  Show(309);
  // Has to follow Show(309), which would otherwise store the first row over the empty selection.
  Settings::SetValue<std::wstring>(SettingsScreens::kSelectedNameSetting, L"", 1);
  Press("Recall");
  EXPECT_TRUE(Box().IsInvisible());
  Press("Delete");
  ASSERT_FALSE(Box().IsInvisible()) << "the fixed question is asked without a selection too";
  EXPECT_EQ(BoxText(), L"Do you want to delete settings file");
  Yes();
  EXPECT_FALSE(std::filesystem::exists(root_ + "/data/Settings/.ini"));
  EXPECT_TRUE(std::filesystem::exists(root_ + "/data/Settings/Kept.ini"));
  EXPECT_EQ(Rows(), std::vector<std::wstring>{L"Kept"});
}

TEST_F(SettingsFilesScreensTest, TheRowThePanelHoldsWhenTheListIsShownIsTheSelection) {
  std::ofstream(root_ + "/data/Settings/One.ini") << "[FN]\n[Common]\n";
  std::ofstream(root_ + "/data/Settings/Two.ini") << "[FN]\n[Common]\n";
  // "Gone" names no file, so a screen that kept the earlier selection would be caught by the first
  // check in the loop.
  Settings::SetValue<std::wstring>(SettingsScreens::kSelectedNameSetting, L"Gone", 1);
  for (int screen : {309, 314}) {
    SCOPED_TRACE(screen);
    Show(screen);
    // The expectations use the rows as they were listed, not "One" and "Two", so the test holds
    // whatever order the folder is read in.
    const std::vector<std::wstring> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Value(SettingsScreens::kSelectedNameSetting), rows[0]) << "the first row, not an earlier name";
    Select(1);
    EXPECT_EQ(Value(SettingsScreens::kSelectedNameSetting), rows[1]);
    Press(screen == 309 ? "Recall" : "Replace");
    EXPECT_NE(BoxText().find(L"(\"" + rows[1] + L"\")"), std::wstring::npos);
    Run(Box().GetNoButton()->GetCommand());
    Show(kHome);
  }
  // A rename writes the new name; the list shown again holds a row of its own as the selection.
  Show(309);
  Select(1);
  // Both names are taken before the rename, as the list is built again afterwards and its order
  // may change with the new name.
  const std::wstring renamed = Rows()[1];
  const std::wstring other = Rows()[0];
  auto* model = dynamic_cast<SCREEN_MODEL::RecallSettingsModel*>(manager_->GetCurrentModel());
  ASSERT_NE(model, nullptr) << "309 names its model to the manager";
  // The manager's current model and the one found in the pool have to be the same object; with two
  // of them, the old name kept in one would be missing in the other.
  EXPECT_EQ(model, SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::RecallSettingsModel>(GetScreenModelPool()));
  Press("Rename");
  ASSERT_EQ(CurrentId(), 174);
  EXPECT_EQ(model->GetOldName(), renamed);
  TypeFieldA();
  Key(L"done");
  ASSERT_EQ(CurrentId(), 309);
  EXPECT_TRUE(std::filesystem::exists(root_ + "/data/Settings/Field A.ini"));
  EXPECT_FALSE(std::filesystem::exists(root_ + "/data/Settings/" + Util::WideToUtf8(renamed) + ".ini"));
  EXPECT_TRUE(std::filesystem::exists(root_ + "/data/Settings/" + Util::WideToUtf8(other) + ".ini"))
      << "the other file is kept";
  // Which of the two rows is held after the rename is left open. The test asks for a valid index,
  // 0 or 1, and then for the setting to carry that row's name.
  const int held = dynamic_cast<SettingsFilesScreen*>(Current())->GetList()->GetSelectedIndex();
  ASSERT_GE(held, 0);
  ASSERT_LT(held, 2);
  EXPECT_EQ(Value(SettingsScreens::kSelectedNameSetting), Rows()[std::size_t(held)]);
}

// After the delete the list is empty, yet the setting still says "Old": with no row to hold,
// nothing replaces the stored selection. Compare the tests above, where a remaining row takes its
// place.
TEST_F(SettingsFilesScreensTest, DeleteAsksItsFixedQuestionAndTheListIsBuiltAgain) {
  std::ofstream(root_ + "/data/Settings/Old.ini") << "[FN]\n[Common]\n";
  Show(309);
  ASSERT_EQ(Rows(), std::vector<std::wstring>{L"Old"});
  Select(0);
  Press("Delete");
  EXPECT_EQ(BoxText(), L"Do you want to delete settings file");
  Yes();
  EXPECT_FALSE(std::filesystem::exists(root_ + "/data/Settings/Old.ini"));
  EXPECT_EQ(CurrentId(), 309);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Value(SettingsScreens::kSelectedNameSetting), L"Old") << "the selection is kept";
}

TEST_F(SettingsFilesScreensTest, ReplaceSavesOverTheSelectedFileAndAFailedSaveSaysNothing) {
  Settings::SetValue<std::wstring>(kMask, L"15", 1);
  std::ofstream(root_ + "/data/Settings/Old.ini") << "[FN]\n[Common]\n";
  Show(314);
  Select(0);
  Press("Replace");
  EXPECT_EQ(BoxText(), L"Do you want to replace existing file?\n(\"Old\")");
  Yes();
  EXPECT_NE(Read("data/Settings/Old.ini").find("elevation_mask=15"), std::string::npos);
  EXPECT_EQ(Value("Stng/Common/System/SettingsName"), L"Old");
  EXPECT_EQ(CurrentId(), 314);
  // A folder in the file's place: the save fails, and the list is shown again all the same.
  std::filesystem::create_directory(root_ + "/data/Settings/Dir.ini");
  // The name is written straight into the setting, since the list on the screen was filled before
  // the folder "Dir.ini" was made.
  Settings::SetValue<std::wstring>(SettingsScreens::kSelectedNameSetting, L"Dir", 1);
  Press("Replace");
  Yes();
  EXPECT_TRUE(Box().IsInvisible());
  // The folder still stands as a folder, so the failed save neither removed nor replaced what was
  // in its way.
  EXPECT_TRUE(std::filesystem::is_directory(root_ + "/data/Settings/Dir.ini"));
  EXPECT_EQ(CurrentId(), 314);
}

}  // namespace

// Checks the button widths of both screens against the list layout of the style in use, so the
// figures follow the style and are not fixed in pixels.
TEST_F(SettingsFilesScreensTest, TheButtonsShareTheHalfBesideTheSelectedRow) {
  struct Case {
    int screen;
    std::vector<std::wstring> captions;
  };
  for (const Case& c : {Case{309, {L"Recall", L"Rename", L"Delete"}}, Case{314, {L"Save New", L"Replace"}}}) {
    SCOPED_TRACE(c.screen);
    Show(c.screen);
    auto* screen = dynamic_cast<SettingsFilesScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    const StylesGen::ILayout list = screen->GetBuilder().GetControlTemplates().GetLayout_List();
    // Recall's three buttons each take a third of the half width less one gap, while the two of
    // Save each take the quarter width. With a half of 390 and a gap of 6, for example, a Recall
    // button would be 390 / 3 - 6 = 124 wide.
    const float width = c.screen == 309 ? list.GetButtonWidthHalf() * 0.33333334f - list.GetHorizontalGap()
                                        : list.GetButtonWidthQuarter();
    ASSERT_EQ(screen->GetButtons().size(), c.captions.size());
    for (std::size_t i = 0; i < c.captions.size(); ++i) {
      EXPECT_EQ(screen->GetButtons()[i]->GetCaption().ToWide(), c.captions[i]);
      EXPECT_FLOAT_EQ(screen->GetButtons()[i]->GetWidth(), width) << i;
    }
  }
}
