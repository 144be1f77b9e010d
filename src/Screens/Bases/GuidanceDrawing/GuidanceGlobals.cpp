#include "Screens/Bases/GuidanceDrawing/GuidanceGlobals.h"

#include <algorithm>

namespace Guidance {

GuidanceGlobals::GuidanceGlobals() {
  for (int decade = 1; decade <= 1000000; decade *= 10) {
    for (int mantissa : {1, 2, 5}) gridSteps.push_back(mantissa * decade);
  }
}

int GuidanceGlobals::GridStepAt(std::ptrdiff_t index) const {
  const auto last = static_cast<std::ptrdiff_t>(gridSteps.size()) - 1;
  return gridSteps[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, last))];
}

GuidanceGlobals& GuidanceGlobals::Instance() {
  static GuidanceGlobals globals;
  return globals;
}

}  // namespace Guidance
