// Statements kept for reuse between calls, and reports of writes made inside a caller's
// transaction: neither may outlive the rows, the transaction or the file they belong to.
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

// The link into the parent set is the shape's last part and joins the shape's savepoint: when it
// fails (no such set) the coordinate already written goes with the shape, and the next append
// to the real set still numbers from that set's true end.
TEST_F(StatementReuse, FailedParentLinkTakesTheWholeShapeBack) {
  const Guid line = AddShape("Line");
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  const Guid first = Append(line, "P0");
  MapsDbShapeRecord stray = Point("P1");
  EXPECT_NE(Result::Ok, map.AddShape(stray, Guid::New(), 5, -1, false));
  const Guid next = Append(line, "P2");
  ASSERT_EQ(Result::Ok, map.CommitTransaction());
  EXPECT_EQ((std::vector<Guid>{first, next}), Members(line));
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM GeometryObjects WHERE ID=" + BlobLiteral(stray.ID())));
  EXPECT_EQ(0, Count("SELECT COUNT(*) FROM Coords WHERE GeomObjID=" + BlobLiteral(stray.ID())));
  EXPECT_TRUE(Consistent());
}

TEST_F(StatementReuse, ReopenedStoreNeverWritesThroughTheOldFile) {
  MapsDbShapeRecord before = Point("Before");
  ASSERT_EQ(Result::Ok, map.AddShape(before, true));
  const std::shared_ptr<StatementCache> old = map.Statements();
  ASSERT_NE(nullptr, old);
  EXPECT_GT(old->IdleCount(), 0u);
  // A statement still held when the file closes is finalized when it goes, not kept.
  auto held = std::make_unique<Statement>();
  ASSERT_EQ(Result::Ok, held->Prepare(map.Statements(), "SELECT COUNT(*) FROM Coords", map.LastSqliteSlot()));
  // The held statement keeps SQLite from closing at once; the store lets go of the file anyway.
  map.Close();
  EXPECT_FALSE(map.IsOpen());
  EXPECT_EQ(nullptr, map.Statements());
  held.reset();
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

  FileLook field(temp.Path() / "Field" / "data.db3");
  FileLook reopened(temp.Path() / "Other" / "data.db3");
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
  FileLook other(temp.Path() / "Field" / "data.db3");
  other.Exec("INSERT INTO Params(Name,ObjID,Type,Size,Value) VALUES (X'00','x',0,0,NULL)");
  ASSERT_EQ(Result::Ok, s.Prepare(map.Statements(), "SELECT ?1 FROM GeometryObjects", map.LastSqliteSlot()));
  ASSERT_EQ(SQLITE_ROW, s.Step());
  EXPECT_TRUE(s.ColumnIsNull(0));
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
