/*
 * Checks how area names are mapped to country and continent groups, first on a small table with
 * known answers, then on the table that CRS_COUNTRY_TABLE names. RegionalGroups is built from
 * tab-separated text, GroupOfArea hands out group ids, and UsedGroups lists what was handed out so
 * far, so the areas must be looked up before that list is compared.
 */
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RegionalGroups.h"

namespace {

// Two prefixes share the country "Congo DR (Zaire)" to show that spellings can meet in one group.
// The empty third field of "Europe" makes that row stand for the continent itself.
const char kTable[] =
    "# comment\n"
    "prefix\tcontinent\tcountry\n"
    "Germany\tEurope\tGermany\n"
    "DR Congo (Zaire)\tAfrica\tCongo DR (Zaire)\n"
    "Congo DR (Zaire)\tAfrica\tCongo DR (Zaire)\n"
    "Europe\tEurope\t\n"
    "USA\tNorth America\tUSA\n";

TEST(RegionalGroups, AreasGoToTheirCountryOrContinentByTheFirstPartOfTheirName) {
  RegionalGroups regions(kTable);
  const struct {
    const char* area;
    const char* group;
  } cases[] = {
      {"Germany - former West Germany - 7.5°E to 10.5°E", "GRP_GERMANY"},
      {"Germany", "GRP_GERMANY"},
      {"DR Congo (Zaire) - 6th parallel south", "GRP_CONGO_DR_ZAIRE"},
      {"Congo DR (Zaire) - south", "GRP_CONGO_DR_ZAIRE"},
      {"Europe - 6°E to 12°E and ETRS89 by country", "GRP_EUROPE"},
      {"Germanyland - somewhere", ""},
      {"World", ""},
      {"", ""},
  };
  // These lookups also fill the list that UsedGroups returns below; the area is printed because a
  // failed comparison would not show which case it was.
  for (const auto& c : cases) EXPECT_EQ(regions.GroupOfArea(c.area), c.group) << c.area;

  std::vector<std::string> rows;
  for (const RegionalGroups::Group& g : regions.UsedGroups()) rows.push_back(g.id + " " + g.parent + " " + g.name);
  // Only what was handed out, each continent before its countries; no USA, no North America.
  EXPECT_EQ(rows, (std::vector<std::string>{"GRP_AFRICA GRP_CONTINENTS Africa",
                                            "GRP_CONGO_DR_ZAIRE GRP_AFRICA Congo DR (Zaire)",
                                            "GRP_EUROPE GRP_CONTINENTS Europe", "GRP_GERMANY GRP_EUROPE Germany"}));
}

// A run of punctuation and spaces counts as one gap: ", " and " (" each give one underscore, while
// a closing bracket or outer blanks give none.
TEST(RegionalGroups, GroupIdsAreCapitalsWithOneUnderscoreForEachGap) {
  EXPECT_EQ(RegionalGroups::GroupId("Korea, Republic of (South Korea)"), "GRP_KOREA_REPUBLIC_OF_SOUTH_KOREA");
  EXPECT_EQ(RegionalGroups::GroupId("Cote d'Ivoire (Ivory Coast)"), "GRP_COTE_D_IVOIRE_IVORY_COAST");
  EXPECT_EQ(RegionalGroups::GroupId("Guinea-Bissau"), "GRP_GUINEA_BISSAU");
  EXPECT_EQ(RegionalGroups::GroupId(" UK "), "GRP_UK");
}

// The first table lacks the third field altogether, the second has an empty prefix. An empty
// country is no error as long as its tab is there, as in kTable.
TEST(RegionalGroups, ALineWithoutItsFieldsIsRefused) {
  EXPECT_THROW(RegionalGroups("prefix\tcontinent\tcountry\nGermany\tEurope\n"), std::runtime_error);
  EXPECT_THROW(RegionalGroups("prefix\tcontinent\tcountry\n\tEurope\tGermany\n"), std::runtime_error);
}

// The committed table: every country has one continent, and no two countries share a group id.
TEST(RegionalGroups, TheCommittedTableIsConsistent) {
  std::ifstream file(CRS_COUNTRY_TABLE);
  ASSERT_TRUE(file) << CRS_COUNTRY_TABLE;
  std::stringstream text;
  text << file.rdbuf();
  RegionalGroups regions(text.str());
  std::istringstream lines(text.str());
  int rows = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#' || line.rfind("prefix\t", 0) == 0) continue;
    const std::string prefix = line.substr(0, line.find('\t'));
    // The suffix imitates a real area name, so that the lookup has to cut it at " - " to find the
    // prefix.
    const std::string group = regions.GroupOfArea(prefix + " - part");
    ASSERT_FALSE(group.empty()) << line;
    ++rows;
  }
  // Without a lower bound, a table with no data rows would pass the loop above.
  EXPECT_GT(rows, 150);
  std::set<std::string> ids;
  for (const RegionalGroups::Group& g : regions.UsedGroups()) {
    EXPECT_TRUE(ids.insert(g.id).second) << "two groups named " << g.id;
    if (g.parent == "GRP_CONTINENTS") continue;
    // The parent is already in the set only if its continent came earlier in the list, so this
    // checks the order too.
    EXPECT_TRUE(ids.count(g.parent)) << g.id << " has no continent group before it";
  }
  std::vector<std::string> continents;
  for (const RegionalGroups::Group& g : regions.UsedGroups())
    if (g.parent == "GRP_CONTINENTS") continents.push_back(g.name);
  EXPECT_EQ(continents, (std::vector<std::string>{"Africa", "Antarctica", "Asia", "Europe", "North America",
                                                  "Oceania", "South America"}));
}

}  // namespace
