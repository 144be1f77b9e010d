#pragma once
// `yq-tool cs <subcommand>`: the program's coordinate conversions from the command line.
//
//   convert --script FILE <lat> <lon> <h>   builds the transformation of the XML script in FILE
//                                           (a favourite's or a map system's script) as the
//                                           program does and converts the WGS 84 point (degrees,
//                                           ellipsoidal height in metres) into that system;
//                                           prints the three coordinates, tab-separated, in the
//                                           transformation's units (metres; radians for a
//                                           geographic target)
//
// Exit 0 done, 1 when no transformation could be made or the point did not convert, 2 bad
// arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kCsUsage;

int RunCsGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
