/*
 * Tests a queue of commands served by a worker thread: posting order, the limit on waiting
 * commands, hang reports, failing commands, release, destruction, idle polling and clearing.
 * Several tests first post a command that holds the worker and wait until it has started, so that
 * later posts are sure to stay queued and can be counted without a race. They then release it,
 * call WaitIdle and only after that read what the worker wrote. Clocks and a sleeper passed to the
 * constructor take the place of real time where a test depends on it.
 */
#include "Utils/Commands/CommandHandler.h"

#include "../Support/TestFolders.h"
#include "../Support/WaitFor.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Sleeper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using Util::CommandHandler;

namespace {

// A command that waits until the test opens its gate.
class GatedCommand : public Util::AbstractCommand {
 public:
  explicit GatedCommand(std::string name = "gated") : name_(std::move(name)) {}
  std::string GetName() const override { return name_; }
  // Sets started_ under the mutex before waiting, so a WaitStarted that comes later still sees it.
  // The wait gives the mutex up, which lets WaitStarted and Open take it, and the predicate makes
  // an Open that came first count too.
  void Execute() override {
    std::unique_lock<std::mutex> lock(mutex_);
    started_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void WaitStarted() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
  }
  void Open() {
    std::lock_guard<std::mutex> guard(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::string name_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool open_ = false;
};

// Runs until the handler's worker is asked to stop, which the handler's destructor does first.
class StopAwaitingCommand : public Util::AbstractCommand {
 public:
  std::string GetName() const override { return "stop-awaiting"; }
  void Execute() override {
    {
      // The mutex is held for the flag only. Held through the loop below, it would keep
      // WaitStarted blocked, and the test would never get to the destruction that ends the loop.
      std::lock_guard<std::mutex> guard(mutex_);
      started_ = true;
    }
    changed_.notify_all();
    while (!Util::Thread::IsCurrentRunStopRequested()) std::this_thread::yield();
  }
  void WaitStarted() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
};

// Appends its id to a vector owned by the test and can count its own destruction. The vector has
// no lock: the worker writes it, and the tests read it once the handler is idle or gone. The
// counter is optional, and null means that nothing is counted.
class CountingCommand : public Util::AbstractCommand {
 public:
  CountingCommand(std::vector<int>& order, int id, std::atomic<int>* destroyed = nullptr)
      : order_(order), id_(id), destroyed_(destroyed) {}
  ~CountingCommand() override {
    if (destroyed_) ++*destroyed_;
  }
  void Execute() override { order_.push_back(id_); }

 private:
  std::vector<int>& order_;
  int id_;
  std::atomic<int>* destroyed_;
};

TEST(CommandHandlerTest, RunsCommandsInPostingOrderAndBecomesIdle) {
  // Declared before the handler so that it outlives it: the commands keep a reference to this
  // vector, not a copy.
  std::vector<int> order;
  CommandHandler handler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(handler.Post(boost::make_shared<CountingCommand>(order, i)));
  // The worker may still be appending until this returns, so the vector must not be read earlier.
  handler.WaitIdle();
  std::vector<int> expected(20);
  for (int i = 0; i < 20; ++i) expected[i] = i;
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(handler.IsIdle());
  EXPECT_EQ(handler.GetPendingCount(), 0u);
}

TEST(CommandHandlerTest, LimitOneAcceptsTwoWaitingCommands) {
  std::vector<int> order;
  // With a limit of 1, posts are accepted while 0 or 1 commands wait and refused while 2 wait, so
  // the queue may exceed its limit by one. The running blocker is not counted as waiting.
  CommandHandler handler("Map Database Loader", 1);
  auto blocker = boost::make_shared<GatedCommand>();
  ASSERT_TRUE(handler.Post(blocker));
  blocker->WaitStarted();
  EXPECT_FALSE(handler.IsIdle());
  EXPECT_EQ(handler.GetPendingCount(), 0u);
  EXPECT_TRUE(handler.Post(boost::make_shared<CountingCommand>(order, 1)));
  EXPECT_TRUE(handler.Post(boost::make_shared<CountingCommand>(order, 2)));
  EXPECT_FALSE(handler.Post(boost::make_shared<CountingCommand>(order, 3)));
  EXPECT_EQ(handler.GetPendingCount(), 2u);
  blocker->Open();
  handler.WaitIdle();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(CommandHandlerTest, HangIsReportedFromTheHangTimeoutOnAtEveryPost) {
  // Atomic because the test thread changes it while the handler may read its clock on the worker.
  std::atomic<std::int64_t> now{50000};
  CommandHandler handler("CmdHnd_QuickTasks", 1000, [&] { return now.load(); });
  std::vector<std::string> reports;
  handler.hangListeners.Connect([&](std::string description) { reports.push_back(description); }, &reports);
  auto blocker = boost::make_shared<GatedCommand>("");
  ASSERT_TRUE(handler.Post(blocker));
  blocker->WaitStarted();
  std::vector<int> order;
  // The blocker began at 50000. Offsets 5000 and 9999 stay below the time-out and report nothing;
  // 10000 and 11000 give one report each, so the bound itself counts and a report is repeated at
  // each later post. A hang does not stop posts from being accepted.
  for (std::int64_t offset : {5000, 9999, 10000, 11000}) {
    now = 50000 + offset;
    EXPECT_TRUE(handler.Post(boost::make_shared<CountingCommand>(order, static_cast<int>(offset))));
  }
  EXPECT_EQ(reports, (std::vector<std::string>{"CmdHnd_QuickTasks:unknown", "CmdHnd_QuickTasks:unknown"}));
  EXPECT_TRUE(handler.IsHanged());
  blocker->Open();
  handler.WaitIdle();
  // The clock still stands at 61000, so it is the end of the blocker, not the time, that clears
  // the hang.
  EXPECT_FALSE(handler.IsHanged());
  EXPECT_EQ(order.size(), 4u);
}

TEST(CommandHandlerTest, ErrorHandlerThatThrowsEndsTheWorkerUntilTheNextPost) {
  struct Rethrowing : Util::AbstractCommand {
    std::string GetName() const override { return "bad"; }
    void Execute() override { throw std::runtime_error("work failed"); }
    // This second exception leaves the error handling itself, so nothing in the command stops it
    // and it ends the worker thread.
    void OnError(const std::exception& error) override { throw std::runtime_error("handler failed too"); }
  };
  // Empties the dump, so that the reports counted below come from this test alone.
  TestSupport::TakeDump();
  std::atomic<std::int64_t> now{50000};
  std::vector<int> order;
  // Counted before the handler exists, so the wait below can use it to tell when the worker thread
  // has gone.
  const std::size_t threadsBefore = TestSupport::ThreadCount();
  CommandHandler handler(Util::kLongTasksHandlerName, Util::kLongTasksLimit, [&] { return now.load(); });
  std::vector<std::string> reports;
  handler.hangListeners.Connect([&](std::string description) { reports.push_back(description); }, &reports);
  ASSERT_TRUE(handler.Post(boost::make_shared<Rethrowing>()));
  // The worker thread ends; the failed command still counts as running.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return TestSupport::ThreadCount() == threadsBefore; }));
  EXPECT_FALSE(handler.IsIdle());
  const std::string dump = TestSupport::TakeDump();
  // The one failure leaves two reports: first the structured one with the exception code, then the
  // text of the exception that OnError threw. The comparison of the two positions fixes that
  // order.
  EXPECT_EQ(TestSupport::CountReports(dump), 2) << dump;
  const std::size_t fault = dump.find(" SEH: ExceptionCode = E06D7363 (Unknown description)\n");
  const std::size_t text = dump.find(" Exception: handler failed too (Thread)\n");
  ASSERT_NE(fault, std::string::npos) << dump;
  ASSERT_NE(text, std::string::npos) << dump;
  EXPECT_LT(fault, text);
  // The next post, made once the hang time-out has passed since the failed command began,
  // reports it, then starts a new worker that serves what is queued.
  now = 50000 + CommandHandler::kHangTimeoutMs;
  ASSERT_TRUE(handler.Post(boost::make_shared<CountingCommand>(order, 1)));
  EXPECT_EQ(reports, std::vector<std::string>{"CmdHnd_LongTasks:bad"});
  handler.WaitIdle();
  EXPECT_EQ(order, std::vector<int>{1});
  // The clock has not moved since the report, so the failed command must have stopped counting as
  // running.
  EXPECT_FALSE(handler.IsHanged());
}

// Reads, as it is destroyed, how many commands still wait on its handler.
class PendingAtDestruction : public GatedCommand {
 public:
  PendingAtDestruction(CommandHandler& handler, std::uint32_t& seen) : handler_(handler), seen_(seen) {}
  // Uses the handler and the counter while being destroyed, so both must outlive the command.
  ~PendingAtDestruction() override { seen_ = handler_.GetPendingCount(); }

 private:
  CommandHandler& handler_;
  std::uint32_t& seen_;
};

TEST(CommandHandlerTest, CommandIsLetGoOnlyAfterItsSuccessorLeftTheQueue) {
  std::vector<int> order;
  // Starts at a count that the queue never reaches here, so a destructor that did not run would
  // show.
  std::uint32_t seen = 99;
  CommandHandler handler("Successor", 100);
  auto first = boost::make_shared<PendingAtDestruction>(handler, seen);
  ASSERT_TRUE(handler.Post(first));
  first->WaitStarted();
  ASSERT_TRUE(handler.Post(boost::make_shared<CountingCommand>(order, 1)));
  ASSERT_TRUE(handler.Post(boost::make_shared<CountingCommand>(order, 2)));
  // Only the worker holds the running command now, so the worker lets it go.
  PendingAtDestruction* running = first.get();
  first.reset();
  // The gate is closed until this call, so the command is still running and the raw pointer still
  // points at a live object.
  running->Open();
  handler.WaitIdle();
  // The second command had been taken and the third still waited.
  EXPECT_EQ(seen, 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(CommandHandlerTest, DestructionFinishesRunningCommandAndDropsQueuedOnes) {
  std::vector<int> order;
  std::atomic<int> destroyed{0};
  // A gated command would not do here: the test thread is inside the handler's destructor and
  // could not open the gate. This one ends on the stop request instead.
  auto blocker = boost::make_shared<StopAwaitingCommand>();
  {
    CommandHandler handler("Destroyed", 100);
    ASSERT_TRUE(handler.Post(blocker));
    blocker->WaitStarted();
    for (int i = 0; i < 5; ++i)
      ASSERT_TRUE(handler.Post(boost::make_shared<CountingCommand>(order, i, &destroyed)));
  }
  EXPECT_TRUE(order.empty());
  // The handler held the last references to the queued commands, so all 5 are destroyed by the end
  // of the scope although none was executed.
  EXPECT_EQ(destroyed, 5);
}

TEST(CommandHandlerTest, WaitIdleTestsEveryFiftyMillisecondsUntilTheHandlerIsIdle) {
  Util::ManualSleeper sleeper;
  CommandHandler handler("Polled", 100, nullptr, &sleeper);
  auto blocker = boost::make_shared<GatedCommand>();
  ASSERT_TRUE(handler.Post(blocker));
  blocker->WaitStarted();
  std::atomic<bool> returned{false};
  std::thread waiter([&] {
    handler.WaitIdle();
    returned = true;
  });
  // Three recorded pauses show that the waiter has found the handler busy again and again, so the
  // check that it has not returned means something.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return sleeper.Waits().size() >= 3; }));
  EXPECT_FALSE(returned.load());
  blocker->Open();
  // After the join the waiter adds no more pauses, so the list can be read and cleared.
  waiter.join();
  EXPECT_TRUE(handler.IsIdle());
  for (int wait : sleeper.Waits()) EXPECT_EQ(wait, 50);
  // An idle handler answers at once, without a pause.
  sleeper.Clear();
  handler.WaitIdle();
  EXPECT_TRUE(sleeper.Waits().empty());
}

TEST(CommandHandlerTest, ClearPendingDropsQueuedCommands) {
  std::vector<int> order;
  CommandHandler handler("Cleared", 100);
  auto blocker = boost::make_shared<GatedCommand>();
  ASSERT_TRUE(handler.Post(blocker));
  blocker->WaitStarted();
  for (int i = 0; i < 3; ++i) handler.Post(boost::make_shared<CountingCommand>(order, i));
  // The blocker is already running and no longer queued, so clearing leaves it alone. It still has
  // to be opened below, or WaitIdle would not return.
  handler.ClearPending();
  EXPECT_EQ(handler.GetPendingCount(), 0u);
  blocker->Open();
  handler.WaitIdle();
  EXPECT_TRUE(order.empty());
}

}  // namespace
