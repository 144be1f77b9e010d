#include "Screens/Bases/CameraPlots/CKP4CameraStakeOutPlot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <GLES/gl.h>

#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Controls/Base/ICommandSink.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Screens/Bases/CameraPlots/CameraPlotSources.h"
#include "Survey/SurveySetting.h"
#include "Utils/OpenGL/GlBatchDrawer.h"

namespace {

using Yt::YVector3d;
using namespace CameraPlots;

constexpr double kFlagScale = 1.6 * 0.0009930486593843098;
constexpr double kFlagCorners[4][2] = {{-471, -1016}, {553, -1016}, {553, 8}, {-471, 8}};
constexpr double kSquareCorners[4][2] = {{-0.15, 0.15}, {0.15, 0.15}, {0.15, -0.15}, {-0.15, -0.15}};
constexpr double kFrameRight = 2047;
constexpr double kFrameBottom = 1535;
constexpr int kSwitchForward = 1;
constexpr const char* kDoNotUseHeight = "Stng/Camera/VisualStakeout/DoNotUseHeight";
constexpr const char* kUseMeasuredHeight = "Stng/Camera/VisualStakeout/DoUseMeasuredHeight";

bool IsGl() { return dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance()) != nullptr; }

// The image on each quadrilateral of `corners` (bottom-left, bottom-right, top-right and top-left
// corners of each), one quadrilateral after the other.
void DrawImagesOnCorners(int image, const std::vector<float>& corners) {
  if (!IsGl() || corners.empty()) return;
  // The pictures' transparent parts keep the camera picture under them (and its alpha of 0).
  const GLboolean blend = glIsEnabled(GL_BLEND);
  GLint source = GL_ONE, destination = GL_ZERO;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (std::size_t at = 0; at + 8 <= corners.size(); at += 8) {
    const float* c = corners.data() + at;
    GlBatchDrawer::Instance().DrawImageQuad(ImageResource_t{image}, c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                                            c[7], 1.0f, 1.0f);
  }
  glBlendFunc(static_cast<GLenum>(source), static_cast<GLenum>(destination));
  if (!blend) glDisable(GL_BLEND);
}

// The image with its top-left, top-right, bottom-right and bottom-left corners at these points.
void DrawImageOnCorners(int image, const YVector3d& tl, const YVector3d& tr, const YVector3d& br,
                        const YVector3d& bl) {
  const auto f = [](double v) { return static_cast<float>(v); };
  DrawImagesOnCorners(image, {f(bl.x), f(bl.y), f(br.x), f(br.y), f(tr.x), f(tr.y), f(tl.x), f(tl.y)});
}

// The ellipses in one draw where the back end can; one by one elsewhere (the recording one).
void Ellipses(CGfxWrap& gfx, const std::vector<CGUIRect>& boxes, bool filled) {
  if (auto* gl = dynamic_cast<CGfxWrapGL*>(&gfx)) {
    gl->Ellipses(boxes.data(), boxes.size(), filled);
    return;
  }
  for (const CGUIRect& b : boxes) gfx.Ellipse(b.x1, b.y1, b.x2, b.y2, filled);
}

void Circle(CGfxWrap& gfx, double x, double y, double r, bool filled) {
  gfx.Ellipse(static_cast<eC_Value>(x - r), static_cast<eC_Value>(y - r), static_cast<eC_Value>(x + r),
              static_cast<eC_Value>(y + r), filled);
}

void Line(CGfxWrap& gfx, double x1, double y1, double x2, double y2) {
  gfx.Line(static_cast<eC_Value>(x1), static_cast<eC_Value>(y1), static_cast<eC_Value>(x2),
           static_cast<eC_Value>(y2));
}

// How far a disc's pixels reach from its centre: its radius and the rim's pixel.
constexpr double kDiscReach = 5.5 + 2;

// The pixels that a shape through these points can light, `reach` beyond them.
CGUIRect PixelExtent(const YVector3d& a, const YVector3d& b, const YVector3d& c, const YVector3d& d, double reach) {
  const double x1 = std::min({a.x, b.x, c.x, d.x}) - reach, x2 = std::max({a.x, b.x, c.x, d.x}) + reach;
  const double y1 = std::min({a.y, b.y, c.y, d.y}) - reach, y2 = std::max({a.y, b.y, c.y, d.y}) + reach;
  return {static_cast<eC_Value>(x1), static_cast<eC_Value>(y1), static_cast<eC_Value>(x2), static_cast<eC_Value>(y2)};
}

bool Finite(const CGUIRect& r) {
  return std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2);
}

bool Overlap(const CGUIRect& a, const CGUIRect& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool HasBothCalibrations(const CameraCalibrator* calibration) {
  return calibration && calibration->Calibration().isCalibrated[0] != 0 &&
         calibration->Calibration().isCalibrated[1] != 0;
}

const CameraCalibrator* PlotCalibration() {
  WQCamera* camera = PlotCamera();
  return camera ? &camera->Calibrator() : nullptr;
}

}  // namespace

CKP4CameraStakeOutPlot::CKP4CameraStakeOutPlot(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               eC_Value width, eC_Value height, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id),
      redFlag_(kRedFlagImage),
      greenFlag_(kGreenFlagImage),
      yellowFlag_(kYellowFlagImage),
      arrow_(kArrowImage) {
  Clear();
  GlBatchDrawer::Instance().SetViewSize(800, 480);
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
}

CKP4CameraStakeOutPlot::~CKP4CameraStakeOutPlot() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4CameraStakeOutPlot::AddTargetEcef(double x, double y, double z) {
  const YVector3d p(x, y, z);
  if (!p.IsFinite()) return;
  if (!frame_.IsSet()) frame_.SetOrigin(p);
  targets_.push_back(frame_.ToLocal(p));
  stale_ = true;
}

void CKP4CameraStakeOutPlot::AddCurrentPosition() {
  AddTargetEcef(deviceEcef_.x, deviceEcef_.y, deviceEcef_.z);
}

void CKP4CameraStakeOutPlot::Clear() {
  frame_.Reset();
  targets_.clear();
  projected_.clear();
  stale_ = true;
}

void CKP4CameraStakeOutPlot::StartTest(double distanceMetres, double angleDegrees) {
  testMode_ = true;
  testDistance_ = distanceMetres;
  testAngle_ = angleDegrees * 3.14159265358979323846 / 180.0;
  Clear();
  targets_.push_back(Yt::RotatedAroundUnit(YVector3d(distanceMetres, 0, 0), testAngle_, YVector3d(0, 0, 1)));
}

void CKP4CameraStakeOutPlot::UpdatePose(const CameraPoseRecord& pose) {
  WQCamera* camera = PlotCamera();
  if (!camera) {
    UpdateDevice(pose, CameraPvRecord{}, 0, 0);
    return;
  }
  CamPoseListeners& listeners = camera->PoseListeners();
  UpdateDevice(pose, listeners.Pv(), listeners.MrListener().RollMean(), listeners.MrListener().PitchMean());
}

void CKP4CameraStakeOutPlot::UpdateDevice(const CameraPoseRecord& pose, const CameraPvRecord& pv, double roll,
                                          double pitch) {
  roll_ = roll;
  pitch_ = pitch;
  if (testMode_) {
    pose_.r = CameraPoseRecord::kIdentity;
    pose_.rTransposed = CameraPoseRecord::kIdentity;
  } else {
    pose_ = pose;
  }
  double xyz[3];
  std::memcpy(xyz, pv.data(), sizeof xyz);
  deviceEcef_ = YVector3d(xyz[0], xyz[1], xyz[2]);
  flagImage_ = FlagImageFor(pv[pv.size() - 1]);
}

YVector3d CKP4CameraStakeOutPlot::DeviceLocal() const {
  if (testMode_ || !frame_.IsSet()) return {};
  return frame_.ToLocal(deviceEcef_);
}

void CKP4CameraStakeOutPlot::Recompute(const CameraCalibrator* calibration) {
  if (!calibration) calibration = PlotCalibration();
  lastStamp_ = pose_.time;
  lastMatrix_ = pose_.rTransposed;
  lastDevice_ = deviceEcef_;
  stale_ = false;
  projected_.clear();
  distance_ = -1;
  const YVector3d d = DeviceLocal();
  const double h = Settings::GetValueBoolById(kUseMeasuredHeight) ? SURVEY::GetAntennaHeight() : 0.0;
  const bool groundUnderAntenna = Settings::GetValueBoolById(kDoNotUseHeight);
  const auto toCamera = [&](const YVector3d& v) {
    return CameraCalibrator::WorldToCamera(v, pose_.rTransposed).Normalized();
  };
  const auto project = [&](const YVector3d& c) {
    return calibration ? calibration->CameraToScreen(c, cameraInUse_) : YVector3d();
  };
  // The camera in use is the camera's own: another screen may have switched it.
  if (WQCamera* camera = PlotCamera()) cameraInUse_ = camera->GetSensorIndex();
  if (targets_.empty()) turnHint_ = kTurnNone;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    YVector3d p = targets_[i];
    if (groundUnderAntenna) p.z = d.z + h;
    const YVector3d offset = p - d;
    // At the device, or from a device whose position record is damaged, there is no direction to
    // look in: no flag, no arrow.
    if (!(offset.Length() >= kCoincidentMetres)) {
      turnHint_ = kTurnNone;
      continue;
    }
    const YVector3d c = toCamera(offset);
    if (i == 0) {
      const int wanted = ChooseCamera(c);
      if (wanted != cameraInUse_) {
        cameraInUse_ = wanted;
        if (WQCamera* camera = PlotCamera(); camera && camera->GetSensorIndex() != wanted) camera->SelectSensor(wanted);
        if (video_) video_->SetSensor(wanted);
      }
    }
    const bool visible = cameraInUse_ == 0 ? c.z > 0 : c.y > 0;
    if (visible) {
      projected_.push_back(project(c));
      if (cameraInUse_ == 0) {
        YVector3d across = Yt::Cross(d - p, YVector3d(0, 0, 1));
        // Straight above or below there is no line of sight across the ground: face north.
        across = across.Length() > kCoincidentMetres ? across.Normalized() : YVector3d(0, 1, 0);
        for (const auto& corner : kFlagCorners) {
          const YVector3d point = p + across * (corner[0] * kFlagScale) + YVector3d(0, 0, corner[1] * kFlagScale);
          projected_.push_back(project(toCamera(point - d)));
        }
      } else {
        for (const auto& corner : kSquareCorners) {
          const YVector3d point = p + YVector3d(corner[0], corner[1], 0);
          projected_.push_back(project(toCamera(point - d)));
        }
      }
    }
    const bool firstInFrame = !projected_.empty() && projected_[0].x >= 0 && projected_[0].x <= kFrameRight &&
                              projected_[0].y >= 0 && projected_[0].y <= kFrameBottom;
    turnHint_ = firstInFrame ? kTurnNone : TurnHintFor(c, cameraInUse_);
  }
  const double sx = GetWidth() * 0.00048828125, sy = GetHeight() * 0.0006510416666666666;
  for (YVector3d& point : projected_) point = {point.x * sx, point.y * sy, 0};
  if (!projected_.empty()) {
    anchor_ = {projected_[0].x + 5, projected_[0].y + 5, 0};
    distance_ = (targets_[0] - d).Length();
  }
}

void CKP4CameraStakeOutPlot::DoAnimate(const eC_Value&) {
  // A hidden plot still follows the camera, so that it shows the device where it is as soon as it
  // is shown again.
  WQCamera* camera = PlotCamera();
  UpdatePose(camera ? camera->PoseListeners().Pose() : pose_);
  InvalidateArea();
}

bool CKP4CameraStakeOutPlot::DoClick(eC_Value, eC_Value) {
  if (CGUICommandPtr command = MakeScreenSwitch(kSetupScreenId, kSwitchForward))
    CGUICommandHandler::Instance().AddCommand(command);
  return true;
}

std::wstring CKP4CameraStakeOutPlot::GetDistanceText() const {
  if (distance_ < 0) return {};
  return DistanceText(distance_, Settings::GetValueTextById("Stng/Units/Distance"));
}

bool CKP4CameraStakeOutPlot::DoDraw() {
  const CameraCalibrator* calibration = PlotCalibration();
  if (HasBothCalibrations(calibration)) {
    // The board may send every rotation with the same stamp: a turned pose or a moved device
    // counts as a change too.
    if (stale_ || testMode_ || pose_.time != lastStamp_ || pose_.rTransposed != lastMatrix_ ||
        deviceEcef_ != lastDevice_)
      Recompute(calibration);
    DrawTargets();
    DrawCrosshairAndArrow();
    DrawDistance();
  } else {
    DrawMissingCalibration();
  }
  DrawLevel();
  if (compassShown_) DrawCompass();
  return true;
}

void CKP4CameraStakeOutPlot::DrawMissingCalibration() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  const CGUIRect r = GetAbsRect();
  gfx->SetForegroundColor(255, 0, 0, 255);
  gfx->SetLineWidth(20);
  Line(*gfx, r.x1 + 5, r.y1 + 5, r.x2 - 5, r.y1 + 5);
  Line(*gfx, r.x2 - 5, r.y1 + 5, r.x2 - 5, r.y2 - 5);
  Line(*gfx, r.x2 - 5, r.y2 - 5, r.x1 + 5, r.y2 - 5);
  Line(*gfx, r.x1 + 5, r.y2 - 5, r.x1 + 5, r.y1 + 5);
}

void CKP4CameraStakeOutPlot::DrawTargets() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  const CGUIRect r = GetAbsRect();
  const auto at = [&](const YVector3d& p) { return YVector3d(p.x + r.x1, p.y + r.y1, 0); };
  WQCamera* camera = PlotCamera();
  const bool bottom = (camera ? camera->GetSensorIndex() : cameraInUse_) == 1;
  // Each target is its mark (the flag, or the bottom camera's circle), then a filled disc, then
  // the disc's rim, drawn over the targets before it. Consecutive targets go out as one run, their
  // flags one after the other, then their discs and their rims in one draw each (on a software
  // renderer every draw's state change cost more than a disc's pixels), as long as that cannot
  // change a pixel: a target joins the run only when neither its mark nor
  // its disc touches the disc of a target already in it, so every pixel that two parts share is
  // still painted in the old order.
  struct Run {
    std::vector<float> flags;  // corners of each flag: bottom-left, bottom-right, top-right, top-left
    std::vector<CGUIRect> circles, discs, rims;
  } run;
  std::vector<CGUIRect> runDiscs;  // the discs' pixel extents, for the overlap test
  const auto flush = [&] {
    if (run.discs.empty()) return;
    if (bottom) {
      gfx->SetLineWidth(3);
      if (flagImage_ == kRedFlagImage)
        gfx->SetForegroundColor(255, 0, 0, 255);
      else if (flagImage_ == kGreenFlagImage)
        gfx->SetForegroundColor(0, 255, 0, 255);
      else
        gfx->SetForegroundColor(255, 255, 0, 255);
      Ellipses(*gfx, run.circles, false);
    } else {
      DrawImagesOnCorners(flagImage_, run.flags);
    }
    gfx->SetLineWidth(1);
    gfx->SetForegroundColor(0, 255, 0, 255);
    Ellipses(*gfx, run.discs, true);
    gfx->SetForegroundColor(0, 100, 0, 255);
    Ellipses(*gfx, run.rims, false);
    run = Run{};
    runDiscs.clear();
  };
  const auto box = [](double cx, double cy, double radius) {
    return CGUIRect(static_cast<eC_Value>(cx - radius), static_cast<eC_Value>(cy - radius),
                    static_cast<eC_Value>(cx + radius), static_cast<eC_Value>(cy + radius));
  };
  for (std::size_t i = 0; i + 4 < projected_.size(); i += 5) {
    const YVector3d centre = at(projected_[i]);
    const YVector3d c1 = at(projected_[i + 1]), c2 = at(projected_[i + 2]);
    const YVector3d c3 = at(projected_[i + 3]), c4 = at(projected_[i + 4]);
    const CGUIRect disc = PixelExtent(centre, centre, centre, centre, kDiscReach);
    const CGUIRect mark = bottom ? PixelExtent(centre, centre, centre, centre, (c1 - c2).Length2D() / 2 + 3)
                                 : PixelExtent(c1, c2, c3, c4, 1);
    // An extent that is no number (a corner projected from behind the camera) cannot be judged:
    // such a target is drawn as before, on its own.
    const bool judged = Finite(mark) && Finite(disc);
    // A target whose marks lie wholly beyond the plot's window shows nothing in it; left out, it
    // costs no draw and paints nothing over the controls around the window.
    if (judged && !Overlap(disc, r) && !Overlap(mark, r)) continue;
    const auto touches = [&](const CGUIRect& extent) {
      return std::any_of(runDiscs.begin(), runDiscs.end(),
                         [&](const CGUIRect& earlier) { return Overlap(extent, earlier); });
    };
    if (!judged || touches(mark) || touches(disc)) flush();
    if (bottom) {
      run.circles.push_back(box(centre.x, centre.y, (c1 - c2).Length2D() / 2));
    } else {
      // c1..c4 run top-left, top-right, bottom-right, bottom-left.
      for (const YVector3d* corner : {&c4, &c3, &c2, &c1})
        run.flags.insert(run.flags.end(), {static_cast<float>(corner->x), static_cast<float>(corner->y)});
    }
    run.discs.push_back(box(centre.x, centre.y, 5.5));
    run.rims.push_back(box(centre.x, centre.y, 5.5));
    runDiscs.push_back(disc);
    if (!judged) flush();
  }
  flush();
}

void CKP4CameraStakeOutPlot::DrawCrosshairAndArrow() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  const CGUIRect r = GetAbsRect();
  const double cx = (r.x1 + r.x2) / 2.0, cy = (r.y1 + r.y2) / 2.0;
  gfx->SetForegroundColor(0, 255, 0, 255);
  gfx->SetLineWidth(1);
  Line(*gfx, cx, cy - 100, cx, cy + 100);
  Line(*gfx, cx - 100, cy, cx + 100, cy);
  const double e = 0.3 * GetHeight(), o = 0.12 * GetWidth();
  const double x1 = r.x1, x2 = r.x2, y1 = r.y1, y2 = r.y2;
  switch (turnHint_) {
    case kTurnLeft:
      DrawImageOnCorners(kArrowImage, {x1 + o, cy - e, 0}, {x1, cy - e, 0}, {x1, cy + e, 0}, {x1 + o, cy + e, 0});
      break;
    case kTurnRight:
      DrawImageOnCorners(kArrowImage, {x2 - o, cy - e, 0}, {x2, cy - e, 0}, {x2, cy + e, 0}, {x2 - o, cy + e, 0});
      break;
    case kTurnUp:
      DrawImageOnCorners(kArrowImage, {cx - e, y1 + o, 0}, {cx - e, y1, 0}, {cx + e, y1, 0}, {cx + e, y1 + o, 0});
      break;
    case kTurnDown:
      DrawImageOnCorners(kArrowImage, {cx + e, y2 - o, 0}, {cx + e, y2, 0}, {cx - e, y2, 0}, {cx - e, y2 - o, 0});
      break;
    default: break;
  }
}

void CKP4CameraStakeOutPlot::DrawDistance() {
  if (distance_ < 0) return;
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!gfx || !fonts) return;
  const eC_String text(GetDistanceText().c_str());
  fonts->SetFont(FontResource_t{kFontId});
  eC_Value tw = 0, th = 0;
  fonts->GetTextExtent(text, tw, th);
  const double w = tw + 2, hgt = th + 2;
  const CGUIRect r = GetAbsRect();
  double x = anchor_.x + r.x1, y = anchor_.y + r.y1;
  if (x < r.x1) x = r.x1;
  if (x + w > r.x2) x = r.x2 - w;
  if (y < r.y1) y = r.y1;
  if (y + hgt > r.y2) y = r.y2 - hgt;
  gfx->SetForegroundColor(255, 255, 255, 255);
  gfx->FilledRect(static_cast<eC_Value>(x), static_cast<eC_Value>(y), static_cast<eC_Value>(x + w),
                  static_cast<eC_Value>(y + hgt));
  gfx->SetForegroundColor(0, 0, 0, 255);
  fonts->Text(static_cast<eC_Value>(x + 1), static_cast<eC_Value>(y + 1), text);
}

void CKP4CameraStakeOutPlot::DrawLevel() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  const CGUIRect r = GetAbsRect();
  // 45 below the plot's top: where a plot starts under the status bar, 45 from the display's top
  // would put the bubble of a level device under the bar.
  const double cx = r.x2 - 45, cy = r.y1 + 45;
  gfx->SetLineWidth(2);
  gfx->SetForegroundColor(100, 100, 100, 255);
  Circle(*gfx, cx, cy, 40, true);
  gfx->SetForegroundColor(200, 200, 200, 255);
  Circle(*gfx, cx, cy, 40, false);
  double dx = 0, dy = 0;
  GetBubbleOffset(dx, dy);
  gfx->SetLineWidth(1);
  gfx->SetForegroundColor(200, 200, 200, 255);
  Circle(*gfx, cx + dx, cy + dy, 7, true);
  gfx->SetForegroundColor(250, 250, 250, 255);
  Circle(*gfx, cx + dx, cy + dy, 7, false);
  gfx->SetLineWidth(2);
  gfx->SetForegroundColor(0, 0, 0, 255);
  Circle(*gfx, cx, cy, 10, false);
  Line(*gfx, cx - 10, cy, cx - 39, cy);
  Line(*gfx, cx + 10, cy, cx + 39, cy);
  Line(*gfx, cx, cy - 10, cx, cy - 39);
  Line(*gfx, cx, cy + 10, cx, cy + 39);
}

void CKP4CameraStakeOutPlot::DrawCompass() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  const CGUIRect r = GetAbsRect();
  const double cx = (r.x1 + r.x2) / 2.0, cy = (r.y1 + r.y2) / 2.0;
  const double radius = 0.9 * std::min(GetWidth(), GetHeight()) / 2;
  const auto needle = [&](const YVector3d& world, YVector3d& out) {
    const YVector3d n = CameraCalibrator::WorldToCamera(world, pose_.rTransposed);
    const double length = std::sqrt(n.x * n.x + n.z * n.z);
    if (!(length > 0)) return false;
    out = {n.x / length, -n.z / length, 0};
    return true;
  };
  gfx->SetLineWidth(2);
  gfx->SetForegroundColor(255, 255, 255, 255);
  Circle(*gfx, cx, cy, radius, false);
  YVector3d n;
  if (needle({1, 0, 0}, n)) {
    gfx->SetLineWidth(7);
    Line(*gfx, cx, cy, cx + n.x * radius, cy + n.y * radius);
  }
  if (targets_.empty()) return;
  const YVector3d toTarget = targets_[0] - DeviceLocal();
  if (toTarget.Length() < kCoincidentMetres || !needle(toTarget, n)) return;
  gfx->SetLineWidth(4);
  gfx->SetForegroundColor(255, 0, 0, 255);
  Line(*gfx, cx, cy, cx + n.x * radius, cy + n.y * radius);
}
