#include "Utils/Threads/ThreadId.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace Util {

std::int32_t GetCurrentThreadId() {
  // Not cached: a forked child's thread must not report its parent's id.
  return static_cast<std::int32_t>(::syscall(SYS_gettid));
}

std::int32_t GetCurrentProcessId() { return static_cast<std::int32_t>(::getpid()); }

}  // namespace Util
