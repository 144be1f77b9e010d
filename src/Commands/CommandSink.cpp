/*
 * Passes the widget set's requests on to the command layer's own functions.
 */
#include "Commands/CommandSink.h"

#include "Commands/CommandFunctions.h"
#include "Commands/SwitchToScreen.h"

namespace Commands {

void CommandSink::ReportException(const std::exception& e) { ReportUnhandledException(e); }

// The qualifier is needed: a bare RunGuarded would find this member and recurse.
void CommandSink::RunGuarded(const std::function<void()>& work) { Commands::RunGuarded(work); }

CGUICommandPtr CommandSink::MakeScreenSwitch(int screenId, int mode) {
  return CGUICommandPtr(new SwitchToScreen(screenId, ScreenArgsPtr(), mode));
}

}  // namespace Commands
