#pragma once
// `yq-tool cogo --map <map folder> --layer <layer> <task> [alphabetical|chronological]`: the CoGo
// tasks over the points of one layer of a map, read as the task screens read them (the layer's
// points in list order, each in the layer's system, then into the plane of the layer's system):
//
//   area     "count", "P" (the closed ring's perimeter), "S" (its area; "--" and exit 1 when the
//            sides of the order cross)
//   length   "count", "L" (the closed line's length, as "Polyline Length" shows it)
//   points   the points in the plane: name, N, E, H per line
//
// The map folder is "<data folder>/Maps/<map>"; the layer is its position 0-9 or its name. A map,
// layer or system that cannot be read exits 1, as does a layer with too few points for the
// task; bad arguments exit 2.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kCoGoLayerUsage;

// args: what follows "cogo", starting with "--map".
int RunCoGoLayerTask(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
