// The statement texts and bind orders of the four tables of "GenMapsData.db3", captured on their
// way to a general file made by the SQL store and each prepared there, so that the mapping and the
// stored tables cannot drift apart in a name, a key or a column.

#include "MapTableMapping/GeneralDbMap2/CoordSystems.h"
#include "MapTableMapping/GeneralDbMap2/Maps.h"
#include "MapTableMapping/GeneralDbMap2/Objects.h"
#include "MapTableMapping/GeneralDbMap2/Params.h"
#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/tests/TestSupport.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Orm/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <functional>
#include <sstream>

namespace MapTableMappingTest {
namespace {

// Each test starts from a new general file with no rows written by the test itself. The store
// makes the file and closes it, and only then is it opened through the ORM. Writes go through the
// recorder, which notes texts and binds and passes the statements on to orm, while Look opens the
// same file by its path to check what was really stored.
class GeneralTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    MapsDb::GeneralMapsDb store;
    ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(temp.Wide()));
    ASSERT_EQ(MapsDb::Result::Ok, store.Create());
    store.Close();
    orm = OrmTest::OpenDb((temp.Path() / "GenMapsData.db3").string());
    ASSERT_TRUE(orm);
    // SQLite keeps this setting per connection, and its usual default is off. Without it the
    // insert of an object whose map does not exist would succeed.
    ASSERT_TRUE(orm->ExecuteSql("PRAGMA foreign_keys = ON"));
    recorder = std::make_unique<OrmTest::RecordingConnection>(orm);
  }
  MapsDbTest::FileLook Look() { return MapsDbTest::FileLook(temp.Path() / "GenMapsData.db3"); }

  // Declared first and therefore destroyed last, after the recorder and the connection to the file
  // in this folder.
  MapsDbTest::TempFolder temp;
  boost::shared_ptr<uorm::sqlite::DbWrapper> orm;
  std::unique_ptr<OrmTest::RecordingConnection> recorder;
};

// The texts in expected stand in the order in which write issues its statements: insert, update,
// delete.
struct GeneralUnitTexts {
  const char* table;
  std::function<void(uorm::IDbWrapper&)> write;
  std::vector<std::string> expected;
};

// Row is named by the caller and the three functions are deduced, so tables with different row
// types fit into one list. The results of the writes are dropped on purpose: a default Objects row
// names no stored map and is refused, yet its text still counts.
template <class Row, class Insert, class Update, class Delete>
GeneralUnitTexts GeneralUnit(const char* table, Insert insert, Update update, Delete remove, std::vector<std::string> texts) {
  // The closure holds this pointer, so the row lives as long as the closure and all three
  // statements see the same key. A captured pointer also leaves the row itself modifiable inside
  // the const lambda.
  auto row = std::make_shared<Row>();
  return GeneralUnitTexts{table,
               [=](uorm::IDbWrapper& db) {
                 insert(db, *row);
                 update(db, *row);
                 remove(db, *row);
               },
               texts};
}

TEST_F(GeneralTexts, EveryTableWritesItsPinnedTextsAndTheyPrepareOnTheStoredFile) {
  namespace G = GeneralDbMap2;
  // Columns stand in byte order of their names, capitals before small letters, hence CTime before
  // CoordSysType. An update sets the key columns too and then compares them, so Params takes five
  // values and two key values, seven markers in all.
  const std::vector<GeneralUnitTexts> units = {
      GeneralUnit<G::CoordSystems::object_type>(
          "CoordSystems", G::CoordSystems::Insert, G::CoordSystems::Update, G::CoordSystems::Delete,
          {"insert into [CoordSystems]([CTime], [CoordSysType], [ID], [Name], [Sys], [Transform], [VSys], "
           "[VZone], [Zone]) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           "update [CoordSystems] set [CTime]=?, [CoordSysType]=?, [ID]=?, [Name]=?, [Sys]=?, [Transform]=?, "
           "[VSys]=?, [VZone]=?, [Zone]=? where[CoordSystems].[ID]=?",
           "delete from [CoordSystems] where [CoordSystems].[ID]=?"}),
      GeneralUnit<G::Maps::object_type>(
          "Maps", G::Maps::Insert, G::Maps::Update, G::Maps::Delete,
          {"insert into [Maps]([ATime], [BriefName], [CTime], [CentreR1], [CentreR2], [CoordSysID], [Current], "
           "[ID], [MapType], [Name], [Scale]) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           "update [Maps] set [ATime]=?, [BriefName]=?, [CTime]=?, [CentreR1]=?, [CentreR2]=?, [CoordSysID]=?, "
           "[Current]=?, [ID]=?, [MapType]=?, [Name]=?, [Scale]=? where[Maps].[ID]=?",
           "delete from [Maps] where [Maps].[ID]=?"}),
      GeneralUnit<G::Objects::object_type>(
          "Objects", G::Objects::Insert, G::Objects::Update, G::Objects::Delete,
          {"insert into [Objects]([CTime], [Data], [ID], [MapID], [Name], [OType]) values (?, ?, ?, ?, ?, ?)",
           "update [Objects] set [CTime]=?, [Data]=?, [ID]=?, [MapID]=?, [Name]=?, [OType]=? "
           "where[Objects].[ID]=?",
           "delete from [Objects] where [Objects].[ID]=?"}),
      GeneralUnit<G::Params::object_type>(
          "Params", G::Params::Insert, G::Params::Update, G::Params::Delete,
          {"insert into [Params]([Name], [ObjID], [Size], [Type], [Value]) values (?, ?, ?, ?, ?)",
           "update [Params] set [Name]=?, [ObjID]=?, [Size]=?, [Type]=?, [Value]=? "
           "where[Params].[ObjID]=? AND [Params].[Name]=?",
           "delete from [Params] where [Params].[ObjID]=? AND [Params].[Name]=?"}),
  };
  for (const GeneralUnitTexts& unit : units) {
    SCOPED_TRACE(unit.table);
    // The recorder serves all units, so texts left from the previous table would make the
    // comparison fail.
    recorder->texts.clear();
    unit.write(*recorder);
    EXPECT_EQ(unit.expected, recorder->texts);
    for (const std::string& text : unit.expected) {
      EXPECT_TRUE(orm->CreateCommand(text)) << text;
      // EXPLAIN compiles the statement and lists its program without running it, so the markers
      // need no values and no row changes.
      EXPECT_NE("", Look().Text("EXPLAIN " + text)) << text;
    }
  }
}

TEST_F(GeneralTexts, TheTableObjectsOfferAnAccessorPerColumnNamedAsTheColumn) {
  GeneralDbMap2::Objects::table objects;
  GeneralDbMap2::Params::table params;
  std::unique_ptr<Queryable::IPredicate> condition(objects.MapID()->Equal(boost::uuids::uuid{}));
  // AddPredicate extends the condition that the pointer already owns, joining the new part with
  // AND. Only the text is compared, so it does not matter that two tables appear without a join.
  Queryable::AddPredicate(condition, params.Size()->Equal(std::int64_t(3)));
  std::stringstream text;
  condition->WriteTo(*orm, text);
  EXPECT_EQ("[Objects].[MapID]=? AND [Params].[Size]=?", text.str());
}

TEST_F(GeneralTexts, NullableColumnsBindNullAndTheKeyFollowsTheColumns) {
  GeneralDbMap2::Objects::object_type object;
  object.SetID(boost::uuids::random_generator()());
  object.SetName("P1");
  object.SetOType(1);
  object.SetCTime(61000.5);
  // No map holds the object: the stored table's reference to Maps refuses the row.
  EXPECT_FALSE(GeneralDbMap2::Objects::Insert(*recorder, object));
  // Counted in the file itself, so a row stored in spite of the false result would show.
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Objects"));

  // ObjID and Value are left unset: the nil identifier is stored for the one, NULL for the other.
  GeneralDbMap2::Params::object_type parameter;
  parameter.SetName("Surveyor");
  parameter.SetType(2);
  ASSERT_TRUE(GeneralDbMap2::Params::Insert(*recorder, parameter));
  EXPECT_EQ("null", Look().Text("SELECT typeof(Value) FROM Params WHERE Name = 'Surveyor'"));
  // Drops the binds of the insert, so that the list below holds those of the update alone.
  recorder->binds.clear();
  parameter.SetValue({'A', 'n', 'n'});
  parameter.SetSize(3);
  ASSERT_TRUE(GeneralDbMap2::Params::Update(*recorder, parameter));
  const std::string nil = "uuid " + boost::uuids::to_string(boost::uuids::uuid{});
  // Binds 1 to 5 are the set columns Name, ObjID, Size, Type and Value. Binds 6 and 7 are the key
  // in the order of the where clause, ObjID before Name. A blob is noted by its length only, so
  // its content is checked in the file afterwards.
  const std::vector<std::string> expected = {"1: text Surveyor", "2: " + nil, "3: int64 3", "4: int64 2",
                                             "5: blob 3",        "6: " + nil, "7: text Surveyor"};
  EXPECT_EQ(expected, recorder->binds);
  EXPECT_EQ("Ann", Look().Text("SELECT CAST(Value AS TEXT) FROM Params WHERE Name = 'Surveyor'"));
}

}  // namespace
}  // namespace MapTableMappingTest
