#pragma once
// `yq-tool net serve --data DIR ADDRESS...`: the board's device object connects its ports (three
// addresses: three-port mode, the third the port the TCP server feeds; one: the command port),
// then the TCP server for remote clients runs as the settings in DIR say, kept up every 10 s,
// until Ctrl-C. `net ftp-push` is the upload pipeline's (FtpPushTool.h); every other `net` command goes
// to the NTRIP group.

#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

int RunNetTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Ctrl-C and SIGTERM are taken by WaitForSignal from here on (the calling thread and the threads
// it starts afterwards).
void BlockTerminationSignals();
// Waits up to `seconds` for Ctrl-C or a termination signal; true when one came.
bool WaitForSignal(int seconds);

}  // namespace YqTool
