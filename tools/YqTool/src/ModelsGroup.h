#pragma once
// `yq-tool models <subcommand>`: the screen models over the settings of a data folder (the
// folder of YQ_DATA_DIR, or the one given with --data DIR before the subcommand).
//
//   filter show              every custom setting of the shapes filter, then the criteria it fills
//   filter set ID VALUE      writes one of them (full id or its key, "_sortProperty"), stored
//                            as the filter screens store it, then shows the filter
//   media --mode 0|1         what the view/listen model lists: 0 pictures, 1 recordings
//   xyz ..., point ...       the point models (PointModelsCommands.h)
//   cycle-slips ..., analyzer ..., power ...
//                            the receiver and power models (ReceiverModelsCommands.h)
//
// Exit 0 done, 1 refused, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kModelsUsage;

int RunModelsGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
