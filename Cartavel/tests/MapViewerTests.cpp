/*
 * Moves the viewer's centre, zoom and viewport and checks the conversions, limits and events that
 * follow. Map coordinates fill a unit square which, at zoom 1 in the 800 x 480 viewport, is 480 px
 * on a side. SetCenter, SetVisibleWidth and SetViewState report into the result they are handed,
 * while ScreenToCoord throws. Each subscription is undone, with the key it was made with, before
 * its test ends.
 */
#include "CoreFixture.h"
#include "Geometry.h"

#include <cmath>

using namespace Cartavel;

namespace {

class MapViewerTest : public CartavelTest::CoreFixture {
 protected:
  Dll::Result result = Dll::Result::Success();
  int zoomEvents = 0;
  double zoomSeen = 0;
  // The key given to Subscribe comes back as the argument, which is how a static function finds
  // its fixture. It reads the zoom during the event, so zoomSeen shows what a listener finds when
  // changes are nested.
  static void OnZoom(void* key) {
    auto* self = static_cast<MapViewerTest*>(key);
    ++self->zoomEvents;
    self->zoomSeen = self->Viewer().GetStoredZoom();
  }
  void ListenToZoom() { Viewer().GetZoomChangedEvent()->Subscribe(&OnZoom, EventHandling::KeyOf(this)); }
};

}  // namespace

TEST_F(MapViewerTest, NewViewerShowsTheUnitSquareCentred) {
  UseWgsSystem();
  EXPECT_DOUBLE_EQ(Viewer().GetPixelsPerUnit(), 480.0);
  const PointF c = Viewer().MapToScreen({0.5, 0.5});
  EXPECT_FLOAT_EQ(c.x, 400.0f);
  EXPECT_FLOAT_EQ(c.y, 240.0f);
  // 240 - 0.5 x 480 = 0: the square's top edge meets the top of the viewport.
  const PointF top = Viewer().MapToScreen({0.5, 0.0});
  EXPECT_FLOAT_EQ(top.y, 0.0f);
  const PointD back = Viewer().ScreenToMap({400.0f, 0.0f});
  EXPECT_NEAR(back.x, 0.5, 1e-12);
  EXPECT_NEAR(back.y, 0.0, 1e-12);
  double size[3];
  Viewer().GetVisibleSize(size);
  EXPECT_NEAR(size[0], 800.0 / 480.0, 1e-12);
  EXPECT_DOUBLE_EQ(size[1], 1.0);
}

TEST_F(MapViewerTest, CentreClampTable) {
  struct Case {
    double x;
    double expected;
  };
  // Values outside 0..1 and NaN are replaced by a value just inside the range, while 0 and 1
  // themselves pass unchanged.
  const Case clamped[] = {{-0.2, 1e-15}, {1.3, 0.999999999999999}, {0.0, 0.0}, {1.0, 1.0}, {kNaN, 1e-15}};
  for (const Case& c : clamped) {
    // Each case starts from 0.25, so a call without effect would show.
    Viewer().SetCenterPoint({0.25, 0.5});
    Viewer().SetCenterPoint({c.x, 0.5});
    EXPECT_EQ(Viewer().GetCenterPoint().x, c.expected) << c.x;
  }
  Viewer().SetClampCenter(false);
  Viewer().SetCenterPoint({-0.2, 1.3});
  EXPECT_EQ(Viewer().GetCenterPoint().x, -0.2);
  EXPECT_EQ(Viewer().GetCenterPoint().y, 1.3);
}

TEST_F(MapViewerTest, ZoomClampReplacesInfiniteAndNegativeZoom) {
  ListenToZoom();
  Viewer().SetVisibleWidth(result, 0.0);
  EXPECT_EQ(result.code, 0);
  // A width of 0 asks for an infinite zoom, which becomes 5e10; a negative zoom becomes 1.
  EXPECT_EQ(Viewer().GetStoredZoom(), 5e10);
  EXPECT_EQ(zoomEvents, 2);
  EXPECT_EQ(zoomSeen, 5e10);  // the nested clamp ran before the outer raise reached us
  Viewer().SetVisibleWidth(result, -1.0);
  EXPECT_EQ(Viewer().GetStoredZoom(), 1.0);
  Viewer().SetClampZoom(false);
  Viewer().SetVisibleWidth(result, -1.0);
  EXPECT_LT(Viewer().GetStoredZoom(), 0.0);
  Viewer().GetZoomChangedEvent()->Unsubscribe(EventHandling::KeyOf(this));
}

TEST_F(MapViewerTest, OriginJumpsOnlyBeyondAHundredPixels) {
  int moves = 0;
  Viewer().originMoved.Subscribe([&] { ++moves; }, 1);
  const double pixel = 1.0 / Viewer().GetPixelsPerUnit();
  // About 141 px along the diagonal but 99.5 on each axis: the limit holds per axis.
  Viewer().SetCenterPoint({0.5 + 99.5 * pixel, 0.5 - 99.5 * pixel});
  EXPECT_EQ(moves, 0);
  Viewer().SetCenterPoint({0.5 + 101 * pixel, 0.5});
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(Viewer().GetOrigin().x, Viewer().GetCenterPoint().x);
  // The handler refers to a local variable, so it must be gone before the test body ends.
  Viewer().originMoved.Unsubscribe(1);
}

TEST_F(MapViewerTest, SetCenterFailuresLeaveTheViewAlone) {
  int changes = 0;
  Viewer().viewChanged.Subscribe([&] { ++changes; }, 5);
  Viewer().SetCenter(result, {0, 1, 2, 3});
  EXPECT_EQ(result.code, 1);
  EXPECT_STREQ(result.message, "Invalid operation");
  Viewer().SetCenter(result, {1, 0.0, 0.0, 0.0});  // the current centre
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(changes, 0);
  // The centre's kind is refused, and the zoom of 9 is then not applied either: a refused state
  // changes neither part of the view.
  ViewState state{{4, 0, 0, 0}, 9.0, 1};
  Viewer().SetViewState(result, state);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(Viewer().GetStoredZoom(), 1.0);
  EXPECT_FALSE(Controller().IsTimerRunning());
  Viewer().viewChanged.Unsubscribe(5);
}

TEST_F(MapViewerTest, NoneSystemAnswersNaNCentre) {
  MarshalUnivCoord c{};
  Viewer().GetCenter(c);
  EXPECT_EQ(c.kind, 0);
  EXPECT_TRUE(std::isnan(c.x) && std::isnan(c.y) && std::isnan(c.z));
  const float point[2] = {1, 2};
  EXPECT_THROW(Viewer().ScreenToCoord(c, point), std::runtime_error);
}

TEST_F(MapViewerTest, ViewStateRoundTrip) {
  UseLocalSystem();
  Viewer().SetCenter(result, {2, 30.0, 40.0, 0});
  Viewer().SetVisibleWidth(result, 8.0);
  ViewState saved{};
  Viewer().GetViewState(saved);
  EXPECT_EQ(saved.center.kind, 2);
  EXPECT_DOUBLE_EQ(saved.center.x, 30.0);
  EXPECT_DOUBLE_EQ(saved.center.y, 40.0);
  Viewer().SetCenter(result, {2, 0, 0, 0});
  Viewer().SetVisibleWidth(result, 2.0);
  Viewer().SetViewState(result, saved);
  EXPECT_EQ(result.code, 0);
  // Local y, 40, becomes the map's x.
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, 40.0);
  EXPECT_DOUBLE_EQ(Viewer().GetStoredZoom(), saved.zoom);
}

TEST_F(MapViewerTest, SegmentLengthsAndZeroHeightViewport) {
  float lengths[3] = {-1, -1, -1};
  Viewer().GetSegmentLengths(lengths);
  EXPECT_EQ(lengths[0], 0.0f);
  EXPECT_EQ(lengths[2], 0.0f);
  // The whole world is 480 px tall at zoom 1: the horizontal line at the equator spans 800/480 of it.
  Viewer().SetMeasuringSegments({0, 240, 800, 240}, {400, 0, 400, 480});
  Viewer().GetSegmentLengths(lengths);
  EXPECT_NEAR(lengths[0], 3.14159265 * kEarthDiameterMetres * (800.0 / 480.0), 200.0);

  Config().SetViewport({0, 0, 320, 0});
  Viewer().SetCenterPoint({0.25, 0.25});
  double size[3];
  Viewer().GetVisibleSize(size);
  // Without height there is no scale: the visible size is the viewport in pixels, 320 x 0, and the
  // inverse matrix below is the identity.
  EXPECT_EQ(size[0], 320.0);
  EXPECT_EQ(size[1], 0.0);
  EXPECT_TRUE(std::isinf(Viewer().GetZoomLevel()));
  const auto& inverse = Viewer().GetScreenToMapMatrix();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(inverse.m[i], nv::matrix4<double>::Identity().m[i]);
}
