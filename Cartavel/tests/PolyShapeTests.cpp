/*
 * Checks lines, polygons and trajectories: how they hold their points, build their labels, answer
 * visitors and draw. The stub layer uses the absolute system, so vertices are given in screen
 * pixels and the expected draw calls can be read directly. Polygons and polylines get points made
 * by the fixture, while a trajectory makes its own from records and enters them in the point
 * index. The fixture lends the core a recording index and a translator, and takes the index back
 * before it is destroyed. Draw calls appear in the recorded list after the buffer is flushed.
 */
#include "CoreFixture.h"
#include "RecordingIndex.h"
#include "PolyShapes.h"
#include "ShapeVisitors.h"

#include <boost/make_shared.hpp>

#include <algorithm>

using namespace Cartavel;

namespace {

class PolyLayer : public IShapeLayer {
 public:
  const LayerStyle& GetShapeStyle() const override { return style; }
  std::int32_t GetDrawingLevel() const override { return 3; }
  const InnerCoordSystemBase& GetInnerCoordSystem() const override { return *GetAbsoluteCoordSystem(); }
  ILayer* GetLayerInterface() override { return nullptr; }
  bool IsViewAttributeOn(int) const override { return false; }
  LayerStyle style{{0, 128, 0, 255}, 52, 2};
};

using CartavelTest::RecordingIndex;

// Deletes itself in Release, so it must be created with new and not touched after that call.
class Text : public Dll::ITString<wchar_t> {
 public:
  explicit Text(std::wstring t) : text(std::move(t)) {}
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};

// Translates the perimeter format alone; other formats get an unusable template, which exercises
// the fallback. Both arguments are copied into strings, so neither may be null.
class Translator : public ITextProvider {
 public:
  Dll::ITString<wchar_t>* Translate(const wchar_t* text, const wchar_t* context) override {
    contexts.emplace_back(context);
    const std::wstring t = text;
    if (t == L"P = %1%") return new Text(L"Umfang %1%");
    return new Text(L"broken %1% %2% %");  // not a usable template: the format itself is shown
  }
  std::vector<std::wstring> contexts;
};

class PolyTest : public CartavelTest::CoreFixture {
 protected:
  PolyTest() {
    ConnectHost();
    HostRecord host{};
    host.render = &render;
    host.textProvider = &translator;
    Config().SetHost(host);
    Layers().SetPointIndex(&index);
  }
  // Runs before the members are destroyed, so the core lets go of the index while it still exists.
  ~PolyTest() override { Layers().SetPointIndex(nullptr); }
  // Turns each screen point (x, y) into local (-y, x) and updates it before adding it to the
  // shape. The points keep the nil id.
  template <class T>
  boost::shared_ptr<T> Shape(std::initializer_list<PointF> screen) {
    auto shape = boost::make_shared<T>(*core);
    shape->SetOwnerLayer(&layer);
    for (const PointF& p : screen) {
      auto point = boost::make_shared<SimplePointShape>(*core);
      point->SetOwnerLayer(&layer);
      point->Update({{CoordKind::Local, -p.y, p.x, 0}, {}, nullptr, 0, nullptr, 0, 0, 0});
      shape->AddPoint(point.get());
      // AddPoint gets a bare pointer; this holds an owner for the point until the fixture goes.
      keep.push_back(point);
    }
    return shape;
  }
  // Same turn of axes as in Shape: Vertex(10, 5, 2) carries local (-5, 10). It returns a record,
  // not a point, because a trajectory makes its own vertices.
  static MarshalPointData Vertex(float x, float y, std::uint8_t id) {
    MarshalPointData r{{CoordKind::Local, -y, x, 0}, {}, nullptr, 0, nullptr, 0, 0, 0};
    r.id.bytes[0] = id;
    return r;
  }
  PolyLayer layer;
  RecordingIndex index;
  Translator translator;
  // Declared last and so destroyed first, while the layer these points refer to still exists.
  std::vector<boost::shared_ptr<SimplePointShape>> keep;
};

}  // namespace

TEST_F(PolyTest, PolygonCloses) {
  const auto empty = Shape<PolygonShape>({});
  EXPECT_EQ(empty->GetPointCount(), 0u);
  empty->Draw();
  EXPECT_EQ(Buffer().BatchCount(), 0u);
  const auto one = Shape<PolygonShape>({{5, 5}});
  // The first point is counted again as the closing one: one point gives 2, three give 4, but none
  // stays 0.
  EXPECT_EQ(one->GetPointCount(), 2u);
  const auto square = Shape<PolygonShape>({{0, 0}, {10, 0}, {10, 10}});
  EXPECT_EQ(square->GetPointCount(), 4u);
  EXPECT_EQ(square->GetPoint(3), square->GetPoint(0));
  EXPECT_THROW(square->GetPoint(4), std::out_of_range);
  EXPECT_EQ(square->GetRenderVertices().size(), 4u);
  EXPECT_EQ(square->AsPolygonShape(), square.get());
  EXPECT_EQ(square->AsPolylineShape(), square.get());
  EXPECT_EQ(square->AsLineStripShape(), square.get());
  EXPECT_EQ(square->AsTrajectoryShape(), nullptr);
}

TEST_F(PolyTest, LabelsCarryTheTranslatedLines) {
  const auto polygon = Shape<PolygonShape>({{0, 0}, {10, 0}});
  // Read after the shape is built, so redraws asked for while adding points do not count.
  const int before = counters.redraws;
  polygon->Init({{}, L"Field", L"12.5 m", L"30 m2"});
  // The perimeter uses the translated template. The area's translation is unusable, so its own
  // format is filled in instead.
  EXPECT_EQ(polygon->GetLabelText(), L"Field\nUmfang 12.5 m\nArea = 30 m2");
  EXPECT_EQ(translator.contexts.front(), L"Map Screen");
  polygon->SetAreaText(L"31 m2");
  EXPECT_EQ(counters.redraws, before + 1);  // only the perimeter asked for one
  EXPECT_STREQ(polygon->GetAreaText(), L"Area = 31 m2");
  const auto polyline = Shape<PolylineShape>({{0, 0}});
  polyline->Init({{}, nullptr, nullptr, nullptr});
  // Null texts count as empty: the name leaves a blank first line and the perimeter keeps its
  // prefix. A polyline has no area line.
  EXPECT_EQ(polyline->GetLabelText(), L"\nUmfang ");
  EXPECT_EQ(polyline->AsPolygonShape(), nullptr);
}

TEST_F(PolyTest, TrajectoryOwnsItsVertices) {
  auto trajectory = Shape<TrajectoryShape>({});
  for (std::uint8_t i = 0; i < 3; ++i) ASSERT_EQ(trajectory->AddVertex(Vertex(10.0f * i, 5, i + 1)).code, 0);
  MarshalPointData bad = Vertex(0, 0, 9);
  bad.position.kind = CoordKind::None;
  // A bad position comes back as a result code here, where a point's own Update throws. The index
  // must still hold just the three good vertices.
  EXPECT_EQ(trajectory->AddVertex(bad).code, 1);
  ASSERT_EQ(index.live.size(), 3u);
  EXPECT_EQ(trajectory->GetPoint(1)->GetId().bytes[0], 2);
  EXPECT_EQ(trajectory->GetPoint(1)->GetOwnerLayer(), &layer);
  // Copies the owning pointers, so the vertices survive the trajectory and can be asked for their
  // layer afterwards.
  std::vector<boost::shared_ptr<SimplePointShape>> vertices = trajectory->Vertices();
  trajectory.reset();
  EXPECT_TRUE(index.live.empty());
  for (const auto& v : vertices) EXPECT_EQ(v->GetOwnerLayer(), nullptr);
}

TEST_F(PolyTest, TrajectoryDecorationsAndSkipping) {
  auto trajectory = Shape<TrajectoryShape>({});
  trajectory->AddVertex(Vertex(100, 100, 1));
  trajectory->AddVertex(Vertex(100, 50, 2));
  render.recordVertices = true;
  trajectory->Draw();
  Buffer().Flush();
  // The size 14 marker belongs to the start of the trajectory, its first vertex at (100, 100).
  EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "SetPointSize 14"), render.calls.end());
  EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "DrawPrimitives 0 1 (100,100)"), render.calls.end());
  // Heading up the screen: the head's base lies 10 px back towards the previous vertex.
  EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "DrawPrimitives 4 3 (100,50) (110,60) (90,60)"),
            render.calls.end());

  SelectedPointVisitor skipping(5, 0, 0);
  ShapeFinderVisitor finder(ShapeId{});
  trajectory->Accept(skipping);
  trajectory->Accept(finder);
  EXPECT_EQ(finder.found, trajectory.get());  // the finder does not skip: the nil id matches
  EXPECT_EQ(skipping.GetCurrentLine(), nullptr);
}

// The trajectory asks the visitor first, with itself: handled, its line is not visited.
TEST_F(PolyTest, ATrajectoryIsOfferedToTheVisitorBeforeItsLine) {
  struct Asking : AbstractShapeVisitor {
    explicit Asking(bool handles) : handles(handles) {}
    bool SkipsTrajectories(TrajectoryShape* trajectory) override {
      offered.push_back(trajectory);
      return handles;
    }
    void BeginLineStrip(LineStripShape* line) override { lines.push_back(line); }
    void EndLineStrip(LineStripShape* line) override { left.push_back(line); }
    bool handles;
    std::vector<TrajectoryShape*> offered;
    std::vector<LineStripShape*> lines, left;
  };
  auto trajectory = Shape<TrajectoryShape>({});
  for (bool handles : {true, false}) {
    Asking visitor(handles);
    trajectory->Accept(visitor);
    EXPECT_EQ(visitor.offered, std::vector<TrajectoryShape*>{trajectory.get()}) << handles;
    // Handled, the walk must neither begin nor end the line; otherwise it does each once, with the
    // trajectory itself as the line.
    const std::vector<LineStripShape*> expected =
        handles ? std::vector<LineStripShape*>{} : std::vector<LineStripShape*>{trajectory.get()};
    EXPECT_EQ(visitor.lines, expected) << handles;
    EXPECT_EQ(visitor.left, expected) << handles;
    EXPECT_EQ(visitor.GetCurrentLine(), nullptr);
  }
}

TEST_F(PolyTest, APassWalkSeesATrajectoryAsAPlainLine) {
  struct Skipping : AbstractShapeVisitor {
    bool SkipsTrajectories(TrajectoryShape*) override { return true; }
    void BeginLineStrip(LineStripShape*) override { ++lines; }
    int lines = 0;
  } visitor;
  auto trajectory = Shape<TrajectoryShape>({});
  trajectory->Accept(visitor);
  EXPECT_EQ(visitor.lines, 0);
  // With a presentation kind given, the visitor's wish to skip is not followed, and the count goes
  // from 0 to 1.
  trajectory->Accept(visitor, PresentationKind::Basic);
  EXPECT_EQ(visitor.lines, 1);
}

// Two equal vertices give no direction to point in. The three corners must then fall together on
// the tip instead of coming from a division by zero length.
TEST_F(PolyTest, DegenerateArrowHeadSitsAtTheTip) {
  auto trajectory = Shape<TrajectoryShape>({});
  trajectory->AddVertex(Vertex(7, 8, 1));
  trajectory->AddVertex(Vertex(7, 8, 2));
  trajectory->DrawDecorations();
  Buffer().Flush();
  EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "DrawPrimitives 4 3 (7,8) (7,8) (7,8)"),
            render.calls.end());
}

// A drawing matrix that collapses the view (its first element 0) must not put the head at
// infinity: the offsets then are taken as they are.
TEST_F(PolyTest, ArrowHeadUnderAZeroScaleUsesTheOffsetsAsTheyAre) {
  auto trajectory = Shape<TrajectoryShape>({});
  render.recordVertices = true;
  const std::vector<OpenGL::Vertex2> positions = {{100, 100}, {100, 50}};
  DrawArrowHead(*trajectory, positions, BatchKey{}, 0.0);
  DrawArrowHead(*trajectory, positions, BatchKey{}, 2.0);
  Buffer().Flush();
  // Both heads share a key and go out as one batch of six vertices. Scale 0 keeps the offsets of
  // 10, giving (110,60) and (90,60); scale 2 halves them to 5, giving (105,55) and (95,55).
  EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "DrawPrimitives 4 6 (100,50) (110,60) (90,60) (100,50) (105,55) (95,55)"),
            render.calls.end());
}
