// The parameter screens of the survey types in the main window: which rows each type shows, the
// favourite buttons' hold and click on the real favourite settings, the attribute rows and where
// an attribute value is edited, and "Next".

#include <gtest/gtest.h>

#include <algorithm>

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenModel/Codes/CodeAttrModel.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "Screens/SurveyScreens/SurveyTypeScreens.h"
#include "Screens/SurveyScreens/tests/SurveyScreensFixture.h"

// Opens the parameter form of each survey type and checks its rows, its favourite buttons and
// where its buttons lead. Codes pass through three places: the library in the code model, the
// current code in the survey's settings and the favourite slots, also settings. The tests write
// settings, show the form, press its controls and read the settings back. The action type has to
// be written before a form is shown, because showing it makes the survey of that type current.
bool SurveyTypeScreensRegistered();

namespace {

using namespace SurveyScreensTesting;

// Both prefixes end in a slash, so a key is made by appending its name: kPoint + "AttrValue_1" is
// one value, kFavourites + "F3_" the prefix of a whole slot.
const std::string kPoint = "Stng/Common/Survey/PointSurvey/";
const std::string kFavourites = "Stng/Common/Survey/FavouriteCodes/";

const bool standIns[] = {RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                         RegisterScreen(kAction, L"Action", &CreateScreen<DummyScreen>, 8, 0)};

class SurveyTypeScreensTest : public SurveyScreensTest {
 protected:
  void SetUp() override {
    SurveyScreensTest::SetUp();
    ASSERT_TRUE(SurveyTypeScreensRegistered() && standIns[0]);
  }
  // The type and the screen id are not derived from each other; the caller passes a matching pair,
  // such as ParcelSurvey with 218.
  CKP4SurveyTypeScreen* ShowType(const wchar_t* actionType, int id) {
    Set("Stng/Survey/Actions/ActionType", actionType);
    return Show<CKP4SurveyTypeScreen>(id);
  }
  // The fifteen values of a code group, in the record's order.
  static std::vector<std::wstring> Group(const std::string& prefix) {
    // The record's fields serve here as setting ids, not as values, so every field takes a second
    // lookup. Five code fields come first, then five attribute names from index 5 and five
    // attribute values from index 10.
    CodeRecord ids;
    ids = CodeRecord::ReadFromSettings(prefix);
    std::vector<std::wstring> values{Value(ids.CodeName), Value(ids.CodeNumber), Value(ids.CodeDescription),
                                     Value(ids.CodeCategory), Value(ids.Symbol)};
    for (const auto& id : ids.AttrNames) values.push_back(Value(id));
    for (const auto& id : ids.AttrValues) values.push_back(Value(id));
    return values;
  }
  // Takes the values in the order Group returns them, so a group written here can be compared with
  // Group directly. A list shorter than the fifteen keys throws at values.at.
  static void SetGroup(const std::string& prefix, const std::vector<std::wstring>& values) {
    CodeRecord ids;
    ids = CodeRecord::ReadFromSettings(prefix);
    std::vector<std::string> keys{ids.CodeName, ids.CodeNumber, ids.CodeDescription, ids.CodeCategory, ids.Symbol};
    keys.insert(keys.end(), ids.AttrNames.begin(), ids.AttrNames.end());
    keys.insert(keys.end(), ids.AttrValues.begin(), ids.AttrValues.end());
    for (std::size_t i = 0; i < keys.size(); ++i) Set(keys[i], values.at(i));
  }
  // A code of the library, so that the model keeps it in the survey's settings.
  static void AddLibraryCode(const std::string& name, const std::string& attribute) {
    _CodeNS_::Code code;
    code.SetName(name);
    code.SetSymbol("4");
    code.SetNumber(12);
    code.SetCategory("Walls");
    CodeFields::SetAttributeName(code, 0, attribute);
    auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>();
    // The code model outlives a single test, and WALL is added by more than one of them. A code
    // already present is left as it is, so calls with the same name should pass the same
    // attribute.
    if (!model->FindCode(name, nullptr)) {
      ASSERT_TRUE(model->AddCode(code));
    }
  }
};

TEST_F(SurveyTypeScreensTest, EachTypeShowsItsOwnRowAndTheHintWhereTheFavouritesNeedExplaining) {
  struct Case {
    const wchar_t* actionType;
    int id;
    const wchar_t* ownRow;  // null: none
    const wchar_t* ownValue;
    bool hint;
  };
  // In this table a type has either a row of its own or the hint, not both.
  const Case cases[] = {
      {L"PointSurvey", 220, nullptr, nullptr, true},
      {L"AutoStopAndGoSurvey", 14, nullptr, nullptr, true},
      {L"StopAndGoSurvey", 378, nullptr, nullptr, true},
      {L"ParcelSurvey", 218, L"Parcel Name", L"Virginia Airport", false},
      {L"MonitorStructure", 209, L"Average Each Monitor Samples for", L"10 Sec", false},
      {L"TrajectorySurvey", 414, L"Delta Distance", L"0 m", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CKP4SurveyTypeScreen* screen = ShowType(c.actionType, c.id);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetHint() != nullptr, c.hint);
    if (c.hint) {
      EXPECT_EQ(screen->GetHint()->GetLabel()->GetText().ToWide(), SurveyScreens::kFavouritesHint);
    }
    // An assertion rather than an expectation, because the row is dereferenced next when one is
    // expected.
    ASSERT_EQ(screen->GetOwnRow() != nullptr, c.ownRow != nullptr);
    if (c.ownRow) {
      EXPECT_EQ(screen->GetOwnRow()->GetCaption().ToWide(), c.ownRow);
      // No setting but the action type is written here, so these are the values a fresh settings
      // model gives.
      EXPECT_EQ(screen->GetOwnRow()->GetValueText().ToWide(), c.ownValue);
    }
    EXPECT_EQ(screen->GetFavouriteButtons().size(), 5u);
    EXPECT_EQ(screen->GetAttributeValueButtons().size(), 5u);
    EXPECT_EQ(screen->GetBottomLineButtons().right.caption.ToWide(), L"Next");
    // Even the fullest form keeps its favourites above the bottom line.
    for (const CKP4ButtonControl* favourite : screen->GetFavouriteButtons())
      EXPECT_LE(favourite->GetAbsYPos() + favourite->GetHeight(), screen->GetHeight() - manager_->GetBottomLineHeight());
  }
}

namespace {

// Starts from the screen's height, which is also the result when no child is shown. Hidden
// children are skipped, since they may lie higher than the first visible row.
float TopOfRows(const CKP4BaseScreen& screen) {
  float top = screen.GetHeight();
  for (std::size_t i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (screen.GetChild(i)->IsShown()) top = std::min(top, float(screen.GetChild(i)->GetAbsYPos()));
  return top;
}

}  // namespace

TEST_F(SurveyTypeScreensTest, RowsStartElevenHigherThanAPlainFormAndAttributeRowsAre33High) {
  // The stake-line form (same style) keeps the grid's own top.
  const CKP4BaseScreen* plain = Show<CKP4BaseScreen>(366);
  ASSERT_NE(plain, nullptr);
  // Kept as a number, so the comparison does not need the plain form once another screen has
  // replaced it. Were its top 60, the forms below would have to start at 49.
  const float plainTop = TopOfRows(*plain);
  for (const auto& [type, id] : {std::pair{L"ParcelSurvey", 218}, std::pair{L"TrajectorySurvey", 414}}) {
    SCOPED_TRACE(id);
    CKP4SurveyTypeScreen* screen = ShowType(type, id);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TopOfRows(*screen), plainTop - 11);
    for (const CKP4ButtonControl* value : screen->GetAttributeValueButtons())
      EXPECT_EQ(value->GetHeight(), BaseShapeParamsScreen::kAttributeRowHeight);
  }
}

TEST_F(SurveyTypeScreensTest, TheParcelRowIsTopmostAndEditsTheParcelNode) {
  CKP4SurveyTypeScreen* screen = ShowType(L"ParcelSurvey", 218);
  ASSERT_NE(screen, nullptr);
  // Written after the form was shown, then the form is shown again to pick it up.
  Set("Stng/Common/Survey/ParcelSurvey/ParcelName", L"North Field");
  screen = ShowType(L"ParcelSurvey", 218);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetOwnRow()->GetValueText().ToWide(), L"North Field");
  for (CKP4ButtonControl* button : screen->GetAttributeNameButtons())
    EXPECT_LT(screen->GetOwnRow()->GetRelYPos(), button->GetRelYPos());
  // The point name's setting must follow the survey type too: it lies under ParcelSurvey, not
  // under the point survey's prefix.
  EXPECT_EQ(SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->pointName,
            "Stng/Common/Survey/ParcelSurvey/Name");
}

TEST_F(SurveyTypeScreensTest, HoldingAFavouriteStoresTheCurrentCodeAndTheReleaseAppliesNothing) {
  AddLibraryCode("WALL", "Height");
  CKP4SurveyTypeScreen* screen = ShowType(L"PointSurvey", 220);
  ASSERT_NE(screen, nullptr);
  const std::vector<std::wstring> current{L"WALL", L"12", L"", L"Walls", L"4", L"Height", L"", L"", L"", L"",
                                          L"2.5", L"", L"", L"", L""};
  // Set after the form is shown, so the hold must store what the settings contain at that time,
  // not what they held on opening.
  SetGroup(kPoint, current);
  // Index 2 is the third button, whose slot has the prefix F3_.
  CKP4ButtonControl* f3 = screen->GetFavouriteButtons().at(2);
  PressDown(f3);
  // 29 turns of 100 ms stop just short of the limit; the one turn further down completes 3000 ms,
  // and the slot is stored while the button is still held.
  Hold(2900);
  EXPECT_NE(Group(kFavourites + "F3_"), current) << "not stored before three seconds";
  Hold(100);
  EXPECT_EQ(Group(kFavourites + "F3_"), current);
  EXPECT_EQ(f3->GetCaption().ToWide(), L"WALL") << "untranslated code name as caption";

  // The release applies nothing, even after the current code changed meanwhile.
  Set(kPoint + "AttrValue_1", L"3.0");
  // Click runs the button's ordinary command, which stands for the release. The slot holds 2.5 by
  // now, so applying it would turn the 3.0 back into 2.5.
  Click(f3);
  EXPECT_EQ(Value(kPoint + "AttrValue_1"), L"3.0");
  // The press has to end up idle, or the next press on a favourite would begin in a leftover
  // state.
  EXPECT_EQ(screen->GetFavouritePress().GetState(), SurveyScreens::FavouritePress::kIdle);
}

TEST_F(SurveyTypeScreensTest, AClickAppliesAllFifteenValuesOfTheSlotEmptyOnesIncluded) {
  AddLibraryCode("FENCE", "Posts");
  const std::vector<std::wstring> slot{L"FENCE", L"12", L"", L"Walls", L"4", L"Posts", L"", L"", L"", L"",
                                       L"7", L"", L"", L"", L""};
  SetGroup(kFavourites + "F2_", slot);
  // Every current value is filled, so that skipped empty ones would show: the description must go
  // from "d" to empty, and the last attribute value from "5" to empty.
  SetGroup(kPoint, {L"X", L"1", L"d", L"c", L"2", L"a", L"b", L"c", L"d", L"e", L"1", L"2", L"3", L"4", L"5"});
  CKP4SurveyTypeScreen* screen = ShowType(L"PointSurvey", 220);
  ASSERT_NE(screen, nullptr);
  CKP4ButtonControl* f2 = screen->GetFavouriteButtons().at(1);
  EXPECT_EQ(f2->GetCaption().ToWide(), L"FENCE");
  PressDown(f2);
  // Three turns, well below the three seconds that would store the current code over the slot.
  Hold(300);
  Click(f2);
  EXPECT_EQ(Group(kPoint), slot);
  EXPECT_EQ(screen->GetAttributeNameButtons()[0]->GetCaption().ToWide(), L"Posts");
  EXPECT_EQ(screen->GetAttributeValueButtons()[0]->GetCaption().ToWide(), L"7");
  screen->Refresh();
}

TEST_F(SurveyTypeScreensTest, NamelessAttributesShowThePlaceholderAndCannotBeEdited) {
  AddLibraryCode("TREE", "Kind");
  SetGroup(kPoint, {L"TREE", L"12", L"", L"Walls", L"4", L"Kind", L"", L"", L"", L"", L"", L"", L"", L"", L""});
  CKP4SurveyTypeScreen* screen = ShowType(L"PointSurvey", 220);
  ASSERT_NE(screen, nullptr);
  const auto& names = screen->GetAttributeNameButtons();
  const auto& values = screen->GetAttributeValueButtons();
  EXPECT_EQ(names[0]->GetCaption().ToWide(), L"Kind");
  EXPECT_FALSE(values[0]->IsGrayedOut());
  // The placeholder alone does not block editing: this attribute has a name but no value, shows
  // the placeholder and stays enabled. In the rows after it the name is missing, and that grays
  // out the value.
  EXPECT_EQ(values[0]->GetCaption().ToWide(), L"< E M P T Y >");
  for (std::size_t i = 1; i < names.size(); ++i) {
    EXPECT_EQ(names[i]->GetCaption().ToWide(), L"< E M P T Y >");
    EXPECT_TRUE(values[i]->IsGrayedOut());
  }
}

TEST_F(SurveyTypeScreensTest, AttributeValuesAreTypedUnlessOtherValuesAreStored) {
  struct Case {
    std::vector<std::wstring> stored;
    const wchar_t* current;
    bool keyboard;
  };
  // The keyboard is used when no stored value differs from the current one, which holds for an
  // empty list as well. The comparison is case-sensitive: "oak" against a stored "Oak" offers the
  // list. An empty current value also counts as different from "Oak".
  const Case cases[] = {{{}, L"", true},
                        {{}, L"Oak", true},
                        {{L"Oak"}, L"Oak", true},
                        {{L"Oak"}, L"oak", false},
                        {{L"Oak"}, L"", false},
                        {{L"Ash", L"Oak"}, L"Oak", false}};
  for (const Case& c : cases)
    EXPECT_EQ(BaseShapeParamsScreen::TypesOnKeyboard(c.stored, c.current), c.keyboard) << c.current;

  // On the screen: a stored value other than the current one offers the stored values.
  AddLibraryCode("HEDGE", "Plant");
  SetGroup(kPoint, {L"HEDGE", L"12", L"", L"Walls", L"4", L"Plant", L"", L"", L"", L"", L"Yew", L"", L"", L"", L""});
  CKP4SurveyTypeScreen* screen = ShowType(L"PointSurvey", 220);
  ASSERT_NE(screen, nullptr);
  Click(screen->GetAttributeValueButtons()[0]);
  EXPECT_NE(CurrentId(), 11) << "only the current value is stored";
  // Only the setting changes between the two clicks, so the second must go by the new value: with
  // "Box" current, the stored "Yew" differs and the stored values are offered.
  Set(kPoint + "AttrValue_1", L"Box");
  Click(screen->GetAttributeValueButtons()[0]);
  EXPECT_EQ(CurrentId(), 11);
  auto* attributes = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeAttrModel>();
  // The list screen is told through the model which code and attribute it is for, so both must be
  // set by the click.
  EXPECT_EQ(attributes->codeName, L"HEDGE");
  EXPECT_EQ(attributes->attributeName, L"Plant");
}

TEST_F(SurveyTypeScreensTest, CodeOpensTheCodeListOnTheCurrentCodeAndNextOpensTheActionScreen) {
  AddLibraryCode("WALL", "Height");
  Set(kPoint + "CodeName", L"WALL");
  CKP4SurveyTypeScreen* screen = ShowType(L"PointSurvey", 220);
  ASSERT_NE(screen, nullptr);
  screen->OnCodeClicked();
  // OnCodeClicked is called directly, not through Run, so the screen change it queues has to be
  // worked off here.
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), 244);
  EXPECT_EQ(SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->currentCodeName, "WALL");
  // The code list is current now; the form is shown again to get a valid screen for "Next".
  screen = ShowType(L"PointSurvey", 220);
  ASSERT_NE(screen, nullptr);
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_EQ(CurrentId(), kAction);
}

}  // namespace
