#pragma once
// `yq-tool devices ethernet`: the network adapter device on the system's interfaces.
//
//   devices ethernet --adapter NAME [--registry FILE] [--resolver FILE]
//       (refresh | connected | set-static A M G | set-dns P S | set-dhcp on|off | rebind)
//
// NAME is the device's adapter name or an interface name (YQ_NET_ADAPTER_MAP applies). The TCP/IP
// values live in the registry store FILE (default yq-registry.json in the working folder) until
// rebind applies them. Exit code 0 on success, 1 on failure (connected: not up), 2 on bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kEthernetUsage;

int RunEthernetCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
