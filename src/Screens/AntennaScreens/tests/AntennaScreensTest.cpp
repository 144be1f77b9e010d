// The antenna screens over the real settings model, a temporary data folder with user antenna
// files and a small "antennas.db3" in the program folder.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "AntennaData/UserAntennas.h"
#include "AntennaTestDb.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Screens/AntennaScreens/CKP4AntennaScreen.h"
#include "Screens/AntennaScreens/CKP4ExternalAntennaScreen.h"
#include "Screens/AntennaScreens/CalibrateCommand.h"
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyPorts.h"
#include "AntennaScreensFixture.h"

namespace {

using namespace AntennaScreens;
namespace fs = std::filesystem;

// The number alone makes the Id, so it also decides which file the antenna is written to; the name
// is free. The one value fills the radius, the height and the offsets, except the north offset of
// L1: it is 1.5, so a test can tell it from the others.
UserAntenna MakeAntenna(int number, const std::wstring& name, double value = 0.0635) {
  UserAntenna antenna(L"USER_ANTENNA_" + std::to_wstring(number));
  antenna.Name = name;
  antenna.Radius = value;
  antenna.MeasurePointHeight = value;
  antenna.L1 = {true, 1.5, value, value};
  antenna.L2 = {true, value, value, value};
  antenna.L5 = {true, value, value, value};
  return antenna;
}

// The calibration facts are read through ready_ and input_: a test changes a member and the next
// query sees it, with no further call. The program folder starts without a database, so a test
// that does not call InstallDatabase runs in the state "no antennas.db3".
class AntennaScreensTest : public AntennaScreensWorld {
 protected:
  void SetUp() override {
    AntennaScreensWorld::SetUp();
    fs::create_directories(root_ + "/program");
    ready_ = true;
    input_ = 2;
    // Both lambdas hold this fixture's address, so they must be replaced before the fixture goes.
    SetCalibrationFacts({[this] { return ready_; }, [this] { return input_; }});
  }
  void TearDown() override {
    // The facts are dropped before the base takes its world down, so nothing run there can ask a
    // fixture that is being destroyed.
    SetCalibrationFacts({});
    AntennaScreensWorld::TearDown();
  }
  // KelvoGNSS first, the two partner brands by manufacturer, then the others; one internal.
  void InstallDatabase() {
    // The rows go in neither by group nor by alphabet, so the order the list test expects cannot
    // come from the table by chance.
    db_.AddKindsAndFrequencies();
    db_.AddAntenna("ZED100", 1.0, 60.0, "Zeta");
    db_.AddAntenna("DXL-A", 1.0, 61.0, "DXL");
    db_.AddAntenna("KELVO-1", 1.0, 62.0, "KelvoGNSS");
    db_.AddAntenna("AOAD/M_T", 0.0635, 63.0, "Alpha");
    db_.AddAntenna("BWX-B", 1.0, 64.0, "BWX");
    // The last argument marks it internal: it must stay out of the external list although its
    // maker's group comes first.
    db_.AddAntenna("KELVO-INT", 1.0, 65.0, "KelvoGNSS", 1);
    // The screens read this copy, not db_ itself. A later change to db_ reaches them only when the
    // file is copied again.
    fs::copy_file(db_.Path(), root_ + "/program/antennas.db3", fs::copy_options::overwrite_existing);
  }
  // Null while another screen is current. Column uses the result unchecked, so it may be called
  // only with the list on show.
  CKP4ExternalAntennaScreen* External() { return dynamic_cast<CKP4ExternalAntennaScreen*>(Current()); }
  // Reads the row model, not the drawn cells, so the third column gives its Ids although it is
  // almost without width. The cells read must be text items.
  std::vector<std::wstring> Column(int column) {
    std::vector<std::wstring> texts;
    const CGUITableModel& rows = External()->GetRows();
    for (int row = 0; row < rows.GetNumberOfRows(); ++row)
      texts.push_back(dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(row, column))->GetText().ToWide());
    return texts;
  }
  // Null when no screen is shown, when the id is unknown or when the object is of another type, so
  // a wrong T looks like a missing control.
  template <class T>
  T* Control(const std::string& id) {
    return Current() ? dynamic_cast<T*>(Current()->FindAutoTestObject(id)) : nullptr;
  }
  // The message shown (empty when none), and the box closed as the user closes it.
  std::wstring TakeMessage() {
    if (!MessageShown()) return L"";
    // The text is taken before the box is hidden; the run afterwards lets what the closing queued
    // finish, so that a following CurrentId() sees the settled screen.
    const std::wstring text = MessageText();
    window_->GetFirstMessageBox().Hide();
    RunUntilIdle();
    return text;
  }
  // "Delete" on the list, then the question's "Delete".
  void DeleteConfirmed() {
    Press("Delete");
    auto* question = dynamic_cast<CKP4MessageScreen*>(Current());
    // A failed assertion here leaves only this helper: the calling test goes on and fails at its
    // next check.
    ASSERT_NE(question, nullptr);
    Run(question->GetSecondButton()->GetCommand());
  }
  // A user antenna file as another program may write it: values with more digits than ours.
  void WriteUserFile(int number, const std::string& name, const std::string& value) {
    // The value goes in as text, past UserAntennas::Write, so the digits in the file are exactly
    // those the test gives.
    fs::create_directories(root_ + "/data/UserAntennas");
    std::ofstream file(UserFile(number));
    file << "[Id]\nId=USER_ANTENNA_" << number << "\nName=" << name << "\n[Phys]\nR=" << value << "\nMPH=" << value
         << "\n";
    // As in MakeAntenna, the north offset of L1 is 1.5 and differs from the rest: for "L1" band[1]
    // is '1', while "L2" and "L5" take the value.
    for (const char* band : {"L1", "L2", "L5"})
      file << "[" << band << "]\nexist=1\ndn=" << (band[1] == '1' ? "1.5" : value) << "\nde=" << value << "\ndu=" << value
           << "\n";
  }
  // Has to agree with the file name UserAntennas derives from the Id; number 3 gives
  // "USER_ANTENNA_3.ini". The tests use it to remove a file or to see whether it exists.
  std::string UserFile(int number) { return root_ + "/data/UserAntennas/USER_ANTENNA_" + std::to_string(number) + ".ini"; }

  AntennaTest::TempDatabase db_;
  bool ready_ = true;
  int input_ = 2;
};

// The refused cases with "Int", input 1 and a board not ready each break one condition and keep
// the other two, so each condition is shown to count by itself. Input 0 is there so that refusing
// only 1 does not pass.
TEST_F(AntennaScreensTest, CalibrateIsOfferedOnlyOnAReadyBoardWithTheExternalInputAndATypeOtherThanInt) {
  const struct {
    bool ready;
    int input;
    const wchar_t* type;
    bool offered;
  } cases[] = {{true, 2, L"Auto", true}, {true, 2, L"Ext", true}, {true, 2, L"Int", false},
               {true, 1, L"Ext", false}, {false, 2, L"Ext", false}, {true, 0, L"Auto", false}};
  for (const auto& c : cases) {
    ready_ = c.ready;
    input_ = c.input;
    Settings::SetValue<std::wstring>(kAntennaTypeSetting, c.type, Settings::kStoreAndMap);
    EXPECT_EQ(CalibrateCommand().CanExecute(), c.offered) << c.ready << " " << c.input;
  }
}

// Two routes lead to the button. A change of the type setting arrives through the command queue,
// with the clock standing still; the board's facts announce nothing and are asked for again at
// each refresh tick.
TEST_F(AntennaScreensTest, CalibrateFollowsTheTypeAtOnceAndTheInputWithinThreeSeconds) {
  Settings::SetValue<std::wstring>(kAntennaTypeSetting, L"Int", Settings::kStoreAndMap);
  Show(CKP4AntennaScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4AntennaScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetCalibrateButton()->IsGrayedOut());
  Settings::SetValue<std::wstring>(kAntennaTypeSetting, L"Ext", Settings::kStoreAndMap);
  RunUntilIdle();
  EXPECT_FALSE(screen->GetCalibrateButton()->IsGrayedOut());

  input_ = 1;  // the external antenna unplugged: seen at the next tick only
  RunUntilIdle();
  EXPECT_FALSE(screen->GetCalibrateButton()->IsGrayedOut());
  // Moving the clock runs nothing by itself; the step after it carries out the tick that has
  // become due.
  clock_.Advance(CKP4AntennaScreen::kRefreshMs);
  Step();
  EXPECT_TRUE(screen->GetCalibrateButton()->IsGrayedOut());
  input_ = 2;
  clock_.Advance(CKP4AntennaScreen::kRefreshMs);
  Step();
  EXPECT_FALSE(screen->GetCalibrateButton()->IsGrayedOut());
  ready_ = false;
  // Called directly, the refresh asks the facts at once, so the lost board shows without waiting
  // for a tick.
  screen->Refresh();
  EXPECT_TRUE(screen->GetCalibrateButton()->IsGrayedOut());
}

namespace {

// The heights read the measured height through the survey engine, as the program wires it.
class ModelSettings : public SURVEY::ISettingsAccess {
 public:
  std::wstring GetText(const std::string& path) override { return Settings::GetObjectById(path)->GetValue(); }
  void SetText(const std::string& path, const std::wstring& text) override {
    Settings::SetValue<std::wstring>(path, text, Settings::kStoreAndMap);
  }
  // Only the exact text "on" counts; anything else, empty text included, is off.
  bool IsOn(const std::string& path) override { return GetText(path) == L"on"; }
};

}  // namespace

// The texts of every label the screen holds, however deep.
void CollectLabelTexts(const CGUIObject* object, std::vector<std::wstring>& texts) {
  // Both casts are tried on every object, so a label that has children gives its own text first
  // and theirs after it. A null child fails both and is passed over.
  if (const auto* label = dynamic_cast<const CKP4LabelControl*>(object))
    texts.push_back(label->GetLabel()->GetText().ToWide());
  // Children are visited in their stored order, depth first, so the order of the texts follows the
  // way the screen was built.
  if (const auto* composite = dynamic_cast<const CGUICompositeObject*>(object))
    for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i)
      CollectLabelTexts(composite->GetChild(i), texts);
}

// A slant too short for the antenna in use goes out as measured; the screen shows only its rows.
TEST_F(AntennaScreensTest, AShortSlantAddsNoLineToTheScreen) {
  ModelSettings settings;
  SURVEY::SurveyEnvironment environment;
  environment.settings = &settings;
  // The environment keeps a pointer to the local settings object, so it has to be replaced before
  // this test's scope ends.
  SURVEY::SetSurveyEnvironment(environment);
  const auto set = [](const char* id, const wchar_t* value) {
    Settings::SetValue<std::wstring>(id, value, Settings::kStoreAndMap);
  };
  // No receiver in the survey engine: the external antenna's dimensions.
  set("Stng/Antenna/external/radius", L"80");
  set("Stng/Antenna/external/mph", L"30");
  set("Stng/Antenna/Orientation", L"Slant");
  set("Stng/Antenna/measured_height", L"0.05");
  Show(CKP4AntennaScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4AntennaScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // Walks the screen anew at each call, so the second check sees labels that a refresh might have
  // added.
  const auto labels = [screen] {
    std::vector<std::wstring> texts;
    CollectLabelTexts(screen, texts);
    return texts;
  };
  // The whole list is compared, so an extra line fails the test whatever its wording; a search for
  // one known warning text would miss others.
  EXPECT_EQ(labels(), std::vector<std::wstring>{L"Antenna Type:"});
  clock_.Advance(CKP4AntennaScreen::kRefreshMs);
  // The same check after a tick, since a line could also be added by the refresh and not by the
  // building of the screen.
  Step();
  EXPECT_EQ(labels(), std::vector<std::wstring>{L"Antenna Type:"});
  EXPECT_EQ(screen->FindAutoTestObject("SlantWarning"), nullptr);
  // A default environment takes the pointer to the local settings out of the survey engine.
  SURVEY::SetSurveyEnvironment(SURVEY::SurveyEnvironment());
}

// Checked both ways: "Ext" pressed after "Vertical" must leave the orientation, and "Slant"
// pressed after "Ext" must leave the type. One radio group shared by both would lose the earlier
// choice.
TEST_F(AntennaScreensTest, OrientationAndAntennaTypeAreSeparateChoices) {
  Show(CKP4AntennaScreen::kScreenId);
  Press("Vertical");
  Press("Ext");
  EXPECT_EQ(Value("Stng/Antenna/Orientation"), L"Vertical");
  EXPECT_EQ(Value(kAntennaTypeSetting), L"Ext");
  Press("Slant");
  EXPECT_EQ(Value(kAntennaTypeSetting), L"Ext");
  EXPECT_EQ(Control<CKP4ValueButtonControl>("External (if connected)")->GetValueText().ToWide(), L"Unknown Antenna");
  Press("External (if connected)");
  EXPECT_EQ(CurrentId(), CKP4ExternalAntennaScreen::kScreenId);
}

TEST_F(AntennaScreensTest, ListShowsUserAntennasThenTheDatabaseGroupsAndPreselectsWithoutWriting) {
  InstallDatabase();
  ASSERT_TRUE(UserAntennas::Write(MakeAntenna(2, L"My Ant")));
  // Name and Id disagree on purpose: "UNKNOWN" matches no row, so only the name can lead to the
  // preselected one.
  Settings::SetValue<std::wstring>(kNameSetting, L"BWX-B", Settings::kStoreAndMap);
  Settings::SetValue<std::wstring>(kIdSetting, L"UNKNOWN", Settings::kStoreAndMap);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  ASSERT_NE(External(), nullptr);
  // The user antenna stands before every database row, and KELVO-INT is missing because it is
  // internal.
  EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"My Ant", L"KELVO-1", L"BWX-B", L"DXL-A", L"AOAD/M_T", L"ZED100"}));
  EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"User", L"KelvoGNSS", L"BWX", L"DXL", L"Alpha", L"Zeta"}));
  EXPECT_EQ(Column(2).front(), L"USER_ANTENNA_2");
  // User antennas are told from database ones by the colour of their text.
  const auto* user = dynamic_cast<const CKP4ModelItemText*>(External()->GetRows().GetItem(0, 0));
  EXPECT_EQ(user->GetColor(), (StyleColor::FromStyle({192, 0, 0, 255})));
  // The same order as the three statements give straight from the database.
  EXPECT_EQ(db_.Value("select group_concat(Id) from (select Id from tab_Antennas where Manufacturer='KelvoGNSS' and "
                      "Internal=0)"),
            "KELVO-1");
  // Counted from zero: My Ant is 0, KELVO-1 is 1 and BWX-B is 2.
  EXPECT_EQ(External()->GetPreselectedRow(), 2);
  EXPECT_EQ(Value(kIdSetting), L"UNKNOWN");  // shown, not yet chosen

  // Choosing a row, unlike preselecting it, writes both the name and the Id at once, before
  // "Select" is pressed.
  External()->GetList()->SelectRow(0);
  EXPECT_EQ(Value(kNameSetting), L"My Ant");
  EXPECT_EQ(Value(kIdSetting), L"USER_ANTENNA_2");
  const ColumnModelPtr& columns = External()->GetList()->GetColumnModel();
  ASSERT_GT(columns->totalWidth, 100);
  // Each floor drops less than one unit, so less than two remain for the Id column: a total of 401
  // gives 320 and 80 and leaves 1. The Ids stay in the model but are practically unseen.
  EXPECT_FLOAT_EQ(columns->GetColumnWidth(0), std::floor(columns->totalWidth * 0.8f));
  EXPECT_FLOAT_EQ(columns->GetColumnWidth(1), std::floor(columns->totalWidth * 0.2f));
  EXPECT_LT(columns->GetColumnWidth(2), 2);

  // The style's plain vertical gap stands between the button row and the list.
  const GridLayout& grid = External()->GetBuilder().GetGrid();
  ASSERT_EQ(grid.GetRows().size(), 2u);
  // The first control of the first grid row stands for the button row; its lower edge plus the gap
  // must be the list's upper edge.
  const CGUIObject* name = grid.GetRows().begin()->second.front().control;
  EXPECT_FLOAT_EQ(External()->GetList()->GetRelYPos(),
                  name->GetRelYPos() + name->GetHeight() + grid.Metrics().GetVerticalGap());
}

// The measures are staged rounded, the offsets with the digits needed to get the same double back.
// 0.0635 therefore becomes "0.1" as radius and "0.063500000000000001" as offset, while 1.5 stays
// "1.5" because it is exact in binary.
TEST_F(AntennaScreensTest, SelectStagesUserMeasuresWithOneDecimalAndOffsetsWithSeventeenDigits) {
  InstallDatabase();
  WriteUserFile(2, "My Ant", "0.0635");
  // The antenna screen is shown first so that the history holds a screen for "Select" to go back
  // to; the tests below open the list in the same way.
  Show(CKP4AntennaScreen::kScreenId);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  External()->GetList()->SelectRow(0);
  Press("Select");
  EXPECT_EQ(CurrentId(), CKP4AntennaScreen::kScreenId);
  EXPECT_EQ(Value(kRadiusSetting), L"0.1");
  EXPECT_EQ(Value(kHeightSetting), L"0.1");
  EXPECT_EQ(Value(OffsetSetting(0, "North")), L"1.5");
  EXPECT_EQ(Value(OffsetSetting(0, "East")), L"0.063500000000000001");

  Show(CKP4ExternalAntennaScreen::kScreenId);
  // The user antenna takes row 0, so KELVO-1, BWX-B and DXL-A are rows 1 to 3 and this one is row
  // 4.
  External()->GetList()->SelectRow(4);  // AOAD/M_T
  Press("Select");
  EXPECT_EQ(CurrentId(), CKP4AntennaScreen::kScreenId);
  EXPECT_EQ(Value(kIdSetting), L"AOAD/M_T");
  EXPECT_EQ(Value(kRadiusSetting), L"120.5");
  EXPECT_EQ(Value(OffsetSetting(0, "North")), L"0.063500000000000001");
  EXPECT_EQ(Value(OffsetSetting(0, "Up")), L"63");
  // The choice must be in the settings file as well, not only in the model.
  EXPECT_NE(Ini().find("AOAD/M_T"), std::string::npos);
}

TEST_F(AntennaScreensTest, SelectOfAnAntennaTheDatabaseLacksIsRefusedAndPutsTheShownOneBack) {
  InstallDatabase();
  Show(CKP4AntennaScreen::kScreenId);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  // There is no user antenna here, so row 1 is BWX-B, after KELVO-1 in row 0.
  External()->GetList()->SelectRow(1);
  db_.Exec("delete from tab_Antennas where Id='BWX-B'");
  // The list was read before this copy and still shows the row; the database that "Select" reads
  // no longer has it.
  fs::copy_file(db_.Path(), root_ + "/program/antennas.db3", fs::copy_options::overwrite_existing);
  Press("Select");
  EXPECT_EQ(CurrentId(), CKP4ExternalAntennaScreen::kScreenId);
  EXPECT_NE(TakeMessage(), L"");
  // Choosing the row had already staged BWX-B. The refusal must undo that for the Id and the name
  // together, and the radius must still be the one from before.
  EXPECT_EQ(Value(kIdSetting), L"UNKNOWN");
  EXPECT_EQ(Value(kNameSetting), L"Unknown Antenna");
  EXPECT_EQ(Value(kRadiusSetting), L"100");
}

// Without the database file there is nothing to stage: the chosen Id is committed, the measures
// stay as they were and the screen goes back.
TEST_F(AntennaScreensTest, SelectWithoutTheDatabaseFileCommitsTheChoiceAndGoesBack) {
  InstallDatabase();
  Show(CKP4AntennaScreen::kScreenId);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  External()->GetList()->SelectRow(1);
  // Removed only after the list was filled, as otherwise there would be no row to choose. A
  // missing file lets the choice through, whereas a file without the antenna refuses it.
  fs::remove(root_ + "/program/antennas.db3");
  Press("Select");
  EXPECT_EQ(CurrentId(), CKP4AntennaScreen::kScreenId);
  EXPECT_EQ(TakeMessage(), L"");
  EXPECT_EQ(Value(kIdSetting), L"BWX-B");
  EXPECT_EQ(Value(kRadiusSetting), L"100");
  EXPECT_NE(Ini().find("BWX-B"), std::string::npos);
}

TEST_F(AntennaScreensTest, ReadFailureEditOfADatabaseAntennaAndDeleteAreRefusedOrActOnUserFilesOnly) {
  InstallDatabase();
  ASSERT_TRUE(UserAntennas::Write(MakeAntenna(3, L"Mast")));
  Show(CKP4AntennaScreen::kScreenId);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  // Mast is a user antenna and takes row 0, so row 1 is KELVO-1 from the database.
  External()->GetList()->SelectRow(1);
  Press("Edit");
  EXPECT_EQ(CurrentId(), CKP4ExternalAntennaScreen::kScreenId);
  EXPECT_NE(TakeMessage().find(L"You can edit only user defined antennas!"), std::wstring::npos);

  // A database Id names no file: nothing goes. The delete switches to this screen, which cuts
  // the question out of the history; the question's back step then returns to the antenna screen.
  DeleteConfirmed();
  EXPECT_EQ(CurrentId(), CKP4AntennaScreen::kScreenId);
  // Deleting with a database Id chosen must not fall back on the user file that happens to be
  // there.
  EXPECT_TRUE(fs::exists(UserFile(3)));
  Show(CKP4ExternalAntennaScreen::kScreenId);

  External()->GetList()->SelectRow(0);
  fs::remove(UserFile(3));  // gone since the list was read
  Press("Select");
  EXPECT_EQ(CurrentId(), CKP4ExternalAntennaScreen::kScreenId);
  EXPECT_NE(TakeMessage().find(L"Can't load antenna information!"), std::wstring::npos);
  // The file is written back so that the delete has something to remove. No row is chosen again:
  // the delete has to find number 3 from the choice made before the refused "Select".
  ASSERT_TRUE(UserAntennas::Write(MakeAntenna(3, L"Mast")));
  DeleteConfirmed();
  EXPECT_EQ(CurrentId(), CKP4AntennaScreen::kScreenId);
  EXPECT_FALSE(fs::exists(UserFile(3)));
  Show(CKP4ExternalAntennaScreen::kScreenId);
  // The list is read anew when its screen is shown, so the deleted Mast is gone and the first
  // database row moves up.
  EXPECT_EQ(Column(0).front(), L"KELVO-1");
}

// The two refusals name their place as they stand, whatever the language file translates; the
// list is nine rows without a header row.
TEST_F(AntennaScreensTest, RefusalsShowTheirTextsAsTheyStandOverAHeaderlessList) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  // Both refusals get a translation, so a message that was looked up in the language file would
  // read "Fehler A" or "Fehler B" and fail the checks at the end.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("External Antenna",
                                                                Entry("Can't load antenna information!", "Fehler A") +
                                                                    Entry("You can edit only user defined antennas!",
                                                                          "Fehler B"))));
  // The provider's kind outlives this test, so it is remembered here and set back before the
  // checks.
  const int kind = Localization::GetProviderHolder().GetKind();
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  InstallDatabase();
  ASSERT_TRUE(UserAntennas::Write(MakeAntenna(3, L"Mast")));
  Show(CKP4AntennaScreen::kScreenId);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  std::wstring edit, select;
  float height = 0, rows = 0;
  // A plain condition instead of an assertion: an early return would skip the clean-up and leave
  // the translated texts and the provider's kind to the tests that follow. The results are
  // collected in locals and judged after it.
  if (External()) {
    height = External()->GetList()->GetHeight();
    rows = External()->GetList()->HeightFor(9, false);
    External()->GetList()->SelectRow(1);
    Press("Edit");
    edit = TakeMessage();
    External()->GetList()->SelectRow(0);
    fs::remove(UserFile(3));
    Press("Select");
    select = TakeMessage();
  }
  // An unknown language reads no file and so keeps the loaded texts: an empty file clears them.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n"));
  GetStringResourceProvider()->SetLanguage(L"");
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  GetStringResourceProvider()->SetLanguage(L"");
  Localization::GetProviderHolder().SetKind(kind);
  EXPECT_NE(edit.find(L"You can edit only user defined antennas!"), std::wstring::npos) << Util::WideToUtf8(edit);
  EXPECT_NE(select.find(L"Can't load antenna information!"), std::wstring::npos) << Util::WideToUtf8(select);
  // If the list screen did not open, both heights would still be 0 and the comparison below would
  // hold; this check rules that out.
  EXPECT_GT(rows, 0);
  EXPECT_FLOAT_EQ(height, rows);
}

// Without "antennas.db3" and without user antennas the list is empty; "Select", "Edit" and
// "Delete" still act on the staged Id: the unknown antenna is committed as it stands (there is
// no database to refuse it), and the delete asks and removes nothing.
TEST_F(AntennaScreensTest, AnEmptyListLeavesTheRowCommandsActingOnTheStagedId) {
  Show(CKP4AntennaScreen::kScreenId);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  ASSERT_NE(External(), nullptr);
  ASSERT_EQ(External()->GetRows().GetNumberOfRows(), 0);
  // Kept to show at the end that none of the three commands changed the staged antenna.
  const std::wstring id = Value(kIdSetting);
  const std::wstring name = Value(kNameSetting);
  for (const char* button : {"Select", "Edit", "Delete", "Add"}) {
    ASSERT_NE(Control<CKP4ButtonControl>(button), nullptr) << button;
    // The row commands stay pressable although there is no row; the rest of the test relies on
    // that.
    EXPECT_FALSE(Control<CKP4ButtonControl>(button)->IsGrayedOut()) << button;
  }
  Press("Select");
  EXPECT_EQ(CurrentId(), CKP4AntennaScreen::kScreenId);
  EXPECT_EQ(TakeMessage(), L"");
  Show(CKP4ExternalAntennaScreen::kScreenId);
  Press("Edit");
  EXPECT_EQ(CurrentId(), CKP4ExternalAntennaScreen::kScreenId);
  EXPECT_NE(TakeMessage().find(L"You can edit only user defined antennas!"), std::wstring::npos);
  DeleteConfirmed();
  EXPECT_EQ(CurrentId(), CKP4AntennaScreen::kScreenId);
  EXPECT_EQ(TakeMessage(), L"");
  EXPECT_EQ(Value(kIdSetting), id);
  EXPECT_EQ(Value(kNameSetting), name);
}

// A number is taken only if its name and its Id are both free. Number 0 proposes the bare "User
// Antenna", higher ones add the number. With Mast as number 0 the name is free but the Id is not;
// with "User Antenna" as number 5 it is the other way round. Both lead to number 1.
TEST(AntennaNameProposal, TakesTheFirstNumberWhoseNameAndIdAreFree) {
  const struct {
    std::vector<UserAntenna> antennas;
    const wchar_t* name;
    const wchar_t* id;
  } cases[] = {
      {{}, L"User Antenna", L"USER_ANTENNA_0"},
      {{MakeAntenna(0, L"User Antenna"), MakeAntenna(1, L"User Antenna 1")}, L"User Antenna 2", L"USER_ANTENNA_2"},
      // Renamed: the file of number 0 must not be overwritten.
      {{MakeAntenna(0, L"Mast")}, L"User Antenna 1", L"USER_ANTENNA_1"},
      {{MakeAntenna(5, L"User Antenna")}, L"User Antenna 1", L"USER_ANTENNA_1"},
  };
  for (const auto& c : cases) {
    std::wstring name, id;
    ASSERT_TRUE(ProposeName(c.antennas, name, id));
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(id, c.id);
  }
  std::vector<UserAntenna> full;
  // None of these names equals a proposal, so it is the Ids 0 to 99 alone that use up the numbers.
  for (int n = 0; n < 100; ++n) full.push_back(MakeAntenna(n, L"Antenna " + std::to_wstring(n)));
  std::wstring name = L"kept", id = L"kept";
  EXPECT_FALSE(ProposeName(full, name, id));
  // A failed search leaves the caller's name as it was.
  EXPECT_EQ(name, L"kept");
}

TEST_F(AntennaScreensTest, AddProposesANameRefusesBadInputAndWritesTheStagedAntenna) {
  ASSERT_TRUE(UserAntennas::Write(MakeAntenna(0, L"Mast")));
  Show(CKP4AntennaScreen::kScreenId);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  Press("Add");
  ASSERT_EQ(CurrentId(), 253);
  EXPECT_EQ(Value(kNameSetting), L"User Antenna 1");
  EXPECT_EQ(Value(kIdSetting), L"USER_ANTENNA_1");

  // Back from an offset screen the typed name stays.
  Settings::SetValue<std::wstring>(kNameSetting, L"Pole", Settings::kDeferChange);
  // If coming back ran the proposal again, the typed "Pole" would be overwritten with "User
  // Antenna 1".
  Press("L1 Offset");
  ASSERT_EQ(CurrentId(), 257);
  Run(CGUICommandPtr(new Commands::BackScreenCommand));
  ASSERT_EQ(CurrentId(), 253);
  EXPECT_EQ(Value(kNameSetting), L"Pole");

  // An existing name is refused without a word; a value that is not a number is said.
  const struct {
    const char* setting;
    const wchar_t* value;
    bool said;
  } bad[] = {{kNameSetting, L"Mast", false},
             {kRadiusSetting, L"abc", true},
             {"Stng/Antenna/external/L5offset/DegAll/Up", L"x", true}};
  for (const auto& c : bad) {
    // The old value is kept and put back after each round, so every case is refused for its own
    // bad value and not for one left by the case before.
    const std::wstring old = Value(c.setting);
    Settings::SetValue<std::wstring>(c.setting, c.value, Settings::kDeferChange);
    // The right key of the bottom line is the one that saves.
    Run(Current()->GetBottomLineButtons().right.command);
    EXPECT_EQ(CurrentId(), 253) << c.setting;
    EXPECT_EQ(TakeMessage() != L"", c.said) << c.setting;
    // Nothing may be written before all checks have passed, so the file of the proposed Id must
    // not exist yet.
    EXPECT_FALSE(fs::exists(UserFile(1))) << c.setting;
    Settings::SetValue<std::wstring>(c.setting, old, Settings::kDeferChange);
  }
  Settings::SetValue<std::wstring>(kRadiusSetting, L"80.5", Settings::kDeferChange);
  Run(Current()->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), CKP4ExternalAntennaScreen::kScreenId);
  // The Id is empty and the fields are unset on purpose: what is checked below has to come from
  // the file.
  UserAntenna stored{std::wstring()};
  ASSERT_TRUE(UserAntennas::Read(L"USER_ANTENNA_1", stored));
  EXPECT_EQ(stored.Name, L"Pole");
  EXPECT_DOUBLE_EQ(stored.Radius, 80.5);
  // Neither offset was typed in this test; they are the staged values the add screen worked with,
  // written along with the typed ones.
  EXPECT_DOUBLE_EQ(stored.L1.Du, 123.0);
  EXPECT_DOUBLE_EQ(stored.L1.Dn, 0.0);
}

// The north offset of L1 is 1.5 in the file, while a newly added antenna gets 0. Saving an edit of
// another value must carry it through and not write the new antenna's zero.
TEST_F(AntennaScreensTest, EditKeepsTheNorthOffsetOfTheFile) {
  ASSERT_TRUE(UserAntennas::Write(MakeAntenna(4, L"Rover")));
  Show(CKP4AntennaScreen::kScreenId);
  Show(CKP4ExternalAntennaScreen::kScreenId);
  External()->GetList()->SelectRow(0);
  Press("Edit");
  ASSERT_EQ(CurrentId(), 255);
  // The name at opening is staged apart from the one that can be edited. The save below keeps the
  // name and goes through, although adding refuses a name that exists.
  EXPECT_EQ(Value(kNameOriginalSetting), L"Rover");
  Settings::SetValue<std::wstring>(kHeightSetting, L"12.5", Settings::kDeferChange);
  Run(Current()->GetBottomLineButtons().right.command);
  UserAntenna stored{std::wstring()};
  ASSERT_TRUE(UserAntennas::Read(L"USER_ANTENNA_4", stored));
  EXPECT_DOUBLE_EQ(stored.L1.Dn, 1.5);
  EXPECT_DOUBLE_EQ(stored.MeasurePointHeight, 12.5);
}

TEST_F(AntennaScreensTest, InternalOffsetsAreReadOnlyAndExternalOnesOpenTheirEditor) {
  Show(260);
  auto* radius = Control<CKP4ValueButtonControl>("Radius");
  ASSERT_NE(radius, nullptr);
  EXPECT_TRUE(radius->IsGrayedOut());
  // The empty first row touches the radius row; the value rows stand the large gap apart.
  {
    const GridLayout& grid = Current()->GetBuilder().GetGrid();
    auto* offset = Control<CKP4ButtonControl>("L1 Offset");
    auto* height = Control<CKP4ValueButtonControl>("Measured Vertical Height Offset");
    ASSERT_NE(offset, nullptr);
    ASSERT_NE(height, nullptr);
    const float large = grid.Metrics().GetVerticalGapLarge();
    // If the two gaps were equal, the position checks below could not tell which one the rows use.
    ASSERT_GT(large, grid.Metrics().GetVerticalGap());
    EXPECT_FLOAT_EQ(offset->GetRelYPos(), radius->GetRelYPos() + radius->GetHeight() + large);
    EXPECT_FLOAT_EQ(height->GetRelYPos(), offset->GetRelYPos() + offset->GetHeight() + large);
    EXPECT_FLOAT_EQ(grid.GetRowGap(grid.GetRows().begin()->first), grid.Metrics().GetVerticalGapZero());
  }
  // Both value buttons wear the template a value button gets when none is named.
  {
    // Added only after the positions were checked, since one more button may change the grid. It
    // serves as the pattern: the other buttons must share its very style group, which is why
    // addresses are compared.
    CKP4ValueButtonControl* plain = Current()->GetBuilder().AddValueButtonWithTemplate(
        Localization::TranslatedText(L"probe"), "Stng/Antenna/internal/radius", 0, nullptr);
    for (const char* id : {"Radius", "Measured Vertical Height Offset"}) {
      SCOPED_TRACE(id);
      auto* button = Control<CKP4ValueButtonControl>(id);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(&button->GetStyleGroup(), &plain->GetStyleGroup());
    }
  }
  // The board's lookup writes the radius while the screen is shown: the button follows the
  // value and still takes no press.
  Settings::SetValue<std::wstring>("Stng/Antenna/internal/radius", L"71.5", 0);
  RunUntilIdle();
  // Found at position 0, so the text must begin with the number; a unit may follow it.
  EXPECT_EQ(radius->GetValueText().ToWide().find(L"71.5"), 0u) << radius->GetValueText().ToWide();
  EXPECT_TRUE(radius->IsGrayedOut());
  EXPECT_TRUE(radius->IsDisabled());
  // A press on the disabled button must open no editor, so the screen stays.
  Press("Radius");
  EXPECT_EQ(CurrentId(), 260);
  Press("L1 Offset");
  ASSERT_EQ(CurrentId(), 261);
  auto* ten = Control<CKP4ValueButtonControl>("10");
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->GetValueText().ToWide(), L"7.2");  // the catalogue's "+7.2" in the view's format
  for (const char* id : {"All", "05", "45", "90"}) EXPECT_TRUE(Control<CKP4ValueButtonControl>(id)->IsGrayedOut());
  Press("45");
  EXPECT_EQ(CurrentId(), 261);

  // The external counterpart with the same button ids. It is enough that the press leaves this
  // screen; which editor opens is not checked.
  Show(257);
  EXPECT_FALSE(Control<CKP4ValueButtonControl>("45")->IsGrayedOut());
  Press("45");
  EXPECT_NE(CurrentId(), 257);
}

}  // namespace

namespace {

// The definitions screen writes its relation into the bottom line; the internal offset screens,
// whose buttons never take the focus, come next with a bar of their own, never with that text.
TEST_F(AntennaScreensTest, TheDefinitionsRelationStaysWithItsScreen) {
  // The bar belongs to the window and is shared by the screens, so a text that one of them leaves
  // there would appear under the next.
  CKP4BottomLine* bar = window_->GetBottomLine();
  ASSERT_NE(bar, nullptr);
  Show(254);
  EXPECT_EQ(bar->GetCaption().ToWide(), L"Antenna Height = Vertical Height + Height Offset + Phase Center Offset");
  for (int id : {261, 262, 263}) {
    SCOPED_TRACE(id);
    // Shown again in every round: after the first one the caption is already empty, and the later
    // screens would pass without having cleared anything.
    Show(254);
    Show(id);
    EXPECT_EQ(bar->GetCaption().ToWide(), L"");
  }
}

}  // namespace
