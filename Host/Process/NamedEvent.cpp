#include "Process/NamedEvent.h"

#include <fcntl.h>
#include <time.h>

#include <cerrno>

namespace Host {
namespace Process {

bool NamedEvent::IsValidName(const std::string& name) {
  return name.size() > 1 && name.size() < 250 && name.front() == '/' && name.find('/', 1) == std::string::npos;
}

NamedEvent::NamedEvent(const std::string& name) : name_(name) {
  if (!IsValidName(name)) {
    error_ = EINVAL;
    return;
  }
  semaphore_ = sem_open(name.c_str(), O_CREAT | O_EXCL, 0600, 0);
  if (semaphore_ == SEM_FAILED) error_ = errno;
}

NamedEvent::~NamedEvent() {
  if (semaphore_ == SEM_FAILED) return;
  sem_close(semaphore_);
  sem_unlink(name_.c_str());
}

NamedEvent::Wait NamedEvent::WaitFor(std::chrono::milliseconds timeout) {
  if (semaphore_ == SEM_FAILED) return Wait::Failed;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  const long long nanoseconds = deadline.tv_nsec + static_cast<long long>(timeout.count() % 1000) * 1000000LL;
  deadline.tv_sec += static_cast<time_t>(timeout.count() / 1000 + nanoseconds / 1000000000LL);
  deadline.tv_nsec = static_cast<long>(nanoseconds % 1000000000LL);
  for (;;) {
    if (sem_clockwait(semaphore_, CLOCK_MONOTONIC, &deadline) == 0) return Wait::Signalled;
    if (errno == EINTR) continue;
    error_ = errno;
    return errno == ETIMEDOUT ? Wait::TimedOut : Wait::Failed;
  }
}

bool NamedEvent::Signal(const std::string& name) {
  if (!IsValidName(name)) return false;
  sem_t* semaphore = sem_open(name.c_str(), 0);
  if (semaphore == SEM_FAILED) return false;
  const bool posted = sem_post(semaphore) == 0;
  sem_close(semaphore);
  return posted;
}

}  // namespace Process
}  // namespace Host
