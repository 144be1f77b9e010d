/*
 * Generation comes first, so the pointer receives the final identifier, kept or new.
 */
#include "MapAccess/ShapeIdentifier.h"

namespace _MapAnticorruptionLayer_ {

void AssignShapeIdentifier(ShapeObject& shape, boost::uuids::uuid* newId) {
  shape.ID.GenerateIfUnset();
  if (newId != nullptr) *newId = shape.ID.Value;
}

}  // namespace _MapAnticorruptionLayer_
