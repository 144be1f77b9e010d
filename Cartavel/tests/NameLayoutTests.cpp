/*
 * Hands the name layouts a made-up line and checks the top left corner they choose for its label.
 * A layout sees the line through INameLayoutLine alone: vertices, bounds, label size and viewport.
 * The centre layout works from the visible parts of the line, the top one from its bounds.
 */
#include "CompositeNameLayouts.h"
#include "Library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Cartavel;

namespace {

class FakeLine : public INameLayoutLine {
 public:
  std::size_t GetLayoutVertexCount() override { return vertices.size(); }
  // at() throws past the end, so a layout that reads beyond the vertex count fails its test.
  PointF GetLayoutVertexScreenPosition(std::size_t i) override { return vertices.at(i); }
  TMarshalRect<float> GetLayoutScreenBoundRect() override { return bounds; }
  PointF MeasureLayoutLabel() override {
    ++measures;
    return label;
  }
  TMarshalRect<float> GetLayoutViewport() override { return {0, 0, 799, 479}; }

  std::vector<PointF> vertices;
  TMarshalRect<float> bounds{};
  PointF label{40, 10};
  int measures = 0;
};

class NameLayoutTest : public ::testing::Test {
 protected:
  NameLayoutTest() { Library::Init(); }
  ~NameLayoutTest() override { Library::Uninit(); }
};

bool IsNaN(PointF p) { return std::isnan(p.x) && std::isnan(p.y); }

}  // namespace

TEST_F(NameLayoutTest, CenterUsesTheVisiblePartsOfTheLine) {
  const CompositeNameLayoutBase& center = *GetCompositeNameLayoutCenter();
  FakeLine line;
  EXPECT_TRUE(IsNaN(center.GetNamePosition(line)));  // no vertex
  line.vertices = {{0, 100}};
  EXPECT_TRUE(IsNaN(center.GetNamePosition(line)));  // one vertex
  // All three lie left of x = 0, so no segment between them can enter the viewport.
  line.vertices = {{-50, -20}, {-10, -30}, {-40, 600}};
  EXPECT_TRUE(IsNaN(center.GetNamePosition(line)));  // all outside
  EXPECT_EQ(line.measures, 0);

  line.vertices = {{0, 100}, {200, 100}};
  PointF p = center.GetNamePosition(line);
  EXPECT_FLOAT_EQ(p.x, 80);
  EXPECT_FLOAT_EQ(p.y, 95);

  // Crossing the right border: only the visible part (600..799) counts.
  line.vertices = {{600, 200}, {1000, 200}};
  p = center.GetNamePosition(line);
  // The whole line's middle, 800, would give 780; the visible part gives 699.5 - 20 = 679.5.
  EXPECT_FLOAT_EQ(p.x, (600 + 799) / 2.0f - 20);
  EXPECT_FLOAT_EQ(p.y, 195);
}

TEST_F(NameLayoutTest, TopSitsAboveTheBoundsAndNoneRefuses) {
  FakeLine line;
  line.bounds = {10, 20, 30, 40};
  line.label = {8, 6};
  // Outside the viewport, which the top layout ignores: the bounds alone give (10 + 30) / 2 - 8 /
  // 2 = 16 and 20 - 6 = 14.
  line.vertices = {{-50, -20}, {-10, -30}};
  const PointF p = GetCompositeNameLayoutTop()->GetNamePosition(line);
  EXPECT_FLOAT_EQ(p.x, 16);
  EXPECT_FLOAT_EQ(p.y, 14);
  try {
    GetCompositeNameLayoutNone()->GetNamePosition(line);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Invalid operation");
  }
}
