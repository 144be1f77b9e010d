#include "Utils/Ports/TtyPort.h"

#include "Utils/Ports/DescriptorIo.h"
#include "Utils/Ports/PortMap.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Communication {

ReadTimeouts ComputeReadTimeouts(int totalMs, int gapMs, int charTimeMs) {
  int gap = gapMs < 0 ? charTimeMs : (gapMs > 0 ? std::max(gapMs, charTimeMs) : 0);
  gap = std::max(gap, 50);
  const int total = totalMs < 0 ? 500 : totalMs;
  return {total, total == 0 ? 0 : gap};
}

int ComputeWriteTimeout(int timeoutMs, int count) {
  if (timeoutMs < 0) return 100 + 10 * count;
  // A line's write time-out of 0 sets none: the write lasts until every byte is out, which is
  // what the firmware uploads rely on when they hand a whole block to a slow line.
  return timeoutMs == 0 ? -1 : timeoutMs;
}

TtyPort::~TtyPort() { TtyPort::close(); }

bool TtyPort::OpenDevice(const std::wstring& name) {
  std::string path;
  // A failed open only leaves its reason in the error text: the connection's owner retries a
  // missing line on every timer pass, and a log line per attempt would bury everything else.
  if (!ResolvePortPath(name, path)) {
    SetLastErrorText(L"No device is mapped to the port name " + name);
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd == -1) {
    SetLastErrorFromErrno();
    return false;
  }
  // No sharing, as on the device: a second opener of the line gets "busy".
  if (::isatty(fd) && ::ioctl(fd, TIOCEXCL) == -1) {
    SetLastErrorFromErrno();
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void TtyPort::close() {
  if (fd_ == -1) return;
  BeforeClose();
  // The exclusive mark stays on the line while anybody else holds it open; a reopen must work.
  if (::isatty(fd_)) (void)::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
}

int TtyPort::read(void* buffer, int count, int totalMs, int gapMs) {
  if (fd_ == -1) return -1;
  const ReadTimeouts timeouts = ComputeReadTimeouts(totalMs, gapMs, charTimeMs_);
  return ReadWithGaps(fd_, buffer, count, timeouts.totalMs, timeouts.gapMs, nullptr);
}

int TtyPort::write(const void* buffer, int count, int timeoutMs) {
  if (fd_ == -1) return -1;
  const int written = WriteWithDeadline(fd_, buffer, count, ComputeWriteTimeout(timeoutMs, count));
  if (written < 0) SetLastErrorFromErrno();
  return written;
}

bool TtyPort::purge(unsigned flags) {
  if (fd_ == -1) return true;
  const bool transmit = (flags & (PurgeFlags::AbortTransmit | PurgeFlags::ClearTransmit)) != 0;
  const bool receive = (flags & (PurgeFlags::AbortReceive | PurgeFlags::ClearReceive)) != 0;
  if (!transmit && !receive) return true;
  const int queue = transmit && receive ? TCIOFLUSH : (transmit ? TCOFLUSH : TCIFLUSH);
  return ::tcflush(fd_, queue) == 0;
}

}  // namespace Communication
