#include "Utils/Timers/TimerService.h"

#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Logging/Log.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Clock.h"

#include <boost/function/function_base.hpp>

#include <chrono>

namespace Util {
namespace {

constexpr int kStartWaitMs = 1000;

std::int64_t Now() { return static_cast<std::int64_t>(GetTimeMs()); }

}  // namespace

TimerService::TimerService(const std::string& name, int toleranceMs)
    : schedule_(toleranceMs), worker_(std::make_unique<Thread>(name, this)) {}

TimerService::~TimerService() {
  worker_->RequestStop();
  Wake();
  worker_->Join(Thread::kDefaultStopTimeoutMs);
  worker_.reset();
}

void TimerService::Start() {
  worker_->Start();
  worker_->WaitForStart(kStartWaitMs);
}

bool TimerService::Stop(int timeoutMs) {
  worker_->RequestStop();
  Wake();
  return worker_->Join(timeoutMs > 0 ? timeoutMs : -1);
}

bool TimerService::IsStopRequested() { return worker_->IsStopRequested(); }

void TimerService::SetPaused(bool paused) {
  paused_ = paused;
  if (!paused) Wake();
}

bool TimerService::WaitIdle(int timeoutMs) {
  std::unique_lock<std::mutex> lock(wakeLock_);
  const auto notBusy = [this] { return !busy_.load(); };
  if (timeoutMs <= 0) {
    idle_.wait(lock, notBusy);
    return true;
  }
  return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs), notBusy);
}

bool TimerService::AddTimer(int periodMs, TimerCallback callback) {
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!schedule_.Add(periodMs, callback)) {
      Log("TimerService " + worker_->GetName() + ": refused timer period " + std::to_string(periodMs), true,
          LogDefault);
      return false;
    }
    // Re-added during a tick: its fresh registration counts from the next tick on.
    removedDuringTick_.erase(callback.owner);
  }
  Wake();
  return true;
}

void TimerService::RemoveTimer(const void* owner) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  schedule_.Remove(owner);
  if (ticking_) removedDuringTick_.insert(owner);
}

void TimerService::Run() {
  while (!worker_->IsStopRequested()) {
    if (paused_) {
      SleepFor(kIdleSleepMs);
      continue;
    }
    busy_ = true;
    const std::int64_t next = Tick(Now());
    {
      std::lock_guard<std::mutex> guard(wakeLock_);
      busy_ = false;
    }
    idle_.notify_all();
    if (next <= 0) {
      SleepFor(kIdleSleepMs);
      continue;
    }
    SleepFor(next - Now());
  }
}

std::int64_t TimerService::Tick(std::int64_t now) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const std::int64_t next = schedule_.Collect(now, scratch_);
  ticking_ = true;
  removedDuringTick_.clear();
  // Index loop: a callback may add timers, which never touches the collected list.
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    if (worker_->IsStopRequested()) break;
    if (removedDuringTick_.count(scratch_[i].owner)) continue;
    CallOne(scratch_[i]);
  }
  ticking_ = false;
  removedDuringTick_.clear();
  return next;
}

void TimerService::CallOne(const TimerCallback& callback) {
  try {
    if (callback.callback.empty()) throw boost::bad_function_call();
    callback.callback();
  } catch (const std::exception& error) {
    ReportException(std::string(error.what()) + " (timer " + worker_->GetName() + ")");
  } catch (...) {
    ReportException("Unknown exception (timer " + worker_->GetName() + ")");
  }
}

void TimerService::SleepFor(std::int64_t milliseconds) {
  std::unique_lock<std::mutex> lock(wakeLock_);
  if (milliseconds > 0) {
    wake_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                   [this] { return wakePending_ || worker_->IsStopRequested(); });
  }
  wakePending_ = false;
}

void TimerService::Wake() {
  {
    std::lock_guard<std::mutex> guard(wakeLock_);
    wakePending_ = true;
  }
  wake_.notify_all();
}

}  // namespace Util
