#pragma once
// One member of a poly-shape: ID is the member's identifier, OType its kind, CTime the link time.

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class PolyShapeComponentObject : public Object {
 public:
  DBRecord<int> ObjNum;
};

}  // namespace _MapAnticorruptionLayer_
