/*
 * Gives the guidance screens plain functions over the engine, the coverage and the receiver input,
 * which live in shared objects. Most calls pass straight through. Position and heading come from
 * ReceiverInput once its listeners are subscribed, while the line, boundary and tracking calls go
 * to the session's engine. Saving and opening a field work through a FieldFolder made for the one
 * call.
 */
#include "Screens/Bases/GuidancePanels/GuidanceOperations.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Guidance/EngineParameters.h"
#include "Guidance/FieldFolder.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"
#include "Guidance/ReceiverInput.h"
#include "Screens/Bases/GuidanceDrawing/GlGuidanceCanvas.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace Guidance {

CKP4GuidanceFieldControl* CurrentFieldControl = nullptr;
int ViewMode = 0;

namespace {

GuidanceEngine& Engine() { return GuidanceSession::Instance().Engine(); }

// The name without its leading separator, as one folder name of the guidance folder.
bool FieldFolderOf(const std::wstring& name, FieldFolder& folder, std::wstring& component) {
  const std::wstring bare = !name.empty() && (name[0] == L'\\' || name[0] == L'/') ? name.substr(1) : name;
  return IsValidFieldName(bare, component) &&
         folder.SetFolder(Util::WideToUtf8(Util::GetDataDirectory() + L"/Guidance"));
}

}  // namespace

bool SubscribeListeners() {
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = manager != nullptr ? manager->GetReceiver() : nullptr;
  // Either the manager or its receiver may be absent; false then means nothing was subscribed.
  if (receiver == nullptr) return false;
  return ReceiverInput::Instance().SubscribeListeners(receiver->GetReceiverModel(WQRM::Command).get());
}

bool TakePosition(std::array<double, 3>& position, std::array<float, 3>& velocity, int& solutionType) {
  // The fixed-only setting is read again on each call, so a change applies from the next position
  // on.
  return ReceiverInput::Instance().TakePosition(position, velocity, solutionType, GetUseOnlyFixed() != 0);
}

bool TakeHeading(std::array<float, 4>& rotation, float& heading) {
  return ReceiverInput::Instance().TakeHeading(rotation, heading);
}

void TakePositionAndRotation(int& solutionType, std::array<double, 3>& position, std::array<double, 3>& velocity,
                             int& rotationValid, std::array<double, 4>& rotation) {
  ReceiverInput::Instance().TakePositionAndRotation(solutionType, position, velocity, rotationValid, rotation);
}

void RequestPointA() { Engine().State().RequestPointA(); }
void FinishABCapture() { Engine().State().FinishABCapture(); }
bool SetABLine(double aEast, double aNorth, double bEast, double bNorth) {
  // Both points are east and north pairs, A before B.
  return Engine().State().SetABLine(aEast, aNorth, bEast, bNorth);
}
void StartBoundaryRecording() { Engine().StartBoundaryRecording(); }
void StopBoundaryRecording() { Engine().StopBoundaryRecording(); }
// Coverage belongs to the session, not to the engine, so this call and ClearCoverage go past the
// engine.
void RequestCoverageToggle() { GuidanceSession::Instance().GetCoverage().RequestToggle(); }
void StartTracking() { Engine().StartTracking(); }
void StopTracking() { Engine().StopTracking(); }
bool GetCrossTrackError(float& offset) { return Engine().GetCrossTrackError(offset); }
bool IsStrayed() { return Engine().State().IsStrayed(); }
bool HasBoundary() { return Engine().HasBoundary(); }
bool HasABLine() { return Engine().HasABLine(); }
void PlanFromAB() { Engine().PlanFromAB(); }
void ClearCoverage() { GuidanceSession::Instance().GetCoverage().Clear(); }
void BuildBoundaryStrips() { Engine().RebuildBoundaryStrips(); }
void BuildSwathStrips() { Engine().RebuildSwathStrips(); }

std::size_t UpdateAndDrawField(double east, double north, double heading, unsigned flags) {
  // The canvas lives for this one call, and the engine draws through it with the session's
  // colours, so a GL context must be current.
  GlGuidanceCanvas canvas;
  return Engine().UpdateAndDrawField(east, north, heading, flags, canvas, GuidanceSession::Instance().Colours());
}

bool SaveField(const std::wstring& name) {
  // The folder works on the shared field, coverage and frame, so it saves their state at the
  // moment of the call.
  FieldFolder folder(GuidanceField::Instance(), GuidanceSession::Instance().GetCoverage(), LocalFrame::Instance());
  std::wstring component;
  // The && order matters: component is filled by FieldFolderOf, and a refused name ends here
  // before anything is written.
  return FieldFolderOf(name, folder, component) && folder.SaveFieldByName(component);
}

bool OpenField(const std::wstring& name) {
  FieldFolder folder(GuidanceField::Instance(), GuidanceSession::Instance().GetCoverage(), LocalFrame::Instance());
  std::wstring component;
  // Clearing comes before the name is checked, so a refused name or a failed load still loses the
  // field that was open. A caller wanting to keep it has to save first.
  Engine().ClearField();
  const bool opened = FieldFolderOf(name, folder, component) && folder.OpenField(component);
  // Both rebuilds run after success and failure alike, so the strips match whatever the field
  // holds now. They must follow OpenField, or they would be made from the cleared field.
  BuildBoundaryStrips();
  BuildSwathStrips();
  return opened;
}

}  // namespace Guidance
