/*
 * Projects world directions into the live picture and draws the result. Update turns each
 * direction into camera space with the pose, asks the calibration whether it is in view and scales
 * the pixel to the control; DoDraw only adds the control's screen position. The stored points
 * therefore depend on the last Update, which has to be called again whenever the pose changes.
 */
#include "Screens/Bases/CameraPlots/CKP4CameraFlatSatPlot.h"

#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Screens/Bases/CameraPlots/CameraPlotSources.h"

namespace CameraPlots {

void DrawSatelliteMarker(double x, double y) {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  const auto fx = static_cast<eC_Value>(x), fy = static_cast<eC_Value>(y);
  gfx->SetLineWidth(1);
  gfx->SetForegroundColor(0, 255, 0, 255);
  // Disc first, ring second, so that the fill does not cover the ring.
  gfx->Ellipse(fx - 8, fy - 8, fx + 8, fy + 8, true);
  gfx->SetForegroundColor(0, 100, 0, 255);
  gfx->Ellipse(fx - 8, fy - 8, fx + 8, fy + 8, false);
}

}  // namespace CameraPlots

CKP4CameraFlatSatPlot::CKP4CameraFlatSatPlot(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                             eC_Value height, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id) {}

void CKP4CameraFlatSatPlot::Update(const CameraPoseRecord& pose) {
  WQCamera* camera = CameraPlots::PlotCamera();
  Update(pose, camera ? &camera->Calibrator() : nullptr);
}

void CKP4CameraFlatSatPlot::Update(const CameraPoseRecord& pose, const CameraCalibrator* calibration) {
  // The factors are 1/2048 and 1/1536: in a control 480 wide, calibration pixel x = 1024 lands at
  // 1024 * 480 / 2048 = 240.
  const double sx = GetWidth() * 0.00048828125, sy = GetHeight() * 0.0006510416666666666;
  // Leaves `out` alone when it returns false, so the caller chooses what a hidden point becomes.
  const auto place = [&](const Yt::YVector3d& world, Yt::YVector3d& out) {
    const Yt::YVector3d c = CameraCalibrator::WorldToCamera(world, pose.rTransposed);
    if (!calibration || !calibration->IsInView(c, 0)) return false;
    const Yt::YVector3d pixel = calibration->CameraToScreen(c, 0);
    out = {pixel.x * sx, pixel.y * sy, 0};
    return true;
  };
  const auto marker = [&](const Yt::YVector3d& world, Yt::YVector3d& out) {
    if (!place(world, out)) out = {kOutOfView, 0, 0};
  };
  // World axes are x north, y east and z down, so the negative z of the second marker lies above
  // the horizon.
  marker({1, 0, 0}, north_);
  marker(Yt::YVector3d(1, 0, -0.1).Normalized(), up_);
  marker(Yt::YVector3d(1, 0.1, 0).Normalized(), east_);
  // Without a new list (no connection, no epoch, too many satellites) the markers stay where
  // the last list put them.
  if (!satellites_.Refresh()) return;
  // Satellites outside the view are left out of the list, whereas hidden markers keep their member
  // and get kOutOfView.
  projected_.clear();
  for (const Yt::YVector3d& direction : satellites_.Directions()) {
    Yt::YVector3d point;
    if (place(direction, point)) projected_.push_back(point);
  }
}

bool CKP4CameraFlatSatPlot::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const CGUIRect rect = GetAbsRect();
  const double X = rect.x1, Y = rect.y1;
  const auto fx = [&](const Yt::YVector3d& p) { return static_cast<eC_Value>(p.x + X); };
  const auto fy = [&](const Yt::YVector3d& p) { return static_cast<eC_Value>(p.y + Y); };
  gfx->SetLineWidth(1);
  // Both strokes start at the north point, so they are dropped with it; each also needs its own
  // end in view.
  const bool northShown = north_.x >= 0;
  if (northShown) {
    gfx->SetForegroundColor(255, 68, 68, 255);
    gfx->Ellipse(fx(north_) - 3, fy(north_) - 3, fx(north_) + 3, fy(north_) + 3, false);
    if (up_.x >= 0) {
      gfx->SetForegroundColor(255, 255, 255, 255);
      gfx->Line(fx(north_), fy(north_), fx(up_), fy(up_));
    }
    if (east_.x >= 0) {
      gfx->SetForegroundColor(68, 255, 68, 255);
      gfx->Line(fx(north_), fy(north_), fx(east_), fy(east_));
    }
  }
  for (const Yt::YVector3d& satellite : projected_) CameraPlots::DrawSatelliteMarker(satellite.x + X, satellite.y + Y);
  return true;
}
