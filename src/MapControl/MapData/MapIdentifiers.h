#pragma once
// Identifiers the map code relies on by value.

#include <boost/uuid/uuid.hpp>

#include "Utils/Text/Guid.h"

namespace MapControl {

// The WGS-84 system of the map data access as a map record identifier (RFC 4122 byte order);
// positions are converted to WGS-84 by taking the system of this identifier as the target.
boost::uuids::uuid Wgs84CoordSystemId();

// The GUID of the same text: the first three fields byte-swapped into the GUID's order, the last
// eight bytes as they are.
GUID UuidToGuid(const boost::uuids::uuid& id);

}  // namespace MapControl
