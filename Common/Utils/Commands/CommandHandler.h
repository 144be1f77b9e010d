#pragma once
// A first-in first-out queue of commands served by one named worker thread: callers post and
// return at once; the worker runs the commands one after another. A command that has run for the
// hang time-out (10 000 ms) or longer is reported to the hang listeners at the next Post.
//
// The program's handlers: "CmdHnd_QuickTasks" (limit 1000) and "CmdHnd_LongTasks" (limit 100).

#include "Utils/Commands/DelegateList.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Threads/IRunnable.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace Util {

class Thread;

constexpr const char* kQuickTasksHandlerName = "CmdHnd_QuickTasks";
constexpr int kQuickTasksLimit = 1000;
constexpr const char* kLongTasksHandlerName = "CmdHnd_LongTasks";
constexpr int kLongTasksLimit = 100;

class CommandHandler : public ICommandHandler, public virtual IRunnable {
 public:
  static constexpr int kHangTimeoutMs = 10000;
  // Milliseconds of a monotonic clock; tests pass their own.
  using Clock = std::function<std::int64_t()>;

  // Starts the worker. A post is refused once more than `limit` commands wait.
  CommandHandler(const std::string& name, int limit, Clock clock = nullptr);
  // Lets the running command finish; queued commands are released without running.
  ~CommandHandler() override;

  bool Post(const boost::shared_ptr<AbstractCommand>& command) override;
  std::uint32_t GetPendingCount() override;
  bool IsIdle() override;
  bool IsBusy() { return !IsIdle(); }
  void WaitIdle() override;
  void ClearPending();

  int GetHangTimeout() const { return kHangTimeoutMs; }
  bool IsHanged();
  const std::string& GetName() const;

  void Run() override;

  // Called with "<handler name>:<command name>" of a command that runs too long.
  DelegateList<std::string> hangListeners;

 private:
  boost::shared_ptr<AbstractCommand> TakeNext();
  void WaitForWork(int timeoutMs);
  void Wake();
  void RunOne(const boost::shared_ptr<AbstractCommand>& command, const std::string& description);
  void FinishCommand();

  std::mutex lock_;
  std::list<boost::shared_ptr<AbstractCommand>> queue_;
  int limit_;
  bool running_ = false;
  std::int64_t currentStart_ = 0;
  std::string currentDescription_;
  Clock clock_;
  std::mutex wakeLock_;
  std::condition_variable wake_;
  bool wakePending_ = false;
  std::condition_variable idle_;
  std::unique_ptr<Thread> worker_;
};

}  // namespace Util
