#pragma once
// The demo task of `yq-tool hydro task demo NAME`, built the way a user builds one on the hydro
// screens: special points typed as grid coordinates (the first offered as the origin), curves
// through picked points, two parallel tracks, a snake through three points, and the save as a
// new task, each step one of the hydro commands.

#include <ostream>
#include <string>

#include "Guidance/Hydro/Conversion.h"
#include "Guidance/Hydro/FixRecords.h"
#include "Guidance/Hydro/GuidanceState.h"
#include "Guidance/Hydro/TaskStore.h"

namespace YqTool {

// False with the commands' message written to `err` when a step was refused.
bool BuildDemoTaskThroughCommands(HydroGuidance::GuidanceState& state, HydroGuidance::TaskStore& store,
                                  const HydroGuidance::IConversion& grid, HydroGuidance::FixRecords& fixes,
                                  const std::wstring& name, std::ostream& err);

}  // namespace YqTool
