#pragma once
// `yq-tool receiver <address> [<raw-data address> <corrections address>]` with
//   record disk OUT --seconds N   the raw-data port's bytes into the host file OUT (its folder
//                                 serves as the storage card) for N seconds
//   record mem NAME --seconds N   file a of the board's memory named NAME for N seconds
//   rm-file NAME                  one file of the board's memory
//   format-memory                 the board's file memory emptied
// through the device object and the receiver services' recorders. Exit 0 done, 1 refused or
// failed, 2 bad arguments.

#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

int RunReceiverRecording(const std::vector<std::string>& addresses, const std::string& command,
                         const std::vector<std::string>& rest, std::ostream& out, std::ostream& err);

}  // namespace YqTool
