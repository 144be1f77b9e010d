/*
 * Runs a camera calibration from a screen with a live picture, a still picture and a column of
 * buttons, and draws the outcome over the pictures. The run command gets pointers to the screen's
 * view, point grid and ran flag, and DoPostDraw reads the grid and the flag on every draw. Clicks
 * move the margins of the search area, which DoClick passes to the camera's calibrator and
 * DoPostDraw outlines on the live picture. OnActivate takes the camera over and OnDeactivate gives
 * it back, so the two belong together.
 */
#include "Screens/CameraScreens/CKP4CalibrateCamera.h"

#include <new>

#include "Devices/Camera/WQCamera.h"
#include "Commands/CameraCommands/CameraCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Window/CKP4Window.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CameraScreens/CalibrationWords.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/CameraScreenText.h"

namespace {

using CameraScreens::Text;
const wchar_t* const kContext = L"Camera Calibration";
constexpr int kFrontSensor = 0;
constexpr int kFullFrameMode = 4;
constexpr int kFitKeepingAspect = 1;
constexpr int kStretch = 3;

void SetMainWindowOpacityPass(bool on) {
  if (CKP4Window* window = GetMainWindow()) window->SetFullOpacity(on);
}

// Unpacks alpha, red, green and blue from the high byte down: 0xFF8040C0 gives red 0x80, green
// 0x40, blue 0xC0 and alpha 0xFF.
void SetColour(CGfxWrap& gfx, std::uint32_t argb) {
  gfx.SetForegroundColor(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                         static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24));
}

}  // namespace

// The view starts with null arguments because the still picture it needs is only created in the
// body.
CKP4CalibrateCamera::CKP4CalibrateCamera(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args),
      view_(nullptr, nullptr),
      takeOver_({kFullFrameMode, false}, [](WQCamera& camera) { return camera.ApplyMode2048x1536(); }) {
  CameraScreens::InstallCalibrationPorts();
  video_ = new CKP4CameraVideoControl(this, 5, 48, 512, 384, kFrontSensor, kFitKeepingAspect);
  video_->SetClickThrough(true);
  still_ = new CKP4CameraImageControl(this, 520, 230, 275, 200, kStretch, ImageResource_t{});
  still_->SetClickThrough(true);
  // AfterRun captures this screen, so the view must not call it once the screen is gone.
  view_ = CameraScreens::StillPictureView(still_, [this] { AfterRun(); });
  bottomLine = BottomLineButtons::MakeBackApply();

  GridLayout& grid = builder->GetGrid();
  grid.area.x1 = 520;
  grid.area.y1 = 60;
  builder->PushColumnWidth(275);
  builder->PushRowHeight(33);
  const StylesGen::StyleGroup* centred = &controlTemplates.GetButtonWithCenteredLabel().Storage();
  grid.currentRow = 0;
  builder->AddValueButton(Text(L"Dist, mm:", kContext), "Stng/Camera/TopCamClbDist", 0);
  grid.currentRow = 1;
  switch_ = builder->AddCommandButton(Text(L"Switch camera", kContext), CGUICommandPtr(new Commands::CamClbSwitchCam()),
                                      centred);
  grid.currentRow = 2;
  // The command holds addresses of members, so it must not run after the screen is destroyed, and
  // those members must stay where they are.
  run_ = builder->AddCommandButton(Text(L"Run calibraion", kContext),
                                   CGUICommandPtr(new Commands::CamClbStep1(this, &view_, &grid_, &calibrationRan_)),
                                   centred);
  grid.currentRow = 3;
  grid.AddSpacer(200, 33);
  grid.currentRow = 4;
  save_ = builder->AddCommandButton(Text(L"Save calibration", kContext), CGUICommandPtr(new Commands::CamClbSave()),
                                    centred);
  grid.Arrange();
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
}

CKP4CalibrateCamera::~CKP4CalibrateCamera() = default;

// A failed run shows only as the missing grid and the quality squares; a camera that does not
// answer leaves the live picture dark.
void CKP4CalibrateCamera::AfterRun() { InvalidateArea(); }

CameraScreens::PictureRect CKP4CalibrateCamera::VideoRect() const {
  const CGUIRect v = video_->GetAbsRect();
  return {v.x1, v.y1, v.x2, v.y2};
}

// A click that moves no margin changes nothing and redraws nothing, yet still returns true. The
// moved margin is kept in margins_ even when there is no camera to receive it.
bool CKP4CalibrateCamera::DoClick(eC_Value absX, eC_Value absY) {
  if (!CameraScreens::MoveNearestMargin(VideoRect(), absX, absY, margins_)) return true;
  if (WQCamera* camera = CameraViews::GetCamera())
    camera->Calibrator().SetMargins(margins_[0], margins_[1], margins_[2], margins_[3]);
  video_->InvalidateArea();
  InvalidateArea();
  return true;
}

bool CKP4CalibrateCamera::DoPostDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const CGUIRect image = still_->GetAbsRect();
  // The empty checks come first because the scale below reads the first point of the last row and
  // the last point of the first row.
  if (calibrationRan_ && !grid_.empty() && !grid_.front().empty() && !grid_.back().empty()) {
    const double lastRowX = grid_.back().front().x, firstRowY = grid_.front().back().y;
    if (lastRowX > 0 && firstRowY > 0) {
      // Those two points give the grid's extent, x growing from row to row and y along a row, so
      // the grid is stretched to fill the still picture. With a picture 275 wide and a last-row x
      // of 550, sx is 0.5 and a point at x 100 lands 50 from the left edge. The test above keeps
      // zero out of the divisions.
      const double sx = (image.x2 - image.x1) / lastRowX, sy = (image.y2 - image.y1) / firstRowY;
      const auto at = [&](const Commands::CalibrationPoint& p, float& x, float& y) {
        x = static_cast<float>(image.x1 + p.x * sx);
        y = static_cast<float>(image.y1 + p.y * sy);
      };
      SetColour(*gfx, kGridColour);
      const std::size_t n = grid_.front().size();
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      for (const auto& row : grid_) {
        // Joins neighbours within a row, so 4 points give 3 lines. Testing the row's own size as
        // well as n keeps a row shorter than the first from being read past its end.
        for (std::size_t j = 0; j + 1 < n && j + 1 < row.size(); ++j) {
          at(row[j], x1, y1);
          at(row[j + 1], x2, y2);
          gfx->Line(x1, y1, x2, y2);
        }
      }
      // Joins points of equal index in adjacent rows, stopping at the shorter one: 3 rows of 4
      // points give 8 lines.
      for (std::size_t r = 0; r + 1 < grid_.size(); ++r) {
        for (std::size_t j = 0; j < n && j < grid_[r].size() && j < grid_[r + 1].size(); ++j) {
          at(grid_[r][j], x1, y1);
          at(grid_[r + 1][j], x2, y2);
          gfx->Line(x1, y1, x2, y2);
        }
      }
    }
  }
  WQCamera* camera = CameraViews::GetCamera();
  for (int c = 0; c < 2; ++c) {
    // Without a camera both squares take the colour of quality 0.
    const int quality = camera ? camera->Calibrator().Calibration().quality[static_cast<std::size_t>(c)] : 0;
    SetColour(*gfx, CameraScreens::QualityColour(quality));
    // Each square has a side of 20 and the step is 25, so the first covers 0 to 20 below the
    // picture's top and the second 25 to 45, both against its right edge.
    gfx->FilledRect(image.x2 - 20, image.y1 + 25.0f * static_cast<float>(c), image.x2,
                    image.y1 + 25.0f * static_cast<float>(c) + 20);
  }
  const CameraScreens::PictureRect v = VideoRect();
  const CameraScreens::SearchLines lines = CameraScreens::SearchAreaLines(v, margins_);
  // Set again because the quality squares changed the foreground colour, and the grid's own call
  // may have been skipped.
  SetColour(*gfx, kGridColour);
  gfx->Line(lines.left, lines.top, lines.right, lines.top);
  gfx->Line(lines.right, lines.top, lines.right, lines.bottom);
  gfx->Line(lines.right, lines.bottom, lines.left, lines.bottom);
  gfx->Line(lines.left, lines.bottom, lines.left, lines.top);
  return true;
}

// The window's full-opacity pass goes off before the camera is taken over; it is switched on again
// in the callback given to Restore.
void CKP4CalibrateCamera::OnActivate() {
  SetMainWindowOpacityPass(false);
  WQCamera* camera = CameraViews::GetCamera();
  takeOver_.Take(camera, [this] { video_->UpdatePreviewWindow(0); });
  video_->RefreshPreview();
}

void CKP4CalibrateCamera::OnDeactivate() {
  video_->clearOpacity = 1.0f;
  // The opacity pass comes back between the sensor and the mode, as the live picture ends.
  takeOver_.Restore([] { SetMainWindowOpacityPass(true); });
}

namespace {

[[maybe_unused]] const bool registered = RegisterScreen(CameraScreens::kCalibrateCameraId, L"Camera Calibration",
                                                        &CreateScreen<CKP4CalibrateCamera>, CameraScreens::kCameraScreensStyle, 1);

}  // namespace
