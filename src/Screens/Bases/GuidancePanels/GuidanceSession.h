#pragma once
// The one tractor guidance engine of the program with its coverage, over the program's field and
// local frame, and what the guidance screens share beside it (the view mode and the field view
// the commands reach are GuidanceOperations.h's). GUI thread only.

#include <functional>

#include "Guidance/Coverage.h"
#include "Guidance/GuidanceColours.h"
#include "Guidance/GuidanceEngine.h"
#include "Screens/Bases/GuidancePanels/GuidanceOperations.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"

namespace Guidance {

class GuidanceSession {
 public:
  static GuidanceSession& Instance();

  GuidanceEngine& Engine() { return engine_; }
  Coverage& GetCoverage() { return coverage_; }
  GuidanceColours& Colours() { return colours_; }
  ViewColours& View() { return view_; }

  // Cleared by opening a field: the view loads the named field again on its second frame.
  bool fieldLoaded = false;
  // Reloads the hydro state's colours; the hydro session sets it when it is made (before that no
  // hydro colour table exists, and the hydro screen loads its colours when it opens).
  std::function<void(const SettingsColourLoaders::Reader& read)> loadHydroColours;

 private:
  GuidanceSession();
  Coverage coverage_;
  GuidanceColours colours_;
  ViewColours view_;
  GuidanceEngine engine_;
};

}  // namespace Guidance
