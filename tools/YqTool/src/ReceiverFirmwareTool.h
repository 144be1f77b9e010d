#pragma once
// `yq-tool receiver <address> firmware FILE.zip [--power ADDRESS]`: the GNSS board's firmware
// update through the program's receiver application: prepare (the board off), upgrade (the boot
// loader captured while the board powers up, every image loaded), post-upgrade (the receiver
// connected again, its NVRAM cleaned); one line per phase with its result. `--power` points the
// power board's dummy model at a power line that takes "power on"/"power off" (the simulator's
// `--power-control NAME` as "sharedmem:NAME"). The archive named here counts as verified: the
// person running the tool hands it over.
// `yq-tool receiver <address> xmodem FILE`: "xmod image" and the XMODEM upload of FILE to a board
// that takes it. Exit 0 done, 1 failed, 2 bad arguments.

#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

int RunReceiverFirmware(const std::vector<std::string>& addresses, const std::string& command,
                        const std::vector<std::string>& rest, std::ostream& out, std::ostream& err);

}  // namespace YqTool
