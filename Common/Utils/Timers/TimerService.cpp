#include "Utils/Timers/TimerService.h"

#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Clock.h"
#include "Utils/Timers/TimerSchedule.h"

#include <boost/function/function_base.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Util {
namespace {

constexpr int kStartWaitMs = 1000;
constexpr int kIdlePollMs = 10;

std::int64_t Now() { return static_cast<std::int64_t>(GetTimeMs()); }

}  // namespace

struct TimerService::Loop : public IRunnable {
  using StopCheck = std::function<bool()>;

  Loop(const std::string& serviceName, int toleranceMs) : name(serviceName), schedule(toleranceMs) {}

  void Run() override;
  std::int64_t Tick(std::int64_t now, const StopCheck& stopped);
  void SleepFor(std::int64_t milliseconds);
  void Wake();

  const std::string name;
  std::recursive_mutex lock;
  TimerSchedule schedule;
  std::vector<TimerCallback> scratch;
  std::atomic<bool> paused{false};
  std::atomic<std::uint64_t> pausedPasses{0};
  std::atomic<bool> busy{false};
  std::mutex wakeLock;
  std::condition_variable wake;
  bool wakePending = false;
};

void TimerService::Loop::Run() {
  const StopCheck stopped = &Thread::IsCurrentRunStopRequested;
  while (!stopped()) {
    if (paused) {
      ++pausedPasses;
      SleepFor(kIdleSleepMs);
      continue;
    }
    busy = true;
    // A callback's exception ends the worker (the thread reports it); WaitIdle returns all the
    // same.
    struct TickEnd {
      std::atomic<bool>& busy;
      ~TickEnd() { busy = false; }
    };
    std::int64_t next = 0;
    {
      TickEnd end{busy};
      next = Tick(Now(), stopped);
    }
    if (next <= 0) {
      SleepFor(kIdleSleepMs);
      continue;
    }
    SleepFor(next - Now());
  }
}

std::int64_t TimerService::Loop::Tick(std::int64_t now, const StopCheck& stopped) {
  std::lock_guard<std::recursive_mutex> guard(lock);
  const std::int64_t next = schedule.Collect(now, scratch);
  // Index loop: a callback may add timers, which never touches the collected list. What a callback
  // changes counts from the next tick; the callbacks collected for this one are all called.
  for (std::size_t i = 0; i < scratch.size(); ++i) {
    if (stopped()) break;
    if (scratch[i].callback.empty()) throw boost::bad_function_call();
    scratch[i].callback();
  }
  return next;
}

void TimerService::Loop::SleepFor(std::int64_t milliseconds) {
  std::unique_lock<std::mutex> guard(wakeLock);
  if (milliseconds > 0) {
    wake.wait_for(guard, std::chrono::milliseconds(milliseconds),
                  [this] { return wakePending || Thread::IsCurrentRunStopRequested(); });
  }
  wakePending = false;
}

void TimerService::Loop::Wake() {
  {
    std::lock_guard<std::mutex> guard(wakeLock);
    wakePending = true;
  }
  wake.notify_all();
}

TimerService::TimerService(const std::string& name, int toleranceMs)
    : loop_(std::make_shared<Loop>(name, toleranceMs)), worker_(std::make_unique<Thread>(name, loop_)) {}

TimerService::~TimerService() {
  worker_->RequestStop();
  loop_->Wake();
  worker_->Join(Thread::kDefaultStopTimeoutMs);
  worker_.reset();
}

void TimerService::Start() {
  worker_->Start();
  worker_->WaitForStart(kStartWaitMs);
}

bool TimerService::Stop(int timeoutMs) {
  RequestStop();
  return worker_->Join(timeoutMs > 0 ? timeoutMs : -1);
}

void TimerService::RequestStop() {
  worker_->RequestStop();
  loop_->Wake();
}

bool TimerService::IsStopRequested() { return worker_->IsStopRequested(); }

// A resume does not wake the worker: it goes on ticking when its present paused second ends.
void TimerService::SetPaused(bool paused) { loop_->paused = paused; }

std::uint64_t TimerService::GetPausedPasses() const { return loop_->pausedPasses.load(); }

bool TimerService::WaitIdle(int timeoutMs) {
  const std::uint64_t start = GetTimeMs();
  while (loop_->busy.load()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kIdlePollMs));
    if (timeoutMs > 0 && GetTimeMs() - start > static_cast<std::uint64_t>(timeoutMs)) return false;
  }
  return true;
}

void TimerService::AddTimer(int periodMs, TimerCallback callback) {
  // A period of 0 or less is not registered: the grid step divides by it. The worker is not
  // woken: the new timer is first called when its present sleep ends (at the earliest due time
  // of the others, or after the idle second), so a registration never costs the other timers an
  // extra wake-up.
  std::lock_guard<std::recursive_mutex> guard(loop_->lock);
  loop_->schedule.Add(periodMs, callback);
}

void TimerService::RemoveTimer(const void* owner) {
  std::lock_guard<std::recursive_mutex> guard(loop_->lock);
  loop_->schedule.Remove(owner);
}

std::int64_t TimerService::Tick(std::int64_t now) {
  return loop_->Tick(now, [this] { return worker_->IsStopRequested(); });
}

}  // namespace Util
