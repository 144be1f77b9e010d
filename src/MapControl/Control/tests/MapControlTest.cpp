// The map control in a kit tree over the renderer's own core, drawing to its recording back end.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "CoordSystems.h"
#include "Layer.h"
#include "LayersDrawingManager.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Timers/IKitClock.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "Library.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Control/MapControlSettingsAdapter.h"
#include "MapControlCore.h"
#include "RecordingRender.h"

namespace {

// A UI variant that writes down what the control and the settings adapter ask of it.
class RecordingUi : public MapControl::MapControlUiBase {
 public:
  explicit RecordingUi(std::wstring style) : style_(std::move(style)) {}
  std::wstring GetStyleName() const override { return style_; }
  void Attach(const MapControl::MapControlHandlePtr& h) override {
    handle = h;
    calls.push_back("Attach");
  }
  void Rebuild() override { calls.push_back("Rebuild"); }
  void ShowButtons(bool visible) override { calls.push_back(visible ? "Show" : "Hide"); }
  void AttachViewListener() override { calls.push_back("Listen"); }
  void DetachViewListener() override { calls.push_back("Silence"); }

  std::vector<std::string> calls;
  MapControl::MapControlHandlePtr handle;

 private:
  std::wstring style_;
};

class MapControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx_ = new CGfxWrapRecorder;
    CGfxWrap::SetInstance(gfx_);
    CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
    CFntWrap::GetInstance()->LoadFont(5, "a.ttf", 20, 0);
    CGUITimer::Instance().SetClock(&clock_);
    Cartavel::Library::Init();
    core_ = new Cartavel::MapControlCore([this] { return seconds_; });
    MapControl::MapControlServices services;
    services.toWgs84 = [](const Cartavel::MarshalUnivCoord& c) { return Cartavel::CoordTriple{c.x, c.y, c.z}; };
    services.toLocal = services.toWgs84;
    services.currentSystem = [] { return CoordinateSystem(); };
    services.caption = [] { return std::wstring(L"Map"); };
    services.markers.centerCursor = &cursor_;
    services.markers.centerCursorSelected = &cursor_;
    services.markers.positionMarker = &cursor_;
    MapControl::OverlayStyles styles;
    styles.coord.font = styles.scale.font = styles.name.font = 5;
    root_.reset(new CGUICompositeObject(nullptr, 0, 0, 800, 480));
    control_ = new MapControl::MapControl(root_.get(), 0, 40, 800, 400, &render_, MapControl::AdoptCore(core_),
                                          services, styles, 6);
  }
  void TearDown() override {
    root_.reset();
    Cartavel::Library::Uninit();
    CGUITimer::Instance().SetClock(nullptr);
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
  }
  void ShowKind(int kind) {
    core_->GetLayersDrawingManagerPart().ApplyCoordSystem(
        Cartavel::CreateOuterCoordSystem(Cartavel::MarshalUnivCoord{kind, 0, 0, 0}));
  }
  bool Recorded(const std::vector<std::string>& calls, const std::string& prefix) const {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }

  ManualKitClock clock_;
  double seconds_ = 100.0;
  CGfxWrapRecorder* gfx_ = nullptr;
  CartavelTest::RecordingRender render_;
  CartavelTest::FakeImage cursor_{32, 16};
  Cartavel::MapControlCore* core_ = nullptr;
  std::unique_ptr<CGUICompositeObject> root_;
  MapControl::MapControl* control_ = nullptr;
};

TEST_F(MapControlTest, AFrameGoesThroughTheBackEndAndTheOverlayFollows) {
  ShowKind(2);
  EXPECT_EQ(control_->GetCore(), core_);
  EXPECT_EQ(L"Local", control_->GetCoordTextBuilder().GetCoordSystemName());

  ASSERT_TRUE(control_->DoDraw());
  EXPECT_TRUE(Recorded(render_.calls, "BeginFrame"));
  EXPECT_TRUE(Recorded(render_.calls, "SetImage image")) << "the centre cursor of the resources";
  EXPECT_TRUE(Recorded(render_.calls, "EndFrame"));
  // The name line at the top left of the control, which sits 40 pixels down.
  EXPECT_TRUE(Recorded(gfx_->GetCalls(), "Text 5 80 41 Map  [Local]"));
}

TEST_F(MapControlTest, AMapWithoutACoordinateKindDrawsWithoutTexts) {
  ShowKind(0);
  EXPECT_THROW(control_->GetCoordTextBuilder(), std::runtime_error);
  EXPECT_TRUE(control_->DoDraw()) << "the frame is still drawn";
  EXPECT_FALSE(Recorded(gfx_->GetCalls(), "Text"));
}

TEST_F(MapControlTest, TheCoreRunsTheKitTimerWhileItAnimates) {
  ShowKind(1);
  Cartavel::IController& controller = *control_->GetCore()->GetController();
  controller.SetTimerEnabled(true);
  ASSERT_EQ(0, controller.StartZoomIn().code);
  control_->DoDraw();
  ASSERT_TRUE(control_->IsTimerRunning());
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(control_, 30));
  EXPECT_EQ(1u, CGUITimer::Instance().GetNumberOfCallbacks());

  // A tick reaches the core only through the kit timer's clock.
  Cartavel::ViewState before{}, after{};
  control_->GetCore()->GetMapViewer()->GetViewState(before);
  seconds_ += 0.5;
  clock_.Advance(29);
  CGUITimer::Instance().Process();
  control_->GetCore()->GetMapViewer()->GetViewState(after);
  EXPECT_EQ(before.zoom, after.zoom) << "not due yet";
  clock_.Advance(1);
  CGUITimer::Instance().Process();
  control_->GetCore()->GetMapViewer()->GetViewState(after);
  EXPECT_NE(before.zoom, after.zoom) << "the tick moved the zoom on";

  // An invisible control lets the core rest.
  control_->SetInvisible(true);
  control_->GetCore()->GetMapViewer()->GetViewState(before);
  seconds_ += 0.5;
  clock_.Advance(30);
  CGUITimer::Instance().Process();
  control_->GetCore()->GetMapViewer()->GetViewState(after);
  EXPECT_EQ(before.zoom, after.zoom);
  control_->SetInvisible(false);

  ASSERT_EQ(0, controller.StopMotion().code);
  control_->DoDraw();
  EXPECT_FALSE(control_->IsTimerRunning());
  EXPECT_EQ(0u, CGUITimer::Instance().GetNumberOfCallbacks());
}

TEST_F(MapControlTest, DestroyingTheControlLeavesNoTimerEntry) {
  ShowKind(1);
  control_->GetCore()->GetController()->SetTimerEnabled(true);
  control_->GetCore()->GetController()->StartZoomIn();
  control_->DoDraw();
  ASSERT_TRUE(control_->IsTimerRunning());
  root_.reset();
  EXPECT_EQ(0u, CGUITimer::Instance().GetNumberOfCallbacks());
}

TEST_F(MapControlTest, AVariantIsTakenOnlyWhenItsStyleDiffers) {
  auto qx = std::make_shared<RecordingUi>(L"QX");
  control_->SetUi(qx);
  EXPECT_EQ((std::vector<std::string>{"Attach", "Rebuild"}), qx->calls);
  ASSERT_TRUE(qx->handle);
  EXPECT_EQ(control_, qx->handle->control);

  auto otherQx = std::make_shared<RecordingUi>(L"QX");
  control_->SetUi(otherQx);
  EXPECT_EQ(qx, control_->GetUi()) << "same style: the current variant stays";
  EXPECT_TRUE(otherQx->calls.empty());

  auto yq = std::make_shared<RecordingUi>(L"YQ");
  control_->SetUi(yq);
  EXPECT_EQ(yq, control_->GetUi());
  control_->SetUi(nullptr);
  EXPECT_EQ(nullptr, control_->GetUi());

  // A variant that outlives the control finds it gone instead of a dangling pointer.
  control_->SetUi(qx);
  const MapControl::MapControlHandlePtr handle = qx->handle;
  root_.reset();
  EXPECT_EQ(nullptr, handle->control);
}

TEST_F(MapControlTest, AutoScaleSilencesTheViewListenerOnEveryPath) {
  ShowKind(1);
  auto ui = std::make_shared<RecordingUi>(L"QX");
  control_->SetUi(ui);
  ui->calls.clear();

  std::wstring mode = L"AutoFit";
  bool failRead = false;
  MapControl::MapControlSettingsAdapter adapter(*control_, [&](const std::string& id) {
    EXPECT_EQ("Stng/Maps/Draw/AutoScale", id);
    if (failRead) throw std::runtime_error("settings unreadable");
    return mode;
  });
  Cartavel::IMapViewer& viewer = *control_->GetCore()->GetMapViewer();
  const auto width = [&viewer] {
    double size[3] = {};
    return viewer.GetVisibleSize(size)[0];
  };
  Dll::Result result = Dll::Result::Success();
  viewer.SetVisibleWidth(result, 0.001);
  const double narrow = width();
  adapter.ApplyAutoScale();
  EXPECT_EQ((std::vector<std::string>{"Silence", "Listen"}), ui->calls);
  EXPECT_NE(narrow, width()) << "AutoFit fits the view";

  mode = L"NoFit";
  viewer.SetVisibleWidth(result, 0.001);
  adapter.ApplyAutoScale();
  EXPECT_DOUBLE_EQ(narrow, width()) << "other modes leave the view";
  mode = L"AutoFit";

  ui->calls.clear();
  failRead = true;
  EXPECT_THROW(adapter.ApplyAutoScale(), std::runtime_error);
  EXPECT_EQ((std::vector<std::string>{"Silence", "Listen"}), ui->calls) << "listening again after the failure";

  control_->SetUi(nullptr);
  failRead = false;
  mode = L"NoFit";
  EXPECT_NO_THROW(adapter.ApplyAutoScale()) << "no variant yet";
}

TEST_F(MapControlTest, ApplyAllCarriesTheSettingsIntoTheCore) {
  ShowKind(1);
  auto ui = std::make_shared<RecordingUi>(L"QX");
  control_->SetUi(ui);
  Cartavel::ShapeId layerId{};
  layerId.bytes[0] = 7;
  Cartavel::ILayer* layer = control_->GetCore()->GetLayersDrawingManager()->GetStandardVectorLayersManager()->AddLayer(layerId);
  ASSERT_NE(nullptr, layer);

  const std::string debug = "Stng/Maps/Draw/DebugParameters/";
  std::map<std::string, std::wstring> values = {
      {"Stng/Maps/Draw/AutoScale", L"NoFit"},
      {"Stng/Maps/Draw/ViewAttributes/IsShowPointNames", L"on"},
      {"Stng/Maps/Draw/ViewAttributes/IsShowCode", L"on"},
      {"Stng/Maps/Draw/SnapToPoints", L"25"},
      {debug + "IsRedrawForced", L"on"},
      {debug + "AvgTimeSpan", L"10"},
      {debug + "OverridedZoomValue", L"18001410"},
      {debug + "LodShiftThreashold", L"100"},
  };
  MapControl::MapControlSettingsAdapter adapter(*control_, [&values](const std::string& id) {
    const auto found = values.find(id);
    return found == values.end() ? std::wstring(L"off") : found->second;
  });
  ui->calls.clear();
  adapter.ApplyAll();
  EXPECT_EQ((std::vector<std::string>{"Silence", "Listen", "Show"}), ui->calls);

  const auto* attributes = dynamic_cast<Cartavel::LayerAttributes*>(layer->GetAttributes());
  ASSERT_NE(nullptr, attributes);
  EXPECT_TRUE(attributes->IsOn(Cartavel::LayerAttributes::Names));
  EXPECT_TRUE(attributes->IsOn(Cartavel::LayerAttributes::Code));
  EXPECT_FALSE(attributes->IsOn(Cartavel::LayerAttributes::Symbols));
  EXPECT_DOUBLE_EQ(25.0, control_->GetCore()->GetLayersDrawingManager()->GetSnapRadius());

  const Cartavel::RenderSettings& settings = *control_->GetCore()->GetRenderConfig()->GetSettings();
  EXPECT_EQ(1, settings.IsRedrawForced);
  EXPECT_EQ(0, settings.ShowDebugInfo);
  EXPECT_FLOAT_EQ(10.0f, settings.AvgTimeSpan);
  EXPECT_FLOAT_EQ(18001410.0f, settings.OverridedZoomValue);

  // A snap radius that is not a number reads as the largest int.
  values["Stng/Maps/Draw/SnapToPoints"] = L"25px";
  adapter.ApplyAll();
  EXPECT_DOUBLE_EQ(static_cast<double>(INT_MAX), control_->GetCore()->GetLayersDrawingManager()->GetSnapRadius());
}

}  // namespace
