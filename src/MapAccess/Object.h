#pragma once
// Base of every map access record: identifier, name, creation time (Modified Julian Date with the
// time of day as fraction) and object type. Records are plain values; they copy field by field
// with every state.

#include <string>

#include "MapAccess/DBRecord.h"
#include "MapAccess/DbSpecs.h"

namespace _MapAnticorruptionLayer_ {

class Object {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;

  ObjectID ID;
  DBRecord<std::wstring> Name;
  DBRecord<double> CTime;
  DBRecord<_DB_Specs_::EMapObjectType> OType;
};

}  // namespace _MapAnticorruptionLayer_
