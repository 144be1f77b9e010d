#pragma once
// `yq-tool camera`: the camera module from outside.
//   shot --sensor 0|1 --mode 0..4|zoom --out FILE.jpg|.bmp   one photo (exit 1 when no frame came
//                                                           within the grab bound)
//   registers                                               the register writes of the start-up
//   header --out FILE                                       the built-in calibration's header text
//   calibration show|reset [--data FOLDER]                  "CamCalibration.dat" loaded, refused or
//                                                           missing, and the calibration in use;
//                                                           reset stores the built-in one
//   target, calibrate                                       the marker target and the calibration
//                                                           from it (CameraTargetTool.h)
//   pose --scenario FILE --seconds N                        the pose from the board simulator
//                                                           (CameraPoseTool.h)
// shot and registers take `--fake bars|stall|DIR` (the test double; bars by default, stall: a stream
// that delivers nothing, DIR: the pictures "sensor0"/"sensor1" of a folder) or `--v4l2 NODE [--v4l2-second NODE]` (the capture nodes). Exit 0 done, 1 failed,
// 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kCameraUsage;

int RunCameraGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
