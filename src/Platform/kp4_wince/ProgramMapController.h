#pragma once
// The program's map controller: made by the application registry after the model storage, reached
// through MapControl::GetMapController() and, by the map and point commands, through their port,
// beside the screen models those commands prepare.

#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace AppStartup {

// Installs the controller and its command port for as long as the returned module lives.
KP4AppRegistry::ModulePtr CreateProgramMapController();

}  // namespace AppStartup
