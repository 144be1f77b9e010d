/*
 * Runs one guidance step per position and draws the result. UpdateField turns the position into
 * pose_, feeds coverage and tracking with it, and leaves the outcome in nearest_, deviation_ and
 * state_, which DrawField then reads, so a drawing shows the last step. Swath and boundary strips
 * are cached drawings of field_, built when a plan or boundary is set, and must be rebuilt or
 * cleared when field_ changes. Strip i belongs to path entry i, and the highlight depends on that.
 */
#include "Guidance/GuidanceEngine.h"

#include <algorithm>
#include <cmath>

#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

namespace Guidance {

namespace {
// Boundary points every 2.5 m (squared).
constexpr float kBoundaryStepSquared = 6.25f;
constexpr double kForesight = 5.0;
constexpr float kArrowWidth = 2.0f;
constexpr float kArrowLength = 3.0f;
// While strayed, the arrows blink off for the first 10 redraws of every 20.
constexpr unsigned char kStrayedBlink = 10;
}  // namespace

GuidanceEngine::~GuidanceEngine() {
  // The registered log is a plain pointer to a member and would dangle after destruction; the
  // comparison leaves a log that another engine has registered since in place.
  if (traj::GetTrajectoryLog() == &trajLog_) traj::SetTrajectoryLog(nullptr);
}

void GuidanceEngine::SyncTrajectoryLog() {
  // Opened (emptied) on the first step after the program named its folder, and kept open: the
  // chains trace every tracking call into it, for as long as the program runs. Engines without a
  // folder (tools, benchmarks) write no log.
  if (logFolder_.empty() || trajLog_.IsOpen() || logOpenFailed_) return;
  const std::wstring& folder = logFolder_;
  const bool ready = Util::DirectoryExists(folder) || Util::CreateDirectoryRecursive(folder.c_str());
  if (ready && trajLog_.Open(Util::WideToUtf8(Util::CombinePath(folder, L"compound_traj.log"))))
    traj::SetTrajectoryLog(&trajLog_);
  else
    logOpenFailed_ = true;
}

std::size_t GuidanceEngine::UpdateField(double east, double north, double heading) {
  SyncTrajectoryLog();
  if (boundaryRecording_) {
    const std::array<float, 2> p{static_cast<float>(east), static_cast<float>(north)};
    if (recordedBoundary_.empty()) {
      recordedBoundary_.push_back(p);
    } else {
      const auto& last = recordedBoundary_.back();
      const double dx = static_cast<double>(p[0]) - last[0], dy = static_cast<double>(p[1]) - last[1];
      // Measured from the last stored point, not the last position, so slow driving still adds up:
      // 2 m away gives 4 and is skipped, 3 m gives 9 and is stored.
      if (static_cast<float>(dx * dx + dy * dy) > kBoundaryStepSquared) recordedBoundary_.push_back(p);
    }
  }
  // Heading runs clockwise from north, so the sine is the east part: 0 gives (0, 1), a quarter
  // turn gives (1, 0).
  pose_ = traj::Pose{{east, north}, {std::sin(heading), std::cos(heading)}};
  // The implement as the settings give it now: the logged edges and the drawn band follow a
  // changed width or hitch from the next pair on.
  coverage_.SetImplement(parameters_.implementWidth, parameters_.hitch);
  if (coverage_.RunOpen() || coverage_.ToggleRequested()) coverage_.Step(pose_.position, pose_.heading);
  if (field_.started) {
    nearest_ = field_.Track(pose_, deviation_);
    state_.UpdateStrayed(static_cast<float>(deviation_.offset));
  }
  state_.ServeAbCapture(pose_.position);
  return recordedBoundary_.size();
}

std::size_t GuidanceEngine::UpdateAndDrawField(double east, double north, double heading, unsigned flags,
                                              IGuidanceCanvas& canvas, const GuidanceColours& colours) {
  const std::size_t recorded = UpdateField(east, north, heading);
  DrawField(canvas, colours, (flags & 1u) != 0);
  return recorded;
}

void GuidanceEngine::DrawField(IGuidanceCanvas& canvas, const GuidanceColours& colours, bool thin) {
  DrawCoverage(canvas, coverage_, pose_.position, pose_.heading, colours.coveredArea);
  canvas.SetLineWidth(1.0f);
  const bool tracking = field_.started;
  for (std::size_t i = 0; i < swathStrips_.size(); ++i) {
    // A strip beyond the end of isRow counts as a turn, and turns are drawn only while
    // highlighted.
    const bool row = i < field_.isRow.size() && field_.isRow[i];
    const int index = static_cast<int>(i);
    // Without a nearest entry (index -1) the highlight falls on entry 0, the one tracking starts from.
    const bool current = tracking && (index == nearest_.index || index == nearest_.index + 1);
    if (current) {
      canvas.SetColour(row ? colours.currentPath : colours.turn);
    } else if (row) {
      canvas.SetColour(colours.swaths);
    } else {
      continue;
    }
    DrawStrip(canvas, swathStrips_[i], thin);
  }
  canvas.SetColour(colours.boundary);
  for (const Strip& strip : boundaryStrips_) DrawStrip(canvas, strip, thin);
  if (!recordedBoundary_.empty()) {
    canvas.SetColour(colours.tractorTraj);
    canvas.Draw(Primitive::LineStrip, recordedBoundary_[0].data(), recordedBoundary_.size(), sizeof(StripPoint));
  }
  if (state_.abState == FieldState::kPointsAB) {
    canvas.SetColour(colours.abLine);
    canvas.Draw(Primitive::Lines, state_.abPoints[0].data(), 2, sizeof(StripPoint));
  }
  // strayedCounter moves only in FieldState::IsStrayed, so the arrows blink at the pace of the
  // calls to it.
  const bool blinkedOff = state_.strayed && state_.strayedCounter < kStrayedBlink;
  if (tracking && nearest_.index != -1 && !blinkedOff) {
    const GuidanceColours& c = colours;
    // One arrow starts from the foot point 5 m along the tangent, the other from the vehicle 5 m
    // along its heading; they coincide once the vehicle is on the path and aligned with it.
    DrawArrow(canvas, deviation_.foot + kForesight * deviation_.tangent, deviation_.tangent, c.targetPoint.r,
              c.targetPoint.g, c.targetPoint.b, kArrowWidth, kArrowLength);
    DrawArrow(canvas, pose_.position + kForesight * pose_.heading, pose_.heading, c.foresight.r, c.foresight.g,
              c.foresight.b, kArrowWidth, kArrowLength);
  }
}

void GuidanceEngine::StartBoundaryRecording() {
  boundaryRecording_ = true;
  frame_.Reset();
}

void GuidanceEngine::StopBoundaryRecording() {
  boundaryRecording_ = false;
  if (recordedBoundary_.size() > 2) SetBoundaryFromPoints(recordedBoundary_);
  recordedBoundary_.clear();
}

// Path, isRow and strips share one index and are emptied together, and ResetTracking drops the
// index into the path. state_ keeps its own A and B, so PlanFromAB can call this first and still
// plan from them.
void GuidanceEngine::ClearPath() {
  field_.StopTracking();
  field_.path.clear();
  field_.isRow.clear();
  field_.abPoints.clear();
  field_.ResetTracking();
  swathStrips_.clear();
}

bool GuidanceEngine::SetBoundaryFromPoints(const std::vector<std::array<float, 2>>& points) {
  traj::CompoundTraj outline;
  for (const auto& p : points) outline.AddPoint({p[0], p[1]});
  // The path was planned for the old outline, so it goes with it. If the new outline is refused
  // below, the field is left with neither.
  field_.StopTracking();
  field_.boundary.Clear();
  ClearPath();
  boundaryStrips_.clear();
  if (!field_.boundary.Add(outline)) return false;
  boundaryStrips_ = BuildBoundaryStrips(field_);
  return true;
}

// abState is not checked here: FinishABCapture resets it but keeps the points, so a plan can
// follow the end of the capture.
bool GuidanceEngine::PlanFromAB() {
  ClearPath();
  const auto& ab = state_.abPoints;
  const bool planned = field_.PlanSwaths({ab[0][0], ab[0][1]}, {ab[1][0], ab[1][1]}, parameters_.swathWidth,
                                         true, parameters_.turnRadius);
  swathStrips_ = BuildSwathStrips(field_);
  return planned;
}

PathPosition GuidanceEngine::StartTracking() {
  field_.StopTracking();
  nearest_ = field_.StartTracking(pose_, deviation_);
  // The highlight picks strips by path index, so they follow the path's order.
  if (nearest_.justReversed) std::reverse(swathStrips_.begin(), swathStrips_.end());
  return nearest_;
}

void GuidanceEngine::StopTracking() {
  field_.StopTracking();
  state_.ClearStrayed();
}

bool GuidanceEngine::GetCrossTrackError(float& offset) const {
  // On false, offset keeps the caller's value.
  if (!field_.started || nearest_.index == -1) return false;
  offset = static_cast<float>(deviation_.offset);
  return true;
}

void GuidanceEngine::ClearSwaths() { ClearPath(); }

void GuidanceEngine::RebuildBoundaryStrips() { boundaryStrips_ = BuildBoundaryStrips(field_); }
void GuidanceEngine::RebuildSwathStrips() { swathStrips_ = BuildSwathStrips(field_); }

void GuidanceEngine::RebuildStrips() {
  RebuildBoundaryStrips();
  RebuildSwathStrips();
}

// A running boundary recording and the A and B held in state_ are kept.
void GuidanceEngine::ClearField() {
  boundaryStrips_.clear();
  field_.StopTracking();
  field_.boundary.Clear();
  ClearPath();
  coverage_.Clear();
}

}  // namespace Guidance
