#pragma once
// The survey's map store over the map data access's commands, on either setting of
// "Stng/Common/UormSelector/IsOldUormUsed": every read and write of the survey is a command of the
// factory's groups run through the context, so the open maps, the object index and every
// listener of the context (the map screen's model among them) see the survey's shapes as they
// see any other command's, once each.
//
// The handler hears each successful write the context's own events do not name in the survey's
// form: a vertex linked names its polyline or parcel, a shape given a row names each polyline and
// parcel it is a vertex of, and, over the domain model, a shape rewritten names them too (the SQL
// store's update names each of them with its type itself, and the survey manager hears those
// through the context). The survey manager measures those shapes again from these.
//
// A vertex is added, then linked, each by its own command: a point whose link fails stays stored
// as a lone point, which the caller does not count as its vertex.
//
// Threads: any; the context serialises the commands.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Survey/SurveyMapStore.h"

namespace AppStartup {

class CommandSurveyMapStore : public SURVEY::ISurveyMapStore {
 public:
  // `queue` answers RemovePendingResource (no command takes one file back out of the queue both
  // sides share); it may be null.
  explicit CommandSurveyMapStore(SURVEY::ISurveyMapStore* queue = nullptr) : queue_(queue) {}

  bool AddShape(MapsDb::MapsDbShapeRecord& shape) override;
  bool LinkPointToPolyShape(const MapsDb::Guid& point, const MapsDb::Guid& polyShape) override;
  bool ReadShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id, bool withCoordinates) override;
  bool ReadShapeFields(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id) override;
  bool UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) override;
  bool AddCoordinate(MapsDb::MapsDbCoordRecord& row) override;
  bool UpdateCoordinate(MapsDb::MapsDbCoordRecord& row) override;
  bool ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>& layers) override;
  bool PointNameExists(const std::wstring& name) override;
  void QueuePendingResource(const std::wstring& path, int type, int place) override;
  void AttachPendingResources(const MapsDb::Guid& objectId) override;
  void ClearPendingResources() override;
  bool RemovePendingResource(const std::wstring& path) override;
  void SetEventHandler(std::function<void(const SURVEY::MapDatabaseEvent&)> handler) override;

 private:
  bool Read(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id, bool withCoordinates, bool withComponents,
            bool withCodeAttributes);
  void Publish(const SURVEY::MapDatabaseEvent& event);
  // A change of the shape: once for each polyline or parcel it is a vertex of, else once alone.
  void PublishChange(const MapsDb::Guid& shapeId);

  SURVEY::ISurveyMapStore* queue_;
  std::mutex lock_;
  std::function<void(const SURVEY::MapDatabaseEvent&)> handler_;
};

}  // namespace AppStartup
