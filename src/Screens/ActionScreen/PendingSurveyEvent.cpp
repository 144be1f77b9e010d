#include "Screens/ActionScreen/PendingSurveyEvent.h"

#include <string>
#include <utility>

#include "Commands/ScreenServices.h"
#include "ScreenModel/Action/StartDelayCheck.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"

namespace ActionScreen {

namespace {

// The step runs on the GUI thread (the status bar's update), so the box is shown at once.
void ShowMessage(const std::wstring& message) {
  if (Commands::IScreenServices* services = Commands::GetScreenServices())
    services->ShowMessageBox(eC_String(Tr(message.c_str(), L"No name group")), 0.0f, 1);
}

}  // namespace

void InstallReferenceStepPorts() {
  ReferenceStepPorts ports;
  ports.report = &ShowMessage;
  SetReferenceStepPorts(std::move(ports));
}

void ProcessPendingSurveyEvent() { CheckStartDelay(); }

}  // namespace ActionScreen
