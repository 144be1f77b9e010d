#pragma once
// The one object through which the program reaches its map databases: the general maps database
// in the maps root, the current map's database, the map folders on disk and the files waiting to
// be attached to an object. Every map store it opens reports its changes back to it, and it keeps
// the general database's object index and coordinate systems in step with them.
//
// Map names become folder names: a name is refused (Result::BadName) unless it is one plain
// component; nothing is ever created, renamed or deleted outside the maps root and the resource
// root. One thread at a time uses the store.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MapDatabase/Maps/IReceiverFileManager.h"
#include "MapDatabase/Maps/PendingFile.h"
#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/IMapDbListener.h"
#include "MapDatabase/Stores/MapDb.h"

namespace MapsDb {

// A map's coordinate system that the general database holds with another definition under the
// same identifier or key. Both definitions stay as they are; the map keeps measuring in its own.
struct CoordSysConflict {
  std::wstring mapName;
  Guid mapSystemId;
  Guid generalSystemId;
};

class MapsStore : public IMapDbListener {
 public:
  MapsStore();
  ~MapsStore() override;
  MapsStore(const MapsStore&) = delete;
  MapsStore& operator=(const MapsStore&) = delete;

  // --- opening -----------------------------------------------------------------------------------
  // The maps root is the folder + "/Maps"; 4 for an empty folder or one made only of separators.
  int OpenAtDataFolder(const std::wstring& folder);
  // 0 or the result of SyncWithFolders; 4 when the root or the general database cannot be set up.
  int OpenMapsRoot(const std::wstring& path);
  // A general file that cannot be used is kept under a backup name and a new one is made (the
  // maps are registered again from their folders); a file that another program holds is left
  // alone and gives 40.
  int OpenGeneralDb();
  // The "Data Path" value of the program's registry key, or the internal volume's data folder.
  int OpenAtRegistryDataPath();
  // An empty folder empties the resource root; 13 for a folder that does not exist.
  int SetResourceRoot(const std::wstring& folder);
  std::wstring GetResourceRoot() const;
  int ListMapFolders();
  const std::vector<std::wstring>& MapFolders() const { return mapFolders_; }
  const std::wstring& MapsRoot() const { return mapsRoot_; }
  int GetResourceFolder(int kind, std::wstring& out, const int* storePlace, bool fromCurrentMap);
  // The names of the maps (all, or of one map type, 0 for all) as one block of UTF-8 texts, each
  // ended by a zero byte, the block by one more. `*size` becomes the block's size (0 for no maps,
  // the buffer then untouched); a given `*buffer` smaller than the block gives 14; without one a
  // block is allocated with std::malloc and handed over, for the caller to free.
  int GetMapNameList(char** buffer, std::size_t* size, int mapType);

  MapDb& CurrentMap() { return *current_; }
  // Counts every change of what the current map is (another map opened or made current, the
  // current one renamed), so that a display can tell a change without reading the map.
  std::uint64_t GetCurrentMapGeneration() const { return currentGeneration_.load(); }
  GeneralMapsDb& General() { return general_; }
  void SetReceiverFileManager(std::shared_ptr<IReceiverFileManager> manager) {
    receiver_ = std::move(manager);
  }

  // --- maps --------------------------------------------------------------------------------------
  // Into the given store, or the current map store when none is given (2 while that is open).
  int OpenMap(const std::wstring& name, MapDb* store = nullptr);
  int OpenLastMap();
  int CreateMap(const std::wstring& name, MapDb* store = nullptr, const std::wstring* briefName = nullptr);
  // Closes the current map store; the current map's generation moves on, as no map is current.
  void CloseCurrentMap();
  // Makes another map current: it is opened first, and only once it is open does it replace the
  // current map. On a failure the current map stays open and current.
  int ChooseCurrentMap(const std::wstring& name);
  // Creates a map and makes it current in the same way.
  int CreateCurrentMap(const std::wstring& name, const std::wstring* briefName = nullptr);
  // 2 for the open current map. Only the map's own folder is removed.
  int DeleteMap(const std::wstring& name);
  int RenameMap(const std::wstring& oldName, const std::wstring& newName, const std::wstring* briefName);
  int CopyMetadata(MapDb* store = nullptr);

  // --- the general database from the folders -----------------------------------------------------
  int SyncWithFolders();
  int RegisterMapFolder(MapRow& row, bool useTransaction);
  // Coordinate-system conflicts met since the store was opened on its root.
  const std::vector<CoordSysConflict>& CoordSysConflicts() const { return conflicts_; }

  // --- objects of any map --------------------------------------------------------------------------
  int ReadShapeInOwningMap(MapsDbShapeRecord& shape, MapBrief& brief, const Guid& objectId);
  int UpdateShapeInOwningMap(MapsDbShapeRecord& shape, const Guid& mapId);
  int ReadResourceInOwningMap(MapsDbResourceRecord& resource, MapBrief& brief, const Guid& objectId);
  // The index row goes only when the object was deleted.
  int DeleteShapeInOwningMap(const Guid& objectId);
  int ReadParentShapeIDs(std::vector<Guid>& ids, const Guid& objectId);
  int DeleteCoordSysEverywhere(const Guid& id);
  int DeleteObjectsInAllMaps(const std::vector<int>& types, bool useTransaction);
  int ReadObjectList(int type, std::vector<MapsDbRecord>& list, const SortOrder& order, bool fromCurrentMap);
  int ReadObjectsAcrossMaps(ShapeListFilter& filter, std::vector<MapsDbRecord>& list);

  // --- pending files and file-wide parameters ------------------------------------------------------
  void AddPendingFile(const PendingFile& file) { pending_.push_back(file); }
  void ClearPendingFiles() { pending_.clear(); }
  const std::vector<PendingFile>& PendingFiles() const { return pending_; }
  // Every entry is tried; the result is the first failure, 0 when all were attached.
  void AttachPendingFiles(const Guid& objectId, bool emptyAfter);
  int AddFileResource(const std::wstring& path, int kind, int storePlace, const Guid& objectId);
  int SetParamEverywhere(const std::string& name, const std::string& text, const Guid& objectId);
  int GetGeneralParam(ParamValue& value, const std::string& name, const Guid& objectId);
  int NewRecordStamp(MapsDbRecord& record);

  // --- IMapDbListener ------------------------------------------------------------------------------
  int ObjectAdded(const MapsDbRecord& record, const Guid& mapId) override;
  int ObjectDeleted(const Guid& objectId, const Guid& mapId) override;
  int ObjectsOfTypeDeleted(int type, const Guid& mapId) override;
  int ObjectsDeleted(const std::vector<Guid>& ids, const Guid& mapId) override;
  int ObjectChanged(const MapsDbRecord& record, const Guid& mapId) override;
  int ResourceDeleted(const MapsDbResourceRecord& resource, const Guid& mapId) override;
  // Place 3 deletes a file inside the maps root or the resource root only.
  int DeleteFile(int storePlace, const std::wstring& path) override;
  int GetCoordSys(MapsDbCoordSysRecord& record, const Guid& id) override;
  int GetCoordSysList(std::vector<MapsDbRecord>& list, const std::wstring* sys, const std::wstring* zone,
                      const std::wstring* vsys, const std::wstring* vzone,
                      const std::wstring* transform) override;
  int InsertCoordSys(MapsDbCoordSysRecord& record) override;
  int UpdateCoordSys(const MapsDbCoordSysRecord& record) override;
  // A committed map write's reports reach the general index in one transaction of its own,
  // after the map's commit, rather than one transaction (and its syncs) per object.

 private:
  // 0 with the folder of a valid name; 13 empty or too long, 42 not a plain name, 4 no root.
  int MapFolderOf(const std::wstring& name, std::wstring& folder) const;
  bool HoldsMap(const MapDb& store, const Guid& mapId) const;
  // Points `store` at the current map when it is the row's map, else opens that map into
  // `temporary` (the caller closes it); `notOpen` answers an open that left no connection.
  int StoreOfMap(const MapRow& row, MapDb& temporary, MapDb*& store, int notOpen);
  void AfterCurrentOpened();
  int MakeCurrent(std::unique_ptr<MapDb> opened);
  int AddDefaultLayers(MapDb& store);
  int RegisterCoordSystems(MapDb& map, bool known);
  bool IsInsideStoreFolders(const std::wstring& path) const;

  std::shared_ptr<IReceiverFileManager> receiver_;
  std::vector<std::wstring> mapFolders_;
  std::unique_ptr<MapDb> current_;
  std::atomic<std::uint64_t> currentGeneration_{0};
  GeneralMapsDb general_;
  std::wstring mapsRoot_;
  std::vector<PendingFile> pending_;
  std::vector<CoordSysConflict> conflicts_;
};

// The process-wide maps store, set at start-up and released at shutdown.
class MapsStoreHolder {
 public:
  static void Set(std::shared_ptr<MapsStore> store);
  static std::shared_ptr<MapsStore> Get();
};

}  // namespace MapsDb
