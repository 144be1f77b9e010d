#pragma once
// `yq-tool cogo <task> <values...>`: the CoGo task computations of the CoGo screens, headless, on
// plane coordinates (north, east, height in metres; angles in degrees). Each prints its results
// tab-separated, one line a value or a point:
//
//   inverse N1 E1 H1 N2 E2 H2            "azimuth", "distance", "dH"
//   direct N E H AZ D DH                 "P2" N E H
//   diagonals N1 E1 N2 E2 N3 E3 N4 E4    "P5" N E
//   curve A R                            "T", "L", "E", "2T-L", "M", "c", "s"
//   stake-line N1 E1 N2 E2 number|increment VALUE TRACKS TI
//                                        "tr_<line>_pnt_<point>" N E per point
//   stake-curve N1 E1 N2 E2 A R OFF NP   "P<i>_tr" N E per point
//   --map <map folder> --layer <layer> area|length|points [order]
//                                        the tasks over a layer's points (CoGoLayerTasks.h)
//
// A task without solution prints "No solution for the data" to err. Exit 0 solved, 1 no
// solution, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kCoGoUsage;

int RunCoGoGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
