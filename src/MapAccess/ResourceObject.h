#pragma once
// A photo, voice recording or raw-data file registered with a map object.

#include <string>

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class ResourceObject : public Object {
 public:
  DBRecord<std::wstring> Path;
  // The geometry object that owns the file; nil when none does.
  ObjectID ObjID;
  DBRecord<_DB_Specs_::EResourceStorePlace> StorePlace;
};

}  // namespace _MapAnticorruptionLayer_
