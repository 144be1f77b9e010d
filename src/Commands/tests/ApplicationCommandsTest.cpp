/*
 * Checks the application commands by their visible effects: the loop that ends, the boxes the
 * recording services collect and the area marked for redrawing.
 */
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

  // The redraw covers the main window, wherever it lies, and no more.
  auto* window = new CGUIObject(root_.get(), 10, 20, 300, 200);  // the root owns it
  services_.mainWindow = window;
  // Starts from an empty invalidated area, so the area found later comes from the command alone.
  // Its far corner is 10 + 300 = 310 and 20 + 200 = 220.
  gfx_->Refresh();
  root_->Redraw();
  EXPECT_FALSE(gfx_->HasInvalidatedArea());
  Commands::ExecuteCommand(CGUICommandPtr(new Commands::InvalidateAllCommand));
  ASSERT_TRUE(gfx_->HasInvalidatedArea());
  const CGUIRect area = gfx_->GetInvalidatedRect();
  EXPECT_EQ(area.x1, 10);
  EXPECT_EQ(area.y1, 20);
  EXPECT_EQ(area.x2, 310);
  EXPECT_EQ(area.y2, 220);
  EXPECT_EQ(services_.screen.refreshes, 1);
  // The root owns the window, so the services give up their pointer to it here.
  services_.mainWindow = nullptr;
}
