#pragma once
// The SQL store of one map: a folder under the maps root named after the map, holding the map's
// database file and its four resource folders. It keeps the map's own Maps row in step with its
// fields, and carries the table stores of the map (coordinates, layers, styles, resources,
// coordinate systems, object info and geodetic types).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MapDatabase/Stores/DeferredListener.h"
#include "MapDatabase/Stores/GeodeticTypeRecord.h"
#include "MapDatabase/Stores/IMapDbListener.h"
#include "MapDatabase/Stores/MapsDbCoordRecord.h"
#include "MapDatabase/Stores/MapsDbCoordSysRecord.h"
#include "MapDatabase/Stores/MapsDbLayerRecord.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"
#include "MapDatabase/Stores/MapsDbSpectrumRecords.h"
#include "MapDatabase/Stores/MapsDbStyleRecord.h"
#include "MapDatabase/Stores/ObjectSetLink.h"
#include "MapDatabase/Stores/ShapeListFilter.h"
#include "MapDatabase/Stores/SortOrder.h"
#include "MapDatabase/Stores/SqlDb.h"

namespace MapsDb {

// A map name becomes a folder name: it may not be empty, ".", "..", begin with "." or "$", or hold
// a separator or a control character.
bool IsValidMapName(const std::wstring& name);

class MapDb : public SqlDb {
 public:
  MapDb();
  // A store of the file of that name alone (the repositories' "data.db3").
  explicit MapDb(const std::wstring& fileName);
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
  // The Coords columns (as SELECT * gives them) of the row a statement stands at, from `first` on.
  // With a known shape the columns lack GeomObjID (it follows CTime otherwise) and the record gets
  // that shape instead.
  static void ReadCoordinateColumns(const Statement& statement, MapsDbCoordRecord& record, int first,
                                    const Guid* knownShape = nullptr);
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

  // --- shapes ----------------------------------------------------------------------------------
  // The row with its coordinates, set members, resources, attributes and, when a parent set is
  // given, its link into that set: all of it, or nothing. Fills in a missing ID and time.
  int AddShape(MapsDbShapeRecord& shape, const Guid& parentSetId, int parentSetType, int position,
               bool useTransaction);
  int AddShape(MapsDbShapeRecord& shape, bool useTransaction) {
    return AddShape(shape, Guid{}, 0, -1, useTransaction);
  }
  // Rewrites the row (never its resource counters) and, as flagged, the dependent rows; a new
  // layer takes the linked shapes along.
  int UpdateShape(MapsDbShapeRecord& shape, bool replaceCoordinates, bool replaceSetLinks,
                  bool replaceResources, bool replaceInfo, bool useTransaction);
  int GetShape(MapsDbShapeRecord& shape, const Guid& id, bool withCoordinates, bool withSetLinks,
               bool withResources, bool withInfo);
  int DeleteShape(const Guid& id, bool withMembers, bool useTransaction);
  int MoveShapeToLayer(const Guid& shapeId, const Guid& layerId, bool useTransaction);
  int GetShapeLayer(Guid& layerId, const Guid& shapeId);
  // A nil layer counts over all layers.
  int CountShapes(int type, const Guid& layerId, int& count);

  // --- object sets -----------------------------------------------------------------------------
  int AddSetMember(const Guid& setId, int setType, ObjectSetLink& link, bool useTransaction);
  int AddSetMembers(const Guid& setId, int setType, std::vector<ObjectSetLink> links, bool resetMeasures,
                    bool useTransaction);
  int ReplaceSetMembers(const std::vector<ObjectSetLink>& links, const Guid& setId, bool useTransaction);
  // position -1 removes every occurrence of the member; the positions after it close up.
  int RemoveSetMember(const Guid& setId, const Guid& memberId, int position, bool useTransaction);
  int ClearSetMembers(const Guid& setId, bool useTransaction);
  int GetSetMembers(std::vector<ObjectSetLink>& links, const Guid& setId);
  int GetSetMemberIds(std::vector<Guid>& ids, const Guid& setId);
  int GetSetsOfObject(std::vector<Guid>& ids, const Guid& objectId);
  // direction 0: the sets that contain the shape; 1: the shape's own members. A nil layer means
  // the shape's own layer.
  int MoveLinkedShapesToLayer(const Guid& shapeId, int direction, const Guid& layerId, bool useTransaction);
  int ResetShapeMeasures(const Guid& shapeId);

  // --- object lists ----------------------------------------------------------------------------
  int CountObjects(int type, int& count);
  int CountObjectsNamed(const std::wstring& name, int type, int& count);
  // Type 0 tries every findable type; 12 nil ID or a type above 21; 19 nowhere.
  int FindObject(const Guid& id, int type, MapsDbRecord& record);
  // Appends; a geodetic type of nullptr and an empty layer list mean no condition.
  int GetObjectList(int type, std::vector<MapsDbRecord>& list, const Guid* geodeticType,
                    const std::vector<Guid>& layers, const SortOrder& order);
  int GetShapeList(ShapeListFilter& filter, std::vector<MapsDbRecord>& list);
  // The GeometryObjects columns (as SELECT * gives them) of the row a statement stands at; the
  // columns of a joined table follow from kShapeColumnCount on.
  static constexpr int kShapeColumnCount = 17;
  static void ReadShapeColumns(const Statement& statement, MapsDbShapeRecord& record);
  // The same columns but the first (ID), from `first` on.
  static void ReadShapeColumnsAfterId(const Statement& statement, MapsDbShapeRecord& record, int first);
  // nullptr types: the ten default kinds; nullptr layers: no layer condition. With a layer list,
  // resources go only with a shape on one of those layers.
  int DeleteObjectsOfTypes(const std::vector<int>* types, const std::vector<Guid>* layers,
                           bool useTransaction);

  // --- spectrum tests --------------------------------------------------------------------------
  int AddSpectrumTest(MapsDbSpectrumTestRecord& test, bool useTransaction);
  int AddSpectrumMeas(const Guid& testId, MapsDbSpectrumMeasRecord& run, bool useTransaction);
  int GetSpectrumTest(const Guid& testId, MapsDbSpectrumTestRecord& test);
  int GetSpectrumMeas(const Guid& runId, MapsDbSpectrumMeasRecord& run);
  int DeleteSpectrumTest(const Guid& testId, bool useTransaction);

  // --- coordinate systems of the map -----------------------------------------------------------
  int AddCoordSysNotify(MapsDbCoordSysRecord& record, bool skipListener);
  int UpdateCoordSysNotify(const MapsDbCoordSysRecord& record, bool ownTransaction);
  int SetMapCoordSys(const Guid& id);

 private:
  void ResetFields();
  // This map's row of the Maps table, as the fields hold it, stamped as accessed now.
  MapRow OwnMapRow() const;
  int InsertShapeRow(const MapsDbShapeRecord& shape);
  int ReplaceCoordinatesOfShape(std::vector<MapsDbCoordRecord>& records, const Guid& shapeId);
  int CollectIds(const std::string& sql, const Guid& bound, int index, std::vector<Guid>& ids);
  int DeleteResourceFile(int storePlace, const std::wstring& path);
  // Files go only after the rows that name them are committed: a failed deletion keeps both.
  void QueueFileDelete(int storePlace, const std::wstring& path);
  void FinishFileDeletes(bool committed);
  // Ends a write that queued file deletions from `filesBefore` on: a failed one (rc not 0) with
  // its own transaction drops what it queued and answers rc; one without keeps them, as its rows
  // stay deleted; a committed one lets the queued files go.
  int SettleFileDeletes(int rc, std::size_t filesBefore, bool ownTransaction);
  // Queued files of the innermost write level.
  std::size_t PendingFileCount() const { return pendingFiles_.back().size(); }
  void WriteLevelStarted() override;
  void WriteLevelEnded(bool committed) override;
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
  // One queue of files per write level (the first for writes outside any): a level's files join
  // its parent's when it commits, are forgotten when it rolls back, and go from the disk only when
  // the outermost level has committed.
  using FileQueue = std::vector<std::pair<int, std::wstring>>;
  std::vector<FileQueue> pendingFiles_{1};
  void DeletePendingFiles();
  // The member last appended to each set with its position, so that appending to a long polyline
  // need not look its end up each time (a scan of the whole set in a file still without the
  // index by position: the key of ObjectSets does not order by it).
  // Checked against the file before use; any other change to a set's positions forgets it.
  // Also forgotten when the connection's epoch moved or another connection committed since.
  struct SetEnd {
    Guid member;
    int position = -1;
    std::uint64_t epoch = 0;
    std::int64_t otherCommits = -1;
  };
  std::map<Guid, SetEnd> setEnds_;
  // Reports of writes made inside a caller's transaction, handed on once it commits.
  friend class ReportHold;
  int reportHolds_ = 0;
  DeferredListener transactionReports_{nullptr};
  // otherCommits: OtherCommits() as read for this append.
  int NextSetPosition(const Guid& setId, std::int64_t otherCommits, int& position);
  // memberLayer: the member's layer when the caller (AddShape) has just written it, else read from
  // the file; only AddShape's appends use and renew the known append below.
  int AddSetMember(const Guid& setId, int setType, ObjectSetLink& link, bool useTransaction,
                   const Guid* memberLayer);

  // The last append AddShape made to a set, with that set's layer: the set's measures were reset
  // by it. While the connection's state is still the one noted after that write (nothing changed
  // or rolled back a row since, no commit seen), the next append to the same set needs neither
  // to find the set's end, nor to read its layer, nor to reset its measures again.
  struct KnownAppend {
    Guid setId;
    Guid member;
    int position = -1;
    Guid setLayer;
    std::int64_t otherCommits = -1;
    KnownState state;
    bool valid = false;
  };
  KnownAppend knownAppend_;
  // Set at the start of each AddShape: whether knownAppend_ still matches the connection's
  // changes and epoch (other connections' commits are looked at when the link is written).
  bool appendTrusted_ = false;
};

}  // namespace MapsDb
