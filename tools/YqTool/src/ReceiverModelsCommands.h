#pragma once
// `yq-tool models` over the GNSS board and the power board (the settings session of the models
// group is open while they run):
//
//   cycle-slips --port ADDR --epochs N [--mode M]
//       the cycle-slip model on the board at ADDR: started (the board is asked for "SC"/"S2"),
//       N epochs, then mode M's table (one line per SNR bin: edge, satellites of the last epoch,
//       observations, epochs with satellites, slips, share %), the epoch count, the average SNR
//       and "slips: N" (the sum over the bins)
//   analyzer --port ADDR --runs N [--spectrum-only] [--combinations antenna|ibir|both|none]
//            [--passes P]
//       the environment analyzer over the board with the scripted measurement service (the
//       combination and pass-count settings written into the data folder first when given): every
//       parameter write and its answer ("set PATH VALUE ok|refused"), each new progress text,
//       "run K ok|failed", then "passes: P" and the restore at the end
//   power [--full]
//       the power-state synchronisation over the device manager's boards: the trace lines, then
//       every power and LED setting
//
// Exit 0 done, 1 refused (no board, too few epochs), 2 bad arguments.

#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

extern const char* const kReceiverModelsUsage;

bool IsReceiverModelsCommand(const std::string& word);
int RunReceiverModels(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
