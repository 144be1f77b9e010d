#pragma once
// The guidance settings appliers as the screens and commands call them: over the program's
// settings model, with violations shown in a message box, into the program's engine parameters
// and simulator. GUI thread only.

namespace Guidance {

bool ApplyTractorSettings();
void RevertTractorSettings();
bool ApplyLightBarSettings();
void RevertLightBarSettings();
bool ApplyDebugSettings();
void RevertDebugSettings();
// The tractor group, the field, vehicle and hydro colours, the light bar and the debug switches,
// in that order; a refused group says so and the rest still load.
void LoadAllSettings();

}  // namespace Guidance
