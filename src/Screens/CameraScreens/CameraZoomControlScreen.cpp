/*
 * Lays out the live picture, the still and the shot button once in the constructor, then takes the
 * camera over on activation and hands it back on deactivation through `takeOver_`. The button's
 * command fills the still, and `DoClick` acts only once the still holds a picture. The tap count
 * is a file-level atomic shared by every instance: leaving puts the camera's mode back but not the
 * count, so once two taps have counted, later visits choose no zoom window.
 */
#include "Screens/CameraScreens/CameraZoomControlScreen.h"

#include <atomic>
#include <new>

#include "Devices/Camera/WQCamera.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CameraScreens/CamZoomTakeShot.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/CameraScreenText.h"

namespace {

using CameraScreens::Text;
const wchar_t* const kContext = L"Camera Zoom Control";
constexpr int kFrontSensor = 0;
constexpr int kPhotoMode = 2;
constexpr int kFitKeepingAspect = 1;
constexpr int kStretch = 3;

// GUI thread only; an atomic so that a reader elsewhere never sees a torn value.
std::atomic<int> zoomTaps{0};

void SetMainWindowOpacityPass(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

}  // namespace

int CameraZoomControlScreen::GetZoomTapCount() { return zoomTaps.load(); }
void CameraZoomControlScreen::SetZoomTapCount(int count) { zoomTaps.store(count); }

// Photo mode is reached in two ways: an initialised camera gets it as a mode request, one found
// uninitialised gets `ResetToPhotoMode` after its first initialisation.
CameraZoomControlScreen::CameraZoomControlScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args),
      takeOver_({kPhotoMode, false}, [](WQCamera& camera) { return camera.ResetToPhotoMode(); }) {
  video_ = new CKP4CameraVideoControl(this, 5, 60, 512, 384, kFrontSensor, kFitKeepingAspect);
  video_->SetClickThrough(true);
  still_ = new CKP4CameraImageControl(this, 520, 200, 275, 206, kStretch, ImageResource_t{});
  still_->SetClickThrough(true);
  bottomLine = BottomLineButtons::MakeBackApply();
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  GridLayout& grid = builder->GetGrid();
  grid.area.x1 = 520;
  grid.area.y1 = 60;
  builder->PushColumnWidth(275);
  builder->PushRowHeight(33);
  grid.currentRow = 0;
  // Built after `still_`, because the command keeps the pointer it is given here.
  shot_ = builder->AddCommandButton(
      Text(L"Take shot", kContext),
      CGUICommandPtr(new Commands::CamZoomTakeShot(still_)),
      &controlTemplates.GetButtonWithCenteredLabel().Storage());
  grid.Arrange();
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
  if (WQCamera* camera = CameraViews::GetCamera()) camera->Calibrator().EnsureLoaded();
}

CameraZoomControlScreen::~CameraZoomControlScreen() = default;

// Answers true on every path, also for taps it ignores. The still's edges count as inside.
bool CameraZoomControlScreen::DoClick(eC_Value absX, eC_Value absY) {
  if (!still_ || !still_->HasPicture()) return true;
  const CGUIRect r = still_->GetAbsRect();
  if (absX < r.x1 || absX > r.x2 || absY < r.y1 || absY > r.y2) return true;
  WQCamera* camera = CameraViews::GetCamera();
  // Count 0 picks the first window, 1 the second, and from 2 on the mode stays as it is. The count
  // rises in each case, even when there is no camera.
  const int count = zoomTaps.load();
  if (camera && count == 0)
    camera->ApplyZoomMode();
  else if (camera && count == 1)
    camera->ApplySecondZoomMode();
  // The live picture is fitted to the camera's new output size.
  video_->UpdatePreviewWindow(0);
  zoomTaps.store(count + 1);
  return true;
}

void CameraZoomControlScreen::OnActivate() {
  SetMainWindowOpacityPass(false);
  // A camera that fails to start leaves the live picture dark.
  takeOver_.Take(CameraViews::GetCamera(), nullptr);
  // Comes after the take-over, which was given no step to run before the start, so the preview is
  // refreshed with the camera already switched to its new mode.
  video_->RefreshPreview();
}

void CameraZoomControlScreen::OnDeactivate() {
  video_->clearOpacity = 1.0f;
  // The sensor goes back while the pass is still off, then the pass comes on; the saved mode
  // also leaves a zoom window that a tap chose.
  takeOver_.Restore([] { SetMainWindowOpacityPass(true); });
}

namespace {

[[maybe_unused]] const bool registered = RegisterScreen(CameraScreens::kZoomControlId, L"Camera Zoom Control",
                                                        &CreateScreen<CameraZoomControlScreen>, CameraScreens::kCameraScreensStyle, 1);

}  // namespace
