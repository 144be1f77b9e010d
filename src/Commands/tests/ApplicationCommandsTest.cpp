#include "Commands/ApplicationCommands.h"
#include "Commands/CommandFunctions.h"
#include "Commands/tests/CommandsTestSupport.h"

TEST_F(CommandsTest, ExitEndsTheLoopAfterItsPass) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand));
  root_->Run();  // returns once the exit command ran
  SUCCEED();
}

TEST_F(CommandsTest, MessageBoxesAndRedraws) {
  SmartPtr::SharedPtr<Commands::ShowMessageBoxCommand> box(new Commands::ShowMessageBoxCommand("Saved"));
  box->Do();
  box->SetAutoClose(3);
  box->Do();
  ASSERT_EQ(services_.boxes.size(), 2u);
  EXPECT_EQ(services_.boxes[0].text, "Saved");
  EXPECT_EQ(services_.boxes[1].kind, 1);

  gfx_->Refresh();
  root_->Redraw();
  EXPECT_FALSE(gfx_->HasInvalidatedArea());
  Commands::ExecuteCommand(CGUICommandPtr(new Commands::InvalidateAllCommand));
  EXPECT_TRUE(gfx_->HasInvalidatedArea());
  EXPECT_EQ(services_.screen.refreshes, 1);
}
