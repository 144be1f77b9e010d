#pragma once
// The main controller's module tasks as the program carries them out: the support icon's
// help-desk counters, the background check for new software and the Internet check, each on the
// module of the application registry's module manager (made at its first use, nothing once the
// manager is closed or gone).

#include "DeviceManager/DeviceManagerControllerServices.h"

namespace AppStartup {

DeviceManagerControllerServices::ModuleRequests ProgramModuleRequests();

}  // namespace AppStartup
