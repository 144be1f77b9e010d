#pragma once
// The guidance views' process-wide values, owned by one object and given their start values on
// first use. They are the values before any engine starts: the compass at the corner, no grid
// steps and no distance caption; an engine's defaults fill them.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Guidance {

struct GuidanceGlobals {
  // Screen position of the hydro view's compass indicator, pixels.
  std::array<float, 2> compassPosition{0, 0};
  // Metres; empty until an engine's defaults give it its 21 steps (1, 2, 5 ... 5000000).
  std::vector<int> gridSteps;
  // Caption of the hydro view's distance read-out.
  std::wstring distanceLabel;
  // Hydro task coordinates of the vessel, the target point and the free view centre.
  std::array<double, 3> vesselPosition{0, 0, 0};
  std::array<double, 3> targetPoint{0, 0, 0};
  std::array<double, 3> freeViewCentre{0, 0, 0};
  // The vessel simulator's integration step: 0.05 s per update in 5 steps.
  double simulatorStep = 0.05 / 5;

  // The grid step at index, clamped into the list; 0 while the list is empty.
  int GridStepAt(std::ptrdiff_t index) const;

  static GuidanceGlobals& Instance();
};

}  // namespace Guidance
