/*
 * Answers an event's first object identifier, or a static nil one so the returned reference stays
 * valid without objects.
 */
#include "MapAccess/DatabaseEvent.h"

#include "MapAccess/IdentifierForms.h"

namespace _MapAnticorruptionLayer_ {

const boost::uuids::uuid& DatabaseEvent::GetObjectID() const {
  static const boost::uuids::uuid nil{};
  return objectIds_.empty() ? nil : objectIds_.front();
}

DatabaseEvent& DatabaseEvent::AddObjectIDFromStore(const GUID& id) { return AddObjectID(ToUuid(id)); }

}  // namespace _MapAnticorruptionLayer_
