/*
 * Checks the plane geometry behind the hydro tasks: distances to polylines, segment crossings,
 * parallel tracks, snakes of passes, and the list operations of a task. Points are x north and y
 * east, in metres. The functions that add something to a task return its index, or -1 when they
 * refuse, and a refusal leaves the lists as they were. Many inputs are degenerate on purpose, such
 * as repeated points or a zero step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Guidance/Hydro/Geometry.h"
#include "Guidance/Hydro/Task.h"
#include "Utils/Text/TextConversion.h"

using HydroGuidance::Points;
using Yt::YVector3f;

namespace {

const Points kL = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};

struct NearestCase {
  YVector3f p;
  float distance;
  YVector3f nearest;
  int code;
};

}  // namespace

TEST(HydroGeometryTest, DistanceAndNearestPointOnAPolyline) {
  // The distance is measured to the finite curve, but past either end the nearest point lies on
  // the extended line. So the two differ there: (10, 14) is 4 from the end (10, 10), yet its
  // nearest point is itself. The returned code tells the caller which situation applies.
  const NearestCase cases[] = {
      {{5, 3, 0}, 3, {5, 0, 0}, HydroGuidance::kOnPolyline},
      {{-4, 2, 0}, std::sqrt(20.0f), {-4, 0, 0}, HydroGuidance::kBeforeStart},  // foot on the extension
      {{10, 14, 0}, 4, {10, 14, 0}, HydroGuidance::kBeyondEnd},
      {{12, -2, 0}, std::sqrt(8.0f), {10, 0, 0}, HydroGuidance::kOnPolyline},  // beyond the inner vertex
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_NEAR(HydroGuidance::DistanceToPolyline(kL, c.p), c.distance, 1e-5);
    YVector3f nearest, a, b;
    EXPECT_EQ(HydroGuidance::NearestPointOnPolyline(kL, c.p, nearest, a, b), c.code);
    EXPECT_NEAR(nearest.x, c.nearest.x, 1e-5);
    EXPECT_NEAR(nearest.y, c.nearest.y, 1e-5);
  }
  // One point, and a repeated point that must not produce NaN.
  const Points single = {{1, 1, 0}};
  // A single point has no segment to measure, so the distance is the far value and not the real
  // 1.41.
  EXPECT_EQ(HydroGuidance::DistanceToPolyline(single, {0, 0, 0}), HydroGuidance::kFarDistance);
  YVector3f nearest, a{7, 7, 7}, b;
  EXPECT_EQ(HydroGuidance::NearestPointOnPolyline(single, {3, 4, 0}, nearest, a, b), 0);
  EXPECT_EQ(nearest, YVector3f(3, 4, 0));
  // Without a segment the query point comes back as the nearest one and the segment end is left
  // unwritten, so callers can't rely on it.
  EXPECT_EQ(a, YVector3f(7, 7, 7));
  const Points repeated = {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}};
  EXPECT_NEAR(HydroGuidance::DistanceToPolyline(repeated, {5, 2, 0}), 2, 1e-6);
  // The zero-length first segment must be passed over: projecting onto it would divide by zero,
  // and a NaN would spoil the comparison with the real segment.
  EXPECT_EQ(HydroGuidance::NearestPointOnPolyline(repeated, {5, 2, 0}, nearest, a, b), 0);
  EXPECT_NEAR(nearest.x, 5, 1e-6);
}

TEST(HydroGeometryTest, CrossingExcludesTouchingButIntersectionIncludesEnds) {
  const YVector3f a{0, 0, 0}, b{10, 0, 0};
  EXPECT_TRUE(HydroGuidance::SegmentsCross(a, b, {5, -5, 0}, {5, 5, 0}));
  EXPECT_FALSE(HydroGuidance::SegmentsCross(a, b, {5, 0, 0}, {5, 5, 0}));   // touching
  EXPECT_FALSE(HydroGuidance::SegmentsCross(a, b, {2, 0, 0}, {20, 0, 0}));  // collinear
  YVector3f x;
  // The same pair that does not "cross" above does intersect here, because ends count.
  HydroGuidance::IntersectSegments(x, a, b, {5, 0, 0}, {5, 5, 0});
  EXPECT_NEAR(x.x, 5, 1e-5);
  EXPECT_NEAR(x.y, 0, 1e-5);
  // z is not a height in this result but a flag: 0 for a hit, kNoIntersection otherwise.
  EXPECT_EQ(x.z, 0);
  HydroGuidance::IntersectSegments(x, a, b, {15, -1, 0}, {15, 1, 0});
  // A miss still yields x and y, where the lines would meet if extended. Only parallel lines, as
  // below, leave them at zero.
  EXPECT_NEAR(x.x, 15, 1e-4);
  EXPECT_EQ(x.z, HydroGuidance::kNoIntersection);
  HydroGuidance::IntersectSegments(x, a, b, {0, 1, 0}, {10, 1, 0});
  EXPECT_EQ(x, YVector3f(0, 0, HydroGuidance::kNoIntersection));
}

TEST(HydroGeometryTest, ParallelTrackShiftsAndMitresCorners) {
  HydroGuidance::Task task;
  EXPECT_EQ(task.MakeParallelTrack({{0, 0, 0}, {10, 0, 0}}, 3, 0, 0), 0);
  // +90 degrees of north is east.
  EXPECT_EQ(task.tracks[0].points, (Points{{0, 3, 0}, {10, 3, 0}}));
  ASSERT_EQ(task.MakeParallelTrack(kL, 1, 0, 0), 1);
  const Points& corner = task.tracks[1].points;
  ASSERT_EQ(corner.size(), 3u);
  // The inner point lies on both shifted lines: y = 1 and x = 9.
  EXPECT_NEAR(corner[1].x, 9, 1e-5);
  EXPECT_NEAR(corner[1].y, 1, 1e-5);
  // The refused call adds nothing, which is why the next track gets index 2.
  EXPECT_EQ(task.MakeParallelTrack(kL, 1, 2, 2), -1);
  // A track doubling back on itself has no mitre: the point stays finite.
  ASSERT_EQ(task.MakeParallelTrack({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, 2, 0, 0), 2);
  for (const auto& p : task.tracks[2].points) EXPECT_TRUE(p.IsFinite());
}

TEST(HydroGeometryTest, SnakeDividesTheWidthEvenlyAndAlternates) {
  HydroGuidance::Task task;
  const std::array<YVector3f, 3> base = {{{0, 0, 0}, {100, 0, 0}, {100, 10, 0}}};
  ASSERT_EQ(task.MakeSnake(base, 3, L"S", 7), 0);
  const HydroGuidance::Snake& snake = task.snakes[0];
  // The step is an upper limit: 10 m at 3 m needs 4 gaps, so each becomes 10 / 4 = 2.5 m, which
  // makes 5 passes and puts the last one exactly on the far edge.
  EXPECT_FLOAT_EQ(snake.step, 2.5f);
  EXPECT_EQ(snake.offset, 0);
  ASSERT_EQ(snake.tracks.size(), 5u);
  EXPECT_EQ(snake.tracks[0].name, L"S (0)");
  EXPECT_EQ(snake.tracks[4].name, L"S (4)");
  EXPECT_EQ(snake.tracks[0].points, (Points{{0, 0, 0}, {100, 0, 0}}));
  // Odd passes run backwards, so each one starts on the side where the previous one ended.
  EXPECT_EQ(snake.tracks[1].points, (Points{{100, 2.5f, 0}, {0, 2.5f, 0}}));
  EXPECT_NEAR(snake.tracks[4].points[0].y, 10, 1e-5);

  // A base line of 5 mm is too short to give the passes a direction.
  EXPECT_EQ(task.MakeSnake({{{0, 0, 0}, {0.005f, 0, 0}, {0.005f, 10, 0}}}, 3, L"T", 0), -1);
  // Steps that would never end are refused with a message.
  for (float step : {0.0f, -1.0f, std::nanf("")}) {
    EXPECT_EQ(task.MakeSnake(base, step, L"U", 0), -1);
    EXPECT_EQ(task.LastMessage(), HydroGuidance::kSnakeStepRefused);
  }
  // Any positive step is laid out: 5 cm across the 10 m gives 201 passes.
  HydroGuidance::Task fine;
  ASSERT_EQ(fine.MakeSnake(base, 0.05f, L"F", 0), 0);
  EXPECT_EQ(fine.snakes[0].tracks.size(), 201u);
  // More passes than the task takes: refused with its own reason (1 m is a fine step).
  const std::array<YVector3f, 3> wide = {{{0, 0, 0}, {10, 0, 0}, {10, 20000, 0}}};
  // 20000 m at 1 m would make 20001 passes.
  EXPECT_EQ(task.MakeSnake(wide, 1.0f, L"W", 0), -1);
  EXPECT_EQ(task.LastMessage(), HydroGuidance::kSnakeTooManyPasses);
  // Only the first snake is there, so none of the refusals left a partly built one behind.
  EXPECT_EQ(task.snakes.size(), 1u);

  // Rebuild keeps the height difference of the base points on the pass ends.
  HydroGuidance::Snake copy = snake;
  copy.basePoints[1].z = 2;
  copy.step = 5;
  // 10 m at a step of 5 m gives 2 gaps and so 3 passes.
  ASSERT_TRUE(copy.Rebuild());
  EXPECT_EQ(copy.tracks.size(), 3u);
  EXPECT_EQ(copy.tracks[0].points[1].z, 2);
  EXPECT_EQ(copy.tracks[0].points[0].z, 0);
  copy.step = 0;
  EXPECT_FALSE(copy.Rebuild());
  // The step is checked before the old passes are discarded, so a refused rebuild leaves them
  // usable.
  EXPECT_EQ(copy.tracks.size(), 3u);
}

TEST(HydroGeometryTest, ListOperations) {
  HydroGuidance::Task task;
  HydroGuidance::Curve curve;
  curve.points = {{0, 0, 0}, {10, 0, 0}};
  EXPECT_EQ(task.AddTrack(curve), 0);
  EXPECT_EQ(task.AddTrack(curve), 1);
  EXPECT_FALSE(task.DeleteTrack(-1));
  EXPECT_FALSE(task.DeleteTrack(2));
  EXPECT_TRUE(task.DeleteTrack(0));
  EXPECT_EQ(task.tracks.size(), 1u);
  EXPECT_EQ(&task.CurvesOfKind(HydroGuidance::kBorderKind), &task.borders);
  // An unknown kind falls back to the tracks, so the returned reference is valid for any number.
  EXPECT_EQ(&task.CurvesOfKind(7), &task.tracks);
  EXPECT_EQ(HydroGuidance::ClampCurveKind(6), 0);
  EXPECT_EQ(HydroGuidance::ClampCurveKind(4), 4);

  // A track and a special point at the same distance: the track goes first.
  task.AddSpecialPoint({true, {5, 2, 0}, L"P"});
  // The track is 10 m away and the point 8 m, both outside the limit of 3 m, so nothing is hidden.
  task.HideNearestObject({5, 10, 0}, 3);
  EXPECT_TRUE(task.tracks[0].displayed);
  task.HideNearestObject({5, 1, 0}, 3);
  EXPECT_FALSE(task.tracks[0].displayed);
  EXPECT_TRUE(task.specialPoints[0].displayed);
  // Hidden objects are passed over, so the same click now reaches the point behind the track.
  task.HideNearestObject({5, 1, 0}, 3);
  EXPECT_FALSE(task.specialPoints[0].displayed);
  task.ShowAll();
  EXPECT_TRUE(task.tracks[0].displayed && task.specialPoints[0].displayed);
  task.Clear();
  EXPECT_TRUE(task.tracks.empty() && task.specialPoints.empty());
}
