#pragma once
// A survey map store over another one whose write reports reach more than one party: the handler
// that SetEventHandler installs (the survey manager's) hears each report first, then every
// listener added here (e.g. the map screen's model, which must follow what the survey stores).
// The inner store keeps a single handler, so whoever takes it over would silence the others; this
// keeps that handler to itself and fans the reports out.
//
// Threads: reports arrive on the thread that wrote. The handlers are copied under the lock and
// called outside it, so a handler may write to the store again; a report already on its way when
// a listener is removed may still reach it once. A listener that throws is logged and the rest
// still hear the report.

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Survey/SurveyMapStore.h"

namespace SURVEY {

class ChainedEventsMapStore : public ISurveyMapStore {
 public:
  using Handler = std::function<void(const MapDatabaseEvent&)>;
  using ListenerKey = const void*;

  // Takes over the inner store's handler until destroyed.
  explicit ChainedEventsMapStore(ISurveyMapStore& inner);
  ~ChainedEventsMapStore() override;
  ChainedEventsMapStore(const ChainedEventsMapStore&) = delete;
  ChainedEventsMapStore& operator=(const ChainedEventsMapStore&) = delete;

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
  // The first link; an empty handler removes it and leaves the listeners.
  void SetEventHandler(Handler handler) override;

  // A key already added gets the new handler in its place.
  void AddListener(ListenerKey key, Handler handler);
  void RemoveListener(ListenerKey key);

  ISurveyMapStore& Inner() const { return inner_; }

 private:
  void Publish(const MapDatabaseEvent& event);

  ISurveyMapStore& inner_;
  std::mutex lock_;
  Handler first_;
  std::vector<std::pair<ListenerKey, Handler>> listeners_;
};

}  // namespace SURVEY
