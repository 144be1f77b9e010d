/*
 * Checks ellipsoid area, length and spherical helper functions against three kinds of reference:
 * fixed numbers, GeographicLib geodesics, and the formulas written out again in the last test.
 * Figures are lists of points in degrees, while the half-angle helpers take radians. Areas are
 * positive for a clockwise ring, the opposite of GeographicLib, so a reference area has to change
 * sign before the comparison. The tests share constants and small stateless builders, so they can
 * run in any order.
 */
#include "Coordinates/EllipsoidMeasures.h"

#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/PolygonArea.hpp>

#include <cmath>

namespace {

// WGS 84 semi-major axis in metres and squared eccentricity. They must describe the same ellipsoid
// as Geodesic::WGS84() below, or the relative tolerances of 1e-10 cannot hold.
constexpr double kA = 6378137;
constexpr double kE2 = 0.006694379990141317;

CoordPoint LatLon(double lat, double lon) {
  CoordPoint p;
  p.SetLatitude(lat).SetLongitude(lon);
  return p;
}

// The side is in degrees, so the figure is not square in metres: at latitude 45 a side of 0.001 is
// about 111.1 m north-south but 78.8 m east-west.
std::vector<CoordPoint> Square(double lat, double lon, double side) {
  // North-west, north-east, south-east, south-west: clockwise on a north-up map.
  return {LatLon(lat + side, lon), LatLon(lat + side, lon + side), LatLon(lat, lon + side), LatLon(lat, lon)};
}

double GeodesicArea(const std::vector<CoordPoint>& points) {
  GeographicLib::PolygonArea polygon(GeographicLib::Geodesic::WGS84());
  for (const auto& p : points) polygon.AddPoint(p.GetLatitude(), p.GetLongitude());
  double perimeter = 0, area = 0;
  // The first flag keeps anticlockwise as the positive sense; the second asks for a signed area.
  // Without it a clockwise ring would yield the area of the rest of the ellipsoid.
  polygon.Compute(false, true, perimeter, area);
  return area;  // positive anticlockwise
}

double GeodesicLength(const std::vector<CoordPoint>& points, bool closed) {
  double length = 0;
  const size_t n = points.size();
  // Four points give i = 0..2 when open and 0..3 when closed, where the modulo leads the last side
  // back to point 0. Comparing i + 1 with n, not i with n - 1, keeps an empty list from wrapping
  // the unsigned size.
  for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
    double s = 0;
    GeographicLib::Geodesic::WGS84().Inverse(points[i].GetLatitude(), points[i].GetLongitude(),
                                             points[(i + 1) % n].GetLatitude(),
                                             points[(i + 1) % n].GetLongitude(), s);
    length += s;
  }
  return length;
}

TEST(EllipsoidMeasuresTest, SmallFigures) {
  const auto square = Square(45, 10, 0.001);
  // GeographicLib gives 8762.3135 m^2 for this square.
  EXPECT_NEAR(EllipsoidPolygonArea(square, kA, kE2), 8762.31, 0.01);
  const std::vector<CoordPoint> anticlockwise(square.rbegin(), square.rend());
  EXPECT_NEAR(EllipsoidPolygonArea(anticlockwise, kA, kE2), -8762.31, 0.01);
  // Equal steps of 0.01 degree along the meridian and along the parallel give different lengths,
  // so swapped latitude and longitude would show up here.
  EXPECT_NEAR(EllipsoidPolylineLength({LatLon(45, 10), LatLon(45.01, 10)}, false, kA, kE2), 1111.32, 0.01);
  EXPECT_NEAR(EllipsoidPolylineLength({LatLon(45, 10), LatLon(45, 10.01)}, false, kA, kE2), 788.47, 0.01);
}

// Against exact geodesics the method's relative error grows with the size of the figure; the
// tolerances below are those bounds, with a margin.
TEST(EllipsoidMeasuresTest, AgreesWithGeodesicsWithinTheMethodsError) {
  struct Case {
    std::vector<CoordPoint> points;
    double areaTolerance, lengthTolerance;  // relative
  } cases[] = {
      {Square(45, 10, 0.001), 1e-10, 1e-10},
      {Square(-33.9, 151.2, 0.01), 1e-10, 2e-8},
      {Square(60, -120, 0.1), 1e-8, 2e-9},
      {Square(10, 20, 1), 2e-6, 1e-6},
      {{LatLon(50, 10), LatLon(52, 14), LatLon(49, 17), LatLon(47, 12)}, 2e-6, 5e-5},
  };
  for (const auto& c : cases) {
    const double area = EllipsoidPolygonArea(c.points, kA, kE2);
    // The figures run clockwise, so the negated reference is positive and the ratio is near +1. A
    // wrong sign would give -1 and fail, which comparing magnitudes would hide.
    const double reference = -GeodesicArea(c.points);
    EXPECT_NEAR(area / reference, 1.0, c.areaTolerance) << area << " " << reference;
    for (bool closed : {false, true}) {
      const double length = EllipsoidPolylineLength(c.points, closed, kA, kE2);
      EXPECT_NEAR(length / GeodesicLength(c.points, closed), 1.0, c.lengthTolerance) << length;
    }
  }
}

TEST(EllipsoidMeasuresTest, DegenerateInput) {
  // These results are compared with exactly zero: coinciding or too few points must not leave
  // rounding residue or a NaN.
  EXPECT_EQ(EllipsoidPolylineLength({LatLon(45, 10), LatLon(45, 10)}, false, kA, kE2), 0);
  EXPECT_EQ(EllipsoidPolylineLength({LatLon(45, 10)}, true, kA, kE2), 0);
  EXPECT_EQ(EllipsoidPolygonArea({LatLon(45, 10), LatLon(45, 11)}, kA, kE2), 0);
  EXPECT_EQ(EllipsoidPolygonArea({LatLon(45, 10), LatLon(45, 10), LatLon(46, 11)}, kA, kE2), 0);
  EXPECT_EQ(EllipsoidPolygonArea({LatLon(45, 10), LatLon(45, 10), LatLon(45, 10)}, kA, kE2), 0);
  auto square = Square(45, 10, 0.01);
  const double area = EllipsoidPolygonArea(square, kA, kE2);
  // Repeating the first point closes the ring explicitly. The extra triangle has two equal
  // corners, so the area must stay the same.
  square.push_back(square.front());
  EXPECT_NEAR(EllipsoidPolygonArea(square, kA, kE2), area, 1e-6);
}

TEST(EllipsoidMeasuresTest, SphericalHelpers) {
  // Latitude and longitude in radians: both points lie on the equator, b a quarter turn east of a.
  // The direction from a to b is therefore pi / 2, and from b back to a 3 * pi / 2.
  const HalfAngleCoord a = MakeHalfAngleCoord(0, 0), b = MakeHalfAngleCoord(0, M_PI / 2);
  EXPECT_NEAR(CentralAngle(a, b), M_PI / 2, 1e-15);
  EXPECT_NEAR(HalfChord(a, b), std::sin(M_PI / 4), 1e-15);
  EXPECT_NEAR(ForwardAzimuth(a, b), M_PI / 2, 1e-15);
  double first = 0, second = 0;
  // Coinciding points have no direction. Both outputs become -10, a marker outside the range of
  // azimuths, which AngleAtVertex answers with 10 whichever argument carries it.
  BothAzimuths(a, a, first, second);
  EXPECT_EQ(first, -10);
  EXPECT_EQ(second, -10);
  BothAzimuths(a, b, first, second);
  EXPECT_NEAR(first, M_PI / 2, 1e-15);
  EXPECT_NEAR(second, 3 * M_PI / 2, 1e-15);
  EXPECT_EQ(AngleAtVertex(-10, 1), 10);
  EXPECT_EQ(AngleAtVertex(1, -10), 10);
  // The result is second minus first, brought into the half turn either side of zero: 5.5 exceeds
  // pi, so 2 * pi is taken off, leaving about -0.783.
  EXPECT_NEAR(AngleAtVertex(0.5, 6.0), 5.5 - 2 * M_PI, 1e-15);
  // An octant of the unit sphere has an excess of pi / 2.
  EXPECT_NEAR(std::fabs(SphericalTriangleExcess(a, b, MakeHalfAngleCoord(M_PI / 2, 0))), M_PI / 2, 1e-12);
}

}  // namespace

// The mean-latitude sine of a side and the sine in an area weight come from the points' half
// angles, to the last bit: a sum over many sides or triangles must not drift from the figure
// other programs get from the same half-angle numbers.
TEST(EllipsoidMeasuresTest, SinesComeFromTheHalfAngles) {
  std::vector<std::vector<CoordPoint>> figures;
  for (int k = 0; k < 400; ++k) {
    // Latitudes run from -70 to about 70.3 and longitudes from -170 to about 161.6, so both
    // hemispheres are covered without touching a pole or the 180 degree meridian.
    const double lat = -70 + 0.3517 * k, lon = -170 + 0.8311 * k;
    figures.push_back({LatLon(lat, lon), LatLon(lat + 0.0137 * (k % 7 + 1), lon + 0.0211),
                       LatLon(lat - 0.0093, lon + 0.0173 * (k % 5 + 1))});
  }
  for (const auto& points : figures) {
    const size_t n = points.size();
    // Lengths convert degrees by multiplying, areas further down by dividing. The two can differ
    // in the last bit, and the results are compared with EXPECT_EQ, so the conversions must not be
    // merged.
    auto lengthHalf = [](const CoordPoint& p) {
      return HalfAngleCoord{std::cos(p.GetLatitude() * (M_PI / 180) * 0.5), std::sin(p.GetLatitude() * (M_PI / 180) * 0.5),
                            std::cos(p.GetLongitude() * (M_PI / 180) * 0.5), std::sin(p.GetLongitude() * (M_PI / 180) * 0.5)};
    };
    double length = 0;
    for (size_t i = 0; i < n; ++i) {
      const HalfAngleCoord p = lengthHalf(points[i]), q = lengthHalf(points[(i + 1) % n]);
      const double c = CentralAngle(p, q), az = ForwardAzimuth(p, q);
      // Sine of a sum of half latitudes, which is the mean latitude: for 40 and 50 degrees, 20 +
      // 25 = 45.
      const double s = p.sinHalfLatitude * q.cosHalfLatitude + p.cosHalfLatitude * q.sinHalfLatitude;
      // Central angle times the radius of curvature in the direction az. With cos(az) = 0 the
      // radius reduces to kA / sqrt(1 - kE2 * s * s), the prime vertical one; with cos(az) = 1 to
      // the meridian one.
      length += c * std::fabs(kA * (1 - kE2) / std::sqrt(1 - kE2 * s * s) /
                              ((1 - s * s) * kE2 * std::cos(az) * std::cos(az) + (1 - kE2)));
    }
    EXPECT_EQ(EllipsoidPolylineLength(points, true, kA, kE2), length);

    auto areaHalf = [](const CoordPoint& p) {
      return HalfAngleCoord{std::cos(p.GetLatitude() / 114.59155902616465), std::sin(p.GetLatitude() / 114.59155902616465),
                            std::cos(p.GetLongitude() / 114.59155902616465),
                            std::sin(p.GetLongitude() / 114.59155902616465)};
    };
    auto weight = [](const HalfAngleCoord& h) {
      // Double-angle formula for the sine of the full latitude. The weight grows from 1 - kE2 at
      // the equator to 1 / (1 - kE2) at a pole.
      const double s = 2 * h.sinHalfLatitude * h.cosHalfLatitude;
      return (1 - kE2) / ((1 - kE2 * s * s) * (1 - kE2 * s * s));
    };
    double area = 0;
    for (size_t i = 2; i < n; ++i) {
      const HalfAngleCoord p0 = areaHalf(points[0]), p1 = areaHalf(points[i - 1]), p2 = areaHalf(points[i]);
      area += SphericalTriangleExcess(p0, p1, p2) * (weight(p0) + weight(p1) + weight(p2)) / 3;
    }
    // The product runs left to right; grouping it as area * (kA * kA) could change the last bit.
    EXPECT_EQ(EllipsoidPolygonArea(points, kA, kE2), area * kA * kA);
  }
}
