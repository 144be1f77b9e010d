// Bringing the general database in step with the map folders found on disk.
#include <filesystem>
#include <system_error>

#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Mjd.h"

namespace MapsDb {
namespace fs = std::filesystem;
namespace {

constexpr int kMapTypeOne = 1;
// Object types that the index holds per map, in the order they are indexed.
constexpr int kIndexedTypes[] = {1, 6, 5, 15, 20, 8, 9, 10, 16};

CoordSysFilter KeyOf(const MapsDbCoordSysRecord& r) {
  CoordSysFilter key;
  key.sys = r.Sys();
  key.zone = r.Zone();
  key.vsys = r.VSys();
  key.vzone = r.VZone();
  return key;
}

int ReadAllCoordSystems(MapDb& map, std::vector<MapsDbCoordSysRecord>& systems) {
  CursorHolder cursor;
  MapsDbCoordSysRecord system;
  int rc = map.FindCoordSys(cursor, system, CoordSysFilter{});
  while (rc == Result::Ok) {
    systems.push_back(system);
    rc = map.NextCoordSys(cursor.get(), system);
  }
  return rc == Result::NotFound ? Result::Ok : rc;
}

}  // namespace

int MapsStore::SyncWithFolders() {
  if (!general_.IsOpen()) return Result::NotOpen;
  std::vector<MapRow> maps;
  int rc = general_.ReadMapList(maps, kMapTypeOne);
  if (rc != Result::Ok && rc != Result::NotFound) return rc;
  rc = ListMapFolders();
  if (rc != Result::Ok) return rc;
  std::vector<std::wstring> folders = mapFolders_;

  for (MapRow& map : maps) {
    for (std::wstring& folder : folders) {
      if (folder.empty() || folder != map.name) continue;
      map.id = Guid{};
      folder.clear();
      break;
    }
  }
  for (std::wstring& folder : folders) {
    if (folder.empty()) continue;
    MapRow row;
    row.name = folder;
    if (RegisterMapFolder(row, true) != Result::Ok) continue;
    folder.clear();
    // A map renamed behind the program's back: its row was rewritten by the registration.
    for (MapRow& map : maps) {
      if (map.id == row.id) {
        map.id = Guid{};
        break;
      }
    }
  }
  for (const MapRow& map : maps) {
    if (!map.id.IsNil()) general_.DeleteMap(map.id, true);
  }
  return Result::Ok;
}

int MapsStore::RegisterCoordSystems(MapDb& map, bool known) {
  std::vector<MapsDbCoordSysRecord> systems;
  int rc = ReadAllCoordSystems(map, systems);
  if (rc != Result::Ok) return rc;
  // Systems whose key the general database holds under another identifier: the map takes the
  // general identifier and keeps its own definition.
  std::vector<std::pair<Guid, Guid>> adopt;
  for (const MapsDbCoordSysRecord& system : systems) {
    MapsDbCoordSysRecord general;
    rc = general_.GetCoordSys(general, system.ID());
    if (rc == Result::Ok) {
      // The folders are the reference: a map whose transformation was changed elsewhere keeps it,
      // and both definitions are listed for the user to settle.
      if (general.Transform() != system.Transform()) conflicts_.push_back({map.Name(), system.ID(), general.ID()});
      continue;
    }
    if (rc != Result::NotFound) return Result::SqliteFailed;
    {
      Statement query;
      rc = general_.FindFirstCoordSys(query, general, KeyOf(system));
    }
    if (rc == Result::Ok) {
      adopt.emplace_back(system.ID(), general.ID());
      continue;
    }
    if (rc != Result::NotFound) return Result::SqliteFailed;
    MapsDbCoordSysRecord copy = system;
    if (general_.InsertCoordSys(copy) != Result::Ok) return Result::SqliteFailed;
  }
  for (const auto& [mapId, generalId] : adopt) {
    rc = map.ChangeCoordSysId(mapId, generalId, true);
    if (rc != Result::Ok) return rc;
    if (known) {
      MapsDbCoordSysRecord system;
      if (general_.GetCoordSys(system, generalId) == Result::Ok) general_.AddObjectIndex(system, map.MapId());
    }
  }
  // The map's own row may name a system whose identifier changed.
  if (!adopt.empty()) map.ReadOwnMapRow();
  return Result::Ok;
}

int MapsStore::RegisterMapFolder(MapRow& row, bool useTransaction) {
  MapDb map;
  int rc = OpenMap(row.name, &map);
  if (rc != Result::Ok) return rc;
  row.id = map.MapId();
  if (row.id.IsNil()) return Result::SqliteFailed;
  row.ctime = map.CTime();
  row.briefName = map.BriefName();

  MapRow knownRow;
  rc = general_.ReadMapByID(knownRow, row.id);
  const bool known = rc == Result::Ok;
  if (!known && rc != Result::NotFound) return rc;
  if (known && knownRow.name != row.name) {
    std::error_code ec;
    const fs::path original(Util::WideToUtf8(map.FileIn(mapsRoot_ + L"/" + knownRow.name)));
    if (IsValidMapName(knownRow.name) && fs::is_regular_file(original, ec)) {
      // A copy of a map that is still there: registering it would take the original's row.
      return Result::FileExists;
    }
  }

  rc = RegisterCoordSystems(map, known);
  if (rc != Result::Ok) return rc;

  MapRow own;
  rc = map.ReadMapByID(own, row.id);
  if (rc != Result::Ok) return rc;
  own.name = row.name;
  own.atime = Util::NowMjd();
  own.current = false;
  row = own;
  if (known) return general_.UpdateMap(row);

  SqlDb::WriteScope scope(general_, useTransaction);
  rc = scope.Started();
  if (rc == Result::Ok) rc = general_.InsertMap(row);
  if (rc != Result::Ok) return rc;
  std::vector<MapsDbCoordSysRecord> systems;
  ReadAllCoordSystems(map, systems);
  for (const MapsDbCoordSysRecord& system : systems) general_.AddObjectIndex(system, row.id);
  for (int type : kIndexedTypes) {
    std::vector<MapsDbRecord> objects;
    rc = map.GetObjectList(type, objects, nullptr, {}, SortOrder{});
    if (rc == Result::Ok && !objects.empty()) rc = general_.AddObjectIndexList(objects, row.id, false);
    if (rc != Result::Ok) return rc;
  }
  return scope.Commit();
}

}  // namespace MapsDb
