#include <gtest/gtest.h>

#include <vector>

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "GuiKit/tests/KitTestSupport.h"

class BottomLineButtonsTest : public KitTest {};

TEST_F(BottomLineButtonsTest, CommandsShowTheButtonAndChainAfterEachOther) {
  std::vector<std::string> log;
  BottomLineButton button;
  button.shown = false;
  button.SetCommand(nullptr);
  EXPECT_FALSE(button.shown);
  button.AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([&] { log.push_back("first"); })));
  EXPECT_TRUE(button.shown);
  button.AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([&] { log.push_back("added"); })));
  button.AddCommand(nullptr);

  CGUICommandHandler::Instance().AddCommand(button.command);
  RunUntilIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));

  button.shown = false;
  button.SetSecondCommand(CGUICommandPtr(new Commands::CommandWithHandler()));
  EXPECT_TRUE(button.shown);
}

TEST_F(BottomLineButtonsTest, RecordsAreValuesThatShareTheirCommands) {
  BottomLineButtons record;
  EXPECT_FALSE(record.firstOption);
  EXPECT_TRUE(record.secondOption);
  record.left.caption = "Back";
  record.left.imageId = BottomLineButton::kNoImage;
  EXPECT_EQ(record.left.GetImageId(), 0);
  record.right.imageId = 18;
  record.right.SetCommand(CGUICommandPtr(new Commands::CommandWithHandler()));
  BottomLineButtons copy = record;
  copy.SetFirstOption(true);
  EXPECT_EQ(copy.right.command, record.right.command);
  EXPECT_EQ(copy.right.GetImageId(), 18);
  EXPECT_FALSE(record.firstOption);
}

TEST_F(BottomLineButtonsTest, SwitchToScreenSetsASwitchWithEmptyArguments) {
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
