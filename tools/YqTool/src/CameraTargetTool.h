#pragma once
// `yq-tool camera target` and `camera calibrate`: pictures of the marker target and the
// calibration from one.
//   target --out FILE.png|.jpg|.bmp [--distance MM] [--drop N] [--tilt DEG] [--noise N]
//          [--stray 1]                       the 2048 x 1536 target as the camera sees it
//   calibrate --image FILE | --fake target [the target options] [--distance MM] [--sensor 0|1]
//          [--data FOLDER]                   calibrates, prints the quality and, when it
//                                            succeeded, stores "CamCalibration.dat"
// --fake target serves the generated picture through the camera's test double and grabs a
// 2048 x 1536 frame. Exit 0 done, 1 failed (no calibration: the stored file stays), 2 bad arguments.

#include <map>
#include <ostream>
#include <string>

namespace YqTool {

int RunCameraTarget(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err);
int RunCameraCalibrate(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err);

}  // namespace YqTool
