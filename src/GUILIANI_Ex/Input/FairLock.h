#pragma once
// A lock served in the order it was asked for (a ticket lock). The input media's turn holds it
// through its wait for window input; a thread that asks meanwhile gets it as soon as that turn
// ends, before the GUI thread's next turn, so it waits at most one wait.

#include <condition_variable>
#include <cstdint>
#include <mutex>

class FairLock {
 public:
  void lock() {
    std::unique_lock<std::mutex> guard(mutex_);
    const std::uint64_t ticket = next_++;
    turn_.wait(guard, [&] { return serving_ == ticket; });
  }
  // Threads holding or waiting for the lock.
  std::uint64_t Queued() {
    std::lock_guard<std::mutex> guard(mutex_);
    return next_ - serving_;
  }
  void unlock() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      ++serving_;
    }
    turn_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable turn_;
  std::uint64_t next_ = 0;
  std::uint64_t serving_ = 0;
};
