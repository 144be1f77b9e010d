#include "Screens/MapScreens/MapScreensMemory.h"

#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace MapScreenStuff {

namespace {

MemStorageSource& Source() {
  static MemStorageSource source;
  return source;
}

}  // namespace

void SetMapScreensMemStorage(MemStorageSource source) { Source() = std::move(source); }

MemStorage* GetMapScreensMemStorage() { return Source() ? Source()() : GetMemStorage(); }

}  // namespace MapScreenStuff
