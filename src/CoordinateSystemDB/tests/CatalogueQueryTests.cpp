/*
 * Runs the catalogue queries against a small SQLite file and checks their results, fallbacks,
 * failure values and logged statements. The queries take no database argument: they reach the
 * shared connection of CSDataBase, which Instance opens on the path last given to SetPath. A new
 * path counts only after Release, so switching files takes both calls before the next query.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>
#include <type_traits>

#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"
#include "CoordinateSystemDB/CSDataBase.h"
#include "CoordinateSystemDB/CatalogueQueries.h"
#include "CoordinateSystemDB/CsDb/CoordinateSystemGroups.h"
#include "CoordinateSystemDB/CsDb/CoordinateSystems.h"
#include "CoordinateSystemDB/CsDb/Transformations.h"
#include "SqliteWrapper/Query.h"

#include <sqlite3.h>

namespace {

using namespace CoordinateSystemCommunication;
using CatalogueTests::TempCatalogue;

class CatalogueQueries : public ::testing::Test {
 protected:
  // Drops any connection left by an earlier test, since a path set while one is held would not be
  // used yet.
  void SetUp() override {
    CSDataBase::Release();
    CSDataBase::SetPath(catalogue.path().c_str());
  }
  void TearDown() override {
    // Runs before the fixture's members are destroyed, so the shared connection is given up before
    // the temporary folder is deleted.
    CSDataBase::Release();
    CSDataBase::SetPath(L"");
  }
  // Built anew for each test, so rows that one test adds are not seen by the others.
  TempCatalogue catalogue;
};

CSNode system(const std::wstring& id, const std::wstring& zone) { return {CSNode::kSystem, {id, zone}}; }

// Words match by exact case: "Grid" is unknown and gives 0, the same code as "ECEF". The way back
// does likewise, so the unknown code 7 reads "ECEF".
TEST(SystemTypes, WordsAndCodes) {
  struct Case {
    const wchar_t* word;
    int code;
  } cases[] = {{L"ECEF", 0},     {L"GEODETIC", 1}, {L"GRID", 2}, {L"LOCAL", 3},
               {L"VERTICAL", 4}, {L"Grid", 0},     {L"", 0}};
  for (const Case& c : cases) EXPECT_EQ(ParseSystemType(c.word), c.code) << c.word;
  EXPECT_EQ(SystemTypeToText(2), L"GRID");
  EXPECT_EQ(SystemTypeToText(7), L"ECEF");
}

TEST_F(CatalogueQueries, TheConnectionIsSharedUntilReleased) {
  const auto first = CSDataBase::Instance();
  EXPECT_EQ(CSDataBase::Instance(), first);
  CSDataBase::Release();
  CSDataBase::Release();
  const auto second = CSDataBase::Instance();
  // The first object is still held here, so the new one cannot share its address and the
  // comparison means something.
  EXPECT_NE(second, first);
  EXPECT_EQ(first->database->GetFileName(), second->database->GetFileName());
  // The old object stays usable by whoever still holds it.
  Query query(*first->database);
  EXPECT_EQ(query.QueryInt(L"select count(*) from CoordinateSystems"), 5);
  // A new path waits for the next Release; only Instance makes the object.
  CSDataBase::SetPath(catalogue.file("other.db3").c_str());
  EXPECT_EQ(CSDataBase::Instance(), second);
  CSDataBase::Release();
  EXPECT_NE(CSDataBase::Instance()->database->GetFileName(), second->database->GetFileName());
  EXPECT_FALSE((std::is_constructible_v<CSDataBase, std::wstring>));
}

TEST_F(CatalogueQueries, AMissingCatalogueIsNotCreatedAndFindsNothing) {
  CSDataBase::Release();
  const std::wstring absent = catalogue.file("absent.db3");
  CSDataBase::SetPath(absent.c_str());
  EXPECT_EQ(GetLocalizedName(L"CSG_WGS_84", L"en-US"), L"");
  // 0 is also the code of "ECEF", so this result alone does not tell a system that was not found
  // from an ECEF one.
  EXPECT_EQ(GetSystemType(system(L"CSG_WGS_84", L"")), 0);
  // One entry is put in beforehand to show that the list is emptied even when there is no
  // catalogue to read, with true as the result.
  std::vector<CSNode> vertical{system(L"x", L"")};
  EXPECT_TRUE(ListVerticalSystems(vertical));
  EXPECT_TRUE(vertical.empty());
  EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST_F(CatalogueQueries, NamesFallBackToEnglish) {
  EXPECT_EQ(GetLocalizedName(L"CSG_WGS_84", L"de-DE"), L"WGS 84");  // an empty name falls back too
  EXPECT_EQ(GetLocalizedName(L"CSP_UTM", L"it-IT"), L"UTM");
  EXPECT_EQ(GetLocalizedName(L"CS_O'Neill", L"en-US"), L"O'Neill grid");
  EXPECT_EQ(GetLocalizedName(L"nothing", L"en-US"), L"");
  // The zone is looked up as an object of its own: 'CSP_UTM' gives "UTM", '31N' gives "zone 31N",
  // and " / " joins them. With an empty zone the separator is left out, as the next check shows.
  EXPECT_EQ(GetNodeName(system(L"CSP_UTM", L"31N"), L"en-US"), L"UTM / zone 31N");
  EXPECT_EQ(GetNodeName(system(L"CSG_WGS_84", L""), L"en-US"), L"WGS 84");
  EXPECT_EQ(GetSystemType(system(L"CSP_UTM", L"31N")), 2);
  EXPECT_EQ(GetSystemType({CSNode::kGroup, {L"GRP_ROOT"}}), 0);
}

TEST_F(CatalogueQueries, DetailsOfAGridSystemTakeTheBaseEllipsoidAndTheProjectionParameters) {
  CSSystemDetails details;
  details.userText1 = L"one";
  details.userText2 = L"two";
  ASSERT_TRUE(LoadSystemDetails(system(L"CSP_UTM", L"31N"), details, L"en-US"));
  EXPECT_EQ(details.userText1 + details.userText2, L"onetwo");  // the screens' own texts stay
  EXPECT_EQ(details.key, L"CSP_UTM$31N");
  // Here a blank stands between system and zone, unlike the " / " of GetNodeName.
  EXPECT_EQ(details.name, L"UTM zone 31N");
  EXPECT_EQ(details.type, 2);
  EXPECT_EQ(details.baseKey, L"CSG_WGS_84$");
  // The grid system's own row names no ellipsoid; this one comes from its base system
  // 'CSG_WGS_84'.
  EXPECT_EQ(details.ellipsoidId, L"ELL_WGS84");
  // Exact equality holds because the fixture's SQL stores the literal itself, not a text cut to
  // six decimals as the records write.
  EXPECT_EQ(details.flattening, 0.0033528106647474807);
  EXPECT_EQ(details.transformationModelId, L"MPR_TRANSVERSE_MERCATOR");
  ASSERT_EQ(details.parameters.size(), 2u);

  CSSystemDetails missing;
  EXPECT_FALSE(LoadSystemDetails(system(L"CSX", L"1"), missing, L"en-US"));
  // The key is filled in although the lookup fails, so a set key is no sign of a system that was
  // found.
  EXPECT_EQ(missing.key, L"CSX$1");

  CSSystemDetails local;
  ASSERT_TRUE(LoadSystemDetails(system(L"CSL_SITE", L""), local, L"en-US"));
  EXPECT_EQ(local.ellipsoidId, L"ELL_WGS84");  // from the row, LoadEllipsoid refuses a local system
  EXPECT_EQ(local.semiMajorAxis, 0.0);
  EXPECT_FALSE(LoadEllipsoid(local));
}

TEST_F(CatalogueQueries, ListsGroupsSystemsAndGeoids) {
  std::vector<CSNode> groups, systems;
  ListGroupChildren(groups, systems, {CSNode::kGroup, {L"GRP_ROOT"}});
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].ids[0], L"GRP_EUROPE");
  // Of the five systems one belongs to 'GRP_EUROPE' and one is vertical, which leaves three.
  EXPECT_EQ(systems.size(), 3u);  // the vertical system is listed on its own
  std::vector<CSNode> vertical;
  ASSERT_TRUE(ListVerticalSystems(vertical));
  ASSERT_EQ(vertical.size(), 1u);
  EXPECT_EQ(vertical[0].ids[0], L"CSV_EGM");

  std::vector<CSGeoidTransformation> geoids;
  ASSERT_TRUE(LoadGeoidTransformations(geoids, L"de-DE"));
  // 'GEO_A' has names in three languages and must still appear once; 'GEO_B' has a German name
  // only, and asking for German does not bring it in.
  ASSERT_EQ(geoids.size(), 1u);  // once, in English; one without an English name is left out
  EXPECT_EQ(geoids[0].transformationId, L"GEO_A");
  EXPECT_EQ(geoids[0].name, L"Geoid A");
  EXPECT_EQ(geoids[0].sourceKey, L"CSG_WGS_84$");
  EXPECT_EQ(geoids[0].targetVerticalKey, L"CSV_EGM$");
  EXPECT_EQ(geoids[0].geoidModelFile, L"a.geo");
}

// A class's select-all text is empty until a record of the class is cleared (every constructor
// clears); each query makes its empty record first, so even the first query of a process has
// its text. Run in a process of its own, where no record was made yet.
int FirstQueriesOfAProcess() {
  const bool emptyAtFirst = CsDb::CoordinateSystems::SelectAllText().empty() &&
                            CsDb::CoordinateSystemGroups::SelectAllText().empty() &&
                            CsDb::Transformations::SelectAllText().empty();
  std::vector<CSNode> groups, systems, vertical;
  ListVerticalSystems(vertical);
  ListGroupChildren(groups, systems, {CSNode::kGroup, {L"GRP_ROOT"}});
  CSSystemDetails details;
  details.projectionId = L"PRJ_UTM31";
  LoadTransformationParameters(details);
  const bool listed = vertical.size() == 1 && groups.size() == 1 && systems.size() == 3 &&
                      details.transformationModelId == L"MPR_TRANSVERSE_MERCATOR" &&
                      CsDb::CoordinateSystems::SelectAllText().rfind(L"select CoordinateSystemID,", 0) == 0;
  // The exit code carries the outcome, because a failed expectation in the child process would not
  // be reported to the parent.
  return emptyAtFirst && listed ? 0 : 1;
}

TEST_F(CatalogueQueries, TheSelectAllTextComesWithTheFirstRecord) {
  // This style starts the test program again for the child; a plain fork would copy the texts that
  // earlier tests had already set.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(FirstQueriesOfAProcess()), ::testing::ExitedWithCode(0), "");
}

// Only the word "VERTICAL" leaves a system of a group out: a row without a type word is listed.
TEST_F(CatalogueQueries, AGroupListsEverySystemButTheVerticalOnes) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(std::filesystem::path(catalogue.path()).string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "insert into CoordinateSystems(CoordinateSystemID, CoordinateSystemZN, GroupID) "
                           "values('CS_UNTYPED', '', 'GRP_ROOT')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  std::vector<CSNode> groups, systems;
  ListGroupChildren(groups, systems, {CSNode::kGroup, {L"GRP_ROOT"}});
  std::vector<std::wstring> ids;
  for (const CSNode& node : systems) ids.push_back(node.ids[0] + L"$" + node.ids[1]);
  // The order of the listing is not part of the check. '_' sorts after the capitals, so
  // 'CS_UNTYPED$' comes last.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::wstring>{L"CSG_WGS_84$", L"CSL_SITE$", L"CSP_UTM$31N", L"CS_UNTYPED$"}));
}

// A failed statement is logged with its text: the values stand in it as quoted literals, a quote
// of an ID doubled.
TEST_F(CatalogueQueries, AFailedStatementIsLoggedWithItsValues) {
  CSDataBase::Release();
  const std::wstring tableless = catalogue.file("tableless.db3");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(std::filesystem::path(tableless).string().c_str(), &db), SQLITE_OK);
    // An unrelated table makes a real database file without any catalogue table, so the statements
    // below fail.
    EXPECT_EQ(sqlite3_exec(db, "create table Other(a text)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  CSDataBase::SetPath(tableless.c_str());
  // Each case pairs a query with a piece of the text it must log. The second asks for German yet
  // expects 'en-US': the English fallback is tried although the catalogue has no tables.
  struct Case {
    std::function<void()> run;
    const char* logged;
  } cases[] = {
      {[] { GetSystemType(system(L"CS_O'Neill", L"z'1")); },
       "where CoordinateSystemID = 'CS_O''Neill' and CoordinateSystemZN = 'z''1'"},
      {[] { GetLocalizedName(L"O'Neill", L"de-DE"); }, "where ObjectID = 'O''Neill' and LanguageID = 'en-US'"},
      {[] {
         std::vector<CSNode> groups, systems;
         ListGroupChildren(groups, systems, {CSNode::kGroup, {L"G'1"}});
       },
       "where GroupID = 'G''1'"},
      {[] {
         CSSystemDetails details;
         details.projectionId = L"P'1";
         LoadTransformationParameters(details);
       },
       "where TransformationID = 'P''1'"},
  };
  for (const Case& c : cases) {
    // Captured per case, so a text logged by an earlier query cannot satisfy a later check.
    testing::internal::CaptureStderr();
    c.run();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}

}  // namespace
