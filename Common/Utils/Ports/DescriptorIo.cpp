/*
 * Waits on descriptors with poll and builds time-limited reads and writes on top. WaitFor does all
 * the polling; the read and write loops turn their total limit into a fixed deadline and pass
 * WaitFor the time still left. Descriptors should be non-blocking, since readiness does not
 * promise that a whole write fits.
 */
#include "Utils/Ports/DescriptorIo.h"

#include "Utils/Time/Clock.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace Communication {
namespace {

// 1 ready, 0 time-out or cancelled (the cancel's event taken), -1 failure.
int WaitFor(int fd, short events, int timeoutMs, int cancelFd = -1) {
  const std::int64_t deadline = static_cast<std::int64_t>(Util::GetTimeMs()) + timeoutMs;
  for (;;) {
    pollfd entries[2] = {{fd, events, 0}, {cancelFd, POLLIN, 0}};
    const int result = ::poll(entries, cancelFd >= 0 ? 2 : 1, timeoutMs);
    if (result > 0) {
      // The cancel event is tested first, so it wins over data that arrived together with it; that
      // data stays unread for the next call.
      if (cancelFd >= 0 && (entries[1].revents & POLLIN) != 0) {
        std::uint64_t taken = 0;
        [[maybe_unused]] const ssize_t n = ::read(cancelFd, &taken, sizeof taken);
        return 0;
      }
      if ((entries[0].revents & POLLNVAL) != 0) {
        errno = EBADF;
        return -1;
      }
      // Hang-up and error flags count as ready too: the read or write that follows then reports
      // the actual condition.
      return entries[0].revents != 0 ? 1 : 0;
    }
    if (result == 0) return 0;
    if (errno != EINTR) return -1;
    // After a signal the wait resumes with the time left, so repeated signals cannot stretch it. A
    // negative limit stays negative and thus endless.
    if (timeoutMs >= 0) timeoutMs = static_cast<int>(std::max<std::int64_t>(0, deadline - Util::GetTimeMs()));
  }
}

std::int64_t Remaining(std::int64_t deadline) {
  return std::max<std::int64_t>(0, deadline - static_cast<std::int64_t>(Util::GetTimeMs()));
}

}  // namespace

int WaitReadable(int fd, int timeoutMs, int cancelFd) { return WaitFor(fd, POLLIN, timeoutMs, cancelFd); }
int WaitWritable(int fd, int timeoutMs) { return WaitFor(fd, POLLOUT, timeoutMs); }

int ReadWithGaps(int fd, void* buffer, int count, int totalMs, int gapMs, bool* broken, int cancelFd) {
  if (broken) *broken = false;
  if (count <= 0) return 0;
  char* bytes = static_cast<char*>(buffer);
  const std::int64_t deadline = static_cast<std::int64_t>(Util::GetTimeMs()) + std::max(totalMs, 0);
  int got = 0;
  // The first byte may take the whole total; the gap limit applies after that.
  int wait = WaitFor(fd, POLLIN, std::max(totalMs, 0), cancelFd);
  while (wait > 0) {
    const ssize_t n = ::read(fd, bytes + got, static_cast<size_t>(count - got));
    if (n == 0) {
      if (broken) *broken = true;
      return got > 0 ? got : -1;
    }
    if (n < 0) {
      // These two errors mean no data this time, so the loop waits again instead of declaring the
      // descriptor broken.
      if (errno != EAGAIN && errno != EINTR) {
        if (broken) *broken = true;
        return got > 0 ? got : -1;
      }
    } else {
      got += static_cast<int>(n);
    }
    if (got == count || totalMs == 0) return got;
    const std::int64_t left = Remaining(deadline);
    if (left == 0) return got;
    // The shorter of gap and remaining total counts: with a total of 500 ms, a gap of 50 ms and
    // 480 ms gone, the wait is 20 ms.
    wait = WaitFor(fd, POLLIN, static_cast<int>(std::min<std::int64_t>(std::max(gapMs, 0), left)), cancelFd);
  }
  if (wait < 0 && broken) *broken = true;
  return wait < 0 && got == 0 ? -1 : got;
}

int WriteWithDeadline(int fd, const void* buffer, int count, int timeoutMs, bool isSocket) {
  const char* bytes = static_cast<const char*>(buffer);
  const std::int64_t deadline = static_cast<std::int64_t>(Util::GetTimeMs()) + std::max(timeoutMs, 0);
  int written = 0;
  while (written < count) {
    // A time-out of 0 still polls once per pass, so whatever the descriptor takes immediately is
    // written.
    const int ready = WaitWritable(fd, timeoutMs < 0 ? -1 : static_cast<int>(Remaining(deadline)));
    if (ready == 0) return written;
    if (ready < 0) return written > 0 ? written : -1;
    const size_t size = static_cast<size_t>(count - written);
    const ssize_t n =
        isSocket ? ::send(fd, bytes + written, size, MSG_NOSIGNAL) : ::write(fd, bytes + written, size);
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return written > 0 ? written : -1;
    }
    written += static_cast<int>(n);
  }
  return written;
}

}  // namespace Communication
