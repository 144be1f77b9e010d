/*
 * Checks the ground grid, the boat and compass symbols, the guidance globals and the texture
 * scale. The grid, boat and compass live in shared objects that the build functions fill and the
 * accessors return, so a test sees what ran before it unless it resets or rebuilds. The grid tests
 * reset theirs through a fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Screens/Bases/GuidanceDrawing/BoatSymbol.h"
#include "Screens/Bases/GuidanceDrawing/CompassRose.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceGlobals.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"

namespace {
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Step, centre, radius and the dirty mark would otherwise carry over from the test before; the
    // numbers below rely on the starting step of 3.
    Guidance::Grid() = Guidance::GridState{};
  }
};
}  // namespace

TEST_F(GridTest, SnapTruncatesTheCeilingToTheStep) {
  // 7.2 is raised to 8 and cut to the multiple 6; -7.2 is raised to -7 and cut toward zero to -6.
  // That is why 0.1, raised to 1, still gives 0.
  const std::pair<float, float> cases[] = {{7.2f, 6}, {-7.2f, -6}, {6.0f, 6}, {0.1f, 0}, {-0.9f, 0}, {9.0f, 9}};
  for (auto [x, snapped] : cases) EXPECT_FLOAT_EQ(Guidance::SnapToGrid(x), snapped) << x;
}

TEST_F(GridTest, DiscOfFourHundredMetresHoldsOneVertexPairPerLine) {
  Guidance::BuildGrid(1.0f, -1.0f, 400);
  const auto& g = Guidance::Grid();
  // 400 / 3 gives 133 whole steps. The two diameters take 4 vertices, and each step adds 8: two
  // ends, on both sides, in both directions. The centre 1, -1 snaps to 0, 0.
  EXPECT_EQ(g.vertices.size(), 4u + 8u * 133u);
  EXPECT_FLOAT_EQ(g.centre[0], 0);
  EXPECT_FLOAT_EQ(g.centre[1], 0);
  EXPECT_EQ(g.rightIndices.size(), 2u + 2u * 133u);
  // Every line ends on the rim.
  for (const auto& v : g.vertices) EXPECT_NEAR(std::hypot(v[0] - g.centre[0], v[1] - g.centre[1]), 400, 1e-2);
}

TEST_F(GridTest, RadiusNotAboveTheStepGivesOnlyTheDiameters) {
  Guidance::BuildGrid(0, 0, 3);
  EXPECT_EQ(Guidance::Grid().vertices.size(), 4u);
}

TEST_F(GridTest, GridStaysUntilTheVehicleNearsTheRim) {
  Guidance::UpdateGrid(0, 0, 100);  // disc 400 m, kept while within 200 m of the centre
  EXPECT_FLOAT_EQ(Guidance::Grid().radius, 400);
  Guidance::UpdateGrid(200, 0, 100);
  EXPECT_FLOAT_EQ(Guidance::Grid().centre[0], 0);
  // One metre past the 200 m allowance rebuilds the disc round the vehicle; 201 is a multiple of
  // 3, so snapping leaves it as it is.
  Guidance::UpdateGrid(201, 0, 100);
  EXPECT_FLOAT_EQ(Guidance::Grid().centre[0], 201);
  // A changed step rebuilds at once, a zoom by less than a step does not.
  const int32_t step = 5;
  Guidance::SetGridStep(&step);
  Guidance::UpdateGrid(201, 0, 100);
  EXPECT_FALSE(Guidance::Grid().dirty);
  // The vehicle has not moved, so the new centre shows the rebuild: 201 snapped to step 5 is 200.
  EXPECT_FLOAT_EQ(Guidance::Grid().centre[0], 200);
}

TEST_F(GridTest, HugeRadiusIsCappedToSixteenBitIndices) {
  const int32_t step = 1;
  Guidance::SetGridStep(&step);
  // Uncapped, a radius of a million at step 1 would need about 8 million vertices, while a 16-bit
  // index reaches 65536.
  Guidance::BuildGrid(0, 0, 1.0e6f);
  EXPECT_LE(Guidance::Grid().vertices.size(), 65536u);
}

TEST(GuidanceSymbolsTest, BoatShapesAndCircle) {
  HydroGuidance::BuildBoatSymbol(false);
  // A reference to the shared symbol, so the second build below shows through it without asking
  // again.
  const auto& boat = HydroGuidance::Boat();
  ASSERT_EQ(boat.shape.size(), 3u);
  EXPECT_FLOAT_EQ(boat.shape[1][0], -0.75f);
  EXPECT_FLOAT_EQ(boat.shape[1][1], -3.0f);
  // Points 1 to 11 go round in ten steps, the last one meeting the first to close the rim.
  ASSERT_EQ(boat.circle.size(), 12u);
  EXPECT_FLOAT_EQ(boat.circle[1][0], 1);
  EXPECT_NEAR(boat.circle[11][0], 1, 1e-6);
  // A tenth of a turn clockwise.
  EXPECT_LT(boat.circle[2][1], 0);
  HydroGuidance::BuildBoatSymbol(true);
  ASSERT_EQ(boat.shape.size(), 4u);
  EXPECT_FLOAT_EQ(boat.shape[2][1], -2.1f);
  EXPECT_FLOAT_EQ(boat.shape[3][1], -3.0f);
}

TEST(GuidanceSymbolsTest, CompassIsBuiltOnceWithItsFirstRadius) {
  HydroGuidance::BuildCompassRose(20);
  const auto& rose = HydroGuidance::Compass();
  EXPECT_TRUE(rose.built);
  EXPECT_EQ(rose.disc.size(), 22u);
  EXPECT_FLOAT_EQ(rose.northNeedle[2][1], 18);
  EXPECT_FLOAT_EQ(rose.southNeedle[1][1], -18);
}

TEST(GuidanceGlobalsTest, StartValuesAreThoseBeforeAnyEngineStarts) {
  // A copy, so the steps set below do not reach the shared instance.
  Guidance::GuidanceGlobals g = Guidance::GuidanceGlobals::Instance();
  EXPECT_TRUE(g.gridSteps.empty());
  EXPECT_EQ(g.GridStepAt(3), 0) << "an empty list reads no step";
  EXPECT_FLOAT_EQ(g.compassPosition[0], 0);
  EXPECT_FLOAT_EQ(g.compassPosition[1], 0);
  EXPECT_DOUBLE_EQ(g.simulatorStep, 0.01);
  EXPECT_EQ(g.distanceLabel, L"");
  g.gridSteps = {1, 2, 5};
  // An index outside the list is held to its ends: -1 reads the first step, 99 the last.
  EXPECT_EQ(g.GridStepAt(-1), 1);
  EXPECT_EQ(g.GridStepAt(99), 5);
}

TEST(GuidanceOglStateTest, TextureScaleFitsThePictureInItsPowerOfTwo) {
  // Each side is divided by the next power of two, 100 by 128 and 60 by 64; a side that is one
  // already, like 64, fills its texture.
  auto s = OglImageTextureScale(100, 60);
  EXPECT_FLOAT_EQ(s[0], 100.0f / 128);
  EXPECT_FLOAT_EQ(s[1], 60.0f / 64);
  s = OglImageTextureScale(64, 32);
  EXPECT_FLOAT_EQ(s[0], 1);
  EXPECT_FLOAT_EQ(s[1], 1);
}
