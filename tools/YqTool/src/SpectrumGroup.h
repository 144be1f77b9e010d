#pragma once
// `yq-tool spectrum`: one IF spectrum measurement of a GNSS board.
//   read <address> [--averages N] [--cable TYPE --length M] [--wait-scale F]
//     one line per band with data: band, frequency range (MHz), samples, AGC mean, input gain,
//     cable loss and level correction (dB); then the received percentage. N averages (default
//     10); the cable counts only on the external input. --wait-scale shrinks the 1 s poll.
// Exit 0 valid, 1 failed or invalid (the status text, such as "data loss", on stderr), 2 bad
// arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kSpectrumUsage;

int RunSpectrumGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
