#include "MapDatabase/Stores/MapsDbLayerRecord.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"

namespace MapsDb {

MapsDbLayerRecord::MapsDbLayerRecord() { SetType(ObjectType::Layer); }

void MapsDbLayerRecord::Clear() { *this = MapsDbLayerRecord(); }

}  // namespace MapsDb
