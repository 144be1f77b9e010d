#include "Screens/Diagnostics/Controls/CKP4CalibrationControlBase.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Diagnostics/Models/CKP4LocalTestCombinedModelWithCalibrationBase.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace Controls {
CKP4CalibrationControlBase::CKP4CalibrationControlBase(CKP4BaseScreen* screen, float width, float height,
                                                       const StylesGen::StyleGroup* background, ObjectHandle_t id)
    : CKP4ApplicationLockControl(screen, width, height, background, id), parentScreen_(screen) {
  // Instructions take several lines: the label breaks them between words where a line would run
  // past the box, and keeps their own line breaks.
  GetMessageLabel()->GetLabel()->SetMultiLine(true);
  GetMessageLabel()->GetLabel()->SetWordWrap(true);
  startButton_ = AddButton(eC_String("Start Calibration"),
                           CGUICommandPtr(new CKP4TestCommandWithHandler(screen, [this] { OnStartCalibrationClicked(); })));
}

CKP4LocalTestCombinedModelWithCalibrationBase* CKP4CalibrationControlBase::GetTestModel() const {
  return CKP4LocalTestsModel::GetInstance().GetModelAs<CKP4LocalTestCombinedModelWithCalibrationBase>(
      parentScreen_->GetScreenId());
}

void CKP4CalibrationControlBase::ShowInstructions() {
  LockWithCompletion(instructions_, 0,
                     CGUICommandPtr(new CKP4TestCommandWithHandler(parentScreen_, [this] { FinishCalibration(); })));
}

void CKP4CalibrationControlBase::OnStartCalibrationClicked() {
  StartCalibration();
  CKP4LocalTestCombinedModelWithCalibrationBase* model = GetTestModel();
  if (model && !model->IsCalibrationFailed()) StartCountdown(calibrationSeconds_);
}

}  // namespace Controls
}  // namespace Diagnostics
