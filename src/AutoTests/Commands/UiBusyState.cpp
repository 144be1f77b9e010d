#include "AutoTests/Commands/UiBusyState.h"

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
}

bool UiBusyState::IsBusy() const {
  std::lock_guard<std::mutex> guard(lock_);
  return busy_;
}

void UiBusyState::SetBarrierReached(std::uint64_t barrier, bool switching) {
  std::lock_guard<std::mutex> guard(lock_);
  reachedBarrier_ = barrier;
  reachedWhileSwitching_ = switching;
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
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitLimitMs_.load());
  // Polls with a bare yield: the answer leaves as soon as the GUI thread has settled, at the price
  // of keeping the request's own thread busy while it waits.
  const auto waitFor = [&](auto settled) {
    while (!settled()) {
      if (abandoned_ || Clock::now() >= deadline) return false;
      std::this_thread::yield();
    }
    return true;
  };
  if (abandoned_) return false;
  CGUICommandHandler::Instance().AddCommand(command);
  if (!waitFor([this] { return QueueEmpty() && !IsBusy(); })) return false;
  if (!waitFor([] { return !InputPending(); })) return false;
  // Each barrier has its own number, so one left over from a wait that gave up cannot let a
  // later wait pass early. A switch slides over several frames of the kit's timer, after the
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
    if (abandoned_ || Clock::now() >= deadline) return false;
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
