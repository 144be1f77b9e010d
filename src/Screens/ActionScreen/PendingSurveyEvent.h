#pragma once
// The per-second step of the status bar for the survey: completes an expired survey start delay
// (and the fixed base's reference step), telling a failed reference step in a message box.

namespace ActionScreen {

// GUI thread. One check of the survey manager's start delay.
void ProcessPendingSurveyEvent();

// The reference step's ports of the program: the send on the long-task queue, the failure in a
// message box on the GUI thread. Installed while the module's static objects are built.
void InstallReferenceStepPorts();

}  // namespace ActionScreen
