/*
 * Moves bytes between descriptors and strings. Reading drains a non-blocking descriptor until it
 * would block; writing retries after partial writes and waits only when there is no room.
 */
#include "Channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace GnssSim {

bool ReadAvailable(int fd, std::string& bytes) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
      continue;
    }
    // End of stream; bytes read before it stay appended although the result is false.
    if (got == 0) return false;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

std::size_t WriteWithin(int fd, const std::string& bytes, int timeoutMs, bool socket) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE, and works only on
    // sockets.
    const ssize_t wrote = socket ? ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL)
                                 : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
      continue;
    }
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, timeoutMs) == 1) continue;
    }
    break;
  }
  return done;
}

}  // namespace GnssSim
