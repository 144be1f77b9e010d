#include "Platform/kp4_wince/ProgramScreenHooks.h"

#include "Screens/ActionScreen/PendingSurveyEvent.h"
#include "Screens/StatusScreens/StatusBarHooks.h"

namespace AppStartup {

void InstallProgramScreenHooks() { StatusBarHooks::SetPendingSurveyEventCheck(&ActionScreen::ProcessPendingSurveyEvent); }

}  // namespace AppStartup
