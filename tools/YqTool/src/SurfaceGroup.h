#pragma once
// `yq-tool surface <subcommand>`: the 3D surface model from the command line.
//
//   hull POINTS OUT   reads earth-centred "X Y Z" lines (metres) from POINTS, makes one object of
//                     them and its convex hull, saves the model to OUT and prints
//                     "volume V" and "triangles N"
//   info FILE         loads FILE and prints one line per object (type, points, triangles, length,
//                     volume); exits with the load code (0 good, 1 cannot open, 2 memory, 3 format)
//
// hull exits 0 done, 1 failed (unreadable points, no hull, cannot save); 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kSurfaceUsage;

int RunSurfaceGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
