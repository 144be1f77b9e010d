#pragma once
// `yq-tool camera pose --scenario FILE --seconds N`: the camera's pose listeners on the board
// simulator (in process, its own clock): the two parameter writes that switch the attitude on,
// then one line per epoch: the epoch, the smoothed pitch and roll (degrees) and the rotation R
// (nine numbers, row-major) from the "MR" messages; then "board" and each parameter write the
// board received for the attitude. Exit 1 when the board or the messages fail.

#include <map>
#include <ostream>
#include <string>

namespace YqTool {

int RunCameraPose(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err);

}  // namespace YqTool
