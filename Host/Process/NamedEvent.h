#pragma once
// A named event another process can signal: a POSIX named semaphore made exclusively by its
// owner (mode 0600, count 0) and unlinked when the owner goes, on every path. The name is given
// by the caller ("/" and a name without further "/"), so parallel tests use names of their own.

#include <chrono>
#include <string>

#include <semaphore.h>

namespace Host {
namespace Process {

class NamedEvent {
 public:
  enum class Wait { Signalled, TimedOut, Failed };

  // Created() is false when the name is invalid or already taken (errno in Error()).
  explicit NamedEvent(const std::string& name);
  ~NamedEvent();
  NamedEvent(const NamedEvent&) = delete;
  NamedEvent& operator=(const NamedEvent&) = delete;

  bool Created() const { return semaphore_ != SEM_FAILED; }
  int Error() const { return error_; }
  const std::string& Name() const { return name_; }

  // Waits at most the given time (a monotonic clock) for a signal.
  Wait WaitFor(std::chrono::milliseconds timeout);

  // What the other side does: opens the existing event and signals it once.
  static bool Signal(const std::string& name);
  static bool IsValidName(const std::string& name);

 private:
  std::string name_;
  sem_t* semaphore_ = SEM_FAILED;
  int error_ = 0;
};

}  // namespace Process
}  // namespace Host
