/*
 * Checks how label rectangles are placed greedily: a label joins the placed set if it collides
 * with none already there, so the visiting order decides the result. Fixed cases settle the edge
 * rules, random labels are then placed side by side with a Boost.Geometry oracle, and last the
 * set's own collision query is compared with a plain scan of the same rectangles. Edges are closed
 * throughout, so labels that merely touch collide.
 */
#include "LabelPlacement.h"

#include <boost/geometry.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace Cartavel;

TEST(LabelPlacement, UnionAndTouchingEdges) {
  const TMarshalRect<float> a{0, 0, 10, 10}, b{5, -5, 20, 8}, none = TMarshalRect<float>::Empty();
  const auto u = UniteRects(a, b);
  EXPECT_EQ(u.left, 0);
  EXPECT_EQ(u.top, -5);
  EXPECT_EQ(u.right, 20);
  EXPECT_EQ(u.bottom, 10);
  // An empty rectangle adds nothing to a union, and two empty ones stay invalid.
  EXPECT_EQ(UniteRects(none, b).right, 20);
  EXPECT_FALSE(UniteRects(none, none).IsValid());

  PlacedLabels placed;
  // A label without a valid rectangle is not stored, so it cannot block later ones.
  EXPECT_EQ(PlaceLabelRect(none, placed), LabelPlacement::NothingToPlace);
  EXPECT_TRUE(placed.empty());
  EXPECT_EQ(PlaceLabelRect(a, placed), LabelPlacement::Placed);
  EXPECT_EQ(PlaceLabelRect({10, 0, 20, 10}, placed), LabelPlacement::Collided);  // shares an edge
  // The label refused just before reached from 10 to 20 and would overlap this one. It fits only
  // because a collided label leaves nothing in the set.
  EXPECT_EQ(PlaceLabelRect({10.5f, 0, 20, 10}, placed), LabelPlacement::Placed);
  EXPECT_EQ(placed.size(), 2u);
}

// Greedy placement in visiting order, judged by Boost.Geometry's closed-box intersection, gives the
// same placed set; no two placed labels overlap.
TEST(LabelPlacement, LabelOracleOnRandomPointSets) {
  namespace bg = boost::geometry;
  using Box = bg::model::box<bg::model::d2::point_xy<double>>;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(0, 800), y(0, 480), w(10, 60), h(8, 20);
  for (int round = 0; round < 20; ++round) {
    std::vector<TMarshalRect<float>> labels;
    for (int i = 0; i < 300; ++i) {
      // Whole pixels, so that many labels touch exactly.
      const float left = std::floor(x(random)), top = std::floor(y(random));
      labels.push_back({left, top, left + std::floor(w(random)), top + std::floor(h(random))});
    }
    PlacedLabels placed;
    // The indices of the placed labels are compared, not their number: one wrong decision early on
    // changes which later labels fit.
    std::vector<int> placedByLayout;
    for (int i = 0; i < 300; ++i)
      if (PlaceLabelRect(labels[static_cast<std::size_t>(i)], placed) == LabelPlacement::Placed)
        placedByLayout.push_back(i);

    std::vector<Box> oracle;
    std::vector<int> placedByOracle;
    for (int i = 0; i < 300; ++i) {
      const auto& r = labels[static_cast<std::size_t>(i)];
      const Box box({r.left, r.top}, {r.right, r.bottom});
      bool free = true;
      for (const Box& other : oracle) free = free && !bg::intersects(box, other);
      if (free) {
        oracle.push_back(box);
        placedByOracle.push_back(i);
      }
    }
    EXPECT_EQ(placedByLayout, placedByOracle) << round;
    // Tests the pairs directly, without relying on the set's own query.
    for (std::size_t a = 0; a < placed.size(); ++a)
      for (std::size_t b = a + 1; b < placed.size(); ++b) EXPECT_FALSE(RectsCollide(placed[a], placed[b]));
  }
}

// The placed set answers as a scan of its list would: rectangles across the grid's cell borders
// and beyond its range, infinite, flipped, huge and NaN ones, among random ones touching exactly.
TEST(LabelPlacement, PlacedSetAnswersAsAScanOfItsList) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // These go straight to the set, without the validity check of PlaceLabelRect. Among them {300,
  // 300, 290, 310} has its left side right of its right one, and {10, 400, 10, 400} has no area.
  const std::vector<TMarshalRect<float>> special = {
      {63, 0, 64, 10},          {64, 10, 70, 20},          {-1024, -1024, -1023, -1023}, {-5000, -5000, -4000, -4000},
      {-4500, -4500, -4200, 5}, {5000, 5000, 6000, 6000},  {3071, 3071, 9000, 9000},     {-inf, 100, -1e30f, 110},
      {200, 200, inf, 201},     {300, 300, 290, 310},      {nan, 0, 10, 10},             {10, 400, 10, 400}, {500, nan, 520, nan},
      {128, 128, 128, 128}};
  std::mt19937 random(5);
  std::uniform_real_distribution<float> x(-1500, 3500), w(0, 120);
  for (int round = 0; round < 30; ++round) {
    std::vector<TMarshalRect<float>> list;
    PlacedLabels placed;
    std::vector<TMarshalRect<float>> candidates = special;
    for (int i = 0; i < 400; ++i) {
      const float left = std::floor(x(random)), top = std::floor(x(random));
      candidates.push_back({left, top, left + std::floor(w(random)), top + std::floor(w(random))});
    }
    // What is already in the set decides who gets in, so each round's order lets the special
    // rectangles meet different neighbours.
    std::shuffle(candidates.begin(), candidates.end(), random);
    if (round == 0) {  // one that covers every cell
      // The random candidates lie between -1500 and 3620, so in this round the query must find
      // this one entry from wherever they are.
      placed.push_back({-1e6f, -1e6f, 1e6f, 1e6f});
      list.push_back(placed.back());
    }
    for (const TMarshalRect<float>& c : candidates) {
      const bool scan = std::any_of(list.begin(), list.end(), [&](const auto& q) { return RectsCollide(c, q); });
      ASSERT_EQ(placed.Collides(c), scan) << round << ": " << c.left << " " << c.top << " " << c.right << " " << c.bottom;
      // The scan decides what is stored, not the set's answer, so both containers hold the same
      // rectangles in the same order.
      if (!scan) {  // NaN ones too: the test can still meet them on their other coordinates
        placed.push_back(c);
        list.push_back(c);
      }
    }
    ASSERT_EQ(placed.size(), list.size());
    // Compared byte by byte because NaN is not equal to itself.
    for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(std::memcmp(&placed[i], &list[i], sizeof list[i]), 0);
  }
}
