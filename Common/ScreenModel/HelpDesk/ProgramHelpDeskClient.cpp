/*
 * Asks the installed module manager for its client on every call.
 */
#include "ScreenModel/HelpDesk/ProgramHelpDeskClient.h"

#include "Core/Modules/ModuleManagerSlot.h"
#include "Core/Modules/WQModuleManager.h"

HelpDeskServiceClient* GetHelpDeskServiceClient() { return GetModuleManager()->GetHelpDeskServiceClient(); }
