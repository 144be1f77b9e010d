/*
 * Connects to a local UNIX-domain stream socket and moves bytes over it through the shared
 * descriptor helpers, which enforce the time limits. fd_ holds the whole state: open sets it after
 * a completed connect, and close puts it back to -1, after which read and write return -1 at once.
 */
#include "Utils/Ports/CSharedMemPort.h"

#include "Utils/Ports/DescriptorIo.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Ports/TtyPort.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Communication {

CSharedMemPort::~CSharedMemPort() { close(); }

bool CSharedMemPort::open(const std::wstring& name) {
  close();
  const std::string path = GetSharedMemorySocketPath(name);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The copy below includes the terminating zero, so the length must stay under the field's size:
  // with 108 bytes, a path of 107 characters still fits.
  if (path.size() >= sizeof address.sun_path) {
    SetLastErrorText(L"The channel path is too long");
    return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd == -1) {
    SetLastErrorFromErrno();
    return false;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    SetLastErrorFromErrno();
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  fd_ = fd;
  return true;
}

void CSharedMemPort::close() {
  if (fd_ == -1) return;
  ::close(fd_);
  fd_ = -1;
}

int CSharedMemPort::read(void* buffer, int count, int totalMs, int gapMs) {
  if (fd_ == -1) return -1;
  const ReadTimeouts timeouts = ComputeReadTimeouts(totalMs, gapMs, 50);
  bool broken = false;
  const int got =
      ReadWithGaps(fd_, buffer, count, timeouts.totalMs, timeouts.gapMs, &broken);
  // The error text is taken before close, which may change errno. Bytes received before the break
  // are still returned; the next read then gives -1.
  if (got < 0) SetLastErrorFromErrno();
  if (broken || got < 0) close();
  return got;
}

int CSharedMemPort::write(const void* buffer, int count, int timeoutMs) {
  if (fd_ == -1) return -1;
  const int written = WriteWithDeadline(fd_, buffer, count, ComputeWriteTimeout(timeoutMs, count), true);
  if (written < 0) SetLastErrorFromErrno();
  return written;
}

}  // namespace Communication
