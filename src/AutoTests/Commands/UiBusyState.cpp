#include "AutoTests/Commands/UiBusyState.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"

namespace AutoTests {
namespace {

std::atomic<UiBusyState*> currentState{nullptr};

bool QueueEmpty() {
  return CGUICommandHandler::Instance().GetTimeToNextCommand() == CGUICommandHandler::NO_COMMAND_PENDING;
}

bool InputPending() {
  CGUIInputWindowsEx* media = CGUIInputWindowsEx::Instance();
  return media && media->HasPendingEvents();
}

}  // namespace

void UiBusyState::SetBusy() {
  std::lock_guard<std::mutex> guard(lock_);
  busy_ = true;
}

void UiBusyState::SetIdle() {
  std::lock_guard<std::mutex> guard(lock_);
  busy_ = false;
  ChangedLocked();
}

bool UiBusyState::IsBusy() const {
  std::lock_guard<std::mutex> guard(lock_);
  return busy_;
}

void UiBusyState::SetBarrierReached(std::uint64_t barrier, bool switching) {
  std::lock_guard<std::mutex> guard(lock_);
  reachedBarrier_ = barrier;
  reachedWhileSwitching_ = switching;
  ChangedLocked();
}

void UiBusyState::Abandon() {
  std::lock_guard<std::mutex> guard(lock_);
  abandoned_ = true;
  ChangedLocked();
}

void UiBusyState::ChangedLocked() {
  ++changes_;
  changed_.notify_all();
}

bool UiBusyState::TryPass(bool* switching) {
  std::lock_guard<std::mutex> guard(lock_);
  const std::uint64_t posted = postedBarrier_;
  if (busy_ || posted == 0 || reachedBarrier_ != posted) return false;
  reachedBarrier_ = 0;
  if (switching) *switching = reachedWhileSwitching_;
  return true;
}

bool UiBusyState::RunAndWait(const CGUICommandPtr& command) {
  using Clock = std::chrono::steady_clock;
  // Sleeps between two looks, never spins: a spinning request takes a core from the GUI thread it
  // waits for, and on a loaded machine it sees the settled interface only when the scheduler next
  // runs it. A change of this state wakes it at once; the kit's queue and input are looked at
  // again after a pause that grows from kFirstLookAgain to kLastLookAgain, so a quick command is
  // answered within microseconds of settling and a screen busy for seconds costs a thousand looks
  // a second.
  const auto waitFor = [&](auto settled) {
    std::chrono::microseconds pause = kFirstLookAgain;
    for (;;) {
      std::uint64_t seen;
      {
        std::lock_guard<std::mutex> guard(lock_);
        seen = changes_;
      }
      if (settled()) return true;
      if (abandoned_) return false;
      std::unique_lock<std::mutex> guard(lock_);
      changed_.wait_until(guard, Clock::now() + pause, [&] { return changes_ != seen; });
      pause = std::min(pause * 2, kLastLookAgain);
    }
  };
  if (abandoned_) return false;
  CGUICommandHandler::Instance().AddCommand(command);
  if (!waitFor([this] { return QueueEmpty() && !IsBusy(); })) return false;
  if (!waitFor([] { return !InputPending(); })) return false;
  // Each barrier has its own number, so one left over from a wait that gave up at shutdown cannot
  // let a later wait pass early. A switch slides over several frames of the kit's timer, after the
  // queue has emptied; the answer waits until a barrier finds it ended, so that a key sent next
  // reaches the new screen.
  for (;;) {
    const std::uint64_t barrier = ++postedBarrier_;
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new AutoTestBarierCommand(this, barrier)));
    bool switching = false;
    if (!waitFor([this, &switching] { return QueueEmpty() && TryPass(&switching); })) return false;
    if (!switching) return true;
    // The slide advances on the kit's 40 ms timer: looking again every few milliseconds is enough.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (abandoned_) return false;
  }
}

void AutoTestBarierCommand::Execute() {
  if (GetCurrentBusyState() != state_) return;
  CKP4ScreenManager* screens = CKP4ScreenManager::Instance();
  state_->SetBarrierReached(barrier_, screens != nullptr && screens->IsSwitching());
}

void SetCurrentBusyState(UiBusyState* state) { currentState = state; }
UiBusyState* GetCurrentBusyState() { return currentState; }

bool RunCommandAndWait(const CGUICommandPtr& command) {
  UiBusyState* state = currentState;
  return state && state->RunAndWait(command);
}

}  // namespace AutoTests
