/*
 * Tests commands that change the screen, from going back in the history to asking a question on
 * the message screen. The recording services supply the history entries and collect the switches
 * and message boxes that result. A command may fail before its switch, in which case a box with
 * the error text takes the place of the switch.
 */
#include <stdexcept>

#include "Commands/CommandFunctions.h"
#include "Commands/SwitchToScreen.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "GuiKit/Core/CGUIException.h"

using Commands::SwitchToScreen;

namespace {

// An empty type is enough, since the test compares the identity of the arguments and not their
// content.
class PointArgs : public ScreenArgs {};

}  // namespace

TEST_F(CommandsTest, BackReopensThePreviousScreenWithItsArguments) {
  auto args = std::make_shared<PointArgs>();
  // The two entries differ in screen number, which tells the single step back (5) from the double
  // one (168).
  services_.previous = {5, args};
  services_.secondPrevious = {168, nullptr};
  int callbacks = 0;
  Commands::ExecuteCommand(CGUICommandPtr(new Commands::BackScreenCommand([&] { ++callbacks; })));
  Commands::ExecuteCommand(CGUICommandPtr(new Commands::DoubleBackScreenCommand()));
  ASSERT_EQ(services_.switches.size(), 2u);
  EXPECT_EQ(services_.switches[0].screenId, 5);
  // Shared pointers compare by address, so this demands the same object and not an equal copy.
  EXPECT_EQ(services_.switches[0].args, args);
  EXPECT_EQ(services_.switches[0].mode, Commands::kBack);
  EXPECT_EQ(services_.switches[1].screenId, 168);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(CommandsTest, AFailedSwitchIsShownAndDoesNotHappen) {
  struct Case {
    std::function<void()> failure;
    std::string text;
  };
  // One case for each kind of failure: a standard exception reported with its type name, a kit
  // exception, and a thrown int that carries no text.
  const Case cases[] = {
      {[] { throw std::runtime_error("boom"); }, "SwitchToScreen::DoSwitch(): std::runtime_error\nboom\n"},
      {[] { throw CGUIException("no texture"); }, "SwitchToScreen::DoSwitch(): GUILIANI exception\nno texture\n"},
      {[] { throw 3; }, "SwitchToScreen::DoSwitch(): An unrecoverable error\n"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the size of 1 below speaks for this failure alone.
    services_.boxes.clear();
    SmartPtr::SharedPtr<SwitchToScreen> command(new SwitchToScreen(89, nullptr, Commands::kForward));
    // The callback throws before the services are asked to switch, which is why switches is still
    // empty after all three cases.
    command->SetPreSwitchCallback([&](ScreenArgs*) { c.failure(); });
    Commands::ExecuteCommand(command);
    ASSERT_EQ(services_.boxes.size(), 1u);
    EXPECT_EQ(services_.boxes[0].text, c.text);
    EXPECT_EQ(services_.boxes[0].kind, 1);
  }
  EXPECT_TRUE(services_.switches.empty());
}

TEST_F(CommandsTest, AQuestionGoesBackOnTheFirstButtonAndRunsTheCommandOnTheSecond) {
  int runs = 0;
  const CGUICommandPtr command(new CountingCommand(&runs));
  const CGUICommandPtr question = Commands::MakeQuestionCommand(command, "Delete", "Delete the map?", "No", "Yes", true);
  // The question is itself a screen switch, with its texts and commands packed into the arguments.
  auto* switchCommand = dynamic_cast<SwitchToScreen*>(question.get());
  ASSERT_NE(switchCommand, nullptr);
  EXPECT_EQ(switchCommand->GetScreenId(), Commands::kMessageScreenId);
  EXPECT_EQ(switchCommand->GetMode(), Commands::kForward);
  auto* params = dynamic_cast<Commands::MessageParameters*>(switchCommand->GetArgs().get());
  ASSERT_NE(params, nullptr);
  // The first button has no command; together with back being true it simply returns.
  EXPECT_FALSE(params->firstCommand);
  EXPECT_EQ(params->secondCommand, command);
  EXPECT_EQ(params->message, eC_String("Delete the map?"));
  EXPECT_EQ(params->secondButtonText, eC_String("Yes"));
  EXPECT_TRUE(params->back);

  CGUICommandHandler::Instance().AddCommand(question);
  RunUntilIdle();
  ASSERT_EQ(services_.switches.size(), 1u);
  // The literal pins the number behind kMessageScreenId, which the check above compares only by
  // name.
  EXPECT_EQ(services_.switches[0].screenId, 208);
  EXPECT_EQ(services_.switches[0].args.get(), params);
}

TEST_F(CommandsTest, TheButtonFormSwitchesAndRefreshesTheNewScreen) {
  Commands::ExecuteCommand(CGUICommandPtr(new Commands::SwitchToScreenCommand({190, nullptr}, Commands::kForward)));
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, 190);
  // The refresh is counted once, although the command itself names only the switch.
  EXPECT_EQ(services_.screen.refreshes, 1);
}
