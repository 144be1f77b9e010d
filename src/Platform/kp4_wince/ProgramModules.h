#pragma once
// The program's own pieces that the registries and the GUI root reach through their factories
// and services: the screen manager with the strategy's key handler, the Home stand-in, the
// device manager, the coordinate-system reader of the current map, the module manager with the
// software-update modules.

#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace AppStartup {

KP4AppRegistry::Factories ProgramFactories();
// Registers what the program has in place of screens that are not built yet (the first
// registration of an id wins, so a real screen registered before replaces its stand-in).
void RegisterStandInScreens();

}  // namespace AppStartup
