/*
 * Checks the order, timing and thread in which posted commands run. The commands write their names
 * to a log, Step runs one turn of the loop, and the log is then compared with the expected order.
 * Hooks inside the commands let a test post, throw or look at the queue in the middle of a run.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "KitTestSupport.h"

namespace {

class LogCommand : public CGUICommand {
 public:
  LogCommand(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void Do() override {
    log_->push_back(name_);
    // Called after the name is logged, so a command whose hook throws still shows up in the log.
    if (onDo) onDo();
  }
  std::function<void()> onDo;

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

CGUICommandPtr Make(const std::string& name, std::vector<std::string>* log) {
  return new LogCommand(name, log);
}

}  // namespace

using CommandTest = KitTest;

TEST_F(CommandTest, QueueRunsInPostingOrderAndAnswers1000WhenEmpty) {
  std::vector<std::string> log;
  auto& handler = CGUICommandHandler::Instance();
  EXPECT_EQ(handler.GetTimeToNextCommand(), CGUICommandHandler::NO_COMMAND_PENDING);
  EXPECT_EQ(CGUICommandHandler::NO_COMMAND_PENDING, 1000);
  handler.AddCommand(Make("a", &log));
  handler.AddCommand(Make("b", &log));
  // A null command must be ignored: the log below holds only the two real ones.
  handler.AddCommand(nullptr);
  EXPECT_NE(handler.GetTimeToNextCommand(), 1000);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(handler.GetTimeToNextCommand(), 1000);
}

TEST_F(CommandTest, ACommandCountsAsPendingWhileItRuns) {
  std::vector<std::string> log;
  // Starts at -1, a value the handler is not expected to give, so the check also fails when the
  // hook did not run.
  int seenWhileRunning = -1;
  auto* command = new LogCommand("a", &log);
  command->onDo = [&] { seenWhileRunning = CGUICommandHandler::Instance().GetTimeToNextCommand(); };
  CGUICommandHandler::Instance().AddCommand(command);
  Step();
  EXPECT_EQ(seenWhileRunning, 0);
}

TEST_F(CommandTest, CommandsPostedByACommandRunInTheNextTurn) {
  std::vector<std::string> log;
  auto* first = new LogCommand("first", &log);
  first->onDo = [&] { CGUICommandHandler::Instance().AddCommand(Make("second", &log)); };
  CGUICommandHandler::Instance().AddCommand(first);
  Step();
  // Checked between the two turns, to show that a command posted during a turn does not join the
  // batch already running.
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CommandTest, FollowUpsRunAfterAQueuedCommandAndRunOnceEntriesGo) {
  std::vector<std::string> log;
  // Held by a pointer of the test's own, because the command is queued twice and its follow-ups
  // are read after the runs.
  CGUICommandPtr main = Make("main", &log);
  main->AddFollowUp(Make("once", &log), true);
  main->AddFollowUp(Make("always", &log), false);
  main->AddFollowUp(nullptr, true);
  ASSERT_EQ(main->GetFollowUps().size(), 2u);

  CGUICommandHandler::Instance().AddCommand(main);
  Step();
  CGUICommandHandler::Instance().AddCommand(main);
  Step();
  // The first turn gives main, once, always. The run-once entry is then gone, so the second turn
  // adds only main and always.
  EXPECT_EQ(log, (std::vector<std::string>{"main", "once", "always", "main", "always"}));
  ASSERT_EQ(main->GetFollowUps().size(), 1u);
  EXPECT_FALSE(main->GetFollowUps()[0].runOnce);

  log.clear();
  main->Do();  // run directly: no follow-ups
  EXPECT_EQ(log, (std::vector<std::string>{"main"}));
}

TEST_F(CommandTest, AFollowUpAddedDuringDoRunsOnceAfterIt) {
  std::vector<std::string> log;
  auto* main = new LogCommand("main", &log);
  // Keeps the command alive after the queue has let go of it, since main is still used through the
  // raw pointer below.
  CGUICommandPtr keep(main);
  main->onDo = [&] { main->AddFollowUp(Make("chosen", &log), true); };
  CGUICommandHandler::Instance().AddCommand(keep);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"main", "chosen"}));
  EXPECT_TRUE(main->GetFollowUps().empty());
}

TEST_F(CommandTest, AThrowingCommandIsLoggedSkipsItsFollowUpsAndTheQueueGoesOn) {
  std::vector<std::string> log;
  auto* bad = new LogCommand("bad", &log);
  bad->onDo = [] { throw std::runtime_error("boom"); };
  bad->AddFollowUp(Make("after-bad", &log), true);
  CGUICommandHandler::Instance().AddCommand(bad);
  CGUICommandHandler::Instance().AddCommand(Make("next", &log));
  Step();
  // The follow-up "after-bad" must be missing, while the command queued behind the failed one
  // still runs in the same turn.
  EXPECT_EQ(log, (std::vector<std::string>{"bad", "next"}));
  auto entries = trace_->Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("boom"), std::string::npos);
  EXPECT_EQ(CGUICommandHandler::Instance().GetTimeToNextCommand(), 1000);
}

TEST_F(CommandTest, ACommandPostedFromAWorkerRunsOnTheLoopThreadAndWakesTheWait) {
  root_->SetMaxWaitMs(5000);  // a wait that only a wake-up can cut short
  std::vector<std::string> log;
  std::thread::id ranOn;
  auto* command = new LogCommand("posted", &log);
  command->onDo = [&] { ranOn = std::this_thread::get_id(); };
  CGUICommandPtr keep(command);

  std::atomic<bool> turnOver{false};
  std::thread worker([&] {
    // Post in the middle of the wait (or give up once the turn is over, so a failure cannot hang).
    while (!source_->IsWaiting() && !turnOver) std::this_thread::yield();
    CGUICommandHandler::Instance().AddCommand(keep);
  });
  auto start = std::chrono::steady_clock::now();
  Step();  // the event wait ends when the command arrives; the command phase runs it
  auto elapsed = std::chrono::steady_clock::now() - start;
  // Must come before the join: a worker that did not see the wait leaves its loop only on this
  // flag, and the join would otherwise hang.
  turnOver = true;
  worker.join();

  EXPECT_EQ(log, (std::vector<std::string>{"posted"}));
  // The test thread is the loop thread here, because it is the one that calls Step.
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // The limit lies well below the 5000 ms wait, so a missed wake-up fails, yet leaves a slow
  // machine some room.
  EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
}

TEST_F(CommandTest, AWakeUpBeforeTheWaitIsNotLost) {
  root_->SetMaxWaitMs(5000);
  // Posted from another thread while the loop is not waiting: the next turn must not wait.
  std::vector<std::string> log;
  // The thread is joined before Step, so the command is surely queued before the turn begins.
  std::thread([&] { CGUICommandHandler::Instance().AddCommand(Make("early", &log)); }).join();
  auto start = std::chrono::steady_clock::now();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"early"}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
}
