#pragma once
// Where the RTK engine screens reach the board: the receiver object of the device manager, found
// again at every call so that a refresh never reads a receiver past a reconnect. Tests put a
// receiver of their own.

#include <functional>
#include <optional>
#include <string>

namespace WQRM {
class RtkMultiEngine;
class WQReceiver;
}  // namespace WQRM

namespace ActionScreen {

using RtkReceiverFinder = std::function<WQRM::WQReceiver*()>;

// GUI thread. Null restores the device manager's receiver.
void SetRtkReceiverFinder(RtkReceiverFinder finder);
WQRM::WQReceiver* FindRtkReceiver();
// Null without a receiver.
WQRM::RtkMultiEngine* FindRtkMultiEngine();

// The correction age of the receiver's last epoch in whole seconds (CorrectionAgeSeconds); none
// without an epoch, a solution or a correction link.
std::optional<int> LastCorrectionAge();

}  // namespace ActionScreen
