#pragma once
// What one map command changed: the kind of change, the objects concerned and their owner.

#include <vector>

#include <boost/uuid/uuid.hpp>

namespace _MapAnticorruptionLayer_ {

enum EDatabaseEventType : int {
  ObjectAdded = 1,
  ObjectChanged = 2,  // also: a map renamed, another map made current
  ObjectDeleted = 3,
  PointLinked = 4,  // object: the point; parent: the poly-shape it was appended to
};

class IDatabaseEvent {
 public:
  virtual ~IDatabaseEvent() = default;
  virtual int GetEventType() const = 0;
  // _DB_Specs_::EMapObjectType values; 0 = not given.
  virtual int GetObjectType() const = 0;
  // The first object identifier, nil when there is none.
  virtual const boost::uuids::uuid& GetObjectID() const = 0;
  virtual const std::vector<boost::uuids::uuid>& GetObjectIDs() const = 0;
  virtual int GetParentType() const = 0;
  virtual const boost::uuids::uuid& GetParentID() const = 0;
};

}  // namespace _MapAnticorruptionLayer_
