#include "Utils/Threads/Thread.h"

#include "Utils/Diagnostics/CrashHandler.h"
#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Threads/ThreadId.h"
#include "Utils/Threads/ThreadPriority.h"

#include <boost/thread/exceptions.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace Util {

struct Thread::Control {
  std::mutex lock;
  std::condition_variable changed;
  std::atomic<int> state{Idle};
  bool starting = false;
  // True while no run of the current generation is between its creation and its very end.
  bool exited = true;
  // Counts the runs; a run that is no longer current (it was abandoned) leaves the state alone.
  std::atomic<unsigned> generation{0};
  int priority = ThreadPriority::Normal;
  int threadId = 0;
  std::string name;
  std::shared_ptr<IRunnable> body;
};

namespace {

using Control = Thread::Control;

// The run that the calling thread executes, so that a run that was abandoned sees a stop request
// from then on (its object may already start a new run).
thread_local const Control* t_control = nullptr;
thread_local unsigned t_generation = 0;

void RunBody(IRunnable* body) {
  try {
    if (body) body->Run();
  } catch (const std::exception& error) {
    ReportThrownAsStructured();
    Thread::ReportException(error.what());
  } catch (...) {
    ReportThrownAsStructured();
    Thread::ReportException("Unknown exception");
  }
}

// Returns false when the start was cancelled by a stop request.
bool EnterRun(Control& control, unsigned generation) {
  std::lock_guard<std::mutex> guard(control.lock);
  if (control.generation != generation) return false;
  control.starting = false;
  control.threadId = GetCurrentThreadId();
  if (control.priority != ThreadPriority::Normal) ApplyThreadPriority(control.threadId, control.priority);
  const bool cancelled = control.state.load() == Thread::StopRequested;
  control.state = cancelled ? Thread::Finished : Thread::Running;
  control.changed.notify_all();
  return !cancelled;
}

void LeaveRun(Control& control, unsigned generation) {
  std::lock_guard<std::mutex> guard(control.lock);
  if (control.generation != generation) return;
  control.state = Thread::Finished;
  control.changed.notify_all();
}

void Entry(std::shared_ptr<Control> control, unsigned generation) {
  t_control = control.get();
  t_generation = generation;
  {
    SetCurrentThreadName(control->name);
    AlternateSignalStack signalStack;
    ThreadStatistics::Instance().RegisterCurrentThread(control->name);
    const std::shared_ptr<IRunnable> keepAlive = control->body;
    if (EnterRun(*control, generation)) {
      RunBody(keepAlive.get());
      LeaveRun(*control, generation);
    }
    ThreadStatistics::Instance().UnregisterCurrentThread();
  }
  std::lock_guard<std::mutex> guard(control->lock);
  t_control = nullptr;
  if (control->generation != generation) return;
  control->threadId = 0;
  control->exited = true;
  control->changed.notify_all();
}

constexpr int kStartPollMs = 10;

// The start wait: polls every 10 ms while the start is pending (or, with waitWhileIdle, while no
// start came), counting 10 ms a sleep. False only when the counted wait passed the time-out, so
// with a time-out that is a multiple of 10 it never fails.
bool PollForStart(Control& control, int timeoutMs, bool waitWhileIdle) {
  int counted = 0;
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(control.lock);
      if (!control.starting && !(waitWhileIdle && control.state.load() == Thread::Idle)) break;
    }
    if (timeoutMs >= 0 && counted >= timeoutMs) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kStartPollMs));
    counted += kStartPollMs;
  }
  return timeoutMs < 0 || counted <= timeoutMs;
}

bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, int timeoutMs,
               const std::function<bool()>& done) {
  if (timeoutMs < 0) {
    changed.wait(lock, done);
    return true;
  }
  return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
}

}  // namespace

Thread::Thread(const std::string& name, std::shared_ptr<IRunnable> body)
    : control_(std::make_shared<Control>()), name_(name) {
  control_->name = name;
  control_->body = std::move(body);
}

Thread::~Thread() {
  {
    std::lock_guard<std::mutex> guard(control_->lock);
    if (control_->state == Running || control_->starting) control_->state = StopRequested;
  }
  // From the thread's own body the join waits out the stop time-out and fails; the run is then
  // given up like any other that outlives it.
  if (!Join(stopTimeoutMs_)) Abandon();
}

void Thread::Start() {
  std::unique_lock<std::mutex> lock(control_->lock);
  const int state = control_->state;
  if ((state != Idle && state != Finished) || control_->starting) return;
  control_->starting = true;
  // A finished run is at most a few instructions from its end; take it down before the next.
  control_->changed.wait(lock, [this] { return control_->exited; });
  if (thread_.joinable()) thread_.join();
  const unsigned generation = ++control_->generation;
  control_->exited = false;
  try {
    thread_ = std::thread(&Entry, control_, generation);
  } catch (const std::system_error& error) {
    control_->starting = false;
    control_->exited = true;
    // Callers catch the threading library's resource error, whatever made the creation fail.
    throw boost::thread_resource_error(error.code().value(), error.what());
  } catch (...) {
    control_->starting = false;
    control_->exited = true;
    throw;
  }
}

void Thread::RequestStop() {
  std::lock_guard<std::mutex> guard(control_->lock);
  if (control_->state == Running || control_->starting) control_->state = StopRequested;
}

bool Thread::IsStopRequested() const {
  if (t_control == control_.get() && t_generation != control_->generation) return true;
  return control_->state == StopRequested;
}

bool Thread::IsCurrentRunStopRequested() {
  const Control* control = t_control;
  if (!control) return false;
  return t_generation != control->generation || control->state == StopRequested;
}

bool Thread::IsRunning() const { return control_->state == Running; }

Thread::State Thread::GetState() const { return static_cast<State>(control_->state.load()); }

bool Thread::Join(int timeoutMs) {
  std::unique_lock<std::mutex> lock(control_->lock);
  const auto ended = [this] { return control_->exited && !control_->starting; };
  if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) {
    // A thread never ends while it waits for itself: without a limit that would be a hang.
    if (timeoutMs < 0) return false;
    WaitUntil(lock, control_->changed, timeoutMs, [] { return false; });
    return false;
  }
  const int state = control_->state.load();
  if ((state == Idle || state == Finished) && !control_->starting) {
    // At most a few instructions from its very end.
    control_->changed.wait(lock, ended);
    if (thread_.joinable()) thread_.join();
    return true;
  }
  lock.unlock();
  if (!PollForStart(*control_, timeoutMs, false)) return false;
  lock.lock();
  // The join has the whole time-out again, after the start wait.
  if (!WaitUntil(lock, control_->changed, timeoutMs, ended)) return false;
  if (thread_.joinable()) thread_.join();
  return true;
}

bool Thread::WaitForStart(int timeoutMs) {
  {
    std::lock_guard<std::mutex> guard(control_->lock);
    // Without a limit, a thread that was never started would be waited for for ever.
    if (timeoutMs < 0 && !control_->starting && control_->state.load() == Idle) return true;
  }
  return PollForStart(*control_, timeoutMs, true);
}

void Thread::Abandon() {
  std::lock_guard<std::mutex> guard(control_->lock);
  if (thread_.joinable()) thread_.detach();
  ++control_->generation;
  control_->state = Finished;
  control_->starting = false;
  control_->exited = true;
  control_->threadId = 0;
  control_->changed.notify_all();
}

void Thread::SetPriority(int priority) {
  std::lock_guard<std::mutex> guard(control_->lock);
  control_->priority = priority;
  if (control_->threadId != 0) ApplyThreadPriority(control_->threadId, priority);
}

int Thread::GetPriority() const {
  std::lock_guard<std::mutex> guard(control_->lock);
  return control_->priority;
}

const std::string& Thread::GetName() const { return name_; }

std::string Thread::GetCallStack() const {
  std::string report;
  std::lock_guard<std::mutex> guard(control_->lock);
  if (control_->threadId == 0 || control_->threadId != GetCurrentThreadId()) return report;
  return GetCallStackReport(report, control_->threadId);
}

void Thread::SetStopTimeout(int timeoutMs) { stopTimeoutMs_ = timeoutMs; }

void Thread::ReportException(const std::string& text) {
  ThreadStatistics::Instance().Dump("Exception: " + text + " (Thread)");
}

void Thread::ReportSeh(const SehRecord& record) { ReportStructuredException(record); }

}  // namespace Util
