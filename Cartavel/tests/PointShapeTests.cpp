/*
 * Drives single-point shapes from a position record to the calls that reach the render back end,
 * with stub layers in place of real ones. The layer a shape belongs to decides, through its
 * coordinate system, whether the position lies on the map or on the screen. A test fills a shape
 * with Update, then asks it for positions or draws it. Drawing goes through a shared buffer, so
 * tests that read render calls clear it, draw and flush, in that order. Local axes are turned
 * against the map's: map x is local y, and map y is minus local x.
 */
#include "CoreFixture.h"
#include "RecordingIndex.h"
#include "ShapeLayer.h"
#include "SimplePointShape.h"

#include <boost/make_shared.hpp>

#include <cmath>

using namespace Cartavel;

namespace {

class TestLayer : public IShapeLayer {
 public:
  explicit TestLayer(const InnerCoordSystemBase& inner) : inner_(inner) {}
  const LayerStyle& GetShapeStyle() const override { return style; }
  std::int32_t GetDrawingLevel() const override { return 3; }
  const InnerCoordSystemBase& GetInnerCoordSystem() const override { return inner_; }
  ILayer* GetLayerInterface() override { return nullptr; }
  bool IsViewAttributeOn(int) const override { return false; }
  LayerStyle style{{10, 20, 30, 255}, 52, 2};

 private:
  // Held by reference, so the coordinate system must outlive the layer.
  const InnerCoordSystemBase& inner_;
};

using CartavelTest::RecordingIndex;

class OrderVisitor : public AbstractShapeVisitor {
 public:
  void VisitSimplePoint(SimplePointShape*) override { calls += "simple "; }
  void VisitImagePoint(ImagePointShape*) override { calls += "image "; }
  void VisitNamedPoint(NamedPointShape*) override { calls += "named "; }
  void VisitPoint(PointShape*) override { calls += "point "; }
  std::string calls;
};

// At namespace scope because the host's log is a plain function with no argument to carry a
// fixture. The lines outlast a test, so the fixture's constructor has to clear them.
std::vector<std::wstring> logLines;
void RememberLog(const wchar_t* line) { logLines.emplace_back(line); }

class PointShapeTest : public CartavelTest::CoreFixture {
 protected:
  PointShapeTest() : mapLayer(*GetRelationalCoordSystem()), screenLayer(*GetAbsoluteCoordSystem()) {
    UseLocalSystem();
    HostRecord host{};
    host.render = &render;
    host.log = RememberLog;
    Config().SetHost(host);
    logLines.clear();
  }
  // The core goes first to the shape's constructor, then the extra arguments, such as an image.
  // The owner layer is a bare pointer to a fixture member, which outlives the shapes a test keeps
  // in locals.
  template <class T, class... A>
  boost::shared_ptr<T> Make(A&&... args) {
    auto shape = boost::make_shared<T>(*core, std::forward<A>(args)...);
    shape->SetOwnerLayer(&mapLayer);
    return shape;
  }
  // x and y are local: Record(-0.25, 0.5) lies at map (0.5, 0.25). The first id byte lets a test
  // tell which record a shape took last; the other fields stay zero.
  static MarshalPointData Record(double x, double y, std::uint8_t idByte = 7) {
    MarshalPointData r{};
    r.position = {CoordKind::Local, x, y, 0};
    r.id.bytes[0] = idByte;
    return r;
  }

  TestLayer mapLayer;
  TestLayer screenLayer;
  RecordingIndex index;
};

}  // namespace

TEST_F(PointShapeTest, KindsAnswerOnlyForWhatTheyAre) {
  CartavelTest::FakeImage image(32, 20);
  const auto simple = Make<SimplePointShape>();
  const auto picture = Make<ImagePointShape>(&image);
  const auto hidden = Make<CogoHiddenVertexPointShape>();
  EXPECT_TRUE(simple->GetId().IsNil());
  for (AbstractShape* s : {static_cast<AbstractShape*>(simple.get()), static_cast<AbstractShape*>(picture.get()),
                           static_cast<AbstractShape*>(hidden.get())}) {
    EXPECT_NE(s->AsSimplePointShape(), nullptr);
    EXPECT_EQ(s->AsLineStripShape(), nullptr);
    EXPECT_EQ(s->AsPolygonShape(), nullptr);
    EXPECT_EQ(s->ToPointShape(), nullptr);
    EXPECT_EQ(s->GetGeometryKind(), 0);
  }
  EXPECT_TRUE(picture->IsUnindexed());
  EXPECT_FALSE(simple->IsUnindexed());
  EXPECT_FALSE(hidden->IsIndexable());
  EXPECT_FALSE(hidden->HasAdditionalPresentation());
  EXPECT_LT(simple->GetSerial(), picture->GetSerial());
  EXPECT_LT(picture->GetSerial(), hidden->GetSerial());

  OrderVisitor visitor;
  picture->Accept(visitor);
  hidden->Accept(visitor, 1);
  // The image point is visited as a simple point first, then as an image. The hidden vertex adds
  // one more simple visit.
  EXPECT_EQ(visitor.calls, "simple image simple ");
}

TEST_F(PointShapeTest, UpdateMovesTheDrawnPointAndKeepsItOnFailure) {
  const auto point = Make<SimplePointShape>();
  ASSERT_NO_THROW(point->Update(Record(0.0, 0.5)));  // local (x 0, y 0.5) is map (0.5, 0)
  EXPECT_EQ(point->GetId().bytes[0], 7);
  const OpenGL::Vertex2 first = point->GetRenderPosition();
  ASSERT_NO_THROW(point->Update(Record(-0.25, 0.5)));
  const OpenGL::Vertex2 second = point->GetRenderPosition();
  // Local x fell by 0.25, so map y rose from 0 to 0.25 and the drawn y with it. Comparing the
  // difference leaves out the origin of render positions.
  EXPECT_FLOAT_EQ(second.y - first.y, 0.25f);

  // Id and position both differ from what the point holds, so a half-applied update would show in
  // the checks after the throw.
  MarshalPointData none = Record(1, 1, 9);
  none.position.kind = CoordKind::None;
  // The host's call throws, as the layer's own calls do.
  try {
    point->Update(none);
    ADD_FAILURE() << "a position of kind none was taken";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Invalid operation");
  }
  EXPECT_EQ(point->GetId().bytes[0], 7);
  EXPECT_DOUBLE_EQ(point->GetPosition().y, 0.25);
}

// The index keeps it out of its tree; the point itself writes nothing to the host's log.
TEST_F(PointShapeTest, APointAtThePoleIsKeptOutOfTheTreeWithoutALogLine) {
  const auto point = Make<SimplePointShape>();
  MarshalPointData pole = Record(0, 0);
  pole.position = {CoordKind::Wgs84, 90.0, 10.0, 0};
  ASSERT_NO_THROW(point->Update(pole));
  EXPECT_FALSE(point->HasFinitePosition());
  EXPECT_TRUE(logLines.empty());
}

TEST_F(PointShapeTest, MarkerIsAFivePixelPointInTheLayerColour) {
  const auto point = Make<SimplePointShape>();
  point->Update(Record(0.0, 0.5));
  Buffer().Clear();
  point->Draw();
  Buffer().Flush();
  // The layer's colour 10, 20, 30, 255 is written alpha first, as FF 0A 14 1E.
  const std::vector<std::string> expected = {"BeginFrame",      "PushMatrix",        "MultMatrix",
                                             "SetColor FF0A141E", "SetPointSize 5",    "SetLineWidth 1",
                                             "SetImage null",     "DrawPrimitives 0 1 (0,-0.5)", "PopMatrix",
                                             "EndFrame"};
  EXPECT_EQ(render.calls, expected);
  EXPECT_EQ(core->GetRenderCounters()->GetPointCount(), 1);
}

TEST_F(PointShapeTest, ImagePointCentresItsPicture) {
  CartavelTest::FakeImage image(32, 20);
  const auto point = Make<ImagePointShape>(&image);
  point->Update(Record(0.0, 0.5));  // map (0.5, 0): the top centre of the viewport
  // The point is at screen (400, 0) and half the picture is 16 by 10: 400 - 16 = 384, 400 + 16 =
  // 416, and the upper half lies above the viewport, from -10.
  const TMarshalRect<float> marker = point->GetMarkerRect();
  EXPECT_FLOAT_EQ(marker.left, 384.0f);
  EXPECT_FLOAT_EQ(marker.right, 416.0f);
  EXPECT_FLOAT_EQ(marker.top, -10.0f);
  EXPECT_FLOAT_EQ(marker.bottom, 10.0f);
  Buffer().Clear();
  point->Draw();
  Buffer().Flush();
  EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "DrawImage 384 -10 416 10"), render.calls.end());
}

TEST_F(PointShapeTest, InViewIncludesTheEdgesAndNeverNaN) {
  const auto point = Make<SimplePointShape>();
  const TMarshalRect<double> view = Viewer().GetVisibleMapRect();
  struct Case {
    double mapX, mapY;
    bool inView;
  };
  // The third case keeps y on the edge so that x alone puts it outside. Ordered comparisons with
  // NaN are false, so a test written as "not outside" would let the last case in.
  const Case cases[] = {{view.left, view.top, true},
                        {view.right, view.bottom, true},
                        {view.right + 1e-9, view.top, false},
                        {0.5, kNaN, false}};
  for (const Case& c : cases) {
    // Turns map coordinates back into local ones, the reverse of the mapping Update applies.
    point->Update(Record(-c.mapY, c.mapX));
    EXPECT_EQ(point->IsInView(), c.inView) << c.mapX << " " << c.mapY;
  }
}

TEST_F(PointShapeTest, ScreenFixedPointHasNoMapPosition) {
  const auto point = Make<SimplePointShape>();
  // Replaces the map layer set by Make before the position arrives. Local (-20, 10) then reads as
  // pixel (10, 20).
  point->SetOwnerLayer(&screenLayer);
  point->Update(Record(-20, 10));
  EXPECT_THROW(point->GetCenter(), std::runtime_error);
  const PointF p = point->GetScreenPosition();
  EXPECT_FLOAT_EQ(p.x, 10.0f);
  EXPECT_FLOAT_EQ(p.y, 20.0f);
}
