// 100 000 surveyed points, each a shape with one coordinate linked into a polyline, written and
// read back through the map store, through the repository over the mapping library and through
// bare SQLite statements on the same schema.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "Utils/Text/TextConversion.h"

namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

constexpr int kPoints = 100000;

struct Fixture {
  explicit Fixture(const char* name) {
    folder = fs::temp_directory_path() / ("mapdb_bench_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    map.SetFolder(Util::Utf8ToWide((folder / "Map").string()));
    map.Create();
    MapsDbLayerRecord layerRecord;
    layerRecord.coordSysId = Wgs84GeodeticId();
    layerRecord.layerNum = 0;
    map.AddLayer(layerRecord, true);
    layer = layerRecord.ID();
    MapsDbShapeRecord line;
    line.SetType(5);
    line.layer = layer;
    map.AddShape(line, true);
    lineId = line.ID();
  }
  ~Fixture() {
    map.Close();
    fs::remove_all(folder);
  }
  fs::path folder;
  MapDb map;
  Guid layer;
  Guid lineId;
};

MapsDbShapeRecord Point(const Guid& layer, int i) {
  MapsDbShapeRecord shape;
  shape.SetType(1);
  shape.SetName(L"P" + std::to_wstring(i));
  shape.layer = layer;
  MapsDbCoordRecord c;
  c.r = {47.0 + i * 1e-6, 8.0, 500.0};
  c.coordSysId = Wgs84GeodeticId();
  shape.AddCoordinate(c);
  return shape;
}

void ThroughStore(benchmark::State& state) {
  for (auto _ : state) {
    Fixture f("store");
    f.map.BeginTransaction();
    for (int i = 0; i < kPoints; ++i) {
      MapsDbShapeRecord shape = Point(f.layer, i);
      if (f.map.AddShape(shape, f.lineId, 5, -1, false) != 0) state.SkipWithError("AddShape failed");
    }
    f.map.CommitTransaction();
    std::vector<ObjectSetLink> members;
    f.map.GetSetMembers(members, f.lineId);
    std::size_t coords = 0;
    for (const ObjectSetLink& link : members) {
      MapsDbShapeRecord shape;
      f.map.GetShape(shape, link.objId, true, false, false, false);
      coords += shape.coordinates.size();
    }
    if (coords != kPoints) state.SkipWithError("points lost");
  }
}

// The same work through the repository: each point added with its coordinate and its link in the
// shape's own write, all in one transaction; then the members in order, each with its coordinates.
void ThroughRepository(benchmark::State& state) {
  for (auto _ : state) {
    Fixture f("repository");
    f.map.Close();
    MapDomainModel::MapDBRepo repo(Util::Utf8ToWide((f.folder / "Map").string()));
    const boost::uuids::uuid line = f.lineId.ToUuid();
    const boost::uuids::uuid layer = f.layer.ToUuid();
    const boost::uuids::uuid wgs84 = Wgs84GeodeticId().ToUuid();
    {
      uorm::common::TransactionScope scope(repo);
      for (int i = 0; i < kPoints; ++i) {
        MapDomainModel::MapStructure::Shape shape;
        shape.SetName("P" + std::to_string(i));
        shape.SetOType(1);
        shape.SetLayer(layer);
        shape.SetCodeID(-1);
        auto coordinate = boost::make_shared<MapDomainModel::MapStructure::Coordinate>();
        coordinate->SetID(Guid::New().ToUuid());
        coordinate->SetR1(47.0 + i * 1e-6);
        coordinate->SetCoordSysID(wgs84);
        shape.Coordinates.push_back(coordinate);
        shape.SetID(Guid::New().ToUuid());
        if (!repo.AddShape(shape) || !repo.LinkPointToSet(shape.GetID(), line)) state.SkipWithError("AddShape failed");
      }
      if (!scope.Commit()) state.SkipWithError("commit failed");
    }
    std::size_t coords = 0;
    for (const auto& member : repo.ReadShapeComponents(line)) {
      auto shape = repo.ReadShape(member->GetObjID(), false);
      if (shape) coords += repo.ReadShapeCoordinates(shape->GetID()).size();
    }
    if (coords != kPoints) state.SkipWithError("points lost");
  }
}

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  return s;
}

void BindId(sqlite3_stmt* s, int index, const Guid& id) {
  const GuidBytes bytes = id.ToBlob();
  sqlite3_bind_blob(s, index, bytes.data(), 16, SQLITE_TRANSIENT);
}

// The same rows with statements prepared once: the floor of what SQLite itself needs.
void BareSqlite(benchmark::State& state) {
  for (auto _ : state) {
    Fixture f("bare");
    sqlite3* db = f.map.Connection();
    sqlite3_stmt* shape =
        Prepare(db, "INSERT INTO GeometryObjects VALUES (?1,?2,?3,1,?5,NULL,0,0,0,0,0,0,-1,'','','','')");
    sqlite3_stmt* coord =
        Prepare(db,
                "INSERT INTO Coords VALUES (?1,'',?3,?4,0,NULL,NULL,'',0,0,0,?12,0,?14,8,500,0,0,0,0,0,"
                "0,0,0,0,0,0,0,0,0,0,0,0,0,0,NULL)");
    sqlite3_stmt* link = Prepare(db, "INSERT INTO ObjectSets VALUES (?1,5,?3,1,?5,?6)");
    Exec(db, "BEGIN TRANSACTION");
    for (int i = 0; i < kPoints; ++i) {
      const Guid id = Guid::New();
      const std::string name = "P" + std::to_string(i);
      BindId(shape, 1, id);
      sqlite3_bind_text(shape, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(shape, 3, 60000.0);
      BindId(shape, 5, f.layer);
      sqlite3_step(shape);
      sqlite3_reset(shape);
      BindId(coord, 1, Guid::New());
      sqlite3_bind_double(coord, 3, 60000.0 + i * 1e-8);
      BindId(coord, 4, id);
      BindId(coord, 12, Wgs84GeodeticId());
      sqlite3_bind_double(coord, 14, 47.0 + i * 1e-6);
      sqlite3_step(coord);
      sqlite3_reset(coord);
      BindId(link, 1, f.lineId);
      BindId(link, 3, id);
      sqlite3_bind_int(link, 5, i);
      sqlite3_bind_double(link, 6, 60000.0);
      sqlite3_step(link);
      sqlite3_reset(link);
    }
    Exec(db, "COMMIT TRANSACTION");
    for (sqlite3_stmt* s : {shape, coord, link}) sqlite3_finalize(s);

    sqlite3_stmt* members = Prepare(db, "SELECT ObjID FROM ObjectSets WHERE SetID=?1 ORDER BY ObjNum");
    sqlite3_stmt* row = Prepare(db, "SELECT * FROM GeometryObjects WHERE ID=?1");
    sqlite3_stmt* coords = Prepare(db, "SELECT * FROM Coords WHERE GeomObjID=?1 ORDER BY CTime");
    BindId(members, 1, f.lineId);
    std::size_t read = 0;
    while (sqlite3_step(members) == SQLITE_ROW) {
      sqlite3_bind_blob(row, 1, sqlite3_column_blob(members, 0), 16, SQLITE_TRANSIENT);
      if (sqlite3_step(row) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(row, 1));
      sqlite3_reset(row);
      sqlite3_bind_blob(coords, 1, sqlite3_column_blob(members, 0), 16, SQLITE_TRANSIENT);
      while (sqlite3_step(coords) == SQLITE_ROW) ++read;
      sqlite3_reset(coords);
    }
    for (sqlite3_stmt* s : {members, row, coords}) sqlite3_finalize(s);
    if (read != kPoints) state.SkipWithError("points lost");
  }
}

BENCHMARK(ThroughStore)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughRepository)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
