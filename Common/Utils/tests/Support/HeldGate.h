#pragma once
// Holds a thread inside a call until the test lets it go: the held thread calls Enter, the test
// waits with WaitEntered until it is inside, checks what must not happen meanwhile, then Release.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace TestSupport {

class HeldGate {
 public:
  // Marks the caller as inside, then blocks until Release.
  void Enter() {
    std::unique_lock<std::mutex> hold(lock_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(hold, [this] { return released_; });
  }
  void WaitEntered() {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [this] { return entered_; });
  }
  void Release() {
    std::lock_guard<std::mutex> hold(lock_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool released_ = false;
};

// Runs `action` on a thread of its own while the gate holds its caller, and releases the gate;
// true when the action ended only after the release. A short look while held cannot prove that
// the action waits, but an action that does not wait is caught on almost every run.
template <class Action>
bool WaitsForRelease(HeldGate& gate, Action action) {
  std::atomic<bool> done{false};
  std::thread runner([&] {
    action();
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const bool endedWhileHeld = done.load();
  gate.Release();
  runner.join();
  return !endedWhileHeld && done.load();
}

}  // namespace TestSupport
