#pragma once
// What the mappers reach outside the device manager: the core's connection-mode change, the
// application's invalidated-areas flag and the antenna heights of the antenna settings. The
// start-up installs them; a hook left empty makes its mapper log once and do nothing.

#include <functional>

namespace SettingMappers {

struct MapperHooks {
  // YQcoreRegistry::ChangeConnectionMode with 1 (internal receiver) or 2 (external receiver).
  std::function<void(int mode)> changeConnectionMode;
  // Application::SetShowInvalidatedAreas.
  std::function<void(bool show)> setShowInvalidatedAreas;
  // Metres; NaN when unknown.
  std::function<double()> currentL1PhaseCenterHeight;
  std::function<double()> currentVerticalAntennaHeight;
};

void SetMapperHooks(const MapperHooks& hooks);
MapperHooks GetMapperHooks();

}  // namespace SettingMappers
