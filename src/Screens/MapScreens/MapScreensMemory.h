#pragma once
// Where the map screens keep their working values between screens (the points list's ids, the
// current map's name): the program's memory storage unless a test installed another. GUI thread.

#include <functional>

struct MemStorage;

namespace MapScreenStuff {

using MemStorageSource = std::function<MemStorage*()>;
// An empty source gives the program's storage back.
void SetMapScreensMemStorage(MemStorageSource source);
// Null when there is none.
MemStorage* GetMapScreensMemStorage();

}  // namespace MapScreenStuff
