// The repository's connection, the new-map creation, the map row, parameters, coordinate systems
// and resources.
#include "MapDatabase/Repositories/MapDBRepo.h"

#include "MapDatabase/Repositories/CoordSystemOperations.h"
#include "MapDatabase/Repositories/MapCreationStatements.h"
#include "MapDatabase/Repositories/MapDomainConstants.h"
#include "MapDatabase/Repositories/ResourceOperations.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapTableMapping/DbMap2/GeometryObjects.h"
#include "MapTableMapping/DbMap2/Maps.h"
#include "MapTableMapping/DbMap2/Params.h"
#include "MapTableMapping/DbMap2/Resources.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/random_generator.hpp>

#include <filesystem>

namespace MapDomainModel {
namespace {
// The version this side has always written into a new file, whatever the tables' layout: files of
// this side carry it, and nothing here reads it back.
constexpr const char* kNewMapVersion = "110118";
}  // namespace

MapDBRepo::MapDBRepo(const Util::FileSystem::File& file, Clock now) : file(file), now(std::move(now)) {}

MapDBRepo::~MapDBRepo() { DropConnection(); }

void MapDBRepo::DropConnection() {
  // Statements prepared on the connection go before it.
  reads.reset();
  connection.reset();
}

bool MapDBRepo::IsOpen() {
  return static_cast<bool>(connection);
}

void MapDBRepo::Close() {
  DropConnection();
}

boost::shared_ptr<uorm::IDbWrapper> MapDBRepo::CreateSession() {
  if (connection) return connection;
  // The file is opened as it stands: its version is the SQL store's to check and upgrade, and a
  // file this repository cannot read answers its reads with nothing and refuses its writes. No
  // PRAGMA is sent, so SQLite's default holds: the file's foreign keys are not enforced here.
  // The folder, a separator and the file name.
  const std::wstring path = creatingFile.empty() ? file.GetFullPath() : creatingFile;
  // Kept: the connection is opened on these characters, built again before every attempt.
  pathText = Util::WideToUtf8(path);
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

bool MapDBRepo::CreateNewMap(const std::string& name, const std::string& briefName,
                             std::optional<std::uint32_t> layerColour) {
  if (connection) return false;
  MapsDb::MapDb store(file.GetName());
  const std::wstring folder = file.GetDirectory().GetPath();
  if (store.SetFolder(folder) != MapsDb::Result::Ok) return false;
  const std::filesystem::path root(Util::WideToUtf8(folder));
  const std::wstring path = store.FilePath();
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  for (const std::wstring& sub : store.SubFolders()) std::filesystem::create_directory(root / Util::WideToUtf8(sub), ec);
  bool ok = false;
  creatingFile = path;
  {
    uorm::common::TransactionScope scope(*this);
    ok = InitializeNewDatabase();
    MapStructure::Map map(name, briefName);
    map.SetCoordSysID(MapStructure::CoordinateSystem::DefaultWgs84Id());
    map.MarkCurrent();
    ok = ok && AddMap(map);
    if (ok) {
      // Every layer is attempted; one refused fails the creation all the same.
      for (int number = 0; number < 10; ++number) {
        MapStructure::Layer layer;
        layer.SetName(kDefaultLayerNamePrefix + std::to_string(number));
        layer.SetLayerNum(number);
        layer.SetMapID(map.GetID());
        layer.SetCoordSysID(map.GetCoordSysID());
        if (layerColour) layer.SetStyleColor(*layerColour);
        ok = AddLayer(layer) && ok;
      }
    }
    ok = ok && scope.Commit();
  }
  // From here on the file is opened as any other.
  DropConnection();
  creatingFile.clear();
  // A failed creation is rolled back whole: an existing map's file keeps what it held, a new one
  // stays empty for the next attempt.
  return ok;
}

bool MapDBRepo::InitializeDatabase(std::vector<std::string> statements) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetConnection();
  if (!db) return false;
  for (const std::string& statement : statements) {
    if (!db->ExecuteSql(statement)) return false;
  }
  return WriteInitialRows(*db);
}

bool MapDBRepo::InitializeNewDatabase() {
  boost::shared_ptr<uorm::IDbWrapper> db = GetConnection();
  if (!db) return false;
  bool ok = true;
  for (const std::string& statement : RepositoryMapCreationStatements()) ok = db->ExecuteSql(statement) && ok;
  return WriteInitialRows(*db) && ok;
}

bool MapDBRepo::WriteInitialRows(uorm::IDbWrapper& db) {
  MapStructure::Parameter version;
  version.SetName(MapsDb::kParamVersion);
  version.SetStringValue(kNewMapVersion);
  const bool versionWritten = SaveParameter(version);
  MapStructure::Parameter byteOrder;
  byteOrder.SetName(MapsDb::kParamByteOrder);
  byteOrder.SetIntValue(16909060);
  const bool byteOrderWritten = SaveParameter(byteOrder);
  MapStructure::CoordinateSystem system;
  system.SetID(MapStructure::CoordinateSystem::DefaultWgs84Id());
  system.SetName(kDefaultCoordSysName);
  system.SetDefinition(kDefaultCoordSysKey, "", "", "", kIdentityTransformScript, 1);
  const bool systemWritten = CoordSystemOperations::Save(db, system, now);
  return versionWritten && byteOrderWritten && systemWritten;
}

boost::shared_ptr<MapStructure::Map> MapDBRepo::ReadFirstMap() {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  namespace M = DbMap2::Maps;
  if (!db) return boost::shared_ptr<MapStructure::Map>();
  // The first row SQLite delivers is the map's own.
  return DbMap2::unit::ReadOne<M::TableResultHandler, MapStructure::Map>(*db, DbMap2::unit::Condition<M::TableResultHandler>(), 1);
}

bool MapDBRepo::AddMap(MapStructure::Map& map) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  if (map.GetID().is_nil()) map.SetID(boost::uuids::random_generator()());
  map.SetCTime(now());
  map.SetATime(now());
  return DbMap2::Maps::Insert(*db, map);
}

bool MapDBRepo::RenameMap(const std::string& name, const std::string& briefName) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // A file of several map rows is not told apart here: which one is the map is not renamed on a
  // guess. Every row counts, one whose values cannot be read as well (its element stays empty).
  namespace M = DbMap2::Maps;
  typedef std::vector<boost::shared_ptr<MapStructure::Map>> Rows;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<Rows, M::TableResultHandler::interface_type> Iterator;
  Rows maps;
  auto handler =
      boost::make_shared<M::TableResultHandler>(boost::make_shared<Iterator>(&maps, &boost::make_shared<MapStructure::Map>));
  Queryable::QueryableEx query(boost::make_shared<Queryable::detail::TableAdapterWithResult<M::TableResultHandler>>(handler));
  query.Execute(*db);
  if (maps.size() != 1 || !maps.front()) return false;
  const boost::shared_ptr<MapStructure::Map>& map = maps.front();
  map->SetName(name);
  map->SetBriefName(briefName);
  return UpdateMapRow(*map);
}

bool MapDBRepo::UpdateMapRow(MapStructure::Map& map) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && DbMap2::Maps::Update(*db, map);
}

boost::shared_ptr<MapStructure::Parameter> MapDBRepo::ReadParameter(const boost::uuids::uuid& owner,
                                                                   const std::string& name) {
  namespace P = DbMap2::Params;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return boost::shared_ptr<MapStructure::Parameter>();
  return DbMap2::unit::ReadOne<P::TableResultHandler, MapStructure::Parameter>(*db, [&](const P::TableResultHandler& h) {
    std::unique_ptr<Queryable::IPredicate> condition(P::ObjID(h)->Equal(owner));
    Queryable::AddPredicate(condition, P::Name(h)->Equal(name));
    return condition.release();
  });
}

bool MapDBRepo::ReadParamValue(const std::string& name, std::string* value) {
  if (value == nullptr) return false;
  boost::shared_ptr<MapStructure::Parameter> parameter;
  {
    namespace P = DbMap2::Params;
    boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
    if (!db) return false;
    // By name alone: of the rows of several owners the last one read answers.
    parameter = DbMap2::unit::ReadOne<P::TableResultHandler, MapStructure::Parameter>(
        *db, [&name](const P::TableResultHandler& h) { return P::Name(h)->Equal(name); });
  }
  if (!parameter) return false;
  const boost::shared_ptr<std::string> text = parameter->GetStringValue();
  if (!text) return false;
  *value = *text;
  return true;
}

bool MapDBRepo::SaveParameter(MapStructure::Parameter& parameter) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  const bool stored = static_cast<bool>(ReadParameter(parameter.GetObjID(), parameter.GetName()));
  return stored ? DbMap2::Params::Update(*db, parameter) : DbMap2::Params::Insert(*db, parameter);
}

bool MapDBRepo::SetParam(const std::string& name, const std::string& text) {
  MapStructure::Parameter parameter;
  parameter.SetName(name);
  parameter.SetStringValue(text);
  return SaveParameter(parameter);
}

bool MapDBRepo::SetParamByName(const std::string& name, const std::string& value) {
  namespace P = DbMap2::Params;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  // The row the by-name read answers with (the last of that name, of any owner) is the one changed,
  // so the value written is the value read back.
  boost::shared_ptr<MapStructure::Parameter> parameter = DbMap2::unit::ReadOne<P::TableResultHandler, MapStructure::Parameter>(
      *db, [&name](const P::TableResultHandler& h) { return P::Name(h)->Equal(name); });
  if (parameter) {
    parameter->SetStringValue(value);
    return DbMap2::Params::Update(*db, *parameter) != 0;
  }
  MapStructure::Parameter made;
  made.SetObjID(boost::uuids::random_generator()());
  made.SetName(name);
  made.SetStringValue(value);
  return DbMap2::Params::Insert(*db, made);
}

bool MapDBRepo::ReadCoordinateSystemInto(const boost::uuids::uuid& id, MapStructure::CoordinateSystem* system) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && CoordSystemOperations::ReadById(*db, id, system);
}

bool MapDBRepo::ReadCoordinateSystemsByKey(const std::string& sys, const std::string& zone, const std::string& vsys,
                                           const std::string& vzone,
                                           std::vector<boost::shared_ptr<MapStructure::CoordinateSystem>>* systems) {
  if (systems == nullptr) return false;
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (db) CoordSystemOperations::FindByKey(*db, {sys, zone, vsys, vzone}, systems);
  return true;
}

bool MapDBRepo::SaveCoordinateSystem(MapStructure::CoordinateSystem& system) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && CoordSystemOperations::Save(*db, system, now);
}

void MapDBRepo::DeleteCoordinateSystems(const std::string& sys, const std::string& zone, const std::string& vsys,
                                        const std::string& vzone) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return;
  std::vector<boost::shared_ptr<MapStructure::CoordinateSystem>> stored;
  CoordSystemOperations::FindByKey(*db, {sys, zone, vsys, vzone}, &stored);
  for (const auto& system : stored) DeleteCoordinateSystem(system);
}

bool MapDBRepo::DeleteCoordinateSystem(boost::shared_ptr<MapStructure::CoordinateSystem> system) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && system && CoordSystemOperations::Delete(*db, *system);
}

bool MapDBRepo::AddCoordinateSystemToMap(MapStructure::Map& map, MapStructure::CoordinateSystem& system) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && CoordSystemOperations::AddToMap(*db, system, map);
}

bool MapDBRepo::ReadAllResources(std::vector<boost::shared_ptr<MapStructure::Resource>>& resources) {
  // A read that cannot run is no failure of the list: the caller gets the rows read, true.
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (db) ResourceOperations::ReadAll(*db, resources);
  return true;
}

bool MapDBRepo::ReadResourcesOfObject(const boost::uuids::uuid& objectId,
                                      std::vector<boost::shared_ptr<MapStructure::Resource>>& resources) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && ResourceOperations::ReadOfObject(*db, objectId, resources);
}

bool MapDBRepo::DeleteResource(const boost::uuids::uuid& id) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  boost::shared_ptr<MapStructure::Resource> resource = ResourceOperations::ReadOne(*db, id);
  return resource && DbMap2::Resources::Delete(*db, *resource);
}

bool MapDBRepo::ReadResource(const boost::uuids::uuid& id, boost::shared_ptr<MapStructure::Resource>& holder) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  // A row replaces what the holder held; without one the holder stays as it was.
  if (!db) return false;
  boost::shared_ptr<MapStructure::Resource> row = ResourceOperations::ReadOne(*db, id);
  if (row) holder = row;
  return static_cast<bool>(holder);
}

bool MapDBRepo::DeleteAllResources() {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  if (!db) return false;
  std::vector<boost::shared_ptr<MapStructure::Resource>> resources;
  if (!ReadAllResources(resources)) return false;
  bool ok = true;
  for (const auto& resource : resources) ok = DbMap2::Resources::Delete(*db, *resource) && ok;
  return ok;
}

bool MapDBRepo::DeleteResourcesOfObject(const boost::uuids::uuid& objectId) {
  boost::shared_ptr<uorm::IDbWrapper> db = GetSession();
  return db && ResourceOperations::DeleteOfObject(*db, objectId);
}

}  // namespace MapDomainModel
