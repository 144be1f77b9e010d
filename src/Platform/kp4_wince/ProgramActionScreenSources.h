#pragma once
// What the action screen's model reads of the rest of the program: the title of the offset task
// being measured (the offset screens' caption of the current input point) and the antenna input
// the device manager's system state holds (2: the external antenna, whose icon the antenna tile
// then shows).

#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace AppStartup {

// Installs both sources for as long as the returned module lives; without them the offset title
// is empty and the antenna input reads 0.
KP4AppRegistry::ModulePtr CreateProgramActionScreenSources();

}  // namespace AppStartup
