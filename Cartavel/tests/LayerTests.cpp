/*
 * Tests a single layer: its defaults, visibility, points, lines, coordinate system and drawing.
 * The layers are built directly on the core instead of through a manager, and a recording index
 * stands in for the manager's own, so a test can see which points are registered. Two layers share
 * that index, which shows that an operation on one leaves the other's shapes alone.
 */
#include "CoreFixture.h"
#include "Layer.h"
#include "LineStripShape.h"
#include "PointLabels.h"
#include "RecordingIndex.h"

#include <boost/make_shared.hpp>

#include <cstring>

using namespace Cartavel;

namespace {

// The event takes a plain function, which cannot capture, so the count lives outside the fixture,
// whose constructor sets it back to 0 for each test.
int visibilityEvents = 0;
void CountVisibility(void*, ILayer*) { ++visibilityEvents; }

class LayerTest : public CartavelTest::CoreFixture {
 protected:
  LayerTest() : layer(*core), other(*core) {
    ConnectHost();
    UseLocalSystem();  // no clamps: selecting centres the view on the point
    Layers().SetPointIndex(&index);
    for (Layer* l : {&layer, &other}) {
      l->SetInnerCoordSystem(GetRelationalCoordSystem());
      l->SetDrawingLevel(3);
    }
    visibilityEvents = 0;
  }
  ~LayerTest() override {
    Dll::Result r = Dll::Result::Success();
    // The layers are cleared while the index is still set, so their points can leave it. The index
    // is then detached because it is a member here and is gone before the base fixture releases
    // the core.
    layer.Clear(r);
    other.Clear(r);
    Layers().SetPointIndex(nullptr);
  }
  static MarshalPointData Point(double x, double y, std::uint8_t id) {
    MarshalPointData r{{CoordKind::Local, x, y, 0}, {}, L"p", L'*', L"c", 0, 0, 0};
    r.id.bytes[0] = id;
    return r;
  }
  static LineStripRecord Line(std::uint8_t id) {
    LineStripRecord r{{}, L"line", L"", L""};
    r.id.bytes[0] = id;
    return r;
  }
  // Declared before the layers, so it is destroyed after them.
  CartavelTest::RecordingIndex index;
  Layer layer;
  Layer other;
  Dll::Result result = Dll::Result::Success();
  // Holds the vertices made by the drawing test until the destructor has cleared the layers.
  std::vector<boost::shared_ptr<SimplePointShape>> keep;
};

}  // namespace

TEST_F(LayerTest, NewLayerDefaults) {
  Layer fresh(*core);
  EXPECT_TRUE(fresh.IsVisible());
  // No manager has taken this layer, hence the index -1 and manager kind 0.
  EXPECT_EQ(fresh.GetIndex(), -1);
  EXPECT_EQ(fresh.GetManagerKind(), 0);
  EXPECT_EQ(fresh.GetDrawingLevel(), 0);
  EXPECT_TRUE(fresh.GetId().IsNil());
  EXPECT_EQ(fresh.GetOuterCoordSystem().kind, 0);
  const LayerStyle style = fresh.GetStyle();
  EXPECT_EQ(style.font, 0);
  EXPECT_EQ(style.width, 0);
  EXPECT_EQ(style.showDecorations, 1);
  EXPECT_EQ(style.showNames, 1);
  LayerStyle changed = style;
  changed.font = 52;
  changed.colour = {1, 2, 3, 255};
  fresh.SetStyle(changed);
  EXPECT_EQ(fresh.GetStyle().font, 52);
  fresh.GetAttributes()->SetShowPointNames(true);
  EXPECT_TRUE(fresh.IsViewAttributeOn(1));
  EXPECT_FALSE(fresh.IsViewAttributeOn(2));
}

TEST_F(LayerTest, VisibilityEventsAndSelection) {
  layer.GetVisibilityChangedEvent()->Subscribe(&CountVisibility, 1);
  const int redraws = counters.redraws;
  // The layer is visible already, so this succeeds without an event or a redraw.
  EXPECT_EQ(layer.SetVisible(result, true).code, 0);
  EXPECT_EQ(visibilityEvents, 0);
  EXPECT_EQ(counters.redraws, redraws);

  ISimplePointShape* mine = layer.AddPoint(Point(0, 0, 1));
  ASSERT_NE(mine, nullptr);
  ISimplePointShape* theirs = other.AddPoint(Point(1, 1, 2));
  ASSERT_NE(theirs, nullptr);
  auto selected = boost::static_pointer_cast<AbstractShape>(dynamic_cast<PointShape*>(theirs)->shared_from_this());
  Layers().SetSelectedShape(selected.get());
  layer.SetVisible(result, false);  // another layer's point stays selected
  EXPECT_EQ(visibilityEvents, 1);
  EXPECT_TRUE(Layers().HasSelectedShape());
  // Hiding a layer ends the selection only when the selected point is its own: hiding the first
  // layer kept it, hiding the owner drops it.
  other.SetVisible(result, false);
  EXPECT_FALSE(Layers().HasSelectedShape());
  layer.GetVisibilityChangedEvent()->Unsubscribe(1);
}

TEST_F(LayerTest, ShapesComeAndGo) {
  // 3 is not accepted as a line kind, and no shape is made.
  EXPECT_EQ(layer.AddLineShape(Line(1), 3), nullptr);
  ILineStripShape* first = layer.AddLineShape(Line(7), LineKind::Polyline);
  ILineStripShape* twin = layer.AddLineShape(Line(7), LineKind::Polygon);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(twin->AsPolygonShape(), nullptr);
  ILineStripShape* foreign = other.AddLineShape(Line(9), LineKind::Trajectory);
  ASSERT_NE(foreign, nullptr);
  EXPECT_NE(foreign->AsTrajectoryShape(), nullptr);

  EXPECT_STREQ(layer.RemoveLineShape(result, foreign).message, "Can't find shape");
  // Both lines carry identifier 7, and the lookup leads to the first one. Being asked to remove a
  // different object under that identifier is refused. Once the first is gone, the same call for
  // the twin succeeds.
  EXPECT_STREQ(layer.RemoveLineShape(result, twin).message, "Consistency error");
  EXPECT_EQ(layer.RemoveLineShape(result, first).code, 0);
  EXPECT_EQ(layer.RemoveLineShape(result, twin).code, 0);

  MarshalPointData bad = Point(0, 0, 3);
  bad.position.kind = CoordKind::None;
  EXPECT_EQ(layer.AddPoint(bad), nullptr);
  layer.AddPoint(Point(0, 0, 4));
  other.AddPoint(Point(0, 0, 5));
  // Points 4 and 5; the one without a coordinate system never got in.
  EXPECT_EQ(index.live.size(), 2u);
  EXPECT_EQ(layer.Clear(result).code, 0);
  ASSERT_EQ(index.live.size(), 1u);
  EXPECT_EQ(index.live[0]->GetOwnerLayer(), &other);
  EXPECT_EQ(layer.Clear(result).code, 0);  // an empty layer clears too
  Layers().SetPointIndex(nullptr);
  EXPECT_EQ(layer.AddPoint(Point(0, 0, 6)), nullptr);  // nothing would hold the point
  // The other layer still holds point 5, and the fixture's destructor clears it with the index in
  // place.
  Layers().SetPointIndex(&index);
}

TEST_F(LayerTest, CoordinateSystemChangesAreAnnouncedOnce) {
  int changes = 0;
  // An event from the wrong layer would add 100, so a total of 1 means one event, from this layer.
  // Setting an equal system again raises none.
  layer.coordSystemChanged.Subscribe([&](ILayer* l) { changes += l == &layer ? 1 : 100; }, 1);
  CoordSystemInfo wgs{1, {}};
  wgs.parameters[0] = 5;
  EXPECT_EQ(layer.SetOuterCoordSystem(result, wgs).code, 0);
  EXPECT_EQ(layer.SetOuterCoordSystem(result, wgs).code, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(layer.GetOuterCoordSystem().kind, 1);
  EXPECT_EQ(layer.GetOuterCoordSystem().parameters[0], 5);
  layer.coordSystemChanged.Unsubscribe(1);
}

TEST_F(LayerTest, DrawsItsLinesAndStampsTheirLabels) {
  UseLocalSystem();
  ILineStripShape* line = layer.AddLineShape(Line(1), LineKind::Polyline);
  // Local x runs up the screen and y to the right, so these are the map points (0.4, 0.4) and
  // (0.6, 0.6).
  for (const auto& p : {Point(-0.4, 0.4, 2), Point(-0.6, 0.6, 3)}) {
    auto vertex = boost::make_shared<SimplePointShape>(*core);
    vertex->SetOwnerLayer(&layer);
    vertex->Update(p);
    line->AddPoint(vertex.get());
    keep.push_back(vertex);
  }
  PlacedLabels placed;
  // Emptied first, so the batches counted at the end come from this layer alone.
  Buffer().Clear();
  layer.DrawBasicPresentation(placed);
  layer.DrawAdditionalPresentation(placed);
  auto* shape = dynamic_cast<LineStripShape*>(line);
  EXPECT_EQ(shape->GetLabelState(), LabelState::Placed);
  EXPECT_EQ(shape->GetLabelStamp(), static_cast<float>(Config().GetFrameState().GetFrameNumber()));
  // The line's label now takes up space that later labels must avoid; the vertices add no labels
  // of their own.
  EXPECT_EQ(placed.size(), 1u);
  EXPECT_GE(Buffer().BatchCount(), 2u);  // the line and its label
}
