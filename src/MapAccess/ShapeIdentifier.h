#pragma once
// The one thing a creator does besides creating: a shape added without identifier receives one
// at once, so the caller can link it and attach files to it before the command has even run.

#include <boost/uuid/uuid.hpp>

#include "MapAccess/ShapeObject.h"

namespace _MapAnticorruptionLayer_ {

// A shape whose ID was never given gets a new random one (Assigned); newId, when given, receives
// the shape's identifier, new or kept.
void AssignShapeIdentifier(ShapeObject& shape, boost::uuids::uuid* newId);

}  // namespace _MapAnticorruptionLayer_
