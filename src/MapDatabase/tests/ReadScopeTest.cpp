// A caller's read scope: reads join one read transaction, which other connections feel only while
// the scope lives; writes on the store inside it commit at once and are reported at once.
#include <gtest/gtest.h>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "StoreFixture.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDbTest {
namespace {

using MapsDb::Guid;
using MapsDb::MapsDbShapeRecord;
namespace Result = MapsDb::Result;
using MapsDb::SqlDb;

class ReadScope : public OpenMap {
 protected:
  void SetUp() override {
    OpenMap::SetUp();
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(Util::WideToUtf8(map.FilePath()).c_str(), &other_, SQLITE_OPEN_READWRITE,
                                         nullptr));
  }
  void TearDown() override {
    sqlite3_close(other_);
    OpenMap::TearDown();
  }

  // Whether another connection can commit a write to the map file right now (it does not wait).
  bool OtherCanWrite() {
    const int rc = sqlite3_exec(other_, "UPDATE GeometryObjects SET Sign=Sign+1 WHERE OType=1", nullptr, nullptr,
                                nullptr);
    EXPECT_TRUE(rc == SQLITE_OK || rc == SQLITE_BUSY) << rc;
    return rc == SQLITE_OK;
  }
  long long OtherCount(const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(other_, sql, -1, &s, nullptr);
    const long long n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
  }
  bool Read(const Guid& id) {
    MapsDbShapeRecord shape;
    return map.GetShape(shape, id, true, false, false, false) == Result::Ok;
  }
  MapsDbShapeRecord Point() {
    MapsDbShapeRecord shape;
    shape.SetType(1);
    shape.layer = layerId;
    MapsDb::MapsDbCoordRecord c;
    c.coordSysId = MapsDb::Wgs84GeodeticId();
    shape.AddCoordinate(c);
    return shape;
  }

  sqlite3* other_ = nullptr;
};

TEST_F(ReadScope, OtherConnectionsAreHeldOnlyWhileTheScopeLives) {
  ASSERT_TRUE(Read(shapeA));
  EXPECT_TRUE(OtherCanWrite()) << "a read without a scope keeps no lock";
  {
    const SqlDb::ReadScope outer(map);
    ASSERT_TRUE(Read(shapeA));
    {
      const SqlDb::ReadScope inner(map);
      ASSERT_TRUE(Read(shapeB));
    }
    EXPECT_FALSE(map.InTransaction());
    EXPECT_FALSE(OtherCanWrite()) << "the outer scope still holds the read";
    ASSERT_TRUE(Read(shapeB));
  }
  EXPECT_TRUE(OtherCanWrite());
}

TEST_F(ReadScope, WritesInsideTheScopeCommitAndReportAtOnce) {
  const SqlDb::ReadScope read(map);
  ASSERT_TRUE(Read(shapeA));

  // Through a store write with its own transaction, one inside a savepoint, a one-off text and a
  // kept statement stepped directly: each is in the file for others at once and keeps no lock.
  MapsDbShapeRecord own = Point();
  ASSERT_EQ(Result::Ok, map.AddShape(own, true));
  EXPECT_EQ(1, OtherCount(("SELECT COUNT(*) FROM Coords WHERE GeomObjID=" + BlobLiteral(own.ID())).c_str()));
  EXPECT_EQ(std::vector<std::string>{"added " + own.ID().ToString()}, listener.events);
  EXPECT_TRUE(OtherCanWrite());

  ASSERT_TRUE(Read(shapeA));
  MapsDbShapeRecord saved = Point();
  ASSERT_EQ(Result::Ok, map.AddShape(saved, false));
  EXPECT_EQ(1, OtherCount(("SELECT COUNT(*) FROM GeometryObjects WHERE ID=" + BlobLiteral(saved.ID())).c_str()));
  EXPECT_EQ(2u, listener.events.size());

  ASSERT_TRUE(Read(shapeA));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE GeometryObjects SET Name='renamed' WHERE ID=" + BlobLiteral(shapeA)));
  EXPECT_EQ(1, OtherCount("SELECT COUNT(*) FROM GeometryObjects WHERE Name='renamed'"));

  ASSERT_TRUE(Read(shapeA));
  {
    MapsDb::Statement s;
    ASSERT_EQ(Result::Ok, s.Prepare(map.Statements(), "UPDATE GeometryObjects SET Name='kept' WHERE ID=?1",
                                    map.LastSqliteSlot()));
    ASSERT_TRUE(s.BindGuid(1, shapeB));
    ASSERT_EQ(Result::Ok, s.StepDone());
  }
  EXPECT_EQ(1, OtherCount("SELECT COUNT(*) FROM GeometryObjects WHERE Name='kept'"));
  EXPECT_TRUE(OtherCanWrite());

  // Reads after the writes join a new read transaction of the scope.
  ASSERT_TRUE(Read(own.ID()));
  EXPECT_FALSE(OtherCanWrite());
}

TEST_F(ReadScope, InsideACallersTransactionItChangesNothing) {
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  MapsDbShapeRecord shape = Point();
  ASSERT_EQ(Result::Ok, map.AddShape(shape, false));
  {
    const SqlDb::ReadScope read(map);
    ASSERT_TRUE(Read(shape.ID()));
  }
  EXPECT_TRUE(map.InTransaction()) << "the scope's end must not commit the caller's transaction";
  ASSERT_EQ(Result::Ok, map.RollbackTransaction());
  EXPECT_FALSE(Read(shape.ID()));
  EXPECT_TRUE(listener.events.empty());

  // A transaction begun inside a scope is the caller's own and commits only when asked.
  {
    const SqlDb::ReadScope read(map);
    ASSERT_TRUE(Read(shapeA));
    ASSERT_EQ(Result::Ok, map.BeginTransaction());
    MapsDbShapeRecord later = Point();
    ASSERT_EQ(Result::Ok, map.AddShape(later, false));
    ASSERT_EQ(Result::Ok, map.RollbackTransaction());
    EXPECT_FALSE(Read(later.ID()));
  }
  EXPECT_TRUE(Consistent());
}

TEST_F(ReadScope, StoreClosedAndReopenedInsideTheScope) {
  {
    const SqlDb::ReadScope read(map);
    ASSERT_TRUE(Read(shapeA));
    ASSERT_EQ(Result::Ok, map.Close());
    EXPECT_TRUE(OtherCanWrite());
    ASSERT_EQ(Result::Ok, map.Open());
    ASSERT_TRUE(Read(shapeA));
    EXPECT_FALSE(OtherCanWrite());
  }
  EXPECT_TRUE(OtherCanWrite());
}

}  // namespace
}  // namespace MapsDbTest
