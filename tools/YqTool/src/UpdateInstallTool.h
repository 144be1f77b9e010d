#pragma once
// `yq-tool update apps|check|install|remove-installed`: the software manager, the application
// manager and the check for updates driven from outside over the device roots and the
// repository, as the program runs them.
//
//   apps                  the seven kinds and the ids this device kind hands out ("-": none)
//   check                 the check for updates against the service (--endpoint, --ca); prints
//                         the applications with installed and stored versions and "updates N"
//   install [--kind K]... installs what the repository holds ready (only the given kinds);
//                         prints the events; exit 1 when any step reported an error
//   remove-installed      removes the stored versions that are installed; prints what is left
//
// Common options: --device-kind N (1-5), --key PUB (part signatures), --program-version V,
// --power-port PREFIX:INDEX:BAUD (the installer's power-board port).
// Exit 0 done, 1 refused or failed, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kUpdateInstallUsage;
// -1 when the arguments are no such command.
int RunUpdateInstallCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
