#pragma once
// Subcommands of `yq-tool maps` over the layers of a map, through the map commands as the map
// screens use them (the map made current first, made when missing):
//
//   layers <map>                                   one line per layer: position (0-9), id, the
//                                                  system's key and type ("-" without a system)
//   layer-cs <map> <layer> <key> geodetic|grid|local
//                                                  a coordinate-system record with that catalogue
//                                                  key added to the map and the layer tied to it;
//                                                  prints the record's id
//   layer-point <map> <layer> <name> <r1> <r2> <r3>
//                                                  a surveyed point on the layer, its coordinate
//                                                  in the layer's own system; prints its id
//
// Exit 1 when the map, layer or system cannot be read or written, 2 for bad arguments.

#include "ToolGroup.h"

namespace YqTool {

int RunMapsLayerCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
