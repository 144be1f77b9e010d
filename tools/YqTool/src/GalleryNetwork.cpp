#include "GalleryNetwork.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace YqTool {

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

// Whether a connection to the port is refused: nobody listens there, not even a program of the
// same user sharing the port.
bool Refused(int port) {
  const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const sockaddr_in address = Loopback(port);
  const bool refused = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
  ::close(probe);
  return refused;
}

}  // namespace

RefusingLoopbackPort::RefusingLoopbackPort(int wanted) {
  if (wanted > 0 && Bind(wanted) && Refused(port_)) return;
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  port_ = 0;
  Bind(0);
}

bool RefusingLoopbackPort::Bind(int port) {
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return false;
  const int on = 1;
  // Side-by-side copies of the gallery each hold the same port; a socket that never listens
  // takes no connection from another.
  if (port != 0) ::setsockopt(socket_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
  sockaddr_in address = Loopback(port);
  socklen_t length = sizeof address;
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(socket_);
    socket_ = -1;
    return false;
  }
  port_ = ntohs(address.sin_port);
  return true;
}

RefusingLoopbackPort::~RefusingLoopbackPort() {
  if (socket_ >= 0) ::close(socket_);
}

std::string RefusingLoopbackPort::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace YqTool
