#pragma once
// Process-wide sources and hooks of the lower layers that only the composed program can fill:
// the screen access rules over the survey manager's events, the translator of the core texts,
// the key names of the activity log, the converter behind the coordinate texts, the devices of
// the UHF test and backlight keys, the owners of the application options and the survey start of
// a due schedule.

#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace AppStartup {

// The access rules module: made after the core registry (whose survey manager raises the events
// the rules follow) and published to the screen manager while it lives.
KP4AppRegistry::ModulePtr CreateProgramScreenAccessRules();

// The translator, the key names, the converter source, the key devices, the options' targets and
// the schedules' actions. Each forwards to free functions that answer safely before and after the
// modules they reach exist, so they stay for the whole run.
void InstallProgramSeams();

}  // namespace AppStartup
