#pragma once
// The per-second step of the status bar for the survey: completes an expired survey start delay
// (and the fixed base's reference step), telling a failed reference step in a message box.

namespace ActionScreen {

// GUI thread. One check of the survey manager's start delay.
void ProcessPendingSurveyEvent();

// The reference step's port of the program: a refused reference position told in a message box.
// Installed while the module's static objects are built.
void InstallReferenceStepPorts();

}  // namespace ActionScreen
