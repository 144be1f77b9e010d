#pragma once
// One of the numbered layers of a map (0 to 9), with its style, coordinate system and visibility.

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class LayerObject : public Object {
 public:
  ObjectID CoordSysID;
  ObjectID StyleID;
  ObjectID MapID;
  DBRecord<int> LayerNum;
  // The stored column LayerType: 1 for the ordinary layers a map is made with.
  DBRecord<int> LayerType;
  // Visibility: bit 0 of the stored state.
  DBRecord<bool> State;
};

}  // namespace _MapAnticorruptionLayer_
