/*
 * Takes database events from an optional source and either queues them or, while mapLoaded is
 * false, only sets the full reload flag. The subscription is keyed by the object's address, which
 * the destructor uses to remove it.
 */
#include "ScreenModels/Map/MapModel.h"

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapDomainInfo.h"

namespace SCREEN_MODEL {

MapModel::MapModel() : MapModel(MapAccess::GetMapDomainInfo().get()) {}

MapModel::MapModel(_Map_Domain_Model_::MapDomainInfo* source) : source_(source) {
  if (source_)
    source_->SubscribeDatabaseEvent([this](const EventPtr& event) { OnDatabaseEvent(event); },
                                    EventHandling::KeyOf(this));
}

MapModel::~MapModel() {
  if (source_) source_->UnsubscribeDatabaseEvent(EventHandling::KeyOf(this));
}

void MapModel::OnDatabaseEvent(const EventPtr& event) {
  if (mapLoaded.load()) {
    eventQueue.Push(event);
    return;
  }
  fullReload.store(1);
}

void MapModel::BeginLoad() {
  // Cleared before mapLoaded is set: an event arriving between the two stores sets the flag again
  // and is not lost.
  fullReload.store(0);
  mapLoaded.store(true);
}

void MapModel::EndLoaded() { mapLoaded.store(false); }

}  // namespace SCREEN_MODEL
