#pragma once
// Where the map screens keep their working values between screens (the points list's ids, the
// current map's name) and whose favourite coordinate systems they choose from: the program's
// memory storage and coordinate-systems manager unless a test installed others. GUI thread.

#include <functional>

struct MemStorage;
class CoordinateSystemsManager;

namespace MapScreenStuff {

using MemStorageSource = std::function<MemStorage*()>;
// An empty source gives the program's storage back.
void SetMapScreensMemStorage(MemStorageSource source);
// Null when there is none.
MemStorage* GetMapScreensMemStorage();

using CoordSystemsSource = std::function<CoordinateSystemsManager*()>;
void SetMapScreensCoordSystems(CoordSystemsSource source);
CoordinateSystemsManager* GetMapScreensCoordSystems();

}  // namespace MapScreenStuff
