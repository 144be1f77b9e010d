/*
 * Gives a record its fixed type, ObjectType::GeodeticType, which Clear restores by assigning a
 * fresh record; NewName only answers NoDefaultName.
 */
#include "MapDatabase/Stores/GeodeticTypeRecord.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

GeodeticTypeRecord::GeodeticTypeRecord() { SetType(ObjectType::GeodeticType); }

void GeodeticTypeRecord::Clear() { *this = GeodeticTypeRecord(); }

int GeodeticTypeRecord::NewName() { return Result::NoDefaultName; }

}  // namespace MapsDb
