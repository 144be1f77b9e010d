#pragma once
// The survey engine writes the shapes it measures (and the ones drawn on the map) through its own
// map store, which reports each write in its own short form. The map follows database changes in
// the map data access's form; this gives, for one survey store report, the events the map data
// access would have published for the same write.

#include <functional>
#include <memory>
#include <vector>

#include "MapAccess/DatabaseEvent.h"
#include "Survey/SurveyMapStore.h"

namespace MapControl {

// The object type of a stored shape; 0 when it cannot be read.
using StoredShapeType = std::function<int(const MapsDb::Guid& id)>;

// A new shape: added. A point linked as the last vertex of a polyline or polygon: linked to the
// shape (its add was reported before). A vertex added with its polyline or polygon at once: the
// point added, then linked to the shape. A shape written back: changed (its type read through
// `typeOf`).
std::vector<std::shared_ptr<_MapAnticorruptionLayer_::DatabaseEvent>> ToMapDatabaseEvents(
    const SURVEY::MapDatabaseEvent& event, const StoredShapeType& typeOf);

// The type as the survey store reads it.
StoredShapeType ShapeTypeFromStore(SURVEY::ISurveyMapStore& store);

}  // namespace MapControl
