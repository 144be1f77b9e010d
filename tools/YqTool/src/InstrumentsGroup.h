#pragma once
// `yq-tool instruments [--data DIR] [--port-index N] <command>`: the outside instruments' models
// (Common/ScreenModel/Instruments) on the Bluetooth virtual serial port: the port index setting of
// the data folder (or --port-index, stored) names "COM<n>", which the port map (YQ_PORT_MAP)
// turns into a device path, such as a simulator's pty.
//
//   ts-receive LAYER [--seconds N]  receives one transmission (at most N s, default 60) and saves
//                                   its points into layer index LAYER of the current map
//   ts-send LAYER                   sends the points of layer index LAYER
//   meter --seconds N               prints every distance the laser meter reads for N seconds
//
// Exit 0 done, 1 refused or failed, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kInstrumentsUsage;

int RunInstrumentsGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
