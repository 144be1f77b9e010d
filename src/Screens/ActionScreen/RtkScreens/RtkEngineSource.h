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

// The correction age of the receiver's last epoch in seconds: the solution's own age, else the
// age of the first correction link; none without an epoch, a solution or a correction link.
std::optional<double> LastCorrectionAge();

}  // namespace ActionScreen

namespace ActionScreen {

// Refreshes without records after which a shown engine screen orders "mu" again: other parts of
// the program may switch the board's whole output off (a port set up again, the start-up
// configuration), and the screen would otherwise stay empty until it is shown anew.
constexpr int kSilentRefreshesBeforeReorder = 3;

// Counts the refreshes without records and orders the records again after the bound.
class SilentEngineWatch {
 public:
  void Refreshed(WQRM::RtkMultiEngine& engines, bool empty);
  void Reset() { silent_ = 0; }

 private:
  int silent_ = 0;
};

}  // namespace ActionScreen
