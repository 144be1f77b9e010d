#include "MapDatabase/Stores/MapsDbCoordRecord.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"

namespace MapsDb {

MapsDbCoordRecord::MapsDbCoordRecord() { SetType(ObjectType::Coord); }

void MapsDbCoordRecord::Clear() { *this = MapsDbCoordRecord(); }

}  // namespace MapsDb
