/*
 * Solves plane surveying tasks: cutting sight lines and circles, curve elements, and staking
 * points along lines and arcs. Inverse turns two points into a distance and an azimuth,
 * trigonometry finds the new direction and length, and PolarPoint or PointFromBacksight places the
 * result. The azimuth variants reduce to the angle variants, IntersectionBB to IntersectionAA and
 * IntersectionBD to IntersectionAD, while StakeLine repeats DivideLine for each parallel. No state
 * is kept between calls. Guards written as a negated comparison also turn away NaN.
 */
#include "Coordinates/CoGoComputations.h"

#include <cmath>

namespace CoGo {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;
constexpr double kAngleEpsilon = 1e-8;
constexpr double kLengthEpsilon = 1e-5;

double Normalized(double angle) {
  NormalizeAngle(angle);
  return angle;
}

// A point made by a computation: the caller's record with the keys of the first input point and
// the plane position from PolarPoint. Built aside so that the output may alias an input.
CoordPoint PolarFrom(const CoordPoint& target, const CoordPoint& keysFrom, const CoordPoint& base,
                     double azimuth, double distance) {
  CoordPoint out = target;
  out.Keys = keysFrom.Keys;
  // A distance of 0 makes PolarPoint copy the whole base, so the keys set above are then replaced
  // by those of the base.
  PolarPoint(base, azimuth, distance, out);
  return out;
}

}  // namespace

int IntersectionAA(const CoordPoint& p1, const CoordPoint& p2, double a1, double a2, CoordPoint& out) {
  a1 = Normalized(a1);
  a2 = Normalized(a2);
  if (a1 == 0 || a2 == 0) return 0;
  // The sight lines can meet only if both point to the same side of p1-p2. With both angles
  // clockwise, that means one below pi and the other above.
  if (a1 < kPi && a2 < kPi) return 0;
  if (a1 > kPi && a2 > kPi) return 0;
  const double interior1 = a1 > kPi ? kTwoPi - a1 : a1;
  const double interior2 = a2 > kPi ? kTwoPi - a2 : a2;
  // g is the angle at the unknown point. Near 0 the lines are almost parallel and the sine below
  // would blow up the distance.
  const double g = kPi - (interior1 + interior2);
  if (!(g > kAngleEpsilon && g < kPi)) return 0;
  double d = 0, t12 = 0;
  Inverse(p1, p2, d, t12);
  if (d == 0) {
    out = p2;
    return 1;
  }
  double azimuth = t12 + a1;
  ReduceAngle(azimuth);
  // Law of sines for the side from p1. With d = 100 and angles of 315 and 45 degrees, both
  // interior angles are 45, g is 90 and the distance is 100 * 0.7071 / 1 = 70.71.
  out = PolarFrom(out, p1, p1, azimuth, d * std::sin(interior2) / std::sin(g));
  return 1;
}

int IntersectionBB(const CoordPoint& p1, const CoordPoint& p2, double b1, double b2, CoordPoint& out) {
  b1 = Normalized(b1);
  b2 = Normalized(b2);
  double d = 0, t12 = 0, t21 = 0;
  Inverse(p1, p2, d, t12);
  Inverse(p2, p1, d, t21);
  // Subtracting the azimuth of the base line turns each azimuth into the clockwise angle
  // IntersectionAA expects. For p2 due north of p1, azimuths 45 and 135 degrees become 45 and 135
  // - 180 = -45, which is normalised there to 315.
  return IntersectionAA(p1, p2, b1 - t12, b2 - Normalized(t21), out);
}

int IntersectionAD(const CoordPoint& p1, const CoordPoint& p2, double a, double r, CoordPoint& first,
                   CoordPoint& second) {
  a = Normalized(a);
  double d = 0, t21 = 0;
  Inverse(p2, p1, d, t21);
  if (r == 0 || d == 0) {
    first = second = p2;
    return 1;
  }
  // Signed perpendicular distance from p2 to the line; a circle with a smaller radius misses it.
  // The check also keeps the argument of asin within [-1, 1].
  const double w = d * std::sin(a);
  if (!(r >= std::fabs(w))) return 0;
  const double f = std::asin(w / r);
  // Both directions are seen from p2 and differ by pi - 2f. With d = 100, a = 30 degrees and r =
  // 50 the circle just touches: w = 50, f = 90 degrees, and both azimuths are t21 + 60 degrees.
  // The two points are held in locals because first or second may be the same object as p1 or p2.
  const CoordPoint one = PolarFrom(first, p1, p2, Normalized(t21 + f - a), r);
  const CoordPoint two = PolarFrom(second, p1, p2, Normalized(t21 + f - a + kPi - 2 * f), r);
  first = one;
  second = two;
  return 1;
}

int IntersectionBD(const CoordPoint& p1, const CoordPoint& p2, double b, double r, CoordPoint& first,
                   CoordPoint& second) {
  double d = 0, t21 = 0;
  Inverse(p2, p1, d, t21);
  // No radius or coincident points: IntersectionAD answers p2 twice itself.
  return IntersectionAD(p1, p2, t21 - Normalized(b), r, first, second);
}

int IntersectionDD(const CoordPoint& p1, const CoordPoint& p2, double r1, double r2, CoordPoint& first,
                   CoordPoint& second) {
  double d = 0, t12 = 0, t21 = 0;
  Inverse(p1, p2, d, t12);
  Inverse(p2, p1, d, t21);
  // Copies, because first is written before second is computed and may be the same object as p1 or
  // p2.
  const CoordPoint base1 = p1, base2 = p2;
  // Circles about one centre meet nowhere or all round, unless both are the centre itself; the
  // centre is on neither circle of a radius, so it is no answer then.
  if (d == 0) {
    if (!(r1 == 0 && r2 == 0)) return 0;
    first = second = base2;
    return 1;
  }
  if (r1 == d && r2 == 0) {
    first = second = base2;
    return 1;
  }
  if (r1 == 0 && r2 == d) {
    first = second = base1;
    return 1;
  }
  if (r1 + r2 - d < 0 || d + r1 - r2 < 0 || d + r2 - r1 < 0) return 0;
  // One circle touches the other from inside. With d = 10, r1 = 5 and r2 = 15 the point lies 15
  // from p2 through p1, which is 5 beyond p1.
  if (r2 == d + r1) {
    first = PolarFrom(first, base1, base2, t21, r2);
    second = PolarFrom(second, base1, base2, t21, r2);
    return 1;
  }
  if (r1 == d + r2) {
    first = PolarFrom(first, base1, base1, t12, r1);
    second = PolarFrom(second, base1, base1, t12, r1);
    return 1;
  }
  // m is the distance from p1 along the base line to the foot of the common chord, h half that
  // chord. With d = 10, r1 = 6 and r2 = 8: m = 3.6, h = 4.8, and the points lie 53.13 degrees
  // either side of t12.
  const double m = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  // Touching circles can leave r1^2 - m^2 a hair below zero.
  const double h = std::sqrt(std::fmax(0.0, r1 * r1 - m * m));
  const double g = std::atan2(h, m);
  const double r = std::sqrt(h * h + m * m);
  first = PolarFrom(first, base1, base1, t12 - g, r);
  second = PolarFrom(second, base1, base1, t12 + g, r);
  return 1;
}

int HorizontalCurveElements(double deflection, double radius, HorizontalCurve& out) {
  const double D = Normalized(deflection);
  const double R = radius;
  const double h = D / 2;
  HorizontalCurve c;
  c.ArcLength = D * R;
  // The full formulas come last, so an angle that is not a number makes every element one.
  if (std::fabs(D - kPi) < kAngleEpsilon) {
    c.MidOrdinate = c.HalfChord = c.SmallTangent = R;
  } else if (D < kAngleEpsilon || kTwoPi - D < kAngleEpsilon) {
    c.TwoTMinusL = -D * R;
  } else if (D > kPi) {
    c.Tangent = std::fabs(R * std::tan(h));
    c.MidOrdinate = R * (1 - std::cos(h));
    c.HalfChord = R * std::sin(h);
    c.SmallTangent = R * std::tan(h / 2);
  } else {
    // For D = 90 degrees and R = 100: T = 100, L = 157.08, B = 41.42, 2T - L = 42.92, M = 29.29, c
    // = 70.71, s = 41.42.
    c.Tangent = R * std::tan(h);
    c.External = R * (1 / std::cos(h) - 1);
    c.TwoTMinusL = 2 * c.Tangent - c.ArcLength;
    c.MidOrdinate = R * (1 - std::cos(h));
    c.HalfChord = R * std::sin(h);
    c.SmallTangent = R * std::tan(h / 2);
  }
  out = c;
  return 1;
}

int DivideLine(const CoordPoint& a, const CoordPoint& b, double value, bool increment, PointList& list) {
  if (a == b) return 0;
  value = std::fabs(value);
  if (!(value > 0)) return 0;
  double d = 0, t = 0;
  Inverse(a, b, d, t);
  // A count of 3 on a line of 100 gives 100 / 4 = 25, so points at 25, 50 and 75; an increment of
  // 30 gives 30, 60 and 90.
  const double step = increment ? value : d / (std::trunc(value) + 1);
  if (!(step >= kLengthEpsilon)) return 0;
  if (!(step < d)) return 0;
  // Compared as doubles before the loop, so neither a tiny step nor an infinite length can run the
  // int counter away.
  if (d / step > kMaxLinePoints) return 0;
  CoordPoint w;
  w.Keys = a.Keys;
  PointList made;
  // The tolerance stops a rounded last step from producing a point on b. Points keep the elevation
  // of a, since PolarPoint takes it from its base.
  for (int k = 1; d - k * step > kLengthEpsilon; ++k) {
    PolarPoint(a, t, k * step, w);
    made.push_back(w);
  }
  list.insert(list.end(), made.begin(), made.end());
  return 1;
}

int StakeLine(const CoordPoint& a, const CoordPoint& b, double value, bool increment, double offset,
              int lines, PointList& list) {
  if (lines <= 0 || a == b) return 0;
  if (!DivideLine(a, b, value, increment, list)) return 0;
  if (offset == 0) return 1;
  double d = 0, t = 0;
  Inverse(a, b, d, t);
  // The sign of the offset only chooses the side, so the loop uses its magnitude: offset -2 with 3
  // lines gives copies 2, 4 and 6 metres to the left.
  const double side = Normalized(offset > 0 ? t + kPi / 2 : t - kPi / 2);
  CoordPoint start = a, end = a;
  for (int k = 1; k <= lines; ++k) {
    PolarPoint(a, side, k * std::fabs(offset), start);
    PolarPoint(b, side, k * std::fabs(offset), end);
    if (!DivideLine(start, end, value, increment, list)) return 0;
  }
  return 1;
}

int StakeCurve(const CoordPoint& a, const CoordPoint& b, double angle, bool right, double radius,
               double offset, int points, PointList& list) {
  if (points < 1 || a == b) return 0;
  if (!(angle > kAngleEpsilon) || std::fabs(kTwoPi - angle) <= kAngleEpsilon) return 0;
  if (radius <= kAngleEpsilon && offset <= kAngleEpsilon) return 0;
  const double D = Normalized(angle);
  CoordPoint centre = a;
  // The angle is counted clockwise from the direction b to a, so three quarters of a turn points
  // right of a -> b and one quarter points left.
  PointFromBacksight(a, b, right ? 3 * kPi / 2 : kPi / 2, radius, 0, centre);
  double d = 0, t0 = 0;
  Inverse(centre, b, d, t0);
  // The points include both arc ends: 90 degrees with 4 points gives 0, 30, 60 and 90. A single
  // point uses the full angle with i = 1, which is the end of the arc.
  const double step = points < 2 ? D : D / (points - 1);
  const int first = points == 1 ? 1 : 0;
  const int end = points == 1 ? 2 : points;
  for (int i = first; i < end; ++i) {
    CoordPoint p = a;
    // A positive offset moves the point away from the centre for either turn.
    PolarPoint(centre, right ? t0 + i * step : t0 - i * step, radius + offset, p);
    list.push_back(p);
  }
  return 1;
}

int OffsetPoint(const CoordPoint& a, const CoordPoint& b, double chainage, double offset, CoordPoint& out) {
  CoordPoint chainagePoint;
  chainagePoint.Keys = a.Keys;
  // Angle 0 from backsight b means straight towards b. With b due north of a, chainage 10 and
  // offset 2, this gives 10 north and the next step 2 east.
  PointFromBacksight(b, a, 0, chainage, 0, chainagePoint);
  if (chainage != 0) return PointFromBacksight(a, chainagePoint, 3 * kPi / 2, offset, 0, out);
  // At chainage 0 the chainage point is a itself; the offset is taken square to a -> b.
  double d = 0, t = 0;
  // A backsight from a onto itself would have azimuth 0 whatever the line's direction, so the
  // azimuth comes from a and b here.
  Inverse(a, b, d, t);
  if (offset == 0) {
    out = chainagePoint;
    return 1;
  }
  const double north = chainagePoint.GetNorth() + offset * std::cos(t + kPi / 2);
  const double east = chainagePoint.GetEast() + offset * std::sin(t + kPi / 2);
  const double elevation = chainagePoint.GetElevation();
  out.SetNorth(north).SetEast(east).SetElevation(elevation);
  return 1;
}

}  // namespace CoGo
