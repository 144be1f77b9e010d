#pragma once
// The board messages the RTK flag statistics are built from ("sc", "s2", "s3", "SC", "S2" of the
// board's own format), added to or removed from the command port's epoch message set.

#include "ReceiverServices/ReceiverManager.h"

namespace WQRM {

MessageList RtkFlagMessageList(double periodSeconds);
// The manager's AddMessages (on) or RemoveMessages (off) result.
int SwitchRtkFlagMessages(ReceiverManager& manager, bool on);

}  // namespace WQRM
