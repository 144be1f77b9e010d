/*
 * Asks the module manager for the help desk client and gives null while there is no manager.
 */
#include "ScreenModels/HelpDesk/ProgramHelpDeskClient.h"

#include "Core/Modules/WQModuleManager.h"
#include "Core/Modules/ModuleManagerSlot.h"

HelpDeskServiceClient* ProgramHelpDeskServiceClient() {
  WQModuleManager* modules = GetModuleManager();
  return modules ? modules->GetHelpDeskServiceClient() : nullptr;
}
