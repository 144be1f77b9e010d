/*
 * Wraps the CoGo plane geometry for the task screens, adding input checks, conversion from degrees
 * to radians and limits on the number of points. Most solvers follow one path: refuse non-finite
 * input, compute into a local, check that local, and write the caller's output last, so a failure
 * leaves the output as it was. The functions keep no state between calls. StakeOutLine departs
 * from the pattern by handing over the points made before a failure.
 */
#include "Screens/CoGoScreens/CoGoTasks.h"

#include <cmath>
#include <cwchar>

#include "Coordinates/CoGoComputations.h"
#include "Coordinates/PolygonCuts.h"

namespace CoGoScreens {
namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;

// The height counts too: a point with a sound plane position but a NaN elevation is refused, even
// by tasks that work in the plane alone.
bool IsFinitePoint(const CoordPoint& p) {
  return std::isfinite(p.GetNorth()) && std::isfinite(p.GetEast()) && std::isfinite(p.GetElevation());
}

}  // namespace

bool SolveInverse(const CoordPoint& p1, const CoordPoint& p2, InverseResult& result) {
  if (!IsFinitePoint(p1) || !IsFinitePoint(p2)) return false;
  double azimuth = 0;
  CoGo::Inverse(p1, p2, result.distance, azimuth);
  result.azimuthDegrees = azimuth * kRadiansToDegrees;
  result.heightDifference = p2.GetElevation() - p1.GetElevation();
  return true;
}

bool SolveDirect(const CoordPoint& p1, double azimuthDegrees, double distance, double heightDifference,
                 CoordPoint& p2) {
  if (!IsFinitePoint(p1) || !std::isfinite(azimuthDegrees) || !std::isfinite(distance) ||
      !std::isfinite(heightDifference))
    return false;
  const double azimuth = azimuthDegrees * kDegreesToRadians;
  CoordPoint made = p1;
  // The azimuth runs clockwise from north, so cosine goes with north and sine with east: azimuth
  // 90 and distance 10 add about 0 to north and 10 to east.
  made.SetNorth(p1.GetNorth() + distance * std::cos(azimuth));
  made.SetEast(p1.GetEast() + distance * std::sin(azimuth));
  made.SetElevation(p1.GetElevation() + heightDifference);
  // Finite inputs can still overflow to infinity when added, so the result is checked separately
  // before p2 is touched.
  if (!IsFinitePoint(made)) return false;
  p2 = made;
  return true;
}

bool SolveTraverse(const CoordPoint& p1, const CoordPoint& p2, double angleDegrees, double distance,
                   double heightDifference, CoordPoint& p3) {
  if (!IsFinitePoint(p1) || !IsFinitePoint(p2) || !std::isfinite(angleDegrees) || !std::isfinite(distance) ||
      !std::isfinite(heightDifference))
    return false;
  double length = 0, azimuth = 0;
  CoGo::Inverse(p1, p2, length, azimuth);
  // Written as a negated comparison so that a NaN length is refused along with a zero one.
  if (!(length > 0)) return false;
  CoordPoint made = p1;
  CoGo::PointFromBacksight(p1, p2, angleDegrees * kDegreesToRadians, distance, heightDifference, made);
  if (!IsFinitePoint(made)) return false;
  p3 = made;
  return true;
}

bool SolveIntersection(IntersectionKind kind, const CoordPoint& p1, const CoordPoint& p2, double value1, double value2,
                       CoordPoint& left, CoordPoint& right) {
  if (!IsFinitePoint(p1) || !IsFinitePoint(p2) || !std::isfinite(value1) || !std::isfinite(value2)) return false;
  CoordPoint first;
  first.Keys = p1.Keys;
  // The coordinates start at 0, so a value that a solver leaves unset is still finite and passes
  // the check after the switch.
  first.SetNorth(0).SetEast(0).SetElevation(0);
  CoordPoint second = first;
  // Both values are converted up front, but a distance must be passed on raw: the mixed kinds take
  // r1 with value2, and the distance pair uses neither converted value.
  const double r1 = value1 * kDegreesToRadians, r2 = value2 * kDegreesToRadians;
  int solved = 0;
  switch (kind) {
    case IntersectionKind::kAngleAngle:
      solved = CoGo::IntersectionAA(p1, p2, r1, r2, first);
      // One solution fills both points, so callers can read left and right without asking which
      // kind was solved.
      second = first;
      break;
    case IntersectionKind::kBearingBearing:
      solved = CoGo::IntersectionBB(p1, p2, r1, r2, first);
      second = first;
      break;
    case IntersectionKind::kAngleDistance:
      solved = CoGo::IntersectionAD(p1, p2, r1, value2, first, second);
      break;
    case IntersectionKind::kBearingDistance:
      solved = CoGo::IntersectionBD(p1, p2, r1, value2, first, second);
      break;
    case IntersectionKind::kDistanceDistance:
      solved = CoGo::IntersectionDD(p1, p2, value1, value2, first, second);
      break;
  }
  if (!solved || !IsFinitePoint(first) || !IsFinitePoint(second)) return false;
  left = first;
  right = second;
  return true;
}

bool SolveOffset(const CoordPoint& p1, const CoordPoint& p2, double d1, double d2, OffsetResult& result) {
  if (!IsFinitePoint(p1) || !IsFinitePoint(p2) || !std::isfinite(d1) || !std::isfinite(d2)) return false;
  double length = 0, azimuth = 0;
  CoGo::Inverse(p1, p2, length, azimuth);
  if (!(length > 0)) return false;
  // Both points begin as P1, which gives them its keys and elevation before their plane position
  // is set.
  OffsetResult made{p1, p1};
  // The offset is square to the direction from P1 to the station, which for a station behind P1
  // is the way back: its sign turns so that a positive D2 stays on the right of P1 -> P2.
  CoGo::OffsetPoint(p1, p2, d1, d1 < 0 ? -d2 : d2, made.point);
  CoGo::PolarPoint(p1, azimuth, d1, made.station);
  if (!IsFinitePoint(made.station) || !IsFinitePoint(made.point)) return false;
  result = made;
  return true;
}

RingMeasure MeasureRing(const CoGo::PointList& points) {
  RingMeasure ring;
  ring.count = static_cast<int>(points.size());
  if (points.empty()) return ring;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CoordPoint& a = points[i];
    // The modulo joins the last point to the first. A single point is joined to itself and
    // measures 0; two points count their distance there and back.
    const CoordPoint& b = points[(i + 1) % points.size()];
    const double dN = a.GetNorth() - b.GetNorth();
    const double dE = a.GetEast() - b.GetEast();
    ring.perimeter += std::sqrt(dE * dE + dN * dN);
    // Signed trapezoid between the side and the north axis. For the north/east square (0,0),
    // (10,0), (10,10), (0,10) the sides add 0, 0, 100 and 0; the reverse order gives -100, hence
    // the absolute value after the loop.
    ring.area += dN * (a.GetEast() + b.GetEast()) * 0.5;
  }
  ring.perimeter = std::fabs(ring.perimeter);
  ring.area = std::fabs(ring.area);
  // Three sides or fewer cannot cross, so the polygon test is needed from four points on.
  ring.simple = points.size() < 4 || CoGo::IsSimplePolygon(points);
  return ring;
}

DivideOutcome DivideSegment(const CoordPoint& a, const CoordPoint& b, bool numberMode, double value,
                            CoGo::PointList& points) {
  if (!IsFinitePoint(a) || !IsFinitePoint(b) || !std::isfinite(value)) return DivideOutcome::kNoSolution;
  const double v = std::fabs(value);
  // A fractional count is refused here, whereas StakeOutLine truncates it.
  if (numberMode && v != std::trunc(v)) return DivideOutcome::kNoSolution;
  double length = 0, azimuth = 0;
  CoGo::Inverse(a, b, length, azimuth);
  // Counted before any point is made: a huge count must not reach the allocator.
  const double expected = numberMode ? v : (v > 0 ? std::ceil(length / v) - 1 : 0);
  // With a length of 100, an increment of 30 expects ceil(3.33) - 1 = 3 points, at 30, 60 and 90.
  // An increment of 25 also expects 3, because the one at 100 would be the end point. The count
  // stays a double, so a huge value can be compared without an integer conversion.
  if (expected > kMaxDivisionPoints) return DivideOutcome::kTooManyPoints;
  CoGo::PointList made;
  if (!CoGo::DivideLine(a, b, v, !numberMode, made)) return DivideOutcome::kNoSolution;
  // The expected count came from a rounded division, so the limit is applied to the real size as
  // well.
  if (made.size() > static_cast<std::size_t>(kMaxDivisionPoints)) return DivideOutcome::kTooManyPoints;
  points.insert(points.end(), made.begin(), made.end());
  return DivideOutcome::kSolved;
}

std::wstring DivisionPointName(int index, int count, bool numberMode, double increment) {
  wchar_t text[64];
  if (numberMode) {
    // The width is a minimum and depends on the total, so all names of one run are padded alike:
    // the first point is "line_01" of 12 but "line_001" of 1000.
    std::swprintf(text, 64, count < 1000 ? L"line_%02d" : L"line_%03d", index + 1);
  } else {
    const double x = (index + 1) * std::fabs(increment);
    // An increment of 50 at index 4 gives x = 250, so 2 hundreds with a rest of 50.0:
    // "line_2+50.0".
    const long long hundreds = static_cast<long long>(std::trunc(x * 0.01));
    std::swprintf(text, 64, L"line_%lld+%.1f", hundreds, x - static_cast<double>(hundreds) * 100.0);
  }
  return text;
}

bool SolveDiagonals(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3, const CoordPoint& p4,
                    CoordPoint& p5) {
  for (const CoordPoint* p : {&p1, &p2, &p3, &p4})
    if (!IsFinitePoint(*p)) return false;
  CoordPoint made = p1;
  // The argument order pairs opposite corners, P1 with P3 and P2 with P4; passing the points in
  // sequence would intersect two sides instead.
  if (!CoGo::LineIntersection(p1, p3, p2, p4, made) || !IsFinitePoint(made)) return false;
  made.SetElevation(p1.GetElevation());
  p5 = made;
  return true;
}

bool SolveHorizontalCurve(double angleDegrees, double radius, CoGo::HorizontalCurve& curve) {
  if (!std::isfinite(angleDegrees) || !std::isfinite(radius)) return false;
  CoGo::HorizontalCurve made;
  CoGo::HorizontalCurveElements(angleDegrees * kDegreesToRadians, radius, made);
  curve = made;
  return true;
}

bool SolveVerticalScale(const CoGo::PointList& geographic, double level, double& factor) {
  if (geographic.empty() || !std::isfinite(level)) return false;
  for (const CoordPoint& p : geographic)
    if (!IsFinitePoint(p)) return false;
  double made = 0;
  if (!CoGo::VerticalScaleFactor(geographic, level, made) || !std::isfinite(made)) return false;
  factor = made;
  return true;
}

PlaneOffset OffsetAlongBearing(double bearingDegrees, double distance, double heightDifference) {
  const double bearing = bearingDegrees * kDegreesToRadians;
  // Nothing is checked here: a NaN or infinite input passes into the result, where IsFiniteOffset
  // can detect it.
  return {distance * std::cos(bearing), distance * std::sin(bearing), heightDifference};
}

bool IsFiniteOffset(const PlaneOffset& offset) {
  return std::isfinite(offset.north) && std::isfinite(offset.east) && std::isfinite(offset.height);
}

DivideOutcome StakeOutLine(const CoordPoint& p1, const CoordPoint& p2, bool numberMode, double value,
                           double trackIncrement, int tracks, CoGo::PointList& points) {
  if (!IsFinitePoint(p1) || !IsFinitePoint(p2) || !std::isfinite(value) || !std::isfinite(trackIncrement) ||
      tracks <= 0)
    return DivideOutcome::kNoSolution;
  const double v = std::fabs(value);
  double length = 0, azimuth = 0;
  CoGo::Inverse(p1, p2, length, azimuth);
  const double perLine = numberMode ? std::trunc(v) : (v > 0 ? std::ceil(length / v) - 1 : 0);
  const double lines = trackIncrement == 0 ? 1.0 : 1.0 + tracks;
  // The limit covers all lines together: 3000 points per line fit with 2 tracks (9000) but not
  // with 3 (12000). Computing in doubles keeps a large track count from overflowing an int.
  if (perLine * lines > kMaxDivisionPoints) return DivideOutcome::kTooManyPoints;
  CoGo::PointList made;
  const bool divided =
      CoGo::StakeLine(p1, p2, numberMode ? std::trunc(v) : v, !numberMode, trackIncrement, tracks, made) != 0;
  // The lines divided before a failing one stay, for the preview; a point that is not a number
  // ends them, since it could be placed nowhere.
  std::size_t finite = 0;
  while (finite < made.size() && IsFinitePoint(made[finite])) ++finite;
  // Runs on failure too, appending the leading finite points; the outcome below, not the list
  // being filled, tells whether the task was solved.
  points.insert(points.end(), made.begin(), made.begin() + static_cast<std::ptrdiff_t>(finite));
  return divided && finite == made.size() ? DivideOutcome::kSolved : DivideOutcome::kNoSolution;
}

std::wstring StakeLinePointName(int index, int tracks) {
  // Keeps the division and modulo below defined for 0 or negative tracks. With 2 tracks, index 5
  // becomes 5 / 2 + 1 = 3 and 5 % 2 + 1 = 2, so "tr_3_pnt_2".
  const int m = tracks > 0 ? tracks : 1;
  return L"tr_" + std::to_wstring(index / m + 1) + L"_pnt_" + std::to_wstring(index % m + 1);
}

DivideOutcome StakeOutCurve(const CoordPoint& p1, const CoordPoint& p2, double angleDegrees, double radius,
                            double offset, int count, CoGo::PointList& points) {
  if (!IsFinitePoint(p1) || !IsFinitePoint(p2) || !std::isfinite(angleDegrees) || !std::isfinite(radius) ||
      !std::isfinite(offset) || count <= 0)
    return DivideOutcome::kNoSolution;
  if (count > kMaxDivisionPoints) return DivideOutcome::kTooManyPoints;
  CoGo::PointList made;
  if (!CoGo::StakeCurve(p1, p2, angleDegrees * kDegreesToRadians, true, radius, offset, count, made))
    return DivideOutcome::kNoSolution;
  // One bad point discards the whole curve, unlike StakeOutLine, so the caller's list gains either
  // the full arc or nothing.
  for (const CoordPoint& p : made)
    if (!IsFinitePoint(p)) return DivideOutcome::kNoSolution;
  points.insert(points.end(), made.begin(), made.end());
  return DivideOutcome::kSolved;
}

}  // namespace CoGoScreens
