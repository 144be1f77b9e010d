#pragma once
// What the survey engine writes into the current map reaches the map screen's model as the map
// data access's events, so a shape surveyed or drawn while the map is shown appears on it without
// a reload, where the survey writes through its own store past the map data access (a run
// without one; with one, the survey writes through its commands and the model hears them).

#include <functional>

#include "Survey/ChainedEventsMapStore.h"

class ModelStorage;

namespace AppStartup {

using ModelStorageSource = std::function<ModelStorage*()>;

// A listener for the chained survey store: each report becomes the events the map data access
// would have raised for the same write, handed to the map model of the storage the source gives
// at that moment (none: dropped). `store` answers the shape types; it must outlive the listener.
SURVEY::ChainedEventsMapStore::Handler MakeMapModelSurveyListener(SURVEY::ISurveyMapStore& store,
                                                                  ModelStorageSource models);

}  // namespace AppStartup
