#pragma once
// Identifiers cross the map access layer in two 16-byte forms: GUID (Windows structure order,
// first three fields little-endian) and boost::uuids::uuid (RFC 4122 order, the order of the map
// databases and of every ObjectID). These two functions are the only conversion between them, so
// a slot that takes one form can never be handed the other by accident.

#include <boost/uuid/uuid.hpp>

#include "Utils/Text/Guid.h"

namespace _MapAnticorruptionLayer_ {

boost::uuids::uuid ToUuid(const GUID& guid);
GUID ToGuid(const boost::uuids::uuid& uuid);

}  // namespace _MapAnticorruptionLayer_
