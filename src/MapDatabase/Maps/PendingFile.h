#pragma once
// A file recorded before the object it belongs to is stored (a photo taken while a point is being
// measured); attached to the object as a resource once it exists.

#include <string>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"

namespace MapsDb {

struct PendingFile {
  std::wstring path;
  int kind = ObjectType::RawData;  // 8 raw data, 9 picture, 10 media
  int storePlace = StorePlace::FileSystem;
};

}  // namespace MapsDb
