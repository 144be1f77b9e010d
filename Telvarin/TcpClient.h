#pragma once
// Opens a TCP connection to host:port within a time-out.

#include <string>

namespace Telvarin {

namespace TcpResult {
constexpr int Connected = 14;
constexpr int SocketFailure = 10;
constexpr int UnknownHost = 11;
}  // namespace TcpResult

// Returns TcpResult::Connected and the connected, blocking socket in `socket`, or a failure code
// with its text in `error`. The connect waits at most timeoutMs. A dotted IPv4 address is read
// with decimal octets, also when they are zero-padded ("192.168.001.010").
int TcpClient(int port, const std::string& host, int timeoutMs, int& socket, std::string& error);

}  // namespace Telvarin
