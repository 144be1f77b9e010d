#pragma once
// The wait of an automation request for the GUI thread: a kit command is posted to the kit's
// queue, and the requesting thread waits until the queue is empty, no screen is busy, injected
// input has been consumed and a barrier command posted behind everything has run.
//
// The wait has no time limit: a screen busy for a long while holds the answer until it is idle, so
// the service's next request sees what the command left. Only the host's going (the GUI loop has
// ended) ends it early. A request thread is never the GUI thread. Between two looks the request
// sleeps: what this state learns from the GUI thread (idle, a barrier run, the host going) wakes it
// at once.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "Commands/BasicCommand.h"

namespace AutoTests {

class UiBusyState {
 public:
  // The answer of a request whose wait the host's going ended.
  static constexpr const char* kWaitFailedText = "Can't wait for idle UI";

  void SetBusy();
  void SetIdle();
  bool IsBusy() const;
  // The barrier of number `barrier` has run on the GUI thread; `switching` when a screen switch
  // was still under way then (the new screen is not active yet and would miss a key).
  void SetBarrierReached(std::uint64_t barrier, bool switching = false);
  // True once the last posted barrier has run and no screen is busy; the barrier is then spent.
  // `switching` tells whether a screen switch was under way when it ran.
  bool TryPass(bool* switching = nullptr);

  // Posts the command and waits for the settled interface, however long that takes; false only
  // when the state was abandoned, and the command may then still run later.
  bool RunAndWait(const CGUICommandPtr& command);
  // How many barriers the waits have posted so far.
  std::uint64_t GetPostedBarriers() const { return postedBarrier_.load(); }
  // Shutdown: every wait under way and to come gives up at once.
  void Abandon();
  bool IsAbandoned() const { return abandoned_; }

  // The kit's queue and input media tell nobody when they change; a wait looks at them again
  // after a pause that starts at the first and doubles up to the second.
  static constexpr std::chrono::microseconds kFirstLookAgain{50};
  static constexpr std::chrono::microseconds kLastLookAgain{1000};

 private:
  // Marks a change that may end a wait and wakes the waiting request; under lock_.
  void ChangedLocked();

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::uint64_t changes_ = 0;
  bool busy_ = false;
  std::atomic<std::uint64_t> postedBarrier_{0};
  std::atomic<std::uint64_t> reachedBarrier_{0};
  bool reachedWhileSwitching_ = false;
  std::atomic<bool> abandoned_{false};
};

// Runs on the GUI thread behind everything queued before it. It reaches its busy state only
// while that is still the host's, so a barrier left in the queue at shutdown touches nothing. It
// tells whether the screen manager was still switching screens, so the wait can go on until the
// new screen is the active one.
class AutoTestBarierCommand : public ::Commands::BasicCommand {
 public:
  AutoTestBarierCommand(UiBusyState* state, std::uint64_t barrier) : state_(state), barrier_(barrier) {}
  void Execute() override;

 private:
  UiBusyState* state_;
  std::uint64_t barrier_;
};

// The busy state of the automation host (installed by the host; null without one).
void SetCurrentBusyState(UiBusyState* state);
UiBusyState* GetCurrentBusyState();
// RunAndWait on the host's busy state; false without one.
bool RunCommandAndWait(const CGUICommandPtr& command);

}  // namespace AutoTests
