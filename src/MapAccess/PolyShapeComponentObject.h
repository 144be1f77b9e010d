#pragma once
// One member of a poly-shape: ID is the member's identifier, OType its kind, CTime the link time,
// ObjNum its position from 0 (0 on a new member).

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class PolyShapeComponentObject : public Object {
 public:
  DBRecord<int> ObjNum;
};

}  // namespace _MapAnticorruptionLayer_
