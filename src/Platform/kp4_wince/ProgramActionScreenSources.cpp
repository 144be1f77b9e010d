/*
 * Connects the action screen's model to the survey title and the antenna input for the lifetime of
 * one module object.
 */
#include "Platform/kp4_wince/ProgramActionScreenSources.h"

#include <memory>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Action/OffsetSurveyTitle.h"

namespace AppStartup {

namespace {

// Looks the device manager up on each call, so the sources can be installed before it exists;
// until then the answer is 0.
int CachedAntennaInput() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices != nullptr ? devices->GetSystemState().antennaInput.load() : 0;
}

class ActionScreenSources {
 public:
  ActionScreenSources() {
    SCREEN_MODEL::ActionScreenSources sources;
    sources.surveyTitle = &SCREEN_MODEL::GetSurveyTitleText;
    sources.antennaInput = &CachedAntennaInput;
    SCREEN_MODEL::SetActionScreenSources(std::move(sources));
  }
  // Clears whatever is installed, so two modules must not overlap: the end of one would empty the
  // other's sources.
  ~ActionScreenSources() { SCREEN_MODEL::SetActionScreenSources({}); }
  ActionScreenSources(const ActionScreenSources&) = delete;
  ActionScreenSources& operator=(const ActionScreenSources&) = delete;
};

}  // namespace

KP4AppRegistry::ModulePtr CreateProgramActionScreenSources() { return std::make_shared<ActionScreenSources>(); }

}  // namespace AppStartup
