#include "Screens/Diagnostics/Screens/CKP4LevelsCalibrationControl.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Diagnostics/Commands/CKP4LevelsTestCommands.h"
#include "Diagnostics/Helpers/CKP4ReceiverAccess.h"
#include "Diagnostics/Models/CKP4LocalTestCombinedModelWithCalibrationBase.h"
#include "Utils/Logging/Log.h"

namespace Diagnostics {
namespace Screens {

CKP4LevelsCalibrationControl::CKP4LevelsCalibrationControl(CKP4BaseScreen* screen, float width, float height,
                                                           const StylesGen::StyleGroup* background, ObjectHandle_t id)
    : CKP4CalibrationControlBase(screen, width, height, background, id) {
  instructions_ = eC_String(
      "The inclinometer must be calibrated before test procedures start.\nPlease put the Orvante Y.Q. on a flat level "
      "surface and click\nStart Calibration\".");
}

void CKP4LevelsCalibrationControl::Fail(const eC_String& message) {
  if (CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel()) model->SetCalibrationFailed(true);
  ShowMessageBox(message, 0, 1);
  Unlock();
  Util::Log("(CKP4LevelsCalibrationControl) Inclinometer Calibration Failed.\n", true, 0);
}

void CKP4LevelsCalibrationControl::StartCalibration() {
  Util::Log("(CKP4LevelsCalibrationControl) Inclinometer Calibration Satretd.\n", true, 0);
  if (CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel()) model->SetCalibrationFailed(false);
  Helpers::IKP4ReceiverAccess& receiver = Helpers::GetReceiverAccess();
  if (!receiver.IsBoardConnected()) {
    Fail(eC_String("Can't start inclinometer calibration!\nThere is no connection with GNSS board."));
    return;
  }
  const int reply = receiver.SetImuCalibration(true);
  if (reply != WQRM::ReplyCode::Done)
    Fail(eC_String("Can't start inclinometer calibration!\n") + eC_String(WQRM::ReplyCodeText(reply)));
}

void CKP4LevelsCalibrationControl::OnCountdownStep(int remainingSeconds) {
  startButton_->SetCaption(eC_String("Please Wait ") + eC_String::FromInt(remainingSeconds) + eC_String(" Seconds"));
  startButton_->InvalidateArea();
}

void CKP4LevelsCalibrationControl::FinishCalibration() {
  Util::Log("(CKP4LevelsCalibrationControl) Inclinometer Calibration Finished.\n", true, 0);
  CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel();
  if (!model || model->IsCalibrationFailed()) return;
  // The reply of the switch-off does not undo a calibration the board has done.
  Helpers::GetReceiverAccess().SetImuCalibration(false);
  model->SetCalibrated(true);
  Commands::LevelsTest::StartOrientationReadings();
}

}  // namespace Screens
}  // namespace Diagnostics
