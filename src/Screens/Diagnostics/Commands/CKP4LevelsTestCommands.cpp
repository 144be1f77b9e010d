/*
 * Runs the levels test as a chain of prompts. A start command checks calibration, starts the
 * orientation readings and shows a prompt whose button carries a measure command for one area.
 * That command reads the receiver, stores the verdict and hides the prompt. The model's running
 * flag then decides what follows: when set, the next area is prompted with a new measure command;
 * when clear, the test ends there.
 */
#include "Screens/Diagnostics/Commands/CKP4LevelsTestCommands.h"

#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Diagnostics/Helpers/CKP4ReceiverAccess.h"
#include "Diagnostics/Models/CKP4LevelsTestCombinedModel.h"
#include "Diagnostics/Models/TestResult.h"
#include "Screens/Diagnostics/Screens/CKP4LevelsTestScreen.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace Diagnostics {
namespace Commands {
namespace LevelsTest {
namespace {

constexpr double kTolerance = 2.0;

Screens::CKP4LevelsTestScreen* LevelsScreen(const CKP4TestCommandBase& command) {
  return static_cast<Screens::CKP4LevelsTestScreen*>(command.GetScreen());
}

// With 10 expected, 8.1 and 11.9 pass while 8.0 and 12.0 fail. A NaN reading fails too, since its
// comparisons are false.
bool Within(double expected, double measured) {
  return expected - kTolerance < measured && measured < expected + kTolerance;
}

void ShowAndLog(const char* text) {
  ShowMessageBox(eC_String(text), 0, 1);
  Util::Log(std::string(text) + "\r\n", true, 0);
}

// The command is bound to the area whose text is shown, so the measurement does not depend on the
// model's current position.
void Prompt(Screens::CKP4LevelsTestScreen* screen, Area* area, Model* model) {
  screen->ShowMeasurePrompt(Screens::CKP4LevelsTestScreen::PromptText(*area),
                            CGUICommandPtr(new CKP4SingleLevelTestMeasureCommand(screen, area, model)));
}

}  // namespace

int EvaluateArea(const Area& area, double tilt1, double tilt2, double rotation) {
  const Models::ExpectedOrientation& expected = area.GetExpected();
  return Within(expected.tilt1, tilt1) && Within(expected.tilt2, tilt2) && Within(expected.rotation, rotation) ? Passed
                                                                                                              : Failed;
}

void StartOrientationReadings() {
  if (!Helpers::GetReceiverAccess().StartOrientation())
    ShowAndLog("Can not start communication with inclinometer after inclinometer calibration.");
}

CKP4LevelsTestStartCommand::CKP4LevelsTestStartCommand(Screens::CKP4LevelsTestScreen* screen, Model* model)
    : CKP4TestCommandBase(screen), model_(model) {}

void CKP4LevelsTestStartCommand::Do() {
  // An empty list has no first area, so it must be refused before the position is dereferenced.
  if (!model_ || model_->GetPartials().empty()) return;
  // Nothing has been changed at this point: the running flag and position keep their values, and
  // the test has to be started again.
  if (!model_->IsCalibrated()) {
    LevelsScreen(*this)->ShowCalibration();
    return;
  }
  StartOrientationReadings();
  Util::Log("(CKP4LevelsTestStartCommand) Continued Test Started", true, 0);
  // The position must be set before GetCurrentPartial picks the area for the first prompt.
  model_->GetCurrentPosition() = model_->GetPartials().begin();
  model_->SetRunning(true);
  Prompt(LevelsScreen(*this), static_cast<Area*>(model_->GetCurrentPartial()), model_);
}

CKP4SingleLevelTestStartCommand::CKP4SingleLevelTestStartCommand(Screens::CKP4LevelsTestScreen* screen, Area* area,
                                                                 Model* model)
    : CKP4TestCommandBase(screen), area_(area), model_(model) {}

void CKP4SingleLevelTestStartCommand::Do() {
  if (!model_ || !area_) return;
  if (!model_->IsCalibrated()) {
    LevelsScreen(*this)->ShowCalibration();
    return;
  }
  StartOrientationReadings();
  Util::Log(std::wstring(L"(CKP4SingleLevelTestStartCommand) Started The Test For ") + area_->GetName(), true, 0);
  // The running flag is not set here, so outside a walk the measure command stops after this one
  // area.
  model_->SelectPartial(area_);
  Prompt(LevelsScreen(*this), area_, model_);
}

CKP4SingleLevelTestMeasureCommand::CKP4SingleLevelTestMeasureCommand(Screens::CKP4LevelsTestScreen* screen,
                                                                     Area* area, Model* model)
    : CKP4TestCommandBase(screen), area_(area), model_(model) {}

void CKP4SingleLevelTestMeasureCommand::Do() {
  // Closing the prompt destroys its button, which may hold the last other reference to us.
  CGUICommandPtr self(this);
  if (!model_ || !area_) return;
  Helpers::IKP4ReceiverAccess& receiver = Helpers::GetReceiverAccess();
  // Leaving here records no result and does not hide the prompt, so the area stays unmeasured
  // rather than failed.
  if (!receiver.IsBoardConnected()) {
    ShowAndLog("Can not initialize inclinometer! There is no connection with GNSS board.");
    return;
  }
  Screens::CKP4LevelsTestScreen* screen = LevelsScreen(*this);
  if (!model_->IsCalibrated()) {
    screen->ShowCalibration();
    return;
  }
  const std::wstring name = area_->GetName();
  Util::Log(L"(CKP4SingleLevelTestMeasureCommand) Measure Started For " + name, true, 0);
  WQRM::AttitudeTriple orientation;
  orientation.pitch = orientation.roll = orientation.heading = 0.0;
  // Stays Failed when the receiver gives no orientation, so an unreadable area counts as a failed
  // one and a walk still moves on.
  int result = Failed;
  if (!receiver.GetOrientation(orientation)) {
    Util::Log(L"(CKP4SingleLevelTestMeasureCommand) Measure Failed For " + name, true, 0);
  } else {
    Util::Log(L"(CKP4SingleLevelTestMeasureCommand) Measure Finished For " + name + L": Alpha = " +
                  Util::ToWString(orientation.pitch) + L"; Beta = " + Util::ToWString(orientation.roll) +
                  L"; Rotation = " + Util::ToWString(orientation.heading),
              true, 0);
    // Pitch is judged against tilt1, roll against tilt2 and heading against rotation.
    result = EvaluateArea(*area_, orientation.pitch, orientation.roll, orientation.heading);
  }
  area_->SetResult(result);
  screen->ShowAreaResult(*area_);
  // Has to precede the next Prompt, or it would close the new prompt instead of the old one.
  screen->HideApplicationLock();
  if (!model_->IsRunning()) return;
  // Puts the position on the measured area, so that the step below leads to its successor. After
  // the third of five areas the fourth is prompted; after the fifth the position is the end and
  // the walk stops.
  model_->SelectPartial(area_);
  auto& position = model_->GetCurrentPosition();
  ++position;
  if (position == model_->GetPartials().end()) {
    model_->SetRunning(false);
    Util::Log("(CKP4SingleLevelTestMeasureCommand) Continued Test Finished", true, 0);
    return;
  }
  Prompt(screen, static_cast<Area*>(model_->GetCurrentPartial()), model_);
}

CKP4LevelTestCancelCommand::CKP4LevelTestCancelCommand(Screens::CKP4LevelsTestScreen* screen, Model* model)
    : CKP4TestCommandBase(screen), model_(model) {}

void CKP4LevelTestCancelCommand::Do() {
  Util::Log("(CKP4LevelTestCancelCommand) Called", true, 0);
  // Clearing the flag ends the walk, but results already stored and the current position are kept.
  if (model_) model_->SetRunning(false);
}

}  // namespace LevelsTest
}  // namespace Commands
}  // namespace Diagnostics
