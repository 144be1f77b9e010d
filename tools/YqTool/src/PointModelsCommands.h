#pragma once
// `yq-tool models xyz|point ...`: the point models and the earth-centred transformer over the
// current map of the data folder (opened, or made, as the program does at start). The caller has
// the data folder's settings model open.
//
//   xyz KEY A B C            X Y Z of the position A B C in the system KEY: the braced id of a
//                            system of the current map, "WGS84" (latitude, longitude in degrees,
//                            height) or "ECEF"
//   point add NAME LAT LON H a WGS-84 point through the add-point model into the survey layer;
//                            prints its id
//   point show ID            the point: name, layer, code, then each coordinate record
//   point move ID N E U      shifts the point's chosen record by north, east and up in its
//                            layer's plane and stores it through the point editor, then shows it

#include "ToolGroup.h"

namespace YqTool {

int RunPointModels(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
