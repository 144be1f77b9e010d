#include "Utils/Timers/TimerThread.h"

#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Clock.h"

#include <chrono>
#include <vector>

namespace Util {

TimerThread::TimerThread(const std::string& name, int periodMs)
    : period_(periodMs), thread_(std::make_unique<Thread>(name, this)) {}

TimerThread::~TimerThread() {
  thread_->RequestStop();
  Wake();
  thread_->Join(-1);
  thread_.reset();
}

void TimerThread::AddListener(ITimerListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(listenerLock_);
  listeners_.insert(listener);
}

void TimerThread::RemoveListener(ITimerListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(listenerLock_);
  listeners_.erase(listener);
}

void TimerThread::SetPeriod(int periodMs) {
  if (periodMs < 0) return;
  period_.exchange(periodMs);
}

void TimerThread::Start() { thread_->Start(); }

bool TimerThread::Stop(int timeoutMs, bool abandonIfHung) {
  thread_->RequestStop();
  Wake();
  if (thread_->Join(timeoutMs)) return true;
  if (abandonIfHung) thread_->Abandon();
  return false;
}

bool TimerThread::IsStopRequested() const { return thread_->IsStopRequested(); }

bool TimerThread::CallListener(ITimerListener* listener) {
  if (IsStopRequested()) return false;
  try {
    listener->OnTimer();
  } catch (const std::exception& error) {
    ReportException(std::string(error.what()) + " (timer " + thread_->GetName() + ")");
  } catch (...) {
    ReportException("Unknown exception (timer " + thread_->GetName() + ")");
  }
  return true;
}

void TimerThread::CallListeners() {
  std::lock_guard<std::recursive_mutex> guard(listenerLock_);
  // The pass walks a copy, so listeners that change the set from inside OnTimer do not disturb it;
  // each is looked up again so that one removed meanwhile is not called.
  const std::vector<ITimerListener*> pass(listeners_.begin(), listeners_.end());
  for (ITimerListener* listener : pass) {
    if (!listeners_.count(listener)) continue;
    if (!CallListener(listener)) return;
  }
}

void TimerThread::Run() {
  std::int64_t elapsed = 0;
  for (;;) {
    const int period = period_.load();
    if (period > elapsed) SleepFor(static_cast<int>(period - elapsed));
    const std::int64_t start = GetPerformanceTimeMs();
    if (IsStopRequested()) return;
    CallListeners();
    if (IsStopRequested()) return;
    elapsed = static_cast<std::int32_t>(GetPerformanceTimeMs() - start);
    if (elapsed < 0) elapsed = 0;
  }
}

void TimerThread::SleepFor(int milliseconds) {
  std::unique_lock<std::mutex> lock(wakeLock_);
  wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return IsStopRequested(); });
}

void TimerThread::Wake() {
  { std::lock_guard<std::mutex> guard(wakeLock_); }
  wake_.notify_all();
}

}  // namespace Util
