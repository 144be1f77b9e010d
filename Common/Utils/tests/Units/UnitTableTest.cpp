/*
 * Checks the unit table's order and contents, its lookup by unit kind and the separate mapping
 * from a kind to its dimension.
 */
#include "Utils/Units/UnitTable.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitTable, HoldsTheSixteenUnitsInOrder) {
  const Util::UnitTable table;
  ASSERT_EQ(table.size(), 16u);
  EXPECT_EQ(table.front().unitKind, 0);
  EXPECT_EQ(table.back().unitKind, 18);
  const int order[] = {0, 31, 22, 11, 12, 13, 14, 15, 23, 24, 35, 5, 6, 8, 7, 18};
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].unitKind, order[i]) << i;
    EXPECT_EQ(table[i].dimension, Util::UnitDimensionOf(static_cast<unsigned>(order[i])));
    EXPECT_EQ(table[i].offset, 0.0);
  }
}

TEST(UnitTable, FindGivesTheEntryOrTheEmptyUnit) {
  const Util::UnitTable table;
  EXPECT_EQ(table.Find(11).shortName, L"m");
  EXPECT_EQ(table.Find(11).longName, L"Meters");
  EXPECT_EQ(table.Find(22).shortName, L"\u00B0");
  EXPECT_EQ(table.Find(14).scale, 3.280832466640086);
  EXPECT_EQ(table.Find(15).scale, 3.280839895013123);
  EXPECT_EQ(table.Find(24).divisor, 1000000.0);
  EXPECT_EQ(table.Find(5).divisor, 3600.0);
  // Kind 0 is the first entry itself, and the other four are not in the table. All five must give
  // the address of that first entry, so a failed lookup shows as empty names, not as a null.
  for (int missing : {0, 99, 9, 1, 34}) {
    EXPECT_EQ(&table.Find(missing), &table.front()) << missing;
    EXPECT_TRUE(table.Find(missing).longName.empty());
  }
}

TEST(UnitTable, DimensionsOfUnitKinds) {
  struct Case {
    unsigned kind;
    int dimension;
  };
  // Dimension 0 covers gaps such as 9 and the largest unsigned value, and also 31, which is in the
  // table.
  const Case cases[] = {{35, 5}, {9, 0},  {18, 3}, {4, 0},  {5, 2},  {8, 2},  {10, 0}, {11, 1},
                        {15, 1}, {16, 0}, {22, 4}, {23, 5}, {24, 5}, {25, 0}, {31, 0}, {0xFFFFFFFFu, 0}};
  for (const Case& c : cases) EXPECT_EQ(Util::UnitDimensionOf(c.kind), c.dimension) << c.kind;
}

}  // namespace
