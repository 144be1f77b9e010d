/*
 * Carries firmware traffic over a file descriptor with a write loop and a read guarded by poll,
 * while port control falls to the stub base; the descriptor is used but never closed here.
 */
#pragma once
// The program's end of a pty pair as a firmware line (tests and benchmarks).

#include "LineStub.h"

#include <poll.h>
#include <unistd.h>

namespace FirmwareTest {

class PtyLine final : public LineStub {
 public:
  explicit PtyLine(int fd) : fd_(fd) {}
  int Write(const void* data, int count, int) override {
    int done = 0;
    while (done < count) {
      const ssize_t n = ::write(fd_, static_cast<const char*>(data) + done, static_cast<std::size_t>(count - done));
      if (n <= 0) return done;
      done += static_cast<int>(n);
    }
    return done;
  }
  int Read(void* buffer, int count, int timeoutMs) override {
    pollfd p{fd_, POLLIN, 0};
    // A negative time-out becomes 1000 ms, because poll would take it as a wait without end.
    if (::poll(&p, 1, timeoutMs < 0 ? 1000 : timeoutMs) <= 0 || !(p.revents & POLLIN)) return 0;
    const ssize_t n = ::read(fd_, buffer, static_cast<std::size_t>(count));
    return n > 0 ? static_cast<int>(n) : 0;
  }

 private:
  int fd_;
};

}  // namespace FirmwareTest
