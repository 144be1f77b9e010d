#pragma once
// Loopback endpoints for socket and port tests: a listening socket on 127.0.0.1 with a port the
// system picked, and a connected client. Everything stays on this machine.

#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Sockets/SocketHandle.h"
#include "Utils/Text/TextConversion.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

namespace TestSupport {

// The port (host order) of an IPv4 or IPv6 address, else 0.
inline int PortOf(const TCP::SocketAddress& address) {
  if (address.GetFamily() == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(address.Data())->sin_port);
  if (address.GetFamily() == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(address.Data())->sin6_port);
  return 0;
}

// The numeric host text of an address.
inline std::string HostTextOf(const TCP::SocketAddress& address) {
  wchar_t text[64] = {};
  TCP::AddressToText(text, 64, address);
  return Util::WideToUtf8(text);
}

// Makes `server` listen (or bind, for datagrams) on 127.0.0.1; the port, 0 on failure.
inline int ListenOnLoopback(TCP::SocketHandle& server, int type = SOCK_STREAM) {
  if (!server.Create(L"127.0.0.1", L"0", AF_INET, type, TCP::CreateFlags::ReuseAddress)) return 0;
  TCP::SocketAddress local;
  local.SetIPv4(0, 0, AF_INET, true);
  if (!server.GetLocalAddress(local)) return 0;
  return PortOf(local);
}

inline bool ConnectLoopback(TCP::SocketHandle& client, int port, int type = SOCK_STREAM) {
  return client.Connect(L"127.0.0.1", L"127.0.0.1", std::to_wstring(port), AF_INET, type);
}

// Reads until `count` bytes arrived or a receive fails or times out.
inline std::string ReceiveExactly(TCP::SocketHandle& socket, std::size_t count, unsigned timeoutMs = 1000) {
  std::string result;
  char buffer[4096];
  while (result.size() < count) {
    const int got = socket.Receive(buffer, sizeof buffer, nullptr, timeoutMs);
    if (got <= 0) break;
    result.append(buffer, static_cast<std::size_t>(got));
  }
  return result;
}

}  // namespace TestSupport
