#pragma once
// The parts of the program the survey engine works with: the settings, the GNSS receiver of the
// device manager, the device (connection state, storage, sounds), the current map of the maps
// store and its coordinate systems. Installed before the core registry makes the survey manager,
// removed after the program's run.

namespace AppStartup {

// The maps store must exist (the map data access's start-up made it).
void InstallSurveyEnvironment();
void RemoveSurveyEnvironment();

}  // namespace AppStartup
