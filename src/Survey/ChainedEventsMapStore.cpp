/*
 * Passes each store operation straight to the inner store and multiplies its write reports. The
 * constructor installs Publish as the inner store's handler; Publish then calls the handler from
 * SetEventHandler and after it the listeners in the order they were added. The lock guards only
 * the handler and the listener list, not the forwarded store calls.
 */
#include "Survey/ChainedEventsMapStore.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Utils/Logging/Log.h"

namespace SURVEY {

ChainedEventsMapStore::ChainedEventsMapStore(ISurveyMapStore& inner) : inner_(inner) {
  // The lambda holds this object's address, so the object must stay where it is, and the
  // destructor has to take the handler out again. The inner store must outlive this object, since
  // the destructor still calls it.
  inner_.SetEventHandler([this](const MapDatabaseEvent& event) { Publish(event); });
}

ChainedEventsMapStore::~ChainedEventsMapStore() { inner_.SetEventHandler({}); }

bool ChainedEventsMapStore::AddShape(MapsDb::MapsDbShapeRecord& shape) { return inner_.AddShape(shape); }

bool ChainedEventsMapStore::LinkPointToPolyShape(const MapsDb::Guid& point, const MapsDb::Guid& polyShape) {
  return inner_.LinkPointToPolyShape(point, polyShape);
}

bool ChainedEventsMapStore::ReadShape(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id,
                                      bool withCoordinates) {
  return inner_.ReadShape(shape, id, withCoordinates);
}

bool ChainedEventsMapStore::ReadShapeFields(MapsDb::MapsDbShapeRecord& shape, const MapsDb::Guid& id) {
  return inner_.ReadShapeFields(shape, id);
}

bool ChainedEventsMapStore::UpdateShape(MapsDb::MapsDbShapeRecord& shape, bool withCoordinates) {
  return inner_.UpdateShape(shape, withCoordinates);
}

bool ChainedEventsMapStore::AddCoordinate(MapsDb::MapsDbCoordRecord& row) { return inner_.AddCoordinate(row); }
bool ChainedEventsMapStore::UpdateCoordinate(MapsDb::MapsDbCoordRecord& row) { return inner_.UpdateCoordinate(row); }

bool ChainedEventsMapStore::ReadLayers(std::vector<MapsDb::MapsDbLayerRecord>& layers) {
  return inner_.ReadLayers(layers);
}

bool ChainedEventsMapStore::PointNameExists(const std::wstring& name) { return inner_.PointNameExists(name); }

void ChainedEventsMapStore::QueuePendingResource(const std::wstring& path, int type, int place) {
  inner_.QueuePendingResource(path, type, place);
}

void ChainedEventsMapStore::AttachPendingResources(const MapsDb::Guid& objectId) {
  inner_.AttachPendingResources(objectId);
}

void ChainedEventsMapStore::ClearPendingResources() { inner_.ClearPendingResources(); }

bool ChainedEventsMapStore::RemovePendingResource(const std::wstring& path) {
  return inner_.RemovePendingResource(path);
}

void ChainedEventsMapStore::SetEventHandler(Handler handler) {
  std::lock_guard<std::mutex> hold(lock_);
  // Only the first link changes here; the inner store keeps calling Publish.
  first_ = std::move(handler);
}

void ChainedEventsMapStore::AddListener(ListenerKey key, Handler handler) {
  std::lock_guard<std::mutex> hold(lock_);
  // Replacing in place keeps one entry per key and its turn in the calling order.
  for (auto& listener : listeners_) {
    if (listener.first == key) {
      listener.second = std::move(handler);
      return;
    }
  }
  listeners_.emplace_back(key, std::move(handler));
}

void ChainedEventsMapStore::RemoveListener(ListenerKey key) {
  std::lock_guard<std::mutex> hold(lock_);
  // An unknown key removes nothing and is no error.
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [key](const std::pair<ListenerKey, Handler>& l) { return l.first == key; }),
                   listeners_.end());
}

void ChainedEventsMapStore::Publish(const MapDatabaseEvent& event) {
  Handler first;
  std::vector<Handler> listeners;
  {
    // The mutex is not recursive: a handler that adds or removes a listener would block on it if
    // it were called while the lock is held.
    std::lock_guard<std::mutex> hold(lock_);
    first = first_;
    listeners.reserve(listeners_.size());
    for (const auto& listener : listeners_) {
      // Calling an empty std::function throws, so a key added with an empty handler is left out.
      if (listener.second) listeners.push_back(listener.second);
    }
  }
  // This call is outside the try, so an exception from it reaches the writer and the listeners do
  // not hear that report.
  if (first) first(event);
  for (const Handler& listener : listeners) {
    try {
      listener(event);
    } catch (const std::exception& error) {
      // A listener that failed must not keep the report from the others, nor fail the write.
      Util::Log(std::string("Survey store listener failed: ") + error.what(), true, Util::LogSurveyManager);
    }
  }
}

}  // namespace SURVEY
