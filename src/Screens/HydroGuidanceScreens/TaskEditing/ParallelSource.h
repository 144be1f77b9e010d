#pragma once
// The one index over a task's curves that the parallel-track builder and its source list use:
// the communication lines first, then the tracks, then the borders.
#include <vector>

#include "Guidance/Hydro/Task.h"

namespace HydroTaskEditing {

// Every curve in that order.
std::vector<const HydroGuidance::Curve*> ParallelSources(const HydroGuidance::Task& task);
// The curve of a combined index, null for a negative index or one past the last curve.
const HydroGuidance::Curve* FindParallelSourceCurve(const HydroGuidance::Task& task, int index);
// The combined index of entry `index` of the list of `kind` (4 pipes, 5 borders, else tracks).
int ParallelSourceIndex(const HydroGuidance::Task& task, int kind, int index);

}  // namespace HydroTaskEditing
