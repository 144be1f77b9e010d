#pragma once
// A map: its row of the general maps database and of its own database.

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class MapObject : public Object {
 public:
  DBRecord<std::wstring> BriefName;
  ObjectID CoordSysID;
};

}  // namespace _MapAnticorruptionLayer_
