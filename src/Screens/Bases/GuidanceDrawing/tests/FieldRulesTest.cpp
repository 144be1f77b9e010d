/*
 * Checks three drawing rules: the perimeter limit, the projection of an AB line into a local
 * frame, and the reading and rewriting of a colour text. The tests share no state; the projection
 * test makes its own frame and uses it twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Screens/Bases/GuidanceDrawing/FieldRules.h"

TEST(FieldRulesTest, PerimeterLimitIsInclusive) {
  EXPECT_TRUE(Guidance::PerimeterAccepted(10000.0));
  EXPECT_FALSE(Guidance::PerimeterAccepted(10000.01));
  // A NaN compares false with any number, so acceptance has to rest on "not above the limit" being
  // proved; rejecting on "greater than" would let it through.
  EXPECT_FALSE(Guidance::PerimeterAccepted(NAN));
  EXPECT_EQ(Guidance::PerimeterMessage("North"), "The perimeter of polygon 'North' is greater than 10000.000000 m");
}

TEST(FieldRulesTest, UnsetFrameTakesItsOriginAtA) {
  LocalFrame frame;
  const Geo::Ecef a = Geo::GeodeticToEcef({11.6 * Geo::kRadiansPerDegree, 48.1 * Geo::kRadiansPerDegree, 500});
  // B lies 0.001 degree north of A on the same meridian, which is about 111.2 m of y and almost no
  // x.
  const Geo::Ecef b = Geo::GeodeticToEcef({11.6 * Geo::kRadiansPerDegree, 48.101 * Geo::kRadiansPerDegree, 500});
  const auto ab = Guidance::ProjectABLine(frame, a, b);
  ASSERT_TRUE(frame.IsSet());
  EXPECT_NEAR(ab[0].x, 0, 1e-6);
  EXPECT_NEAR(ab[0].y, 0, 1e-6);
  EXPECT_NEAR(ab[1].x, 0, 0.05);
  EXPECT_NEAR(ab[1].y, 111.2, 0.5);
  // A set frame is kept: B as origin elsewhere moves both points.
  const auto again = Guidance::ProjectABLine(frame, b, a);
  EXPECT_NEAR(again[0].y, 111.2, 0.5);
}

TEST(FieldRulesTest, ColourTextsAreWrittenBackAsThreeClampedFields) {
  // Numbers are rounded, then held to 0..255: 12.6 gives 13, 300 gives 255 and -5 gives 0. An
  // unreadable or absent field counts as 0.
  const std::pair<const char*, const char*> cases[] = {
      {"10;20;30", "10;20;30"}, {"10;20;30;40", "10;20;30"}, {"300;-5;128", "255;0;128"},
      {"1;2", "1;2;0"},         {"x;20;y", "0;20;0"},         {"", "0;0;0"}, {"12.6;0;0", "13;0;0"}};
  for (auto [in, out] : cases) EXPECT_EQ(Guidance::ToColourText(Guidance::ParseColourText(in)), out) << in;
}
