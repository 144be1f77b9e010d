// Coordinates: time stamping, NaN repair, list writes as one unit, edits that keep what they do
// not name.
#include <cmath>
#include <limits>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "StoreFixture.h"
#include "Utils/Time/Mjd.h"
#include "Utils/Time/WallClock.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;

class CoordsStore : public OpenMap {
 protected:
  // The clock source outlives the test that sets it. Without this reset, later tests would go on
  // seeing the fixed time.
  void TearDown() override {
    Util::SetWallClockSource(nullptr);
    OpenMap::TearDown();
  }
  // The first value tells coordinates apart when they are read back; all of them lie on shapeA.
  MapsDbCoordRecord Coord(double r1 = 1.0) {
    MapsDbCoordRecord c;
    c.geomObjId = shapeA;
    c.r = {r1, 2.0, 3.0};
    c.coordSysId = Wgs84GeodeticId();
    return c;
  }
};

TEST_F(CoordsStore, CoordinatesOfOneMillisecondAreSpreadAndReadInOrder) {
  // With the clock standing still, all three inserts fall into the same millisecond.
  Util::SetWallClockSource([] { return std::int64_t{1700000000123}; });
  MapsDbCoordRecord first = Coord(1);
  MapsDbCoordRecord second = Coord(2);
  MapsDbCoordRecord third = Coord(3);
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(first, nullptr, false));
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(second, nullptr, false));
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(third, nullptr, false));
  // Times are in days, so the tolerance of 1e-10 is about 9 microseconds, far below the
  // millisecond being checked.
  EXPECT_NEAR(Util::kMjdMillisecond, second.CTime() - first.CTime(), 1e-10);
  // Only the one predecessor is compared.
  EXPECT_EQ(first.CTime(), third.CTime());

  MapsDbCoordRecord given = Coord(4);
  // A time set by the caller is stored as given and becomes the last coordinate time.
  given.SetCTime(90000.5);
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(given, nullptr, false));
  EXPECT_EQ(90000.5, given.CTime());
  EXPECT_EQ(90000.5, map.LastCoordTime());

  std::vector<MapsDbCoordRecord> list;
  ASSERT_EQ(Result::Ok, map.GetCoordinatesOfShape(list, shapeA));
  ASSERT_EQ(4u, list.size());
  // The list is sorted by time: the first and third share the earliest, the second follows one
  // millisecond later, and the given time comes last.
  EXPECT_EQ(2.0, list[2].r[0]);  // after the two stamped in its millisecond
  EXPECT_EQ(4.0, list[3].r[0]);
}

TEST_F(CoordsStore, NanValuesAreRefusedOrRepaired) {
  MapsDbCoordRecord bad = Coord();
  // A NaN in the position itself cannot be repaired, so nothing is written.
  bad.r[1] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Result::BadValue, map.InsertCoordinate(bad, nullptr, false));
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM Coords"));

  MapsDbCoordRecord repaired = Coord();
  repaired.SetErrorType(1);
  // NaN in the accuracy values does not stop the insert. The covariance entry and the DOP value
  // become 0, and the error type 1 comes back as 0 as well.
  repaired.c[3] = std::nan("");
  repaired.dop[1] = std::nanf("");
  repaired.hrms = std::nan("");
  repaired.vrms = 4.0;
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(repaired, nullptr, false));
  MapsDbCoordRecord back;
  ASSERT_EQ(Result::Ok, map.OpenCoordinates(back, nullptr, repaired.ID(), false));
  EXPECT_EQ(0.0, back.c[3]);
  EXPECT_EQ(0, back.ErrorType());
  EXPECT_EQ(0.0f, back.dop[1]);
  EXPECT_EQ(0.0, back.hrms);
  // The vertical value was a valid 4.0 but is cleared together with the horizontal one: the two
  // are kept or dropped as a pair.
  EXPECT_EQ(0.0, back.vrms);
}

TEST_F(CoordsStore, EnumeratedColumnsOutOfRangeReadAsZero) {
  MapsDbCoordRecord c = Coord();
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(c, nullptr, false));
  // Plain SQL puts the values in, and the table accepts them. The range check therefore lies in
  // reading, which turns 7, -1 and 9 into 0.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Coords SET AntHeightMode=7, CoordsType=-1, DataType=9"));
  MapsDbCoordRecord back;
  ASSERT_EQ(Result::Ok, map.OpenCoordinates(back, nullptr, c.ID(), false));
  EXPECT_EQ(0, back.AntHeightMode());
  EXPECT_EQ(0, back.CoordsType());
  EXPECT_EQ(0, back.DataType());
}

// A failure in the middle of a list: with an own transaction none of it stays; without one the
// rows written before the failing one do.
TEST_F(CoordsStore, ListWritesAreAllOrNothing) {
  // The order matters: the run with its own transaction leaves the table empty, so the second
  // run's count of 2 is made up of its own rows alone.
  for (bool ownTransaction : {true, false}) {
    std::vector<MapsDbCoordRecord> list(5, Coord());
    // The third entry fails, which leaves two before it already written and two after it never
    // reached.
    list[2].r[0] = std::nan("");
    EXPECT_EQ(Result::BadValue, map.AddCoordinates(list, shapeB, ownTransaction));
    EXPECT_EQ(ownTransaction ? 0 : 2, Count("SELECT COUNT(*) FROM Coords"));
    EXPECT_FALSE(map.InTransaction());
  }
  // Removes the two rows that the run without a transaction left behind.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("DELETE FROM Coords"));
  std::vector<MapsDbCoordRecord> none;
  // An empty list is a success, but a nil shape is refused even when the entries name a shape
  // themselves.
  EXPECT_EQ(Result::Ok, map.AddCoordinates(none, shapeB, true));
  std::vector<MapsDbCoordRecord> one(1, Coord());
  EXPECT_EQ(Result::BadArgument, map.AddCoordinates(one, Guid{}, true));
  std::vector<MapsDbCoordRecord> good(3, Coord());
  EXPECT_EQ(Result::Ok, map.AddCoordinates(good, shapeB, true));
  // The entries were made for shapeA, yet all three rows are found under shapeB: the shape passed
  // to the call wins.
  EXPECT_EQ(3, Count("SELECT COUNT(*) FROM Coords WHERE GeomObjID=" + BlobLiteral(shapeB)));
  EXPECT_TRUE(Consistent());
}

TEST_F(CoordsStore, AnEditReplacesTheWholeRowAndReferencesHold) {
  MapsDbCoordRecord base = Coord();
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(base, nullptr, false));
  MapsDbCoordRecord child = Coord();
  // The child points at the base by ID, so replacing the base row must neither drop the child nor
  // break its reference.
  child.baseCoordsId = base.ID();
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(child, nullptr, false));
  // These columns are filled by SQL because an insert would write them as NULL, and the edit needs
  // something to clear.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Coords SET BaseObjectID=" + BlobLiteral(shapeB) +
                                       ", ExData=X'0102' WHERE ID=" + BlobLiteral(base.ID())));

  // An edit stored under the row's ID replaces the row: the base object and the extra data are
  // written as NULL whatever the record holds, and the extra data is never read.
  MapsDbCoordRecord edit = Coord(42.0);
  edit.SetID(base.ID());
  // Carrying the creation time over keeps the edit from being stamped with the current time.
  edit.SetCTime(base.CTime());
  edit.baseObjectId = shapeA;
  edit.exData = std::vector<std::uint8_t>{3};
  ASSERT_EQ(Result::Ok, map.InsertCoordinate(edit, nullptr, true));
  MapsDbCoordRecord back;
  ASSERT_EQ(Result::Ok, map.OpenCoordinates(back, nullptr, base.ID(), false));
  EXPECT_EQ(42.0, back.r[0]);
  EXPECT_TRUE(back.baseObjectId.IsNil());
  EXPECT_FALSE(back.exData.has_value());
  // Asked in SQL, since the record would show no extra data even if the column still held some.
  EXPECT_EQ(1, Count("SELECT BaseObjectID IS NULL AND ExData IS NULL FROM Coords WHERE ID=" +
                     BlobLiteral(base.ID())));
  EXPECT_EQ(2, Count("SELECT COUNT(*) FROM Coords"));
  EXPECT_TRUE(Consistent());

  // Deleting an unknown coordinate counts as success.
  EXPECT_EQ(Result::Ok, map.DeleteCoordinate(Guid::New()));
  // A coordinate that others are based on stays while they exist.
  EXPECT_EQ(Result::SqliteFailed, map.DeleteCoordinate(base.ID()));
  // Once the child is gone, nothing is based on the first row any more, and deleting by shape can
  // remove it.
  EXPECT_EQ(Result::Ok, map.DeleteCoordinate(child.ID()));
  EXPECT_EQ(Result::Ok, map.DeleteCoordinatesOfShape(shapeA));
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM Coords"));
}

}  // namespace
}  // namespace MapsDbTest
