#pragma once
// What the snake editor does when it is active again: the typed name into the snake, and a
// typed step that differs by more than 5 mm into new passes (the guidance staying on the last
// pass when its pass is gone). The step is a float, as the snake keeps it, and compared as one.
#include <string>

#include "Guidance/Hydro/GuidanceState.h"

namespace HydroTaskEditing {

enum class SnakeEditResult { kStale, kRenamed, kRebuilt, kRebuildRefused };

SnakeEditResult ApplySnakeEdit(HydroGuidance::GuidanceState& state, int index, const std::wstring& name, float step);

}  // namespace HydroTaskEditing
