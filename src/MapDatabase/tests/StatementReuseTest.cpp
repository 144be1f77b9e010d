// Statements kept for reuse between calls, and reports of writes made inside a caller's
// transaction: neither may outlive the rows, the transaction or the file they belong to.
#include <cmath>
#include <functional>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapsStoreFixture.h"
#include "StoreFixture.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;

class StatementReuse : public OpenMap {
 protected:
  MapsDbShapeRecord Point(const std::string& name) {
    MapsDbShapeRecord shape;
    shape.SetType(1);
    shape.SetName(Util::Utf8ToWide(name));
    shape.layer = layerId;
    MapsDbCoordRecord c;
    c.r = {47.0, 8.0, 500.0};
    c.coordSysId = Wgs84GeodeticId();
    shape.AddCoordinate(c);
    return shape;
  }
  // Adds a point appended to the set, inside whatever transaction the caller holds.
  Guid Append(const Guid& set, const std::string& name) {
    MapsDbShapeRecord shape = Point(name);
    EXPECT_EQ(Result::Ok, map.AddShape(shape, set, 5, -1, false));
    return shape.ID();
  }
  std::vector<Guid> Members(const Guid& set) {
    std::vector<ObjectSetLink> links;
    EXPECT_EQ(Result::Ok, map.GetSetMembers(links, set));
    std::vector<Guid> ids;
    for (std::size_t i = 0; i < links.size(); ++i) {
      EXPECT_EQ(static_cast<int>(i), links[i].objNum);
      ids.push_back(links[i].objId);
    }
    return ids;
  }
};

TEST_F(StatementReuse, RollbackInARunOfAppendsLeavesNoStalePosition) {
  const Guid line = AddShape("Line");
  const Guid first = Append(line, "P0");
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  Append(line, "P1");
  Append(line, "P2");
  ASSERT_EQ(Result::Ok, map.RollbackTransaction());
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid second = Append(line, "P3");
  const Guid third = Append(line, "P4");
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_EQ((std::vector<Guid>{first, second, third}), Members(line));
  EXPECT_EQ(3, Count("SELECT COUNT(*) FROM Coords"));
  EXPECT_TRUE(Consistent());
}

TEST_F(StatementReuse, FailedShapeInARunLeavesTheKeptStatementsUsable) {
  const Guid line = AddShape("Line");
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid kept = Append(line, "P0");
  MapsDbShapeRecord orphan = Point("P1");
  orphan.layer = Guid::New();  // no such layer: the shape's own savepoint rolls back
  EXPECT_NE(Result::Ok, map.AddShape(orphan, line, 5, -1, false));
  const Guid next = Append(line, "P2");
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_EQ((std::vector<Guid>{kept, next}), Members(line));
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM GeometryObjects WHERE ID=" + BlobLiteral(orphan.ID())));
}

// The link into the parent set is the shape's last part: inside a caller's transaction, when it
// fails (no such set), the shape's row and coordinate written before it stay, and the next append
// to the real set still numbers from that set's true end.
TEST_F(StatementReuse, FailedParentLinkLeavesWhatWasWrittenBeforeIt) {
  const Guid line = AddShape("Line");
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid first = Append(line, "P0");
  MapsDbShapeRecord stray = Point("P1");
  EXPECT_NE(Result::Ok, map.AddShape(stray, Guid::New(), 5, -1, false));
  const Guid next = Append(line, "P2");
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_EQ((std::vector<Guid>{first, next}), Members(line));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM GeometryObjects WHERE ID=" + BlobLiteral(stray.ID())));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Coords WHERE GeomObjID=" + BlobLiteral(stray.ID())));
  EXPECT_TRUE(Consistent());
}

TEST_F(StatementReuse, ReopenedStoreNeverWritesThroughTheOldFile) {
  MapsDbShapeRecord before = Point("Before");
  ASSERT_EQ(Result::Ok, map.AddShape(before, true));
  const std::shared_ptr<StatementCache> old = map.Statements();
  ASSERT_NE(nullptr, old);
  EXPECT_GT(old->IdleCount(), 0u);
  // Every statement is done before the file closes (one still open would keep SQLite from
  // closing the connection); the idle ones go with the cache.
  auto held = std::make_unique<Statement>();
  ASSERT_EQ(Result::Ok, held->Prepare(map.Statements(), "SELECT COUNT(*) FROM Coords", map.LastSqliteSlot()));
  held.reset();
  EXPECT_EQ(Result::Ok, map.Close());
  EXPECT_FALSE(map.IsOpen());
  EXPECT_EQ(nullptr, map.Statements());
  EXPECT_EQ(0u, old->IdleCount());
  Statement closed;
  EXPECT_EQ(Result::SqliteFailed, closed.Prepare(map.Statements(), "SELECT 1", map.LastSqliteSlot()));

  MapDb other;
  ASSERT_EQ(Result::Ok, other.SetFolder(temp.Wide("Other")));
  ASSERT_EQ(Result::Ok, other.Create());
  ASSERT_EQ(Result::Ok, other.Close());
  ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("Other")));
  ASSERT_EQ(Result::Ok, map.Open());
  EXPECT_NE(old, map.Statements());
  MapsDbLayerRecord layer;
  layer.coordSysId = Wgs84GeodeticId();
  layer.layerNum = 1;
  ASSERT_EQ(Result::Ok, map.AddLayer(layer, true));
  MapsDbShapeRecord after = Point("After");
  after.layer = layer.ID();
  ASSERT_EQ(Result::Ok, map.AddShape(after, true));
  ASSERT_EQ(Result::Ok, map.Close());

  FileLook field(temp.Path() / "Field" / "data.db");
  FileLook reopened(temp.Path() / "Other" / "data.db");
  EXPECT_EQ(1, field.Int("SELECT COUNT(*) FROM GeometryObjects WHERE Name='Before'"));
  EXPECT_EQ(0, field.Int("SELECT COUNT(*) FROM GeometryObjects WHERE Name='After'"));
  EXPECT_EQ(1, reopened.Int("SELECT COUNT(*) FROM GeometryObjects WHERE Name='After'"));
}

TEST_F(StatementReuse, KeptStatementComesBackResetWithoutBindings) {
  Statement s;
  ASSERT_EQ(Result::Ok, s.Prepare(map.Statements(), "SELECT ?1 FROM GeometryObjects", map.LastSqliteSlot()));
  ASSERT_TRUE(s.BindInt(1, 7));
  ASSERT_EQ(SQLITE_ROW, s.Step());
  ASSERT_EQ(Result::Ok, s.Finalize());
  // Given back in the middle of its rows: no read stays open on the file.
  FileLook other(temp.Path() / "Field" / "data.db");
  other.Exec("INSERT INTO Params(Name,ObjID,Type,Size,Value) VALUES (X'00','x',0,0,NULL)");
  ASSERT_EQ(Result::Ok, s.Prepare(map.Statements(), "SELECT ?1 FROM GeometryObjects", map.LastSqliteSlot()));
  ASSERT_EQ(SQLITE_ROW, s.Step());
  EXPECT_TRUE(s.ColumnIsNull(0));
}

// A key bound where it lies (no copy) must not stay bound once its bytes are gone: a kept
// statement that a later user steps before binding would read them.
TEST_F(StatementReuse, KeyBoundInPlaceIsDroppedWhenTheStatementGoesBack) {
  static const std::string text = "SELECT ?1";
  for (const bool finalize : {false, true}) {
    SCOPED_TRACE(finalize ? "finalized" : "gone");
    {
      const GuidBytes key = Guid::New().ToBlob();
      Statement s;
      ASSERT_EQ(Result::Ok, s.PrepareFullyBound(map.Statements(), text, map.LastSqliteSlot()));
      ASSERT_TRUE(s.BindGuidBytesInPlace(1, key));
      ASSERT_EQ(SQLITE_ROW, s.Step());
      EXPECT_EQ(Guid::FromBlob(key.data(), key.size()), s.ColumnGuid(0));
      if (finalize) {
        ASSERT_EQ(Result::Ok, s.Finalize());
      }
    }
    Statement again;
    ASSERT_EQ(Result::Ok, again.PrepareFullyBound(map.Statements(), text, map.LastSqliteSlot()));
    ASSERT_EQ(SQLITE_ROW, again.Step());
    EXPECT_TRUE(again.ColumnIsNull(0));
  }
  // Reset drops it too, for a statement kept and run again by its owner.
  const GuidBytes key = Guid::New().ToBlob();
  Statement s;
  ASSERT_EQ(Result::Ok, s.PrepareFullyBound(map.Statements(), text, map.LastSqliteSlot()));
  ASSERT_TRUE(s.BindGuidBytesInPlace(1, key));
  ASSERT_EQ(Result::Ok, s.Reset());
  ASSERT_EQ(SQLITE_ROW, s.Step());
  EXPECT_TRUE(s.ColumnIsNull(0));
}

// A run of points appended to one set: the store remembers the set's end, its layer and that its
// measures are reset from one append to the next, and writes a shape inside a caller's
// transaction without a savepoint. What it remembers must never survive a change it did not make
// itself, and a shape whose part fails must still leave nothing behind.
class AppendRun : public StatementReuse {
 protected:
  void SetUp() override {
    StatementReuse::SetUp();
    MapsDbShapeRecord line;
    line.SetType(5);
    line.layer = layerId;
    ASSERT_EQ(Result::Ok, map.AddShape(line, true));
    lineId = line.ID();
  }
  void TearDown() override {
    if (other != nullptr) sqlite3_close(other);
    StatementReuse::TearDown();
  }
  Guid Append(const std::string& name, bool useTransaction = false) {
    MapsDbShapeRecord shape = Point(name);
    EXPECT_EQ(Result::Ok, map.AddShape(shape, lineId, 5, -1, useTransaction)) << name;
    return shape.ID();
  }
  std::vector<Guid> Members() { return StatementReuse::Members(lineId); }
  double LineLength() {
    MapsDbShapeRecord line;
    EXPECT_EQ(Result::Ok, map.GetShape(line, lineId, false, false, false, false));
    return line.length;
  }
  Guid LayerOf(const Guid& shape) {
    MapsDbShapeRecord record;
    EXPECT_EQ(Result::Ok, map.GetShape(record, shape, false, false, false, false));
    return record.layer;
  }
  // A second connection on the same file, as another program would have.
  void OtherExec(const std::string& sql) {
    if (other == nullptr) {
      ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(Util::WideToUtf8(map.FilePath()).c_str(), &other,
                                           SQLITE_OPEN_READWRITE, nullptr));
      sqlite3_exec(other, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    }
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr))
        << sqlite3_errmsg(other);
  }
  Guid NewLayer() {
    MapsDbLayerRecord layer;
    layer.coordSysId = Wgs84GeodeticId();
    layer.layerNum = 2;
    EXPECT_EQ(Result::Ok, map.AddLayer(layer, true));
    return layer.ID();
  }

  Guid lineId;
  sqlite3* other = nullptr;
};

// Rows changed behind the store between two appends, by each way the store can be passed by: the
// next append must see the set's true end, its new layer and its measures set again.
TEST_F(AppendRun, ChangesTheStoreDidNotMakeAreSeenByTheNextAppend) {
  struct Case {
    const char* name;
    bool inTransaction;
    // Adds one member at the end of the line (position 2) by other means, given its name.
    std::function<void(const Guid&)> change;
  };
  const std::vector<Case> cases = {
      {"another connection commits between appends", false,
       [this](const Guid& id) {
         OtherExec("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(id) + ",'X',0,1," +
                   BlobLiteral(layerId) + ",NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)");
         OtherExec("INSERT INTO ObjectSets VALUES (" + BlobLiteral(lineId) + ",5," + BlobLiteral(id) +
                   ",1,2,0)");
         OtherExec("UPDATE GeometryObjects SET Length=12.5 WHERE ID=" + BlobLiteral(lineId));
       }},
      {"a text run through the store inside the caller's transaction", true,
       [this](const Guid& id) {
         EXPECT_EQ(Result::Ok,
                   map.ExecuteSql("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(id) + ",'X',0,1," +
                                  BlobLiteral(layerId) + ",NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
         EXPECT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO ObjectSets VALUES (" + BlobLiteral(lineId) +
                                              ",5," + BlobLiteral(id) + ",1,2,0)"));
         EXPECT_EQ(Result::Ok,
                   map.ExecuteSql("UPDATE GeometryObjects SET Length=12.5 WHERE ID=" + BlobLiteral(lineId)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map.ExecuteSql("DELETE FROM ObjectSets");
    if (c.inTransaction) {
      ASSERT_EQ(Result::Ok, map.BeginTransaction());
    }
    const Guid p0 = Append("P0", !c.inTransaction);
    const Guid p1 = Append("P1", !c.inTransaction);
    const Guid inserted = Guid::New();
    c.change(inserted);
    const Guid p3 = Append("P3", !c.inTransaction);
    if (c.inTransaction) {
      ASSERT_EQ(Result::Ok, map.CommitTransaction());
    }
    EXPECT_EQ((std::vector<Guid>{p0, p1, inserted, p3}), Members());
    EXPECT_EQ(-1.0, LineLength());
  }
  EXPECT_TRUE(Consistent());
}

// A savepoint taken back by a text of the caller's leaves the row count as it was: only the
// text's passing through the store tells it that its set end went with it.
TEST_F(AppendRun, SavepointRolledBackByTheCallerForgetsTheSetEnd) {
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid p0 = Append("P0");
  ASSERT_EQ(Result::Ok, map.ExecuteSql("SAVEPOINT caller"));
  Append("P1");
  Append("P2");
  ASSERT_EQ(Result::Ok, map.ExecuteSql("ROLLBACK TO caller"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("RELEASE caller"));
  const Guid p3 = Append("P3");
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_EQ((std::vector<Guid>{p0, p3}), Members());
  EXPECT_TRUE(Consistent());
}

TEST_F(AppendRun, ReopenedMapFindsTheSetEndAgain) {
  const Guid p0 = Append("P0");
  ASSERT_EQ(Result::Ok, map.Close());
  OtherExec("DELETE FROM ObjectSets WHERE ObjID=" + BlobLiteral(p0));
  ASSERT_EQ(Result::Ok, map.Open());
  const Guid p1 = Append("P1");
  EXPECT_EQ((std::vector<Guid>{p1}), Members());
}

// The set moved to another layer between appends (through the store): the next member follows it.
TEST_F(AppendRun, MemberFollowsTheSetIntoItsNewLayer) {
  const Guid moved = NewLayer();
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  Append("P0");
  ASSERT_EQ(Result::Ok, map.MoveShapeToLayer(lineId, moved, false));
  const Guid p1 = Append("P1");
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_EQ(moved, LayerOf(p1));
  EXPECT_EQ(2u, Members().size());
}

// Inside a caller's transaction a shape has no transaction of its own: when its coordinate or its
// link fails, the rows written before the failing part stay, none of them in the set, and the run
// goes on from the set's true end.
TEST_F(AppendRun, FailedPartInsideTheCallersTransactionLeavesTheRowsBeforeIt) {
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid p0 = Append("P0");
  MapsDbShapeRecord badCoordinate = Point("NaN");
  badCoordinate.coordinates[0].r[0] = std::nan("");
  EXPECT_NE(Result::Ok, map.AddShape(badCoordinate, lineId, 5, -1, false));
  MapsDbShapeRecord badSystem = Point("NoSystem");
  badSystem.coordinates[0].coordSysId = Guid::New();
  EXPECT_NE(Result::Ok, map.AddShape(badSystem, lineId, 5, -1, false));
  MapsDbShapeRecord noSet = Point("NoSet");
  EXPECT_NE(Result::Ok, map.AddShape(noSet, Guid::New(), 5, -1, false));
  const Guid p1 = Append("P1");
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_EQ((std::vector<Guid>{p0, p1}), Members());
  const struct {
    Guid id;
    long long coordinates;
  } failed[] = {{badCoordinate.ID(), 0}, {badSystem.ID(), 0}, {noSet.ID(), 1}};
  for (const auto& f : failed) {
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM GeometryObjects WHERE ID=" + BlobLiteral(f.id)));
    EXPECT_EQ(f.coordinates, Count("SELECT COUNT(*) FROM Coords WHERE GeomObjID=" + BlobLiteral(f.id)));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM ObjectSets WHERE ObjID=" + BlobLiteral(f.id)));
  }
  EXPECT_EQ(3, Count("SELECT COUNT(*) FROM Coords"));
  EXPECT_TRUE(Consistent());
}

// Through the maps store, as the program's map commands write.
class TransactionReports : public MapsStoreTest {
 protected:
  void SetUp() override {
    MapsStoreTest::SetUp();
    ASSERT_EQ(Result::Ok, store.CreateCurrentMap(L"Survey"));
  }
  MapsDb::Guid AddInCallersTransaction(const std::wstring& name) {
    MapsDbLayerRecord layer;
    EXPECT_EQ(Result::Ok, store.CurrentMap().GetLayerByNumber(layer, 0));
    MapsDbShapeRecord shape;
    shape.SetType(1);
    shape.SetName(name);
    shape.layer = layer.ID();
    EXPECT_EQ(Result::Ok, store.CurrentMap().AddShape(shape, false));
    return shape.ID();
  }
  long long Indexed(const Guid& id) { return GeneralCount("SELECT COUNT(*) FROM Objects WHERE ID=" + BlobLiteral(id)); }
};

TEST_F(TransactionReports, IndexHearsOfRowsOnlyOnceTheCallersTransactionCommits) {
  MapDb& map = store.CurrentMap();
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid dropped = AddInCallersTransaction(L"Dropped");
  EXPECT_EQ(0, Indexed(dropped));
  ASSERT_EQ(Result::Ok, map.RollbackTransaction());
  EXPECT_EQ(0, Indexed(dropped));

  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  std::vector<Guid> kept;
  for (int i = 0; i < 5; ++i) kept.push_back(AddInCallersTransaction(L"P" + std::to_wstring(i)));
  EXPECT_EQ(0, Indexed(kept[0]));
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  for (const Guid& id : kept) EXPECT_EQ(1, Indexed(id));
  EXPECT_FALSE(store.General().InTransaction());

  // A store closed with its transaction open forgets the reports with the rows.
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid lost = AddInCallersTransaction(L"Lost");
  map.Close();
  EXPECT_EQ(0, Indexed(lost));
}

// The general file refuses the batch's commit (another reader holds it): the map's rows stay
// committed, the index takes none of the batch, and the general store is not left inside the
// refused transaction, so the next batch after the reader leaves is committed normally.
TEST_F(TransactionReports, RefusedBatchCommitLeavesTheGeneralFileUsable) {
  MapDb& map = store.CurrentMap();
  std::vector<Guid> refused;
  {
    FileLook reader(Root() / "GenMapsData.db3");
    reader.Exec("BEGIN");
    ASSERT_GE(reader.Int("SELECT COUNT(*) FROM Objects"), 0);  // holds the file's read lock
    ASSERT_EQ(Result::Ok, map.BeginTransaction());
    for (int i = 0; i < 3; ++i) refused.push_back(AddInCallersTransaction(L"R" + std::to_wstring(i)));
    ASSERT_EQ(Result::Ok, map.CommitTransaction());
    EXPECT_FALSE(store.General().InTransaction());
    reader.Exec("COMMIT");
  }
  MapsDbShapeRecord shape;
  for (const Guid& id : refused) {
    EXPECT_EQ(Result::Ok, map.GetShape(shape, id, false, false, false, false));
    EXPECT_EQ(0, Indexed(id));
  }

  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid later = AddInCallersTransaction(L"Later");
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_EQ(1, Indexed(later));
  FileLook general(Root() / "GenMapsData.db3");
  EXPECT_TRUE(general.Consistent());
}

}  // namespace
}  // namespace MapsDbTest
