// The camera plots' geometry without a window: the local frame against PROJ's topocentric
// conversion, the sky chart's mapping both ways, the distance label, the bubble level, the flag
// choice and the satellite list rules.

#include <gtest/gtest.h>

#include <cmath>

#include "Screens/Bases/CameraPlots/CameraPlotMath.h"
#include "Screens/Bases/CameraPlots/SatelliteDirections.h"

namespace {

using namespace CameraPlots;
using Yt::YVector3d;

constexpr double kPi = 3.14159265358979323846;

// Expected east, north, up from `cct -d 6 +proj=topocentric +X_0=.. +Y_0=.. +Z_0=..` (PROJ 9),
// the origins made with `CartConvert` from 48.1 N 11.5 E 500 m and 33.9 S 70.6 W 2500 m.
TEST(LocalFrameTest, MatchesProjTopocentric) {
  struct Case {
    YVector3d origin, target;
    double east, north, up;
  };
  const YVector3d munich(4182105.121508, 850858.903402, 4724681.421027);
  const YVector3d andes(1760961.537347, -5000521.320421, -3538639.710678);
  // The fourth case moves 12 m along the earth's z axis alone: at latitude 48.1 that is 12 cos
  // 48.1 = 8.014 north, 12 sin 48.1 = 8.932 up and nothing east.
  const Case cases[] = {
      {munich, munich, 0, 0, 0},
      {munich, {4182097.0, 850870.25, 4724690.5}, 12.737980, 10.303069, 2.953397},
      {munich, {4183100.0, 851858.9, 4725681.4}, 781.574501, -206.206639, 1528.513813},
      {munich, {4182105.121508, 850858.903402, 4724693.421027}, 0, 8.013991, 8.931739},
      {andes, {1760970.0, -5000515.5, -3538630.25}, 9.915484, 6.358286, -7.500240},
      {andes, {1761961.5, -5001521.3, -3537639.7}, 611.033083, 1541.342557, 500.806865},
  };
  for (const Case& c : cases) {
    LocalFrame frame;
    frame.SetOrigin(c.origin);
    const YVector3d local = frame.ToLocal(c.target);
    // Bowring's closed form is within a millimetre of PROJ's iteration at these distances.
    EXPECT_NEAR(local.x, c.north, 1e-3) << c.target.x;
    EXPECT_NEAR(local.y, c.east, 1e-3) << c.target.x;
    // The local axes are x north, y east and z down, so the expected up value changes its sign
    // here.
    EXPECT_NEAR(local.z, -c.up, 1e-3) << c.target.x;
  }
}

TEST(LocalFrameTest, BowringLatitudeAndLongitude) {
  double latitude = 0, longitude = 0;
  // This is the Munich origin above, so the angles it was made from must come back. An error of
  // 1e-8 degrees of latitude is about a millimetre on the ground.
  BowringLatLon({4182105.121508, 850858.903402, 4724681.421027}, latitude, longitude);
  EXPECT_NEAR(latitude * 180 / kPi, 48.1, 1e-8);
  EXPECT_NEAR(longitude * 180 / kPi, 11.5, 1e-9);
  // The earth's centre gives numbers, not NaN.
  BowringLatLon({0, 0, 0}, latitude, longitude);
  EXPECT_TRUE(std::isfinite(latitude) && std::isfinite(longitude));
}

TEST(SkyChartTest, ZenithCentreHorizonRimAndBelowClamped) {
  const double r = 210;
  // Chart coordinates start at the top left corner, which puts the zenith at (210, 210) and not at
  // (0, 0).
  const auto at = [&](int elevation, int azimuth) { return ProjectToChart(SatelliteDirection(elevation, azimuth), r); };
  EXPECT_NEAR(at(90, 0).x, r, 1e-9);
  EXPECT_NEAR(at(90, 0).y, r, 1e-9);
  // North up, east right.
  EXPECT_NEAR(at(0, 0).x, r, 1e-9);
  EXPECT_NEAR(at(0, 0).y, 0, 1e-9);
  EXPECT_NEAR(at(0, 90).x, 2 * r, 1e-9);
  // The distance from the centre grows evenly with the angle from the zenith: 45 of 90 degrees is
  // half the radius, here 105 towards the south, so y is 315.
  EXPECT_NEAR(at(45, 180).y, r + r / 2, 1e-9);
  // Below the horizon the rim.
  EXPECT_NEAR(at(-30, 270).x, 0, 1e-9);
}

TEST(SkyChartTest, PictureAndChartShareOneMapping) {
  const double edge = 420;
  // With z pointing down, the zenith in the picture's middle is -1. A pixel outside the circle
  // gives the zero vector, which no real direction can equal.
  EXPECT_EQ(PictureToDirection(210, 210, edge), YVector3d(0, 0, -1));
  EXPECT_EQ(PictureToDirection(0, 0, edge), YVector3d(0, 0, 0));  // outside the circle
  // The pixels must lie inside the circle of radius 210, or there is no direction to map back;
  // (400, 230) is the second closest to the rim, about 191 from the centre.
  for (const auto& pixel : {std::pair<int, int>{300, 100}, {50, 210}, {210, 410}, {400, 230}}) {
    const YVector3d d = PictureToDirection(pixel.first, pixel.second, edge);
    EXPECT_NEAR(d.Length(), 1.0, 1e-12);
    const YVector3d back = ProjectToChart(d, edge / 2);
    EXPECT_NEAR(back.x, pixel.first, 1e-9);
    EXPECT_NEAR(back.y, pixel.second, 1e-9);
  }
}

TEST(DistanceTextTest, UnitsAndTheKilometreStep) {
  struct Case {
    double metres;
    const wchar_t* unit;
    const wchar_t* text;
  };
  // The kilometre step looks at the unrounded metres, so 999.9996 stays in metres although it
  // prints as 1000.000. An empty unit is written as metres, and feet have no larger step. At 100 m
  // both kinds of feet print 328.08; the 2000 m row tells the factors apart, as international feet
  // would give 6561.68.
  const Case cases[] = {
      {2000, L"LENGTH_METRIC", L"DST: 2.0 km"},
      {999.9996, L"LENGTH_METRIC", L"DST: 1000.000 m"},
      {12.3456, L"", L"DST: 12.346 m"},
      {0, L"LENGTH_METRIC", L"DST: 0.000 m"},
      {100, L"LENGTH_INT_FEET", L"DST: 328.08 ift"},
      {100, L"LENGTH_US_FEET", L"DST: 328.08 ft"},
      {2000, L"LENGTH_US_FEET", L"DST: 6561.67 ft"},
      // The feet are rounded to five decimals before they are written: 7.3949983 ft is 7.39500.
      {2.254, L"LENGTH_US_FEET", L"DST: 7.40 ft"},
  };
  for (const Case& c : cases) EXPECT_EQ(DistanceText(c.metres, c.unit), c.text) << c.metres;
}

TEST(BubbleLevelTest, TiltBeyondFiveDegreesStaysAtTheRim) {
  double dx = 0, dy = 0;
  // The first angle moves the bubble along x and the second along y, both against the sign of the
  // tilt.
  BubbleOffset(10 * kPi / 180, 0, dx, dy);
  EXPECT_NEAR(dx, -33, 1e-9);
  EXPECT_NEAR(dy, 0, 1e-9);
  BubbleOffset(0, 5 * kPi / 180, dx, dy);
  EXPECT_NEAR(dy, -33.0, 0.01);
  // Five degrees reach the rim at 33, so 2 degrees give about 33 * 2 / 5 = 13.2.
  BubbleOffset(0, -2 * kPi / 180, dx, dy);
  EXPECT_NEAR(dy, 13.2, 0.01);
  // The limit holds for the length of the offset, not for each axis: two axes at 33 each would put
  // the bubble about 46.7 from the centre.
  BubbleOffset(7 * kPi / 180, 7 * kPi / 180, dx, dy);
  EXPECT_NEAR(std::hypot(dx, dy), 33, 1e-9);
  // dx still holds the previous call's offset, so the 0 shows that a NaN tilt writes a centred
  // value instead of leaving the old one.
  BubbleOffset(NAN, 0, dx, dy);
  EXPECT_EQ(dx, 0);
}

TEST(StakeOutRulesTest, FlagsCameraAndTurnHints) {
  EXPECT_EQ(FlagImageFor(4), kGreenFlagImage);
  EXPECT_EQ(FlagImageFor(1), kRedFlagImage);
  for (const int other : {0, 2, 3, 5, 255}) EXPECT_EQ(FlagImageFor(static_cast<std::uint8_t>(other)), kYellowFlagImage);
  // The two directions lie just on either side of 45 degrees between the z and y axes, at about
  // 44.6 and 46.2 degrees, so a small shift of the boundary between the cameras fails here.
  EXPECT_EQ(ChooseCamera({0, 0.70, 0.71}), 0);
  EXPECT_EQ(ChooseCamera({0, 0.72, 0.69}), 1);
  // For camera 0 the larger of x and y in magnitude picks the axis and its sign the side; y points
  // down, so -0.9 means up.
  EXPECT_EQ(TurnHintFor({0.9, 0.1, -0.4}, 0), kTurnRight);
  EXPECT_EQ(TurnHintFor({-0.9, 0.1, 0.4}, 0), kTurnLeft);
  EXPECT_EQ(TurnHintFor({0.1, 0.9, -0.4}, 0), kTurnDown);
  EXPECT_EQ(TurnHintFor({0.1, -0.9, -0.4}, 0), kTurnUp);
  // For camera 1 the choice is between x and z. The y of 0.8 is the largest component here and
  // still has no say.
  EXPECT_EQ(TurnHintFor({0.5, 0.8, 0.1}, 1), kTurnRight);
  EXPECT_EQ(TurnHintFor({0.1, 0.8, 0.5}, 1), kTurnUp);
  EXPECT_EQ(TurnHintFor({0.1, 0.8, -0.5}, 1), kTurnDown);
}

TEST(SatelliteDirectionsTest, UnknownPlacesSkippedAndAnOverlongListKeepsThePrevious) {
  SatelliteDirections directions;
  // Only the first and last places are known; the middle two each lack one angle, and one missing
  // angle is enough to drop a satellite.
  ASSERT_TRUE(directions.Take({{30, 90}, {kUnknownElevation, 10}, {20, kUnknownAzimuth}, {90, 0}}));
  ASSERT_EQ(directions.Directions().size(), 2u);
  EXPECT_NEAR(directions.Directions()[0].y, std::cos(30 * kPi / 180), 1e-12);
  EXPECT_NEAR(directions.Directions()[1].z, -1, 1e-12);
  EXPECT_FALSE(directions.Take(std::vector<SatellitePlace>(kMaxSatellites + 1, SatellitePlace{10, 10})));
  EXPECT_EQ(directions.Directions().size(), 2u);
  // A list of exactly kMaxSatellites is still taken; the limit refuses from one more.
  EXPECT_TRUE(directions.Take(std::vector<SatellitePlace>(kMaxSatellites, SatellitePlace{10, 10})));
  EXPECT_EQ(directions.Directions().size(), static_cast<std::size_t>(kMaxSatellites));
}

}  // namespace
