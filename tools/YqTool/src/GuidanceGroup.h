#pragma once
// `yq-tool guidance <subcommand>`: tractor guidance without screens, from the command line.
//
//   drive --out DIR   in this process, frame after frame (50 ms each, no wall clock): records a
//                     100 m x 60 m rectangle as the boundary, takes A and B, plans 10 m rows with
//                     turns, then the vehicle simulator drives the first two rows and the turn
//                     between them, steered onto the path, with coverage on; the field folder is
//                     written to DIR. Prints one line per path entry reached, tab-separated:
//                     "entry", index, "row" or "turn", the largest |cross-track| seen (metres).
//   open DIR          loads the field folder DIR and prints "result ok|refused", "boundary rings N",
//                     "rows N", "turns N", "cover runs N"; exit 1 when a file was refused.
//
// Exit 0 done, 1 failed, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kGuidanceUsage;

int RunGuidanceGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
