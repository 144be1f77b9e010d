#include "CoGoShapes.h"
#include "CoreFixture.h"
#include "PointLabels.h"
#include "RecordingIndex.h"

#include <cmath>
#include <type_traits>

using namespace Cartavel;

namespace {

// Every owner of its vertices hands the host the one vertex append through its point owner part.
static_assert(std::is_base_of<IPointOwner, PointOwnerBase>::value, "a point owner is an IPointOwner");
static_assert(std::is_base_of<PointOwnerBase, CoGoLineStripShape>::value && std::is_base_of<PointOwnerBase, TrajectoryShape>::value,
              "the owning lines are point owners");

class CoGoLayer : public IShapeLayer {
 public:
  // Only a reference is kept, so the inner system must outlive the layer.
  explicit CoGoLayer(const InnerCoordSystemBase& inner) : inner_(inner) {}
  const LayerStyle& GetShapeStyle() const override { return style; }
  std::int32_t GetDrawingLevel() const override { return 4; }
  const InnerCoordSystemBase& GetInnerCoordSystem() const override { return inner_; }
  ILayer* GetLayerInterface() override { return nullptr; }
  bool IsViewAttributeOn(int) const override { return false; }
  LayerStyle style{{0, 0, 0, 255}, 52, 1};

 private:
  const InnerCoordSystemBase& inner_;
};

// What a layer does when it takes a line: the line and its vertices are in it.
template <class T>
void Adopt(T& shape, IShapeLayer& layer) {
  shape.SetOwnerLayer(&layer);
  for (const auto& v : shape.Vertices()) v->SetOwnerLayer(&layer);
}

class CoGoTest : public CartavelTest::CoreFixture {
 protected:
  CoGoTest() { Layers().SetPointIndex(&index); }
  // This body runs before the index member and the base fixture are destroyed, so the layers never
  // hold a pointer to a dead index.
  ~CoGoTest() override { Layers().SetPointIndex(nullptr); }
  CartavelTest::RecordingIndex index;
};

}  // namespace

TEST_F(CoGoTest, SegmentsHaveTwoHiddenVerticesStartFirst) {
  // Both ends coincide on purpose: equal positions must still give two separate vertices.
  auto line = CoGoLineStripShape::Create(*core, L"a-b", 10.0, 20.0, 10.0, 20.0);
  ASSERT_EQ(line->Vertices().size(), 2u);
  EXPECT_NE(dynamic_cast<CogoHiddenVertexPointShape*>(line->Vertices()[0].get()), nullptr);
  EXPECT_EQ(line->GetLabelText(), L"a-b");
  EXPECT_EQ(index.live.size(), 2u);

  auto arrow = ArrowShape::Create(*core, L"dir", MarshalUnivCoord{1, 0, 0, 99}, MarshalUnivCoord{1, 10, 10, 5});
  // Latitude 0, longitude 0 is the middle of the unit map square, and the height 99 has no effect
  // on it.
  const PointD start = arrow->Vertices()[0]->GetPosition();
  EXPECT_DOUBLE_EQ(start.x, 0.5);
  EXPECT_DOUBLE_EQ(start.y, 0.5);
  auto local = ArrowShape::Create(*core, L"x", MarshalUnivCoord{2, 1, 2, 3}, MarshalUnivCoord{2, 4, 5, 6});
  // A local coordinate (kind 2) gives the arrow's vertex no map position. NaN equals nothing, so
  // isnan has to test for it.
  EXPECT_TRUE(std::isnan(local->Vertices()[1]->GetPosition().x));

  line.reset();
  arrow.reset();
  local.reset();
  EXPECT_TRUE(index.live.empty());
}

TEST_F(CoGoTest, PolylinesAndPolygonsMakeUnnamedNamedPoints) {
  CoGoLayer layer(*GetRelationalCoordSystem());
  auto polygon = CoGoPolygonShape::Create(*core, {{2, 1, 2, 0}, {2, 3, 4, 0}}, L"lot", L"10 m", L"5 m2");
  Adopt(*polygon, layer);
  ASSERT_EQ(polygon->Vertices().size(), 2u);
  EXPECT_NE(dynamic_cast<NamedPointShape*>(polygon->Vertices()[0].get()), nullptr);
  // A polygon counts one point more than its vertices, but an empty polyline counts none.
  EXPECT_EQ(polygon->GetPointCount(), 3u);
  EXPECT_EQ(polygon->GetLabelText(), L"lot\nP = 10 m\nArea = 5 m2");
  auto empty = CoGoPolylineShape::Create(*core, {}, L"none", L"");
  Adopt(*empty, layer);
  EXPECT_EQ(empty->GetPointCount(), 0u);
  EXPECT_EQ(empty->GetLabelText(), L"none\nP = ");
  EXPECT_EQ(index.live.size(), 2u);
  // The appended vertex must reach the point index too, raising the live count from 2 to 3.
  EXPECT_EQ(polygon->AddVertex({{2, 9, 9, 0}, {}, nullptr, 0, nullptr, 0, 0, 0}).code, 0);
  EXPECT_EQ(index.live.size(), 3u);
}

TEST_F(CoGoTest, NorthArrowRunsUpTheLeftEdge) {
  Config().SetViewport({0, 0, 400, 300});
  auto arrow = ArrowShape::CreateNorthArrow(core->GetRenderConfigPart());
  ASSERT_EQ(arrow->Vertices().size(), 2u);
  // The viewport shrinks to 0.75 about (200,150), giving left 50, top 37.5 and bottom 262.5. The
  // first vertex is at the bottom, the second at the top.
  EXPECT_DOUBLE_EQ(arrow->Vertices()[0]->GetPosition().x, 50.0);
  EXPECT_DOUBLE_EQ(arrow->Vertices()[0]->GetPosition().y, 262.5);
  EXPECT_DOUBLE_EQ(arrow->Vertices()[1]->GetPosition().y, 37.5);
  EXPECT_EQ(arrow->GetLabelText(), L"N");

  CoGoLayer screen(*GetAbsoluteCoordSystem());
  Adopt(*arrow, screen);
  arrow->Draw();
  // Primitives are buffered, so the recorded calls are complete only after the flush.
  Buffer().Flush();
  EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "DrawPrimitives 4 3 (50,37.5) (60,47.5) (40,47.5)"),
            render.calls.end());
  PlacedLabels placed;
  arrow->Layout(placed);  // the top layout: centred above the arrow
  ASSERT_EQ(placed.size(), 1u);
  // The arrow stands at x = 50, so a left edge of 46 means half the label's width is 4.
  EXPECT_FLOAT_EQ(placed[0].left, 46.0f);
  EXPECT_FLOAT_EQ(placed[0].top, 37.5f - 16.0f);
}

TEST(ScaleRect, AboutItsCentre) {
  const auto r = ScaleRectAboutCentre({0, 0, 400, 300}, 0.75f);
  EXPECT_FLOAT_EQ(r.left, 50);
  EXPECT_FLOAT_EQ(r.top, 37.5f);
  EXPECT_FLOAT_EQ(r.right, 350);
  EXPECT_FLOAT_EQ(r.bottom, 262.5f);
}
