/*
 * Checks the geometry the guidance engine builds for a planned field and the order in which it
 * draws it. The main fixture plans one rectangular field, moves the vehicle with UpdateField or
 * UpdateAndDrawField, and reads the result back from a canvas that records each draw call. Calls
 * are identified by colour, so a whole frame can be compared as a list of names. The strips depend
 * on the boundary and the plan, while highlights, arrows and the AB line depend on the tracking
 * and capture state. Two further tests cover the drawing of worked area and the sampling of a
 * trajectory into float points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "Guidance/GuidanceEngine.h"
#include "Guidance/RecordingCanvas.h"
#include "Utils/Text/TextConversion.h"

using Guidance::DrawCall;
using Guidance::Primitive;
using Guidance::StripPoint;

namespace {

// The first operand is widened to double, so the subtraction is not rounded to float before the
// length is taken.
double Gap(const StripPoint& a, const StripPoint& b) { return std::hypot(double(a[0]) - b[0], double(a[1]) - b[1]); }

// Every colour told apart by its red component.
Guidance::GuidanceColours DistinctColours() {
  // Only red differs between the entries. Alpha stays at 0.5 so that a test can tell when a
  // drawing step replaces it with an opaque 1.
  Guidance::GuidanceColours c;
  const std::pair<Guidance::Rgba*, float> all[] = {{&c.currentPath, 0.1f}, {&c.swaths, 0.2f},     {&c.turn, 0.3f},
                                                   {&c.boundary, 0.4f},    {&c.tractorTraj, 0.5f}, {&c.abLine, 0.6f},
                                                   {&c.foresight, 0.7f},   {&c.targetPoint, 0.8f}, {&c.coveredArea, 0.9f}};
  for (const auto& [colour, red] : all) *colour = {red, 0.25f, 0.5f, 0.5f};
  return c;
}

std::string Name(const DrawCall& call) {
  // The lookup compares floats exactly. That works because the keys are the same literals as in
  // DistinctColours and red reaches the canvas unchanged; a value altered in one table must be
  // altered in the other, or the call is named "?".
  static const std::map<float, std::string> names = {{0.1f, "current"},    {0.2f, "swath"},  {0.3f, "turn"},
                                                     {0.4f, "boundary"},   {0.5f, "traj"},   {0.6f, "ab"},
                                                     {0.7f, "foresight"},  {0.8f, "target"}, {0.9f, "cover"}};
  const auto found = names.find(call.colour.r);
  return found == names.end() ? "?" : found->second;
}

std::vector<std::string> Names(const std::vector<DrawCall>& calls) {
  std::vector<std::string> out;
  for (const DrawCall& call : calls) out.push_back(Name(call));
  return out;
}

// A 100 m x 50 m field planned along x with 6 m rows and turns.
class FieldDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parameters_.swathWidth = 6;
    // The parameter holds the radius in its stored form, with the factor 1.3, so this stands for a
    // 3 m turn.
    parameters_.turnRadius = 3 * 1.3f;
    coverage_.SetImplement(6, 1);
    ASSERT_TRUE(engine_.SetBoundaryFromPoints({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    ASSERT_TRUE(engine_.State().SetABLine(5, 10, 95, 10));
    // Needs both the boundary and the AB line set before it. The tests rely on the resulting
    // order: entry 0 is a row and entry 1 the turn after it.
    ASSERT_TRUE(engine_.PlanFromAB());
    ASSERT_GE(field_.path.size(), 5u);
  }

  // Counts rows without turns. Turns outside tracking are not drawn, so this is also the number of
  // swath calls in a plain frame.
  std::size_t Rows() const { return static_cast<std::size_t>(std::count(field_.isRow.begin(), field_.isRow.end(), true)); }

  GuidanceField field_;
  Guidance::Coverage coverage_;
  LocalFrame frame_;
  Guidance::EngineParameters parameters_;
  // The engine works on the fixture's own field, so tests can read or change field_ directly. The
  // four objects passed in are declared above it because members are constructed in declaration
  // order.
  Guidance::GuidanceEngine engine_{field_, coverage_, frame_, parameters_};
  Guidance::RecordingCanvas canvas_;
  Guidance::GuidanceColours colours_ = DistinctColours();
};

}  // namespace

TEST_F(FieldDrawingTest, BoundaryStripIsAClosedBandAlongTheSampledOutline) {
  ASSERT_EQ(engine_.BoundaryStrips().size(), 1u);
  const Guidance::Strip& strip = engine_.BoundaryStrips()[0];
  std::vector<Yt::YVector3f> samples;
  ASSERT_TRUE(field_.SampleBoundary(0, samples, 0.5));
  // Sample 0 gets no pair of its own: samples 1 to n - 1 give one pair each, and the first pair is
  // repeated at the end to close the band.
  ASSERT_EQ(strip.size(), 2 * (samples.size() - 1) + 2);
  EXPECT_EQ(strip[strip.size() - 2], strip[0]);
  EXPECT_EQ(strip.back(), strip[1]);
  for (std::size_t j = 1; j < samples.size(); ++j) {
    // Pair j - 1 belongs to sample j, and its two vertices lie 0.3 m to either side of it.
    const StripPoint& left = strip[2 * (j - 1)];
    const StripPoint& right = strip[2 * (j - 1) + 1];
    EXPECT_NEAR(Gap(left, right), 0.6, 1e-4);
    EXPECT_NEAR((double(left[0]) + right[0]) / 2, samples[j].x, 1e-4);
    EXPECT_NEAR((double(left[1]) + right[1]) / 2, samples[j].y, 1e-4);
  }
  // The first sample after (0, 0) runs east: its left vertex lies north of the outline.
  EXPECT_GT(strip[0][1], strip[1][1]);
}

TEST_F(FieldDrawingTest, SwathStripsFollowEveryEntryAndTheLastPairKeepsItsNormal) {
  const auto& strips = engine_.SwathStrips();
  ASSERT_EQ(strips.size(), field_.path.size());
  for (std::size_t i = 0; i < strips.size(); ++i) {
    std::vector<Yt::YVector3f> samples;
    // The steps must equal those used for building the strips, 100 m on rows and 0.2 m on turns,
    // or the vertex counts below would not match.
    field_.SampleSwath(i, samples, field_.isRow[i] ? 100 : 0.2);
    ASSERT_EQ(strips[i].size(), 2 * samples.size()) << i;
    for (std::size_t k = 0; k + 1 < strips[i].size(); k += 2) EXPECT_NEAR(Gap(strips[i][k], strips[i][k + 1]), 0.6, 1e-4);
    const std::size_t n = strips[i].size();
    ASSERT_GE(n, 4u);
    // The last sample has no successor to take a direction from, so its left-to-right offset must
    // equal that of the pair before it.
    for (int axis = 0; axis < 2; ++axis)
      EXPECT_NEAR(strips[i][n - 2][axis] - strips[i][n - 1][axis], strips[i][n - 4][axis] - strips[i][n - 3][axis], 1e-3);
  }
  // A row of well under 100 m is its two ends.
  EXPECT_EQ(strips[0].size(), 4u);
}

TEST_F(FieldDrawingTest, WithoutTrackingRowsBoundaryAndAbLineAreDrawnInOrder) {
  engine_.State().RequestPointA();
  // The first update after the request fixes A at (5, 10); the next one, 90 m further east,
  // supplies B.
  engine_.UpdateField(5, 10, 0);
  engine_.UpdateAndDrawField(95, 10, 0, 0, canvas_, colours_);
  std::vector<std::string> expected(Rows(), "swath");
  expected.push_back("boundary");
  expected.push_back("ab");
  EXPECT_EQ(Names(canvas_.Calls()), expected);
  EXPECT_EQ(canvas_.Calls().back().primitive, Primitive::Lines);
  const std::vector<StripPoint> ab{{5, 10}, {95, 10}};
  EXPECT_EQ(canvas_.Calls().back().vertices, ab);
  for (const DrawCall& call : canvas_.Calls()) EXPECT_EQ(call.lineWidth, 1.0f);
}

TEST_F(FieldDrawingTest, ThinLinesRunThroughTheLeftVertices) {
  engine_.UpdateAndDrawField(50, 25, 0, 1, canvas_, colours_);
  // Without tracking the rows come first, one call each, so the boundary sits at index Rows().
  const DrawCall& boundary = canvas_.Calls()[Rows()];
  const Guidance::Strip& strip = engine_.BoundaryStrips()[0];
  EXPECT_EQ(boundary.primitive, Primitive::LineStrip);
  ASSERT_EQ(boundary.vertices.size(), strip.size() / 2);
  for (std::size_t k = 0; k < boundary.vertices.size(); ++k) EXPECT_EQ(boundary.vertices[k], strip[2 * k]);
}

TEST_F(FieldDrawingTest, TrackingATurnHighlightsItAndTheNextRowAndDrawsBothArrows) {
  ASSERT_FALSE(field_.isRow[1]);
  traj::Vector2 point, tangent;
  // The middle of the parameter range puts the vehicle on the turn itself, away from the rows at
  // both ends, so the turn is the nearest entry.
  const double middle = (field_.path[1].GetParamRange().first + field_.path[1].GetParamRange().second) / 2;
  ASSERT_TRUE(field_.path[1].PointAt(middle, point, tangent));
  // Heading is counted clockwise from north, hence x before y; the direction is recovered below as
  // (sin, cos).
  const double heading = std::atan2(tangent.x, tangent.y);
  engine_.UpdateField(point.x, point.y, heading);
  ASSERT_EQ(engine_.StartTracking().index, 1);

  struct Case {
    bool strayed;
    unsigned char counter;
    bool arrows;
  };
  // Arrows show when the vehicle has not strayed. Once it has, they blink with the counter: hidden
  // at 5, shown at 15.
  for (const Case& c : {Case{false, 0, true}, Case{true, 5, false}, Case{true, 15, true}}) {
    canvas_.Clear();
    // This update refreshes the deviation that the arrows use. The strayed state is forced after
    // it so that the update cannot overwrite it, and the canvas is emptied again so that only the
    // DrawField call is compared.
    engine_.UpdateAndDrawField(point.x, point.y, heading, 0, canvas_, colours_);
    engine_.State().strayed = c.strayed;
    engine_.State().strayedCounter = c.counter;
    canvas_.Clear();
    engine_.DrawField(canvas_, colours_, false);
    // Entry 0 keeps the swath colour, entry 1 is the tracked turn and entry 2 the row it leads to.
    // Two rows are thus accounted for, leaving Rows() - 2 plain ones; the other turns are not
    // drawn.
    std::vector<std::string> expected{"swath", "turn", "current"};
    expected.insert(expected.end(), Rows() - 2, "swath");
    expected.push_back("boundary");
    if (c.arrows) {
      expected.push_back("target");
      expected.push_back("foresight");
    }
    EXPECT_EQ(Names(canvas_.Calls()), expected) << int(c.counter);
  }
  // The last run drew the arrows: opaque, 2 m wide, 3 m long, 5 m ahead.
  const DrawCall& vehicle = canvas_.Calls().back();
  ASSERT_EQ(vehicle.primitive, Primitive::Triangles);
  ASSERT_EQ(vehicle.vertices.size(), 3u);
  EXPECT_EQ(vehicle.colour.a, 1.0f);
  // The base of the arrow is 5 m ahead of the vehicle and its tip 3 m beyond that. The target
  // arrow has the same measures from the foot point, so its tip lies 5 + 3 = 8 m along the
  // tangent.
  const traj::Vector2 base = point + 5.0 * traj::Vector2(std::sin(heading), std::cos(heading));
  EXPECT_NEAR(Gap(vehicle.vertices[0], vehicle.vertices[1]), 2.0, 1e-4);
  EXPECT_NEAR(vehicle.vertices[2][0], base.x + 3 * std::sin(heading), 1e-3);
  EXPECT_NEAR(vehicle.vertices[2][1], base.y + 3 * std::cos(heading), 1e-3);
  const DrawCall& target = canvas_.Calls()[canvas_.Calls().size() - 2];
  const traj::Deviation& d = engine_.Deviation();
  EXPECT_NEAR(target.vertices[2][0], d.foot.x + 8 * d.tangent.x, 1e-3);
  EXPECT_NEAR(target.vertices[2][1], d.foot.y + 8 * d.tangent.y, 1e-3);
}

// A field that tracks with no nearest entry (index -1) highlights the entry after it, entry 0,
// and draws no arrows.
TEST_F(FieldDrawingTest, TrackingWithoutANearestEntryHighlightsTheFirstAndDrawsNoArrows) {
  ASSERT_TRUE(field_.isRow[0]);
  ASSERT_EQ(engine_.Nearest().index, -1);
  // Set directly instead of through StartTracking, so no nearest entry is looked up and the index
  // stays at -1; -1 + 1 selects entry 0.
  field_.started = true;
  engine_.DrawField(canvas_, colours_, false);
  std::vector<std::string> expected{"current"};
  expected.insert(expected.end(), Rows() - 1, "swath");
  expected.push_back("boundary");
  EXPECT_EQ(Names(canvas_.Calls()), expected);
}

TEST_F(FieldDrawingTest, AbLineAppearsOnceBIsMoreThanTwoMetresFromA) {
  engine_.ClearSwaths();
  EXPECT_FALSE(engine_.HasABLine());
  EXPECT_TRUE(engine_.HasBoundary());
  EXPECT_TRUE(engine_.SwathStrips().empty());
  // A fresh state drops the AB line set by the fixture, which would otherwise count as already
  // captured.
  engine_.State() = Guidance::FieldState{};
  engine_.State().RequestPointA();
  // Drives to the given easting and counts the AB lines in that one frame. The first call after
  // the request fixes A at x = 10, so 11.9 is 1.9 m away and 12.1 is 2.1 m.
  auto abLines = [this](double east) {
    canvas_.Clear();
    engine_.UpdateAndDrawField(east, 20, 0, 0, canvas_, colours_);
    return std::count_if(canvas_.Calls().begin(), canvas_.Calls().end(),
                         [](const DrawCall& call) { return call.primitive == Primitive::Lines; });
  };
  EXPECT_EQ(abLines(10), 0);
  EXPECT_EQ(abLines(11.9), 0);
  EXPECT_EQ(engine_.State().abState, Guidance::FieldState::kPointA);
  EXPECT_EQ(abLines(12.1), 1);
  const std::vector<StripPoint> ab{{10, 20}, {12.1f, 20}};
  EXPECT_EQ(canvas_.Calls().back().vertices, ab);
}

TEST_F(FieldDrawingTest, RecordedBoundaryIsOneLineStripAndClearingForgetsTheStrips) {
  engine_.StartBoundaryRecording();
  // Distance is measured from the last recorded point, not the last position: 2.4 is too near to
  // 0, 2.6 is taken, 5.0 is again only 2.4 m on, and 5.2 is taken.
  for (double x : {0.0, 2.4, 2.6, 5.0, 5.2}) engine_.UpdateAndDrawField(x, 0, 0, 0, canvas_, colours_);
  EXPECT_EQ(engine_.RecordedBoundary().size(), 3u);  // 0, 2.6 and 5.2
  // An AB line, if drawn, comes after the recorded outline, so the outline is then the last call
  // but one.
  const DrawCall& line = canvas_.Calls().back().primitive == Primitive::Lines ? canvas_.Calls()[canvas_.Calls().size() - 2]
                                                                                : canvas_.Calls().back();
  EXPECT_EQ(Name(line), "traj");
  EXPECT_EQ(line.primitive, Primitive::LineStrip);
  EXPECT_EQ(line.vertices.size(), 3u);

  engine_.ClearField();
  EXPECT_TRUE(engine_.BoundaryStrips().empty());
  EXPECT_TRUE(engine_.SwathStrips().empty());
  EXPECT_FALSE(engine_.HasBoundary());
}

TEST(CoverageDrawingTest, ClosedRunsTheOpenRunAndTheBandToTheImplement) {
  Guidance::Coverage coverage;
  coverage.SetImplement(4, 0);
  const traj::Vector2 east{1, 0};
  // Advances in 1 m steps with both ends included. A toggle request takes effect at the first step
  // after it, so each drive call opens or closes the run requested before it.
  auto drive = [&](double from, double to) {
    for (double x = from; x <= to; x += 1) coverage.Step({x, 0}, east);
  };
  coverage.RequestToggle();
  drive(0, 10);
  coverage.RequestToggle();
  drive(11, 11);
  // The number of points in the closed run; whatever is added later belongs to the second run.
  const std::size_t closed = coverage.Points().size();
  coverage.RequestToggle();
  drive(20, 30);
  ASSERT_TRUE(coverage.RunOpen());
  Guidance::RecordingCanvas canvas;
  const Guidance::Rgba colour{0.5f, 0.5f, 0.5f, 0.4f};
  // The implement is at 31.5, beyond the last step at 30. The third call bridges that gap from the
  // open run's last pair to the implement's present edges.
  Guidance::DrawCoverage(canvas, coverage, {31.5, 0}, east, colour);
  ASSERT_EQ(canvas.Calls().size(), 3u);
  EXPECT_EQ(canvas.Calls()[0].vertices.size(), closed);
  EXPECT_EQ(canvas.Calls()[1].vertices.size(), coverage.Points().size() - closed);
  const DrawCall& band = canvas.Calls()[2];
  ASSERT_EQ(band.vertices.size(), 4u);
  Guidance::CoveragePoint right, left;
  coverage.EdgePoints({31.5, 0}, east, right, left);
  EXPECT_EQ(band.vertices[2], right);
  EXPECT_EQ(band.vertices[3], left);
  for (const DrawCall& call : canvas.Calls()) {
    EXPECT_EQ(call.primitive, Primitive::TriangleStrip);
    EXPECT_EQ(call.colour, colour);
  }
  canvas.Clear();
  Guidance::DrawCoverage(canvas, Guidance::Coverage{}, {0, 0}, east, colour);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST(SampleToPoints3fTest, SamplesAsFloatPointsInThePlane) {
  struct P3 {
    float x, y, z;
  };
  traj::CompoundTraj chain;
  for (const traj::Vector2& p : {traj::Vector2(0, 0), traj::Vector2(3, 4), traj::Vector2(6, 8)}) chain.AddPoint(p);
  std::vector<P3> points{{9, 9, 9}};
  chain.SampleToPoints3f(points, 3);
  ASSERT_EQ(points.size(), 6u);  // appended after what was there
  // The chain is 10 m long, so a 3 m step samples at 0, 3, 6, 9 and the end at 10; x is 0.6 of
  // each distance. Spacing runs on across the corner at 5 m, which gets no sample itself.
  const float expectedX[] = {9, 0, 1.8f, 3.6f, 5.4f, 6};
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].x, expectedX[i], 1e-5) << i;
    EXPECT_NEAR(points[i].y, expectedX[i] * 4 / 3, 1e-5) << i;
    EXPECT_EQ(points[i].z, 0.0f);
  }
}
