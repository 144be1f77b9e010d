/*
 * Holds the one process-wide record and looks up its grid steps by index.
 */
#include "Screens/Bases/GuidanceDrawing/GuidanceGlobals.h"

#include <algorithm>

namespace Guidance {

int GuidanceGlobals::GridStepAt(std::ptrdiff_t index) const {
  if (gridSteps.empty()) return 0;
  // With 21 steps last is 20, so index 30 reads entry 20 and -1 reads entry 0.
  const auto last = static_cast<std::ptrdiff_t>(gridSteps.size()) - 1;
  return gridSteps[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, last))];
}

GuidanceGlobals& GuidanceGlobals::Instance() {
  static GuidanceGlobals globals;
  return globals;
}

}  // namespace Guidance
