#pragma once
// Texts and numbers read from a socket address for the services' logs and session names.

#include "Utils/Sockets/SocketAddress.h"

#include <string>

namespace TCPServer {

// The port (host order) of an IPv4 or IPv6 address, else 0.
int AddressPort(const TCP::SocketAddress& address);
// The numeric host text of an IPv4 or IPv6 address, else "".
std::string AddressHost(const TCP::SocketAddress& address);

}  // namespace TCPServer
