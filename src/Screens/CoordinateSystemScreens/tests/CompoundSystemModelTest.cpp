// The compound model's selection rules over plain lists, and its loading from the catalogue.

#include <gtest/gtest.h>

#include "ScreenModel/CoordSystems/CompoundSystemModel.h"
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemSelectionPanel.h"
#include "Screens/CoordinateSystemScreens/tests/CoordSystemWorld.h"

namespace {

using CoordSystems::CompoundSystemModel;
using CoordSystems::CSObjectKey;

// Height systems H0 "A" (HA$), H1 "B" (HB$z), as the loading leaves them sorted; geoids G0 "g0"
// of HA, G1 "g1" of HB$z, G2 "g2" of HA, G3 "g3" of nobody, G4 "g4" keyed "HA" (which is HA$HA)
// and G5 "g5" of HA$x, neither of which serves HA$.
CompoundSystemModel MakeModel() {
  CompoundSystemModel model;
  model.heightSystems = {{CSObjectKey::System(L"HA", L""), L"A"}, {CSObjectKey::System(L"HB", L"z"), L"B"}};
  model.geoids = {{L"G0", L"g0", L"", L"$", L"", L"HA$", L""},  {L"G1", L"g1", L"", L"$", L"", L"HB$z", L""},
                  {L"G2", L"g2", L"", L"HA$", L"", L"$", L""},  {L"G3", L"g3", L"", L"$", L"", L"HX$", L""},
                  {L"G4", L"g4", L"", L"HA", L"", L"$", L""},   {L"G5", L"g5", L"", L"$", L"", L"HA$x", L""}};
  // One flag for each geoid, in the same order; SelectHeightSystem fills them in.
  model.membership.assign(model.geoids.size(), false);
  // Marks the lists as already read, so that EnsureLoaded would leave these hand-made rows alone.
  model.loaded = true;
  return model;
}

TEST(CompoundSystemModel, HeightSystemChoiceFollowsTheGeoidsThatServeIt) {
  CompoundSystemModel model = MakeModel();
  model.selectedTransformation = 4;
  model.SelectHeightSystem(0);
  // For HA$, G0 matches through its sixth field and G2 through its fourth, so a geoid can name its
  // height system at either end.
  EXPECT_EQ(model.membership, (std::vector<bool>{true, false, true, false, false, false}))
      << "id and empty zone match; a key without $ and another zone do not";
  EXPECT_EQ(model.selectedGeoid, 0) << "the first member";
  EXPECT_EQ(model.selectedTransformation, -1);

  // Set directly, so height system 0 stays chosen. Going to B then leaves G1 as the one member,
  // and the choice falls from 2 to 1.
  model.selectedGeoid = 2;
  model.SelectHeightSystem(1);
  EXPECT_EQ(model.selectedGeoid, 1) << "g2 does not serve B";
  // G2 belongs to A, so the height system goes from 1 back to 0. A's first member is G0, yet row 2
  // must survive the switch.
  model.SelectGeoid(2);
  EXPECT_EQ(model.selectedHeightSystem, 0) << "the geoid picks its height system";
  EXPECT_EQ(model.selectedGeoid, 2) << "and stays, being a member of it";

  model.selectedTransformation = 3;
  model.SelectGeoid(2);
  EXPECT_EQ(model.selectedTransformation, 3) << "the same geoid again changes nothing";
  // Row -1 is a valid argument meaning no height system, unlike the -2 refused in the next test.
  model.SelectHeightSystem(-1);
  EXPECT_EQ(model.selectedGeoid, -1);
  EXPECT_EQ(model.selectedTransformation, -1);
}

TEST(CompoundSystemModel, AGeoidOfNoHeightSystemClearsAllAndBadRowsAreRefused) {
  CompoundSystemModel model = MakeModel();
  model.SelectHeightSystem(1);
  model.selectedTransformation = 0;
  // G3 names HX$, which neither height system has, so even the geoid just asked for is not kept.
  model.SelectGeoid(3);
  EXPECT_EQ(model.selectedHeightSystem, -1);
  EXPECT_EQ(model.selectedGeoid, -1);
  EXPECT_EQ(model.selectedTransformation, -1);

  model.SelectHeightSystem(1);
  const int geoid = model.selectedGeoid;
  // With two height systems, 2 is the first row past the end and -2 the first below the permitted
  // -1. Likewise 6 is the first past the six geoids.
  for (const int bad : {-2, 2, 99}) model.SelectHeightSystem(bad);
  model.SelectGeoid(6);
  EXPECT_EQ(model.selectedHeightSystem, 1) << "a row outside the list leaves the choice";
  EXPECT_EQ(model.selectedGeoid, geoid);
}

TEST(CompoundSystemModel, NamesSortByUtf16Units) {
  using CoordSystemScreens::CompareGroupEntriesByName;
  using CoordSystemScreens::CompareSystemEntriesByName;
  const auto group = [](const wchar_t* name) { return CoordSystems::CSGroupEntry{{}, name}; };
  const auto system = [](const wchar_t* name) { return CoordSystemScreens::CSSystemEntry{{}, name, 0}; };
  // Case counts: Z (0x5A) comes before a (0x61). In the next check a name that is a prefix of
  // another comes first.
  EXPECT_TRUE(CompareGroupEntriesByName(group(L"Zeta"), group(L"alpha")));
  EXPECT_TRUE(CompareSystemEntriesByName(system(L"Zet"), system(L"Zeta")));
  // U+1F600 is the surrogate pair D83D DE00, below U+FFFD as UTF-16 units.
  EXPECT_TRUE(CompareGroupEntriesByName(group(L"\U0001F600"), group(L"\uFFFD")));
  EXPECT_TRUE(CompareSystemEntriesByName(system(L"\U0001F600"), system(L"\uFFFD")));
  // Equal names must compare false both ways, as a sort needs a strict order.
  EXPECT_FALSE(CompareSystemEntriesByName(system(L"a"), system(L"a")));
}

class CompoundSystemLoading : public CoordSystemTest::CoordSystemWorld {};

TEST_F(CompoundSystemLoading, ReadsTheVerticalSystemsAndGeoidsOnce) {
  CompoundSystemModel model;
  model.EnsureLoaded();
  ASSERT_EQ(model.heightSystems.size(), 2u);
  EXPECT_EQ(model.heightSystems[0].name, L"Amsterdam height");
  EXPECT_EQ(model.heightSystems[0].key, CSObjectKey::System(L"CSV_NAP", L""));
  // The lone geoid is listed too, although its vertical system CSV_OTHER is not in the catalogue.
  ASSERT_EQ(model.geoids.size(), 3u);
  EXPECT_EQ(model.geoids[0].name, L"EGM geoid");
  // Emptying the list by hand makes a second read visible: it would bring the two rows back.
  model.heightSystems.clear();
  model.EnsureLoaded();
  EXPECT_TRUE(model.heightSystems.empty()) << "loaded once";
  model.loaded = false;
  model.EnsureLoaded();
  model.SelectHeightSystem(0);
  // Row 0 is CSV_NAP, served by GEO_NAP alone, so the choice lands on the third geoid by name.
  EXPECT_EQ(model.geoids[static_cast<std::size_t>(model.selectedGeoid)].name, L"NAP geoid");
}

}  // namespace
