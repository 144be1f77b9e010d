/*
 * Builds the photo screen in its constructor: the live preview on the left, the still picture on
 * the right and above it a column of buttons, some of whose commands keep pointers to these two
 * controls. Activation changes the main window's background and gets the camera and its mode
 * ready; deactivation puts the background back. Taps are judged in DoClick against the preview's
 * rectangle.
 */
#include "Screens/ActionScreen/PhotoScreens/CKP4TakeFrontPhotosScreen.h"

#include "Devices/Camera/WQCamera.h"
#include "Commands/CameraCommands/TakePhotoCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace ActionScreen {

namespace {

constexpr int kPhotoMode = 2;

bool UsesMaxResolution() { return Settings::GetValueBoolById("Stng/Camera/UseMaxResolution"); }

void SetMainWindowBackground(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

}  // namespace

CKP4TakeFrontPhotosScreen::CKP4TakeFrontPhotosScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  video_ = new CKP4CameraVideoControl(this, 5, 48, 512, 384, 0, 3);
  video_->RefreshPreview();
  video_->SetClickThrough(true);
  still_ = new CKP4CameraImageControl(this, 520, 230, 275, 200, 1, ImageResource_t{});
  still_->SetClickThrough(true);

  GridLayout& grid = builder->GetGrid();
  grid.area.x1 = 520;
  grid.area.y1 = 57;
  builder->PushColumnWidth(275);
  // Five rows of 33 px from y = 57 end at 222 before any spacing, just above the still picture at
  // y = 230; a sixth would reach into it.
  builder->PushRowHeight(33);
  const StylesGen::StyleGroup* style = &controlTemplates.GetButtonWithCenteredLabel().Storage();
  builder->AddCommandButton(Localization::Translate(L"Run/Pause", L"Take Photos"),
                            CGUICommandPtr(new Commands::RunPauseCameraCommand(video_)), style);
  grid.NextRow();
  // NextRow belongs to the branch, so on other devices the later buttons move up one row and
  // switch_ stays null.
  if (IsOrvanteYQ() || IsOrvanteQX()) {
    switch_ = builder->AddCommandButton(Localization::Translate(L"Switch camera", L"Take Photos"),
                                        CGUICommandPtr(new Commands::SwitchCameraCommand()), style);
    grid.NextRow();
  }
  builder->AddCommandButton(Localization::Translate(L"Zoom in/out", L"Take Photos"),
                            CGUICommandPtr(new Commands::SwitchZoomCommand()), style);
  grid.NextRow();
  builder->AddCommandButton(Localization::Translate(L"Preview", L"Take Photos"),
                            CGUICommandPtr(new Commands::StoreCameraImageCommand(still_)), style);
  grid.NextRow();
  builder->AddCommandButton(Localization::Translate(L"Save Photo", L"Take Photos"),
                            CGUICommandPtr(new Commands::SaveJPEGCommand(still_)), style);
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
  grid.Arrange();
}

eC_String CKP4TakeFrontPhotosScreen::GetTitle() const { return Localization::Translate(L"Take Photos", L"").Text; }

void CKP4TakeFrontPhotosScreen::OnActivate() {
  // Done before the camera is looked up, so the early return without a camera still leaves a state
  // that OnDeactivate reverses.
  SetMainWindowBackground(false);
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr) return;
  if (!camera->IsInitialized()) camera->Initialize(0);
  // The maximum mode is applied on every activation, whereas the photo mode is restored only if
  // the camera has left it.
  if (UsesMaxResolution())
    camera->ApplyMode2048x1536();
  else if (camera->GetMode().mode != kPhotoMode)
    camera->ResetToPhotoMode();
}

void CKP4TakeFrontPhotosScreen::OnDeactivate() { SetMainWindowBackground(true); }

bool CKP4TakeFrontPhotosScreen::DoClick(eC_Value absX, eC_Value absY) {
  if (UsesMaxResolution()) return true;
  const CGUIRect rect = video_->GetAbsRect();
  const bool inside = absX > rect.x1 && absX < rect.x2 && absY > rect.y1 && absY < rect.y2;
  // The switch is queued rather than carried out here, so the screen is not replaced in the middle
  // of its own click handling.
  if (inside)
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new Commands::SwitchToScreen(kVideoSettingsScreenId, nullptr, Commands::kForward)));
  return true;
}

}  // namespace ActionScreen
