// The feature-code and attribute-value models on real "Code.db3" and "CodeAttr.db3" files in a
// temporary data folder, with the favourite codes in the real settings model.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/uuid/nil_generator.hpp>
#include <gtest/gtest.h>

#include "CodeFolder.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/ShapeObject.h"
#include "MapTableMapping/Code/CodeStorage.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "ScreenModel/Codes/CodeAttrModel.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Codes/CodeUuid.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using SCREEN_MODEL::CodeAttrModel;
using SCREEN_MODEL::CodeModel;

// Prefixes of three favourite slots. A field name completes the setting id, as in `kF1 +
// "CodeName"`.
const std::string kF1 = "Stng/Common/Survey/FavouriteCodes/F1_";
const std::string kF2 = "Stng/Common/Survey/FavouriteCodes/F2_";
const std::string kF3 = "Stng/Common/Survey/FavouriteCodes/F3_";

// Builds a code in memory without storing it. Symbol "2" differs from the default symbol "1", so a
// fallback to the default can be told from a copied value.
_CodeNS_::Code Code(const std::string& name, const std::string& category = "", std::int64_t number = 7) {
  _CodeNS_::Code code;
  code.SetName(name);
  code.SetCategory(category);
  code.SetNumber(number);
  code.SetSymbol("2");
  return code;
}

// Gives each test its own "codes" folder under the settings fixture. The folder object is made
// after the base set-up and released before the base teardown, so the databases stop pointing at
// the folder while the fixture is still whole.
class CodeModelsTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  void SetUp() override {
    ModelSettingsTest::SetUp();
    codeFolder_ = std::make_unique<ScreenModelsTest::CodeFolder>(Host("codes"));
  }
  void TearDown() override {
    codeFolder_.reset();
    ModelSettingsTest::TearDown();
  }
  std::unique_ptr<ScreenModelsTest::CodeFolder> codeFolder_;

  // The rows of a query on a file, fields joined by "|", as the sqlite3 shell shows them.
  std::vector<std::string> Rows(const std::string& file, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(Host("codes/" + file).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_exec(
          db, sql.c_str(),
          [](void* out, int n, char** values, char**) {
            std::string row;
            for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "");
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            // Any other value would make `sqlite3_exec` stop after this row.
            return 0;
          },
          &rows, nullptr);
    }
    // Runs after a failed open as well, since SQLite usually hands out a handle even then, and
    // closing a null one does nothing.
    sqlite3_close(db);
    return rows;
  }
  static std::deque<std::string> List(std::initializer_list<const char*> names) {
    return std::deque<std::string>(names.begin(), names.end());
  }
};

TEST_F(CodeModelsTest, AnEmptyDatabaseGetsTheDefaultCodeWithAFreshIdentity) {
  CodeModel model;
  EXPECT_EQ(model.GetCodeList(), List({"DEFAULT"}));
  // Constructing the model is enough to store the default. The last two columns show an identity
  // of 16 bytes that is not all zero.
  EXPECT_EQ(Rows("Code.db3", "SELECT Name, Symbol, Number, Description, length(UUID), UUID = zeroblob(16) FROM Code"),
            std::vector<std::string>{"DEFAULT|1|1|Default code|16|0"});
  // The blank code shares symbol "1" with the stored default but has number 0, not 1, and no name.
  _CodeNS_::Code blank = model.GetBlankCode();
  EXPECT_EQ(blank.GetName(), "");
  EXPECT_EQ(blank.GetSymbol(), "1");
  EXPECT_EQ(blank.GetNumber(), 0);
  // A second model over the same file reads the stored default and stores nothing more.
  CodeModel again;
  EXPECT_EQ(Rows("Code.db3", "SELECT count(*) FROM Code"), std::vector<std::string>{"1"});
}

TEST_F(CodeModelsTest, TheListPutsTheSelectedCodeFirstAndFiltersTheRestByCategory) {
  CodeModel model;
  ASSERT_TRUE(model.AddCode(Code("b", "B")));
  ASSERT_TRUE(model.AddCode(Code("ab", "")));
  ASSERT_TRUE(model.AddCode(Code("A", "A")));
  ASSERT_TRUE(model.AddCode(Code("a", "B")));
  // "DEFAULT" is the selected code and leads the list out of alphabetical order. The rest sort
  // without regard to case: "A" and "a" stand together before "ab", where a plain byte order would
  // keep the capitals apart.
  EXPECT_EQ(model.GetCodeList(), List({"DEFAULT", "A", "a", "ab", "b"}));
  // Each category is listed once although "a" and "b" share "B", and the empty category of "ab"
  // counts as one.
  EXPECT_EQ(model.GetCategories(), List({"", "A", "B"}));

  // The selected code stays in the list even when its category does not match, so a filter that
  // fits nothing still leaves one entry.
  model.SetCategoryFilter(false, "B");
  EXPECT_EQ(model.GetCodeList(), List({"DEFAULT", "a", "b"}));
  EXPECT_FALSE(model.IsAllCategories());
  EXPECT_EQ(model.GetCategoryFilter(), "B");
  model.SetCategoryFilter(false, "nothing has this");
  EXPECT_EQ(model.GetCodeList(), List({"DEFAULT"}));
  // With `true` the category argument no longer narrows the list: all five codes return in spite
  // of "B".
  model.SetCategoryFilter(true, "B");
  EXPECT_EQ(model.GetCodeList().size(), 5u);
}

// The result is a bit set: 0x1 for a name the library already holds, 0x10 for an attribute name
// used twice, and 0x11 for both. Empty attribute names are not repeats, or the first case with
// five of them would not give 0.
TEST_F(CodeModelsTest, ValidationFlagsAKnownNameAndRepeatedAttributeNames) {
  CodeModel model;
  struct Case {
    const char* name;
    std::vector<std::string> attributes;
    int flags;
  };
  const std::vector<Case> cases = {
      {"new", {"", "", "", "", ""}, 0},
      {"new", {"x", "", "", "x", ""}, 0x10},
      {"DEFAULT", {"x", "", "", "x", ""}, 0x11},
      {"DEFAULT", {"x", "y", "", "", ""}, 0x1},
      {"", {"X", "x", "", "", ""}, 0},  // attribute names compare with case
  };
  for (const auto& c : cases) {
    _CodeNS_::Code code = Code(c.name);
    // Sets all five attribute slots, the empty ones included.
    for (std::size_t i = 0; i < 5; ++i) CodeFields::SetAttributeName(code, i, c.attributes[i]);
    EXPECT_EQ(model.ValidateCode(code), c.flags) << c.name;
  }
}

TEST_F(CodeModelsTest, ADuplicateNameRefusedByTheFileKeepsTheOldEntryAndReportsFalse) {
  CodeModel model;
  ASSERT_TRUE(model.AddCode(Code("tree", "veg", 5)));
  // The entry is read before the refused add, so its identity can be compared afterwards. A new
  // identity would mean that the entry had been replaced in memory.
  _CodeNS_::Code stored;
  ASSERT_TRUE(model.FindCode("tree", &stored));
  // Has to exist before the refused add, because it shows what is logged during its lifetime.
  TestSupport::LogCapture log(Util::LogDefault);
  EXPECT_FALSE(model.AddCode(Code("tree", "other", 9)));
  EXPECT_EQ(model.GetErrorText(), "The code could not be stored");
  // The refusal reaches the screen through the error text alone.
  EXPECT_EQ(log.Text().find(L"CodeModel"), std::wstring::npos) << Util::WideToUtf8(log.Text());
  _CodeNS_::Code after;
  ASSERT_TRUE(model.FindCode("tree", &after));
  EXPECT_EQ(after.GetUuid(), stored.GetUuid());
  EXPECT_EQ(after.GetCategory(), "veg");
  // The file is checked as well as the memory: it must still hold "veg" and 5, not "other" and 9.
  EXPECT_EQ(Rows("Code.db3", "SELECT Category, Number FROM Code WHERE Name = 'tree'"),
            std::vector<std::string>{"veg|5"});
}

TEST_F(CodeModelsTest, UpdateRewritesTheRowByIdentityAndDeleteRemovesIt) {
  CodeModel model;
  ASSERT_TRUE(model.AddCode(Code("pole", "net", 3)));
  _CodeNS_::Code changed = Code("pole", "power", 4);
  // A nil identity matches no stored row, so an update that trusted the argument would leave
  // "net|3" in the file.
  changed.SetUuid(boost::uuids::nil_uuid());  // the stored identity is used, not the argument's
  ASSERT_TRUE(model.UpdateCode(changed));
  EXPECT_EQ(Rows("Code.db3", "SELECT Category, Number FROM Code WHERE Name = 'pole'"),
            std::vector<std::string>{"power|4"});
  EXPECT_FALSE(model.UpdateCode(Code("absent")));

  // A refused delete must leave the selection alone, while deleting the selected code moves it
  // back to "DEFAULT". Otherwise the selection would name a code that is gone.
  model.currentCodeName = "pole";
  EXPECT_FALSE(model.DeleteCode("absent"));
  EXPECT_EQ(model.currentCodeName, "pole");
  ASSERT_TRUE(model.DeleteCode("pole"));
  EXPECT_EQ(model.currentCodeName, "DEFAULT");
  // A null output is accepted when the caller needs just the yes or no.
  EXPECT_FALSE(model.FindCode("pole", nullptr));
  EXPECT_EQ(Rows("Code.db3", "SELECT count(*) FROM Code WHERE Name = 'pole'"), std::vector<std::string>{"0"});
}

TEST_F(CodeModelsTest, FavouritesFollowTheLibraryAndTakeTheSelectedCodeWhereItLacksTheirs) {
  CodeModel model;
  _CodeNS_::Code fence = Code("fence", "lines", 12);
  CodeFields::SetAttributeName(fence, 0, "height");
  ASSERT_TRUE(model.AddCode(fence));
  CodeRecord f1;
  // Here the record holds setting ids, not values: each field is the prefix plus a field name.
  // `StoreCode` then writes the code's fields into the settings those ids name.
  f1 = CodeRecord::ReadFromSettings(kF1);
  CodeRecord::StoreCode(fence, f1);
  // Prepares the two cases in need of a replacement: a name the library does not know, with a
  // number that must go too, and an empty slot.
  Write(kF2 + "CodeName", L"not in the library");
  Write(kF2 + "CodeNumber", L"77");
  Write(kF3 + "CodeName", L"");

  // An edit of the library code reaches the group that holds it.
  fence.SetDescription("wooden");
  // No explicit sync follows: `UpdateCode` itself brings the favourites in line, and this one call
  // also repairs F2 and F3.
  ASSERT_TRUE(model.UpdateCode(fence));
  EXPECT_EQ(Value(kF1 + "CodeDescription"), L"wooden");
  EXPECT_EQ(Value(kF1 + "AttrName_1"), L"height");
  // A code the library lacks, and an empty slot, take the selected code.
  EXPECT_EQ(Value(kF2 + "CodeName"), L"DEFAULT");
  EXPECT_EQ(Value(kF2 + "CodeNumber"), L"1");
  EXPECT_EQ(Value(kF3 + "CodeName"), L"DEFAULT");
  EXPECT_EQ(Value(kF3 + "CodeNumber"), L"1");

  // A number text that is no number differs from the library and is rewritten.
  Write(kF1 + "CodeNumber", L"12x");
  // The name still matches, so F1 keeps "fence" and gets its number 12 back instead of turning
  // into the selected code.
  model.SyncFavouriteCodes();
  EXPECT_EQ(Value(kF1 + "CodeNumber"), L"12");

  // Values alone are not compared.
  Write(kF1 + "AttrValue_1", L"2 m");
  // An attribute value entered in a favourite may differ from the library's, so a sync must not
  // overwrite it as long as the other fields agree.
  model.SyncFavouriteCodes();
  EXPECT_EQ(Value(kF1 + "AttrValue_1"), L"2 m");

  // Deleting the library code gives the favourite that held it the selected code.
  ASSERT_TRUE(model.DeleteCode("fence"));
  EXPECT_EQ(Value(kF1 + "CodeName"), L"DEFAULT");
  EXPECT_EQ(Value(kF1 + "AttrName_1"), L"");
}

TEST_F(CodeModelsTest, TheSurveyCodeIsSynchronisedOnlyWhenAsked) {
  CodeModel model;
  const std::string survey = "Stng/Common/Survey/TrajectorySurvey/";
  // The model gets the ids of the survey's code settings. Knowing them is not enough for a sync,
  // which also needs `syncSurveyCode`.
  model.surveyCodeKeys = CodeRecord::ReadFromSettings(survey);
  Write(survey + "CodeName", L"gone");
  model.SyncFavouriteCodes();
  EXPECT_EQ(Value(survey + "CodeName"), L"gone") << "not asked to";
  // Shows that a record without ids can be synced without harm, since there is no setting for it
  // to change.
  CodeRecord unnamed;  // ids all empty: reads and writes reach no setting
  model.SyncCodeRecord(unnamed);
  model.syncSurveyCode = true;
  model.SyncFavouriteCodes();
  EXPECT_EQ(Value(survey + "CodeName"), L"DEFAULT") << "a code the library lacks";
}

TEST(CodeFieldsTest, NumberTextsThatAreNoWholeNumberGiveTheLargestValue) {
  const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  // The whole text has to be a number: a trailing letter, a leading space, a fraction, an empty
  // text and a value beyond 64 bits give the same fallback. A caller therefore cannot tell these
  // cases apart by the result.
  const std::vector<std::pair<std::string, std::int64_t>> cases = {
      {"12", 12}, {"-3", -3}, {"", largest}, {"12x", largest}, {" 1", largest}, {"1.5", largest},
      {"99999999999999999999", largest}};
  for (const auto& c : cases) EXPECT_EQ(CodeFields::ParseNumber(c.first), c.second) << c.first;
}

TEST(CodeFieldsTest, ACodeReachesTheShapeAndComesBackAsARecord) {
  // The number 2^40 does not fit the shape's 32-bit `CodeID`, so the copy is expected to stop at
  // 2147483647 and not wrap around.
  _CodeNS_::Code code = Code("wall", "build", std::int64_t(1) << 40);
  code.SetDescription("st\xC3\xA9ne");
  // A shape's sign is a single character and needs one, so the empty symbol comes out as '1'.
  code.SetSymbol("");
  CodeFields::SetAttributeName(code, 2, "h");
  CodeFields::SetAttributeValue(code, 2, "3");
  auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
  CopyCodeToShape(code, shape);
  EXPECT_EQ(shape->CodeName.GetValue(), L"wall");
  EXPECT_EQ(shape->CodeID.GetValue(), 2147483647);
  EXPECT_EQ(shape->CodeDescription.GetValue(), L"st\u00e9ne");
  EXPECT_EQ(shape->Sign.GetValue(), L'1');
  ASSERT_EQ(shape->InfoNames.GetValue().size(), 5u);
  EXPECT_EQ(shape->InfoNames.GetValue()[2], L"h");
  EXPECT_EQ(shape->InfoValues.GetValue()[2], L"3");
  // A null shape is accepted and nothing is copied; the call just has to return.
  CopyCodeToShape(code, nullptr);

  // Read from a shape, the record holds the values themselves and not setting ids. The number
  // comes back as the capped 2147483647, so the trip through a shape loses the original 2^40.
  CodeRecord record;
  CodeRecord::ReadFromShape(*shape, record);
  EXPECT_EQ(record.CodeName, "wall");
  EXPECT_EQ(record.CodeNumber, "2147483647");
  EXPECT_EQ(record.CodeDescription, "st\xC3\xA9ne");
  EXPECT_EQ(record.AttrNames[2], "h");
  // Only the first character of a longer symbol fits the sign, so "Tree" arrives as 'T'. The
  // category is left as read and must reach the second shape unchanged.
  record.Symbol = "Tree";
  record.CodeNumber = "17";
  _MapAnticorruptionLayer_::ShapeObject other;
  CodeRecord::WriteToShape(record, other);
  EXPECT_EQ(other.Sign.GetValue(), L'T');
  EXPECT_EQ(other.CodeID.GetValue(), 17);
  EXPECT_EQ(other.CodeCategory.GetValue(), L"build");
}

// The copies between settings records and a shape go field by field through the settings.
TEST_F(CodeModelsTest, ShapeCodesAndRecordsCopyThroughTheSettings) {
  // `slot` names the F2 settings. `StoreShapeCode` writes into them, so the checks look values up
  // by id instead of reading the record's fields.
  CodeRecord slot;
  slot = CodeRecord::ReadFromSettings(kF2);
  _MapAnticorruptionLayer_::ShapeObject shape;
  shape.CodeName.Set(L"kerb");
  shape.CodeID.Set(-4);
  shape.Sign.Set(L'A');
  // Two names for five slots: the settings of the other three must end up empty, not keep older
  // text.
  shape.InfoNames.Set({L"h", L"w"});
  CodeRecord::StoreShapeCode(shape, slot);
  EXPECT_EQ(Settings::GetValueTextById(slot.CodeNumber), L"-4");
  EXPECT_EQ(Settings::GetValueTextById(slot.Symbol), L"A");
  EXPECT_EQ(Settings::GetValueTextById(slot.AttrNames[1]), L"w");
  EXPECT_EQ(Settings::GetValueTextById(slot.AttrNames[2]), L"");

  CodeRecord other;
  other = CodeRecord::ReadFromSettings(kF3);
  // Copies the values behind the ids, while `other` goes on naming the F3 settings. The next two
  // writes therefore change F3 alone.
  CodeRecord::CopyValues(slot, other);
  Settings::SetValueTextById(other.Symbol, L"", Settings::kStoreAndMap);
  // 5000000000 is above the 32-bit maximum, so loading it into the shape gives 2147483647. The
  // empty symbol written above becomes '1'.
  Settings::SetValueTextById(other.CodeNumber, L"5000000000", Settings::kStoreAndMap);
  _MapAnticorruptionLayer_::ShapeObject back;
  CodeRecord::LoadShapeCode(other, back);
  EXPECT_EQ(back.CodeName.GetValue(), L"kerb");
  EXPECT_EQ(back.CodeID.GetValue(), 2147483647);
  EXPECT_EQ(back.Sign.GetValue(), L'1');
  // Loading from settings fills all five slots, so the two names stored earlier come back with
  // three empty ones behind them.
  EXPECT_EQ(back.InfoNames.GetValue(), (std::vector<std::wstring>{L"h", L"w", L"", L"", L""}));
}

// A model's record made twice names the same settings, each a copy of its field's prototype: a
// record no one has filled gives the shape code 0 and symbol "1", not the number's fallback.
TEST_F(CodeModelsTest, AModelsRecordIsMadeOnceFromTheFieldsPrototypes) {
  CodeRecord first;
  CodeRecord::CreateModelSettings("AddPointModel", first);
  // The ids the settings model reports for the names it was asked for.
  const auto endsWith = [](const std::string& id, const std::string& name) {
    // The length check must come first: the subtraction is unsigned, and for an id shorter than
    // the name it would wrap and make `compare` throw.
    return id.size() >= name.size() && id.compare(id.size() - name.size(), name.size(), name) == 0;
  };
  EXPECT_TRUE(endsWith(first.CodeName, "/AddPointModel_CodeName")) << first.CodeName;
  // Indexes count from 0 and setting names from 1, so `AttrValues[3]` ends in "_4".
  EXPECT_TRUE(endsWith(first.AttrValues[3], "/AddPointModel_CodeAttrValue_4")) << first.AttrValues[3];
  EXPECT_EQ(Settings::GetValueTextById(first.CodeNumber), L"0");
  EXPECT_EQ(Settings::GetValueTextById(first.Symbol), L"1");
  _MapAnticorruptionLayer_::ShapeObject shape;
  CodeRecord::LoadShapeCode(first, shape);
  EXPECT_EQ(shape.CodeID.GetValue(), 0);
  EXPECT_EQ(shape.Sign.GetValue(), L'1');

  // A value unlike the prototype's "0" is stored before the second creation. Had the settings been
  // made anew, the later check would read "0" and not "12".
  Settings::SetValueTextById(first.CodeNumber, L"12", Settings::kStoreAndMap);
  CodeRecord again;
  CodeRecord::CreateModelSettings("AddPointModel", again);
  EXPECT_EQ(again.CodeNumber, first.CodeNumber);
  EXPECT_EQ(again.Symbol, first.Symbol);
  EXPECT_EQ(Settings::GetValueTextById(again.CodeNumber), L"12") << "found, not made again";
  // Copies of the prototypes keep their flags: a run-time setting, never written to the file.
  const Settings::SettingObjectPtr name = Settings::GetCustomObject("AddPointModel_CodeName");
  ASSERT_TRUE(name);
  EXPECT_FALSE(name->IsPersistent());

  CodeRecord favourite;
  favourite = CodeRecord::ReadFromSettings("Stng/Common/Survey/FavouriteCodes/F2_");
  EXPECT_EQ(favourite.AttrValues[3], "Stng/Common/Survey/FavouriteCodes/F2_AttrValue_4");
}

TEST(CodeUuidTest, IdentitiesAreRandomVersionFour) {
  const auto a = SCREEN_MODEL::NewCodeUuid();
  const auto b = SCREEN_MODEL::NewCodeUuid();
  EXPECT_NE(a, b);
  // The version bits mark the identity as made from random numbers, so two calls need no shared
  // counter to differ.
  EXPECT_EQ(a.version(), boost::uuids::uuid::version_random_number_based);
}

TEST_F(CodeModelsTest, AttributeValuesAreStoredOnceAndCompareWithoutAsciiCase) {
  CodeAttrModel model;
  model.codeName = L"tree";
  model.attributeName = L"kind";
  EXPECT_TRUE(model.GetValues().empty());
  // Of the adds below, the repeated "oak", "Oak" and the empty value leave no row. "elm" lands in
  // the same list although its code and attribute are spelled in other case, and "bush" keeps an
  // "oak" of its own.
  model.AddValue(L"tree", L"kind", L"oak");
  model.AddValue(L"tree", L"kind", L"oak");
  model.AddValue(L"tree", L"kind", L"Oak");  // already held: ASCII letters compare without case
  model.AddValue(L"tree", L"kind", L"");
  model.AddValue(L"Tree", L"KIND", L"elm");  // the same code and attribute, named in other case
  model.AddValue(L"tree", L"kind", L"\u00e9rable");
  model.AddValue(L"tree", L"kind", L"\u00c9rable");  // not an ASCII letter: another value
  model.AddValue(L"bush", L"kind", L"oak");
  // The capital accented letter sorts before the small one, and both follow the ASCII values.
  EXPECT_EQ(model.GetValues(), (std::vector<std::wstring>{L"elm", L"oak", L"\u00c9rable", L"\u00e9rable"}));
  // The row keeps the spelling it was added with, so "Tree" stands beside "tree" in the file.
  // SQLite's default byte order puts the capital T ahead of "bush".
  EXPECT_EQ(Rows("CodeAttr.db3", "SELECT Code_Name, Attribute_Value FROM CodeAttr ORDER BY Code_Name, Attribute_Value"),
            (std::vector<std::string>{"Tree|elm", "bush|oak", "tree|oak", "tree|\xC3\x89rable", "tree|\xC3\xA9rable"}));

  // Deletes within the current code and attribute, again without regard to ASCII case. The "oak"
  // of "bush" must survive, as the query below confirms.
  model.DeleteValue(L"OAK");
  EXPECT_EQ(model.GetValues(), (std::vector<std::wstring>{L"elm", L"\u00c9rable", L"\u00e9rable"}));
  // "elm" was added under "KIND" and is found under "Kind", so the attribute name is matched
  // without case in deletes as well.
  model.attributeName = L"Kind";
  model.DeleteValue(L"ELM");
  EXPECT_EQ(model.GetValues(), (std::vector<std::wstring>{L"\u00c9rable", L"\u00e9rable"}));
  EXPECT_EQ(Rows("CodeAttr.db3", "SELECT Code_Name || '|' || Attribute_Value FROM CodeAttr WHERE Code_Name = 'bush'"),
            (std::vector<std::string>{"bush|oak"}));
  EXPECT_EQ(model.GetEmptyNameText(), L"< E M P T Y >");
  EXPECT_EQ(model.GetEmptyValueText(), L"< E M P T Y >");

  // The picked value is one of the screen's pending edits: a cancel takes it back, an apply keeps it.
  model.SetValueKey(kF1 + "AttrValue_3");
  model.StoreValue(L"Oak");
  EXPECT_EQ(Value(kF1 + "AttrValue_3"), L"Oak");
  Settings::GetSettingObjectModel()->CommitChanges(false);
  EXPECT_EQ(Value(kF1 + "AttrValue_3"), L"");
  model.StoreValue(L"Oak");
  Settings::GetSettingObjectModel()->CommitChanges(true);
  // After the commit nothing is pending, so this cancel has no edit to take back and "Oak" stays.
  Settings::GetSettingObjectModel()->CommitChanges(false);
  EXPECT_EQ(Value(kF1 + "AttrValue_3"), L"Oak");
}

TEST_F(CodeModelsTest, CompactingClosesTheGapsOfTheAttributeSettings) {
  CodeRecord ids;
  ids = CodeRecord::ReadFromSettings(kF1);
  // Slots 1 and 3 are gaps that carry the values 2 and 4. Compacting moves the pairs A/1, C/3 and
  // E/5 to the front, each value with its name, and the values of the nameless slots are dropped.
  const std::vector<std::wstring> names = {L"A", L"", L"C", L"", L"E"};
  for (std::size_t i = 0; i < 5; ++i) {
    Write(ids.AttrNames[i], names[i]);
    Write(ids.AttrValues[i], std::to_wstring(i + 1));
  }
  SCREEN_MODEL::CompactCodeAttributes(ids);
  std::vector<std::wstring> gotNames;
  std::vector<std::wstring> gotValues;
  for (std::size_t i = 0; i < 5; ++i) {
    gotNames.push_back(Value(ids.AttrNames[i]));
    gotValues.push_back(Value(ids.AttrValues[i]));
  }
  EXPECT_EQ(gotNames, (std::vector<std::wstring>{L"A", L"C", L"E", L"", L""}));
  EXPECT_EQ(gotValues, (std::vector<std::wstring>{L"1", L"3", L"5", L"", L""}));
  // The compaction is a pending edit of the screen: its cancel takes it back.
  Settings::GetSettingObjectModel()->CommitChanges(false);
  // The original gaps and values are back, which also shows that the `Write` calls above count as
  // stored state and not as pending edits.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Value(ids.AttrNames[i]), names[i]) << i;
    EXPECT_EQ(Value(ids.AttrValues[i]), std::to_wstring(i + 1)) << i;
  }

  // With every name empty there is nothing to move, yet the values 1 to 5 restored by the cancel
  // must still be cleared, because a value without a name does not survive compacting.
  for (std::size_t i = 0; i < 5; ++i) Write(ids.AttrNames[i], L"");
  SCREEN_MODEL::CompactCodeAttributes(ids);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Value(ids.AttrNames[i]), L"");
    EXPECT_EQ(Value(ids.AttrValues[i]), L"");
  }
}

}  // namespace
