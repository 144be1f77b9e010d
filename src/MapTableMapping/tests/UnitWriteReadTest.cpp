// What a table unit's write reports and what its read makes of values of the wrong size, on a real
// map file: refused rows, keys matching several rows, a missing table, and text and identifier
// values at their edges.

#include "MapDatabase/Repositories/CodeAttribute.h"
#include "MapDatabase/Repositories/Coordinate.h"
#include "MapDatabase/Repositories/CoordinateSystem.h"
#include "MapDatabase/Repositories/Parameter.h"
#include "MapDatabase/Repositories/PolyShapeComponent.h"
#include "MapDatabase/Repositories/Resource.h"
#include "MapDatabase/Repositories/Shape.h"
#include "MapFileFixture.h"
#include "MapTableMapping/DbMap2/Coords.h"
#include "MapTableMapping/DbMap2/GeomObjectInfo.h"
#include "MapTableMapping/DbMap2/GeometryObjects.h"
#include "MapTableMapping/DbMap2/Layers.h"
#include "MapTableMapping/DbMap2/Maps.h"
#include "MapTableMapping/DbMap2/ObjectSets.h"
#include "MapTableMapping/DbMap2/Params.h"
#include "MapTableMapping/DbMap2/Styles.h"

#include <sqlite3.h>

namespace MapTableMappingTest {
namespace {
using namespace MapDomainModel::MapStructure;
namespace unit = DbMap2::unit;

// Reads a whole table through its unit's handler and returns the rows as objects of type D.
template <class Handler, class D>
std::vector<boost::shared_ptr<D>> ReadAll(uorm::IDbWrapper& db) {
  std::vector<boost::shared_ptr<D>> rows;
  // The second pair of parentheses keeps the preprocessor from splitting the call at the comma
  // between the template arguments. EXPECT is used because ASSERT can't return from a function
  // that has a result.
  EXPECT_TRUE((unit::ReadInto<Handler, D>(db, rows)));
  return rows;
}

// Works on orm directly, without the recorder, since these tests look at results and stored values
// and not at statement texts.
class UnitWriteRead : public MapFile {
 protected:
  // The base set-up has to come first, as it provides orm. Foreign keys are switched off because
  // the tests store rows whose identifiers are made up and point to no parent row.
  void SetUp() override {
    MapFile::SetUp();
    ASSERT_TRUE(orm->ExecuteSql("PRAGMA foreign_keys = OFF"));
  }
  std::string Text(const std::string& sql) { return Look().Text(sql); }
};

// Two coordinates with the same ID: the second is refused, and goes in once it has an ID of its
// own.
TEST_F(UnitWriteRead, RefusedInsertChangesNothingAndTheNextInsertStillRuns) {
  Coordinate first;
  first.SetID(NewId());
  first.SetGeomObjID(NewId());
  ASSERT_TRUE(DbMap2::Coords::Insert(*orm, first));
  // The copy keeps the ID, which is what makes the insert collide; the changed number tells the
  // two rows apart in the file.
  Coordinate twin = first;
  twin.SetCoordsNum(7);
  EXPECT_FALSE(DbMap2::Coords::Insert(*orm, twin));
  EXPECT_EQ(7, twin.GetCoordsNum());
  // A single 0 proves two things: the twin added no row, and its 7 did not replace the number of
  // the first row.
  EXPECT_EQ("0", Text("SELECT group_concat(CoordsNum) FROM Coords"));
  // The refusal leaves no half-run statement behind for the next row.
  twin.SetID(NewId());
  EXPECT_TRUE(DbMap2::Coords::Insert(*orm, twin));
  EXPECT_EQ("2", Text("SELECT count(*) FROM Coords"));
}

TEST_F(UnitWriteRead, AnInsertLeavesNoStatementOnTheConnection) {
  CoordinateSystem system;
  system.SetID(NewId());
  system.SetSys("CSL_TEST");
  ASSERT_TRUE(DbMap2::CoordSystems::Insert(*orm, system));
  Resource resource;
  resource.SetID(NewId());
  resource.SetName("r");
  resource.SetPath("/p");
  ASSERT_TRUE(DbMap2::Resources::Insert(*orm, resource));
  // Asking for the statement after null yields the first one still prepared on the connection, so
  // null means that both inserts finalized theirs. SQLite refuses to close a connection with
  // sqlite3_close while a statement is left.
  EXPECT_EQ(nullptr, sqlite3_next_stmt(orm->Handle(), nullptr));
}

// Insert and update both throw for a parameter without a value, and a parameter with a text value
// can still be written afterwards.
TEST_F(UnitWriteRead, AParameterOfNoValueTypeThrowsBeforeAnythingIsWritten) {
  Parameter untyped;
  untyped.SetName("Untyped");
  try {
    DbMap2::Params::Insert(*orm, untyped);
    // Reached only if the insert returned normally; without it the test would pass when nothing is
    // thrown.
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ("Misused value type", e.what());
  }
  EXPECT_THROW(DbMap2::Params::Update(*orm, untyped), std::logic_error);
  Parameter text;
  text.SetName("Text");
  text.SetStringValue("abc");
  EXPECT_TRUE(DbMap2::Params::Insert(*orm, text));
  // The query asks for both names, so a stored Untyped row would show up too. "abc" is kept as
  // type 2 with size 3, and its value as a blob, not as text.
  EXPECT_EQ("Text 2 3 blob", Text("SELECT Name || ' ' || Type || ' ' || Size || ' ' || typeof(Value) FROM Params "
                                  "WHERE Name IN ('Text', 'Untyped')"));
}

// The where clauses of these two units name only the set or the shape, so one update or delete
// acts on all of its rows, whichever row object is passed in.
TEST_F(UnitWriteRead, SetAndShapeKeysAddressEveryRowOfTheSetOrShape) {
  const auto set = NewId();
  for (int i = 0; i < 3; ++i) {
    PolyShapeComponent link;
    link.SetSetID(set);
    link.SetObjID(NewId());
    link.SetObjNum(i);
    ASSERT_TRUE(DbMap2::ObjectSets::Insert(*orm, link));
    // The same member and number twice in one set is refused.
    EXPECT_FALSE(DbMap2::ObjectSets::Insert(*orm, link));
  }
  // DISTINCT folds the three rows into one line, which works out only if all of them hold null. An
  // optional type that was never set is stored as null and is read back as empty below.
  EXPECT_EQ("null null", Text("SELECT DISTINCT typeof(SetOType) || ' ' || typeof(ObjOType) FROM ObjectSets"));
  auto links = ReadAll<DbMap2::ObjectSets::TableResultHandler, PolyShapeComponent>(*orm);
  ASSERT_EQ(3u, links.size());
  EXPECT_FALSE(links[0]->GetSetOType());
  // The object passed is one of three links, but only its SetID counts, so all three rows go.
  EXPECT_TRUE(DbMap2::ObjectSets::Delete(*orm, *links[1]));
  EXPECT_EQ(3, orm->ChangedRows());
  // Deleting a set that is already gone still reports success: the result says that the statement
  // ran, and ChangedRows says how many rows it hit.
  EXPECT_TRUE(DbMap2::ObjectSets::Delete(*orm, *links[2]));
  EXPECT_EQ(0, orm->ChangedRows());

  const auto shape = NewId();
  for (const char* name : {"a", "b"}) {
    CodeAttribute attribute;
    attribute.SetObjID(shape);
    attribute.SetName(name);
    attribute.SetValue(name);
    ASSERT_TRUE(DbMap2::GeomObjectInfo::Insert(*orm, attribute));
  }
  CodeAttribute attribute;
  attribute.SetObjID(shape);
  attribute.SetName("c");
  attribute.SetValue("z");
  // Both rows, a=a and b=b, turn into c=z, because the update matches on ObjID and sets the name
  // as well.
  EXPECT_TRUE(DbMap2::GeomObjectInfo::Update(*orm, attribute));
  EXPECT_EQ("c=z,c=z", Text("SELECT group_concat(Name || '=' || Value) FROM GeomObjectInfo"));
  EXPECT_TRUE(DbMap2::GeomObjectInfo::Delete(*orm, attribute));
  EXPECT_EQ("0", Text("SELECT count(*) FROM GeomObjectInfo"));
}

TEST_F(UnitWriteRead, TextsKeepEveryByteAndIdentifiersOfAnotherLengthReadAsNil) {
  Shape shape;
  shape.SetID(NewId());
  shape.SetLayer(NewId());
  const std::string longName(40, 'n');
  shape.SetName(longName);
  // The explicit length is needed; without it the string would end at the zero byte and hold only
  // "a".
  shape.SetCodeName(std::string("a\0b", 3));
  shape.SetCodeComment("");
  ASSERT_TRUE(DbMap2::GeometryObjects::Insert(*orm, shape));
  // The cast to a blob makes length count bytes, giving 3; on text SQLite stops counting at the
  // first zero character and would give 1. The empty comment is stored as text of length 0, while
  // the unset GeodeticType is null.
  EXPECT_EQ("40 text 3 text 0 null", Text("SELECT length(Name) || ' ' || typeof(CodeName) || ' ' || "
                                          "length(CAST(CodeName AS BLOB)) || ' ' || typeof(CodeComment) || ' ' || "
                                          "length(CodeComment) || ' ' || typeof(GeodeticType) FROM GeometryObjects"));
  // One byte less and one byte more than the 16 of an identifier.
  Look().Exec("UPDATE GeometryObjects SET Layer = randomblob(15), GeodeticType = randomblob(17)");
  auto shapes = ReadAll<DbMap2::GeometryObjects::TableResultHandler, Shape>(*orm);
  ASSERT_EQ(1u, shapes.size());
  EXPECT_EQ(longName, shapes[0]->GetName());
  EXPECT_EQ(std::string("a\0b", 3), *shapes[0]->GetCodeName());
  EXPECT_EQ("", *shapes[0]->GetCodeComment());
  EXPECT_FALSE(shapes[0]->GetCodeDescription());
  EXPECT_EQ(shape.GetID(), shapes[0]->GetID());
  EXPECT_EQ(boost::uuids::uuid{}, shapes[0]->GetLayer());
  // A value of the wrong length is still a value: the optional is filled with the nil identifier
  // and is not empty, as it would be for null.
  ASSERT_TRUE(shapes[0]->GetGeodeticType());
  EXPECT_EQ(boost::uuids::uuid{}, *shapes[0]->GetGeodeticType());
}

TEST_F(UnitWriteRead, AValueOfAnotherKindReadsAsSqliteConvertsIt) {
  Shape shape;
  shape.SetID(NewId());
  shape.SetLayer(NewId());
  ASSERT_TRUE(DbMap2::GeometryObjects::Insert(*orm, shape));
  // Column affinity may convert some of these on storing and the rest is converted on reading; the
  // checks cover both together. 'x' is no number and reads as 0, 3.75 loses its fraction and reads
  // as 3, and the bytes 68 69 read as "hi".
  Look().Exec("UPDATE GeometryObjects SET Name = 12, CTime = '2.5', OType = 'x', Sign = 3.75, CodeName = x'6869'");
  auto shapes = ReadAll<DbMap2::GeometryObjects::TableResultHandler, Shape>(*orm);
  ASSERT_EQ(1u, shapes.size());
  EXPECT_EQ("12", shapes[0]->GetName());
  EXPECT_EQ(2.5, shapes[0]->GetCTime());
  EXPECT_EQ(0, shapes[0]->GetOType());
  EXPECT_EQ(3, shapes[0]->GetSign());
  ASSERT_TRUE(shapes[0]->GetCodeName());
  EXPECT_EQ("hi", *shapes[0]->GetCodeName());
}

// The update and delete of the per-map tables report 1 when the statement ran to its end and 0
// otherwise, as an int.
template <class Row, int (*Update)(uorm::IDbWrapper&, Row&), int (*Delete)(uorm::IDbWrapper&, Row&)>
constexpr bool ReportsAnInt = true;
// The check lies in the template arguments, not in the value, which is always true: a function
// that returned something other than int, or took its row differently, would not match the
// parameter type and the build would stop here.
static_assert(ReportsAnInt<DbMap2::Maps::detail::interface_type, DbMap2::Maps::Update, DbMap2::Maps::Delete>, "");
static_assert(ReportsAnInt<DbMap2::Params::detail::interface_type, DbMap2::Params::Update, DbMap2::Params::Delete>, "");
static_assert(ReportsAnInt<DbMap2::GeometryObjects::detail::interface_type, DbMap2::GeometryObjects::Update,
                           DbMap2::GeometryObjects::Delete>,
              "");
static_assert(ReportsAnInt<DbMap2::ObjectSets::detail::interface_type, DbMap2::ObjectSets::Update,
                           DbMap2::ObjectSets::Delete>,
              "");
static_assert(ReportsAnInt<DbMap2::GeomObjectInfo::detail::interface_type, DbMap2::GeomObjectInfo::Update,
                           DbMap2::GeomObjectInfo::Delete>,
              "");
static_assert(ReportsAnInt<DbMap2::Coords::detail::interface_type, DbMap2::Coords::Update, DbMap2::Coords::Delete>, "");
static_assert(ReportsAnInt<DbMap2::Styles::detail::interface_type, DbMap2::Styles::Update, DbMap2::Styles::Delete>, "");
static_assert(ReportsAnInt<DbMap2::Layers::detail::interface_type, DbMap2::Layers::Update, DbMap2::Layers::Delete>, "");

TEST_F(UnitWriteRead, AMissingTableFailsEveryOperationWithoutThrowing) {
  CodeAttribute attribute;
  // The table is still empty, so 1 is reported although no row matches. This sets it apart from
  // the 0 expected once the table is gone.
  EXPECT_EQ(1, DbMap2::GeomObjectInfo::Update(*orm, attribute));
  EXPECT_EQ(1, DbMap2::GeomObjectInfo::Delete(*orm, attribute));
  ASSERT_TRUE(orm->ExecuteSql("DROP TABLE GeomObjectInfo"));
  EXPECT_FALSE(DbMap2::GeomObjectInfo::Insert(*orm, attribute));
  EXPECT_EQ(0, DbMap2::GeomObjectInfo::Update(*orm, attribute));
  EXPECT_EQ(0, DbMap2::GeomObjectInfo::Delete(*orm, attribute));
  std::vector<boost::shared_ptr<CodeAttribute>> rows;
  // A failed read returns false and leaves the vector empty; callers have to check the result to
  // tell this from an empty table.
  EXPECT_FALSE((unit::ReadInto<DbMap2::GeomObjectInfo::TableResultHandler, CodeAttribute>(*orm, rows)));
  EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace MapTableMappingTest
