#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Guidance/GuidanceEngine.h"
#include "Guidance/VehicleSimulator.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Drive a 100 m x 60 m rectangle with the simulator, record it, take A and B, plan, then drive
// two rows with coverage on and follow them.
TEST(GuidanceEngineTest, RecordedRectangleBecomesAPlannedFieldThatIsTracked) {
  GuidanceField field;
  Guidance::Coverage coverage;
  LocalFrame frame;
  Guidance::EngineParameters parameters;
  parameters.swathWidth = 10;
  parameters.turnRadius = 4 * 1.3f;
  // The coverage takes its implement from the parameters, as the settings set them.
  parameters.implementWidth = 10;
  parameters.hitch = 1;
  Guidance::GuidanceEngine engine(field, coverage, frame, parameters);

  engine.StartBoundaryRecording();
  const double corners[][2] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}};
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < 100; ++i) {
      const double t = i / 100.0;
      engine.UpdateField(corners[side][0] + t * (corners[side + 1][0] - corners[side][0]),
                         corners[side][1] + t * (corners[side + 1][1] - corners[side][1]), 0);
    }
  engine.StopBoundaryRecording();
  ASSERT_EQ(field.boundary.Outlines().size(), 1u);

  engine.State().RequestPointA();
  engine.UpdateField(5, 5, kPi / 2);
  engine.UpdateField(95, 5, kPi / 2);
  engine.State().FinishABCapture();
  ASSERT_EQ(engine.State().planning, Guidance::FieldState::kPlanRequested);
  ASSERT_TRUE(engine.PlanFromAB());
  ASSERT_GE(field.path.size(), 3u);

  // Start on the first row, facing its direction, and drive it and the next with the simulator.
  traj::Vector2 start, tangent;
  ASSERT_TRUE(field.path[0].PointAt(0, start, tangent));
  Guidance::VehicleSimulator simulator;
  Guidance::TractorPose pose{start.x, start.y + 0.5, static_cast<float>(std::atan2(tangent.x, tangent.y)), 0, 5};
  engine.UpdateField(pose.x, pose.y, pose.heading);
  const PathPosition first = engine.StartTracking();
  EXPECT_EQ(first.index, 0);
  coverage.RequestToggle();
  float worst = 0;
  for (int frameCount = 0; frameCount < 800 && engine.Nearest().index < 1; ++frameCount) {
    simulator.SimulateTractorFrame(pose);
    engine.UpdateField(pose.x, pose.y, pose.heading);
    float offset = 0;
    if (engine.GetCrossTrackError(offset)) worst = std::max(worst, std::fabs(offset));
  }
  coverage.RequestToggle();
  engine.UpdateField(pose.x, pose.y, pose.heading);
  EXPECT_EQ(engine.Nearest().index, 1);
  // 0.5 m beside the row all along; the last step, just past the row's end, measures to its end.
  EXPECT_GE(worst, 0.5f - 1e-3f);
  EXPECT_LT(worst, 0.6f);
  EXPECT_FALSE(engine.State().strayed);
  ASSERT_EQ(coverage.RunEnds().size(), 1u);
  EXPECT_GE(coverage.Points().size(), 2u * 30);
  // The quads of the straight run sum to implement width x distance between the first and last pair.
  const auto& pts = coverage.Points();
  double area = 0;
  for (std::size_t k = 0; k + 3 < pts.size(); k += 2) {
    const std::array<float, 2> q[4] = {pts[k], pts[k + 1], pts[k + 3], pts[k + 2]};
    for (int i = 0; i < 4; ++i) area += 0.5 * (double(q[i][0]) * q[(i + 1) % 4][1] - double(q[(i + 1) % 4][0]) * q[i][1]);
  }
  const double driven = std::hypot(double(pts[pts.size() - 2][0]) - pts[0][0], double(pts[pts.size() - 2][1]) - pts[0][1]);
  EXPECT_NEAR(std::fabs(area), 10 * driven, 1e-3 * 10 * driven);
}

// Starting against the planned direction reverses the path; the strips must follow it, or the
// highlighted entry (drawn by index) is the wrong row.
TEST(GuidanceEngineTest, StartingAgainstThePathReversesTheStripsWithIt) {
  GuidanceField field;
  Guidance::Coverage coverage;
  LocalFrame frame;
  Guidance::EngineParameters parameters;
  parameters.swathWidth = 10;
  parameters.turnRadius = 4 * 1.3f;
  Guidance::GuidanceEngine engine(field, coverage, frame, parameters);
  ASSERT_TRUE(engine.SetBoundaryFromPoints({{0, 0}, {100, 0}, {100, 60}, {0, 60}}));
  ASSERT_TRUE(engine.State().SetABLine(5, 5, 95, 5));
  ASSERT_TRUE(engine.PlanFromAB());
  const std::vector<Guidance::Strip> planned = engine.SwathStrips();
  ASSERT_GE(planned.size(), 3u);

  traj::Vector2 start, tangent;
  ASSERT_TRUE(field.path[0].PointAt(0, start, tangent));
  engine.UpdateField(start.x, start.y, std::atan2(-tangent.x, -tangent.y));
  const PathPosition reversed = engine.StartTracking();
  ASSERT_TRUE(reversed.justReversed);
  const auto followsReversed = [&planned](const std::vector<Guidance::Strip>& strips) {
    return strips.size() == planned.size() && std::equal(strips.begin(), strips.end(), planned.rbegin());
  };
  EXPECT_TRUE(followsReversed(engine.SwathStrips()));

  // A second start facing the same way leaves the order as it now is.
  EXPECT_FALSE(engine.StartTracking().justReversed);
  EXPECT_TRUE(followsReversed(engine.SwathStrips()));
}
