/*
 * Measures lengths and areas from geographic corners by way of the unit sphere. Points are first
 * reduced to sines and cosines of their half angles; MakePair then derives from two of them the
 * haversine and longitude terms that the arc and azimuth functions share. The polyline sum scales
 * each arc by a radius of curvature along its azimuth, while the polygon sum splits the figure
 * into a fan of triangles and scales each excess by the curvature at its corners.
 */
#include "Coordinates/EllipsoidMeasures.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;
// Below this haversine the law of cosines loses its digits (arcs under about 117 m on the Earth).
constexpr double kCosineLawLimit = 8.5e-11;
constexpr double kAzimuthCosineLimit = 8.5e-6;
// This marker and the next lie outside the real results: azimuths are not negative and corner
// angles do not exceed pi in size, so a sign or size test finds them.
constexpr double kCoincident = -10;
constexpr double kUnusableAngle = 10;
// This is 360 / pi: dividing degrees by it gives half the angle in radians, so 90 becomes 0.7854,
// a quarter of pi.
constexpr double kDegreesPerHalfRadian = 114.59155902616465;

struct Trig {
  double cosLat, sinLat, cosLon, sinLon;
};

Trig Full(const HalfAngleCoord& p) {
  return {p.cosHalfLatitude * p.cosHalfLatitude - p.sinHalfLatitude * p.sinHalfLatitude,
          2 * p.sinHalfLatitude * p.cosHalfLatitude,
          p.cosHalfLongitude * p.cosHalfLongitude - p.sinHalfLongitude * p.sinHalfLongitude,
          2 * p.sinHalfLongitude * p.cosHalfLongitude};
}

// sin((x1 - x2) / 2) from the half angles.
double SinHalfDifference(double sin1, double cos1, double sin2, double cos2) {
  return sin1 * cos2 - cos1 * sin2;
}

struct Pair {
  Trig t1, t2;
  double hav;
  double cosDl;  // cos(lambda1 - lambda2)
  double sinDl;  // sin(lambda2 - lambda1)
};

Pair MakePair(const HalfAngleCoord& p1, const HalfAngleCoord& p2) {
  Pair pr;
  pr.t1 = Full(p1);
  pr.t2 = Full(p2);
  const double sdl =
      SinHalfDifference(p1.sinHalfLongitude, p1.cosHalfLongitude, p2.sinHalfLongitude, p2.cosHalfLongitude);
  const double sdp =
      SinHalfDifference(p1.sinHalfLatitude, p1.cosHalfLatitude, p2.sinHalfLatitude, p2.cosHalfLatitude);
  pr.hav = sdl * sdl * pr.t1.cosLat * pr.t2.cosLat + sdp * sdp;
  pr.cosDl = pr.t1.cosLon * pr.t2.cosLon + pr.t1.sinLon * pr.t2.sinLon;
  pr.sinDl = pr.t2.sinLon * pr.t1.cosLon - pr.t2.cosLon * pr.t1.sinLon;
  return pr;
}

double CosineOfArc(const Pair& pr) {
  return pr.cosDl * pr.t1.cosLat * pr.t2.cosLat + pr.t1.sinLat * pr.t2.sinLat;
}

double Positive(double azimuth) { return azimuth < 0 ? azimuth + kTwoPi : azimuth; }

HalfAngleCoord HalfAnglesFromDegrees(double latitude, double longitude, double divisor) {
  const double hl = latitude / divisor;
  const double hm = longitude / divisor;
  return {std::cos(hl), std::sin(hl), std::cos(hm), std::sin(hm)};
}

}  // namespace

HalfAngleCoord MakeHalfAngleCoord(double latitude, double longitude) {
  return {std::cos(latitude / 2), std::sin(latitude / 2), std::cos(longitude / 2), std::sin(longitude / 2)};
}

double CentralAngle(const HalfAngleCoord& p1, const HalfAngleCoord& p2) {
  const Pair pr = MakePair(p1, p2);
  // Above the limit the cosine lies below 1 - 1.7e-10, far from rounding past 1.
  if (pr.hav > kCosineLawLimit) return std::acos(CosineOfArc(pr));
  return 2 * std::asin(std::sqrt(pr.hav));
}

double HalfChord(const HalfAngleCoord& p1, const HalfAngleCoord& p2) {
  return std::sqrt(MakePair(p1, p2).hav);
}

double ForwardAzimuth(const HalfAngleCoord& p1, const HalfAngleCoord& p2) {
  const Pair pr = MakePair(p1, p2);
  const double cosS = CosineOfArc(pr);
  // Both atan2 arguments carry the same extra factor, the cosine of the first latitude, which lets
  // the arc's cosine be reused. From the equator to a point 90 degrees east they are 1 and 0,
  // giving pi / 2.
  return Positive(std::atan2(pr.sinDl * pr.t1.cosLat * pr.t2.cosLat, pr.t2.sinLat - cosS * pr.t1.sinLat));
}

void BothAzimuths(const HalfAngleCoord& p1, const HalfAngleCoord& p2, double& atFirst, double& atSecond) {
  const Pair pr = MakePair(p1, p2);
  // The form 1 - 2 * hav reaches 1 just when hav vanishes against 1, so for short arcs the
  // coincidence test below does not hang on rounding in the cosine law.
  const double cosS = pr.hav > kAzimuthCosineLimit ? CosineOfArc(pr) : 1 - 2 * pr.hav;
  if (cosS >= 1) {
    atFirst = atSecond = kCoincident;
    return;
  }
  const double y = pr.t2.cosLat * pr.t1.cosLat * pr.sinDl;
  atFirst = Positive(std::atan2(y, pr.t2.sinLat - cosS * pr.t1.sinLat));
  atSecond = Positive(std::atan2(-y, pr.t1.sinLat - cosS * pr.t2.sinLat));
}

double AngleAtVertex(double az1, double az2) {
  if (az1 < 0 || az2 < 0) return kUnusableAngle;
  // From 350 to 10 degrees the difference is -340, then 20; from 10 to 350 it is 340, then -20,
  // all held in radians.
  double d = az2 - az1;
  if (d < 0) d += kTwoPi;
  return d > kPi ? d - kTwoPi : d;
}

double SphericalTriangleExcess(const HalfAngleCoord& p1, const HalfAngleCoord& p2, const HalfAngleCoord& p3) {
  double a12, a21, a13, a31, a23, a32;
  BothAzimuths(p1, p2, a12, a21);
  BothAzimuths(p1, p3, a13, a31);
  BothAzimuths(p2, p3, a23, a32);
  const double h12 = HalfChord(p1, p2), h13 = HalfChord(p1, p3), h23 = HalfChord(p2, p3);

  // The corners are tried in turn until one has no coincident neighbour. Each is measured in the
  // cyclic order 1, 2, 3, so the sign means the same orientation whichever corner is used.
  double angle = AngleAtVertex(a12, a13);
  double adjacent1 = h12, adjacent2 = h13, opposite = h23;
  if (std::fabs(angle) > kPi) {
    angle = AngleAtVertex(a23, a21);
    adjacent1 = h12, adjacent2 = h23, opposite = h13;
    if (std::fabs(angle) > kPi) {
      angle = AngleAtVertex(a31, a32);
      adjacent1 = h23, adjacent2 = h13, opposite = h12;
    }
  }
  // Reached when no corner is usable or the chosen one is exactly straight. Half the perimeter and
  // the sides go into Heron's plane formula, which carries no orientation.
  if (std::fabs(angle) >= kPi) {
    const double s = std::asin(h12) + std::asin(h13) + std::asin(h23);
    const double product = s * (s - 2 * h12) * (s - 2 * h13) * (s - 2 * h23);
    return std::sqrt(product);
  }
  // The sine of half the excess is sin(angle) times the adjacent half chords over the cosine of
  // half the opposite side. For an octant, with sides and angles of 90 degrees, 1 / 0.7071 * 0.5 =
  // 0.7071, so the excess is pi / 2.
  return 2 * std::asin(std::sin(angle) / std::sqrt(1 - opposite * opposite) * adjacent1 * adjacent2);
}

double EllipsoidPolylineLength(const std::vector<CoordPoint>& points, bool closed, double a, double e2) {
  const size_t n = points.size();
  if (n < 2) return 0;
  auto half = [&](const CoordPoint& p) {
    const double hl = p.GetLatitude() * (kPi / 180) * 0.5;
    const double hm = p.GetLongitude() * (kPi / 180) * 0.5;
    return HalfAngleCoord{std::cos(hl), std::sin(hl), std::cos(hm), std::sin(hm)};
  };
  auto side = [&](const HalfAngleCoord& hf, const HalfAngleCoord& ht) {
    const double c = CentralAngle(hf, ht);
    // A repeated point has no direction to take a radius along, so it ends here.
    if (c == 0) return 0.0;
    const double az = ForwardAzimuth(hf, ht);
    // The sine of the mean latitude, sin(phi1/2 + phi2/2), from the two points' half angles.
    const double s = hf.sinHalfLatitude * ht.cosHalfLatitude + hf.cosHalfLatitude * ht.sinHalfLatitude;
    const double cosAz = std::cos(az);
    // Euler's radius of curvature in direction az at the mean latitude: on the equator it is a due
    // east and a * (1 - e2) due north.
    const double r = a * (1 - e2) / std::sqrt(1 - e2 * s * s) / ((1 - s * s) * e2 * cosAz * cosAz + (1 - e2));
    return c * std::fabs(r);
  };
  double length = 0;
  HalfAngleCoord previous = half(points[0]);
  for (size_t i = 1; i < n; ++i) {
    const HalfAngleCoord current = half(points[i]);
    length += side(previous, current);
    previous = current;
  }
  if (closed) length += side(previous, half(points[0]));
  return length;
}

double EllipsoidPolygonArea(const std::vector<CoordPoint>& points, double a, double e2) {
  const size_t n = points.size();
  if (n < 3) return 0;
  auto weight = [&](const HalfAngleCoord& h) {
    const double s = 2 * h.sinHalfLatitude * h.cosHalfLatitude;
    const double q = 1 - e2 * s * s;
    // The product of the meridian and prime-vertical radii divided by a squared, which is why the
    // sum is multiplied by a * a at the end.
    return (1 - e2) / (q * q);
  };
  auto half = [](const CoordPoint& p) {
    return HalfAnglesFromDegrees(p.GetLatitude(), p.GetLongitude(), kDegreesPerHalfRadian);
  };
  const HalfAngleCoord first = half(points[0]);
  const double w0 = weight(first);
  HalfAngleCoord previous = half(points[1]);
  double wPrevious = weight(previous);
  double sum = 0;
  for (size_t i = 2; i < n; ++i) {
    const HalfAngleCoord current = half(points[i]);
    const double w = weight(current);
    // The triangles are signed, so the fan from the first point also handles concave outlines:
    // parts outside the figure cancel.
    sum += SphericalTriangleExcess(first, previous, current) * (w0 + wPrevious + w) / 3;
    previous = current;
    wPrevious = w;
  }
  return sum * a * a;
}
