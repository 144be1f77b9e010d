/*
 * Holds the vessel, the view and the followed line in a plane around a movable origin, and updates
 * them from the receiver's records. UpdateVesselPosition turns the latest fix into position,
 * velocity and heading; GuidanceStep then finds the target on the followed curve and fills in
 * distance, side and guide strips, so it belongs after the position update. Task points are floats
 * relative to origin, and MoveOrigin shifts them together when it changes. followMode is 1 for a
 * target point and 2 for a curve named by followedTrack and followedSnake.
 */
#include "Guidance/Hydro/GuidanceState.h"

#include <algorithm>
#include <cmath>

namespace HydroGuidance {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
// Larger than the 4e7 ReCapture starts from, so an empty curve, or one made of a single repeated
// point, is never captured.
constexpr float kFarCurve = 5e7f;

// A depth of 0 or less gives a window of 1, as the reset does (a filter of window 0 divides by 0).
void RestartWhenChanged(Guidance::AngleSmoother& filter, int depth) {
  const auto window = static_cast<unsigned>(std::max(1, depth));
  // The same window keeps its gathered samples, so this may be called on each step; a new window
  // starts empty.
  if (filter.window != window) filter = Guidance::AngleSmoother{window, 0, 0};
}

Yt::YVector3f ToFloat(const Yt::YVector3d& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

void ShiftPoint(Yt::YVector3f& p, const Yt::YVector3d& s) {
  p.x = static_cast<float>(p.x - s.x);
  p.y = static_cast<float>(p.y - s.y);
  p.z = static_cast<float>(p.z - s.z);
}

void ShiftCurves(std::vector<Curve>& curves, const Yt::YVector3d& s) {
  for (auto& curve : curves)
    for (auto& p : curve.points) ShiftPoint(p, s);
}

}  // namespace

// The conversions and the records are held by reference and must outlive the state.
GuidanceState::GuidanceState(const IConversion& grid, const IConversion& ecef, FixRecords& fixes)
    : grid_(grid), ecef_(ecef), fixes_(fixes) {
  task.display.UseSettings(settings);
  autoScale = settings.autoScale;
  RestartWhenChanged(headingFilter_, settings.HeadingFilterDepth);
  RestartWhenChanged(centredFilter_, settings.CenteredHeadingFilterDepth);
}

bool GuidanceState::ToGrid(const Yt::YVector3d& geodetic, Yt::YVector3d& out) const {
  return geodetic.IsFinite() && grid_.Forward(geodetic, out) && out.IsFinite();
}

// Null when the indexes do not fit the lists. The pointer leads into the task's vectors, so do not
// keep it across an edit of them.
const Curve* GuidanceState::FollowedCurve() const {
  if (followedTrack < 0) return nullptr;
  const auto track = static_cast<std::size_t>(followedTrack);
  if (followedSnake >= 0) {
    if (followedSnake >= static_cast<int>(task.snakes.size())) return nullptr;
    const Snake& snake = task.snakes[static_cast<std::size_t>(followedSnake)];
    return track < snake.tracks.size() ? &snake.tracks[track] : nullptr;
  }
  return track < task.tracks.size() ? &task.tracks[track] : nullptr;
}

void GuidanceState::ResetState() {
  followMode = 0;
  nextTapMode = 0;
  layoutChanged = false;
  measureMode = 0;
  fitRestoresAutoScale = false;
  distanceLabel = L"Dist:";
  task.Clear();
  ClearRecordedPath();
  heading = {1, 0, 0};
  velocity = {};
  headingInvalid = false;
  solutionType = 0;
  followedTrack = -1;
  followedSnake = -1;
  alongTrack = true;
  guidanceAngle = 0;
  targetPoint = {};
  targetName.clear();
  fixes_.ClearFix();
  // Level 0 lets the next fix with a higher level set the origin; the origin itself stays until
  // then.
  originLevel = 0;
  fixes_.ClearBaseline();
  marks.clear();
  markDistanceUsed = 0;
  autoScaleWhileGuiding = false;
  statusText = translate ? translate(L"", "HG State") : std::wstring();
  statusTextTime = 0;
  // The lengths the settings hold now (the snapshot may not have been loaded yet). A depth of 0
  // (the settings allow it) would give a filter that never counts a sample, whose mean divides by
  // a count of 0: a NaN heading from then on. So the window is at least 1.
  const int depth = readIntSetting ? readIntSetting(kHeadingFilterDepthSetting) : settings.HeadingFilterDepth;
  const int centredDepth =
      readIntSetting ? readIntSetting(kCentredHeadingFilterDepthSetting) : settings.CenteredHeadingFilterDepth;
  headingFilter_ = Guidance::AngleSmoother{static_cast<unsigned>(std::max(1, depth)), 0, 0};
  centredFilter_ = Guidance::AngleSmoother{static_cast<unsigned>(std::max(1, centredDepth)), 0, 0};
  simulatorSteeringAngle = 0;
  // Read and cleared by the next SimulateBoat.
  simulatorRestart = true;
}

void GuidanceState::Recalculate() {
  RebuildTaskStrips(task.display, task);
  RebuildMeasurementStrips();
  // Marks lie on the followed curve or its extension, so an edit of curves, borders or special
  // points makes them stale.
  if (followMode == 2) FindMarks();
}

void GuidanceState::BeginFreeMove() {
  // When the view is centred on the followed track, GuidanceStep has already set it, and free move
  // starts from that view. Otherwise it starts from the vessel and its heading; a fitted view
  // keeps its centre.
  if (!(followMode == 2 && settings.isCenterOnGuidedTrack)) {
    if (!fitMode) viewCentre = vesselPosition;
    if (headingInvalid) {
      viewDirection = {1, 0, 0};
      viewAngle = 0;
    } else {
      viewDirection = heading;
      viewAngle = static_cast<float>(HeadingAngle());
    }
  }
  freeMove = true;
  autoScale = false;
}

void GuidanceState::SetStatusText(const std::wstring& text, int duration) {
  statusText = text;
  statusTextTime = duration;
}

void GuidanceState::ClearTaskLists() {
  task.Clear();
  followMode = 0;
}

float GuidanceState::DistanceToCurve(const Yt::YVector3f& p, const Curve& curve, bool& alongFlag) const {
  alongFlag = true;
  const Points& pts = curve.points;
  if (pts.empty()) return kFarCurve;
  if (pts.size() == 1) return (p - pts[0]).Length2();
  float best = kFarCurve;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Yt::YVector3f a = pts[i], b = pts[i + 1];
    const Yt::YVector3f d(b.x - a.x, b.y - a.y, 0);
    const float length = d.Length2();
    // A repeated vertex has no direction: its distance is no number and it never becomes the best,
    // so the travel direction always comes from a segment that has one.
    if (length == 0) continue;
    // f and g are the projections of p from a and from b, scaled by the length; equal signs put p
    // off one end. For (0, 0) to (10, 0), p = (13, 4) gives 130 and 30, so the distance is 5, to
    // b; p = (4, 3) gives 40 and -60, so it is the perpendicular 3.
    const float f = d.Dot2(p - a), g = d.Dot2(p - b);
    float dist = 0;
    if (f * g > 0) {
      dist = f > 0 ? (p - b).Length2() : (p - a).Length2();
    } else {
      const Yt::YVector3f n(-d.y / length, d.x / length, 0);
      dist = std::fabs(n.Dot2(p - a));
    }
    if (dist < best) {
      best = dist;
      // Travel goes with the points when the heading does not oppose the segment; a zero heading
      // counts as along.
      alongFlag = heading.Dot2(d) >= 0;
    }
  }
  return best;
}

void GuidanceState::ReCapture(const Yt::YVector3f& p) {
  float best = 4e7f;
  int track = -1, snake = -1;
  bool along = true;
  for (std::size_t i = 0; i < task.tracks.size(); ++i) {
    if (!task.tracks[i].displayed) continue;
    bool flag = true;
    const float d = DistanceToCurve(p, task.tracks[i], flag);
    if (d < best) {
      best = d;
      track = static_cast<int>(i);
      snake = -1;
      along = flag;
    }
  }
  // A snake's track must be strictly nearer to win over a plain track.
  for (std::size_t s = 0; s < task.snakes.size(); ++s) {
    if (!task.snakes[s].displayed) continue;
    for (std::size_t i = 0; i < task.snakes[s].tracks.size(); ++i) {
      bool flag = true;
      const float d = DistanceToCurve(p, task.snakes[s].tracks[i], flag);
      if (d < best) {
        best = d;
        track = static_cast<int>(i);
        snake = static_cast<int>(s);
        along = flag;
      }
    }
  }
  // Also written when nothing was found: both indexes are then -1 and followMode stays as it was.
  followedTrack = track;
  followedSnake = snake;
  alongTrack = along;
  if (track >= 0) {
    followMode = 2;
    FindMarks();
    if (readAutoScale) autoScale = readAutoScale();
    autoScaleWhileGuiding = autoScale && !fitMode;
  }
  UpdateTitle();
}

void GuidanceState::FindMarks() {
  // Remembered so that GuidanceStep sees a changed setting and searches again.
  markDistanceUsed = settings.WarningPointsAmbiguity;
  marks.clear();
  const Curve* curve = FollowedCurve();
  if (curve == nullptr) return;
  const Points& c = curve->points;
  for (const auto& point : task.specialPoints) {
    Yt::YVector3f q, a, b;
    NearestPointOnPolyline(c, point.position, q, a, b);
    // The mark is the nearest place on the curve, not the special point itself.
    if ((point.position - q).Length2() < markDistanceUsed) marks.push_back(q);
  }
  // Tests every border segment against every curve segment. The side test comes first, so a border
  // that just touches the curve leaves no mark.
  for (const auto& border : task.borders)
    for (std::size_t i = 0; i + 1 < border.points.size(); ++i)
      for (std::size_t j = 0; j + 1 < c.size(); ++j)
        if (SegmentsCross(border.points[i], border.points[i + 1], c[j], c[j + 1])) {
          Yt::YVector3f x;
          IntersectSegments(x, border.points[i], border.points[i + 1], c[j], c[j + 1]);
          marks.push_back(x);
        }
}

void GuidanceState::MoveOrigin(const Yt::YVector3d& point, int level, bool isGrid) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Only a better level moves the origin: a fix of level 4 replaces level 1, a second one of
    // level 4 changes nothing.
    if (originLevel >= level) return;
    Yt::YVector3d n = point;
    // A failed conversion must never move the task by NaN.
    if (!isGrid && !ToGrid(point, n)) return;
    if (!n.IsFinite()) return;
    // Stored points lose what the origin gains, so their grid places hold: origin 500000 to 500100
    // gives s = 100, and a point at 250 becomes 150, still 500250.
    const Yt::YVector3d s = n - origin;
    ShiftCurves(task.pipes, s);
    ShiftCurves(task.tracks, s);
    ShiftCurves(task.borders, s);
    for (auto& snake : task.snakes) {
      for (auto& p : snake.basePoints) ShiftPoint(p, s);
      ShiftCurves(snake.tracks, s);
    }
    for (auto& sp : task.specialPoints) ShiftPoint(sp.position, s);
    if (freeMove || (followMode == 2 && settings.isCenterOnGuidedTrack)) ShiftPoint(viewCentre, s);
    if (measureMode >= 1) ShiftPoint(measurePoint1, s);
    if (measureMode == 2) ShiftPoint(measurePoint2, s);
    if (followMode == 2)
      for (auto& m : marks) ShiftPoint(m, s);
    path.Shift(s);
    origin = n;
    originLevel = level;
  }
  Recalculate();
  // The recorded positions have moved, so the whole ring is built again; adding one pair would
  // leave vertices from the old origin.
  task.display.pathRebuild = true;
  UpdatePathStrip(task.display, path);
}

void GuidanceState::MoveOriginToFix() {
  const FixSnapshot fix = fixes_.Copy();
  // A type of 0 or less becomes level 0, which does not beat even a reset originLevel.
  MoveOrigin(fix.receiver.pg, std::clamp(fix.receiver.pgSolutionType, 0, 5), false);
}

void GuidanceState::OfferOrigin(const Yt::YVector3d& point, int level) {
  if (originLevel >= level || !point.IsFinite()) return;
  // Nothing is shifted here: points already held are from now on read from the new origin. The
  // level kept is 5, the highest MoveOriginToFix can offer, so fixes leave this origin alone until
  // originLevel is reset.
  origin = point;
  originLevel = 5;
}

bool GuidanceState::AddSpecialPointAt(const std::wstring& name, const Yt::YVector3f& position) {
  if (!position.IsFinite()) return false;
  task.AddSpecialPoint(SpecialPoint{true, position, name});
  Recalculate();
  return true;
}

void GuidanceState::InvertFollowedSnake() {
  if (followMode != 2 || followedSnake < 0 || followedSnake >= static_cast<int>(task.snakes.size())) return;
  Snake& snake = task.snakes[static_cast<std::size_t>(followedSnake)];
  // Flips the order in which GuidanceStep takes the tracks and the ends that the links join; the
  // tracks themselves stay as they are.
  snake.reversed = !snake.reversed;
  Recalculate();
}

bool GuidanceState::DeleteCurve(int kind, int index) {
  // Any kind other than pipe or border is taken as a track.
  const bool track = kind != kPipeKind && kind != kBorderKind;
  const bool removed = kind == kPipeKind ? task.DeletePipe(index)
                       : kind == kBorderKind ? task.DeleteBorder(index)
                                             : task.DeleteTrack(index);
  if (!removed) return false;
  // Keeps followedTrack on the same curve: when track 5 is followed and 2 is deleted, it becomes
  // 4. This comes before Recalculate, which looks up the followed curve by index.
  if (track && followMode == 2 && followedSnake < 0) {
    if (index == followedTrack)
      EndFollowing();
    else if (index < followedTrack)
      --followedTrack;
  }
  Recalculate();
  return true;
}

bool GuidanceState::DeleteSnake(int index) {
  if (!task.DeleteSnake(index)) return false;
  // The same for snakes; the track number inside the followed snake needs no change.
  if (followMode == 2 && followedSnake >= 0) {
    if (index == followedSnake)
      EndFollowing();
    else if (index < followedSnake)
      --followedSnake;
  }
  Recalculate();
  return true;
}

void GuidanceState::ClearRecordedPath() {
  path.Clear();
  task.display.pathHead = 0;
  // A count of 0 makes the next UpdatePathStrip build the strip afresh.
  task.display.pathCount = 0;
}

// A re-capture that finds no displayed curve leaves follow mode 2 with both indexes at -1: the
// title then falls back to the task's name rather than reading a curve that is not there.
void GuidanceState::UpdateTitle() {
  if (!titleSink) return;
  if (followMode == 1) {
    titleSink(targetName);
  } else if (followMode == 2) {
    if (followedSnake >= 0 && followedSnake < static_cast<int>(task.snakes.size()))
      titleSink(task.snakes[static_cast<std::size_t>(followedSnake)].name);
    else if (const Curve* curve = FollowedCurve())
      titleSink(curve->name);
    else
      titleSink(taskName);
  } else {
    titleSink(taskName);
  }
}

void GuidanceState::CentreVesselOnTask() {
  Yt::YVector3d sum;
  int count = 0;
  auto add = [&](const Yt::YVector3f& p) {
    sum += Yt::YVector3d(p.x, p.y, p.z);
    ++count;
  };
  for (const auto& sp : task.specialPoints) add(sp.position);
  for (const auto& track : task.tracks) {
    if (track.points.empty()) continue;
    add(track.points.front());
    if (track.points.size() > 1) add(track.points.back());
  }
  // The mean of special points and track ends, where a track of one point counts once. Without any
  // points the vessel stays where it is.
  if (count > 0) vesselPosition = ToFloat(sum * (1.0 / count));
}

void GuidanceState::EndFreeMove() {
  freeMove = false;
  autoScale = readAutoScale ? readAutoScale() : settings.autoScale;
}

void GuidanceState::UpdateVesselPosition() {
  const FixSnapshot fix = fixes_.Copy();
  // Set before the conversion, so it is current even when the old position is kept.
  solutionType = std::clamp(fix.receiver.pgSolutionType, 0, 5);
  const Yt::YVector3d& geo = fix.receiver.pg;
  Yt::YVector3d g;
  // Without a grid position the vessel stays where it was.
  if (!ToGrid(geo, g)) return;

  // The antenna offsets are in the vessel's frame: forward along the heading, right at +90 degrees.
  const double f = settings.OffsetForward, r = settings.OffsetRight;
  // Still the heading of the previous update, as the new one is worked out below. Heading (1, 0)
  // with 2 forward and 1 right adds 2 to x and 1 to y.
  const double hx = heading.x, hy = heading.y;
  vesselPosition = ToFloat(Yt::YVector3d(g.x - origin.x + f * hx - r * hy, g.y - origin.y + f * hy + r * hx, g.z - origin.z));
  if (!freeMove) {
    const Yt::YVector3f& v = vesselPosition;
    // Floats lose precision far from the origin; level 0 allows a coming fix to bring the origin
    // near. In free move this waits.
    if (v.x * v.x + v.y * v.y + v.z * v.z > settings.originResetDistanceSquared) originLevel = 0;
  }

  const Yt::YVector3d v(fix.receiver.vg.x, fix.receiver.vg.y, fix.receiver.vg.z);
  const double b = v.Length();
  velocity = {};
  // A tiny b would blow up k, so the velocity stays zero.
  if (b >= 1e-6) {
    // The probe advances the position 3 m along the velocity; a degree of longitude shrinks with
    // the cosine of the latitude.
    const double k = fix.stepAngle3m / b;
    const double c = std::cos(geo.x);
    Yt::YVector3d probeGrid;
    // Near a pole the longitude step would grow without bound. At latitude 60 degrees c is 0.5 and
    // the step doubles.
    if (std::fabs(c) > 1e-9 && ToGrid(Yt::YVector3d(geo.x + v.x * k, geo.y + v.y * k / c, geo.z), probeGrid)) {
      const Yt::YVector3d d = probeGrid - g;
      const double length = d.Length();
      if (length > 0) {
        // The probe supplies the direction in the grid and b the speed; the probe's own length
        // cancels out.
        velocity = ToFloat(d * (b / length));
        velocity.z = 0;
      }
    }
  }

  if (settings.isUsingTwoAntennas) {
    const Yt::YVector3d second = fix.receiver.pv + fix.baseline.baseline;
    Yt::YVector3d geo1, geo2, g1, g2;
    if (ecef_.Inverse(fix.receiver.pv, geo1) && ecef_.Inverse(second, geo2) && ToGrid(geo1, g1) && ToGrid(geo2, g2)) {
      const Yt::YVector3d d(g2.x - g1.x, g2.y - g1.y, 0);
      const double length = d.Length2();
      if (length > 0) {
        Yt::YVector3f h = ToFloat(d * (1.0 / length));
        // An across baseline is turned by +90 degrees: one pointing along (0, -1), to the left,
        // gives heading (1, 0).
        if (!settings.isOrientationAlong) h = {-h.y, h.x, 0};
        heading = h;
        headingInvalid = false;
      }
    }
  } else {
    const float s = velocity.Length2();
    // Between the two thresholds the last heading is kept, so it does not swing about at low
    // speed.
    if (s > settings.HeadingDefiningVThreshold) {
      heading = {velocity.x / s, velocity.y / s, 0};
      headingInvalid = false;
    } else if (settings.isUsingNoHeadingVThreshold && s < settings.NoHeadingVThreshold) {
      heading = {};
      headingInvalid = true;
    }
  }

  // A zero heading has no angle and would pull the mean towards 0.
  if (settings.IsFilteringHeading && !headingInvalid) {
    RestartWhenChanged(headingFilter_, settings.HeadingFilterDepth);
    const double a = Guidance::SmoothAngle(headingFilter_, std::atan2(heading.y, heading.x));
    heading = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0};
  }
}

void GuidanceState::EndFollowing() {
  guidanceAngle = 0;
  followMode = 0;
  followedSnake = -1;
  followedTrack = -1;
  alongTrack = true;
  targetPoint = {};
}

void GuidanceState::StopFollowing() {
  EndFollowing();
  UpdateTitle();
}

void GuidanceState::GuidanceStep() {
  const Yt::YVector3f zero;
  const Curve* curve = followMode == 2 ? FollowedCurve() : nullptr;
  if (curve != nullptr) {
    if (followedSnake >= 0)
      task.snakes[static_cast<std::size_t>(followedSnake)].displayed = true;
    else
      task.tracks[static_cast<std::size_t>(followedTrack)].displayed = true;

    Yt::YVector3f a, b;
    const int code = NearestPointOnPolyline(curve->points, vesselPosition, targetPoint, a, b);
    guidanceAngle = std::atan2(b.y - a.y, b.x - a.x) * kDegreesPerRadian;
    // Driven against the order of the points, the direction is the opposite one: 30 becomes 210,
    // and 180 becomes 0.
    if (!alongTrack) guidanceAngle += guidanceAngle < 180 ? 180 : -180;

    bool stopped = false;
    // The end that counts is the one ahead in the direction of travel.
    if ((code == kBeyondEnd && alongTrack) || (code == kBeforeStart && !alongTrack)) {
      bool finished = true;
      if (followedSnake >= 0) {
        const Snake& snake = task.snakes[static_cast<std::size_t>(followedSnake)];
        // The index rises when exactly one of reversed and alongTrack is true: a forward snake
        // driven along goes 0, 1, 2 and finishes on the last track, a reversed one goes down to 0.
        const bool up = snake.reversed != alongTrack;
        const int lastIndex = up ? static_cast<int>(snake.tracks.size()) - 1 : 0;
        if (followedTrack != lastIndex) {
          // curve, targetPoint and the segment still belong to the old track for the rest of this
          // step; the new one counts from the next.
          followedTrack += up ? 1 : -1;
          FindMarks();
          finished = false;
        }
      }
      // With recapturing switched on, a plain track stays followed past its end; a snake stops
      // after its final track in either case.
      if (finished && !(settings.isRecapturingOnTrackFinish && followedSnake < 0)) {
        StopFollowing();
        stopped = true;
      }
    }

    if (!stopped) {
      SetGuideStrip(task.display, vesselPosition, targetPoint, 1, kGuideWidth * 0.5f);
      if (markDistanceUsed != settings.WarningPointsAmbiguity) FindMarks();
    } else {
      // Two equal points make an empty strip, which hides the line.
      SetGuideStrip(task.display, zero, zero, 1, kGuideWidth);
    }

    if (code != kOnPolyline && !stopped) {
      // The line runs from the segment's start, as driven, through the target and 5 m past it: a
      // target 20 m from e gives a line of 25 m.
      const Yt::YVector3f e = alongTrack ? a : b;
      const Yt::YVector3f w(targetPoint.x - e.x, targetPoint.y - e.y, 0);
      const float length = w.Length2();
      if (length > 0)
        SetGuideStrip(task.display, e + w * ((length + 5) / length), e, 0, kGuideWidth);
      else
        SetGuideStrip(task.display, zero, zero, 0, kGuideWidth);
    } else {
      SetGuideStrip(task.display, zero, zero, 0, kGuideWidth);
    }

    if (settings.isCenterOnGuidedTrack && !freeMove) {
      viewCentre = targetPoint;
      // A smoother of its own steadies the view without touching the heading.
      RestartWhenChanged(centredFilter_, settings.CenteredHeadingFilterDepth);
      viewAngle = static_cast<float>(Guidance::SmoothAngle(centredFilter_, guidanceAngle * kRadiansPerDegree));
      viewDirection = {std::cos(viewAngle), std::sin(viewAngle), 0};
    }
  }

  // Here slot 0 holds the line to the target; when a curve is followed that line is in slot 1, and
  // slot 0 shows the curve's extension.
  if (followMode == 1) SetGuideStrip(task.display, vesselPosition, targetPoint, 0, kGuideWidth);

  speed = velocity.Length2();

  // Asked again because the code above may have ended the following; the figures then go to 0.
  if (followMode == 1 || followMode == 2) {
    const Yt::YVector3f v(targetPoint.x - vesselPosition.x, targetPoint.y - vesselPosition.y, 0);
    targetDistance = v.Length2();
    // The part of the velocity that points at the target, positive when closing in. At the target
    // itself there is no direction, hence 0.
    approachSpeed = targetDistance > 1e-5f ? v.Dot2(velocity) / targetDistance : 0;
    // Heading (1, 0) and a target offset of (0, 3) give 3, so the side is -1, the right.
    targetSide = v.y * heading.x - v.x * heading.y < 0 ? 1 : -1;
    if (followMode == 2) {
      float best = -1;
      for (const auto& m : marks) {
        // Marks behind the vessel do not count. The distance is taken straight from the target
        // point, and -1 means none ahead.
        if ((m - vesselPosition).Dot2(heading) < 0) continue;
        const float d = (m - targetPoint).Length2();
        if (best < 0 || d < best) best = d;
      }
      nextMarkDistance = best;
    }
  } else {
    targetDistance = 0;
    approachSpeed = 0;
    nextMarkDistance = 0;
  }
}

void GuidanceState::ToggleScaleToFit() {
  fitMode = !fitMode;
  if (!fitMode) {
    autoScale = readAutoScale ? readAutoScale() : settings.autoScale;
    autoScaleWhileGuiding = autoScale;
    return;
  }
  float minX = vesselPosition.x, maxX = minX, minY = vesselPosition.y, maxY = minY;
  for (const auto& sp : task.specialPoints) {
    minX = std::min(minX, sp.position.x);
    maxX = std::max(maxX, sp.position.x);
    minY = std::min(minY, sp.position.y);
    maxY = std::max(maxY, sp.position.y);
  }
  const Yt::YVector3f centre((minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0);
  const Yt::YVector3f corners[4] = {{minX, minY, 0}, {maxX, minY, 0}, {maxX, maxY, 0}, {minX, maxY, 0}};
  // Adds a margin of 5 percent on each side: 0 to 100 becomes -5 to 105.
  for (int i = 0; i < 4; ++i) fitCorners[i] = centre + (corners[i] - centre) * 1.1f;
  fitRestoresAutoScale = true;
  autoScale = false;
  autoScaleWhileGuiding = false;
}

void GuidanceState::SimulateBoat(Guidance::VehicleSimulator& simulator) {
  if (simulatorRestart) {
    simulator.ResetBoatSimulation();
    simulatorRestart = false;
  }
  simulator.SimulateBoatFrame(*this);
}

void GuidanceState::SetPosition(const traj::Vector2& position) {
  // A bad value leaves the last position standing; the height is not touched in either case.
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  vesselPosition.x = static_cast<float>(position.x);
  vesselPosition.y = static_cast<float>(position.y);
}

void GuidanceState::SetVelocity(const traj::Vector2& v) {
  velocity = {static_cast<float>(v.x), static_cast<float>(v.y), 0};
}

// Computed in double from the float heading, answered as a float's value.
double GuidanceState::HeadingAngle() const {
  return static_cast<float>(std::atan2(static_cast<double>(heading.y), static_cast<double>(heading.x)));
}

void GuidanceState::SetHeadingAngle(double theta) {
  heading = {static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta)), 0};
}

bool GuidanceState::NoHeadingThreshold(double& threshold) const {
  // Written even when the answer is false.
  threshold = settings.NoHeadingVThreshold;
  return settings.isUsingNoHeadingVThreshold;
}

}  // namespace HydroGuidance
