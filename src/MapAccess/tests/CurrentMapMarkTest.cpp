// The current map's mark, which tells a kept copy of the map from a stale one.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "CurrentMapFixture.h"
#include "MapAccess/CurrentMapMark.h"

namespace MapAccessTest {
namespace {

using MapAccess::CurrentMapMark;

// Takes marks of the current map around reads, a write through the commands and a commit from a
// separate SQLite connection, comparing them for equality; a derived fixture starts the domain
// model instead, where reading the mark must fail.
class CurrentMapMarkTest : public CurrentMapTest {
 protected:
  boost::shared_ptr<ShapeObject> ReadWhole(const uuid& id) {
    boost::shared_ptr<ShapeObject> shape;
    EXPECT_TRUE(Run(factory->GetShapeCommands()->ReadShape_CurMap(id, &shape, true, false, false)));
    return shape;
  }
  CurrentMapMark Mark() {
    CurrentMapMark mark;
    EXPECT_TRUE(MapAccess::ReadCurrentMapMark(mark));
    return mark;
  }
};

TEST_F(CurrentMapMarkTest, TheMarkChangesWithEveryWriteAndOutsideCommit) {
  const uuid p = AddShape(_DB_Specs_::e_Point, L"P", 1);
  const CurrentMapMark first = Mark();
  EXPECT_EQ(first, Mark()) << "reads leave the mark as it is";
  ReadWhole(p);
  EXPECT_EQ(first, Mark());

  // The copy keeps the ID it was read with, which names the row to update; R1 goes from the
  // fixture's 47.0 to 1.0, so the write really changes data.
  CoordObject moved = ReadWhole(p)->Coords.Value.front();
  moved.R1.Set(1.0);
  ASSERT_TRUE(Run(factory->GetCoordCommands()->UpdateCoord_CurMap(&moved)));
  const CurrentMapMark written = Mark();
  EXPECT_NE(first, written);

  // Another connection's commit to the same file.
  sqlite3* other = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(SiteFile().c_str(), &other));
  // This goes round the map commands, so only the database itself can reveal the change: R3 goes
  // from 100 to 101.
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(other, "UPDATE Coords SET R3=R3+1", nullptr, nullptr, nullptr));
  sqlite3_close(other);
  EXPECT_NE(written, Mark());
}

class DomainSideMarkTest : public CurrentMapMarkTest {
 protected:
  // The base SetUp asks this before start-up, so the override decides which side the map is made
  // on.
  bool OnDomainSide() const override { return true; }
};

TEST_F(DomainSideMarkTest, TheDomainModelHasNoMark) {
  CurrentMapMark mark;
  EXPECT_FALSE(MapAccess::ReadCurrentMapMark(mark));
}

}  // namespace
}  // namespace MapAccessTest
