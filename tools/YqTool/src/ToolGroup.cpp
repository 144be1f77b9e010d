/*
 * Holds the table of command groups and sends a command line to the one it names. RunTool compares
 * the first argument with each group's name and returns that group's exit code. Without arguments,
 * or with an unknown name, it prints every group's usage to err and returns 2.
 */
#include "ToolGroup.h"

#include "AntennaGroup.h"
#include "CameraGroup.h"
#include "CoGoGroup.h"
#include "CsGroup.h"
#include "MediaGroup.h"
#include "DevicesGroup.h"
#include "FnGroup.h"
#include "GuidanceGroup.h"
#include "HelpDeskGroup.h"
#include "HydroGroup.h"
#include "InstrumentsGroup.h"
#include "KeyboardGroup.h"
#include "MapsGroup.h"
#include "ModelsGroup.h"
#include "NetGroup.h"
#include "NetServeTool.h"
#include "ReceiverGroup.h"
#include "ScreensGroup.h"
#include "SpectrumGroup.h"
#include "SurfaceGroup.h"
#include "UpdateGroup.h"

namespace YqTool {

// The table is built on the first call and shared afterwards. Its order is the order of the usage
// list, and names must be unique because RunTool stops at the first match.
const std::vector<ToolGroup>& ToolGroups() {
  static const std::vector<ToolGroup> groups = {
      {"antenna", kAntennaUsage, &RunAntennaGroup},
      {"camera", kCameraUsage, &RunCameraGroup},
      {"cogo", kCoGoUsage, &RunCoGoGroup},
      {"media", kMediaUsage, &RunMediaGroup},
      {"cs", kCsUsage, &RunCsGroup},
      {"devices", kDevicesUsage, &RunDevicesGroup},
      {"fn", kFnUsage, &RunFnGroup},
      {"guidance", kGuidanceUsage, &RunGuidanceGroup},
      {"helpdesk", kHelpDeskUsage, &RunHelpDeskGroup},
      {"hydro", kHydroUsage, &RunHydroGroup},
      {"instruments", kInstrumentsUsage, &RunInstrumentsGroup},
      {"keyboard", kKeyboardUsage, &RunKeyboardGroup},
      {"maps", kMapsUsage, &RunMapsGroup},
      {"models", kModelsUsage, &RunModelsGroup},
      {"net", kNetUsage, &RunNetTool},
      {"receiver", kReceiverUsage, &RunReceiverGroup},
      {"screens", kScreensUsage, &RunScreensGroup},
      {"spectrum", kSpectrumUsage, &RunSpectrumGroup},
      {"surface", kSurfaceUsage, &RunSurfaceGroup},
      {"update", kUpdateUsage, &RunUpdateGroup},
  };
  return groups;
}

int RunTool(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!args.empty()) {
    for (const ToolGroup& group : ToolGroups()) {
      // The group's name is cut off, so args[0] inside a group is its subcommand: "surface info
      // FILE" reaches RunSurfaceGroup as "info", "FILE".
      if (args[0] == group.name) return group.run(Arguments(args.begin() + 1, args.end()), out, err);
    }
  }
  err << "usage: yq-tool <group> ...\n";
  for (const ToolGroup& group : ToolGroups()) err << "  " << group.usage << "\n";
  return 2;
}

}  // namespace YqTool
