#include "Screens/ActionScreen/Controls/CKP4AS_CameraControl.h"

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Settings/SettingAccessors.h"
#include "Devices/Camera/WQCamera.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyManager.h"

namespace ActionScreen {

namespace {

constexpr int kPhotoMode = 2;
constexpr int kMaxResolutionMode = 4;

void SetMainWindowBackground(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

}  // namespace

CKP4AS_CameraControl::CKP4AS_CameraControl(CGUICompositeObject* parent, const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, kX, kY, kWidth, kHeight, templates) {
  SetDrawBackground(false);
  SetObjectFlagDeep(this, true, 1);
  SetGrayedOut(true);
}

void CKP4AS_CameraControl::Update() {
  SCREEN_MODEL::CActionScreenModel* model = GetActionModel();
  // The panel draws nothing of its own and takes no tap: only its video comes and goes.
  bool show = false;
  if (model != nullptr && model->overlayActive) {
    const SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
    // A survey that starts while the camera is shown takes the map back.
    if (!SURVEY::IsSurveyStarted() && !delay->IsArmed()) {
      WQCamera* camera = CameraViews::GetCamera();
      if (firstShowing_) {
        backgroundSuppressed_ = true;
        SetMainWindowBackground(false);
        if (camera != nullptr) {
          if (!camera->IsInitialized()) camera->Initialize(0);
          if (!camera->IsRunning()) camera->Start();
          const int mode = Settings::GetValueBoolById("Stng/Camera/UseMaxResolution") ? kMaxResolutionMode : kPhotoMode;
          if (camera->GetMode().mode != mode) camera->ApplyMode(mode);
        }
        if (video_ != nullptr) video_->UpdatePreviewWindow(0);
        firstShowing_ = false;
      }
      const int sensor = model->overlayFirstPage ? 0 : 1;
      if (camera != nullptr && camera->GetSensorIndex() != sensor) camera->SelectSensor(sensor);
      if (video_ == nullptr) {
        // Made with the chosen sensor: a video of the other one would switch the camera back
        // at its first preview window and show the wrong camera for a refresh.
        video_ = new CKP4CameraVideoControl(this, -64, 0, 512, 384, sensor, 3);
        video_->SetClickThrough(true);
        video_->RefreshPreview();
      }
      video_->SetSensor(sensor);
      if (video_->IsInvisible()) video_->SetInvisible(false);
      show = true;
    } else {
      model->overlayActive = false;
    }
  }
  if (!show && video_ != nullptr && !video_->IsInvisible()) video_->SetInvisible(true);
}

// Whoever cleared the fill, the screen that comes next starts from a filled window (its own
// activation runs after this one's leaving).
void CKP4AS_CameraControl::RestoreMainWindowBackground() {
  SetMainWindowBackground(true);
  backgroundSuppressed_ = false;
}

}  // namespace ActionScreen
