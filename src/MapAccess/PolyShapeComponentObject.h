#pragma once
// One member of a poly-shape: ID is the member's identifier, OType its kind, CTime the link time,
// ObjNum its position from 0. A member not yet numbered carries -1, which the store numbers on
// writing after the last member.

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class PolyShapeComponentObject : public Object {
 public:
  PolyShapeComponentObject() { ObjNum.Value = -1; }
  DBRecord<int> ObjNum;
};

}  // namespace _MapAnticorruptionLayer_
