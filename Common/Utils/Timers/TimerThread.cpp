#include "Utils/Timers/TimerThread.h"

#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Clock.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace Util {

struct TimerThread::Loop : public IRunnable {
  using StopCheck = std::function<bool()>;

  Loop(const std::string& threadName, int periodMs) : name(threadName), period(periodMs) {}

  void Run() override;
  bool CallListener(ITimerListener* listener, const StopCheck& stopped);
  void CallListeners(const StopCheck& stopped);
  void SleepFor(int milliseconds);

  const std::string name;
  std::atomic<int> period;
  std::recursive_mutex listenerLock;
  std::set<ITimerListener*> listeners;
};

bool TimerThread::Loop::CallListener(ITimerListener* listener, const StopCheck& stopped) {
  if (stopped()) return false;
  // What the listener throws ends the pass and, on the timer thread, the loop: the thread's own
  // guard reports it.
  listener->OnTimer();
  return true;
}

void TimerThread::Loop::CallListeners(const StopCheck& stopped) {
  // The pass walks the set itself under the listener lock: other threads' changes wait for the
  // pass, and a listener must not change the set from inside its OnTimer.
  std::lock_guard<std::recursive_mutex> guard(listenerLock);
  for (ITimerListener* listener : listeners) {
    if (!CallListener(listener, stopped)) return;
  }
}

void TimerThread::Loop::Run() {
  const StopCheck stopped = &Thread::IsCurrentRunStopRequested;
  std::int64_t elapsed = 0;
  for (;;) {
    const int periodMs = period.load();
    if (periodMs > elapsed) SleepFor(static_cast<int>(periodMs - elapsed));
    const std::int64_t start = GetPerformanceTimeMs();
    if (stopped()) return;
    CallListeners(stopped);
    if (stopped()) return;
    elapsed = static_cast<std::int32_t>(GetPerformanceTimeMs() - start);
    if (elapsed < 0) elapsed = 0;
  }
}

// A stop is seen only after the sleep: stopping waits at most one period (the router's is 1 ms).
void TimerThread::Loop::SleepFor(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

TimerThread::TimerThread(const std::string& name, int periodMs)
    : loop_(std::make_shared<Loop>(name, periodMs)), thread_(std::make_unique<Thread>(name, loop_)) {}

TimerThread::~TimerThread() {
  thread_->RequestStop();
  thread_->Join(-1);
  thread_.reset();
}

void TimerThread::AddListener(ITimerListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(loop_->listenerLock);
  loop_->listeners.insert(listener);
}

void TimerThread::RemoveListener(ITimerListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(loop_->listenerLock);
  loop_->listeners.erase(listener);
}

void TimerThread::SetPeriod(int periodMs) {
  if (periodMs < 0) return;
  loop_->period.exchange(periodMs);
}

int TimerThread::GetPeriod() const { return loop_->period.load(); }

void TimerThread::Start() { thread_->Start(); }

void TimerThread::Stop(int timeoutMs, bool abandonIfHung) {
  thread_->RequestStop();
  if (!thread_->Join(timeoutMs) && abandonIfHung) thread_->Abandon();
}

bool TimerThread::IsStopRequested() const { return thread_->IsStopRequested(); }

bool TimerThread::CallListener(ITimerListener* listener) {
  return loop_->CallListener(listener, [this] { return IsStopRequested(); });
}

void TimerThread::CallListeners() {
  loop_->CallListeners([this] { return IsStopRequested(); });
}

}  // namespace Util
