/*
 * Listens on a UNIX-domain socket whose file path is derived from the channel name, and hands out
 * accepted connections. Any failing step in the constructor leaves listener_ at -1, which makes
 * Accept return -1 and the destructor do nothing.
 */
#include "Utils/Ports/LocalChannelListener.h"

#include "Utils/Ports/DescriptorIo.h"
#include "Utils/Ports/PortMap.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace Communication {

LocalChannelListener::LocalChannelListener(const std::wstring& channel)
    : path_(GetSharedMemorySocketPath(channel)) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path_.size() >= sizeof address.sun_path) return;
  // A socket file left by an earlier run would make bind fail, so it is removed first.
  std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
  ::unlink(path_.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd == -1) return;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
    ::close(fd);
    return;
  }
  listener_ = fd;
}

LocalChannelListener::~LocalChannelListener() {
  if (listener_ == -1) return;
  ::close(listener_);
  ::unlink(path_.c_str());
}

int LocalChannelListener::Accept(int timeoutMs) {
  if (listener_ == -1 || WaitReadable(listener_, timeoutMs) != 1) return -1;
  // The connection gets its own flags here, since accepted sockets do not inherit non-blocking
  // mode from the listener on Linux.
  return ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
}

}  // namespace Communication
