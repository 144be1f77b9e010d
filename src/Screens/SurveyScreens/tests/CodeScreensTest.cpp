// The feature-code screens over real "Code.db3"/"CodeAttr.db3": creating and editing codes with
// their refusals, the code browser's pages, fields and actions, the category filter, the list of
// earlier attribute values, and the Code screen.

#include <gtest/gtest.h>

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "ScreenModel/Codes/CodeAttrModel.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "Screens/SurveyScreens/AttrValueListScreen.h"
#include "Screens/SurveyScreens/BaseModifyCodeScreen.h"
#include "Screens/SurveyScreens/CodeScreen.h"
#include "Screens/SurveyScreens/PagedCells.h"
#include "Screens/SurveyScreens/SelectCategoryScreen.h"
#include "Screens/SurveyScreens/SelectCodeScreen.h"
#include "Screens/SurveyScreens/tests/SurveyScreensFixture.h"

// A form is a set of settings under a prefix: the tests write it, open the screen that works on it
// and run the command of its bottom button. The outcome is then read from the places that must
// agree: the database file, the code model, the settings and the id of the current screen. SetUp
// opens a plain screen first, so that a screen that finishes has an opener to return to, while a
// refusal shows by staying where it was. The database files and the models are shared by the
// tests, so codes are added only when missing, and a changed category filter is set back to all.
bool ModifyCodeScreensRegistered();
bool SelectCodeScreenRegistered();
bool SelectCategoryScreenRegistered();
bool AttrValueListScreenRegistered();
bool CodeScreenRegistered();

namespace {

using namespace SurveyScreensTesting;

// Creating and editing keep their forms under separate prefixes, so the one never overwrites the
// other. They are held as std::string so that a key can be made with a plus sign.
const std::string kCreated = BaseModifyCodeScreen::kCreatedPrefix;
const std::string kEdited = BaseModifyCodeScreen::kEditedPrefix;

// Registered while the statics are set up. The second one is the opener that the tests expect to
// come back to.
const bool standIns[] = {RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                         RegisterScreen(kPlainC, L"Opener", &CreateScreen<DummyScreen>, 8, 0)};

SCREEN_MODEL::CodeModel& Codes() { return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>(); }
SCREEN_MODEL::CodeAttrModel& Attributes() {
  return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeAttrModel>();
}

class CodeScreensTest : public SurveyScreensTest {
 protected:
  // Checks that the screens under test and the opener are registered, then shows the opener. A
  // test that finds kPlainC current at its end has therefore seen its screen close.
  void SetUp() override {
    SurveyScreensTest::SetUp();
    ASSERT_TRUE(ModifyCodeScreensRegistered() && SelectCodeScreenRegistered() && SelectCategoryScreenRegistered() &&
                AttrValueListScreenRegistered() && CodeScreenRegistered() && standIns[1]);
    Show<DummyScreen>(kPlainC);
  }
  // The form: name, then attribute names by slot (1-based) with their values.
  static void Form(const std::string& prefix, const std::wstring& name,
                   const std::vector<std::pair<std::wstring, std::wstring>>& attributes) {
    // Writes the settings only and touches no screen. A screen already open keeps the rows it was
    // built with, while its store command takes the settings as they are when it runs.
    Set(prefix + "CodeName", name);
    Set(prefix + "Symbol", L"3");
    // Goes over all slots and not just those given, so that names and values of an earlier form
    // are blanked. Entry 0 goes to AttrName_1 and AttrValue_1; entries beyond the last slot are
    // ignored.
    for (std::size_t i = 0; i < CodeRecord::kAttributes; ++i) {
      const auto attribute = i < attributes.size() ? attributes[i] : std::pair<std::wstring, std::wstring>();
      Set(prefix + "AttrName_" + std::to_string(i + 1), attribute.first);
      Set(prefix + "AttrValue_" + std::to_string(i + 1), attribute.second);
    }
  }
  // Asks the file and not the model, so a code held only in memory counts as 0. A count gives one
  // row even when nothing matches, so the first element is there.
  static std::string Count(const std::string& name) {
    return CodeRows("Code.db3", "SELECT count(*) FROM Code WHERE Name = '" + name + "'").at(0);
  }
  static void Library(const std::string& name, const std::string& category = "") {
    // A code that is already there stays as it is, with the category and attributes it got
    // earlier. Tests that need a certain category therefore use names of their own.
    if (Codes().FindCode(name, nullptr)) return;
    _CodeNS_::Code code;
    code.SetName(name);
    code.SetSymbol("5");
    code.SetNumber(40);
    code.SetCategory(category);
    // In a helper, a failed ASSERT leaves only the helper: the failure is recorded and the calling
    // test goes on.
    ASSERT_TRUE(Codes().AddCode(code));
  }
};

TEST_F(CodeScreensTest, CreateStoresTheCodeOnceAndClearsTheForm) {
  // The code files are the process's: a repeated run starts without the code this one creates.
  Codes().DeleteCode("SHED");
  ASSERT_EQ(Count("SHED"), "0");
  auto* screen = Show<CreateCodeScreen>(CreateCodeScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // Written after the screen was shown, which works because the command reads the form from the
  // settings when it runs.
  Form(kCreated, L"SHED", {{L"Height", L""}});
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_EQ(CodeRows("Code.db3", "SELECT Symbol, Attribute_Name_1 FROM Code WHERE Name = 'SHED'"),
            std::vector<std::string>{"3|Height"});
  EXPECT_EQ(CurrentId(), kPlainC) << "back to the opener";
  // A stored code also becomes the current one.
  EXPECT_EQ(Codes().GetCurrentCodeName(), "SHED");
  EXPECT_EQ(Value(kCreated + "CodeName"), L"") << "the next form starts empty";

  // The same name again is refused, and the form stays for correcting.
  screen = Show<CreateCodeScreen>(CreateCodeScreen::kScreenId);
  Form(kCreated, L"SHED", {{L"Width", L""}});
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"Code with such name is already exist");
  // The refused form had another attribute, yet the file still holds one SHED: nothing was added
  // beside it.
  EXPECT_EQ(Count("SHED"), "1");
  EXPECT_EQ(CurrentId(), CreateCodeScreen::kScreenId);
  EXPECT_EQ(Value(kCreated + "CodeName"), L"SHED");
}

TEST_F(CodeScreensTest, TheNameCheckWinsAndOnlyNamedAttributesMustDiffer) {
  // Has to be in the library before the table runs, since the first case is refused for this name.
  Library("KERB");
  struct Case {
    const wchar_t* name;
    std::vector<std::pair<std::wstring, std::wstring>> attributes;
    const wchar_t* refusal;  // empty: accepted
  };
  // The first case breaks both rules and gets the name's refusal, so the name is checked first.
  // Blank attribute names may repeat, and the two blanks of the third case don't count, only its
  // two A's. Names differing in case are different, and a code name of three spaces passes because
  // only the empty one is refused.
  const Case cases[] = {
      {L"KERB", {{L"A", L""}, {L"", L""}, {L"A", L""}}, L"Code with such name is already exist"},
      {L"GATE", {{L"A", L""}, {L"", L""}, {L"A", L""}}, L"Code attributes must have different names"},
      {L"GATE", {{L"", L""}, {L"A", L""}, {L"", L""}, {L"A", L""}}, L"Code attributes must have different names"},
      {L"GATE", {}, L""},
      {L"GATE", {{L"a", L""}, {L"A", L""}}, L""},
      {L"", {{L"A", L""}}, L"Code name must not be empty"},
      {L"   ", {}, L""},
  };
  for (const Case& c : cases) {
    // CheckForm works on the settings alone, so no screen is opened. It returns the refusal's
    // text, or an empty string when the form is accepted.
    Form(kCreated, c.name, c.attributes);
    EXPECT_EQ(BaseModifyCodeScreen::CheckForm(kCreated, BaseModifyCodeScreen::Mode::kCreate), c.refusal)
        << c.name << " with " << c.attributes.size();
  }
  // In the editor only the attribute names count: the code's own name exists by design, and a
  // form without one edits nothing.
  Form(kEdited, L"KERB", {{L"A", L""}, {L"B", L""}});
  // KERB is in the library, so the same name under kCreate would be refused.
  EXPECT_EQ(BaseModifyCodeScreen::CheckForm(kEdited, BaseModifyCodeScreen::Mode::kEdit), L"");
  Form(kEdited, L"", {{L"A", L""}});
  EXPECT_EQ(BaseModifyCodeScreen::CheckForm(kEdited, BaseModifyCodeScreen::Mode::kEdit), L"");
  Form(kEdited, L"", {{L"A", L""}, {L"A", L""}});
  EXPECT_EQ(BaseModifyCodeScreen::CheckForm(kEdited, BaseModifyCodeScreen::Mode::kEdit),
            L"Code attributes must have different names");
}

// The form's attribute rows stand the grid's small gap apart, the value the grid's gap beside its
// name; the slots are compacted when the rows are built, the code stored as the form then holds.
TEST_F(CodeScreensTest, TheAttributeRowsKeepTheGridsGapsAndCreateStoresTheSlotsAsTheyStand) {
  Codes().DeleteCode("BENCH");
  // Written before the screen is shown this time, since the rows are built from it.
  Form(kCreated, L"BENCH", {{L"Colour", L"Red"}});
  auto* screen = Show<CreateCodeScreen>(CreateCodeScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  const auto& names = screen->GetAttributeNameButtons();
  const auto& values = screen->GetAttributeValueButtons();
  ASSERT_EQ(names.size(), 5u);
  const StylesGen::ILayout& layout = screen->GetBuilder().GetLayout();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The expected place is the name's left edge plus its width plus the gap, so the check holds
    // for whatever sizes the layout gives.
    EXPECT_FLOAT_EQ(values[i]->GetRelXPos(), names[i]->GetRelXPos() + names[i]->GetWidth() + layout.GetHorizontalGap())
        << i;
    if (i > 0) {
      EXPECT_FLOAT_EQ(names[i]->GetRelYPos(), names[i - 1]->GetRelYPos() + names[i - 1]->GetHeight() +
                                                   layout.GetVerticalGapSmall())
          << i;
    }
  }
  // Slot 1 emptied after the rows were built: the code keeps "Colour" in slot 2.
  Set(kCreated + "AttrName_1", L"");
  Set(kCreated + "AttrName_2", L"Colour");
  Run(screen->GetBottomLineButtons().right.command);
  // The columns come back joined by a bar, so "|Colour" is an empty first slot and Colour in the
  // second. Storing doesn't compact the slots again.
  EXPECT_EQ(CodeRows("Code.db3", "SELECT Attribute_Name_1, Attribute_Name_2 FROM Code WHERE Name = 'BENCH'"),
            std::vector<std::string>{"|Colour"});
  Codes().DeleteCode("BENCH");
}

// Of the slots blank, Material, blank and Height, the two named ones move to rows 1 and 2 in their
// order. The value "lost" has no name and is dropped, not passed on to a neighbour.
TEST_F(CodeScreensTest, AttributesInLaterSlotsMoveUpWithTheirValues) {
  Form(kCreated, L"POST", {{L"", L""}, {L"Material", L"Oak"}, {L"", L"lost"}, {L"Height", L"2"}});
  auto* screen = Show<CreateCodeScreen>(CreateCodeScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  const auto& names = screen->GetAttributeNameButtons();
  const auto& values = screen->GetAttributeValueButtons();
  EXPECT_EQ(names[0]->GetCaption().ToWide(), L"Material");
  EXPECT_EQ(values[0]->GetCaption().ToWide(), L"Oak");
  EXPECT_EQ(names[1]->GetCaption().ToWide(), L"Height");
  EXPECT_EQ(values[1]->GetCaption().ToWide(), L"2");
  // A row without an attribute shows this caption, and its value button is greyed out because
  // there is nothing to give a value to.
  EXPECT_EQ(names[2]->GetCaption().ToWide(), L"< E M P T Y >");
  EXPECT_TRUE(values[2]->IsGrayedOut());
  EXPECT_FALSE(values[1]->IsGrayedOut());
}

TEST_F(CodeScreensTest, EditOffersKnownValuesAndKeepsTheNameWhileCreateAlwaysTypes) {
  Library("BENCH");
  // Earlier values are kept by code name and attribute name, so both must match the form below for
  // the editor to find them.
  for (const wchar_t* value : {L"Iron", L"Stone", L"Wood"}) Attributes().AddValue(L"BENCH", L"Material", value);
  Form(kEdited, L"BENCH", {{L"Material", L"Wood"}});
  auto* editor = Show<EditCodeScreen>(EditCodeScreen::kScreenId);
  ASSERT_NE(editor, nullptr);
  // The name tells which library code is being edited, so the editor doesn't let it be changed.
  EXPECT_TRUE(editor->GetCodeButton()->IsGrayedOut());
  Click(editor->GetAttributeValueButtons()[0]);
  EXPECT_EQ(CurrentId(), AttrValueListScreen::kScreenId);

  // The same code, attribute and known values as before, so the different outcome comes from the
  // screen alone.
  Form(kCreated, L"BENCH", {{L"Material", L"Wood"}});
  auto* creator = Show<CreateCodeScreen>(CreateCodeScreen::kScreenId);
  ASSERT_NE(creator, nullptr);
  EXPECT_FALSE(creator->GetCodeButton()->IsGrayedOut());
  Click(creator->GetAttributeValueButtons()[0]);
  EXPECT_EQ(CurrentId(), CreateCodeScreen::kScreenId) << "the keyboard, not the list";
}

TEST_F(CodeScreensTest, EditRewritesTheLibraryCodeUnderItsIdentifier) {
  Library("LAMP");
  // The identifier is read before the edit. Finding it again afterwards, next to the new
  // attribute, shows that the code kept its identity and wasn't replaced by a new one.
  const std::vector<std::string> before = CodeRows("Code.db3", "SELECT hex(UUID) FROM Code WHERE Name = 'LAMP'");
  Form(kEdited, L"LAMP", {{L"Watts", L""}});
  auto* editor = Show<EditCodeScreen>(EditCodeScreen::kScreenId);
  ASSERT_NE(editor, nullptr);
  Run(editor->GetBottomLineButtons().right.command);
  EXPECT_EQ(CodeRows("Code.db3", "SELECT hex(UUID), Attribute_Name_1 FROM Code WHERE Name = 'LAMP'"),
            std::vector<std::string>{before.at(0) + "|Watts"});
  EXPECT_EQ(CurrentId(), kPlainC);
}

// "Code.db3" refusing the write (a full card, say): the editor tells of it and stays with the
// form, and neither the file nor the library takes the edit.
TEST_F(CodeScreensTest, ARefusedEditIsToldAndTheFormStays) {
  Library("POLE");
  // Opens its own connection to the file and closes it each time, so the trigger is set from
  // outside the model.
  const auto exec = [](const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((CodeFolder() / "Code.db3").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  };
  // Emptied so that the last check means something: an edit that failed must not make POLE the
  // current code.
  Codes().currentCodeName.clear();
  Form(kEdited, L"POLE", {{L"Height", L""}});
  auto* editor = Show<EditCodeScreen>(EditCodeScreen::kScreenId);
  ASSERT_NE(editor, nullptr);
  // Makes SQLite abort every update of the Code table. It is set after the editor has opened, so
  // it meets only the write started by the button.
  exec("CREATE TRIGGER refuse_edit BEFORE UPDATE ON Code BEGIN SELECT RAISE(ABORT, 'full'); END");
  Run(editor->GetBottomLineButtons().right.command);
  // Dropped at once, before the checks, because the file serves the other tests too and their
  // edits would be refused as well.
  exec("DROP TRIGGER refuse_edit");
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"The code could not be stored");
  EXPECT_EQ(CurrentId(), EditCodeScreen::kScreenId);
  EXPECT_EQ(Value(kEdited + "AttrName_1"), L"Height");
  EXPECT_EQ(CodeRows("Code.db3", "SELECT Attribute_Name_1 FROM Code WHERE Name = 'POLE'"),
            std::vector<std::string>{""});
  _CodeNS_::Code held;
  // The copy in memory is checked apart from the file: had the model taken the edit before the
  // write failed, the two would now differ.
  ASSERT_TRUE(Codes().FindCode("POLE", &held));
  EXPECT_EQ(CodeFields::AttributeName(held, 0), "");
  EXPECT_EQ(Codes().GetCurrentCodeName(), "");
}

TEST_F(CodeScreensTest, TheBrowserPagesSixteenNamesAndShowsThePointedCode) {
  // Seventeen codes and the default one make 18, which at sixteen to a page is two pages. The
  // first holds DEFAULT and PAGE100 to PAGE114, the second PAGE115 and PAGE116.
  for (int i = 0; i < 17; ++i) Library("PAGE" + std::to_string(100 + i), "Paging");
  Codes().SetCategoryFilter(false, "Paging");
  ASSERT_EQ(Codes().GetCodeList().size(), 18u) << "the default code stays first whatever the filter";
  // Set before the screen is shown, so that the information lines describe this code without a
  // tap.
  Codes().currentCodeName = "PAGE105";
  auto* screen = Show<SelectCodeScreen>(SelectCodeScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetCategoryButton()->GetValueText().ToWide(), L"Paging");
  EXPECT_EQ(screen->GetPageCount(), 2);
  EXPECT_EQ(screen->GetCells()[0]->GetCaption().ToWide(), L"DEFAULT");
  EXPECT_EQ(screen->GetInfoLabels()[0]->GetLabel()->GetText().ToWide(), L"Name: PAGE105");
  EXPECT_EQ(screen->GetInfoLabels()[1]->GetLabel()->GetText().ToWide(), L"Number: 40");
  EXPECT_EQ(screen->GetInfoLabels()[2]->GetLabel()->GetText().ToWide(), L"Category: Paging");
  EXPECT_FALSE(screen->GetDeleteButton()->IsGrayedOut());
  EXPECT_FALSE(screen->GetDeleteButton()->IsDisabled());
  EXPECT_EQ(screen->GetDeleteButton()->GetAutoTestProperties().at("IsActive"), "True");
  // The information area and its first line stand 5 px above the plain grid's top.
  EXPECT_EQ(screen->GetInfoLabels()[0]->GetRelYPos(), screen->GetGridTop() - 5);

  screen->SetCurrentIndex(1);
  EXPECT_EQ(screen->GetCells()[0]->GetCaption().ToWide(), L"PAGE115");
  EXPECT_EQ(screen->GetCells()[1]->GetCaption().ToWide(), L"PAGE116");
  // The fourteen cells left over on the last page are greyed out and hold a single space, not an
  // empty caption. This also shows that the names of the first page were cleared from them.
  for (std::size_t i = 2; i < screen->GetCells().size(); ++i) {
    EXPECT_TRUE(screen->GetCells()[i]->IsGrayedOut());
    EXPECT_EQ(screen->GetCells()[i]->GetCaption().ToWide(), L" ");
  }
  // The second cell of the second page is the last code, so a tap has to add the page's offset: 16
  // + 1 = 17, PAGE116.
  Click(screen->GetCells()[1]);
  EXPECT_EQ(Codes().GetCurrentCodeName(), "PAGE116");
  screen->SetCurrentIndex(0);
  Click(screen->GetCells()[0]);
  EXPECT_TRUE(screen->GetDeleteButton()->IsGrayedOut()) << "the default code is never deleted";
  EXPECT_TRUE(screen->GetDeleteButton()->IsDisabled()) << "no tap reaches it";
  EXPECT_EQ(screen->GetDeleteButton()->GetAutoTestProperties().at("IsActive"), "False");
  // Cell 5 of the first page is PAGE104, an ordinary code, so "Delete" has to come back after the
  // default code had switched it off.
  Click(screen->GetCells()[5]);
  EXPECT_FALSE(screen->GetDeleteButton()->IsDisabled());
  EXPECT_EQ(screen->GetDeleteButton()->GetAutoTestProperties().at("IsActive"), "True");
  // The filter lives in the model and not in the screen, so it is set back to all categories for
  // the tests that follow.
  Codes().SetCategoryFilter(true, "");
}

TEST_F(CodeScreensTest, SelectStoresTheCodeIntoTheSurveyRecordAndUnknownNamesSelectNothing) {
  Library("HYDRANT", "Water");
  Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
  // A reference, so the assignment below changes the model's own record. The fields of that record
  // are setting keys and not values: survey.CodeName is the path under which the name is stored.
  CodeRecord& survey = Codes().surveyCodeKeys;
  survey = CodeRecord::ReadFromSettings("Stng/Common/Survey/PointSurvey/");
  Set(survey.CodeName, L"NOT IN LIBRARY");
  Codes().currentCodeName = "NOT IN LIBRARY";
  auto* screen = Show<SelectCodeScreen>(SelectCodeScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // The unknown name falls back to the default code for display only. "Select" neither closes the
  // screen nor writes DEFAULT over the stored name.
  EXPECT_EQ(screen->GetInfoLabels()[0]->GetLabel()->GetText().ToWide(), L"Name: DEFAULT") << "the default code's fields";
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), SelectCodeScreen::kScreenId);
  EXPECT_EQ(Value(survey.CodeName), L"NOT IN LIBRARY");

  // Called directly and not through a cell, so the test doesn't depend on which page the code is
  // on.
  screen->OnCodeCell("HYDRANT");
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), kPlainC);
  EXPECT_EQ(Value(survey.CodeName), L"HYDRANT");
  // The category is written along with the name, so the survey's record describes one code and not
  // a mixture of two.
  EXPECT_EQ(Value(survey.CodeCategory), L"Water");
}

TEST_F(CodeScreensTest, TheCategoryChoiceReachesTheModelOnlyOnSelect) {
  for (int i = 0; i < 12; ++i) Library("CAT" + std::to_string(i), "Group" + std::to_string(10 + i));
  // The model starts with one category, so finding all of them afterwards proves that "Select"
  // wrote the choice. It also shows that the screen starts from "all" and not from the model's
  // filter.
  Codes().SetCategoryFilter(false, "Group10");
  auto* screen = Show<SelectCategoryScreen>(SelectCategoryScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_TRUE(Codes().IsAllCategories()) << "opened and selected at once: all categories";

  screen = Show<SelectCategoryScreen>(SelectCategoryScreen::kScreenId);
  const int pages = screen->GetPageCount();
  const auto categories = Codes().GetCategories();
  // Other tests may have added categories, so the number is taken from the model and not fixed.
  // The screen shows eleven to a page.
  ASSERT_EQ(pages, SurveyScreens::PageCount(categories.size(), 11));
  screen->SetCurrentIndex(pages - 1);
  // What is left for the last page. With 12 categories there are two pages, and the last one holds
  // 12 - 11 = 1.
  const std::size_t onLast = categories.size() - std::size_t(pages - 1) * 11;
  // The first cell of the last page has to continue the list where the page before it ended, at
  // index 11 when there are two pages.
  EXPECT_EQ(screen->GetCells()[0]->GetCaption().ToWide(),
            Util::Utf8ToWide(categories.at(std::size_t(pages - 1) * 11)));
  for (std::size_t i = onLast; i < screen->GetCells().size(); ++i) EXPECT_TRUE(screen->GetCells()[i]->IsGrayedOut());

  // "All" is tapped after a category was chosen, and the later choice wins.
  screen->ChooseCategory("Group12");
  Click(screen->GetAllButton());
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_TRUE(Codes().IsAllCategories());
  screen = Show<SelectCategoryScreen>(SelectCategoryScreen::kScreenId);
  screen->ChooseCategory("Group12");
  Run(screen->GetBottomLineButtons().left.command);
  EXPECT_TRUE(Codes().IsAllCategories()) << "\"Back\" changes nothing";
  screen = Show<SelectCategoryScreen>(SelectCategoryScreen::kScreenId);
  screen->ChooseCategory("Group12");
  Run(screen->GetBottomLineButtons().right.command);
  // The only pass in which a chosen category is confirmed, and so the only one that narrows the
  // filter.
  EXPECT_FALSE(Codes().IsAllCategories());
  EXPECT_EQ(Codes().GetCategoryFilter(), "Group12");
  Codes().SetCategoryFilter(true, "");
}

TEST_F(CodeScreensTest, TheValueListSelectsDeletesAndKeepsItsEmptyRow) {
  const std::string target = "Stng/Common/Survey/PointSurvey/AttrValue_1";
  // The list has no arguments of its own: the model's code name and attribute name tell whose
  // values it shows, and the value key where the chosen one goes.
  Attributes().codeName = L"ROW";
  Attributes().attributeName = L"Colour";
  Attributes().SetValueKey(target);
  for (const wchar_t* value : {L"Blue", L"Green", L"Red"}) Attributes().AddValue(L"ROW", L"Colour", value);
  // The target starts with a value, so that choosing the empty row at the end makes a visible
  // change.
  Set(target, L"Blue");
  auto* screen = Show<AttrValueListScreen>(AttrValueListScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // Three values and the empty row. Row 0 is the empty one, followed by Blue, Green and Red.
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 4);
  // The empty row, chosen first, has nothing to forget: "Delete" is greyed out until a value row is.
  EXPECT_TRUE(screen->GetDeleteButton()->IsGrayedOut());
  // Deleting the third of four rows leaves three with the second selected.
  screen->GetList()->SelectRow(2);
  EXPECT_FALSE(screen->GetDeleteButton()->IsGrayedOut());
  EXPECT_EQ(screen->GetSelectedValue(), L"Green");
  screen->DeleteValue();
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 3);
  // Deleting row 2 selects the row above it, now Blue, so "Delete" stays usable.
  EXPECT_EQ(screen->GetList()->GetSelectedIndex(), 1);
  EXPECT_FALSE(screen->GetDeleteButton()->IsGrayedOut());
  // The value has to be gone from the model and from the file; gone from one alone, it would come
  // back or linger.
  EXPECT_EQ(Attributes().GetValues(), (std::vector<std::wstring>{L"Blue", L"Red"}));
  EXPECT_EQ(CodeRows("CodeAttr.db3", "SELECT Attribute_Value FROM CodeAttr WHERE Code_Name = 'ROW' ORDER BY 1"),
            (std::vector<std::string>{"Blue", "Red"}));
  // The empty row is never removed; selecting it empties the value.
  screen->GetList()->SelectRow(0);
  EXPECT_TRUE(screen->GetDeleteButton()->IsGrayedOut());
  // Called although the button is greyed out: the method itself has to leave the empty row alone
  // and not rely on the button.
  screen->DeleteValue();
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 3);
  screen->SelectValue();
  // The queued work is run to its end before the setting and the current screen are checked.
  RunUntilIdle();
  EXPECT_EQ(Value(target), L"");
  EXPECT_EQ(CurrentId(), kPlainC);
}

TEST_F(CodeScreensTest, TheCodeScreenShowsTheCodeRowsAndTheHintWithoutNext) {
  auto* screen = Show<CodeScreen>(CodeScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->GetHint(), nullptr);
  EXPECT_EQ(screen->GetHint()->GetLabel()->GetText().ToWide(), SurveyScreens::kFavouritesHint);
  // As wide as its text, not the whole column.
  const CGUIText* hint = screen->GetHint()->GetLabel();
  // The expected width is measured from the label's own text and font, so the check holds when
  // either of them changes.
  EXPECT_FLOAT_EQ(screen->GetHint()->GetWidth(), MeasureText(hint->GetText(), hint->GetFont()).first);
  EXPECT_LT(screen->GetHint()->GetWidth(), screen->GetBuilder().GetLayout().GetButtonWidthWhole());
  EXPECT_EQ(screen->GetFavouriteButtons().size(), 5u);
  EXPECT_NE(screen->GetBottomLineButtons().right.caption.ToWide(), L"Next");
}

}  // namespace
