#include "Screens/ActionScreen/Controls/CKP4AS_CameraControl.h"

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "ScreenModels/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyManager.h"

namespace ActionScreen {

CKP4AS_CameraControl::CKP4AS_CameraControl(CGUICompositeObject* parent, const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, kX, kY, kWidth, kHeight, templates) {
  SetDrawBackground(false);
  SetObjectFlagDeep(this, true, 1);
  SetGrayedOut(true);
  SetInvisible(true);
}

void CKP4AS_CameraControl::Update() {
  SCREEN_MODEL::CActionScreenModel* model = GetActionModel();
  bool show = false;
  if (model != nullptr && model->cameraViewShown) {
    const SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
    // A survey that starts while the camera is shown takes the map back.
    if (!SURVEY::IsSurveyStarted() && !(delay != nullptr && delay->IsArmed())) {
      if (firstShowing_) {
        backgroundSuppressed_ = true;
        firstShowing_ = false;
      }
      show = true;
    } else {
      model->cameraViewShown = false;
    }
  }
  if (show == IsShown()) return;
  SetInvisible(!show);
  InvalidateIfChanged(true);
}

}  // namespace ActionScreen
