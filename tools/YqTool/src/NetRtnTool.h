#pragma once
// `yq-tool net rtn --data DIR ADDRESS... --seconds N`: the board's device object connects its
// ports (three addresses: three-port mode, corrections on the third; one: everything on the
// command port) and starts work, then the network service manager runs on the settings in DIR,
// updated once a second, printing the client type and the three state texts each second, for N
// seconds or until Ctrl-C.

#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

int RunNetRtn(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
