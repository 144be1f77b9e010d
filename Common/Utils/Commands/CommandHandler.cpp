#include "Utils/Commands/CommandHandler.h"

#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Clock.h"
#include "Utils/Time/Sleeper.h"

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>

namespace Util {
namespace {

constexpr int kWorkerWakeMs = 1000;
// There is no idle event: WaitIdle looks again after this pause.
constexpr int kIdlePollMs = 50;

std::int64_t SteadyMs() { return static_cast<std::int64_t>(GetTimeMs()); }

}  // namespace

struct CommandHandler::Queue : public IRunnable {
  Queue(const std::string& handlerName, int postLimit, Clock now)
      : name(handlerName), limit(postLimit), clock(std::move(now)) {}

  void Run() override;
  boost::shared_ptr<AbstractCommand> TakeNext();
  void WaitForWork(int timeoutMs);
  void Wake();
  void FinishCommand();

  const std::string name;
  std::mutex lock;
  std::list<boost::shared_ptr<AbstractCommand>> commands;
  const int limit;
  bool running = false;
  std::int64_t currentStart = 0;
  std::string currentDescription;
  const Clock clock;
  std::mutex wakeLock;
  std::condition_variable wake;
  bool wakePending = false;
};

CommandHandler::CommandHandler(const std::string& name, int limit, Clock clock, ISleeper* sleeper)
    : queue_(std::make_shared<Queue>(name, limit, clock ? std::move(clock) : Clock(&SteadyMs))),
      worker_(std::make_unique<Thread>(name, queue_)),
      sleeper_(sleeper != nullptr ? *sleeper : DefaultSleeper()) {
  worker_->Start();
}

CommandHandler::~CommandHandler() {
  queue_->Wake();
  worker_->RequestStop();
  worker_->Join(-1);
  worker_.reset();
  // Queued commands are released here, without running, unless a run that outlived a join still
  // holds the queue.
  std::lock_guard<std::mutex> guard(queue_->lock);
  queue_->commands.clear();
}

const std::string& CommandHandler::GetName() const { return worker_->GetName(); }

bool CommandHandler::Post(const boost::shared_ptr<AbstractCommand>& command) {
  if (IsHanged()) {
    std::string description;
    {
      std::lock_guard<std::mutex> guard(queue_->lock);
      description = queue_->currentDescription;
    }
    hangListeners.Invoke(description);
  }
  if (!worker_->IsRunning()) {
    {
      std::lock_guard<std::mutex> guard(queue_->lock);
      queue_->running = false;
      queue_->currentStart = 0;
    }
    worker_->Start();
  }
  {
    std::lock_guard<std::mutex> guard(queue_->lock);
    // The limit is passed only after limit + 1 commands wait.
    if (static_cast<long long>(queue_->commands.size()) > queue_->limit) return false;
    queue_->commands.push_back(command);
  }
  queue_->Wake();
  return true;
}

std::uint32_t CommandHandler::GetPendingCount() {
  std::lock_guard<std::mutex> guard(queue_->lock);
  return static_cast<std::uint32_t>(queue_->commands.size());
}

bool CommandHandler::IsIdle() {
  std::lock_guard<std::mutex> guard(queue_->lock);
  return !queue_->running && queue_->commands.empty();
}

void CommandHandler::WaitIdle() {
  while (!IsIdle()) sleeper_.SleepMs(kIdlePollMs);
}

void CommandHandler::ClearPending() {
  std::list<boost::shared_ptr<AbstractCommand>> dropped;
  {
    std::lock_guard<std::mutex> wakeGuard(queue_->wakeLock);
    queue_->wakePending = false;
  }
  {
    std::lock_guard<std::mutex> guard(queue_->lock);
    dropped.swap(queue_->commands);
  }
}

bool CommandHandler::IsHanged() {
  if (worker_->IsStopRequested()) return false;
  std::lock_guard<std::mutex> guard(queue_->lock);
  if (!queue_->running) return false;
  return queue_->clock() - queue_->currentStart >= kHangTimeoutMs;
}

void CommandHandler::Queue::Run() {
  WaitForWork(kWorkerWakeMs);
  // Held across the loop: a command is let go only once its successor has been taken off the
  // queue (or the queue was found empty), and always on this thread.
  boost::shared_ptr<AbstractCommand> command;
  while (!Thread::IsCurrentRunStopRequested()) {
    command = TakeNext();
    if (!command) {
      WaitForWork(kWorkerWakeMs);
      continue;
    }
    if (Thread::IsCurrentRunStopRequested()) {
      FinishCommand();
      return;
    }
    const std::string commandName = command->GetName();
    const std::string description = name + ":" + (commandName.empty() ? std::string("unknown") : commandName);
    {
      std::lock_guard<std::mutex> guard(lock);
      currentStart = clock();
      currentDescription = description;
    }
    // A command passes its own failures to OnError; what OnError throws ends this run, and the
    // thread reports it. The command stays counted as running: the next Post applies the hang
    // test to it, then starts the worker again for the commands still queued.
    command->Run();
    FinishCommand();
  }
}

boost::shared_ptr<AbstractCommand> CommandHandler::Queue::TakeNext() {
  std::lock_guard<std::mutex> guard(lock);
  if (commands.empty()) return nullptr;
  boost::shared_ptr<AbstractCommand> command = commands.front();
  commands.pop_front();
  // Counted as running from here on, so the handler never looks idle between the take and the run.
  running = true;
  currentStart = clock();
  return command;
}

void CommandHandler::Queue::FinishCommand() {
  std::lock_guard<std::mutex> guard(lock);
  running = false;
  currentStart = 0;
}

void CommandHandler::Queue::WaitForWork(int timeoutMs) {
  std::unique_lock<std::mutex> hold(wakeLock);
  wake.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                [this] { return wakePending || Thread::IsCurrentRunStopRequested(); });
  wakePending = false;
}

void CommandHandler::Queue::Wake() {
  {
    std::lock_guard<std::mutex> guard(wakeLock);
    wakePending = true;
  }
  wake.notify_one();
}

}  // namespace Util
