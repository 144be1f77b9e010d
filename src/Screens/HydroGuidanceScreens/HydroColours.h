#pragma once
// The hydro colour table and the apply of all guidance colours.

#include "Guidance/Hydro/SettingsSnapshot.h"
#include "Screens/Bases/GuidancePanels/ColourSettings.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"

namespace Guidance {

// The tractor loaders, and the hydro colours of the shared hydro state for the third group.
class AllColourLoaders : public SettingsColourLoaders {
 public:
  explicit AllColourLoaders(const SettingReader& read = {});
  void LoadHydroColors() override;

 private:
  SettingReader read_;
};

}  // namespace Guidance

namespace HydroGuidance {

// The twelve hydro colours in table order; an entry whose text does not parse keeps its value.
void LoadColors(SettingsSnapshot& snapshot, const Guidance::SettingReader& read = {});
// The same into the hydro session's state, from the settings model.
void LoadColors();
// The ids of the twelve hydro colour settings, in table order.
const char* ColourSettingId(int index);

}  // namespace HydroGuidance
