// The exact statement texts of every table unit, captured on their way to a real map file, and
// each prepared there for real.

#include "MapDatabase/Repositories/Coordinate.h"
#include "MapDatabase/Repositories/CoordinateSystem.h"
#include "MapDatabase/Repositories/Layer.h"
#include "MapDatabase/Repositories/Map.h"
#include "MapDatabase/Repositories/Parameter.h"
#include "MapDatabase/Repositories/Resource.h"
#include "MapDatabase/Repositories/Shape.h"
#include "MapFileFixture.h"

#include <functional>

namespace MapTableMappingTest {
namespace {

// One table's three writes next to the three texts they must produce. The writes are held as
// std::function so that units with different row types fit into one vector.
struct Texts {
  const char* table;
  // Each takes the database alone, because the row it writes is already bound inside it.
  std::function<void(uorm::IDbWrapper&)> insert, update, remove;
  std::string insertText, updateText, deleteText;
};

// Binds one default-constructed row to the three writes of a unit. Insert, Update and Delete are
// deduced from the functions passed in; Row can't be deduced, so each call names it.
template <class Row, class Insert, class Update, class Delete>
Texts Unit(const char* table, Insert insert, Update update, Delete remove, std::string i, std::string u,
           std::string d) {
  // The lambdas copy the shared pointer and not the row. The row thus outlives this call, stays
  // shared by all three writes, and can still be passed where a write wants a non-const reference,
  // which a row captured by value in a non-mutable lambda could not.
  auto row = std::make_shared<Row>();
  return Texts{table, [=](uorm::IDbWrapper& db) { insert(db, *row); },
               [=](uorm::IDbWrapper& db) { update(db, *row); }, [=](uorm::IDbWrapper& db) { remove(db, *row); },
               i, u, d};
}

// The column lists are in byte order of the names, so capitals come before small letters and C10
// comes before C2: CTime precedes CentreR1 in Maps. An update sets every column, the key included,
// and then names the key again in its where clause, so Maps binds 11 values to insert and 12 to
// update. The key need not be a single ID: Params uses ObjID with Name, ObjectSets uses SetID
// alone and GeomObjectInfo uses ObjID alone.
std::vector<Texts> AllUnits() {
  using namespace MapDomainModel::MapStructure;
  // The texts are compared character by character, spacing included. The updates of CoordSystems
  // and Resources have no blank between where and the bracket; SQLite parses that the same way,
  // but adding a blank here alone would make the comparison fail.
  return {
      Unit<Map>("Maps", DbMap2::Maps::Insert, DbMap2::Maps::Update, DbMap2::Maps::Delete,
                "insert into [Maps]([ATime], [BriefName], [CTime], [CentreR1], [CentreR2], [CoordSysID], "
                "[Current], [ID], [MapType], [Name], [Scale]) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                "update [Maps] set [ATime]=?, [BriefName]=?, [CTime]=?, [CentreR1]=?, [CentreR2]=?, "
                "[CoordSysID]=?, [Current]=?, [ID]=?, [MapType]=?, [Name]=?, [Scale]=? where [Maps].[ID]=?",
                "delete from [Maps] where [Maps].[ID]=?"),
      Unit<Parameter>("Params", DbMap2::Params::Insert, DbMap2::Params::Update, DbMap2::Params::Delete,
                      "insert into [Params]([Name], [ObjID], [Size], [Type], [Value]) values (?, ?, ?, ?, ?)",
                      "update [Params] set [Name]=?, [ObjID]=?, [Size]=?, [Type]=?, [Value]=? where "
                      "[Params].[ObjID]=? AND [Params].[Name]=?",
                      "delete from [Params] where [Params].[ObjID]=? AND [Params].[Name]=?"),
      Unit<Shape>("GeometryObjects", DbMap2::GeometryObjects::Insert, DbMap2::GeometryObjects::Update,
                  DbMap2::GeometryObjects::Delete,
                  "insert into [GeometryObjects]([Area], [CTime], [CodeCategory], [CodeComment], "
                  "[CodeDescription], [CodeID], [CodeName], [GeodeticType], [ID], [Layer], [Length], "
                  "[MediaCount], [Name], [OType], [PicturesCount], [RawCount], [Sign]) values (?, ?, ?, ?, ?, ?, "
                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  "update [GeometryObjects] set [Area]=?, [CTime]=?, [CodeCategory]=?, [CodeComment]=?, "
                  "[CodeDescription]=?, [CodeID]=?, [CodeName]=?, [GeodeticType]=?, [ID]=?, [Layer]=?, "
                  "[Length]=?, [MediaCount]=?, [Name]=?, [OType]=?, [PicturesCount]=?, [RawCount]=?, [Sign]=? "
                  "where [GeometryObjects].[ID]=?",
                  "delete from [GeometryObjects] where [GeometryObjects].[ID]=?"),
      Unit<PolyShapeComponent>(
          "ObjectSets", DbMap2::ObjectSets::Insert, DbMap2::ObjectSets::Update, DbMap2::ObjectSets::Delete,
          "insert into [ObjectSets]([LinkTime], [ObjID], [ObjNum], [ObjOType], [SetID], [SetOType]) values (?, "
          "?, ?, ?, ?, ?)",
          "update [ObjectSets] set [LinkTime]=?, [ObjID]=?, [ObjNum]=?, [ObjOType]=?, [SetID]=?, [SetOType]=? "
          "where [ObjectSets].[SetID]=?",
          "delete from [ObjectSets] where [ObjectSets].[SetID]=?"),
      Unit<CodeAttribute>("GeomObjectInfo", DbMap2::GeomObjectInfo::Insert, DbMap2::GeomObjectInfo::Update,
                          DbMap2::GeomObjectInfo::Delete,
                          "insert into [GeomObjectInfo]([Name], [ObjID], [Value]) values (?, ?, ?)",
                          "update [GeomObjectInfo] set [Name]=?, [ObjID]=?, [Value]=? where "
                          "[GeomObjectInfo].[ObjID]=?",
                          "delete from [GeomObjectInfo] where [GeomObjectInfo].[ObjID]=?"),
      Unit<Coordinate>(
          "Coords", DbMap2::Coords::Insert, DbMap2::Coords::Update, DbMap2::Coords::Delete,
          "insert into [Coords]([AntHeight], [AntHeightMode], [AntID], [BaseCoordsID], [BaseObjectID], [C1], "
          "[C10], [C2], [C3], [C4], [C5], [C6], [C7], [C8], [C9], [CTime], [CoordSysID], [CoordsNum], "
          "[CoordsType], [DataType], [Epochs], [ErrorType], [ExData], [GLOSats], [GPSSats], [GeomObjID], [HDOP], "
          "[HRMS], [ID], [Name], [R1], [R2], [R3], [TDOP], [VDOP], [VRMS]) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
          "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          "update [Coords] set [AntHeight]=?, [AntHeightMode]=?, [AntID]=?, [BaseCoordsID]=?, [BaseObjectID]=?, "
          "[C1]=?, [C10]=?, [C2]=?, [C3]=?, [C4]=?, [C5]=?, [C6]=?, [C7]=?, [C8]=?, [C9]=?, [CTime]=?, "
          "[CoordSysID]=?, [CoordsNum]=?, [CoordsType]=?, [DataType]=?, [Epochs]=?, [ErrorType]=?, [ExData]=?, "
          "[GLOSats]=?, [GPSSats]=?, [GeomObjID]=?, [HDOP]=?, [HRMS]=?, [ID]=?, [Name]=?, [R1]=?, [R2]=?, "
          "[R3]=?, [TDOP]=?, [VDOP]=?, [VRMS]=? where [Coords].[ID]=?",
          "delete from [Coords] where [Coords].[ID]=?"),
      Unit<DbMap2::Styles::object_type>(
          "Styles", DbMap2::Styles::Insert, DbMap2::Styles::Update, DbMap2::Styles::Delete,
          "insert into [Styles]([Color], [Flags], [Font], [ID], [Line], [Name]) values (?, ?, ?, ?, ?, ?)",
          "update [Styles] set [Color]=?, [Flags]=?, [Font]=?, [ID]=?, [Line]=?, [Name]=? where [Styles].[ID]=?",
          "delete from [Styles] where [Styles].[ID]=?"),
      Unit<Layer>("Layers", DbMap2::Layers::Insert, DbMap2::Layers::Update, DbMap2::Layers::Delete,
                  "insert into [Layers]([CTime], [CoordSysID], [ID], [LayerNum], [LayerType], [MapID], [Name], "
                  "[State], [StyleID]) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  "update [Layers] set [CTime]=?, [CoordSysID]=?, [ID]=?, [LayerNum]=?, [LayerType]=?, "
                  "[MapID]=?, [Name]=?, [State]=?, [StyleID]=? where [Layers].[ID]=?",
                  "delete from [Layers] where [Layers].[ID]=?"),
      Unit<CoordinateSystem>(
          "CoordSystems", DbMap2::CoordSystems::Insert, DbMap2::CoordSystems::Update,
          DbMap2::CoordSystems::Delete,
          "insert into [CoordSystems]([CTime], [CoordSysType], [ID], [Name], [Sys], [Transform], [VSys], "
          "[VZone], [Zone]) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          "update [CoordSystems] set [CTime]=?, [CoordSysType]=?, [ID]=?, [Name]=?, [Sys]=?, [Transform]=?, "
          "[VSys]=?, [VZone]=?, [Zone]=? where[CoordSystems].[ID]=?",
          "delete from [CoordSystems] where [CoordSystems].[ID]=?"),
      Unit<Resource>("Resources", DbMap2::Resources::Insert, DbMap2::Resources::Update,
                     DbMap2::Resources::Delete,
                     "insert into [Resources]([CTime], [DataSource], [ID], [Name], [OType], [ObjID], [Path], "
                     "[StorePlace]) values (?, ?, ?, ?, ?, ?, ?, ?)",
                     "update [Resources] set [CTime]=?, [DataSource]=?, [ID]=?, [Name]=?, [OType]=?, [ObjID]=?, "
                     "[Path]=?, [StorePlace]=? where[Resources].[ID]=?",
                     "delete from [Resources] where [Resources].[ID]=?"),
  };
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class StatementTexts : public MapFile {};

// Runs insert, update and delete of each unit through the recorder, compares the captured texts
// with the pinned ones, and then has SQLite compile each pinned text against the tables of the
// file. A misspelt table or column is therefore found even when the unit and the pinned text agree
// on it.
TEST_F(StatementTexts, EveryUnitWritesItsPinnedTextsAndTheyPrepareOnTheFile) {
  for (const Texts& unit : AllUnits()) {
    // All units fail on the same source lines, so the table name has to be added to the failure
    // message.
    SCOPED_TRACE(unit.table);
    // The recorder lives through the whole loop. Without this the second unit would be compared
    // with six texts instead of three.
    recorder->texts.clear();
    // A parameter that was never given a value cannot be bound: it throws after preparing.
    for (const auto& write : {unit.insert, unit.update}) {
      // The try sits inside the loop so that an insert that throws doesn't keep the update from
      // running; both texts are needed below.
      try {
        write(*recorder);
      } catch (const std::logic_error& error) {
        // Only the Params row may end up here, since its default row has no value. A logic_error
        // from any other table fails the test.
        EXPECT_STREQ("Params", unit.table);
        EXPECT_STREQ("Misused value type", error.what());
      }
    }
    // Stands outside the try because a delete binds only key columns, so a row without a value is
    // no reason for it to throw.
    unit.remove(*recorder);
    // The order must match the calls above. Comparing whole vectors also catches an additional or
    // a missing statement, not just a changed text.
    const std::vector<std::string> expected = {unit.insertText, unit.updateText, unit.deleteText};
    EXPECT_EQ(expected, recorder->texts);
    for (const std::string& text : expected) {
      // Prepares the text on the connection the units write through; the text is printed on
      // failure because the loop covers three of them.
      EXPECT_TRUE(orm->CreateCommand(text)) << text;
      // EXPLAIN makes SQLite return the program it compiled instead of running it, so this neither
      // needs bound values nor changes a row. A text that compiles gives a non-empty listing.
      EXPECT_NE("", Look().Text("EXPLAIN " + text)) << text;
    }
  }
}

// Follows one parameter through insert and update and checks the position, kind and value of each
// bind.
TEST_F(StatementTexts, ParamsBindTheirValuesInNameOrderAndTheKeyObjIdFirst) {
  MapDomainModel::MapStructure::Parameter parameter;
  parameter.SetObjID(NewId());
  parameter.SetName("Operator");
  parameter.SetStringValue("Ann");
  ASSERT_TRUE(DbMap2::Params::Insert(*recorder, parameter));
  ASSERT_TRUE(DbMap2::Params::Update(*recorder, parameter));
  // The key is a fresh identifier on each run, so its expected entry has to be built rather than
  // written out.
  const std::string id = "uuid " + boost::uuids::to_string(parameter.GetObjID());
  // The first five entries come from the insert, the other seven from the update; positions start
  // again at 1 with each statement. They follow the column order Name, ObjID, Size, Type, Value:
  // "Ann" gives size 3, type 2 and a blob of 3 bytes. Positions 6 and 7 are the update's where
  // clause, which takes ObjID before Name although the column list has them the other way round.
  const std::vector<std::string> expected = {"1: text Operator", "2: " + id, "3: int64 3",  "4: int64 2",
                                             "5: blob 3",        "1: text Operator", "2: " + id, "3: int64 3",
                                             "4: int64 2",       "5: blob 3",        "6: " + id, "7: text Operator"};
  EXPECT_EQ(expected, recorder->binds);
  // The update found the row just inserted, which also shows that what goes through the recorder
  // reaches orm.
  EXPECT_EQ(1, orm->ChangedRows());
}

}  // namespace
}  // namespace MapTableMappingTest
