/*
 * Checks the bottom line's button records without building a bar: how commands make a hidden
 * button shown, how they chain, and what two copies of a record share. Commands put into the
 * handler run while RunUntilIdle works off the queue, so the log is compared after that call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Controls/BottomLine/BottomLineButtons.h"
#include "GuiKit/tests/KitTestSupport.h"

namespace {

class CallingCommand : public CGUICommand {
 public:
  CallingCommand() = default;
  explicit CallingCommand(std::function<void()> work) : work_(std::move(work)) {}
  void Do() override {
    // A default-constructed command holds an empty std::function, and calling that would throw.
    if (work_) work_();
  }

 private:
  std::function<void()> work_;
};

}  // namespace

class BottomLineButtonsTest : public KitTest {};

TEST_F(BottomLineButtonsTest, CommandsShowTheButtonAndChainAfterEachOther) {
  std::vector<std::string> log;
  BottomLineButton button;
  button.shown = false;
  button.SetCommand(nullptr);
  EXPECT_FALSE(button.shown);
  button.AddCommand(CGUICommandPtr(new CallingCommand([&] { log.push_back("first"); })));
  EXPECT_TRUE(button.shown);
  button.AddCommand(CGUICommandPtr(new CallingCommand([&] { log.push_back("added"); })));
  // Adding null leaves the chain intact: the log still ends up as first, added.
  button.AddCommand(nullptr);

  CGUICommandHandler::Instance().AddCommand(button.command);
  RunUntilIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));

  // Hidden again, so that the check below sees the effect of the second command alone.
  button.shown = false;
  button.SetSecondCommand(CGUICommandPtr(new CallingCommand()));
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
  record.right.SetCommand(CGUICommandPtr(new CallingCommand()));
  BottomLineButtons copy = record;
  copy.SetFirstOption(true);
  EXPECT_EQ(copy.right.command, record.right.command);
  EXPECT_EQ(copy.right.GetImageId(), 18);
  EXPECT_FALSE(record.firstOption);
}

TEST_F(BottomLineButtonsTest, WithoutACommandSinkASwitchIsNoCommand) {
  BottomLineButton button;
  button.shown = false;
  button.SetSwitchToScreen(168, 2);
  // The test sets up no command sink, so the switch neither creates a command nor reveals the
  // button.
  EXPECT_EQ(button.command, nullptr);
  EXPECT_FALSE(button.shown);
}
