#pragma once
// The guidance views' process-wide values, owned by one object and given their start values by
// its one constructor, on first use. So no reader can see them before they are filled (the scale
// bar reads the grid-step list on its first frame).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Guidance {

struct GuidanceGlobals {
  GuidanceGlobals();

  // Screen position of the hydro view's compass indicator, pixels.
  std::array<float, 2> compassPosition{38, 38};
  // 1, 2, 5, 10, ... 5000000 m: 21 entries, never empty.
  std::vector<int> gridSteps;
  // Caption of the hydro view's distance read-out.
  std::wstring distanceLabel = L"Dist:";
  // Hydro task coordinates of the vessel, the target point and the free view centre.
  std::array<double, 3> vesselPosition{0, 0, 0};
  std::array<double, 3> targetPoint{0, 0, 0};
  std::array<double, 3> freeViewCentre{0, 0, 0};
  // The vessel simulator's integration step: 0.05 s per update in 5 steps.
  double simulatorStep = 0.05 / 5;

  // The grid step at index, clamped into the list.
  int GridStepAt(std::ptrdiff_t index) const;

  static GuidanceGlobals& Instance();
};

}  // namespace Guidance
