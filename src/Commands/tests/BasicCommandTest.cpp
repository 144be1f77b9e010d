/*
 * Checks how commands run under ExecuteCommand and the command queue: the screen refresh after a
 * successful run, the guard that turns an exception into a report, and the order of follow-ups. An
 * exception is dumped while its command runs, but the report on the message screen is queued and
 * appears in a later pass. The tests therefore use Step to look at the state in between and
 * RunUntilIdle to let queued reports and follow-ups run.
 */
#include <stdexcept>

#include "Commands/CommandFunctions.h"
#include "Commands/ApplicationCommands.h"
#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Commands/tests/CommandsTestSupport.h"

using Commands::ExecuteCommand;

TEST_F(CommandsTest, RunsWhenItCanAndRefreshesTheScreenAfter) {
  SmartPtr::SharedPtr<LoggedCommand> command(new LoggedCommand("work", &log_));
  ExecuteCommand(command);
  EXPECT_EQ(log_, std::vector<std::string>{"work"});
  EXPECT_EQ(services_.screen.refreshes, 1);

  // A command that can't execute is skipped whole: neither its work nor the refresh happens, so
  // both counts stay at 1.
  command->canExecute = false;
  ExecuteCommand(command);
  EXPECT_EQ(log_.size(), 1u);
  EXPECT_EQ(services_.screen.refreshes, 1);
}

TEST_F(CommandsTest, WithoutScreenServicesNothingIsRefreshed) {
  Commands::SetScreenServices(nullptr);
  SmartPtr::SharedPtr<LoggedCommand> command(new LoggedCommand("work", &log_));
  ExecuteCommand(command);
  EXPECT_EQ(log_.size(), 1u);
  EXPECT_EQ(services_.screen.refreshes, 0);
}

TEST_F(CommandsTest, AnExceptionIsDumpedReportedAndStopsAtTheCommand) {
  SmartPtr::SharedPtr<LoggedCommand> command(new LoggedCommand("work", &log_));
  command->throwText = "disk gone";
  CGUICommandHandler::Instance().AddCommand(command);
  Step();  // runs the command; the report is posted for the next pass

  // The text is in the dump twice on the way through the queue, against once in the tests that
  // call ExecuteCommand or the report function directly. No refresh is counted, as the work didn't
  // finish.
  EXPECT_EQ(CountInDump("Unhandled exception: disk gone"), 2);
  EXPECT_EQ(services_.screen.refreshes, 0);
  EXPECT_TRUE(services_.switches.empty());  // shown after the current pass

  RunUntilIdle();
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, Commands::kMessageScreenId);
  EXPECT_EQ(services_.switches[0].mode, Commands::kForward);
  auto* report = dynamic_cast<Commands::MessageParameters*>(services_.switches[0].args.get());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->caption.ToUtf8(), "Unhandled exception");
  EXPECT_EQ(report->message.ToUtf8(), "std::runtime_error: disk gone");
  EXPECT_EQ(report->firstButtonText.ToUtf8(), "Switch to Home Screen");
  EXPECT_EQ(report->secondButtonText.ToUtf8(), "Close Application");
  EXPECT_TRUE(report->back);
  auto* home = dynamic_cast<Commands::SwitchToScreen*>(report->firstCommand.get());
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetScreenId(), Commands::kHomeScreenId);
  EXPECT_NE(dynamic_cast<Commands::ExitCommand*>(report->secondCommand.get()), nullptr);
  // The trace must stay free of the exception; the dump is where it is looked for.
  for (const auto& entry : trace_->Entries()) EXPECT_EQ(entry.find("exception"), std::string::npos) << entry;
}

TEST_F(CommandsTest, AnythingElseThrownIsReportedAsUnknown) {
  // An int has no what(), so the report falls back to a fixed type and text, and the 42 is lost.
  SmartPtr::SharedPtr<Commands::DelegatedCommand> command(new Commands::DelegatedCommand([] { throw 42; }));
  ExecuteCommand(command);
  RunUntilIdle();
  ASSERT_EQ(services_.switches.size(), 1u);
  auto* report = dynamic_cast<Commands::MessageParameters*>(services_.switches[0].args.get());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->message.ToUtf8(), "std::exception: Unknown exception");
  EXPECT_EQ(CountInDump("Unhandled exception: Unknown exception"), 1);
}

TEST_F(CommandsTest, AReportWithoutScreenServicesIsDumpedAndGoesNowhere) {
  Commands::SetScreenServices(nullptr);
  Commands::ReportUnhandledException(std::logic_error("late"));
  EXPECT_EQ(CountInDump("Unhandled exception: late"), 1);
  RunUntilIdle();  // the switch finds no screen manager
  EXPECT_TRUE(services_.switches.empty());
}

TEST_F(CommandsTest, ImagesFallBackToTheFirstWhereTheButtonsAskSo) {
  SmartPtr::SharedPtr<LoggedCommand> command(new LoggedCommand("c", &log_));
  command->SetImage(885);
  EXPECT_EQ(command->GetImage2(), 0);
  EXPECT_EQ(command->GetImage3(), 0);
  // GetImage4 falls back to the first image by itself. Images 2 and 3 give 0 until they are set,
  // and the OrDefault helpers supply 885 for them.
  EXPECT_EQ(command->GetImage4(), 885);
  EXPECT_EQ(Commands::GetImage2OrDefault(*command), 885);
  EXPECT_EQ(Commands::GetImage3OrDefault(*command), 885);
  command->SetImage2(17);
  command->SetImage3(18);
  command->SetImage4(19);
  EXPECT_EQ(Commands::GetImage2OrDefault(*command), 17);
  EXPECT_EQ(Commands::GetImage3OrDefault(*command), 18);
  EXPECT_EQ(Commands::GetImage4OrDefault(*command), 19);
}

TEST_F(CommandsTest, FollowUpsRunOnlyFromTheQueue) {
  SmartPtr::SharedPtr<LoggedCommand> command(new LoggedCommand("main", &log_));
  Commands::AddFollowUpCommand(*command, CGUICommandPtr(new LoggedCommand("after", &log_)));
  // A null follow-up is ignored, so the list keeps its one entry.
  Commands::AddFollowUpCommandIfAny(*command, nullptr);
  ASSERT_EQ(command->GetFollowUps().size(), 1u);

  Commands::CallCommandDo(command);
  EXPECT_EQ(log_, std::vector<std::string>{"main"});

  // Queued twice, the command brings its follow-up each time, and that runs before the next queued
  // command. The first "main" in the log is from the direct call above, which ran no follow-up.
  CGUICommandHandler::Instance().AddCommand(command);
  CGUICommandHandler::Instance().AddCommand(command);
  RunUntilIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"main", "main", "after", "main", "after"}));
}

TEST_F(CommandsTest, DelegatesRunWithAndWithoutTheGuard) {
  int runs = 0;
  SmartPtr::SharedPtr<Commands::DelegatedCommand> delegated(new Commands::DelegatedCommand([&] { ++runs; }));
  ExecuteCommand(delegated);
  EXPECT_EQ(services_.screen.refreshes, 1);

  // This one runs its function without the guard, so no refresh follows and the count stays at 1.
  CGUICommandPtr plain(new Commands::ObsoleteDelegatedCommand([&] { ++runs; }));
  ExecuteCommand(plain);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(services_.screen.refreshes, 1);

  // Commands with an empty function are allowed and leave the run count alone.
  ExecuteCommand(CGUICommandPtr(new Commands::DelegatedCommand(nullptr)));
  ExecuteCommand(CGUICommandPtr(new Commands::CommandWithHandler()));
  EXPECT_EQ(runs, 2);
}
