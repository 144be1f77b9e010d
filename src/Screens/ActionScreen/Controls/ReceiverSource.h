#pragma once
// Where the tiles read the board: the receiver link of the screen models. Every value comes from
// the receiver's last epoch (or the survey's last solution); no tile asks the board anything, so
// a refresh never waits on it.

#include <memory>

#include "ScreenModel/Receiver/ReceiverLink.h"

namespace ActionScreen {

// GUI thread. The device manager's receiver unless a test or the benchmark put another.
SCREEN_MODEL::IReceiverLink& GetReceiverLink();
// Null restores the device manager's receiver.
void SetReceiverLink(std::shared_ptr<SCREEN_MODEL::IReceiverLink> link);

}  // namespace ActionScreen
