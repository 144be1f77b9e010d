// The published totals of the whole catalogue and of its groups.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "RecordingFactories.h"

namespace Quillet::Testing {
namespace {

// Cuts out the part between the first two slashes: "Stng/Gnss_Advanced/time_system" gives
// "Gnss_Advanced", which is counted apart from "Gnss". With no second slash, the length passed to
// substr exceeds what is left, and the whole rest is taken.
std::string TopGroup(const std::string& id) {
  const auto start = id.find('/') + 1;
  return id.substr(start, id.find('/', start) - start);
}

TEST(CatalogueTotals, KeysSettingsItemsAndEnumerations) {
  const auto& keys = RecordedCatalogue();
  std::set<std::string> ids;
  int items = 0;
  int enumerations = 0;
  for (const auto& key : keys) {
    ids.insert(key.id);
    items += key.isItem ? 1 : 0;
    enumerations += key.valueType == 8 ? 1 : 0;
  }
  EXPECT_EQ(keys.size(), 2334u);
  // The set drops repeated ids, so it is smaller than the list as soon as one id comes twice.
  EXPECT_EQ(ids.size(), keys.size()) << "an id is registered twice";
  EXPECT_EQ(items, 547);
  EXPECT_EQ(keys.size() - items, 1787u);
  EXPECT_EQ(enumerations, 123);
}

TEST(CatalogueTotals, ValueTypesAndUnitKinds) {
  std::map<int, int> types;
  std::map<int, int> units;
  for (const auto& key : RecordedCatalogue()) {
    if (key.isItem) continue;
    ++types[key.valueType];
    ++units[key.unitKind];
  }
  // Whole maps are compared, so a type or unit kind that is not listed fails as well as a wrong
  // count. Each of the two maps adds up to the 1787 settings; a setting moved from one type to
  // another changes two entries.
  EXPECT_EQ(types, (std::map<int, int>{{1, 461}, {2, 215}, {3, 510}, {4, 455}, {8, 123}, {9, 23}}));
  EXPECT_EQ(units, (std::map<int, int>{{0, 1470},
                                       {7, 14},
                                       {8, 1},
                                       {11, 171},
                                       {12, 1},
                                       {13, 7},
                                       {18, 1},
                                       {22, 105},
                                       {23, 3},
                                       {24, 3},
                                       {31, 2},
                                       {35, 9}}));
}

TEST(CatalogueTotals, ViewRegistrations) {
  std::map<int, int> kinds;
  int registrations = 0;
  int keysWithViews = 0;
  int keysWithTwo = 0;
  int settingsWithout = 0;
  for (const auto& key : RecordedCatalogue()) {
    // Counts registrations, not keys: a key with two views adds to two kinds.
    for (int kind : key.viewKinds) ++kinds[kind];
    registrations += static_cast<int>(key.viewKinds.size());
    keysWithViews += key.viewKinds.empty() ? 0 : 1;
    keysWithTwo += key.viewKinds.size() == 2 ? 1 : 0;
    settingsWithout += !key.isItem && key.viewKinds.empty() ? 1 : 0;
  }
  // The totals depend on each other and change together. Of the 1761 keys with views, 1690 have
  // one and 71 have two, which makes 1690 + 142 = 1832 registrations, also the sum of the kinds
  // below. Without the 547 items, 1214 settings have views, and 573 more without one make up the
  // 1787.
  EXPECT_EQ(registrations, 1832);
  EXPECT_EQ(keysWithViews, 1761);
  EXPECT_EQ(keysWithTwo, 71);
  EXPECT_EQ(settingsWithout, 573);
  EXPECT_EQ(kinds, (std::map<int, int>{{1, 547},
                                       {2, 377},
                                       {4, 263},
                                       {8, 256},
                                       {16, 97},
                                       {64, 43},
                                       {128, 104},
                                       {256, 26},
                                       {512, 22},
                                       {2048, 3},
                                       {4096, 48},
                                       {8192, 46}}));
}

TEST(CatalogueTotals, EveryItemViewIsKindOneAndEveryTwoViewPairIsChoiceAndPreset) {
  for (const auto& key : RecordedCatalogue()) {
    if (key.isItem) {
      EXPECT_EQ(key.viewKinds, std::vector<int>{1}) << key.id;
    }
    if (key.viewKinds.size() == 2) {
      // A set ignores the order, which differs between keys: some register 8 before 16, others 16
      // before 8. Two views of one kind would leave a single element and fail.
      const std::set<int> pair(key.viewKinds.begin(), key.viewKinds.end());
      EXPECT_EQ(pair, (std::set<int>{8, 16})) << key.id;
    }
  }
}

// Collects the distinct creators, so keys that were given the same one count once. The 1787
// settings share 336 value creators, while the 547 items have one each. A setting with a new
// combination of default, unit kind and value type raises the first number.
TEST(CatalogueTotals, SharedCreators) {
  std::set<Settings::SettingObjectCreator> valueCreators;
  std::set<Settings::SettingObjectCreator> itemCreators;
  for (const auto& key : RecordedCatalogue()) (key.isItem ? itemCreators : valueCreators).insert(key.creator);
  EXPECT_EQ(valueCreators.size(), 336u);
  EXPECT_EQ(itemCreators.size(), 547u);
}

TEST(CatalogueTotals, GroupsHoldTheirPublishedCounts) {
  struct Count {
    int settings = 0;
    int items = 0;
  };
  std::map<std::string, Count> groups;
  for (const auto& key : RecordedCatalogue()) {
    // The first key of a group creates its entry with both counts at zero.
    Count& count = groups[TopGroup(key.id)];
    (key.isItem ? count.items : count.settings) += 1;
  }
  const struct {
    const char* group;
    int settings;
    int items;
  } expected[] = {
      {"Communication", 157, 61},
      {"Connection", 68, 27},
      {"Gnss", 145, 145},
      {"Share", 8, 0},
      {"Gnss_Advanced", 12, 11},
      {"Guidance", 44, 5},
      {"HydroGuidance", 64, 0},
      {"Maps", 50, 14},
      {"Surface", 9, 4},
      {"Survey", 13, 23},
      {"Prototype", 43, 61},
      {"Temporary", 125, 44},
      {"RemoteControl", 10, 3},
      {"Support", 41, 14},
      {"Time", 137, 13},
      {"Orvante", 4, 0},
      {"Vrs", 31, 32},
  };
  // A group name that no key has reads as 0 settings and 0 items, and fails because every row
  // expects at least four settings.
  for (const auto& group : expected) {
    EXPECT_EQ(groups[group.group].settings, group.settings) << group.group;
    EXPECT_EQ(groups[group.group].items, group.items) << group.group;
  }
}

}  // namespace
}  // namespace Quillet::Testing
