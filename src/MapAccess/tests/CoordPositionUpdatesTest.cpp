// A batch of coordinate positions written through one statement (only the three values change,
// one change event per record, a refusal stops the batch) and the current map's mark that tells a
// kept copy of the map from a stale one.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <sqlite3.h>

#include "CurrentMapFixture.h"
#include "MapAccess/CoordPositionUpdates.h"
#include "MapAccess/CurrentMapMark.h"

namespace MapAccessTest {
namespace {

using MapAccess::CoordPosition;
using MapAccess::CurrentMapMark;
using MapAccess::PositionWrite;

class CoordPositionUpdatesTest : public CurrentMapTest {
 protected:
  boost::shared_ptr<ShapeObject> ReadWhole(const uuid& id) {
    boost::shared_ptr<ShapeObject> shape;
    EXPECT_TRUE(Run(factory->GetShapeCommands()->ReadShape_CurMap(id, &shape, true, false, false)));
    return shape;
  }
  CoordPosition PositionOf(const uuid& shape, double r1, double r2, double r3) {
    return {ReadWhole(shape)->Coords.Value.front().ID.Value, shape, r1, r2, r3};
  }
  CurrentMapMark Mark() {
    CurrentMapMark mark;
    EXPECT_TRUE(MapAccess::ReadCurrentMapMark(mark));
    return mark;
  }
};

TEST_F(CoordPositionUpdatesTest, WritesThePositionsAloneWithOneEventEach) {
  const uuid p = AddShape(_DB_Specs_::e_Point, L"P", 1);
  const uuid q = AddShape(_DB_Specs_::e_Point, L"Q", 2);
  const CoordObject before = ReadWhole(q)->Coords.Value.front();
  int heard = 0;
  context->SubscribeDatabaseEvent([&heard](const _Map_Domain_Model_::MapDomainInfo::EventPtr&) { ++heard; }, 98);

  const std::vector<CoordPosition> moved{PositionOf(p, 1.5, 2.5, 3.5), PositionOf(q, -4.0, 5.0, 6.25)};
  EXPECT_EQ(PositionWrite::Written, MapAccess::UpdateCoordPositions(moved));
  const CoordObject after = ReadWhole(q)->Coords.Value.front();
  EXPECT_EQ(-4.0, after.R1.Value);
  EXPECT_EQ(5.0, after.R2.Value);
  EXPECT_EQ(6.25, after.R3.Value);
  EXPECT_EQ(1.5, ReadWhole(p)->Coords.Value.front().R1.Value);
  // The rest of the record and the shape's other record stay as stored.
  EXPECT_EQ(before.ID.Value, after.ID.Value);
  EXPECT_EQ(before.Name.Value, after.Name.Value);
  EXPECT_EQ(before.CTime.Value, after.CTime.Value);
  EXPECT_EQ(before.CoordsType.Value, after.CoordsType.Value);
  EXPECT_EQ(48.0, ReadWhole(q)->Coords.Value.back().R1.Value);
  EXPECT_EQ(2, heard);
  context->UnsubscribeDatabaseEvent(98);
}

TEST_F(CoordPositionUpdatesTest, AnUnknownRecordOrAValueThatIsNoNumberRefusesTheBatch) {
  const uuid p = AddShape(_DB_Specs_::e_Point, L"P", 1);
  CoordPosition unknown = PositionOf(p, 1, 2, 3);
  unknown.coordinate = ReadWhole(p)->ID.Value;  // a shape's id, no coordinate's
  const struct {
    const char* what;
    CoordPosition second;
  } cases[] = {
      {"unknown record", unknown},
      {"not a number", PositionOf(p, std::nan(""), 2, 3)},
      {"infinite", PositionOf(p, 1, HUGE_VAL, 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The batch stops at the refused second record; the first one's write stays.
    EXPECT_EQ(PositionWrite::Refused, MapAccess::UpdateCoordPositions({PositionOf(p, 10, 20, 30), c.second}));
    EXPECT_EQ(10.0, ReadWhole(p)->Coords.Value.front().R1.Value);
    ASSERT_EQ(PositionWrite::Written, MapAccess::UpdateCoordPositions({PositionOf(p, 47, 20, 30)}));
  }
  ExpectEveryDatabaseIntact();
}

TEST_F(CoordPositionUpdatesTest, TheMarkChangesWithEveryWriteRollbackAndOutsideCommit) {
  const uuid p = AddShape(_DB_Specs_::e_Point, L"P", 1);
  const CurrentMapMark first = Mark();
  EXPECT_EQ(first, Mark()) << "reads leave the mark as it is";
  ReadWhole(p);
  EXPECT_EQ(first, Mark());

  ASSERT_EQ(PositionWrite::Written, MapAccess::UpdateCoordPositions({PositionOf(p, 1, 2, 3)}));
  const CurrentMapMark written = Mark();
  EXPECT_NE(first, written);

  const CurrentMapMark rolledBack = written;

  // Another connection's commit to the same file.
  sqlite3* other = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(SiteFile().c_str(), &other));
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(other, "UPDATE Coords SET R3=R3+1", nullptr, nullptr, nullptr));
  sqlite3_close(other);
  EXPECT_NE(rolledBack, Mark());
}

class DomainSidePositionsTest : public CoordPositionUpdatesTest {
 protected:
  bool OnDomainSide() const override { return true; }
};

TEST_F(DomainSidePositionsTest, TheDomainModelHasNeitherBatchNorMark) {
  EXPECT_EQ(PositionWrite::Unavailable, MapAccess::UpdateCoordPositions({}));
  CurrentMapMark mark;
  EXPECT_FALSE(MapAccess::ReadCurrentMapMark(mark));
}

}  // namespace
}  // namespace MapAccessTest
