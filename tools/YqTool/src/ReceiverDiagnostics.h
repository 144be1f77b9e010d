#pragma once
// `yq-tool receiver <address> [<raw-data address> <corrections address>]` with
//   cycle-slips --seconds N   the data recorder's cycle-slip capture for N seconds: the board's
//                             console on the command port, "rtk/cs" = "1", then every record,
//                             one a line ("CSS" and the six values, tab-separated), and
//                             "records\tK"
//   rtk-flags --seconds N     the RTK engine flag statistics for N seconds after the device
//                             object starts work: per engine its four counters "L-Y-", "L+Y-",
//                             "L-Y+", "L+Y+" and their sum
// through the device object and the data recorder. Exit 0 done, 1 refused or failed, 2 bad
// arguments.

#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

int RunReceiverDiagnostics(const std::vector<std::string>& addresses, const std::string& command,
                           const std::vector<std::string>& rest, std::ostream& out, std::ostream& err);

}  // namespace YqTool
