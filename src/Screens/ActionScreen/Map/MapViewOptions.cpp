/*
 * Takes one snapshot of the map's view switches, reading each setting by its key on every call and
 * caching nothing, so a setting changed later shows up only in the next record read.
 */
#include "Screens/ActionScreen/Map/MapViewOptions.h"

#include "Core/Settings/SettingAccessors.h"

namespace ActionScreen {

namespace {

bool On(const char* key) { return Settings::GetValueBoolById(key); }

}  // namespace

MapViewOptions ReadMapViewOptions() {
  MapViewOptions options;
  options.bottomCamera = On("Stng/ActionScreen/View/bottom_camera");
  options.backgroundMap = On("Stng/ActionScreen/View/background_map");
  options.compass = On("Stng/ActionScreen/View/compas");
  options.inclinometers = On("Stng/ActionScreen/View/inclinometr");
  options.eachPosition = On("Stng/ActionScreen/View/each_position");
  options.averagedPosition = On("Stng/ActionScreen/View/averaged_position");
  // The strings are lookup ids: their spelling, here "standalne_position", has to stay the same as
  // the setting's own id.
  options.standalonePosition = On("Stng/ActionScreen/View/standalne_position");
  options.dgpsPosition = On("Stng/ActionScreen/View/dgps_position");
  options.rtkFloatPosition = On("Stng/ActionScreen/View/rtk_float_position");
  options.rtkFixedPosition = On("Stng/ActionScreen/View/rtk_fixed_position");
  options.northUp = On("Stng/ActionScreen/View/NorthUp");
  options.autoScale = On("Stng/ActionScreen/View/AutoScale");
  return options;
}

}  // namespace ActionScreen
