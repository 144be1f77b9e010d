/*
 * Builds line strips from screen points and checks what they draw, where their labels land, which
 * vertices they hold and what they cache. The Line helper makes the vertices and joins them to a
 * strip, while the fixture keeps the vertices and the layer whose style the strip reads. Draw and
 * Layout put their output into the buffer, so a test flushes it before it reads the recorded
 * calls. Layout also appends the rectangle it takes to the list it is given, and later labels must
 * avoid what is in that list.
 */
#include "CoreFixture.h"
#include "GeomertyQuadTree.h"
#include "LayersDrawingManager.h"
#include "LineStripShape.h"
#include "ShapeLayer.h"
#include "ShapeVisitors.h"
#include "SimplePointShape.h"

#include <boost/geometry.hpp>
#include <boost/make_shared.hpp>

#include <algorithm>

using namespace Cartavel;

namespace {

// Screen-fixed: local (x, y) lands on the screen at (y, -x).
class LineLayer : public IShapeLayer {
 public:
  const LayerStyle& GetShapeStyle() const override { return style; }
  std::int32_t GetDrawingLevel() const override { return 4; }
  const InnerCoordSystemBase& GetInnerCoordSystem() const override { return *GetAbsoluteCoordSystem(); }
  ILayer* GetLayerInterface() override { return nullptr; }
  bool IsViewAttributeOn(int) const override { return false; }
  // Opaque red, font 52, line width 3. Tests change it in place, and the shapes see the change
  // because GetShapeStyle returns a reference to it.
  LayerStyle style{{255, 0, 0, 255}, 52, 3};
};

// Counts the requests for decorations instead of drawing them, so a test can tell whether Draw
// asked for any.
class Decorated : public LineStripShape {
 public:
  using LineStripShape::LineStripShape;
  void DrawDecorations() override { ++decorations; }
  int decorations = 0;
};

class LineTest : public CartavelTest::CoreFixture {
 protected:
  // The default name is five characters, which the test back end measures as 40 x 16; the label
  // positions expected below rest on that size.
  boost::shared_ptr<Decorated> Line(std::initializer_list<PointF> screen, const wchar_t* name = L"abcde") {
    auto line = boost::make_shared<Decorated>(*core);
    line->SetOwnerLayer(&layer);
    line->Init({{}, name, nullptr, nullptr});
    for (const PointF& p : screen) {
      auto point = boost::make_shared<SimplePointShape>(*core);
      point->SetOwnerLayer(&layer);
      // The inverse of the layer's mapping: screen (50, 60) is stored as local (-60, 50), which
      // lands at (50, 60) again.
      point->Update({{CoordKind::Local, -p.y, p.x, 0}, {}, nullptr, 0, nullptr, 0, 0, 0});
      EXPECT_EQ(line->AddPoint(point.get()).code, 0);
      points.push_back(point);
    }
    return line;
  }
  // Text reaches the recorded calls at the flush; the prefix test then leaves out state changes
  // and primitives.
  std::vector<std::string> Texts() {
    Buffer().Flush();
    std::vector<std::string> texts;
    for (const auto& c : render.calls)
      if (c.rfind("DrawText", 0) == 0) texts.push_back(c);
    return texts;
  }
  LineLayer layer;
  std::vector<boost::shared_ptr<SimplePointShape>> points;
};

}  // namespace

TEST_F(LineTest, EmptyLineDrawsAndLabelsNothing) {
  const auto line = Line({});
  PlacedLabels occupied;
  line->Draw();
  // True although nothing was placed: the result does not say that a label was drawn.
  EXPECT_TRUE(line->Layout(occupied));
  EXPECT_EQ(Buffer().BatchCount(), 0u);
  EXPECT_TRUE(std::isnan(line->GetCenter().x));
  EXPECT_FALSE(line->GetBoundRect().IsValid());
  EXPECT_FALSE(line->IsInView());
}

TEST_F(LineTest, OneVertexSelectsItsBatchButDrawsNoLine) {
  const auto line = Line({{100, 100}});
  line->Draw();
  EXPECT_EQ(Buffer().BatchCount(), 1u);
  EXPECT_EQ(line->decorations, 1);
  PlacedLabels occupied;
  line->Layout(occupied);  // through the centre layout: one vertex has no visible part
  EXPECT_TRUE(occupied.empty());
  Buffer().Flush();
  for (const auto& c : render.calls) EXPECT_NE(c.rfind("DrawPrimitives", 0), 0u) << c;
}

TEST_F(LineTest, DrawsOneStripWithTheLayerStyle) {
  const auto line = Line({{10, 10}, {50, 10}, {50, 60}});
  layer.style.showDecorations = 0;
  line->Draw();
  Buffer().Flush();
  // The colour comes out with alpha first, so {255, 0, 0, 255} reads FFFF0000. The second number
  // after DrawPrimitives follows the vertex count: 3 here, 2 for a strip of two.
  const std::vector<std::string> expected = {"BeginFrame", "PushMatrix", "SetColor FFFF0000", "SetPointSize 5",
                                             "SetLineWidth 3", "SetImage null",
                                             "DrawPrimitives 3 3 (10,10) (50,10) (50,60)", "PopMatrix", "EndFrame"};
  EXPECT_EQ(render.calls, expected);
  EXPECT_EQ(line->decorations, 0);
  // The middle of the bounds, (10 + 50) / 2; the mean of the three vertices would be about 36.7.
  EXPECT_DOUBLE_EQ(line->GetCenter().x, 30.0);
  EXPECT_TRUE(line->IsInView());
}

TEST_F(LineTest, SmallShapesLabelAboveLargeOnesThroughTheLayout) {
  const auto small = Line({{100, 100}, {140, 140}});  // 40 x 40: centred above
  PlacedLabels occupied;
  small->Layout(occupied);
  ASSERT_EQ(occupied.size(), 1u);
  EXPECT_EQ(occupied[0].left, 100.0f);  // 120 - 20
  EXPECT_EQ(occupied[0].top, 84.0f);    // 100 - 16
  // One pixel more than 40 in width is enough to switch layouts: the label is now centred on the
  // line itself, 40 / 2 left of and 16 / 2 above the middle (320.5, 300).
  const auto large = Line({{300, 300}, {341, 300}});  // 41 wide: the centre layout
  large->Layout(occupied);
  ASSERT_EQ(occupied.size(), 2u);
  EXPECT_FLOAT_EQ(occupied[1].left, 320.5f - 20.0f);
  EXPECT_FLOAT_EQ(occupied[1].top, 300.0f - 8.0f);
  EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(LineTest, LabelSearchStepsAroundTakenPlacesAndGivesUp) {
  const auto line = Line({{100, 100}, {140, 140}});
  PlacedLabels occupied = {{100, 84, 140, 100}};  // touches the first candidate: taken
  line->Layout(occupied);
  ASSERT_EQ(occupied.size(), 2u);
  // Right step: 140 + 40 + 1 = 181 (distance 81); up step: 84 - 16 - 1 = 67 (distance 17): up wins.
  EXPECT_EQ(occupied[1].left, 100.0f);
  EXPECT_EQ(occupied[1].top, 67.0f);

  // A wall of labels all around: nothing within 90 px is free.
  PlacedLabels wall = {{-1000, -1000, 2000, 2000}};
  // A search that finds no place adds nothing, so the list still holds just the wall.
  line->Layout(wall);
  EXPECT_EQ(wall.size(), 1u);
  layer.style.showNames = 0;
  PlacedLabels none;
  line->Layout(none);
  EXPECT_TRUE(none.empty());
}

TEST_F(LineTest, AddPointRefusesForeignPointsAndRemovalDropsEveryEntry) {
  // Implements the point interface without being a SimplePointShape, so the line cannot take it as
  // a vertex.
  class Foreign : public ISimplePointShape {
   public:
    ShapeId GetId() override { return {}; }
    ILayer* GetLayer() override { return nullptr; }
    ILineStripShape* AsLineStripShape() override { return nullptr; }
    IPolylineShape* AsPolylineShape() override { return nullptr; }
    IPolygonShape* AsPolygonShape() override { return nullptr; }
    ITrajectoryShape* AsTrajectoryShape() override { return nullptr; }
    ISimplePointShape* AsSimplePointShape() override { return this; }
    void Update(const MarshalPointData&) override {}
  } foreign;
  const auto line = Line({{1, 1}, {2, 2}});
  // The refusal comes back as a result, not an exception, and the two vertices already there stay.
  const Dll::Result r = line->AddPoint(&foreign);
  EXPECT_EQ(r.code, 1);
  EXPECT_STREQ(r.message, "bad cast");
  EXPECT_EQ(line->GetPointCount(), 2u);
  EXPECT_EQ(line->AddPoint(points[0].get()).code, 0);  // listed twice
  EXPECT_EQ(line->GetPointCount(), 3u);
  // Both entries of the repeated vertex go at once, 3 - 2 = 1, and the vertex loses its layer.
  line->RemoveVertex(points[0]);
  EXPECT_EQ(line->GetPointCount(), 1u);
  EXPECT_EQ(points[0]->GetOwnerLayer(), nullptr);
  EXPECT_THROW(line->GetPoint(1), std::out_of_range);
  EXPECT_EQ(line->AsLineStripShape(), line.get());
  EXPECT_EQ(line->AsSimplePointShape(), nullptr);
}

TEST_F(LineTest, FinderAndInvalidatorSeeLines) {
  auto line = Line({{1, 1}, {2, 2}});
  // A second Init replaces the identifier, so the finder has a distinct one to look for.
  ShapeId id{};
  id.bytes[3] = 9;
  line->Init({id, L"n", nullptr, nullptr});
  ShapeFinderVisitor finder(id);
  line->Accept(finder);
  EXPECT_EQ(finder.found, line.get());
  EXPECT_EQ(finder.GetCurrentLine(), nullptr);
  const auto bounds = line->GetBoundRect();
  TransformCoordsInvalidatorVisitor invalidator({0, 0});
  line->Accept(invalidator);
  EXPECT_EQ(line->GetBoundRect().left, bounds.left);
}

// The visible parts of a long line, which the centre layout averages, agree with Boost.Geometry.
TEST_F(LineTest, CentreOfALongLineUsesOnlyItsVisiblePart) {
  namespace bg = boost::geometry;
  using P = bg::model::d2::point_xy<double>;
  const auto line = Line({{-400, 240}, {1200, 240}});
  PlacedLabels occupied;
  line->Layout(occupied);
  ASSERT_EQ(occupied.size(), 1u);
  bg::model::linestring<P> strip{{-400, 240}, {1200, 240}};
  bg::model::box<P> view({0, 0}, {800, 480});
  std::vector<bg::model::linestring<P>> parts;
  bg::intersection(view, strip, parts);
  ASSERT_EQ(parts.size(), 1u);
  // The visible part runs from x = 0 to 800, so mid is 400; adding half of the 40 px label to its
  // left edge gives the label's own middle to compare.
  const double mid = (bg::get<0>(parts[0].front()) + bg::get<0>(parts[0].back())) / 2;
  EXPECT_NEAR(occupied[0].left + 20.0f, mid, 1.0);  // the pixel inset of the clip
}

TEST_F(LineTest, LayerReachesTheVerticesAndTheLabelIsMeasuredOncePerChange) {
  const auto line = Line({{10, 10}, {20, 20}});
  LineLayer other;
  line->SetOwnerLayer(&other);
  for (const auto& v : line->Vertices()) EXPECT_EQ(v->GetOwnerLayer(), &other);
  line->SetOwnerLayer(&layer);
  render.measures = 0;
  // Separate lists, so the second layout finds its place free and draws the label again.
  PlacedLabels a, b;
  line->Layout(a);
  line->Layout(b);
  // One measurement for the cached extent, and one per drawn label line by the buffer.
  EXPECT_EQ(render.measures, 1 + 2);
  line->SetName(L"renamed");
  PlacedLabels c;
  line->Layout(c);
  // A new name costs one new extent and one measurement for the label drawn with it: 3 becomes 5.
  EXPECT_EQ(render.measures, 3 + 2);
  layer.style.font = 7;
  PlacedLabels d;
  line->Layout(d);
  // The line was told nothing of the new font, yet its extent is measured again: 5 becomes 7.
  EXPECT_EQ(render.measures, 5 + 2);
}

// A vertex that takes a new record tells its line nothing: the line's course follows at the next
// coordinate invalidation (a view change), and its bounds stay until a vertex comes or goes.
TEST_F(LineTest, AVertexMovedByItsRecordIsFollowedAtTheNextInvalidation) {
  ConnectHost();
  const auto line = Line({{10, 10}, {50, 10}});
  GeomertyQuadTree& tree = Layers().GetQuadTree();
  for (const auto& point : points) tree.AddShape(point);
  layer.style.showDecorations = 0;
  // Empties the buffer and the recorded calls first, so each result holds one drawing of the line
  // and no leftovers.
  const auto drawn = [&] {
    Buffer().Clear();
    render.calls.clear();
    line->Draw();
    Buffer().Flush();
    return render.calls;
  };
  const auto has = [](const std::vector<std::string>& calls, const char* call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  EXPECT_TRUE(has(drawn(), "DrawPrimitives 3 2 (10,10) (50,10)"));
  EXPECT_DOUBLE_EQ(line->GetBoundRect().bottom, 10.0);
  const int redraws = counters.redraws;
  points[1]->Update({{CoordKind::Local, -60, 50, 0}, {}, nullptr, 0, nullptr, 0, 0, 0});  // screen (50, 60)
  EXPECT_EQ(counters.redraws, redraws);
  EXPECT_TRUE(has(drawn(), "DrawPrimitives 3 2 (10,10) (50,10)"));
  TransformCoordsInvalidatorVisitor invalidator(Viewer().GetOrigin());
  line->Accept(invalidator);
  EXPECT_TRUE(has(drawn(), "DrawPrimitives 3 2 (10,10) (50,60)"));
  EXPECT_DOUBLE_EQ(line->GetBoundRect().bottom, 10.0);
  for (const auto& point : points) tree.RemoveShape(point);
}
