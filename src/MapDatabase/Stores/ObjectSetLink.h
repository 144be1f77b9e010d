#pragma once
// One membership of an object set (a polyline's or parcel's point): the member, its type and its
// position in the set.

#include "MapDatabase/Stores/Guid.h"

namespace MapsDb {

struct ObjectSetLink {
  Guid objId;
  int objOType = 0;
  // 0-based position; -1 on input appends at the end.
  int objNum = -1;
  // Modified Julian Date; 0 on input means now.
  double linkTime = 0.0;
};

}  // namespace MapsDb
