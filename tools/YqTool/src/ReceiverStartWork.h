#pragma once
// `yq-tool receiver <address> [<raw-data address> <corrections address>] start-work [--epochs N]`:
// the GNSS board's device object connects its ports (three addresses: three-port mode; one: every
// port on the command port), starts work and prints one line per epoch (UTC time, latitude,
// longitude, height, solution type, satellites), then the epoch count. Exit 0 when N epochs came.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace WQRM {
class WQReceiver;
}

namespace YqTool {

// Connects one port of the device object through its connect sequence; false (said on `err`,
// with the address's password masked) when no board answers within a minute.
bool ConnectReceiverPort(WQRM::WQReceiver& receiver, const std::string& address, int port, std::ostream& err);
// A device object with every address connected as its port (three addresses: three-port mode);
// null, the reason on `err`, when a port does not answer.
std::unique_ptr<WQRM::WQReceiver> ConnectReceiverPorts(const std::vector<std::string>& addresses, std::ostream& err);

int RunReceiverStartWork(const std::vector<std::string>& addresses, const std::vector<std::string>& options,
                         std::ostream& out, std::ostream& err);

}  // namespace YqTool
