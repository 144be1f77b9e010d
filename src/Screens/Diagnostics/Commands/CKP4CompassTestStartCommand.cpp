/*
 * Sends the compass screen either to calibration or to measuring, depending on the shared result
 * model.
 */
#include "Screens/Diagnostics/Commands/CKP4CompassTestStartCommand.h"

#include "Diagnostics/Models/CKP4CompassTestResultCombinedModel.h"
#include "Screens/Diagnostics/Screens/CKP4CompassTestScreen.h"
#include "Utils/Logging/Log.h"

namespace Diagnostics {
namespace Commands {
namespace CompassTest {

CKP4CompassTestStartCommand::CKP4CompassTestStartCommand(Screens::CKP4CompassTestScreen* screen,
                                                         Models::CKP4CompassTestResultCombinedModel* model)
    : CKP4TestCommandBase(screen), model_(model) {}

Screens::CKP4CompassTestScreen* CKP4CompassTestStartCommand::GetTestScreen() const {
  // The cast is unchecked; it holds because the constructor accepts only a compass test screen.
  return static_cast<Screens::CKP4CompassTestScreen*>(GetScreen());
}

void CKP4CompassTestStartCommand::Do() {
  if (!model_) return;
  if (!model_->IsCalibrated()) {
    GetTestScreen()->ShowCalibration();
    return;
  }
  Util::Log("(CKP4CompassTestStartCommand) Started The Test For Compass", true, 0);
  // Back to the first partial result before the measurement shows, so a repeated run doesn't
  // continue where the last one stopped.
  model_->GetCurrentPosition() = model_->GetPartials().begin();
  GetTestScreen()->ShowMeasurement();
}

}  // namespace CompassTest
}  // namespace Commands
}  // namespace Diagnostics
