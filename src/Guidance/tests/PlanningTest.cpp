#include <gtest/gtest.h>

#include <cmath>

#include "Guidance/GuidanceField.h"
#include "Guidance/traj/Arc.h"
#include "Guidance/traj/Segment.h"

using traj::Vector2;

namespace {

traj::CompoundTraj Polygon(std::initializer_list<Vector2> corners) {
  traj::CompoundTraj chain;
  for (const Vector2& p : corners) chain.AddPoint(p);
  return chain;
}

const traj::Segment& OnlySegment(const traj::CompoundTraj& chain) {
  return static_cast<const traj::Segment&>(*chain.GetPieces().front());
}

// Each arc starts where the previous piece ends and leaves in the same direction (G1).
void ExpectTangentChain(const traj::CompoundTraj& chain) {
  Vector2 prevPoint, prevTangent;
  bool first = true;
  for (const auto& piece : chain.GetPieces()) {
    const auto range = piece->GetParamRange();
    if (range.second - range.first < 1e-9) continue;
    Vector2 p, t, k;
    ASSERT_TRUE(piece->PointAt(range.first, p, t, k));
    if (!first) {
      EXPECT_NEAR(traj::Distance(p, prevPoint), 0, 1e-6);
      EXPECT_NEAR(traj::Dot(t, prevTangent), 1, 1e-6);
    }
    ASSERT_TRUE(piece->PointAt(range.second - 1e-9, prevPoint, prevTangent, k));
    first = false;
  }
}

}  // namespace

TEST(HeadlandTurnTest, HalfCircleAndBulb) {
  traj::CompoundTraj half;
  Guidance::AddHeadlandTurn(half, {0, 1}, {0, 100}, {-6, 100}, 6, 3);
  ASSERT_EQ(half.Size(), 1u);
  const auto& arc = static_cast<const traj::Arc&>(*half.GetPieces().front());
  EXPECT_DOUBLE_EQ(arc.Radius(), 3);
  EXPECT_GT(arc.Sweep(), 0);  // the next row is on the left: a left turn

  traj::CompoundTraj bulb;
  Guidance::AddHeadlandTurn(bulb, {0, 1}, {0, 100}, {-4, 100}, 4, 3);
  ASSERT_EQ(bulb.Size(), 3u);
  ExpectTangentChain(bulb);
  // The middle arc reaches sqrt(11) + 3 beyond the row end.
  traj::BoundingBox box = bulb.GetBoundingBox();
  EXPECT_NEAR(box.maxY, 100 + std::sqrt(11.0) + 3, 1e-9);
  Vector2 end, tangent;
  ASSERT_TRUE(bulb.PointAt(bulb.ParamEnd() - 1e-10, end, tangent));
  EXPECT_NEAR(end.x, -4, 1e-6);
  EXPECT_NEAR(tangent.y, -1, 1e-6);

  // A negative width turns the same way as its magnitude does.
  traj::CompoundTraj negative;
  Guidance::AddHeadlandTurn(negative, {0, 1}, {0, 100}, {-4, 100}, -4, 3);
  EXPECT_NEAR(negative.ParamEnd(), bulb.ParamEnd(), 1e-9);
}

TEST(HeadlandTurnTest, StraightRunsAndOrders) {
  std::vector<PathEntry> entries(3);
  entries[0].trajectory = Polygon({{0, 0}, {0, 100}});
  entries[0].order = 4;
  entries[1].trajectory = Polygon({{-6, 105}, {-6, 0}});
  entries[1].order = 6;
  entries[2].trajectory = Polygon({{-12, 0}, {-12, 50}});
  entries[2].order = 9;  // not the next row: no turn
  GuidanceField::AddTurns(entries, 6, 3);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[1].order, 5u);
  const traj::CompoundTraj& turn = entries[1].trajectory;
  ASSERT_EQ(turn.Size(), 2u);
  EXPECT_NEAR(turn.GetPieces().front()->GetParamRange().second, 5, 1e-9);
  ExpectTangentChain(turn);
  std::vector<PathEntry> single(1);
  GuidanceField::AddTurns(single, 6, 3);
  EXPECT_EQ(single.size(), 1u);
}

TEST(PlanSwathsTest, RectangleWithALineInside) {
  GuidanceField field;
  ASSERT_TRUE(field.boundary.Add(Polygon({{0, 0}, {50, 0}, {50, 100}, {0, 100}})));
  // AB parallel to the long sides, 5.25 m inside the right-hand one.
  ASSERT_TRUE(field.PlanSwaths({44.75, 10}, {44.75, 90}, 10, false, 3));
  ASSERT_EQ(field.path.size(), 5u);
  const double expectedX[] = {4.75, 14.75, 24.75, 34.75, 44.75};
  for (std::size_t i = 0; i < 5; ++i) {
    const traj::Segment& row = OnlySegment(field.path[i]);
    EXPECT_NEAR(row.Start().x, expectedX[i], 1e-9);
    EXPECT_NEAR(row.Length(), 100, 1e-6);
    // The last row (the AB line) runs A to B; the others alternate from it.
    EXPECT_EQ(row.End().y > row.Start().y, i % 2 == 0) << i;
    EXPECT_TRUE(field.isRow[i]);
  }
}

TEST(PlanSwathsTest, TurnsAlternateAndConcaveBaysAreCrossed) {
  // A U open to the north; rows run east-west, so rows above y = 40 cross the outline four times.
  const traj::CompoundTraj outline =
      Polygon({{0, 0}, {40, 0}, {40, 100}, {30, 100}, {30, 40}, {10, 40}, {10, 100}, {0, 100}});
  GuidanceField withTurns;
  withTurns.boundary.Add(outline);
  ASSERT_TRUE(withTurns.PlanSwaths({-5, -3}, {45, -3}, 5, true, 2));
  for (std::size_t i = 0; i < withTurns.path.size(); ++i) EXPECT_EQ(withTurns.isRow[i], i % 2 == 0);
  GuidanceField noTurns;
  noTurns.boundary.Add(outline);
  ASSERT_TRUE(noTurns.PlanSwaths({-5, -3}, {45, -3}, 5, false, 2));
  std::size_t arms = 0, full = 0;
  for (const auto& row : noTurns.path) {
    const double length = OnlySegment(row).Length();
    if (std::fabs(length - 10) < 1e-6) ++arms;
    if (std::fabs(length - 40) < 1e-6) ++full;
  }
  // Rows at y = 2, 7, ... 37 span the base; 42 ... 97 give two arms each, the gap left out.
  EXPECT_EQ(full, 8u);
  EXPECT_EQ(arms, 24u);
  EXPECT_EQ(noTurns.path.size(), full + arms);
}

TEST(PlanSwathsTest, RefusedInputs) {
  GuidanceField field;
  EXPECT_FALSE(field.PlanSwaths({0, 0}, {0, 10}, 5, false, 3));
  field.boundary.Add(Polygon({{0, 0}, {50, 0}, {50, 100}, {0, 100}}));
  EXPECT_FALSE(field.PlanSwaths({10, 10}, {10, 10}, 5, false, 3));
  // A short line from a file is still a direction: the rows are laid along it.
  ASSERT_TRUE(field.PlanSwaths({10, 10}, {10, 11.5}, 5, false, 3));
  EXPECT_EQ(field.path.size(), 9u);
  EXPECT_TRUE(field.PlanSwaths({10, 10}, {10, 50}, 0, true, 3));
  EXPECT_TRUE(field.path.empty());
  // A negative width with A outside: numbered from the right of A->B (east here), every row kept.
  ASSERT_TRUE(field.PlanSwaths({-5, 0}, {-5, 10}, -10, false, 3));
  ASSERT_EQ(field.path.size(), 5u);
  EXPECT_NEAR(OnlySegment(field.path[0]).Start().x, 44.5, 1e-9);
  EXPECT_GT(OnlySegment(field.path[0]).Start().x, OnlySegment(field.path[1]).Start().x);
  for (const auto& row : field.path)
    for (double v : {OnlySegment(row).Start().x, OnlySegment(row).Start().y}) EXPECT_FALSE(std::isnan(v));
}

TEST(PlanSwathsTest, AWidthThatWouldLayHundredsOfThousandsOfRowsIsRefused) {
  GuidanceField field;
  field.boundary.Add(Polygon({{0, 0}, {50, 0}, {50, 100}, {0, 100}}));
  ASSERT_TRUE(field.PlanSwaths({10, 10}, {10, 50}, 5, false, 3));
  const std::size_t rows = field.path.size();
  // A tenth of a millimetre across 50 m: half a million rows.
  EXPECT_FALSE(field.PlanSwaths({10, 10}, {10, 50}, 1e-4, false, 3));
  EXPECT_FALSE(field.PlanSwaths({10, 10}, {10, 50}, -1e-4, true, 3));
  EXPECT_EQ(field.path.size(), rows);
  EXPECT_TRUE(field.PlanSwaths({10, 10}, {10, 50}, 0.01, false, 3));
}

TEST(SwathTrackingTest, ChoosesReversesAndAdvances) {
  GuidanceField field;
  field.boundary.Add(Polygon({{0, 0}, {50, 0}, {50, 100}, {0, 100}}));
  ASSERT_TRUE(field.PlanSwaths({44.75, 10}, {44.75, 90}, 10, true, 5));
  const std::size_t n = field.path.size();
  traj::Deviation dev;
  EXPECT_EQ(field.Track({{0, 0}, {0, 1}}, dev).index, -1);
  // On the first row (x = 4.75, driven north), facing south: the path is reversed.
  PathPosition position = field.StartTracking({{5.75, 50}, {0, -1}}, dev);
  EXPECT_TRUE(position.justReversed);
  EXPECT_EQ(position.index, static_cast<int>(n) - 1);
  EXPECT_NEAR(dev.offset, 1, 1e-9);
  position = field.StartTracking({{5.75, 50}, {0, -1}}, dev);
  EXPECT_FALSE(position.justReversed);
  // The last entry keeps growing past its end.
  position = field.Track({{4.75, -50}, {0, -1}}, dev);
  EXPECT_EQ(position.index, static_cast<int>(n) - 1);
  EXPECT_GT(position.param, 100);

  // From the start: reaching the end of a row moves to the next entry in the same step.
  ASSERT_TRUE(field.PlanSwaths({44.75, 10}, {44.75, 90}, 10, true, 5));
  field.ResetTracking();
  position = field.StartTracking({{4.75, 20}, {0, 1}}, dev);
  EXPECT_EQ(position.index, 0);
  position = field.Track({{4.75, 100.5}, {0, 1}}, dev);
  EXPECT_EQ(position.index, 1);
  EXPECT_FLOAT_EQ(position.param, 0);
  field.StopTracking();
  EXPECT_EQ(field.Track({{0, 0}, {0, 1}}, dev).index, -1);
}
