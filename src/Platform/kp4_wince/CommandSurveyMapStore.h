#pragma once
// The survey's map store over the map data access's commands, for the program that runs the
// domain model ("Stng/Common/UormSelector/IsOldUormUsed" off): every read and write of the survey
// is a command of the factory's groups run through the context, so the domain model's open maps,
// its object index and every listener of the context see the survey's shapes as they see any
// other command's. The handler hears each successful write in the survey's own form, as the
// maps store's survey store reports it: a vertex linked names its polyline or parcel, a shape
// rewritten or given a row names each polyline and parcel it is a vertex of (the commands' own
// events name no such owner, and the survey manager measures those shapes again from these).
//
// A point added with a parent is taken back (deleted) when its link fails: the caller counts it
// as not stored, and a lone point left behind would be one it never names again.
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

  bool AddShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& parent) override;
  bool ReadShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id, bool withCoordinates) override;
  bool UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) override;
  bool AddCoordinate(MapsDb::MapsDbCoordRecord& row) override;
  bool ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>& layers) override;
  bool PointNameExists(const std::wstring& name) override;
  void QueuePendingResource(const std::wstring& path, int type, int place) override;
  void AttachPendingResources(const MapsDb::Guid& objectId) override;
  void ClearPendingResources() override;
  bool RemovePendingResource(const std::wstring& path) override;
  void SetEventHandler(std::function<void(const SURVEY::MapDatabaseEvent&)> handler) override;

 private:
  void Publish(const SURVEY::MapDatabaseEvent& event);
  // A change of the shape: once for each polyline or parcel it is a vertex of, else once alone.
  void PublishChange(const MapsDb::Guid& shapeId);

  SURVEY::ISurveyMapStore* queue_;
  std::mutex lock_;
  std::function<void(const SURVEY::MapDatabaseEvent&)> handler_;
};

}  // namespace AppStartup
