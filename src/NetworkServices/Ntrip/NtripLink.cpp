#include "NetworkServices/Ntrip/NtripLink.h"

#include "Utils/Sockets/NetworkGuard.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

#include <cstring>

namespace Ntrip {
namespace {
constexpr int kSliceMs = 20;
constexpr unsigned kSendTimeoutMs = 5000;
}  // namespace

NtripLink::Result NtripLink::Connect(const std::string& host, int port, std::int64_t deadlineMs) {
  socket_.Close();
  if (port <= 0 || port > 65535) return Result::Refused;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (Util::NetworkGuard::GetAddrInfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr)
    return Result::Refused;
  const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    freeaddrinfo(found);
    return Result::Refused;
  }
  socket_.Attach(fd);
  const int rc = Util::NetworkGuard::Connect(fd, found->ai_addr, found->ai_addrlen);
  freeaddrinfo(found);
  if (rc != 0 && errno != EINPROGRESS) return Result::Refused;
  while (rc != 0) {
    if (stopped_) return Result::Stopped;
    if (clock_.NowMs() >= deadlineMs) return Result::TimedOut;
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, kSliceMs);
    if (ready < 0 && errno != EINTR) return Result::Refused;
    if (ready > 0) {
      int error = 0;
      socklen_t length = sizeof(error);
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return Result::Refused;
      break;
    }
  }
  const int flags = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return stopped_ ? Result::Stopped : Result::Ok;
}

bool NtripLink::SendAll(const std::string& bytes) {
  if (stopped_ || bytes.empty()) return !stopped_;
  return socket_.SendAll(bytes.data(), static_cast<int>(bytes.size()), kSendTimeoutMs);
}

NtripLink::Result NtripLink::Receive(std::string& out, std::int64_t deadlineMs) {
  char buffer[4096];
  for (;;) {
    if (stopped_) return Result::Stopped;
    if (clock_.NowMs() >= deadlineMs) return Result::TimedOut;
    const int got = socket_.Receive(buffer, sizeof(buffer), nullptr, kSliceMs);
    if (got > 0) {
      out.append(buffer, static_cast<std::size_t>(got));
      return Result::Ok;
    }
    if (got < 0) return stopped_ ? Result::Stopped : Result::Closed;
  }
}

void NtripLink::Shutdown() {
  stopped_ = true;
  socket_.Shutdown();
}

void NtripLink::Close() { socket_.Close(); }

}  // namespace Ntrip
