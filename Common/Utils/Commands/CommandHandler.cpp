#include "Utils/Commands/CommandHandler.h"

#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Clock.h"

#include <chrono>

namespace Util {
namespace {

constexpr int kWorkerWakeMs = 1000;

std::int64_t SteadyMs() { return static_cast<std::int64_t>(GetTimeMs()); }

}  // namespace

CommandHandler::CommandHandler(const std::string& name, int limit, Clock clock)
    : limit_(limit),
      clock_(clock ? std::move(clock) : Clock(&SteadyMs)),
      worker_(std::make_unique<Thread>(name, this)) {
  worker_->Start();
}

CommandHandler::~CommandHandler() {
  worker_->RequestStop();
  Wake();
  worker_->Join(-1);
  worker_.reset();
}

const std::string& CommandHandler::GetName() const { return worker_->GetName(); }

bool CommandHandler::Post(const boost::shared_ptr<AbstractCommand>& command) {
  if (IsHanged()) {
    std::string description;
    {
      std::lock_guard<std::mutex> guard(lock_);
      description = currentDescription_;
    }
    hangListeners.Invoke(description);
  }
  if (!worker_->IsRunning()) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      running_ = false;
      currentStart_ = 0;
    }
    worker_->Start();
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The limit is passed only after limit + 1 commands wait.
    if (static_cast<long long>(queue_.size()) > limit_) return false;
    queue_.push_back(command);
  }
  Wake();
  return true;
}

std::uint32_t CommandHandler::GetPendingCount() {
  std::lock_guard<std::mutex> guard(lock_);
  return static_cast<std::uint32_t>(queue_.size());
}

bool CommandHandler::IsIdle() {
  std::lock_guard<std::mutex> guard(lock_);
  return !running_ && queue_.empty();
}

void CommandHandler::WaitIdle() {
  std::unique_lock<std::mutex> lock(lock_);
  idle_.wait(lock, [this] { return !running_ && queue_.empty(); });
}

void CommandHandler::ClearPending() {
  std::list<boost::shared_ptr<AbstractCommand>> dropped;
  {
    std::lock_guard<std::mutex> wakeGuard(wakeLock_);
    wakePending_ = false;
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    dropped.swap(queue_);
  }
  idle_.notify_all();
}

bool CommandHandler::IsHanged() {
  if (worker_->IsStopRequested()) return false;
  std::lock_guard<std::mutex> guard(lock_);
  if (!running_) return false;
  return clock_() - currentStart_ >= kHangTimeoutMs;
}

void CommandHandler::Run() {
  WaitForWork(kWorkerWakeMs);
  while (!worker_->IsStopRequested()) {
    boost::shared_ptr<AbstractCommand> command = TakeNext();
    if (!command) {
      WaitForWork(kWorkerWakeMs);
      continue;
    }
    if (worker_->IsStopRequested()) {
      FinishCommand();
      return;
    }
    const std::string name = command->GetName();
    const std::string description = GetName() + ":" + (name.empty() ? std::string("unknown") : name);
    {
      std::lock_guard<std::mutex> guard(lock_);
      currentStart_ = clock_();
      currentDescription_ = description;
    }
    RunOne(command, description);
    FinishCommand();
  }
}

boost::shared_ptr<AbstractCommand> CommandHandler::TakeNext() {
  std::lock_guard<std::mutex> guard(lock_);
  if (queue_.empty()) return nullptr;
  boost::shared_ptr<AbstractCommand> command = queue_.front();
  queue_.pop_front();
  // Counted as running from here on, so the handler never looks idle between the take and the run.
  running_ = true;
  currentStart_ = clock_();
  return command;
}

void CommandHandler::RunOne(const boost::shared_ptr<AbstractCommand>& command,
                            const std::string& description) {
  // Only an exception thrown by the command's own OnError gets here; the worker goes on.
  try {
    command->Run();
  } catch (const std::exception& error) {
    ReportException(std::string(error.what()) + " (" + description + ")");
  } catch (...) {
    ReportException("Unknown exception (" + description + ")");
  }
}

void CommandHandler::FinishCommand() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    running_ = false;
    currentStart_ = 0;
  }
  idle_.notify_all();
}

void CommandHandler::WaitForWork(int timeoutMs) {
  std::unique_lock<std::mutex> lock(wakeLock_);
  wake_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                 [this] { return wakePending_ || worker_->IsStopRequested(); });
  wakePending_ = false;
}

void CommandHandler::Wake() {
  {
    std::lock_guard<std::mutex> guard(wakeLock_);
    wakePending_ = true;
  }
  wake_.notify_one();
}

}  // namespace Util
