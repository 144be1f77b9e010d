#include "Utils/Threads/ManualResetEvent.h"

#include "Utils/Threads/GuidString.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace Util {

void HandleHolder::Close() {
  if (!IsValid()) return;
  ::close(handle_);
  handle_ = -1;
}

// An eventfd that is written once and never read: it stays readable, which is the signalled state.
ManualResetEvent::ManualResetEvent()
    : holder_(std::make_shared<HandleHolder>(::eventfd(0, EFD_CLOEXEC))), name_(NewGuidString()) {}

void ManualResetEvent::Wait() const { Wait(-1); }

bool ManualResetEvent::Wait(int timeoutMs) const {
  if (!holder_->IsValid()) return true;
  pollfd ready{holder_->Get(), POLLIN, 0};
  int result = 0;
  do {
    result = ::poll(&ready, 1, timeoutMs);
  } while (result < 0 && errno == EINTR);
  return result > 0;
}

void ManualResetEvent::Set() const {
  if (!holder_->IsValid()) return;
  const std::uint64_t one = 1;
  if (::write(holder_->Get(), &one, sizeof one) < 0) {
    // The counter cannot overflow from single increments in practice; nothing else can fail here.
  }
}

bool ManualResetEvent::IsSet() const { return Wait(0); }

}  // namespace Util
