#pragma once
// What the mappers reach outside the device manager: the core's connection-mode change, the
// application's invalidated-areas flag, the antenna heights of the antenna settings, and what the
// application's own mappers and the pushers' switches work on. The
// start-up installs them; a hook left empty makes its mapper log once and do nothing.

#include <functional>
#include <string>

namespace YQService {
class FtpUploadQueue;
}

namespace SettingMappers {

struct MapperHooks {
  // YQcoreRegistry::ChangeConnectionMode with 1 (internal receiver) or 2 (external receiver).
  std::function<void(int mode)> changeConnectionMode;
  // Application::SetShowInvalidatedAreas.
  std::function<void(bool show)> setShowInvalidatedAreas;
  // Metres; NaN when unknown.
  std::function<double()> currentL1PhaseCenterHeight;
  std::function<double()> currentVerticalAntennaHeight;

  // The application's own mappers: the screen framework's forced-redraw flag, the survey type's
  // action.
  std::function<void(bool forced)> setScreenRedrawForced = {};
  std::function<void()> applySurveyTypeSetting = {};
  // The application registry's two pushers; null while there are none.
  std::function<YQService::FtpUploadQueue*()> ftpPusher = {};
  std::function<YQService::FtpUploadQueue*()> ftpPusherLight = {};
};

void SetMapperHooks(const MapperHooks& hooks);
MapperHooks GetMapperHooks();

}  // namespace SettingMappers
