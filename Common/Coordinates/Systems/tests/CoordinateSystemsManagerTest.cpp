/*
 * Drives CoordinateSystemsManager inside a temporary folder tree: the list of favourites and its
 * selection, the records built from favourites, and the copying of seed files from the program
 * folder to the data folder. A favourite's script is built into a transformation when it is
 * applied, and the result becomes the current system or one of the slots, with a flag of 1 when
 * the script holds MDL_NONE. The list operations answer 1 or 0, and an index past the end is
 * refused, not clamped. The free text helpers for replacing, formatting and splitting are tested
 * here too, without the fixture.
 */
#include "Coordinates/Systems/CoordinateSystemsManager.h"

#include "SystemsTestSupport.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <regex>
#include <stdexcept>

namespace {

using SystemsTest::ReadFile;
using SystemsTest::WriteFile;

// A small script the factory builds: WGS-84 onto UTM zone 31N.
const wchar_t kUtmScript[] =
    L"<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    L"PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.05235987755982989\" "
    L"PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

class SystemsManager : public SystemsTest::TempRoots {
 protected:
  void SetUp() override {
    // The roots must stand before the manager is made, because the data folder is already set from
    // them once it is constructed.
    TempRoots::SetUp();
    manager_ = std::make_unique<CoordinateSystemsManager>();
  }
  void TearDown() override {
    // The manager goes before the roots, so it never outlives the folders it works in.
    manager_.reset();
    TempRoots::TearDown();
  }
  // A favourite's key is its first four texts. Only the first is filled here, so the id alone
  // tells favourites apart. A failed ASSERT leaves this helper only, and the calling test runs on.
  void Add(const std::wstring& id, bool select, const std::wstring& script = L"") {
    ASSERT_EQ(manager_->AddOrUpdateFavorite(id, L"", L"", L"", id + L" name", L"GRID", script, select), 1);
  }
  // One flag per favourite in list order, so a comparison shows both which one is selected and
  // that no other is.
  std::vector<bool> Selection() const {
    std::vector<bool> flags;
    for (const auto& f : manager_->GetFavorites()) flags.push_back(f.selected);
    return flags;
  }
  std::unique_ptr<CoordinateSystemsManager> manager_;
};

TEST_F(SystemsManager, StartsEmptyWithItsDefaultsAndTheDataFolderSet) {
  EXPECT_EQ(manager_->GetReturnScreen(), 168);
  EXPECT_TRUE(manager_->GetAllowNoTransformation());
  EXPECT_TRUE(manager_->GetFavorites().empty());
  EXPECT_EQ(manager_->GetSlot(9).GetName(), L"Unknown");
  // Slots run from 0 to 9. Past them an int is thrown, not a standard exception, so a handler for
  // std::exception would not catch it.
  try {
    manager_->GetSlot(10);
    ADD_FAILURE() << "slot 10 was handed out";
  } catch (int thrown) {
    EXPECT_EQ(thrown, 0);
  }
  // The setter answers the previous value: 168 from the start, then the 87 just stored.
  EXPECT_EQ(manager_->SetReturnScreen(87), 168);
  EXPECT_EQ(manager_->SetReturnScreen(87), 87);
  EXPECT_EQ(GetTransformationDataPath(), Util::Utf8ToWide(Host("geodata/")));
  EXPECT_TRUE(std::filesystem::is_directory(Host("geodata")));
}

TEST_F(SystemsManager, AddUnknownSystemOnceWithAFreshId) {
  ASSERT_EQ(manager_->AddUnknownCS(false), 1);
  ASSERT_EQ(manager_->GetFavorites().size(), 1u);
  const CoordinateSystemFavorite& unknown = manager_->GetFavorites()[0];
  // A GUID text has 32 hex digits and 4 separators, 36 characters in all; here the separators are
  // underscores.
  EXPECT_TRUE(std::regex_match(Util::WideToUtf8(unknown.systemId), std::regex("CSL_NONE_[0-9a-f_]{36}")));
  EXPECT_EQ(unknown.systemId.find(L'-'), std::wstring::npos);
  EXPECT_NE(unknown.xmlScript.find(L"TARGET_COORDINATE_SYSTEM_ID=\"" + unknown.systemId + L"\""), std::wstring::npos);
  // The search includes the quotes because the fresh id itself begins with CSL_NONE; only the bare
  // placeholder as a whole attribute value must be gone.
  EXPECT_EQ(unknown.xmlScript.find(L"\"CSL_NONE\""), std::wstring::npos);
  EXPECT_EQ(unknown.compoundName, L"Unknown");
  EXPECT_EQ(unknown.typeText, L"LOCAL");
  EXPECT_FALSE(unknown.selected);
  EXPECT_EQ(manager_->AddUnknownCS(true), 0);
  EXPECT_EQ(manager_->GetFavorites().size(), 1u);
  EXPECT_NE(CoordinateSystemsManager::NewGuidText(), CoordinateSystemsManager::NewGuidText());
}

TEST_F(SystemsManager, SelectionRules) {
  Add(L"A", true);
  Add(L"B", false);
  Add(L"A", false);  // updates the first A: now nothing is selected
  EXPECT_EQ(Selection(), (std::vector<bool>{false, false}));
  // AddOrUpdateFavorite would update the first A again, so the duplicate key has to be pushed into
  // the list directly.
  manager_->GetFavorites().push_back(manager_->GetFavorites()[0]);  // a second favourite with A's key
  // The index only picks the key: entry 2 has A's key, and the search for that key stops at entry
  // 0.
  EXPECT_EQ(manager_->SelectFavoriteByIndex(2), 1);
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false, false}));  // the first with that key
  // The list holds three entries, so 3 is the first index past the end.
  EXPECT_EQ(manager_->SelectFavoriteByIndex(3), 0);
  EXPECT_EQ(manager_->SelectFavorite(CoordinateSystemsManager::kEndPosition), 0);
  EXPECT_EQ(manager_->RemoveFavorite(L"A", L"", L"", L""), 0);  // the selected one stays
  EXPECT_EQ(manager_->RemoveFavorite(L"B", L"", L"", L""), 1);
  EXPECT_EQ(manager_->RemoveFavorite(L"B", L"", L"", L""), 0);
  EXPECT_EQ(manager_->GetFavorites().size(), 2u);
  // Once B is gone the list is A and its duplicate: entry 1 leads back to entry 0 as the first
  // with the same key, and index 2 is past the end.
  EXPECT_EQ(manager_->FindFavoriteLike(1), 0u);
  EXPECT_EQ(manager_->FindFavoriteLike(2), CoordinateSystemsManager::kEndPosition);
}

TEST_F(SystemsManager, NoTransformationSelectionFallsBackToWgs84ThenTheFirst) {
  Add(L"B", false);
  Add(L"CSG_WGS_84", false);
  // The unknown system goes in selected at index 2, so the first call below has a selection to
  // replace.
  ASSERT_EQ(manager_->AddUnknownCS(true), 1);
  manager_->SelectWgs84IfNoTransformation();
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false}));
  manager_->SelectWgs84IfNoTransformation();  // a selection with a transformation stays
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false}));
  // Moving the selection back to the unknown system also makes the WGS 84 entry removable, since a
  // selected favourite is refused. B and the unknown system remain, and the fallback takes index
  // 0.
  ASSERT_EQ(manager_->SelectFavoriteByIndex(2), 1);
  ASSERT_EQ(manager_->RemoveFavorite(L"CSG_WGS_84", L"", L"", L""), 1);
  manager_->SelectWgs84IfNoTransformation();
  EXPECT_EQ(Selection(), (std::vector<bool>{true, false}));
}

TEST_F(SystemsManager, ApplyMakesTheCurrentSystemAndSlots) {
  Add(L"CSP_UTM", true, kUtmScript);
  Add(L"NONE", false, L"<TRANSFORM_LIST><TRANSFORM NAME=\"n\" selected=\"true\"><MDL_NONE /></TRANSFORM></TRANSFORM_LIST>");
  ASSERT_EQ(manager_->ApplySelectedFavorite(), 1);
  const CoordinateSystem& current = manager_->GetCurrent();
  EXPECT_EQ(current.GetName(), L"CSP_UTM name");
  // The type code comes from the favourite's type text, GRID.
  EXPECT_EQ(current.GetType(), 3);
  EXPECT_EQ(current.GetFlag(), 0);
  double n, e, h;
  // The point lies on the equator at the script's own natural origin longitude, so nothing is
  // added to the false easting and the result is 500000. The northing is the first output and the
  // easting the second.
  ASSERT_TRUE(current.Forward(0, 0.05235987755982989, 0, n, e, h));
  EXPECT_NEAR(e, 500000, 1e-6);

  // The first argument is the slot, the second the favourite. Favourite 1 holds MDL_NONE, which
  // still answers 1 and shows only in the flag of the slot's record.
  EXPECT_EQ(manager_->ApplyFavoriteToSlot(4, 1), 1);
  EXPECT_EQ(manager_->GetSlot(4).GetFlag(), 1);
  EXPECT_EQ(manager_->ApplyFavoriteToSlot(10, 0), 0);
  EXPECT_EQ(manager_->ApplySelectedFavoriteToSlot(10), 0);
  // A refused favourite does not leave the earlier current system in place: the current record is
  // reset, and its name is UNKNOWN in capitals, unlike the Unknown of a default record.
  EXPECT_EQ(manager_->ApplyFavorite(CoordinateSystemsManager::kEndPosition), 0);
  EXPECT_EQ(manager_->GetCurrent().GetName(), L"UNKNOWN");
  EXPECT_EQ(manager_->GetCurrent().GetType(), 0);
  EXPECT_EQ(manager_->GetCurrent().GetFlag(), 1);
}

// The results are the report: a rejected script answers 1 with a record without transformation,
// a failed save answers 0 from the save alone, and none of them writes a trace line.
TEST_F(SystemsManager, RejectedScriptsAndFailedSavesAreToldByResultsAlone) {
  WriteFile(Host("geodata/Favorites.db3"), "no database");  // every save and load fails
  TestSupport::LogCapture trace;
  // Add itself asserts an answer of 1, so the addition counts as done although nothing can be
  // stored.
  Add(L"BAD", true, L"<nonsense");
  EXPECT_EQ(manager_->SelectFavoriteByIndex(0), 1);
  EXPECT_EQ(manager_->SaveFavorites(), 0);
  EXPECT_EQ(manager_->LoadFavorites(), 0);
  // The answer 1 says only that a favourite was applied; whether it can convert has to be asked
  // through HasTransformation.
  EXPECT_EQ(manager_->ApplySelectedFavorite(), 1);
  EXPECT_FALSE(manager_->GetCurrent().HasTransformation());
  EXPECT_EQ(manager_->GetCurrent().GetName(), L"BAD name");
  EXPECT_EQ(trace.Text(), L"") << Util::WideToUtf8(trace.Text());
}

// The search resumes where the replacement went in, so a replacement can join the text after it
// into a new occurrence.
TEST(ReplaceAllTest, ResumesWhereTheReplacementWentIn) {
  // In the first case the match at position 1 turns aabb into aab. The search goes on at position
  // 1, finds ab again, made of the inserted a and the old b, and ends with aa. An empty search
  // text leaves the text unchanged.
  const struct {
    const wchar_t* text;
    const wchar_t* searched;
    const wchar_t* replacement;
    const wchar_t* result;
  } cases[] = {
      {L"aabb", L"ab", L"a", L"aa"},
      {L"a-b-c", L"-", L"_", L"a_b_c"},
      {L"abb", L"ab", L"a", L"a"},
      {L"file %S is absent", L"%S", L"BETA2007.gsb", L"file BETA2007.gsb is absent"},
      {L"abc", L"", L"x", L"abc"},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    ReplaceAll(text, c.searched, c.replacement);
    EXPECT_EQ(text, c.result) << Util::WideToUtf8(c.text);
    // The same cases run through the narrow overload, so both must resume at the same place.
    std::string narrow = Util::WideToUtf8(c.text);
    ReplaceAll(narrow, Util::WideToUtf8(c.searched), Util::WideToUtf8(c.replacement));
    EXPECT_EQ(narrow, Util::WideToUtf8(c.result)) << Util::WideToUtf8(c.text);
  }
}

TEST(TextHelpersTest, FormattingPastTheFirstBufferAndSplittingAtEveryDelimiter) {
  // 3000 letters, the bar and two digits make 3003 characters; from position 2998 on, the last two
  // letters and the tail are left.
  const std::string narrow = FormatText("%s|%d", std::string(3000, 'a').c_str(), 42);
  EXPECT_EQ(narrow.size(), 3003u);
  EXPECT_EQ(narrow.substr(2998), "aa|42");
  // 2500 letters, the equals sign and the four characters of 1.50 make 2505.
  const std::wstring wide = FormatText(L"%ls=%.2f", std::wstring(2500, L'b').c_str(), 1.5);
  EXPECT_EQ(wide.size(), 2505u);
  EXPECT_EQ(wide.substr(2499), L"b=1.50");
  EXPECT_EQ(FormatText(L"%d", 7), L"7");
  // Past a mebibyte the buffer still doubles: the whole text comes back.
  const std::wstring huge(std::size_t(3) << 20, L'c');
  EXPECT_EQ(FormatText(L"%ls!", huge.c_str()), huge + L"!");

  // Each character of the second argument is a delimiter by itself. Neighbouring delimiters
  // enclose an empty part, and one at either end of the text gives an empty part there, so nothing
  // is merged or dropped.
  EXPECT_EQ(SplitText(std::string("a,b;;c"), ",;"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(SplitText(std::wstring(L"whole"), L","), (std::vector<std::wstring>{L"whole"}));
  EXPECT_EQ(SplitText(std::wstring(L",x,"), L","), (std::vector<std::wstring>{L"", L"x", L""}));
}

TEST_F(SystemsManager, CreateTransformationFlagsScriptsWithoutAModel) {
  CoordinateSystem target;
  // MDL_NONE is inserted before the closing tag, so this script holds a buildable conversion and
  // MDL_NONE side by side; the flag below must follow the latter.
  const std::wstring withNone = std::wstring(kUtmScript).replace(std::wstring(kUtmScript).find(L"</TRANSFORM>"), 0,
                                                                 L"<MDL_NONE />");
  EXPECT_EQ(CoordinateSystemsManager::CreateTransformation(kUtmScript, 3, L"n", CS::Wgs84SystemId, target), true);
  EXPECT_EQ(target.GetFlag(), 0);
  EXPECT_EQ(target.GetId(), CS::Wgs84SystemId);
  CoordinateSystemsManager::CreateTransformation(withNone, 3, L"n", CS::NullSystemId, target);
  EXPECT_EQ(target.GetFlag(), 1);
  // The target still holds the result of the call before. A rejected script must clear that
  // transformation, yet the record takes the new name and type.
  EXPECT_FALSE(CoordinateSystemsManager::CreateTransformation(L"<nonsense", 2, L"bad", CS::NullSystemId, target));
  EXPECT_FALSE(target.HasTransformation());
  EXPECT_EQ(target.GetName(), L"bad");
  EXPECT_EQ(target.GetType(), 2);
}

// The real grid transformation with a point without a height: the NaN height out fails the
// conversion both ways, and no partial values are left.
TEST_F(SystemsManager, APointWithoutAHeightFailsTheGridConversion) {
  CoordinateSystem utm;
  ASSERT_TRUE(CoordinateSystemsManager::CreateTransformation(kUtmScript, 3, L"UTM", CS::NullSystemId, utm));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double n = 0, e = 0, h = 0, n0 = 0, e0 = 0, h0 = 0;
  // A full point is converted first, so that the inverse below gets real grid values and lacks
  // nothing but the height.
  ASSERT_TRUE(utm.Forward(0.8, 0.05, 100, n0, e0, h0));
  EXPECT_FALSE(utm.Forward(0.8, 0.05, nan, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e) && std::isnan(h));
  double latitude = 0, longitude = 0;
  EXPECT_FALSE(utm.Inverse(n0, e0, nan, latitude, longitude, h));
  EXPECT_TRUE(std::isnan(latitude) && std::isnan(longitude) && std::isnan(h));
}

TEST_F(SystemsManager, SeedingCopiesWhenTheFileCannotBeOpened) {
  // The path is answered even when there is neither a file nor a seed, and asking for it creates
  // no file.
  EXPECT_EQ(manager_->GetFavoritesPath(), Util::Utf8ToWide(Host("geodata/Favorites.db3")));
  EXPECT_FALSE(std::filesystem::exists(Host("geodata/Favorites.db3")));
  WriteFile(Host("program/Favorites.db3"), "seed");
  WriteFile(Host("program/CoordinateSystemDB.db3"), "catalogue seed");
  // Called for its side effect: asking for the path is what copies the seed.
  manager_->GetFavoritesPath();
  EXPECT_EQ(ReadFile(Host("geodata/Favorites.db3")), "seed");
  EXPECT_EQ(manager_->GetDatabasePath(), Util::Utf8ToWide(Host("geodata/CoordinateSystemDB.db3")));
  EXPECT_EQ(ReadFile(Host("geodata/CoordinateSystemDB.db3")), "catalogue seed");
  // A file that can be opened stays; one that cannot (a link to nothing) is replaced by the seed.
  WriteFile(Host("geodata/Favorites.db3"), "user");
  manager_->GetFavoritesPath();
  EXPECT_EQ(ReadFile(Host("geodata/Favorites.db3")), "user");
  std::filesystem::remove(Host("geodata/Favorites.db3"));
  std::filesystem::create_symlink(Host("nowhere/Favorites.db3"), Host("geodata/Favorites.db3"));
  manager_->GetFavoritesPath();
  EXPECT_EQ(ReadFile(Host("geodata/Favorites.db3")), "seed");
}

TEST_F(SystemsManager, TheCatalogueBringsItsGridFilesAlong) {
  WriteFile(Host("program/CoordinateSystemDB.db3"), "catalogue");
  WriteFile(Host("program/BETA2007.gsb"), "ntv2");
  WriteFile(Host("program/WW15MGH.DAC"), "geoid");
  WriteFile(Host("program/readme.txt"), "not a grid");
  WriteFile(Host("geodata/ntf_r93.gsb"), "user's own");
  // The same name lies in both folders with different contents, so the text read back tells which
  // of the two survived.
  WriteFile(Host("program/ntf_r93.gsb"), "shipped");
  // Asking for the catalogue's path also copies the grid files beside it: gsb and DAC files go
  // along, the text file does not.
  manager_->GetDatabasePath();
  EXPECT_EQ(ReadFile(Host("geodata/BETA2007.gsb")), "ntv2");
  EXPECT_EQ(ReadFile(Host("geodata/WW15MGH.DAC")), "geoid");
  EXPECT_EQ(ReadFile(Host("geodata/ntf_r93.gsb")), "user's own");
  EXPECT_FALSE(std::filesystem::exists(Host("geodata/readme.txt")));
}

}  // namespace
