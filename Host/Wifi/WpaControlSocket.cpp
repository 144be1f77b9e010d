#include "Wifi/WpaControlSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace Host {
namespace Wifi {

namespace {

bool FillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

WpaControlSocket::WpaControlSocket(std::string serverPath, std::chrono::milliseconds timeout)
    : serverPath_(std::move(serverPath)), timeout_(timeout) {}

WpaControlSocket::~WpaControlSocket() { CloseSocket(); }

void WpaControlSocket::CloseSocket() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!localPath_.empty()) ::unlink(localPath_.c_str());
  if (!folder_.empty()) ::rmdir(folder_.c_str());
  localPath_.clear();
  folder_.clear();
}

bool WpaControlSocket::Open() {
  if (fd_ >= 0) return true;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/yq-wpa-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) return false;  // mkdtemp makes it 0700
  folder_ = buffer.data();
  localPath_ = folder_ + "/c";
  sockaddr_un local;
  sockaddr_un server;
  if (!FillAddress(localPath_, local) || !FillAddress(serverPath_, server)) {
    CloseSocket();
    return false;
  }
  fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    CloseSocket();
    return false;
  }
  return true;
}

bool WpaControlSocket::Request(const std::string& command, std::string& reply) {
  std::lock_guard<std::mutex> guard(lock_);
  reply.clear();
  if (!Open()) return false;
  if (::send(fd_, command.data(), command.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(command.size())) {
    // The service may have restarted: the next request connects anew.
    CloseSocket();
    return false;
  }
  const auto until = std::chrono::steady_clock::now() + timeout_;
  std::vector<char> buffer(65536);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd entry{fd_, POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
    if (ready <= 0) {
      if (ready < 0 && errno == EINTR) continue;
      return false;
    }
    const ssize_t got = ::recv(fd_, buffer.data(), buffer.size(), 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got > 0 && buffer[0] == '<') continue;  // an event, not our reply
    reply.assign(buffer.data(), static_cast<std::size_t>(got));
    return true;
  }
}

}  // namespace Wifi
}  // namespace Host
