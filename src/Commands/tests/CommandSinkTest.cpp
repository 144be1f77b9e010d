/*
 * Checks two paths through an installed command sink: a button's screen switch stored as a
 * command, and an exception from guarded control code that ends in a switch to the message screen.
 */
#include <stdexcept>

#include "Commands/CommandSink.h"
#include "Commands/SwitchToScreen.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Controls/BottomLine/BottomLineButtons.h"

class CommandSinkTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    SetCommandSink(&sink_);
  }
  void TearDown() override {
    // The sink dies with the fixture, so the global pointer is cleared first.
    SetCommandSink(nullptr);
    CommandsTest::TearDown();
  }

  Commands::CommandSink sink_;
};

TEST_F(CommandSinkTest, SwitchToScreenSetsASwitchWithEmptyArguments) {
  BottomLineButton button;
  button.shown = false;
  button.SetSwitchToScreen(168, 2);
  auto* command = dynamic_cast<Commands::SwitchToScreen*>(button.command.get());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetScreenId(), 168);
  EXPECT_EQ(command->GetMode(), 2);
  EXPECT_EQ(command->GetArgs(), nullptr);
  EXPECT_TRUE(button.shown);
}

TEST_F(CommandSinkTest, AControlsExceptionReachesTheMessageScreen) {
  RunControlGuarded([] { throw std::runtime_error("tick failed"); });
  // Drains pending work before the recorded switches are read.
  RunUntilIdle();
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, Commands::kMessageScreenId);
}
