#pragma once
// The hooks from one screen module to another, which only the program itself can join: it alone
// links every screen module (the tool and the test programs link some). Built into YQ only.

namespace AppStartup {

// The status bar's tick completes a survey start still waiting out its delay, so leaving the
// action screen before the delay expires still starts the survey, and brings the program's
// window back to the front when another window has the keyboard focus; a Bluetooth inquiry shows
// the watch pointer over the program's window.
void InstallProgramScreenHooks();

}  // namespace AppStartup
