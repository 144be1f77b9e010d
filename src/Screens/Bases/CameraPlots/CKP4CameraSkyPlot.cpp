/*
 * Keeps a square sky picture and paints camera frames into it by looking backwards from chart to
 * frame. Update computes the field-of-view outline and the satellite points; a shot then visits
 * the picture pixels inside that outline's box, turns each into a world direction and fetches the
 * frame pixel seen there. An Update with a calibrated camera must therefore come before a shot, or
 * nothing is painted. Chart points are in control pixels and the picture has its own resolution,
 * so PaintShot converts between the two.
 */
#include "Screens/Bases/CameraPlots/CKP4CameraSkyPlot.h"

#include <algorithm>
#include <cmath>

#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Devices/Camera/processing/ImageFileWriter.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Core/Storage/StorageFolders.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Screens/Bases/CameraPlots/CKP4CameraFlatSatPlot.h"
#include "Screens/Bases/CameraPlots/CameraPlotMath.h"
#include "Screens/Bases/CameraPlots/CameraPlotSources.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Time/Clock.h"

namespace {

constexpr int kPictureMode = 3;
// The border walk ends on the last pixel row and column: the calibration answers a direction
// behind the camera for a pixel outside the frame, which would fold the outline over the chart.
constexpr double kFrameWidth = CameraCalibrator::kFrameRight;
constexpr double kFrameHeight = CameraCalibrator::kFrameBottom;

// Gives 256 for 200 and for 256, and 1 for anything up to 1.
int NextPowerOfTwo(int value) {
  int p = 1;
  while (p < value) p <<= 1;
  return p;
}

}  // namespace

// The chart is a square of the shorter side, placed at the control's top left. The picture edge is
// raised to at least 1 so the picture is never empty.
CKP4CameraSkyPlot::CKP4CameraSkyPlot(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                     eC_Value height, int pictureEdge, ObjectHandle_t id)
    : CGUICompositeObject(parent, x, y, width, height, id),
      side_(std::min(width, height)),
      radius_(side_ / 2),
      edge_(std::max(pictureEdge, 1)) {
  const int edge = static_cast<int>(edge_), store = NextPowerOfTwo(edge);
  picture_.SetFormat(edge, edge, store, store);
  const auto side = static_cast<eC_Value>(side_);
  view_ = new CKP4CameraImageControl(this, 0, 0, side, side, kPictureMode, ImageResource_t{});
  // Needs the picture's format and the view in place, so it comes last: it fills the picture with
  // grey and hands it to the view.
  Clear();
}

CKP4CameraSkyPlot::~CKP4CameraSkyPlot() = default;

Yt::YVector3d CKP4CameraSkyPlot::ProjectToChart(const Yt::YVector3d& direction) const {
  return CameraPlots::ProjectToChart(direction, radius_);
}

std::vector<Yt::YVector3d> CKP4CameraSkyPlot::OutlineFor(const CameraPoseRecord& pose,
                                                         const CameraCalibrator* calibration) const {
  std::vector<Yt::YVector3d> outline;
  // Entry 0 is the top camera. The empty outline also makes DrawOverlay skip the red frame and
  // PaintShot return at once.
  if (!calibration || calibration->Calibration().isCalibrated[0] == 0) return outline;
  const Yt::YVector3d corners[5] = {{0, 0, 0}, {kFrameWidth, 0, 0}, {kFrameWidth, kFrameHeight, 0},
                                    {0, kFrameHeight, 0}, {0, 0, 0}};
  for (int edge = 0; edge < 4; ++edge)
    for (int i = 0; i < kOutlinePointsPerEdge; ++i) {
      // Runs from 0 to 7/8, leaving each edge's end to the next edge as its start, so the 32
      // points hold no corner twice.
      const double f = static_cast<double>(i) / kOutlinePointsPerEdge;
      const Yt::YVector3d pixel = corners[edge] + (corners[edge + 1] - corners[edge]) * f;
      outline.push_back(ProjectToChart(calibration->ScreenToWorld(pixel, pose.r, 0)));
    }
  return outline;
}

void CKP4CameraSkyPlot::Update(const CameraPoseRecord& pose) {
  WQCamera* camera = CameraPlots::PlotCamera();
  Update(pose, camera ? &camera->Calibrator() : nullptr);
}

void CKP4CameraSkyPlot::Update(const CameraPoseRecord& pose, const CameraCalibrator* calibration) {
  outline_ = OutlineFor(pose, calibration);
  // The result is not needed: chart positions do not depend on the pose, so projecting an
  // unchanged list again gives the same points.
  satellites_.Refresh();
  projected_.clear();
  for (const Yt::YVector3d& direction : satellites_.Directions())
    if (direction.z <= 0) projected_.push_back(ProjectToChart(direction));
}

bool CKP4CameraSkyPlot::Shoot() {
  WQCamera* camera = CameraPlots::PlotCamera();
  if (!camera) return false;
  // The pose is read right before the grab, so that it matches the frame as closely as possible.
  const CameraPoseRecord pose = camera->PoseListeners().Pose();
  CameraSnapshot frame;
  CameraImage image;
  // A failed grab leaves a zeroed buffer, which would paint the field of view dark green.
  if (!camera->GrabFrame(frame) || !WQCamera::FrameToImage(frame, false, &image)) return false;
  // A stream that stopped keeps answering with its last frame: painted at the new pose it would
  // put the old view where the camera now looks.
  if (lastShotFrame_ >= 0 && frame.frameNumber == lastShotFrame_) return false;
  // Remembered before painting, so the frame counts as used even if PaintShot finds no outline to
  // fill.
  lastShotFrame_ = frame.frameNumber;
  PaintShot(image, pose, camera->Calibrator());
  return true;
}

void CKP4CameraSkyPlot::PaintShot(const CameraImage& frame, const CameraPoseRecord& pose,
                                  const CameraCalibrator& calibration) {
  // The box is the field of view the last update drew.
  const std::vector<Yt::YVector3d>& outline = outline_;
  const int width = picture_.Width(), height = picture_.Height();
  const int frameWidth = frame.Width(), frameHeight = frame.Height();
  if (outline.empty() || width <= 0 || frameWidth <= 0 || frameHeight <= 0) return;
  // Only the box around the field of view is visited.
  const double e = width / side_;
  int minX = width - 1, minY = height - 1, maxX = 0, maxY = 0;
  for (const Yt::YVector3d& point : outline) {
    // The upper clamp is the size itself, not the last index, because the loops below stop before
    // the maximum.
    const int x = std::clamp(static_cast<int>(point.x * e), 0, width), y = std::clamp(static_cast<int>(point.y * e), 0, height);
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  // Calibration pixels to frame pixels, with 2048 as the full width: a frame 1024 wide gives 0.5,
  // so q.x = 1000 reads column 500. The same factor serves y, which relies on the frame having the
  // calibration's proportions.
  const double s = frameWidth * 0.00048828125;
  for (int y = minY; y < maxY; ++y)
    for (int x = minX; x < maxX; ++x) {
      // Going from picture to frame gives every visible pixel exactly one source, so the stretched
      // chart gets no holes. Pixels outside the circle or the view keep their colour, which lets
      // several shots add up.
      const Yt::YVector3d d = PictureToDirection(x, y);
      if (d.x == 0 && d.y == 0 && d.z == 0) continue;
      const Yt::YVector3d c = CameraCalibrator::WorldToCamera(d, pose.rTransposed);
      if (!calibration.IsInView(c, 0)) continue;
      const Yt::YVector3d q = calibration.CameraToScreen(c, 0);
      const int u = std::clamp(static_cast<int>(q.x * s), 0, frameWidth - 1);
      const int v = std::clamp(static_cast<int>(q.y * s), 0, frameHeight - 1);
      picture_.SetPixel(x, y, frame.GetPixel(u, v));
    }
  ShowPicture();
}

void CKP4CameraSkyPlot::Clear() {
  const int width = picture_.Width(), height = picture_.Height();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture_.SetPixel(x, y, kBlank, kBlank, kBlank);
  ShowPicture();
}

// Call it after changing pixels that should be seen: it passes the picture to the view again and
// requests a redraw.
void CKP4CameraSkyPlot::ShowPicture() {
  if (view_) view_->SetPicture(&picture_, true);
  InvalidateArea();
}

std::string CKP4CameraSkyPlot::ShotFileName(std::uint32_t tickMs) {
  return "SkyPlotShot_" + std::to_string(tickMs) + ".jpg";
}

// Draws the cross before looking for the card, so the picture holds it even when the method
// returns false.
bool CKP4CameraSkyPlot::SaveShot() {
  const int width = picture_.Width(), height = picture_.Height();
  picture_.SetDrawingColour({0, 0, 0});
  CameraImage::Line vertical{width / 2, 0, width / 2, height - 1};
  picture_.DrawLine(vertical);
  CameraImage::Line horizontal{0, height / 2, width - 1, height / 2};
  picture_.DrawLine(horizontal);
  // The cross stays in the picture only: the view shows it with the next shot or clear.
  const std::uint32_t tick = ticks_ ? ticks_() : Util::TickCount();
  const std::wstring card = GetStorageCardPath();
  // Without a card the card's folder is not there to write into.
  if (card.empty()) return false;
  const std::string name = ShotFileName(tick);
  // Widening the name char by char works because ShotFileName yields plain ASCII. lastSaved_
  // changes only after a successful write.
  const std::string path = Util::ToHostPathUtf8(card + L"\\" + std::wstring(name.begin(), name.end()));
  if (!SaveImageFile(path, picture_, ImageFileWriterSettings::kJpegFormat, false)) return false;
  lastSaved_ = path;
  return true;
}

// Takes picture pixels, scaled by edge_, while ProjectToChart answers in control pixels, scaled by
// radius_.
Yt::YVector3d CKP4CameraSkyPlot::PictureToDirection(int px, int py) const {
  return CameraPlots::PictureToDirection(px, py, edge_);
}

bool CKP4CameraSkyPlot::DrawOverlay() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return true;
  const CGUIRect rect = GetAbsRect();
  const double X = rect.x1, Y = rect.y1;
  const auto px = [&](double v) { return static_cast<eC_Value>(v + X); };
  const auto py = [&](double v) { return static_cast<eC_Value>(v + Y); };
  if (!outline_.empty()) {
    gfx->SetForegroundColor(255, 0, 0, 255);
    gfx->SetLineWidth(2);
    for (std::size_t i = 0; i < outline_.size(); ++i) {
      const Yt::YVector3d& a = outline_[i];
      // The modulo joins the last point to the first and closes the outline.
      const Yt::YVector3d& b = outline_[(i + 1) % outline_.size()];
      gfx->Line(px(a.x), py(a.y), px(b.x), py(b.y));
    }
  }
  for (const Yt::YVector3d& satellite : projected_) CameraPlots::DrawSatelliteMarker(satellite.x + X, satellite.y + Y);
  gfx->SetForegroundColor(0, 0, 0, 255);
  gfx->SetLineWidth(1);
  const auto r = static_cast<float>(radius_), side = static_cast<float>(side_);
  gfx->Line(px(r), py(0), px(r), py(side));
  gfx->Line(px(0), py(r), px(side), py(r));
  // A ninth of the radius per ring: at radius 90 the rings lie about 10 pixels apart.
  const float step = r * 0.11111111f;
  for (float m = step; m <= r; m += step) gfx->Ellipse(px(r - m), py(r - m), px(r + m), py(r + m), false);
  return true;
}
