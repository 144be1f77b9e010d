#include "BackgroundParts.h"
#include "CoGoManager.h"
#include "CoreFixture.h"
#include "GpsLayerManager.h"
#include "Layer.h"
#include "PointLabels.h"
#include "ShapeVisitors.h"
#include "StandardVectorLayersManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace Cartavel;

namespace {

int selectionEvents = 0;
void CountSelection(void*) { ++selectionEvents; }

ShapeId Id(std::uint8_t a, std::uint8_t b = 0) {
  ShapeId id{};
  id.bytes[0] = a;
  id.bytes[1] = b;
  return id;
}

MarshalPointData PointAt(double x, double y, ShapeId id, const wchar_t* name = L"p") {
  return MarshalPointData{{CoordKind::Local, x, y, 0}, id, name, L'*', L"", 0, 0, 0};
}

// A core with one visible local map layer; its system is the map's. The background's is local too.
class ManagerTest : public CartavelTest::CoreFixture {
 protected:
  ManagerTest() {
    ConnectHost();
    GiveTheBackgroundSystem(CoordKind::Local);
    selectionEvents = 0;
    Layers().GetSelectionChangedEvent()->Subscribe(CountSelection, 7);
    map = AddMapLayer(Id(1));
  }
  ~ManagerTest() override { Layers().GetSelectionChangedEvent()->Unsubscribe(7); }

  ILayer* AddMapLayer(const ShapeId& id, std::int32_t kind = CoordKind::Local) {
    ILayer* layer = Layers().GetStandardVectorLayersManager()->AddLayer(id);
    Dll::Result r = Dll::Result::Success();
    EXPECT_EQ(layer->SetOuterCoordSystem(r, CoordSystemInfo{kind, {}}).code, 0);
    EXPECT_EQ(layer->SetVisible(r, true).code, 0);
    return layer;
  }
  PointShape* Add(ILayer* layer, double x, double y, ShapeId id) {
    return dynamic_cast<PointShape*>(layer->AddPoint(PointAt(x, y, id)));
  }
  // The map position whose screen position is the viewport centre moved by (dx, dy) pixels.
  PointD MapAtCentreOffset(float dx, float dy) {
    const PointF c = Config().GetViewportCenter();
    return Viewer().ScreenToMap({c.x + dx, c.y + dy});
  }
  ShapeId SelectedId() {
    ShapeId id{};
    Layers().GetSelectedShapeId(&id);
    return id;
  }
  ILayer* map = nullptr;
};

TEST_F(ManagerTest, NewManagerAnswersItsDefaults) {
  EXPECT_DOUBLE_EQ(Layers().GetSnapRadius(), 1.0);
  EXPECT_TRUE(SelectedId().IsNil());
  ShapeId mapId = Id(9);
  EXPECT_EQ(Layers().GetCurrentMapId(&mapId), &mapId);
  EXPECT_TRUE(mapId.IsNil());
  const ShapeId stored = Id(3, 4);
  Layers().SetCurrentMapId(&stored);
  EXPECT_EQ(*Layers().GetCurrentMapId(&mapId), stored);
  // The visible local layer decides; hidden, the background's system is the map's again, and its
  // selected point goes.
  CoordSystemInfo info{};
  EXPECT_EQ(Layers().GetCoordSystemInfo(&info)->kind, CoordKind::Local);
  Dll::Result r = Dll::Result::Success();
  ASSERT_NE(Add(map, 10, 20, Id(5)), nullptr);
  const ShapeId point = Id(5);
  ASSERT_EQ(Layers().SelectShapeById(r, &point).code, 0);
  EXPECT_EQ(map->SetVisible(r, false).code, 0) << r.message;
  EXPECT_EQ(Layers().GetCoordSystemInfo(&info)->kind, CoordKind::Local);
  EXPECT_TRUE(SelectedId().IsNil());
}

TEST_F(ManagerTest, LayersAreDrawnGpsCoGoStandardBackground) {
  StandardVectorLayersManager& standard = Layers().GetStandardVectorLayersManagerPart();
  Layer* cogo = Layers().GetCoGoManager().CreateLayer();
  AddMapLayer(Id(2));
  const std::vector<IBasicLayer*>& drawn = Layers().GetDrawableLayers();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0], &Layers().GetGpsLayerManagerPart().GetLayer());
  EXPECT_EQ(drawn[1], cogo);
  EXPECT_EQ(drawn[2], standard.GetLayers()[0].get());
  EXPECT_EQ(drawn[3], standard.GetLayers()[1].get());
  EXPECT_EQ(drawn[4], &core->GetBackgroundQuadRootPart());
  Dll::Result r = Dll::Result::Success();
  standard.RemoveAllLayers(r);
  EXPECT_EQ(Layers().GetDrawableLayers().size(), 3u);
}

TEST_F(ManagerTest, SelectByIdAndTheSelectionEvent) {
  Dll::Result r = Dll::Result::Success();
  const ShapeId nil{};
  EXPECT_EQ(Layers().SelectShapeById(r, &nil).code, 0);
  EXPECT_EQ(selectionEvents, 0);  // nothing was selected: nothing changed

  PointShape* p = Add(map, 10, 20, Id(5));
  ASSERT_NE(p, nullptr);
  const ShapeId id = Id(5);
  EXPECT_EQ(Layers().SelectShapeById(r, &id).code, 0);
  EXPECT_EQ(SelectedId(), id);
  EXPECT_EQ(selectionEvents, 1);
  EXPECT_EQ(Layers().GetHighlightedShape().get(), p);
  const PointF c = Config().GetViewportCenter();
  EXPECT_NEAR(p->GetScreenPosition().x, c.x, 1e-3);  // the view is centred on it
  EXPECT_NEAR(p->GetScreenPosition().y, c.y, 1e-3);

  EXPECT_EQ(Layers().SelectShapeById(r, &id).code, 0);
  EXPECT_EQ(selectionEvents, 1);  // already selected

  // A line's identifier is not in the index: it clears the selection like an unknown one.
  LineStripRecord line{};
  line.id = Id(6);
  ASSERT_NE(map->AddLineShape(line, LineKind::Polyline), nullptr);
  const ShapeId lineId = Id(6);
  EXPECT_EQ(Layers().SelectShapeById(r, &lineId).code, 0);
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(selectionEvents, 2);
  EXPECT_NE(Layers().FindShapeById(&lineId), nullptr);  // still found through the layers
}

TEST_F(ManagerTest, DisabledSelectionAnswersSuccessAndChangesNothing) {
  Add(map, 10, 20, Id(5));
  RenderSettings settings{};
  settings.IsShapeSelectionDisabled = 1;
  Config().ApplySettings(settings);
  Dll::Result r = Dll::Result::Success();
  const ShapeId id = Id(5);
  EXPECT_EQ(Layers().SelectShapeById(r, &id).code, 0);
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(selectionEvents, 0);
}

// Selection switched off after a point was selected: taking the point off the map still ends
// its selection, also while something else keeps the point alive.
TEST_F(ManagerTest, ARemovedPointDoesNotStaySelectedWhileSelectionIsOff) {
  PointShape* p = Add(map, 10, 20, Id(5));
  ASSERT_NE(p, nullptr);
  const boost::shared_ptr<AbstractShape> held = p->weak_from_this().lock();
  Dll::Result r = Dll::Result::Success();
  const ShapeId id = Id(5);
  ASSERT_EQ(Layers().SelectShapeById(r, &id).code, 0);
  RenderSettings settings{};
  settings.IsShapeSelectionDisabled = 1;
  Config().ApplySettings(settings);
  EXPECT_EQ(Layers().RemovePointShape(r, p).code, 0);
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(Layers().GetSelectedShape(), nullptr);
}

TEST_F(ManagerTest, SnapToCentreAtTheRadiusBoundary) {
  const double radius = 10.0;
  Layers().SetSnapRadius(&radius);
  const PointD outside = MapAtCentreOffset(10.1f, 0.0f);
  const PointD inside = MapAtCentreOffset(0.0f, 9.9f);
  // Local coordinates: x up the screen, y to the right, so the map point (x, y) is local (-y, x).
  PointShape* far = Add(map, -outside.y, outside.x, Id(1));
  ASSERT_NE(far, nullptr);
  const PointF farScreen = far->GetScreenPosition();
  const PointF c = Config().GetViewportCenter();
  ASSERT_NEAR(std::hypot(farScreen.x - c.x, farScreen.y - c.y), 10.1, 1e-3);
  Layers().SnapToCentre();
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(selectionEvents, 0);

  PointShape* near = Add(map, -inside.y, inside.x, Id(2));
  ASSERT_NE(near, nullptr);
  ASSERT_NEAR(std::hypot(near->GetScreenPosition().x - c.x, near->GetScreenPosition().y - c.y), 9.9, 1e-3);
  Layers().SnapToCentre();
  EXPECT_EQ(SelectedId(), Id(2));
  EXPECT_EQ(selectionEvents, 1);

  // The view moved onto it: exactly at the centre it stays, 1.5 px away it is dropped.
  Layers().DropSelectionIfMovedAway();
  EXPECT_EQ(SelectedId(), Id(2));
  Viewer().SetCenterPoint(Viewer().ScreenToMap({c.x + 1.5f, c.y}));
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(selectionEvents, 2);
}

// A step of under a pixel keeps the selection; the snap then brings the view back onto the point.
TEST_F(ManagerTest, SnapToTheSelectedPointCentresTheViewAgain) {
  const double radius = 10.0;
  Layers().SetSnapRadius(&radius);
  const PointD target = MapAtCentreOffset(3.0f, 0.0f);
  Add(map, -target.y, target.x, Id(4));
  Layers().SnapToCentre();
  ASSERT_EQ(SelectedId(), Id(4));
  ASSERT_EQ(selectionEvents, 1);
  const PointF c = Config().GetViewportCenter();
  Viewer().SetCenterPoint(Viewer().ScreenToMap({c.x + 0.75f, c.y}));
  ASSERT_EQ(SelectedId(), Id(4)) << "within a pixel the point stays selected";
  Layers().SnapToCentre();
  EXPECT_EQ(SelectedId(), Id(4));
  EXPECT_EQ(selectionEvents, 1) << "no second selection event";
  EXPECT_NEAR(Viewer().GetCenterPoint().x, target.x, 1e-9);
  EXPECT_NEAR(Viewer().GetCenterPoint().y, target.y, 1e-9);
}

// A point without a position can be selected by its identifier, but it is never under the
// cursor: the first move of the view lets it go, where a point at the centre stays selected.
TEST_F(ManagerTest, ASelectedPointWithoutPositionIsDroppedWhenTheViewMoves) {
  Dll::Result r = Dll::Result::Success();
  ASSERT_NE(Add(map, kNaN, kNaN, Id(8)), nullptr);
  const ShapeId id = Id(8);
  EXPECT_EQ(Layers().SelectShapeById(r, &id).code, 0);
  ASSERT_EQ(SelectedId(), id);
  const PointF c = Config().GetViewportCenter();
  Viewer().SetCenterPoint(Viewer().ScreenToMap({c.x + 0.5f, c.y}));
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(selectionEvents, 2);
}

TEST_F(ManagerTest, SnapToAPointWithoutIdentifierMovesTheViewOnly) {
  const double radius = 10.0;
  Layers().SetSnapRadius(&radius);
  const PointD target = MapAtCentreOffset(5.0f, 0.0f);
  PointShape* p = Add(map, -target.y, target.x, ShapeId{});
  ASSERT_NE(p, nullptr);
  Layers().SnapToCentre();
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(selectionEvents, 0);
  EXPECT_NEAR(Viewer().GetCenterPoint().x, target.x, 1e-9);
  EXPECT_NEAR(Viewer().GetCenterPoint().y, target.y, 1e-9);
}

TEST_F(ManagerTest, RemovingOrHidingTheSelectedPointClearsTheSelection) {
  PointShape* p = Add(map, 10, 20, Id(5));
  Dll::Result r = Dll::Result::Success();
  const ShapeId id = Id(5);
  Layers().SelectShapeById(r, &id);
  ASSERT_EQ(selectionEvents, 1);
  EXPECT_EQ(Layers().RemovePointShape(r, p).code, 0);
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(selectionEvents, 2);
  EXPECT_EQ(Layers().FindShapeById(&id), nullptr);

  Add(map, 10, 20, Id(5));
  Layers().SelectShapeById(r, &id);
  ASSERT_EQ(selectionEvents, 3);
  map->SetVisible(r, false);
  EXPECT_TRUE(SelectedId().IsNil());
  EXPECT_EQ(selectionEvents, 4);
  map->SetVisible(r, true);
  Layers().SnapToCentre();  // the point is back in view and under the cursor
  EXPECT_EQ(SelectedId(), id);
}

// Taking the layers down with the core: the manager no longer hears the index, so the points
// leaving it ask no redraw; the layer that clears its selected point says so once.
TEST_F(ManagerTest, ReleasingTheLayersAsksNoRedraw) {
  Add(map, 10, 20, Id(5));
  Add(map, 30, 40, Id(6));
  Dll::Result r = Dll::Result::Success();
  const ShapeId id = Id(5);
  Layers().SelectShapeById(r, &id);
  ASSERT_EQ(selectionEvents, 1);
  const int redraws = counters.redraws;
  Layers().ReleaseLayers();
  EXPECT_EQ(selectionEvents, 2);
  EXPECT_EQ(counters.redraws, redraws);
}

TEST_F(ManagerTest, RemovePointShapeRefusesOtherKinds) {
  Dll::Result r = Dll::Result::Success();
  EXPECT_EQ(Layers().RemovePointShape(r, nullptr).code, 1);
  EXPECT_STREQ(r.message, "bad cast");
}

TEST_F(ManagerTest, AddedFullPointIsHighlightedAndRedrawn) {
  const int redraws = counters.redraws;
  PointShape* p = Add(map, 1, 2, Id(5));
  EXPECT_EQ(Layers().GetHighlightedShape().get(), p);
  EXPECT_GT(counters.redraws, redraws);
  EXPECT_EQ(p->GetLabelState(), LabelState::Placed);

  // A fill of several points: each is highlighted in its turn, with a redraw for each.
  const MarshalPointData records[] = {PointAt(3, 4, Id(6)), PointAt(5, 6, Id(7)), PointAt(7, 8, Id(8))};
  const int before = counters.redraws;
  for (const MarshalPointData& record : records) {
    ASSERT_NE(map->AddPoint(record), nullptr);
    EXPECT_EQ(Layers().GetHighlightedShape().get(), Layers().FindShapeById(&record.id));
  }
  EXPECT_EQ(counters.redraws - before, 3);
  const ShapeId last = Id(8);
  EXPECT_EQ(Layers().GetHighlightedShape().get(), Layers().FindShapeById(&last));
}

TEST_F(ManagerTest, ShapeIdsListVisibleMapPointsOnly) {
  Dll::AutoReleasePool pool;
  ShapeIdRange range{};
  Layers().GetShapeIds(&range, &pool);
  EXPECT_EQ(range.begin, range.end);

  ASSERT_EQ(Layers().GetGpsLayerManager()->UpdatePosition(47.0, 8.0, 400.0).code, 0);
  UseWgsSystem();  // the receiver's layer shows: its marker is registered and visible
  ILayer* hidden = AddMapLayer(Id(2));
  Add(map, 1, 1, Id(10));
  Add(map, 2, 2, Id(11));
  Add(hidden, 3, 3, Id(12));
  Dll::Result r = Dll::Result::Success();
  hidden->SetVisible(r, false);
  ASSERT_TRUE(Layers().GetGpsLayerManagerPart().GetLayer().IsVisible() ||
              Layers().GetQuadTree().FindShapeById(GpsLayerManager::MarkerId()));
  Layers().GetShapeIds(&range, &pool);
  ASSERT_EQ(range.end - range.begin, 2);
  std::set<std::uint8_t> ids{range.begin[0].bytes[0], range.begin[1].bytes[0]};
  EXPECT_EQ(ids, (std::set<std::uint8_t>{10, 11}));
}

TEST_F(ManagerTest, NoPresentationPassWhenBothAreDisabledButStampsAreSet) {
  PointShape* highlighted = Add(map, 1, 2, Id(5));
  PointShape* selected = Add(map, 3, 4, Id(6));
  Dll::Result r = Dll::Result::Success();
  const ShapeId id = Id(6);
  Layers().SelectShapeById(r, &id);
  highlighted->SetLabelState(LabelState::Collided);
  Layers().SetHighlightedShape(highlighted);
  RenderSettings settings{};
  settings.IsBasicPresentationDisabled = 1;
  settings.IsAdditionalPresentationDisabled = 1;
  Config().ApplySettings(settings);
  render.calls.clear();
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  for (const std::string& call : render.calls) {
    EXPECT_NE(call.rfind("DrawPrimitives 0", 0), 0u) << call;  // no marker
    EXPECT_NE(call.rfind("DrawText", 0), 0u) << call;          // no label
  }
  const float frame = static_cast<float>(Config().GetFrameState().GetFrameNumber());  // the drawn one
  EXPECT_FLOAT_EQ(selected->GetLabelStamp(), frame - 1 + 0.5f);
  EXPECT_FLOAT_EQ(highlighted->GetLabelStamp(), frame - 1 + 0.25f);
  EXPECT_EQ(highlighted->GetLabelState(), LabelState::Placed);
}

TEST_F(ManagerTest, HidingTheLastWgsLayerFallsBackToTheBackgroundSystem) {
  Dll::Result r = Dll::Result::Success();
  map->SetVisible(r, false);
  ILayer* wgs = AddMapLayer(Id(2), CoordKind::Wgs84);
  Layer* cogo = Layers().GetCoGoManager().CreateLayer();
  Layer& gps = Layers().GetGpsLayerManagerPart().GetLayer();
  EXPECT_TRUE(gps.IsVisible());
  EXPECT_TRUE(cogo->IsVisible());
  EXPECT_TRUE(core->GetBackgroundQuadRootPart().visible);

  UseLocalSystem();  // the background's system: local (the WGS layer still decides)
  CoordSystemInfo info{};
  EXPECT_EQ(Layers().GetCoordSystemInfo(&info)->kind, CoordKind::Wgs84);
  wgs->SetVisible(r, false);
  EXPECT_EQ(Layers().GetCoordSystemInfo(&info)->kind, CoordKind::Local);
  EXPECT_FALSE(gps.IsVisible());
  EXPECT_FALSE(cogo->IsVisible());
  EXPECT_FALSE(core->GetBackgroundQuadRootPart().visible);

  EXPECT_EQ(wgs->SetVisible(r, true).code, 0);
  EXPECT_TRUE(gps.IsVisible());
  EXPECT_TRUE(cogo->IsVisible());

  // No system at all: the none system cannot say what to clamp. The layer operation that made it
  // the map's reports "Invalid operation"; nothing after the failing step is applied, and the
  // manager's own visibility event is not raised.
  core->GetBackgroundQuadRootPart().coordSystem = CreateNoneCoordSystem();
  int heard = 0;
  Layers().layerVisibilityChanged.Subscribe([&](Layer*) { ++heard; }, 77);
  EXPECT_EQ(wgs->SetVisible(r, false).code, 1);
  EXPECT_STREQ(r.message, "Invalid operation");
  EXPECT_EQ(Layers().GetCoordSystemInfo(&info)->kind, CoordKind::None);
  EXPECT_TRUE(gps.IsVisible());
  EXPECT_TRUE(cogo->IsVisible());
  EXPECT_TRUE(core->GetBackgroundQuadRootPart().visible);
  EXPECT_EQ(heard, 0);
  Layers().layerVisibilityChanged.Unsubscribe(77);
}

}  // namespace

// The point just stored is the selected one: the fit centres on it and keeps the others in view.
TEST_F(ManagerTest, AFitWithAPointSelectedCentresOnItAndShowsEveryPoint) {
  // Local (0, y) is the map point (y, 0).
  PointShape* first = Add(map, 0, 0, Id(5));
  PointShape* middle = Add(map, 0, 10, Id(6));
  PointShape* last = Add(map, 0, 20, Id(7));
  Dll::Result r = Dll::Result::Success();
  const ShapeId id = Id(7);
  ASSERT_EQ(Layers().SelectShapeById(r, &id).code, 0);
  const TMarshalRect<double> all = last->GetBoundRect();
  EXPECT_EQ(all.left, 0.0);
  EXPECT_EQ(all.right, 20.0);

  Controller().SetFitEnabled(true);
  ASSERT_EQ(Controller().FitView().code, 0);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, 20.0);
  for (PointShape* p : {first, middle, last}) EXPECT_TRUE(p->IsInView()) << p->GetMapPosition().x;
  EXPECT_EQ(SelectedId(), id);

  // On a hidden layer no point counts, the selected one neither: the rectangle is empty.
  ASSERT_EQ(map->SetVisible(r, false).code, 0);
  const TMarshalRect<double> none = middle->GetBoundRect();
  for (double side : {none.left, none.top, none.right, none.bottom}) EXPECT_TRUE(std::isnan(side));
}
