#include "Screens/Diagnostics/Controls/CKP4CompassCalibrationControl.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Localization/Translate.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Diagnostics/Helpers/CKP4AudioManager.h"
#include "Diagnostics/Helpers/CKP4ReceiverAccess.h"
#include "Diagnostics/Models/CKP4LocalTestCombinedModelWithCalibrationBase.h"
#include "Utils/Logging/Log.h"

namespace Diagnostics {
namespace Controls {

CKP4CompassCalibrationControl::CKP4CompassCalibrationControl(CKP4BaseScreen* screen, float width, float height,
                                                             const StylesGen::StyleGroup* background,
                                                             ObjectHandle_t id)
    : CKP4CalibrationControlBase(screen, width, height, background, id) {
  instructions_ = Localization::Translate(
                      eC_String("While holding Orvante Y.Q. level/flat, slowly make two complete (360 egrees) rotations. "
                                "Each rotation should take about 12 seconds. Use Rotation Guide to adjust your rotation. "
                                "Calibration will automatically stop in 24 seconds."),
                      eC_String("KP4CompassCalibrationControl"))
                      .Text;
  calibrationSeconds_ = kSeconds;
}

void CKP4CompassCalibrationControl::Fail(const eC_String& message) {
  if (CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel()) model->SetCalibrationFailed(true);
  ShowMessageBox(message, 0, 1);
  Unlock();
  Util::Log("(CKP4CompassCalibrationControl) Compass Calibration Failed.\n", true, 0);
}

void CKP4CompassCalibrationControl::StartCalibration() {
  Util::Log("(CKP4CompassCalibrationControl) Compass Calibration Started.\n", true, 0);
  rotationAngle_ = 0;
  if (CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel()) model->SetCalibrationFailed(false);
  Helpers::IKP4ReceiverAccess& receiver = Helpers::GetReceiverAccess();
  if (!receiver.IsBoardConnected()) {
    Fail(eC_String("Can't start compass calibration!\nThere is no connection with GNSS board."));
    return;
  }
  const int reply = receiver.SetCompassCalibration(true);
  if (reply != WQRM::ReplyCode::Done)
    Fail(eC_String("Can't start compass calibration!\n") + eC_String(WQRM::ReplyCodeText(reply)));
}

void CKP4CompassCalibrationControl::OnCountdownStep(int) {
  rotationAngle_ += kStepDegrees;
  if (rotationAngle_ % 90 == 0) CKP4AudioManager::PlayFile(kGuideSound);
  startButton_->SetCaption(eC_String::FromInt(rotationAngle_ > 360 ? rotationAngle_ - 360 : rotationAngle_));
  startButton_->InvalidateArea();
  if (rotationAngle_ < 720) return;
  // The reply of the switch-off does not undo a calibration the board has done.
  Helpers::GetReceiverAccess().SetCompassCalibration(false);
  if (CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel()) model->SetCalibrated(true);
  Unlock();
}

void CKP4CompassCalibrationControl::FinishCalibration() {
  Util::Log("(CKP4CompassCalibrationControl) Compass Calibration Finished.\n", true, 0);
  CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel();
  if (!model || model->IsCalibrationFailed()) return;
  Helpers::GetReceiverAccess().SetCompassCalibration(false);
  model->SetCalibrated(true);
}

}  // namespace Controls
}  // namespace Diagnostics
