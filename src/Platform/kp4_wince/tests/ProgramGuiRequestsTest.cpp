// The status controllers' GUI requests: posted to the kit's queue only while attached, and the
// input lock answered without input media.
#include <gtest/gtest.h>

#include "Core/Controllers/ControllerSeams.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Platform/kp4_wince/ProgramGuiRequests.h"

namespace {

TEST(ProgramGuiRequestsTest, RequestsReachTheQueueOnlyWhileAttached) {
  CGUICommandHandler& queue = CGUICommandHandler::Instance();
  queue.RemoveAllCommands();
  {
    AppStartup::ProgramGuiRequests requests;
    EXPECT_EQ(Core::GetGuiRequests(), nullptr);
    requests.PostExit();
    requests.PostShowMessageBox(L"hot");
    EXPECT_FALSE(queue.HasPendingCommands()) << "before the GUI root exists";

    requests.Attach();
    EXPECT_EQ(Core::GetGuiRequests(), &requests);
    requests.PostSwitchToScreen(353, 1);
    requests.PostInvalidateAll();
    EXPECT_TRUE(queue.HasPendingCommands());
    queue.RemoveAllCommands();
    // No input media in this process: never locked, and locking does nothing.
    requests.SetInputLocked(true);
    EXPECT_FALSE(requests.IsInputLocked());

    requests.Detach();
    EXPECT_EQ(Core::GetGuiRequests(), nullptr);
    requests.PostExit();
    EXPECT_FALSE(queue.HasPendingCommands()) << "after the GUI root went";
    requests.Attach();
  }
  EXPECT_EQ(Core::GetGuiRequests(), nullptr) << "the end of the object uninstalls it";
  queue.RemoveAllCommands();
}

}  // namespace
