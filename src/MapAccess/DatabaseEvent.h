#pragma once
// The one event implementation. The command that created it fills it while it runs; once the
// command has returned nobody changes it.

#include "MapAccess/IDatabaseEvent.h"
#include "Utils/Text/Guid.h"

namespace _MapAnticorruptionLayer_ {

class DatabaseEvent : public IDatabaseEvent {
 public:
  explicit DatabaseEvent(int eventType) : eventType_(eventType) {}

  int GetEventType() const override { return eventType_; }
  int GetObjectType() const override { return objectType_; }
  const boost::uuids::uuid& GetObjectID() const override;
  const std::vector<boost::uuids::uuid>& GetObjectIDs() const override { return objectIds_; }
  int GetParentType() const override { return parentType_; }
  const boost::uuids::uuid& GetParentID() const override { return parentId_; }

  DatabaseEvent& SetObjectType(int type) {
    objectType_ = type;
    return *this;
  }
  DatabaseEvent& SetParent(int type, const boost::uuids::uuid& id) {
    parentType_ = type;
    parentId_ = id;
    return *this;
  }
  DatabaseEvent& AddObjectID(const boost::uuids::uuid& id) {
    objectIds_.push_back(id);
    return *this;
  }
  // An identifier in GUID byte order.
  DatabaseEvent& AddObjectIDFromStore(const GUID& id);

 private:
  int eventType_;
  int objectType_ = 0;
  int parentType_ = 0;
  boost::uuids::uuid parentId_{};
  std::vector<boost::uuids::uuid> objectIds_;
};

}  // namespace _MapAnticorruptionLayer_
