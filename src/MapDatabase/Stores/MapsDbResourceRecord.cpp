#include "MapDatabase/Stores/MapsDbResourceRecord.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"

namespace MapsDb {

MapsDbResourceRecord::MapsDbResourceRecord() { SetType(ObjectType::Resource); }

void MapsDbResourceRecord::Clear() { *this = MapsDbResourceRecord(); }

const char* ResourceCounterColumn(int kind) {
  switch (kind) {
    case ObjectType::RawData:
      return "RawCount";
    case ObjectType::Picture:
      return "PicturesCount";
    case ObjectType::Media:
      return "MediaCount";
    default:
      return nullptr;
  }
}

}  // namespace MapsDb
