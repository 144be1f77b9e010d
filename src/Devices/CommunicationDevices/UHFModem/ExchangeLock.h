#pragma once
// The modem's exchange lock: re-entrant for the thread that holds it, so an operation that runs
// another operation's exchange inside its own (a format switch that sets the data-port mode)
// keeps the port to itself. An unlock from a thread that does not hold it is ignored, so a
// caller's stray end of an exchange cannot free the port under another thread.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace UhfDevice {

class ExchangeLock {
 public:
  void lock();
  bool try_lock();
  void unlock();
  bool HeldByThisThread();

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  std::thread::id owner_;
  int depth_ = 0;
};

}  // namespace UhfDevice
