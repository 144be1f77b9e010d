/*
 * Each survey store report is converted to map events and passed to the map model one by one, with
 * the model storage looked up anew per report, so a storage made or replaced later needs no new
 * listener.
 */
#include "Platform/kp4_wince/ProgramMapSurveyEvents.h"

#include <memory>
#include <utility>

#include "MapControl/Controller/SurveyStoreEvents.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Map/MapModel.h"

namespace AppStartup {

SURVEY::ChainedEventsMapStore::Handler MakeMapModelSurveyListener(SURVEY::ISurveyMapStore& store,
                                                                  ModelStorageSource models) {
  MapControl::StoredShapeType typeOf = MapControl::ShapeTypeFromStore(store);
  return [typeOf = std::move(typeOf), models = std::move(models)](const SURVEY::MapDatabaseEvent& report) {
    // An empty source and a source that gives null end the same way, before the report is
    // converted.
    ModelStorage* storage = models ? models() : nullptr;
    if (storage == nullptr) return;
    SCREEN_MODEL::MapModel* const model = storage->GetModel<SCREEN_MODEL::MapModel>();
    for (const auto& event : MapControl::ToMapDatabaseEvents(report, typeOf)) {
      // The model queues the access's own pointer type; the event stays owned by this copy.
      model->OnDatabaseEvent(SCREEN_MODEL::MapModel::EventPtr(event.get(), [event](void*) {}));
    }
  };
}

}  // namespace AppStartup
