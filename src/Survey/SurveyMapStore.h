#pragma once
// The current map as the survey writes it. Every call is one all-or-nothing unit of the map
// store: a shape with its coordinates, one link of a point to a polyline, a shape rewritten with
// its coordinates, or one coordinate row, is stored whole or not at all. A vertex is two calls, its
// add and then its link: a link that fails leaves the point stored as a lone point.
//
// The program gives the survey a store over the map data access's commands (on either setting of
// "Stng/Common/UormSelector/IsOldUormUsed"); MapDbSurveyStore below writes the maps store's
// current map directly, for a survey run without a map data access.
//
// Threads: the GUI thread stores points and vertices when a survey stops, and later survey types
// store vertices per epoch on the receiver data thread. MapDbSurveyStore serialises every call
// with its own lock, so the two never use the map connection at once.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "MapDatabase/Stores/Guid.h"
#include "MapDatabase/Stores/MapsDbLayerRecord.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"

namespace MapsDb {
class MapDb;
class MapsStore;
}

namespace SURVEY {

// Map object types the survey writes.
enum MapObjectType : int { kPointObject = 1, kPolylineObject = 5, kPolygonObject = 6, kTrajectoryObject = 15 };

// What a map command changed: the first object it lists and the object it relates to (for a
// vertex of a polyline or polygon, that shape). A changed object is reported once for each
// polyline or polygon it is a vertex of, as the map data access reports it.
struct MapDatabaseEvent {
  MapsDb::Guid firstObject;
  int relatedType = 0;
  MapsDb::Guid relatedObject;
  // The first object was changed, not added.
  bool changed = false;
  // The first object (a point added before, and reported then) was linked as the last member of
  // the related polyline or polygon; nothing was added.
  bool linked = false;
};

class ISurveyMapStore {
 public:
  virtual ~ISurveyMapStore() = default;
  // Adds the shape with its coordinates (a nil id gets a new one, written back into shape).
  virtual bool AddShape(MapsDb::MapsDbShapeRecord& shape) = 0;
  // Appends the stored point as the last member of that polyline or polygon; reported as a link.
  virtual bool LinkPointToPolyShape(const MapsDb::Guid& point, const MapsDb::Guid& polyShape) = 0;
  // Without coordinates the shape comes with its members and without its code attributes.
  virtual bool ReadShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id, bool withCoordinates) = 0;
  // The shape's own fields alone, no coordinates, members or code attributes: what a length or
  // area write reads. A store without such a read gives what it reads without coordinates.
  virtual bool ReadShapeFields(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id) {
    return ReadShape(shape, id, false);
  }
  // Writes the shape's fields back; with withCoordinates its coordinate list, members and code
  // attributes too, without it none of them.
  virtual bool UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) = 0;
  // Adds one coordinate row to the shape row.geomObjId names, the rows already there untouched;
  // reported as a change of that shape. A store without a row insert of its own rewrites the
  // shape with the row appended.
  virtual bool AddCoordinate(MapsDb::MapsDbCoordRecord& row) {
    MapsDb::MapsDbShapeRecord shape;
    if (!ReadShape(shape, row.geomObjId, true)) return false;
    shape.AddCoordinate(row);
    return UpdateShape(shape, true);
  }
  // Writes one stored coordinate row (found by its id) over again, the shape's other rows
  // untouched. Not reported: the shape's write that completes a re-measure reports the change. A
  // store without a row update of its own rewrites the shape with the row replaced.
  virtual bool UpdateCoordinate(MapsDb::MapsDbCoordRecord& row) {
    MapsDb::MapsDbShapeRecord shape;
    if (!ReadShape(shape, row.geomObjId, true)) return false;
    for (MapsDb::MapsDbCoordRecord& stored : shape.coordinates) {
      if (stored.ID() == row.ID()) {
        stored = row;
        return UpdateShape(shape, true);
      }
    }
    return false;
  }
  virtual bool ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>& layers) = 0;
  virtual bool PointNameExists(const std::wstring& name) = 0;
  // A file (of a resource type and store place) attached to the next stored survey object.
  virtual void QueuePendingResource(const std::wstring& path, int type, int place) = 0;
  virtual void AttachPendingResources(const MapsDb::Guid& objectId) = 0;
  virtual void ClearPendingResources() = 0;
  // Takes one file back out of the pending list (its recording failed); false when it is not there.
  virtual bool RemovePendingResource(const std::wstring& /*path*/) { return false; }
  // The handler hears of every successful write, on the thread that wrote.
  virtual void SetEventHandler(std::function<void(const MapDatabaseEvent&)> handler) = 0;
};

// Over the maps store's current map ("data.db" of the current map folder). It also reads the
// map's coordinate systems for the conversions and measurements.
class MapDbSurveyStore : public ISurveyMapStore, public CS::ICoordSysDescriptionReader {
 public:
  explicit MapDbSurveyStore(MapsDb::MapsStore& maps) : maps_(maps) {}

  bool AddShape(MapsDb::MapsDbShapeRecord& shape) override;
  bool LinkPointToPolyShape(const MapsDb::Guid& point, const MapsDb::Guid& polyShape) override;
  bool ReadShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id, bool withCoordinates) override;
  bool UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) override;
  bool AddCoordinate(MapsDb::MapsDbCoordRecord& row) override;
  bool UpdateCoordinate(MapsDb::MapsDbCoordRecord& row) override;
  bool ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>& layers) override;
  bool PointNameExists(const std::wstring& name) override;
  void QueuePendingResource(const std::wstring& path, int type, int place) override;
  void AttachPendingResources(const MapsDb::Guid& objectId) override;
  void ClearPendingResources() override;
  bool RemovePendingResource(const std::wstring& path) override;
  void SetEventHandler(std::function<void(const MapDatabaseEvent&)> handler) override;
  bool ReadCoordSysDescription(const GUID& id, CoordinateSystem& system) override;

 private:
  void Publish(const MapDatabaseEvent& event);
  // A change of the shape: once for each polyline or polygon it is a vertex of, else once alone.
  std::vector<MapDatabaseEvent> ChangeEvents(MapsDb::MapDb& map, const MapsDb::Guid& shapeId);

  MapsDb::MapsStore& maps_;
  std::recursive_mutex lock_;
  std::function<void(const MapDatabaseEvent&)> handler_;
};

}  // namespace SURVEY
