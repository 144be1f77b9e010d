#pragma once
// Opening a port address at its own rate, as the tools and tests hand a ready port to a
// connection (the full connect sequence, with its rate search and quieting, is the connect
// worker's).

#include <string>

#include "ReceiverConnection/PortChannel.h"

namespace WQRM {

// An open port, or empty with the reason in `error`.
PortHandle OpenPortAddress(const std::wstring& address, std::string& error);

}  // namespace WQRM
