#pragma once
// The store of the general maps database in the maps root: the list of maps, the coordinate
// systems they use and the index of every map's objects (which map holds which object). The base
// gives it creation, opening, the schema upgrade, parameters, the Maps table and the coordinate
// systems.

#include <cstddef>
#include <string>
#include <vector>

#include "MapDatabase/Stores/MapsDbRecord.h"
#include "MapDatabase/Stores/SortOrder.h"
#include "MapDatabase/Stores/SqlDb.h"

namespace MapsDb {

class GeneralMapsDb : public SqlDb {
 public:
  GeneralMapsDb();

  // Statements, version and the WGS 84 system; a failure of any fails the creation.
  int CreateSchema(bool inTransaction) override;

  // --- resource folders directly under the maps root -------------------------------------------
  // The maps root + "/" + "$Raw Data", "$Pictures", "$Media" or "$Default" for the kind.
  int GetResourceFolder(int kind, std::wstring& out) const;
  // Places 0 and 1: the maps root; 2: the resource root when set, else the maps root; other
  // places: an empty text and 13.
  int GetResourceFolderIn(int kind, int storePlace, std::wstring& out) const;
  // Creates the four folders under root (an empty root does nothing); 14 a path too long.
  int CreateStandardFolders(const std::wstring& root) const;

  // --- the object index ------------------------------------------------------------------------
  int AddObjectIndex(const MapsDbRecord& record, const Guid& mapId);
  int AddObjectIndexList(const std::vector<MapsDbRecord>& records, const Guid& mapId, bool useTransaction);
  int UpdateObjectIndex(const MapsDbRecord& record, const Guid& mapId);
  // A nil map ID deletes the object's row whatever its map.
  int DeleteObjectIndex(const Guid& objectId, const Guid& mapId);
  int DeleteObjectIndexList(const std::vector<Guid>& ids, const Guid& mapId, bool useTransaction);
  // nullptr map: the type in every map.
  int DeleteObjectIndexOfType(int type, const Guid* mapId, bool useTransaction);
  // The map's index rows, then its Maps row.
  int DeleteMap(const Guid& mapId, bool useTransaction);
  int ReadObjectIndex(MapsDbRecord& record, const Guid& objectId);
  int ReadObjectIndexWithMap(MapsDbRecord& record, Guid* mapId, const Guid& objectId);
  // 1 when the row names no map.
  int GetMapOfObject(MapBrief& brief, const Guid& objectId);
  // Result::Some or Result::None for objects created in [from, to).
  int HasObjectsInTimeRange(double from, double to);
  int ReadMapsOfObjectsInTimeRange(std::vector<MapBrief>& list, double from, double to);
  int ReadMapNamesOfObjectType(std::vector<std::wstring>& names, int type);
  // An empty order lists by name, ascending.
  int ReadObjectIndexOfType(int type, std::vector<MapsDbRecord>& list, const SortOrder& order);

  // --- the map opened last ---------------------------------------------------------------------
  // The name with its terminator into `buffer` of `size` bytes: 13 without a buffer, 14 when it
  // does not fit (the buffer untouched).
  int GetLastOpenedMap(char* buffer, std::size_t size);
  int SetLastOpenedMap(const std::string& name);
  static const char* GetTableName() { return "Maps"; }
};

}  // namespace MapsDb
