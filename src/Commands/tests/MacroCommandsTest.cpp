/*
 * Tests commands that delegate to others chosen by a callback at the time of each call. The
 * callbacks capture local variables by reference, so changing a flag between two calls changes the
 * selection without rebuilding the macro. Images, captions and permission are read through the
 * macro, while log_ shows which inner command really ran.
 */
#include "Commands/CommandFunctions.h"
#include "Commands/MacroCommands.h"
#include "Commands/tests/CommandsTestSupport.h"

namespace {

// The name serves as both log entry and caption, so one string identifies the command in either
// check.
SmartPtr::SharedPtr<LoggedCommand> Make(const char* name, int image, std::vector<std::string>* log) {
  SmartPtr::SharedPtr<LoggedCommand> command(new LoggedCommand(name, log));
  command->SetImage(image);
  command->SetCaption(Localization::TranslatedText(name));
  return command;
}

}  // namespace

TEST_F(CommandsTest, DualMacroForwardsToTheSelectedCommandEachTime) {
  bool pickFirst = true;
  auto start = Make("start", 30, &log_);
  auto stop = Make("stop", 29, &log_);
  // Only stop gets a third image of its own, so the two commands show the fallback and the
  // explicit value.
  stop->SetImage3(31);
  stop->canExecute = false;
  SmartPtr::SharedPtr<Commands::DualMacroCommand> dual(
      new Commands::DualMacroCommand(start, stop, [&] { return pickFirst; }));

  EXPECT_EQ(dual->GetImage(), 30);
  // start has no third image, so its main image 30 is reported.
  EXPECT_EQ(dual->GetImage3(), 30);
  EXPECT_EQ(dual->GetCaption().Text.ToUtf8(), "start");
  EXPECT_TRUE(dual->CanExecute());
  Commands::ExecuteCommand(dual);
  EXPECT_EQ(log_, std::vector<std::string>{"start"});

  pickFirst = false;
  EXPECT_EQ(dual->GetImage2(), 29);
  EXPECT_EQ(dual->GetImage3(), 31);
  EXPECT_EQ(dual->GetCaption().Text.ToUtf8(), "stop");
  EXPECT_FALSE(dual->CanExecute());
  Commands::ExecuteCommand(dual);
  // The selected command refuses, so the log keeps its single entry from the first run.
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(CommandsTest, DualMacroNotAtOnceRunsTheSelectionOnceAfterItself) {
  bool pickFirst = true;
  SmartPtr::SharedPtr<Commands::DualMacroCommand> dual(new Commands::DualMacroCommand(
      Make("first", 1, &log_), Make("second", 2, &log_), [&] { return pickFirst; }));
  dual->SetRunAtOnce(false);

  CGUICommandHandler::Instance().AddCommand(dual);
  RunUntilIdle();
  EXPECT_EQ(log_, std::vector<std::string>{"first"});
  // A follow-up left behind would run "first" again in the second round, next to "second".
  EXPECT_TRUE(dual->GetFollowUps().empty());

  pickFirst = false;
  CGUICommandHandler::Instance().AddCommand(dual);
  RunUntilIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CommandsTest, MultiMacroShowsOneCommandAndRunsAnother) {
  auto shown = Make("shown", 40, &log_);
  auto executed = Make("executed", 41, &log_);
  int calls = 0;
  SmartPtr::SharedPtr<Commands::MultiMacroCommand> multi(new Commands::MultiMacroCommand([&] {
    ++calls;
    return Commands::MultiMacroCommand::Selection(shown, executed);
  }));
  EXPECT_EQ(multi->GetImage(), 40);
  EXPECT_EQ(multi->GetImage4(), 40);
  EXPECT_EQ(multi->GetCaption().Text.ToUtf8(), "shown");
  // Three getters were read and the selector ran three times: the choice is not cached between
  // reads.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(multi->GetLastSelection().second.get(), executed.get());

  Commands::ExecuteCommand(multi);
  EXPECT_EQ(log_, std::vector<std::string>{"executed"});

  executed->canExecute = false;
  EXPECT_FALSE(multi->CanExecute());
  // The refusals are swapped: permission follows the executed command, and the shown one has no
  // say.
  shown->canExecute = false;
  executed->canExecute = true;
  EXPECT_TRUE(multi->CanExecute());
}

TEST_F(CommandsTest, AMacroThatSelectsNothingRefusesAndShowsNothing) {
  // The selector picks the second slot, which is null, so the macro has nothing to forward to.
  SmartPtr::SharedPtr<Commands::DualMacroCommand> dual(
      new Commands::DualMacroCommand(Make("first", 1, &log_), nullptr, [] { return false; }));
  EXPECT_FALSE(dual->CanExecute());
  EXPECT_FALSE(dual->IsVisible());
  EXPECT_EQ(dual->GetImage4(), 0);
  EXPECT_TRUE(dual->GetCaption().Text.IsEmpty());
  // Running it anyway must do nothing and must not fall back to the first command.
  Commands::ExecuteCommand(dual);
  EXPECT_TRUE(log_.empty());
}
