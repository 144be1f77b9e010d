#pragma once
// `yq-tool fn summary [--group F1..F5] [--mask N]`: the Fn settings summary of one group as the
// help-desk device report collects it, over the settings of the data folder. Prints one
// "caption<TAB>value" line per row (a SIM PIN masked), in row order.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kFnUsage;

int RunFnGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
