/*
 * Supplies the plane geometry beneath the surveying computations, plus a height scale factor and a
 * conversion to earth-centred coordinates. Inverse and PolarPoint are opposites: one reads
 * distance and azimuth from two points, the other lays them out from a base. The segment tests
 * build on each other: SegmentsCross intersects the carrying lines through IntersectSegmentLines,
 * which joins LineCoefficients and SolveLinePair, then asks IsOnSegment whether the meeting point
 * lies within both. The functions share no state.
 */
#include "Coordinates/CoGoPrimitives.h"

#include <algorithm>
#include <cmath>

namespace CoGo {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;
constexpr double kTinyComponent = 1e-8;

}  // namespace

int Inverse(const CoordPoint& a, const CoordPoint& b, double& distance, double& azimuth) {
  const double dN = b.GetNorth() - a.GetNorth();
  const double dE = b.GetEast() - a.GetEast();
  distance = std::sqrt(dN * dN + dE * dE);
  // East before north makes the angle run clockwise from north. For dN = 3 and dE = -4 the
  // distance is 5 and atan2 gives -53.13 degrees, stored as 306.87.
  azimuth = std::atan2(dE, dN);
  if (azimuth < 0) azimuth += kTwoPi;
  // Adding 2 pi to a tiny negative angle can round to exactly 2 pi, which lies outside the
  // half-open range.
  if (azimuth >= kTwoPi) azimuth -= kTwoPi;
  return 1;
}

// fmod rather than repeated steps of 2 pi: a huge or infinite angle must not loop for ever.
void NormalizeAngle(double& angle) {
  if (!std::isfinite(angle)) {
    angle = std::nan("");
    return;
  }
  if (angle >= 0 && angle < kTwoPi) return;
  double r = std::fmod(angle, kTwoPi);
  // fmod keeps the sign of its argument, so -pi/2 arrives here unchanged and becomes 3 pi/2.
  if (r < 0) r += kTwoPi;
  if (r >= kTwoPi) r -= kTwoPi;
  angle = r;
}

// Unlike NormalizeAngle, this leaves negative angles alone, minus infinity included, so a result
// may lie below 0. That is enough for the sines and cosines that follow.
void ReduceAngle(double& angle) {
  if (!std::isfinite(angle)) {
    if (angle > 0) angle = std::nan("");
    return;
  }
  if (angle >= kTwoPi) angle = std::fmod(angle, kTwoPi);
}

int PolarPoint(const CoordPoint& base, double azimuth, double distance, CoordPoint& out) {
  if (distance == 0) {
    out = base;
    return 1;
  }
  const double dN = distance * std::cos(azimuth);
  const double dE = distance * std::sin(azimuth);
  // Components under 1e-8 are dropped so that a point laid out along an axis keeps the base
  // coordinate exactly: 100 metres at pi/2 would otherwise add about 6e-15 to north. The values
  // are computed before out is written, since out may be the base itself.
  const double north = std::fabs(dN) >= kTinyComponent ? base.GetNorth() + dN : base.GetNorth();
  const double east = std::fabs(dE) >= kTinyComponent ? base.GetEast() + dE : base.GetEast();
  const double elevation = base.GetElevation();
  out.SetNorth(north).SetEast(east).SetElevation(elevation);
  return 1;
}

int PointFromBacksight(const CoordPoint& backsight, const CoordPoint& station, double angle, double distance,
                       double heightDifference, CoordPoint& out) {
  // Has to precede the division by distance below.
  if (distance == 0) {
    out = station;
    return 1;
  }
  const double horizontal = distance * std::cos(std::atan(heightDifference / distance));
  double d = 0, t = 0;
  Inverse(backsight, station, d, t);
  // Inverse gives the direction from backsight to station; half a turn more looks back at the
  // backsight, and the angle is added to that. With the backsight due south and 270 degrees: 0 +
  // 270 + 180 = 450, reduced to 90, due east.
  t += angle + kPi;
  ReduceAngle(t);
  const double north = station.GetNorth() + horizontal * std::cos(t);
  const double east = station.GetEast() + horizontal * std::sin(t);
  const double elevation = station.GetElevation() + heightDifference;
  out.SetNorth(north).SetEast(east).SetElevation(elevation);
  return 1;
}

int LineIntersection(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3, const CoordPoint& p4,
                     CoordPoint& out) {
  const double n1 = p1.GetNorth(), e1 = p1.GetEast(), n2 = p2.GetNorth(), e2 = p2.GetEast();
  const double n3 = p3.GetNorth(), e3 = p3.GetEast(), n4 = p4.GetNorth(), e4 = p4.GetEast();
  const double den = (n4 - n3) * (e2 - e1) - (n2 - n1) * (e4 - e3);
  if (!(std::fabs(den) > kTinyComponent)) return 0;
  // u is the position along p1-p2, 0 at p1 and 1 at p2, and is not limited to that range, so the
  // point may lie beyond either segment. For the diagonals of a square of side 10, den = 200 and u
  // = 0.5.
  const double u = ((n1 - n3) * (e4 - e3) - (n4 - n3) * (e1 - e3)) / den;
  out.SetEast(e1 + u * (e2 - e1));
  out.SetNorth(n1 + u * (n2 - n1));
  return 1;
}

void LineCoefficients(const CoordPoint& p1, const CoordPoint& p2, double& a, double& b, double& c) {
  a = p2.GetNorth() - p1.GetNorth();
  b = p1.GetEast() - p2.GetEast();
  c = p1.GetNorth() * p2.GetEast() - p2.GetNorth() * p1.GetEast();
}

int SolveLinePair(double a1, double b1, double c1, double a2, double b2, double c2, CoordPoint& out) {
  // Cramer's rule. Nearly parallel lines pass the exact test below and give a point very far away.
  const double g = a1 * b2 - b1 * a2;
  if (g == 0) return 0;
  out.SetEast((b1 * c2 - c1 * b2) / g);
  out.SetNorth((c1 * a2 - a1 * c2) / g);
  return 1;
}

int IntersectSegmentLines(const PointList& first, const PointList& second, CoordPoint& out) {
  if (first.size() != 2 || second.size() != 2) return 0;
  double a1, b1, c1, a2, b2, c2;
  LineCoefficients(first[0], first[1], a1, b1, c1);
  LineCoefficients(second[0], second[1], a2, b2, c2);
  return SolveLinePair(a1, b1, c1, a2, b2, c2, out);
}

int IsOnSegment(const PointList& segment, const CoordPoint& p) {
  if (segment.size() != 2) return 0;
  const CoordPoint& s1 = segment[0];
  const CoordPoint& s2 = segment[1];
  // u runs from 0 at s2 to 1 at s1, measured in east. Equal east ends divide by zero, and the
  // infinity or NaN fails the range test.
  const double u = (p.GetEast() - s2.GetEast()) / (s1.GetEast() - s2.GetEast());
  if (!(u >= 0 && u <= 1)) return 0;
  return (1 - u) * s2.GetNorth() + u * s1.GetNorth() == p.GetNorth() ? 1 : 0;
}

int SegmentsCross(const PointList& first, const PointList& second, bool adjacent) {
  if (first.size() != 2 || second.size() != 2) return 0;
  CoordPoint x;
  // CoordPoint's == compares keys too, so without these x could not match the end points tested
  // below.
  x.Keys = first[0].Keys;
  if (!IntersectSegmentLines(first, second, x)) return 0;
  const bool atEndOfFirst = x == first[0] || x == first[1];
  const bool atEndOfSecond = x == second[0] || x == second[1];
  if (atEndOfFirst && atEndOfSecond) return adjacent ? 1 : 0;
  if (adjacent) return 0;
  // An end of one segment that lies inside the other counts as a crossing here.
  return IsOnSegment(first, x) && IsOnSegment(second, x) ? 1 : 0;
}

double TriangleArea(const CoordPoint& a, const CoordPoint& b, const CoordPoint& c) {
  double ab = 0, bc = 0, ca = 0, azimuth = 0;
  Inverse(a, b, ab, azimuth);
  Inverse(b, c, bc, azimuth);
  Inverse(c, a, ca, azimuth);
  const double s = (ab + bc + ca) / 2;
  // Rounding can make the product of a flat triangle a hair negative.
  const double product = s * (s - ab) * (s - bc) * (s - ca);
  // NaN would fail the comparison below and come out as area 0, so it is passed on first.
  if (std::isnan(product)) return product;
  return product > 0 ? std::sqrt(product) : 0.0;
}

int NeighbourIndex(int a, int b, int last) {
  // The closing edge between last and 0 breaks the rule that the larger index is the next vertex,
  // so its two directions are handled first. With last = 4: (4, 0) gives 3, (0, 4) gives 1, (2, 3)
  // gives 1, (2, 1) gives 3 and (0, 1) gives 4.
  if (a == last && b == 0) return a - 1;
  if (a == 0 && b == last) return 1;
  if (a <= b) return a == 0 ? last : a - 1;
  return a == last ? 0 : a + 1;
}

// The index is not checked and must lie within the list; a negative one turns into a huge unsigned
// value.
const CoordPoint& PointAt(const PointList& points, int index) { return points[static_cast<size_t>(index)]; }

int VerticalScaleFactor(const PointList& points, double referenceHeight, double& factor) {
  factor = 0;
  if (points.empty()) return 0;
  double lowest = points.front().GetLatitude();
  double highest = lowest;
  double heights = 0;
  for (const auto& p : points) {
    lowest = std::min(lowest, p.GetLatitude());
    highest = std::max(highest, p.GetLatitude());
    heights += p.GetHeight();
  }
  // Midpoint of the extreme latitudes, not their average, so a cluster of points does not pull it.
  const double phi = (lowest + highest) / 2 * kPi / 180;
  const double meanHeight = heights / static_cast<double>(points.size());
  const double sinPhi = std::sin(phi);
  // Gaussian mean radius of the ellipsoid at this latitude. A mean height 100 metres above the
  // reference gives a factor of about 0.999984.
  const double radius = 6378137 * std::sqrt(0.99330562001) / (1 - 0.00669437999 * sinPhi * sinPhi);
  factor = radius / (radius + meanHeight - referenceHeight);
  return 1;
}

int GeodeticToEcef(double latitude, double longitude, double height, double& x, double& y, double& z) {
  // Latitude and longitude are radians here, whereas VerticalScaleFactor reads degrees.
  if (!(std::fabs(latitude) <= kPi / 2) || !(std::fabs(height) <= 100000)) return 0;
  constexpr double a = 6378137;
  constexpr double e2 = 0.0066943799901413165;
  const double sinPhi = std::sin(latitude);
  // Radius of curvature in the prime vertical; the factor 1 - e2 in z accounts for the flattening.
  // Latitude, longitude and height 0 give (6378137, 0, 0).
  const double n = a / std::sqrt(1 - e2 * sinPhi * sinPhi);
  x = (n + height) * std::cos(latitude) * std::cos(longitude);
  y = (n + height) * std::cos(latitude) * std::sin(longitude);
  z = (n * (1 - e2) + height) * sinPhi;
  return 1;
}

}  // namespace CoGo
