/*
 * Turns one store report into zero, one or two map events, choosing by the linked and changed
 * flags and by how the two object ids relate.
 */
#include "MapControl/Controller/SurveyStoreEvents.h"

#include "MapAccess/DbSpecs.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"

namespace MapControl {

using _MapAnticorruptionLayer_::DatabaseEvent;

std::vector<std::shared_ptr<DatabaseEvent>> ToMapDatabaseEvents(const SURVEY::MapDatabaseEvent& event,
                                                                const StoredShapeType& typeOf) {
  std::vector<std::shared_ptr<DatabaseEvent>> events;
  // Without a first object there is nothing to name in an event, so the list stays empty.
  if (event.firstObject.IsNil()) return events;
  const boost::uuids::uuid first = event.firstObject.ToUuid();
  // Appends the event at once and returns the same shared object, so a SetParent on the result
  // also reaches the listed event.
  const auto make = [&](int kind, int objectType) {
    auto made = std::make_shared<DatabaseEvent>(kind);
    made->SetObjectType(objectType).AddObjectID(first);
    events.push_back(made);
    return made;
  };
  // Tested first, so a linked report never counts as a change; without a related object it gives
  // no event.
  if (event.linked) {
    if (!event.relatedObject.IsNil())
      make(_MapAnticorruptionLayer_::PointLinked, _DB_Specs_::e_Point)
          ->SetParent(event.relatedType, event.relatedObject.ToUuid());
  } else if (event.relatedObject.IsNil() || event.changed) {
    const auto changed = make(_MapAnticorruptionLayer_::ObjectChanged, typeOf ? typeOf(event.firstObject) : 0);
    // A shape P changed with no related object gets no parent; a vertex V changed within P gets P.
    if (!event.relatedObject.IsNil()) changed->SetParent(event.relatedType, event.relatedObject.ToUuid());
  } else if (event.relatedObject == event.firstObject) {
    // A new shape is reported with its own id in both places, so relatedType is its own type.
    make(_MapAnticorruptionLayer_::ObjectAdded, event.relatedType);
  } else {
    // For example, vertex V with related shape P and neither flag set gives ObjectAdded for V,
    // then PointLinked for V, both with parent P.
    const boost::uuids::uuid parent = event.relatedObject.ToUuid();
    make(_MapAnticorruptionLayer_::ObjectAdded, _DB_Specs_::e_Point)->SetParent(event.relatedType, parent);
    make(_MapAnticorruptionLayer_::PointLinked, _DB_Specs_::e_Point)->SetParent(event.relatedType, parent);
  }
  return events;
}

// The returned function holds a reference to the store and must not be called after the store is
// gone.
StoredShapeType ShapeTypeFromStore(SURVEY::ISurveyMapStore& store) {
  return [&store](const MapsDb::Guid& id) {
    MapsDb::MapsDbShapeRecord shape;
    return store.ReadShape(shape, id, false) ? shape.Type() : 0;
  };
}

}  // namespace MapControl
