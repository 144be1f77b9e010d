#include "CoGoManager.h"
#include "CoreFixture.h"
#include "Geometry.h"
#include "GuiRender.h"
#include "RenderCounters.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

using namespace Cartavel;
using Calls = std::vector<std::string>;

namespace {

// A cast down from a base is well formed only when the base is not virtual.
template <class Base, class Derived, class = void>
struct CastsDown : std::true_type {};
template <class Base, class Derived>
struct CastsDown<Base, Derived, std::void_t<decltype(static_cast<Derived*>(std::declval<Base*>()))>>
    : std::false_type {};
template <class Base, class Derived>
constexpr bool kIsVirtualBase = std::is_base_of_v<Base, Derived> && CastsDown<Base, Derived>::value;

// Each part implements its interface as a virtual base, as every interface of the library is.
TEST(CoreParts, InterfacesAreVirtualBasesOfTheirParts) {
  EXPECT_TRUE((kIsVirtualBase<IMapControlCore, MapControlCore>));
  EXPECT_TRUE((kIsVirtualBase<Dll::IObject, MapControlCore>));
  EXPECT_TRUE((kIsVirtualBase<IController, Cartavel::Controller>));
  EXPECT_TRUE((kIsVirtualBase<IRenderConfig, RenderConfig>));
  EXPECT_TRUE((kIsVirtualBase<IRenderCounters, RenderCounters>));
}

// The slot of a virtual operation, from its member pointer (Itanium C++ ABI: one more than the
// slot's byte offset in the table).
template <class Member>
std::size_t SlotOf(Member member) {
  std::uintptr_t raw = 0;
  std::memcpy(&raw, &member, sizeof raw);
  return (raw - 1) / sizeof(void*);
}

// The host calls by slot: the translation is the text provider's second operation.
TEST(CoreParts, TheTextProviderTranslatesInItsSecondSlot) {
  EXPECT_EQ(SlotOf(&ITextProvider::Translate), 1u);
}

class ControllerTest : public CartavelTest::CoreFixture {
 protected:
  ControllerTest() { ConnectHost(); }
  double PixelsMoved(double before) const {
    return (core->GetMapViewerPart().GetCenterPoint().x - before) * core->GetMapViewerPart().GetPixelsPerUnit();
  }
};

// The first frame of a new core: background fill, then the centre cursor, nothing else.
const Calls kFirstFrame = {
    "BeginFrame",         "PushMatrix",       "SetColor FFF2EFE9",         "SetPointSize 1",
    "SetLineWidth 1",     "SetImage null",    "DrawPrimitives 5 4 (0,0) (0,480) (800,0) (800,480)",
    "PopMatrix",          "PushMatrix",       "SetColor FFFFFFFF",         "SetPointSize 1",
    "SetLineWidth 1",     "SetImage image",   "DrawImage 384 232 416 248", "PopMatrix",
    "EndFrame"};

}  // namespace

TEST_F(ControllerTest, FirstFrameOnAnEmptyCore) {
  EXPECT_EQ(Config().GetFrameState().GetFrameNumber(), 1);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(render.calls, kFirstFrame);
  EXPECT_EQ(Config().GetFrameState().GetFrameNumber(), 2);
  EXPECT_EQ(counters.timerStarts, 0);
}

TEST_F(ControllerTest, DebugInfoAddsTheStatisticsText) {
  RenderSettings settings{};
  settings.ShowDebugInfo = 1;
  Config().ApplySettings(settings);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  ASSERT_EQ(render.calls.size(), kFirstFrame.size() + 3);
  EXPECT_EQ(render.calls[kFirstFrame.size()], "SetFont 62");
  EXPECT_EQ(render.calls[kFirstFrame.size() + 1], "SetTextColor FF00C000");
  EXPECT_EQ(render.calls.back().rfind("DrawText 100 50 Frame number: 2", 0), 0u);
  EXPECT_EQ(core->GetGuiRenderPart().Lines().size(), 12u);
  EXPECT_EQ(core->GetGuiRenderPart().Lines()[11], L"Geometry Lod: 0");
}

TEST_F(ControllerTest, PanWithTheTimerOnAnInjectedTick) {
  UseLocalSystem();  // no centre clamp in the way of the measured distance
  Controller().SetTimerEnabled(true);
  const int redrawsBefore = counters.redraws;
  ASSERT_EQ(Controller().StartMoveRight().code, 0);
  ASSERT_EQ(Controller().StartMoveRight().code, 0);
  EXPECT_EQ(counters.redraws, redrawsBefore + 1);  // the second start changes nothing

  ASSERT_EQ(Controller().DrawFrame().code, 0);  // motion active: the timer starts
  EXPECT_EQ(counters.timerStarts, 1);
  const double before = Viewer().GetCenterPoint().x;
  now += 0.5;
  ASSERT_EQ(Controller().OnTimer().code, 0);
  EXPECT_NEAR(PixelsMoved(before), 450.0, 1e-6);  // 90 steps/s * 0.5 s * 10 px

  ASSERT_EQ(Controller().StopMotion().code, 0);
  render.calls.clear();
  ASSERT_EQ(Controller().DrawFrame().code, 0);  // nothing moves, tiles idle: the timer stops
  EXPECT_EQ(counters.timerStops, 1);
  EXPECT_FALSE(Controller().IsTimerRunning());
  const int redrawsAfterStop = counters.redraws;
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(counters.timerStops, 1);
  EXPECT_EQ(counters.redraws, redrawsAfterStop);
}

TEST_F(ControllerTest, ZoomByTimerAndBySteps) {
  UseLocalSystem();
  const double s0 = Viewer().GetPixelsPerUnit();
  Controller().StartZoomIn();
  now += 2.0;
  Controller().OnTimer();
  EXPECT_NEAR(Viewer().GetPixelsPerUnit() / s0, 8.0, 1e-9);
  Controller().StopMotion();
  const double s1 = Viewer().GetPixelsPerUnit();
  for (int i = 0; i < 128; ++i) Controller().ZoomInStep();
  EXPECT_NEAR(Viewer().GetPixelsPerUnit() / s1, 2.0, 1e-9);
}

TEST_F(ControllerTest, DragMovesTheCentreAgainstTheFinger) {
  UseLocalSystem();
  const double before = Viewer().GetCenterPoint().x;
  ASSERT_EQ(Controller().MoveBy(10.0f, 0.0f).code, 0);
  EXPECT_NEAR(PixelsMoved(before), -10.0, 1e-9);
}

TEST_F(ControllerTest, PanStepKindsAndFailures) {
  Controller().SetPanStep(10.0, 2);
  const Dll::Result r = Controller().StepLeft();
  EXPECT_EQ(r.code, 1);
  EXPECT_STREQ(r.message, "Not implemented exception");
  Controller().SetPanStep(10.0, 0);
  const double before = Viewer().GetCenterPoint().x;
  EXPECT_EQ(Controller().StepLeft().code, 0);
  EXPECT_NEAR(PixelsMoved(before), -10.0, 1e-9);

  // The status word holds no other value than 0, 1 and 2: the cache refuses to store one.
  try {
    core->GetImageCacheManagerPart().SetLoadingStatus(5);
    ADD_FAILURE() << "status 5 stored";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unexpected image loading status");
  }
  try {
    Cartavel::ImageCacheManager::IsRedrawStatus(5);
    ADD_FAILURE() << "status 5 read";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid loaded image status");
  }
  EXPECT_EQ(Controller().OnTimer().code, 0);
  const int redraws = counters.redraws;
  core->GetImageCacheManagerPart().SetLoadingStatus(2);
  EXPECT_EQ(Controller().OnTimer().code, 0);
  EXPECT_EQ(counters.redraws, redraws + 1);
}

TEST_F(ControllerTest, FitViewCases) {
  // Disabled: nothing changes.
  EXPECT_EQ(Controller().FitView().code, 0);
  EXPECT_EQ(Viewer().GetStoredZoom(), 1.0);
  Controller().SetFitEnabled(true);
  // No data on a map of kind none.
  const Dll::Result none = Controller().FitView();
  EXPECT_EQ(none.code, 1);
  EXPECT_STREQ(none.message, "Invalid operation");
  // An empty local map: rectangle (-1,-1,1,1), anchor (0,0).
  UseLocalSystem();
  const FitViewResult empty = Controller().ComputeFitView(TMarshalRect<double>::Empty(), {kNaN, kNaN});
  EXPECT_NEAR(empty.width, std::max(2.0, 800.0 / 480.0 * 2.0) * 4.0 / 3.0, 1e-6);  // aspect in float
  EXPECT_EQ(empty.centerX, 0.0);
  EXPECT_EQ(empty.centerY, 0.0);
  EXPECT_EQ(Controller().FitView().code, 0);
  EXPECT_EQ(Viewer().GetCenterPoint().x, 0.0);
  // One point on a WGS-84 map widens by half the point extent on every side.
  UseWgsSystem();
  const FitViewResult point = Controller().ComputeFitView({0.3, 0.4, 0.3, 0.4}, {kNaN, kNaN});
  EXPECT_NEAR(point.width, 800.0 / 480.0 * 1e-05 * 4.0 / 3.0, 1e-11);
  EXPECT_DOUBLE_EQ(point.centerX, 0.3);
  // An anchor away from the data keeps all of it in view.
  const FitViewResult anchored = Controller().ComputeFitView({0, 0, 1, 1}, {2, 0.5});
  EXPECT_DOUBLE_EQ(anchored.width, (1.0 + 2 * 1.5) * 4.0 / 3.0);
  EXPECT_EQ(anchored.centerX, 2.0);
  // Nothing to fit on a WGS-84 map: the storage's default view, centred on it until the receiver
  // has a position, then on the receiver.
  const TMarshalRect<double> view = core->GetImageStorageManagerPart().GetDefaultViewRect();
  const FitViewResult storage = Controller().ComputeFitView(TMarshalRect<double>::Empty(), {kNaN, kNaN});
  EXPECT_DOUBLE_EQ(storage.centerX, view.Center().x);
  EXPECT_DOUBLE_EQ(storage.centerY, view.Center().y);
  ASSERT_EQ(core->GetLayersDrawingManagerPart().GetGpsLayerManager()->UpdatePosition(47.5, 19.0, 120.0).code, 0);
  const PointD receiver = Wgs84ToMercator(GeoPosition{47.5, 19.0, 120.0});
  const FitViewResult onReceiver = Controller().ComputeFitView(TMarshalRect<double>::Empty(), {kNaN, kNaN});
  EXPECT_DOUBLE_EQ(onReceiver.centerX, receiver.x);
  EXPECT_DOUBLE_EQ(onReceiver.centerY, receiver.y);
  EXPECT_GT(onReceiver.width, storage.width) << "the whole default view stays in sight";
}

// While a CoGo preview is on the map, a fit frames the preview and not the whole map.
TEST_F(ControllerTest, FitViewFramesTheCoGoPreviewWhenThereIsOne) {
  Dll::Result r = Dll::Result::Success();
  GiveTheBackgroundSystem(CoordKind::Wgs84);
  ILayer* layer = Layers().GetStandardVectorLayersManager()->AddLayer(ShapeId{{1}});
  ASSERT_EQ(layer->SetOuterCoordSystem(r, CoordSystemInfo{CoordKind::Wgs84, {}}).code, 0);
  ASSERT_EQ(layer->SetVisible(r, true).code, 0);
  ASSERT_NE(layer->AddPoint(MarshalPointData{{CoordKind::Wgs84, 60.0, 100.0, 0}, ShapeId{{2}}, L"far", L'*', L"", 0, 0, 0}),
            nullptr);
  const MarshalCoGoPoint ends[] = {{{CoordKind::Wgs84, 1.0, 1.0, 0}, L"A"}, {{CoordKind::Wgs84, 1.5, 2.0, 0}, L"B"}};
  MarshalCoGoObject direct{};
  direct.kind = CoGoObjectKind::Direct;
  direct.sourcePoints = ends;
  direct.sourceCount = 1;
  direct.targetPoints = ends + 1;
  direct.targetCount = 1;
  Dll::AutoReleasePool pool;
  Dll::StaticResult built = Dll::StaticResult::UnknownError();
  ASSERT_EQ(Layers().GetCoGoVectorLayersManager()->Build(built, &direct, &pool).code, 0);
  const TMarshalRect<double> preview = Layers().GetCoGoManager().GetBoundRect();
  ASSERT_TRUE(preview.IsValid());
  ASSERT_GT(Layers().GetVisibleShapesBoundRect().right - Layers().GetVisibleShapesBoundRect().left,
            2.0 * (preview.right - preview.left));

  Controller().SetFitEnabled(true);
  ASSERT_EQ(Controller().FitView().code, 0);
  const FitViewResult expected = Controller().ComputeFitView(preview, {kNaN, kNaN});
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, expected.centerX);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().y, expected.centerY);

  // On a local map the preview's layers are hidden: they count nothing, so the fit shows the
  // default extent around the local origin, not the map's data.
  ASSERT_EQ(layer->Clear(r).code, 0);
  ASSERT_EQ(layer->SetOuterCoordSystem(r, CoordSystemInfo{CoordKind::Local, {}}).code, 0);
  ASSERT_NE(layer->AddPoint(MarshalPointData{{CoordKind::Local, 5000.0, 7000.0, 0}, ShapeId{{3}}, L"local", L'*', L"", 0, 0, 0}),
            nullptr);
  ASSERT_FALSE(Layers().GetCoGoManager().GetLayers().front()->IsVisible());
  ASSERT_EQ(Controller().FitView().code, 0);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, 0.0);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().y, 0.0);
}

// With no data on a WGS-84 map, a fit centres on the receiver's last position when there is one.
TEST_F(ControllerTest, FitViewOfAnEmptyEarthMapCentresOnTheReceiver) {
  ResourceRecord resources = Config().GetResources();
  resources.positionMarker = &cursor;
  Config().SetResources(resources);
  UseWgsSystem();
  Controller().SetFitEnabled(true);
  ASSERT_EQ(Controller().FitView().code, 0);
  const PointD storageCentre = Viewer().GetCenterPoint();

  ASSERT_EQ(Layers().GetGpsLayerManager()->UpdatePosition(47.5, 8.25, 430.0).code, 0);
  ASSERT_EQ(Controller().FitView().code, 0);
  const PointD receiver = Wgs84ToMercator({47.5, 8.25, 430.0});
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, receiver.x);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().y, receiver.y);

  // A position without a fix (NaN) leaves the storage's default view.
  ASSERT_EQ(Layers().GetGpsLayerManager()->UpdatePosition(kNaN, kNaN, kNaN).code, 0);
  ASSERT_EQ(Controller().FitView().code, 0);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().x, storageCentre.x);
  EXPECT_DOUBLE_EQ(Viewer().GetCenterPoint().y, storageCentre.y);
}

// A failed width change is answered as the viewer answered it, code and text alike.
TEST_F(ControllerTest, FitViewPassesOnTheViewersFailureUnchanged) {
  UseLocalSystem();
  Controller().SetFitEnabled(true);
  int key = 0;
  Viewer().viewChanged.Subscribe([] { throw 42; }, EventHandling::KeyOf(&key));
  const Dll::Result failed = Controller().FitView();
  Viewer().viewChanged.Unsubscribe(EventHandling::KeyOf(&key));
  EXPECT_EQ(failed.code, 2);
  EXPECT_STREQ(failed.message, "Unknown error");
}

TEST_F(ControllerTest, SecondSetHostKeepsOneViewHandler) {
  ConnectHost();
  const int before = counters.redraws;
  Viewer().SetCenterPoint({0.25, 0.25});
  EXPECT_EQ(counters.redraws, before + 1);
}

TEST_F(ControllerTest, ForcedRedrawAsksForTheNextFrame) {
  RenderSettings settings{};
  settings.IsRedrawForced = 1;
  Config().ApplySettings(settings);
  const int before = counters.redraws;
  Controller().DrawFrame();
  Controller().DrawFrame();
  EXPECT_EQ(counters.redraws, before + 2);
}

TEST_F(ControllerTest, FrameRateIsAveragedOverThePeriod) {
  RenderSettings settings{};
  settings.AvgTimeSpan = 1.0f;
  Config().ApplySettings(settings);
  // Frames of 0.1 s each; the first period ends after ten of them.
  for (int i = 0; i < 10; ++i) {
    Config().GetFrameState().BeginFrame();
    now += 0.1;
    Config().GetFrameState().EndFrame(settings);
  }
  EXPECT_NEAR(Config().GetFrameState().GetFramesPerSecond(), 10.0f, 0.2f);
  EXPECT_NEAR(Config().GetFrameState().GetAverageFrameTime(), 0.1f, 1e-4f);
}

// With no time between two ends of a period the rate is the division's own answer.
TEST_F(ControllerTest, AFrameOfNoTimeHasAnInfiniteRate) {
  RenderSettings settings{};
  Config().ApplySettings(settings);
  Config().GetFrameState().BeginFrame();
  Config().GetFrameState().EndFrame(settings);
  now += 0.5;
  Config().GetFrameState().BeginFrame();
  Config().GetFrameState().EndFrame(settings);
  EXPECT_EQ(Config().GetFrameState().GetFramesPerSecond(), 2.0f);
  Config().GetFrameState().BeginFrame();
  Config().GetFrameState().EndFrame(settings);
  EXPECT_TRUE(std::isinf(Config().GetFrameState().GetFramesPerSecond()));
}

TEST_F(ControllerTest, FrameTickIsThe32BitMillisecondCount) {
  now = 60.0 * 24 * 3600;  // sixty days of uptime: the count has wrapped once
  Controller().DrawFrame();
  EXPECT_EQ(Config().GetFrameState().GetFrameStartTick(), 5184000000ull - 4294967296ull);
}

// The cursor is the lent image at its own size, centred on the viewport, in the top drawing level.
TEST_F(ControllerTest, TheCursorIsCentredOnTheViewportAtItsImagesSize) {
  CartavelTest::RecordingRender otherRender;
  CartavelTest::FakeImage otherCursor(20, 10), otherSelected(12, 12);
  std::unique_ptr<MapControlCore, CartavelTest::CoreDeleter> other(new MapControlCore([this] { return now; }));
  HostRecord host{};
  host.render = &otherRender;
  other->GetRenderConfigPart().SetHost(host);
  other->GetRenderConfigPart().SetViewport({0, 0, 100, 100});
  ResourceRecord resources{};
  resources.centerCursor = &otherCursor;
  resources.centerCursorSelected = &otherSelected;
  other->GetRenderConfigPart().SetResources(resources);
  const Dll::Result r = other->GetControllerPart().DrawFrame();
  EXPECT_EQ(r.code, 0) << r.message;
  std::vector<std::string> images;
  for (const std::string& call : otherRender.calls)
    if (call.rfind("DrawImage", 0) == 0) images.push_back(call);
  EXPECT_EQ(images, std::vector<std::string>{"DrawImage 40 45 60 55"});
}

TEST_F(ControllerTest, SettingsAreCopiedAndAlwaysAskForARedraw) {
  RenderSettings settings{};
  settings.AvgTimeSpan = 2.5f;
  const int before = counters.redraws;
  Config().ApplySettings(settings);
  Config().ApplySettings(settings);
  EXPECT_EQ(counters.redraws, before + 2);
  EXPECT_EQ(Config().GetSettings()->AvgTimeSpan, 2.5f);
  const PointF c = Config().GetViewportCenter();
  Config().SetViewport({0, 0, 320, 240});
  EXPECT_EQ(Config().GetViewportCenter().x, 160.0f);
  EXPECT_EQ(Config().GetViewportCenter().y, 120.0f);
  EXPECT_EQ(c.x, 400.0f);
}

TEST_F(ControllerTest, TwoCoresAreIndependent) {
  CartavelTest::RecordingRender otherRender;
  std::unique_ptr<MapControlCore, CartavelTest::CoreDeleter> other(new MapControlCore([this] { return now; }));
  HostRecord host{};
  host.render = &otherRender;
  other->GetRenderConfigPart().SetHost(host);
  other->GetRenderConfigPart().SetViewport({0, 0, 100, 100});
  ResourceRecord resources{};
  resources.centerCursor = &cursor;
  other->GetRenderConfigPart().SetResources(resources);
  UseLocalSystem();
  Controller().MoveBy(50, 0);
  Controller().DrawFrame();
  ASSERT_EQ(other->GetControllerPart().DrawFrame().code, 0);
  EXPECT_EQ(other->GetMapViewerPart().GetCenterPoint().x, 0.5);
  // The fill and the cursor at the other viewport's centre, nothing of this core's view.
  ASSERT_EQ(otherRender.calls.size(), kFirstFrame.size());
  EXPECT_EQ(otherRender.calls[13], "DrawImage 34 42 66 58");
  EXPECT_EQ(render.calls.size(), kFirstFrame.size());
}
