#include "LabelPlacement.h"

#include <boost/geometry.hpp>
#include <gtest/gtest.h>

#include <random>

using namespace Cartavel;

TEST(LabelPlacement, UnionAndTouchingEdges) {
  const TMarshalRect<float> a{0, 0, 10, 10}, b{5, -5, 20, 8}, none = TMarshalRect<float>::Empty();
  const auto u = UniteRects(a, b);
  EXPECT_EQ(u.left, 0);
  EXPECT_EQ(u.top, -5);
  EXPECT_EQ(u.right, 20);
  EXPECT_EQ(u.bottom, 10);
  EXPECT_EQ(UniteRects(none, b).right, 20);
  EXPECT_FALSE(UniteRects(none, none).IsValid());

  PlacedLabels placed;
  EXPECT_EQ(PlaceLabelRect(none, placed), LabelPlacement::NothingToPlace);
  EXPECT_TRUE(placed.empty());
  EXPECT_EQ(PlaceLabelRect(a, placed), LabelPlacement::Placed);
  EXPECT_EQ(PlaceLabelRect({10, 0, 20, 10}, placed), LabelPlacement::Collided);  // shares an edge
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
    for (std::size_t a = 0; a < placed.size(); ++a)
      for (std::size_t b = a + 1; b < placed.size(); ++b) EXPECT_FALSE(RectsCollide(placed[a], placed[b]));
  }
}
