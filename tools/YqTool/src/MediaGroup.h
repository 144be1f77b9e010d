#pragma once
// `yq-tool media`: the photo and voice records of a surveyed point in a map, as the survey
// event controller makes them, over the camera's test double and the program's map data access.
//   media --data FOLDER [--card DIR] photo <map> <point> --case 0|1 [--fake DIR]
//        one picture per camera into the map's "Pictures" (and DIR/Maps/<map>/Pictures with
//        --card), written as JPEG and registered as resources of the point (object type 9)
//   media --data FOLDER [--card DIR] voice <map> <point> --seconds N --alsa-config FILE
//        a voice note from the ALSA capture device into the map's "Media" (type 10); with --card
//        copied there and the copy registered too
//   media --data FOLDER shots <map>  the resources of the map: type, store place, point, path
// Prints the collected status message when anything failed (exit 1). Exit 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kMediaUsage;

int RunMediaGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
