#include "ScreenModel/Map/MapModel.h"

#include "MapAccess/MapDataAccess.h"
#include "MapAccess/MapDomainInfo.h"

namespace SCREEN_MODEL {

MapModel::MapModel() : MapModel(MapAccess::GetMapDomainInfo()) {}

MapModel::MapModel(const boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo>& source) : source_(source) {
  if (source)
    source->SubscribeDatabaseEvent([this](const EventPtr& event) { OnDatabaseEvent(event); },
                                   EventHandling::KeyOf(this));
}

MapModel::~MapModel() {
  // Held for the unsubscription, so the source cannot go half-way through it.
  if (const auto source = source_.lock()) source->UnsubscribeDatabaseEvent(EventHandling::KeyOf(this));
}

void MapModel::OnDatabaseEvent(const EventPtr& event) {
  if (mapLoaded.load()) {
    eventQueue.Push(event);
    return;
  }
  fullReload.store(1);
}

void MapModel::BeginLoad() {
  fullReload.store(0);
  mapLoaded.store(true);
}

void MapModel::EndLoaded() { mapLoaded.store(false); }

}  // namespace SCREEN_MODEL
