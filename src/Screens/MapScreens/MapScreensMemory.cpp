/*
 * Hands out the map screens' storage and coordinate-systems manager through replaceable source
 * functions, asked anew on each call, with the program's own as the fallback while a source is
 * empty.
 */
#include "Screens/MapScreens/MapScreensMemory.h"

#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

namespace MapScreenStuff {

namespace {

// Created on first use, so a source can be set at any time during start-up.
MemStorageSource& Source() {
  static MemStorageSource source;
  return source;
}

CoordSystemsSource& SystemsSource() {
  static CoordSystemsSource source;
  return source;
}

}  // namespace

void SetMapScreensMemStorage(MemStorageSource source) { Source() = std::move(source); }

MemStorage* GetMapScreensMemStorage() { return Source() ? Source()() : GetMemStorage(); }

void SetMapScreensCoordSystems(CoordSystemsSource source) { SystemsSource() = std::move(source); }

CoordinateSystemsManager* GetMapScreensCoordSystems() {
  return SystemsSource() ? SystemsSource()() : GetCoordinateSystemsManager();
}

}  // namespace MapScreenStuff
