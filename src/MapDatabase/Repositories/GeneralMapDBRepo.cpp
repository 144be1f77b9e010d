#include "MapDatabase/Repositories/GeneralMapDBRepo.h"

#include "MapDatabase/Repositories/CoordinateSystem.h"
#include "MapDatabase/Repositories/MapDomainConstants.h"
#include "MapDatabase/Repositories/Parameter.h"
#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapTableMapping/GeneralDbMap2/Params.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/random_generator.hpp>

#include <cmath>
#include <filesystem>

namespace MapDomainModel {
namespace {

namespace GM = GeneralDbMap2::Maps;
namespace GC = GeneralDbMap2::CoordSystems;
namespace GO = GeneralDbMap2::Objects;
namespace GP = GeneralDbMap2::Params;
using MapStructure::GeneralCoordinateSystem;
using MapStructure::GeneralMap;
using MapStructure::GeneralObject;

// The default system of a new file, as the per-map side builds it.
GeneralCoordinateSystem DefaultSystem() {
  return GeneralSystemOf(MapStructure::CoordinateSystem::CreateDefaultWgs84());
}

DbMap2::unit::Condition<GC::TableResultHandler> KeyIs(const std::string& sys, const std::string& zone,
                                                      const std::string& vsys, const std::string& vzone) {
  return [=](const GC::TableResultHandler& h) {
    std::unique_ptr<Queryable::IPredicate> condition(h.Sys()->Equal(sys));
    Queryable::AddPredicate(condition, h.Zone()->Equal(zone));
    Queryable::AddPredicate(condition, h.VSys()->Equal(vsys));
    Queryable::AddPredicate(condition, h.VZone()->Equal(vzone));
    return condition.release();
  };
}

}  // namespace

GeneralCoordinateSystem GeneralSystemOf(const MapStructure::CoordinateSystem& source) {
  GeneralCoordinateSystem system;
  system.SetID(source.GetID());
  system.SetName(source.GetName());
  system.SetSys(source.GetSys());
  system.SetZone(source.GetZone());
  system.SetVSys(source.GetVSys());
  system.SetVZone(source.GetVZone());
  system.SetTransform(source.GetTransform());
  system.SetCoordSysType(source.GetCoordSysType());
  return system;
}

GeneralMapDBRepo::GeneralMapDBRepo(const Util::FileSystem::File& file, Clock now) : file(file), now(std::move(now)) {}

boost::shared_ptr<uorm::IDbWrapper> GeneralMapDBRepo::GetConnection() {
  if (connection) return connection;
  // The file is opened as it stands, and a missing one is made empty: no table, no version check,
  // no PRAGMA (the file's foreign keys are not enforced on this connection).
  // Kept: the connection is opened on these characters, built again before every attempt.
  pathText = Util::WideToUtf8(file.GetFullPath());
  const char* utf8 = pathText.c_str();
  boost::shared_ptr<uorm::sqlite::DbWrapper> opened = uorm::sqlite::DbWrapper::Create();
  if (!opened->Open(utf8)) {
    openResult = MapsDb::Result::NoConnection;
    return connection;
  }
  openResult = MapsDb::Result::Ok;
  connection = opened;
  return connection;
}

bool GeneralMapDBRepo::CreateSchema(const std::vector<const char*>& statements) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetConnection();
  if (!db) return false;
  for (const char* statement : statements) {
    if (!db->ExecuteSql(statement)) return false;
  }
  GeneralCoordinateSystem system = DefaultSystem();
  return StoreCoordinateSystem(system);
}

// --- maps --------------------------------------------------------------------------------------

boost::shared_ptr<GeneralMap> GeneralMapDBRepo::GetCurrentMap() {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return boost::shared_ptr<GeneralMap>();
  return DbMap2::unit::ReadOne<GM::TableResultHandler, GeneralMap>(
      *db, [](const GM::TableResultHandler& h) { return h.Current()->Equal(std::int64_t(1)); });
}

GeneralMapDBRepo::Maps GeneralMapDBRepo::GetMaps() {
  Maps maps;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  // A row that cannot be read (a NULL where the table allows none) stays as an empty element.
  if (db) DbMap2::unit::ReadIntoKeepingDropped<GM::TableResultHandler, GeneralMap>(*db, maps);
  return maps;
}

bool GeneralMapDBRepo::FindMapByName(const std::string& name, boost::shared_ptr<GeneralMap>& out) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // Of several rows of that name (only in a file without the name's unique index) the last one
  // delivered stays.
  out = DbMap2::unit::ReadOne<GM::TableResultHandler, GeneralMap>(
      *db, [&name](const GM::TableResultHandler& h) { return h.Name()->Equal(name); });
  return static_cast<bool>(out);
}

bool GeneralMapDBRepo::AddMap(GeneralMap& map) {
  if (map.GetCurrent() == 1) {
    boost::shared_ptr<GeneralMap> current = GetCurrentMap();
    if (current && !MarkNotCurrent(*current)) return false;
  }
  return InsertMapRow(map);
}

bool GeneralMapDBRepo::MarkCurrent(GeneralMap& map) {
  map.SetCurrent(1);
  return UpdateMapRow(map);
}

bool GeneralMapDBRepo::MarkNotCurrent(GeneralMap& map) {
  map.SetCurrent(0);
  return UpdateMapRow(map);
}

bool GeneralMapDBRepo::SetCurrentGeneralMap(const std::string& name) {
  // Every row is written, also after a failed one; a name no row has leaves every map not current.
  // A row that could not be read is no map to write and no failure.
  bool ok = true;
  for (const auto& map : GetMaps()) {
    if (map) ok = (map->GetName() == name ? MarkCurrent(*map) : MarkNotCurrent(*map)) && ok;
  }
  return ok;
}

bool GeneralMapDBRepo::RenameMap(const std::string& name, const std::string& newName,
                                 const std::string& newBriefName) {
  boost::shared_ptr<GeneralMap> map;
  if (!FindMapByName(name, map)) return false;
  map->SetName(newName);
  map->SetBriefName(newBriefName);
  return UpdateMapRow(*map);
}

bool GeneralMapDBRepo::DeleteMap(const std::string& name) {
  boost::shared_ptr<GeneralMap> map;
  return FindMapByName(name, map) && DeleteMapRow(*map);
}

bool GeneralMapDBRepo::DeleteObjectsOfMap(const std::string& name) {
  boost::shared_ptr<GeneralMap> map;
  if (!FindMapByName(name, map)) return false;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  std::vector<boost::shared_ptr<GeneralObject>> objects;
  const boost::uuids::uuid id = map->GetID();
  DbMap2::unit::ReadIntoKeepingDropped<GO::TableResultHandler, GeneralObject>(
      *db, objects, [&id](const GO::TableResultHandler& h) { return h.MapID()->Equal(id); });
  // A row that could not be read has no key to delete it by.
  for (const auto& object : objects) {
    if (object) DeleteObjectRow(*object);
  }
  return true;
}

// --- object index ------------------------------------------------------------------------------

bool GeneralMapDBRepo::AddObject(GeneralObject& object) { return InsertObjectRow(object); }

bool GeneralMapDBRepo::UpdateOrAddObject(GeneralObject& object) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db || !UpdateObjectRow(object)) return false;
  // An update that ran without touching a row is no sign of the row: it is added now.
  return db->ChangedRows() > 0 || InsertObjectRow(object);
}

namespace {

// Maps (alias "map") joined with their objects (alias "obj", no columns of their own) whose CTime
// is below `to` and above `from`, in this order; both bounds are whole days. The query refers to
// `objects` without owning it: the caller keeps it until the query is gone.
void SelectMapsWithObjectsBetween(Queryable::QueryableEx& query, GM::TableResultHandler& maps, GO::table& objects,
                                  double from, double to) {
  from = std::floor(from);
  to = std::floor(to);
  maps.alias = "map";
  objects.alias = "obj";
  query.InnerJoin(&objects, maps.ID()->FieldEqual(objects.MapID()));
  query.Where(DbMap2::unit::CompareReal(objects.CTime(), Queryable::Less, to));
  query.Where(DbMap2::unit::CompareReal(objects.CTime(), Queryable::Greater, from));
}

}  // namespace

std::vector<boost::shared_ptr<GeneralMap>> ReadMapsWithObjectsBetween(uorm::IDbWrapper& db, double from, double to) {
  GeneralMapDBRepo::Maps rows;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<GeneralMapDBRepo::Maps, GM::detail::interface_type> Iterator;
  auto maps = boost::make_shared<GM::TableResultHandler>(boost::make_shared<Iterator>(&rows, &boost::make_shared<GeneralMap>));
  GO::table objects;
  Queryable::QueryableEx query(boost::make_shared<Queryable::detail::TableAdapterWithResult<GM::TableResultHandler>>(maps));
  SelectMapsWithObjectsBetween(query, *maps, objects, from, to);
  query.Execute(db);
  // As the join delivers them: a map once for each of its objects in the span.
  return rows;
}

GeneralMapDBRepo::Maps GeneralMapDBRepo::ReadGeneralMapsWithObjectsBetween(double from, double to) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return Maps();
  return ReadMapsWithObjectsBetween(*db, from, to);
}

// --- coordinate systems ------------------------------------------------------------------------

bool GeneralMapDBRepo::GetCoordinateSystems(std::vector<boost::shared_ptr<GeneralCoordinateSystem>>* out) {
  if (out == nullptr) return false;
  out->clear();
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // A read SQLite refuses (a file without the table) leaves the list empty; the answer stays true.
  // A row that cannot be read stays as an empty element.
  DbMap2::unit::ReadIntoKeepingDropped<GC::TableResultHandler, GeneralCoordinateSystem>(*db, *out);
  return true;
}

bool GeneralMapDBRepo::StoreCoordinateSystem(GeneralCoordinateSystem& system) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // A read that finds nothing, for whatever reason, leaves the insert to answer.
  boost::shared_ptr<GeneralCoordinateSystem> stored = DbMap2::unit::ReadOne<GC::TableResultHandler, GeneralCoordinateSystem>(
      *db, KeyIs(system.GetSys(), system.GetZone(), system.GetVSys(), system.GetVZone()));
  if (stored) {
    system.SetID(stored->GetID());
    system.SetCTime(stored->GetCTime());
    return UpdateCoordSystemRow(system);
  }
  system.SetCTime(now());
  return InsertCoordSystemRow(system);
}

void GeneralMapDBRepo::DeleteCoordinateSystems(const std::string& sys, const std::string& zone,
                                               const std::string& vsys, const std::string& vzone) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return;
  std::vector<boost::shared_ptr<GeneralCoordinateSystem>> stored;
  DbMap2::unit::ReadIntoKeepingDropped<GC::TableResultHandler, GeneralCoordinateSystem>(*db, stored,
                                                                                      KeyIs(sys, zone, vsys, vzone));
  for (const auto& system : stored) {
    if (system) DeleteCoordSystemRow(*system);
  }
}

// --- parameters --------------------------------------------------------------------------------

boost::shared_ptr<std::string> GeneralMapDBRepo::GetTextParameter(const std::string& name) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return boost::shared_ptr<std::string>();
  // By name alone: of the rows of several owners the last one read answers.
  auto row = DbMap2::unit::ReadOne<GP::TableResultHandler, GP::object_type>(
      *db, [&name](const GP::TableResultHandler& h) { return h.Name()->Equal(name); });
  if (!row) return boost::shared_ptr<std::string>();
  MapStructure::Parameter parameter;
  parameter.SetObjID(row->GetObjID());
  parameter.SetName(row->GetName());
  parameter.SetType(row->GetType());
  parameter.SetSize(row->GetSize());
  if (row->GetValue()) parameter.SetValue(*row->GetValue());
  if (parameter.GetType() != 2) return boost::shared_ptr<std::string>();
  // The value read replaces what its Size made: the text is the whole value.
  return parameter.GetStringValue();
}

boost::shared_ptr<std::string> GeneralMapDBRepo::GetOrganization() { return GetTextParameter(OrganizationParamName()); }
boost::shared_ptr<std::string> GeneralMapDBRepo::GetDivision() { return GetTextParameter(DivisionParamName()); }
boost::shared_ptr<std::string> GeneralMapDBRepo::GetOperator() { return GetTextParameter(OperatorParamName()); }
boost::shared_ptr<std::string> GeneralMapDBRepo::GetReceiverName() { return GetTextParameter(ReceiverNameParamName()); }
boost::shared_ptr<std::string> GeneralMapDBRepo::GetReceiverCode() { return GetTextParameter(ReceiverCodeParamName()); }
boost::shared_ptr<std::string> GeneralMapDBRepo::GetSystemID() { return GetTextParameter(SystemIdParamName()); }

// --- single-row writes -------------------------------------------------------------------------

#define GENERAL_ROW_WRITE(Name, Unit, Operation, Interface)         \
  bool GeneralMapDBRepo::Name(Interface& row) {                     \
    boost::shared_ptr<uorm::IDbWrapper> db = GetSession();          \
    return db && Unit::Operation(*db, row);                         \
  }
GENERAL_ROW_WRITE(InsertMapRow, GM, Insert, GM::detail::interface_type)
GENERAL_ROW_WRITE(UpdateMapRow, GM, Update, GM::detail::interface_type)
GENERAL_ROW_WRITE(DeleteMapRow, GM, Delete, GM::detail::interface_type)
GENERAL_ROW_WRITE(InsertCoordSystemRow, GC, Insert, GC::detail::interface_type)
GENERAL_ROW_WRITE(UpdateCoordSystemRow, GC, Update, GC::detail::interface_type)
GENERAL_ROW_WRITE(DeleteCoordSystemRow, GC, Delete, GC::detail::interface_type)
GENERAL_ROW_WRITE(InsertObjectRow, GO, Insert, GO::detail::interface_type)
GENERAL_ROW_WRITE(UpdateObjectRow, GO, Update, GO::detail::interface_type)
GENERAL_ROW_WRITE(DeleteObjectRow, GO, Delete, GO::detail::interface_type)
#undef GENERAL_ROW_WRITE

}  // namespace MapDomainModel
