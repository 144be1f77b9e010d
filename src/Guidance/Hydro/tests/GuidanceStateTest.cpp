/*
 * Exercises the guidance state from published receiver fixes through to the distance, side, angle
 * and title shown to the helm. A fix is published to the records, UpdateVesselPosition turns it
 * into a position relative to the origin, ReCapture chooses the nearest displayed curve, and
 * GuidanceStep measures against that curve and decides when following ends. Local coordinates are
 * x north and y east in metres. Since they are relative to the origin, moving the origin has to
 * shift the task and the path with it. followMode is 2 while following and 0 when stopped; an
 * index of -1 means that no track or snake is followed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Fakes.h"
#include "Guidance/Hydro/GuidanceState.h"

using HydroGuidance::Curve;
using Yt::YVector3f;

namespace {

constexpr double kLat0 = 0.9, kLon0 = 0.2;

// The grid, the conversion and the records are declared before the state because its constructor
// takes them, and members are built in the order of declaration. They also outlive the state on
// destruction.
class HydroStateTest : public testing::Test {
 protected:
  HydroStateTest() : grid(kLat0, kLon0), state(grid, ecef, records) {
    // Without the filter the heading follows the latest velocity at once, so a single fix is
    // enough for an exact expectation.
    state.settings.IsFilteringHeading = false;
    state.titleSink = [this](const std::wstring& t) { title = t; };
    // The step angle comes with the first "PV".
    records.PublishPv({6.4e6, 0, 0}, 4);
  }
  // Only publishes to the records: the state does not change until the test calls
  // UpdateVesselPosition.
  void Fix(double north, double east, float vNorth, float vEast, int solution = 4) {
    records.PublishPg(grid.At(north, east), solution);
    records.PublishVg({vNorth, vEast, 0});
  }
  static Curve Line(std::initializer_list<YVector3f> points, const wchar_t* name = L"") {
    Curve c;
    c.points = points;
    c.name = name;
    return c;
  }

  HydroTest::FlatGrid grid;
  HydroTest::Ecef ecef;
  HydroGuidance::FixRecords records;
  HydroGuidance::GuidanceState state;
  std::wstring title;
};

}  // namespace

TEST_F(HydroStateTest, VesselPositionVelocityAndRotatedOffsets) {
  state.origin = {40, 20, 0};
  Fix(100, 50, 0, 2);
  state.UpdateVesselPosition();
  // Grid position less origin: 100 - 40 = 60 north and 50 - 20 = 30 east.
  EXPECT_NEAR(state.vesselPosition.x, 60, 1e-3);
  EXPECT_NEAR(state.vesselPosition.y, 30, 1e-3);
  EXPECT_NEAR(state.velocity.x, 0, 1e-3);
  EXPECT_NEAR(state.velocity.y, 2, 1e-3);
  EXPECT_NEAR(state.heading.y, 1, 1e-4);
  // Heading east: forward is east, right is south.
  state.settings.OffsetForward = 1;
  state.settings.OffsetRight = 2;
  state.UpdateVesselPosition();
  // 2 m to the right of an eastward heading takes 2 off north (60 to 58), and 1 m forward adds 1
  // to east (30 to 31).
  EXPECT_NEAR(state.vesselPosition.x, 58, 1e-3);
  EXPECT_NEAR(state.vesselPosition.y, 31, 1e-3);
  EXPECT_EQ(state.solutionType, 4);
}

TEST_F(HydroStateTest, NoVelocityBeforeMotionAndHeadingThresholds) {
  HydroGuidance::FixRecords fresh;  // no "PV" yet: step angle 0
  HydroGuidance::GuidanceState early(grid, ecef, fresh);
  fresh.PublishPg(grid.At(1, 1), 1);
  early.UpdateVesselPosition();
  EXPECT_TRUE(early.velocity.IsFinite());
  // Without a step angle a velocity can't be scaled; the result must be zero, as a NaN would
  // spread into the heading.
  EXPECT_EQ(early.velocity, YVector3f());

  state.settings.isUsingNoHeadingVThreshold = true;
  Fix(0, 0, 1.5f, 0);
  state.UpdateVesselPosition();
  ASSERT_NEAR(state.heading.x, 1, 1e-4);
  // East differs from the northward velocity of the next fix, so a heading that was kept can be
  // told from one that was recomputed.
  state.heading = {0, 1, 0};
  Fix(0, 0, 0.5f, 0);  // between the thresholds: the heading stays
  state.UpdateVesselPosition();
  EXPECT_EQ(state.heading, YVector3f(0, 1, 0));
  EXPECT_FALSE(state.headingInvalid);
  Fix(0, 0, 0.05f, 0);
  state.UpdateVesselPosition();
  // Below the lower threshold the heading is cleared to zero and flagged, so users of the heading
  // must cope with a vector that has no direction.
  EXPECT_EQ(state.heading, YVector3f());
  EXPECT_TRUE(state.headingInvalid);
}

TEST_F(HydroStateTest, TwoAntennaHeadingFromTheBaseline) {
  state.settings.isUsingTwoAntennas = true;
  const Yt::YVector3d geo = grid.At(0, 0);
  Yt::YVector3d first, second;
  ecef.Forward(geo, first);
  // The second antenna is 1 m east of the first. The baseline is an earth-centred difference, so
  // it has to be rotated into north and east before it is a heading.
  ecef.Forward(grid.At(0, 1), second);
  records.PublishPv(first, 4);
  records.PublishPg(geo, 4);
  records.PublishBl(second - first, 4);
  state.UpdateVesselPosition();
  EXPECT_NEAR(state.heading.x, 0, 1e-3);
  EXPECT_NEAR(state.heading.y, 1, 1e-3);
  state.settings.isOrientationAlong = false;
  state.UpdateVesselPosition();
  // With the antennas mounted across the vessel, the heading is the baseline turned a quarter
  // clockwise: east becomes south.
  EXPECT_NEAR(state.heading.x, -1, 1e-3);
  EXPECT_NEAR(state.heading.y, 0, 1e-3);
}

TEST_F(HydroStateTest, OriginLevelDropsFarFromTheOrigin) {
  state.originLevel = 4;
  // The limit is 5000 m from the origin, tried here 1 m to either side.
  Fix(4999, 0, 0, 0);
  state.UpdateVesselPosition();
  EXPECT_EQ(state.originLevel, 4);
  state.freeMove = true;
  Fix(5001, 0, 0, 0);
  state.UpdateVesselPosition();
  EXPECT_EQ(state.originLevel, 4);
  state.freeMove = false;
  // No new fix is published: the same position is judged again, which shows that free move alone
  // held the level.
  state.UpdateVesselPosition();
  EXPECT_EQ(state.originLevel, 0);
  // The next fix re-centres.
  state.MoveOriginToFix();
  EXPECT_EQ(state.originLevel, 4);
  EXPECT_NEAR(state.origin.x, 5001, 1e-3);
}

TEST_F(HydroStateTest, MoveOriginShiftsEverythingOnceAndRefusesNaN) {
  state.task.AddTrack(Line({{0, 0, 0}, {10, 0, 0}}));
  state.task.MakeSnake({{{0, 0, 0}, {10, 0, 0}, {10, 4, 0}}}, 2, L"S", 0);
  state.task.AddSpecialPoint({true, {3, 3, 0}, L"P"});
  // Points at x = 0, 2, 4, 6 and 8. At(0) is the newest, 8, and At(-4) the oldest, 0.
  for (int i = 0; i < 5; ++i) {
    HydroGuidance::PathPoint p;
    p.position = {static_cast<float>(i) * 2, 0, 0};
    state.path.Append(p, 1);
  }
  // Every stored point loses the new origin, so (10, 0) becomes (-90, 50). Base points and
  // finished passes of a snake are both stored, and each must be shifted exactly once to stay in
  // step.
  state.MoveOrigin({100, -50, 0}, 3, true);
  EXPECT_EQ(state.origin, Yt::YVector3d(100, -50, 0));
  EXPECT_EQ(state.task.tracks[0].points[1], YVector3f(-90, 50, 0));
  EXPECT_EQ(state.task.snakes[0].basePoints[2], YVector3f(-90, 54, 0));
  EXPECT_EQ(state.task.snakes[0].tracks[2].points[0], YVector3f(-100, 54, 0));
  EXPECT_EQ(state.task.specialPoints[0].position, YVector3f(-97, 53, 0));
  EXPECT_EQ(state.path.At(0).position, YVector3f(-92, 50, 0));
  EXPECT_EQ(state.path.At(-4).position, YVector3f(-100, 50, 0));
  // Not above the level: nothing moves.
  state.MoveOrigin({0, 0, 0}, 3, true);
  EXPECT_EQ(state.origin, Yt::YVector3d(100, -50, 0));
  // A failed conversion never shifts the task.
  HydroTest::FailingGrid failing;
  HydroGuidance::GuidanceState broken(failing, ecef, records);
  broken.task.AddTrack(Line({{1, 1, 0}, {2, 2, 0}}));
  // These are geodetic radians, so unlike the call above this one has to pass through the
  // conversion, which fails.
  broken.MoveOrigin({0.9, 0.2, 0}, 5, false);
  EXPECT_EQ(broken.originLevel, 0);
  EXPECT_EQ(broken.task.tracks[0].points[0], YVector3f(1, 1, 0));
  broken.vesselPosition = {7, 7, 0};
  broken.UpdateVesselPosition();
  // A fix that can't be converted leaves the last good position in place.
  EXPECT_EQ(broken.vesselPosition, YVector3f(7, 7, 0));
  EXPECT_FALSE(broken.AddSpecialPointAt(L"E", {std::nanf(""), 0, 0}));
  broken.OfferOrigin({std::nan(""), 0, 0}, 4);
  EXPECT_EQ(broken.originLevel, 0);
  broken.OfferOrigin({1, 2, 3}, 4);
  // The same offer is accepted once its position is finite; an offer of 4 is held as level 5.
  EXPECT_EQ(broken.originLevel, 5);
}

TEST_F(HydroStateTest, ReCaptureTiesHiddenCurvesAndHiddenSnakes) {
  // With an empty task there is nothing to capture, and following does not start.
  state.ReCapture({0, 0, 0});
  EXPECT_EQ(state.followedTrack, -1);
  EXPECT_EQ(state.followMode, 0);
  state.task.AddTrack(Line({{0, -5, 0}, {10, -5, 0}}, L"A"));
  state.task.AddTrack(Line({{0, 5, 0}, {10, 5, 0}}, L"B"));
  state.task.tracks[0].displayed = false;
  state.task.tracks[1].displayed = false;
  state.ReCapture({5, 0, 0});
  EXPECT_EQ(state.followedTrack, -1);
  state.task.ShowAll();
  state.heading = {-1, 0, 0};
  state.ReCapture({5, 0, 0});
  EXPECT_EQ(state.followedTrack, 0);  // the first of two at the same distance
  EXPECT_EQ(state.followedSnake, -1);
  // The track runs north and the vessel heads south, so it is followed against its point order.
  EXPECT_FALSE(state.alongTrack);
  EXPECT_EQ(state.followMode, 2);
  EXPECT_EQ(title, L"A");
  // A hidden snake is never captured, however near.
  state.task.MakeSnake({{{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}}, 1, L"S", 0);
  state.task.snakes[0].displayed = false;
  state.ReCapture({5, 0, 0});
  EXPECT_EQ(state.followedSnake, -1);
  state.task.snakes[0].displayed = true;
  // The passes lie at y = 0 and y = 1, so the second is nearest at 0.4 m, and track B is 4.4 m
  // away. For a snake, followedTrack is the index of the pass, and the title is the snake's name
  // without the pass number.
  state.ReCapture({5, 0.6f, 0});
  EXPECT_EQ(state.followedSnake, 0);
  EXPECT_EQ(state.followedTrack, 1);
  EXPECT_EQ(title, L"S");
  // Nothing displayed while following: no curve is named, the title falls back to the task.
  state.taskName = L"Harbour";
  state.task.tracks[0].displayed = state.task.tracks[1].displayed = state.task.snakes[0].displayed = false;
  state.ReCapture({5, 0, 0});
  EXPECT_EQ(state.followMode, 2);
  EXPECT_EQ(state.followedTrack, -1);
  EXPECT_EQ(title, L"Harbour");
}

TEST_F(HydroStateTest, RepeatedVerticesNeverSetTheTravelDirection) {
  // Before A, heading from B towards A: travel against the curve's order.
  state.heading = {-1, 0, 0};
  bool along = true;
  // The flag starts as true, so the false below must come from the call. A zero-length segment has
  // no direction to compare with the heading, so the real segment has to decide even though the
  // repeated vertex is just as near.
  EXPECT_FLOAT_EQ(state.DistanceToCurve({-5, 0, 0}, Line({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}}), along), 5);
  EXPECT_FALSE(along);
  EXPECT_FLOAT_EQ(state.DistanceToCurve({-5, 0, 0}, Line({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}}), along), 5);
  EXPECT_FALSE(along);
  // Only equal points: no segment has a distance.
  EXPECT_FLOAT_EQ(state.DistanceToCurve({-5, 0, 0}, Line({{0, 0, 0}, {0, 0, 0}}), along), 5e7f);
  // The flag was false before this call, so it is reset to true when no segment can decide, and
  // the distance stays at its starting value.
  EXPECT_TRUE(along);
}

TEST_F(HydroStateTest, FollowingATrackToItsEndStops) {
  state.taskName = L"Harbour";
  state.task.AddTrack(Line({{0, 0, 0}, {100, 0, 0}}, L"T"));
  state.vesselPosition = {50, -2, 0};
  state.ReCapture(state.vesselPosition);
  state.GuidanceStep();
  EXPECT_EQ(state.followMode, 2);
  EXPECT_NEAR(state.targetDistance, 2, 1e-5);
  EXPECT_EQ(state.targetSide, -1);  // the track lies to the right (east) of a north-going vessel
  // Strip 1 is the line from the vessel to the target point, 0.2 m wide. Strip 0 is the guided
  // ending, empty while the vessel is still abreast of the track.
  const auto& line = state.task.display.guideStrips[1];
  ASSERT_EQ(line.size(), 4u);
  EXPECT_NEAR(std::hypot(line[0].x - line[1].x, line[0].y - line[1].y), 0.2, 1e-5);
  EXPECT_TRUE(state.task.display.guideStrips[0].empty());
  state.vesselPosition = {50, 2, 0};
  state.GuidanceStep();
  EXPECT_EQ(state.targetSide, 1);
  // 1 m past the end of the track, which is enough to stop following, reset the read-outs and hand
  // the title back to the task.
  state.vesselPosition = {101, 0.5f, 0};
  state.GuidanceStep();
  EXPECT_EQ(state.followMode, 0);
  EXPECT_EQ(state.followedTrack, -1);
  EXPECT_EQ(title, L"Harbour");
  EXPECT_EQ(state.targetDistance, 0);
  // With re-capture on finish, the end of a task track does not stop.
  state.settings.isRecapturingOnTrackFinish = true;
  // The step above stopped following, so the track has to be captured again first.
  state.ReCapture({50, 0, 0});
  state.vesselPosition = {103, 0, 0};
  state.GuidanceStep();
  EXPECT_EQ(state.followMode, 2);
  // The guided ending reaches 5 m beyond the target point.
  ASSERT_EQ(state.task.display.guideStrips[0].size(), 4u);
  // The target point lies on the extension at x = 103, so the ending reaches 103 + 5 = 108.
  EXPECT_NEAR(state.task.display.guideStrips[0][0].x, 108, 1e-4);
}

TEST_F(HydroStateTest, SnakeIsWalkedPassByPassThenStops) {
  state.task.MakeSnake({{{0, 0, 0}, {100, 0, 0}, {100, 20, 0}}}, 10, L"S", 0);
  state.vesselPosition = {50, 0, 0};
  state.ReCapture(state.vesselPosition);
  ASSERT_EQ(state.followedSnake, 0);
  ASSERT_EQ(state.followedTrack, 0);
  ASSERT_TRUE(state.alongTrack);
  // Each position is 1 m past the end of its pass in the direction of travel. The middle pass runs
  // back from 100 to 0, hence x = -1. One guidance step per position moves on to the next pass,
  // and the step after the last pass stops.
  const YVector3f passEnds[] = {{101, 0, 0}, {-1, 10, 0}, {101, 20, 0}};
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(state.followedTrack, pass);
    state.vesselPosition = passEnds[pass];
    state.GuidanceStep();
  }
  EXPECT_EQ(state.followMode, 0);
  EXPECT_EQ(state.followedSnake, -1);
  // Reversed, the snake runs down from where it is.
  state.task.snakes[0].reversed = true;
  // Following has just stopped, so the state is set by hand on the last pass. With the snake
  // reversed, the next pass is 2 - 1 = 1.
  state.followMode = 2;
  state.followedSnake = 0;
  state.followedTrack = 2;
  state.vesselPosition = {101, 20, 0};
  state.GuidanceStep();
  EXPECT_EQ(state.followedTrack, 1);
}

TEST_F(HydroStateTest, GuidanceAngleAgainstTheTrack) {
  // Travelling against the track adds half a turn, and the result is brought back into one turn:
  // 30 + 180 = 210, while 200 + 180 = 380 becomes 20.
  const struct {
    float degrees, expected;
  } cases[] = {{30, 210}, {200, 20}, {0, 180}, {-90, 90}};
  for (const auto& c : cases) {
    const float r = c.degrees * 0.017453292f;
    state.task.Clear();
    state.task.AddTrack(Line({{0, 0, 0}, {100 * std::cos(r), 100 * std::sin(r), 0}}));
    state.followMode = 2;
    state.followedTrack = 0;
    state.followedSnake = -1;
    state.alongTrack = false;
    // The vessel sits on the middle of the track, so the step doesn't end the following before the
    // angle is set.
    state.vesselPosition = {50 * std::cos(r), 50 * std::sin(r), 0};
    state.GuidanceStep();
    EXPECT_NEAR(state.guidanceAngle, c.expected, 1e-3) << c.degrees;
  }
}

TEST_F(HydroStateTest, MarksAndTheNextMarkAhead) {
  // A special point counts as a mark only when it is nearer to the track than this: 3 m is out, 2
  // m is in. The mark is the foot on the track, (60, 0), not the point itself. A border counts
  // where it crosses the track, here at x = 80.
  state.settings.WarningPointsAmbiguity = 3;
  state.task.AddTrack(Line({{0, 0, 0}, {100, 0, 0}}));
  state.task.AddSpecialPoint({true, {40, 3, 0}, L"exactly at the distance"});
  state.task.AddSpecialPoint({false, {60, 2, 0}, L"hidden still counts"});
  state.task.AddBorder(Line({{80, -5, 0}, {80, 5, 0}}));
  state.vesselPosition = {50, 1, 0};
  state.ReCapture(state.vesselPosition);
  ASSERT_EQ(state.marks.size(), 2u);
  EXPECT_EQ(state.marks[0], YVector3f(60, 0, 0));
  EXPECT_NEAR(state.marks[1].x, 80, 1e-4);
  state.GuidanceStep();
  // The vessel is abreast of x = 50, so the nearest mark ahead is 60 - 50 = 10 m away.
  EXPECT_NEAR(state.nextMarkDistance, 10, 1e-4);
  state.heading = {-1, 0, 0};
  state.GuidanceStep();
  // Heading south, both marks are behind, and -1 stands for none ahead.
  EXPECT_EQ(state.nextMarkDistance, -1);
}

TEST_F(HydroStateTest, ResetKeepsNameAndOriginAndCentring) {
  state.task.AddTrack(Line({{0, 0, 0}, {10, 0, 0}}));
  state.task.AddTrack(Line({{4, 4, 0}}));
  state.task.AddSpecialPoint({true, {2, 8, 0}, L"P"});
  // The mean of all four points, each with the same weight: north (0 + 10 + 4 + 2) / 4 = 4 and
  // east (0 + 0 + 4 + 8) / 4 = 3.
  state.CentreVesselOnTask();
  EXPECT_NEAR(state.vesselPosition.x, 4, 1e-5);
  EXPECT_NEAR(state.vesselPosition.y, 3, 1e-5);
  state.origin = {1, 2, 3};
  state.originLevel = 5;
  // Appends the first eight characters of the context, so each context passed in has to be at
  // least that long.
  state.translate = [](const std::wstring& text, const char* context) { return text + L"@" + std::wstring(context, context + 8); };
  EXPECT_EQ(state.distanceLabel, L"") << "no read-out caption before the first reset";
  state.ResetState();
  EXPECT_EQ(state.distanceLabel, L"Dist:");
  EXPECT_TRUE(state.task.tracks.empty());
  EXPECT_EQ(state.taskName, L"Unnamed");
  EXPECT_EQ(state.origin, Yt::YVector3d(1, 2, 3));
  // The origin itself stays, but at level 0 it gives way to the next offer with a higher level.
  EXPECT_EQ(state.originLevel, 0);
  EXPECT_EQ(state.statusText, L"@HG State");
  // The reset also reaches the shared records, so an old fix can't put the vessel back where it
  // was.
  EXPECT_EQ(records.Copy().receiver.pg, Yt::YVector3d());
}

TEST_F(HydroStateTest, AZeroFilterDepthStillFiltersOneSample) {
  // The stored settings and the field below both give a depth of 0, so the window of 1 can only
  // come from a lower limit. An average over no samples would have no direction.
  state.readIntSetting = [](const char*) { return 0; };
  state.settings.IsFilteringHeading = true;
  state.settings.HeadingFilterDepth = 0;
  state.ResetState();
  EXPECT_EQ(state.HeadingFilter().window, 1u);
  EXPECT_EQ(state.CentredHeadingFilter().window, 1u);
  Fix(100, 50, 0, 2);
  state.UpdateVesselPosition();
  EXPECT_NEAR(state.heading.y, 1, 1e-4);
  EXPECT_NEAR(state.heading.x, 0, 1e-4);
}

TEST_F(HydroStateTest, SimulatedBoatMovesTheVessel) {
  Guidance::VehicleSimulator simulator;
  state.vesselPosition = {10, 10, 0};
  state.heading = {0, 1, 0};
  state.velocity = {0, 2, 0};
  // Ten steps at 2 m/s cover 1 m, so each step stands for 0.05 s.
  for (int i = 0; i < 10; ++i) state.SimulateBoat(simulator);
  EXPECT_NEAR(state.vesselPosition.x, 10, 1e-3);
  EXPECT_NEAR(state.vesselPosition.y, 11, 1e-2);
  // After a reset the simulation starts again from where the vessel is.
  state.ResetState();
  state.vesselPosition = {-5, 0, 0};
  state.velocity = {1, 0, 0};
  state.SimulateBoat(simulator);
  // One step of 0.05 s at 1 m/s moves it from -5 to -4.95. A simulator still holding its old
  // position would give something near (10, 11).
  EXPECT_NEAR(state.vesselPosition.x, -4.95, 1e-3);
}

TEST_F(HydroStateTest, ScaleToFitFramesPointsAndRestoresAutoScale) {
  bool autoScaleSetting = true;
  state.readAutoScale = [&] { return autoScaleSetting; };
  state.vesselPosition = {2, 3, 0};
  // With an empty task the vessel is the only point to frame, so every corner falls on it and no
  // margin is added.
  state.ToggleScaleToFit();
  for (const auto& c : state.fitCorners) EXPECT_EQ(c, YVector3f(2, 3, 0));
  EXPECT_FALSE(state.autoScale);
  state.ToggleScaleToFit();
  // Leaving the fit mode turns automatic scaling back on, as the setting asks.
  EXPECT_TRUE(state.autoScale && state.autoScaleWhileGuiding && !state.fitMode);
  state.task.AddSpecialPoint({false, {12, 13, 0}, L"P"});
  state.ToggleScaleToFit();
  // The frame spans the vessel at (2, 3) and the point at (12, 13), hidden or not, and is widened
  // by 0.5 m on each side: 2 - 0.5 = 1.5 and 13 + 0.5 = 13.5.
  EXPECT_NEAR(state.fitCorners[0].x, 1.5f, 1e-5);
  EXPECT_NEAR(state.fitCorners[2].y, 13.5f, 1e-5);
  EXPECT_TRUE(state.fitRestoresAutoScale);
}

TEST_F(HydroStateTest, SailingBesideATrackFromFixesKeepsTheOffsetAndFlipsSide) {
  // A north-going track 1 km long; the vessel sails parallel to it 7.5 m west, then crosses over.
  state.OfferOrigin({0, 0, 0}, 4);
  state.task.AddTrack(Line({{0, 100, 0}, {1000, 100, 0}}, L"T"));
  // The first fix and its velocity must be in place before the capture, because that uses both
  // position and heading.
  Fix(10, 92.5, 2, 0);
  state.UpdateVesselPosition();
  state.ReCapture(state.vesselPosition);
  ASSERT_EQ(state.followMode, 2);
  for (int epoch = 0; epoch < 100; ++epoch) {
    // 2 m per epoch agrees with the 2 m/s velocity, and the last epoch, at 10 + 198 = 208 m, is
    // still well inside the track, so following never ends in the loop.
    Fix(10 + 2.0 * epoch, 92.5, 2, 0);
    state.UpdateVesselPosition();
    state.GuidanceStep();
    ASSERT_NEAR(state.targetDistance, 7.5, 0.01) << epoch;
    ASSERT_EQ(state.targetSide, -1) << epoch;
    ASSERT_NEAR(state.speed, 2, 1e-3);
  }
  Fix(300, 107.5, 2, 0);
  state.UpdateVesselPosition();
  state.GuidanceStep();
  EXPECT_NEAR(state.targetDistance, 7.5, 0.01);
  EXPECT_EQ(state.targetSide, 1);
}

namespace {

// The state refers to the followed curve by index, so a deletion has to correct that index or
// guidance would silently jump to a neighbouring track.
TEST_F(HydroStateTest, DeletionsKeepTheFollowStateOnWhatItNamed) {
  const struct {
    int kind, removed;
    int followMode, followedTrack;  // afterwards
  } cases[] = {
      {HydroGuidance::kTrackKind, 1, 0, -1},   // the followed track: following stops
      {HydroGuidance::kTrackKind, 0, 2, 0},    // one before it: the index moves down
      {HydroGuidance::kTrackKind, 2, 2, 1},    // one after it: unchanged
      {HydroGuidance::kPipeKind, 1, 2, 1},     // a pipe of the same index: unchanged
      {HydroGuidance::kBorderKind, 0, 2, 1},
      {HydroGuidance::kTrackKind, 3, 2, 1},    // out of range: nothing happens
  };
  for (const auto& c : cases) {
    state.task.Clear();
    for (int i = 0; i < 3; ++i) {
      state.task.AddTrack(Line({{0, static_cast<float>(i * 10), 0}, {100, static_cast<float>(i * 10), 0}}));
      state.task.AddPipe(Line({{0, 500, 0}, {1, 500, 0}}));
      state.task.AddBorder(Line({{0, 600, 0}, {1, 600, 0}}));
    }
    // The tracks lie at y = 0, 10 and 20, so from y = 11 the middle one is captured at 1 m.
    state.ReCapture({50, 11, 0});
    ASSERT_EQ(state.followedTrack, 1);
    // Each kind holds three curves, so only index 3 is refused.
    EXPECT_EQ(state.DeleteCurve(c.kind, c.removed), c.removed < 3);
    EXPECT_EQ(state.followMode, c.followMode) << c.kind << " " << c.removed;
    EXPECT_EQ(state.followedTrack, c.followedTrack) << c.kind << " " << c.removed;
    if (c.followMode == 2) {
      // The index alone would not prove it: y = 10 is unique to the track that was captured.
      EXPECT_EQ(state.FollowedCurve()->points[0].y, 10);  // still the same track
    }
  }

  state.task.Clear();
  for (int i = 0; i < 3; ++i)
    state.task.MakeSnake({{{0, i * 100.0f, 0}, {50, i * 100.0f, 0}, {50, i * 100.0f + 20, 0}}}, 10, L"S", 0);
  // The third snake covers y = 200 to 220, so its first pass is 1 m away.
  state.ReCapture({25, 201, 0});
  ASSERT_EQ(state.followedSnake, 2);
  EXPECT_TRUE(state.DeleteSnake(0));
  EXPECT_EQ(state.followedSnake, 1);
  // After the first deletion the followed snake is number 1, so this call removes it and following
  // stops.
  EXPECT_TRUE(state.DeleteSnake(1));
  EXPECT_EQ(state.followMode, 0);
  EXPECT_EQ(state.followedSnake, -1);
  EXPECT_FALSE(state.DeleteSnake(5));
}

}  // namespace

// The strips are the task's own: a copy carries them, and a task assigned into the state (a load
// read into a scratch task) is drawn with the state's widths, not the built-in ones.
TEST_F(HydroStateTest, TheTaskCarriesItsStripsAndTheStateKeepsItsWidths) {
  state.settings.trackWidth = 2;
  state.task.AddTrack(Line({{0, 0, 0}, {10, 0, 0}}));
  state.Recalculate();
  ASSERT_EQ(state.task.display.trackStrips.size(), 1u);
  ASSERT_FALSE(state.task.display.trackStrips[0].empty());
  // Half of the 2 m width lies on either side of a track along y = 0.
  EXPECT_NEAR(std::fabs(state.task.display.trackStrips[0][0].y), 1, 1e-5);
  const HydroGuidance::Task copy = state.task;
  EXPECT_EQ(copy.display.trackStrips, state.task.display.trackStrips);

  HydroGuidance::Task scratch;
  scratch.AddTrack(Line({{0, 0, 0}, {0, 10, 0}}));
  scratch.AddTrack(Line({{0, 0, 0}, {10, 0, 0}}));
  // The assignment also brings in the strips and widths of the scratch task, so Recalculate has to
  // apply the state's own widths before it rebuilds.
  state.task = scratch;
  state.Recalculate();
  ASSERT_EQ(state.task.display.trackStrips.size(), 2u);
  ASSERT_FALSE(state.task.display.trackStrips[1].empty());
  // The second track is checked because it runs north, which puts its half width in y.
  EXPECT_NEAR(std::fabs(state.task.display.trackStrips[1][0].y), 1, 1e-5) << "the state's width of 2 m";
  EXPECT_EQ(state.task.display.circleFan, copy.display.circleFan);
}
