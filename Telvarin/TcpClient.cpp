#include "TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "Utils/Sockets/NetworkGuard.h"

namespace Telvarin {
namespace {

// Four decimal octets; the C library would read a leading zero as octal.
bool ParseDecimalIPv4(const std::string& host, in_addr& out) {
  unsigned parts[4];
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at >= host.size() || host[at] != '.') return false;
      ++at;
    }
    std::size_t digits = 0;
    unsigned value = 0;
    while (at < host.size() && host[at] >= '0' && host[at] <= '9' && digits < 3) {
      value = value * 10 + unsigned(host[at] - '0');
      ++at;
      ++digits;
    }
    if (digits == 0 || value > 255) return false;
    parts[i] = value;
  }
  if (at != host.size()) return false;
  out.s_addr = htonl(parts[0] << 24 | parts[1] << 16 | parts[2] << 8 | parts[3]);
  return true;
}

bool Resolve(const std::string& host, int port, sockaddr_in& out) {
  std::memset(&out, 0, sizeof out);
  out.sin_family = AF_INET;
  out.sin_port = htons(static_cast<std::uint16_t>(port));
  if (ParseDecimalIPv4(host, out.sin_addr)) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (Util::NetworkGuard::GetAddrInfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) return false;
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(found, &freeaddrinfo);
  std::memcpy(&out, found->ai_addr, sizeof out);
  return true;
}

}  // namespace

int TcpClient(int port, const std::string& host, int timeoutMs, int& socketOut, std::string& error) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) {
    error = "TcpClient: Couldn't create socket client!";
    return TcpResult::SocketFailure;
  }
  sockaddr_in address;
  // Port 0 is dialled (and refused) as the resolver gives it; a number beyond 16 bits would be cut
  // to another port.
  if (port < 0 || port > 65535 || !Resolve(host, port, address)) {
    ::close(fd);
    error = "TcpClient: unknown host (" + host + ")!";
    return TcpResult::UnknownHost;
  }
  // A connect that blocks would hold the creating thread for the system's own connect time-out;
  // a non-blocking connect bounded by the caller's time-out does not.
  const int flags = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int result = Util::NetworkGuard::Connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  if (result != 0 && errno == EINPROGRESS) {
    pollfd waiting{fd, POLLOUT, 0};
    int ready;
    do {
      ready = ::poll(&waiting, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
      ::close(fd);
      error = "TcpClient: Connect timeout to socket server!";
      return TcpResult::SocketFailure;
    }
    int socketError = 0;
    socklen_t length = sizeof socketError;
    getsockopt(fd, SOL_SOCKET, SO_ERROR, &socketError, &length);
    result = socketError == 0 ? 0 : -1;
  }
  if (result != 0) {
    ::close(fd);
    error = "TcpClient: Couldn't connect to socket server! Code = -1";
    return TcpResult::SocketFailure;
  }
  fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  socketOut = fd;
  return TcpResult::Connected;
}

}  // namespace Telvarin
