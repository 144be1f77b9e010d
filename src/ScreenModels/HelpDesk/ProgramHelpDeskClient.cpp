#include "ScreenModels/HelpDesk/ProgramHelpDeskClient.h"

#include "Core/Modules/WQModuleManager.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"

HelpDeskServiceClient* ProgramHelpDeskServiceClient() {
  KP4AppRegistry* registry = GetAppRegistry();
  WQModuleManager* modules = registry ? registry->GetModuleManager() : nullptr;
  return modules ? modules->GetHelpDeskServiceClient() : nullptr;
}
