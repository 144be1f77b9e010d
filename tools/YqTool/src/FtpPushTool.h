#pragma once
// `yq-tool net ftp-push --data DIR [--board ADDRESS... --receiver-file NAME...] [FILE...]`: the
// raw-data pusher of the program, over the settings of DIR ("ftp_pusher" group), uploads the
// controller files and the board's files (the board's ports connected first: one address for the
// command port, three for three-port mode). Once a second it prints the status caption's numbers,
// "<finished>/<queued> <percent>%"; it exits 0 when every file is there and 1 with the status's
// error text at the first failure.

#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

int RunFtpPush(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
