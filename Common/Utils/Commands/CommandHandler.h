#pragma once
// A first-in first-out queue of commands served by one named worker thread: callers post and
// return at once; the worker runs the commands one after another. A command that has run for the
// hang time-out (10 000 ms) or longer is reported to the hang listeners at the next Post.
//
// The program's handlers: "CmdHnd_QuickTasks" (limit 1000) and "CmdHnd_LongTasks" (limit 100).

#include "Utils/Commands/DelegateList.h"
#include "Utils/Commands/ICommandHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Util {

class ISleeper;
class Thread;

constexpr const char* kQuickTasksHandlerName = "CmdHnd_QuickTasks";
constexpr int kQuickTasksLimit = 1000;
constexpr const char* kLongTasksHandlerName = "CmdHnd_LongTasks";
constexpr int kLongTasksLimit = 100;

class CommandHandler : public ICommandHandler {
 public:
  static constexpr int kHangTimeoutMs = 10000;
  // Milliseconds of a monotonic clock; tests pass their own.
  using Clock = std::function<std::int64_t()>;

  // Starts the worker. A post is refused once more than `limit` commands wait. WaitIdle sleeps
  // on `sleeper` between its tests (the real one when none is given).
  CommandHandler(const std::string& name, int limit, Clock clock = nullptr, ISleeper* sleeper = nullptr);
  // Lets the running command finish; queued commands are released without running.
  ~CommandHandler() override;

  bool Post(const boost::shared_ptr<AbstractCommand>& command) override;
  std::uint32_t GetPendingCount() override;
  bool IsIdle() override;
  bool IsBusy() { return !IsIdle(); }
  // Tests IsIdle every 50 ms until it holds; no time-out.
  void WaitIdle() override;
  void ClearPending();

  int GetHangTimeout() const { return kHangTimeoutMs; }
  bool IsHanged();
  const std::string& GetName() const;

  // Called with "<handler name>:<command name>" of a command that runs too long.
  DelegateList<std::string> hangListeners;

  // The queue and the worker's body: shared with the run, so a run that outlives this object
  // touches nothing that was freed.
  struct Queue;

 private:
  std::shared_ptr<Queue> queue_;
  std::unique_ptr<Thread> worker_;
  ISleeper& sleeper_;
};

}  // namespace Util
