#pragma once
// The SQL store of one map: a folder under the maps root named after the map, holding the map's
// database file and its four resource folders. It keeps the map's own Maps row in step with its
// fields, and carries the table stores of the map (coordinates, layers, styles, resources,
// coordinate systems, object info and geodetic types).

#include <string>
#include <vector>

#include "MapDatabase/Stores/GeodeticTypeRecord.h"
#include "MapDatabase/Stores/IMapDbListener.h"
#include "MapDatabase/Stores/MapsDbCoordRecord.h"
#include "MapDatabase/Stores/MapsDbCoordSysRecord.h"
#include "MapDatabase/Stores/MapsDbLayerRecord.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapDatabase/Stores/MapsDbStyleRecord.h"
#include "MapDatabase/Stores/SortOrder.h"
#include "MapDatabase/Stores/SqlDb.h"

namespace MapsDb {

// A map name becomes a folder name: it may not be empty, ".", "..", begin with "." or "$", or hold
// a separator or a control character.
bool IsValidMapName(const std::wstring& name);

class MapDb : public SqlDb {
 public:
  MapDb();
  ~MapDb() override;

  // --- lifecycle -------------------------------------------------------------------------------
  int CreateSchema(bool inTransaction) override;
  int SetFolder(const std::wstring& path) override { return SqlDb::SetFolder(path); }
  int Create() override;
  int Open() override;
  int Close() override;

  int WriteOwnMapRow();
  int ReadOwnMapRow();
  int SetNameFromFolder();
  int SetBriefName(const std::wstring& briefName);
  // Moves the map's folder to a sibling of the new name and rewrites every path that names it.
  int Rename(const std::wstring& newName);
  int CreateMapFolders(const std::wstring& resourceRoot);
  int GetResourceFolder(int kind, std::wstring& out) const;
  int GetResourceFolderIn(int kind, int storePlace, std::wstring& out) const;
  int FindIdByName(int type, const std::wstring& name, Guid& id);
  int DeleteObject(const Guid& id, int type, bool useTransaction);

  const Guid& MapId() const { return mapId_; }
  const std::wstring& Name() const { return name_; }
  const std::wstring& BriefName() const { return briefName_; }
  const Guid& CoordSysID() const { return coordSysId_; }
  double CTime() const { return ctime_; }
  double ATime() const { return atime_; }
  int MapType() const { return mapType_; }
  MapsDbCoordSysRecord& MapCoordSys() { return mapCoordSys_; }
  IMapDbListener* Listener() const { return listener_; }
  void SetListener(IMapDbListener* listener) { listener_ = listener; }

  // --- object info and geodetic types ----------------------------------------------------------
  int ReplaceObjectInfo(const ObjectInfoList& pairs, const Guid& objectId, bool useTransaction);
  int ReadObjectInfo(ObjectInfoList& pairs, const Guid& objectId);
  int InsertDefaultGeodeticTypes();
  int ReadGeodeticType(GeodeticTypeRecord& record, const Guid& id);

  // --- coordinates -----------------------------------------------------------------------------
  // Completes the record (ID, time stamp, NaN repair) and writes it with the prepared statement.
  int WriteCoordinateRow(MapsDbCoordRecord& record, Statement& statement);
  // With replace set, a stored row of the same ID is updated in place; its base object and extra
  // data stay unless the record carries its own.
  int InsertCoordinate(MapsDbCoordRecord& record, Statement* keep, bool replace);
  int AddCoordinates(std::vector<MapsDbCoordRecord>& records, const Guid& shapeId, bool useTransaction);
  int ReadCoordinateRow(MapsDbCoordRecord& record, Statement& statement);
  int OpenCoordinates(MapsDbCoordRecord& record, Statement* keep, const Guid& id, bool byShape);
  int GetCoordinatesOfShape(std::vector<MapsDbCoordRecord>& list, const Guid& shapeId);
  int DeleteCoordinate(const Guid& id);
  int DeleteCoordinatesOfShape(const Guid& shapeId);
  double LastCoordTime() const { return lastCoordTime_; }

  // --- layers and styles -----------------------------------------------------------------------
  int AddLayer(MapsDbLayerRecord& layer, bool useTransaction);
  int UpdateLayer(const MapsDbLayerRecord& layer);
  int GetLayer(MapsDbLayerRecord& layer, const Guid& id);
  int GetLayerByNumber(MapsDbLayerRecord& layer, int number);
  int GetLayers(std::vector<MapsDbLayerRecord>& list, bool typeOneOnly);
  int OpenLayers(Statement& holder, MapsDbLayerRecord& layer, bool typeOneOnly);
  int ReadLayerRow(Statement& statement, MapsDbLayerRecord& layer);
  int OpenLayersCursor(CursorHolder& cursor, MapsDbLayerRecord& layer, bool typeOneOnly);
  int NextLayer(StatementCursor* cursor, MapsDbLayerRecord& layer);
  int GetLayerCoordSystem(const Guid& layerId, Guid& coordSysId);
  int AddStyle(MapsDbStyleRecord& style);
  int UpdateStyle(MapsDbStyleRecord& style);
  int GetStyle(MapsDbStyleRecord& style, const Guid& id);

  // --- resources -------------------------------------------------------------------------------
  int AddResourceCount(const Guid& objectId, int kind, int delta);
  int InsertResource(MapsDbResourceRecord& resource, bool useTransaction);
  int UpdateResource(const MapsDbResourceRecord& resource, bool useTransaction);
  int OpenResourceQuery(Statement& holder, int kind, const Guid* objectId, const SortOrder& order);
  int ReadResourceRow(Statement& statement, MapsDbResourceRecord& resource);
  int FirstResource(CursorHolder& cursor, MapsDbResourceRecord& resource, int kind, const Guid* objectId,
                    const SortOrder& order);
  int FirstResource(Statement& holder, MapsDbResourceRecord& resource, int kind, const Guid* objectId,
                    const SortOrder& order);
  // As FirstResource, after dropping a cursor of another kind that the holder keeps.
  int FirstResourceReplacingCursor(CursorHolder& cursor, MapsDbResourceRecord& resource, int kind,
                                   const Guid* objectId, const SortOrder& order);
  int NextResource(StatementCursor* cursor, MapsDbResourceRecord& resource);
  int GetResource(MapsDbResourceRecord& resource, const Guid& id);
  int DeleteResource(const Guid& id, bool useTransaction);
  int DeleteResources(int kind, const Guid* ownerId, bool useTransaction);
  int SaveObjectResources(std::vector<MapsDbResourceRecord>& resources, const Guid& ownerId,
                          bool useTransaction);
  int GetResourcesOfObject(std::vector<MapsDbResourceRecord>& resources, const Guid& ownerId);
  int ReplaceResourcePathPrefix(const std::wstring& oldPrefix, const std::wstring& newPrefix);
  // Whether a stored path lies inside one of this map's resource folders (the map folder's or
  // those under the resource root); only such files are ever deleted.
  bool IsOwnResourceFile(const std::wstring& path) const;

  // --- coordinate systems of the map -----------------------------------------------------------
  int AddCoordSysNotify(MapsDbCoordSysRecord& record, bool skipListener);
  int UpdateCoordSysNotify(const MapsDbCoordSysRecord& record, bool ownTransaction);
  int SetMapCoordSys(const Guid& id);

 private:
  void ResetFields();
  int FindObjectType(const Guid& id, int& type);
  int DeleteResourceFile(int storePlace, const std::wstring& path);
  // Files go only after the rows that name them are committed: a failed deletion keeps both.
  void QueueFileDelete(int storePlace, const std::wstring& path);
  void FinishFileDeletes(bool committed);
  std::vector<std::wstring> OwnResourceFolders() const;

  Guid mapId_;
  IMapDbListener* listener_ = nullptr;
  std::wstring name_;
  std::wstring briefName_;
  Guid coordSysId_;
  double ctime_ = 0.0;
  double atime_ = 0.0;
  int mapType_ = 1;
  double scale_ = 0.0;
  double centreR1_ = 0.0;
  double centreR2_ = 0.0;
  MapsDbCoordSysRecord mapCoordSys_;
  double lastCoordTime_ = 0.0;
  // Set once the file was opened or created whole; only then is the own row written back.
  bool usable_ = false;
  std::vector<std::pair<int, std::wstring>> pendingFiles_;
};

}  // namespace MapsDb
