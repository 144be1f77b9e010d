#pragma once
// How a request handler hands its command to the GUI thread: through the host's busy state,
// answering "Can't wait for idle UI" only when the host's going ended the wait.

#include "GuiKit/Commands/CGUICommand.h"

namespace Telvarin {
class IRemoteCommandRequest;
}

namespace AutoTests {

// True when the command ran and the interface settled; otherwise the request holds the error.
bool RunOrReplyWaitFailed(Telvarin::IRemoteCommandRequest* request, const CGUICommandPtr& command);

}  // namespace AutoTests
