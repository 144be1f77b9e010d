// The map control in a kit tree over the renderer's own core, drawing to its recording back end.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "CoordSystems.h"
#include "Layer.h"
#include "LayersDrawingManager.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Timers/IKitClock.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "Library.h"
#include "MapControl/Control/LayerIconButton.h"
#include "MapControl/Control/MapControl.h"
#include "MapControl/Control/MapControlSettingsAdapter.h"
#include "MapControlCore.h"
#include "RecordingRender.h"
#include "RenderConfig.h"
#include "MapControl/Control/MapMarkerImages.h"
#include "MapControl/Render/tests/RendererInProgramFolder.h"
#include "MapControl/Render/CartavelLibrary.h"
#include "MapViewer.h"
#include "Controller.h"
#include "Settings/Objects/SettingObject.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "CoGoManager.h"
#include "Localization/Translate.h"
#include "Coordinates/CoordPoint.h"
#include "MapAccess/IdentifierForms.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

// A UI variant that writes down how the control builds it; what the settings adapter asks of it
// shows on its view listener and its one layer button.
class RecordingUi : public MapControl::MapControlUiBase {
 public:
  // SetUp registers a 20 by 20 image under this id, so the button column built from it has an
  // image of known size to work with.
  static constexpr int kImage = 4711;
  explicit RecordingUi(std::wstring style) : style_(std::move(style)) {}
  void AssignCommands() override { calls.push_back("AssignCommands"); }
  // Builds one button on the left edge and hides it at once. Shown() can then turn true only after
  // someone else reveals the button, which is how ApplyAllCarriesTheSettingsIntoTheCore sees the
  // adapter at work.
  void CreateButtons() override {
    calls.push_back("CreateButtons");
    SetCounts(1, 0);
    CreateButtonColumn(Edge::Left, 0, 0, kImage, 1, true, 0);
    Buttons().front()->SetInvisible(true);
  }
  // The four command factories return empty pointers: the tests look at construction, listening
  // and visibility and never press a button.
  CGUICommandPtr CreateLayerCommand(int) override { return {}; }
  Commands::BasicCommandPtr CreateFitAllCommand() override { return {}; }
  Commands::BasicCommandPtr CreateZoomOneToOneCommand() override { return {}; }
  Commands::BasicCommandPtr CreateDisableAutoFitCommand() override { return {}; }
  std::wstring GetStyleName() const override { return style_; }

  // Asks the viewer's changed event whether this object is registered under its key. The handle is
  // empty until SetUi attaches the variant, and its control becomes null once the control is
  // destroyed; both cases answer false instead of reaching through a null pointer.
  bool Listening() const {
    const MapControl::MapControlHandlePtr& handle = GetHandle();
    return handle && handle->control &&
           handle->control->GetCore()->GetMapViewer()->GetChangedEvent()->IsSubscribed(EventHandling::KeyOf(this));
  }
  // The empty check guards front(): before CreateButtons has run there is no button, and the
  // answer is false.
  bool Shown() const { return !Buttons().empty() && !Buttons().front()->IsInvisible(); }

  // Keeps the order of the calls as well as their presence, because a test compares the whole
  // vector.
  std::vector<std::string> calls;

 private:
  std::wstring style_;
};

// Puts one control, 800 by 400 at y = 40, into an 800 by 480 root and swaps the graphics, fonts,
// renderer and both time sources for ones the test drives. The control is reached through control_
// and its core through core_; both are plain pointers that go stale as soon as root_ is reset.
class MapControlTest : public ::testing::Test {
 protected:
  // The order matters: the recorders and the timer clock are installed before the control is
  // built, so that whatever it asks of these singletons during construction already reaches the
  // test versions.
  void SetUp() override {
    // Handed to CGfxWrap on the next lines and released by DeleteInstance in TearDown, so the
    // fixture must not delete it.
    gfx_ = new CGfxWrapRecorder;
    gfx_->SetImageSize(ImageResource_t{RecordingUi::kImage}, 20, 20);
    CGfxWrap::SetInstance(gfx_);
    // The font recorder is given the graphics recorder, so drawn text lands in the same call list
    // that the tests read through gfx_.
    CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
    // Id 5 is the font that all overlay styles below name; it has to be loaded before the overlay
    // draws with it.
    CFntWrap::GetInstance()->LoadFont(FontResource_t{5}, "a.ttf", 20, 0);
    CGUITimer::Instance().SetClock(&clock_);
    Cartavel::Library::Init();
    // The core reads its time from seconds_, while the kit timer reads clock_. The two are
    // independent, so a test that wants an animation step has to move both.
    core_ = new Cartavel::MapControlCore([this] { return seconds_; });
    MapControl::MapControlServices services;
    // Both conversions hand the three coordinates through unchanged, so positions in the tests
    // need no projection arithmetic.
    services.toWgs84 = [](const Cartavel::MarshalUnivCoord& c) { return Cartavel::CoordTriple{c.x, c.y, c.z}; };
    services.toLocal = services.toWgs84;
    services.currentSystem = [] { return CoordinateSystem(); };
    services.caption = [] { return std::wstring(L"Map"); };
    services.markers.centerCursor = &cursor_;
    services.markers.centerCursorSelected = &cursor_;
    services.markers.positionMarker = &cursor_;
    MapControl::OverlayStyles styles;
    styles.coord.font = styles.scale.font = styles.name.font = FontResource_t{5};
    // The root owns the controls created under it: resetting it destroys them, which several tests
    // use to end the control's life early.
    root_.reset(new CGUICompositeObject(nullptr, 0, 0, 800, 480));
    control_ = new MapControl::MapControl(root_.get(), 0, 40, 800, 400, &render_, MapControl::AdoptCore(core_),
                                          services, styles, 6);
  }
  // The root goes first, so the control is destroyed while the library, the timer and the graphics
  // and font instances it may still use exist. A second reset of a root that a test has already
  // reset does nothing.
  void TearDown() override {
    root_.reset();
    Cartavel::Library::Uninit();
    // The timer is a singleton that outlives the fixture, while clock_ is a member of it; without
    // this the timer would keep a dangling clock.
    CGUITimer::Instance().SetClock(nullptr);
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
  }
  // The background's system, as the host sets it, applied. The none system cannot say what the
  // view clamps: applying it fails, and the map shows it all the same.
  void ShowKind(int kind) {
    // Kind 2 gives the system name "Local" in the first test, and kind 0 leaves the control
    // without a coordinate text builder. The system is set before it is applied, and stays set
    // when applying throws.
    core_->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{kind, {}});
    if (kind == 0) EXPECT_THROW(core_->GetLayersDrawingManagerPart().ApplyCoordSystem(), std::runtime_error);
    else core_->GetLayersDrawingManagerPart().ApplyCoordSystem();
  }
  // rfind with position 0 can match only at the start, so this is a starts-with test. "Text" finds
  // a text call with whatever arguments, while a longer prefix also pins the leading arguments.
  bool Recorded(const std::vector<std::string>& calls, const std::string& prefix) const {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }

  ManualKitClock clock_;
  double seconds_ = 100.0;
  CGfxWrapRecorder* gfx_ = nullptr;
  // The control gets the address of this back end, as it does of cursor_, so both must outlive it;
  // TearDown ensures that by resetting the root first.
  CartavelTest::RecordingRender render_;
  CartavelTest::RecordingRender spareRender_;  // for a second control in the same tree
  CartavelTest::FakeImage cursor_{32, 16};
  // Handed to the control through AdoptCore and never deleted here. It is kept to reach parts of
  // the core that the control's interface does not offer.
  Cartavel::MapControlCore* core_ = nullptr;
  std::unique_ptr<CGUICompositeObject> root_;
  MapControl::MapControl* control_ = nullptr;
};

TEST_F(MapControlTest, AFrameGoesThroughTheBackEndAndTheOverlayFollows) {
  ShowKind(2);
  EXPECT_EQ(control_->GetCore(), core_);
  EXPECT_EQ(L"Local", control_->GetCoordTextBuilder().GetCoordSystemName());

  ASSERT_TRUE(control_->DoDraw());
  // Two recorders are read here: render_ for the frame the core draws, gfx_ for the overlay text
  // that the kit draws on top.
  EXPECT_TRUE(Recorded(render_.calls, "BeginFrame"));
  EXPECT_TRUE(Recorded(render_.calls, "SetImage image")) << "the centre cursor of the resources";
  EXPECT_TRUE(Recorded(render_.calls, "EndFrame"));
  // The name line at the top left of the control, which sits 40 pixels down.
  EXPECT_TRUE(Recorded(gfx_->GetCalls(), "Text 5 80 41 Map  [Local]"));
}

TEST_F(MapControlTest, AMapWithoutACoordinateKindDrawsWithoutTexts) {
  ShowKind(0);
  // The builder throws when there is no coordinate kind. The draw below meets the same state, yet
  // must return true and merely leave the overlay texts out.
  EXPECT_THROW(control_->GetCoordTextBuilder(), std::runtime_error);
  EXPECT_TRUE(control_->DoDraw()) << "the frame is still drawn";
  EXPECT_FALSE(Recorded(gfx_->GetCalls(), "Text"));
}

TEST_F(MapControlTest, TheCoreRunsTheKitTimerWhileItAnimates) {
  ShowKind(1);
  Cartavel::IController& controller = *control_->GetCore()->GetController();
  controller.SetTimerEnabled(true);
  ASSERT_EQ(0, controller.StartZoomIn().code);
  // The timer state is looked at after a draw, both when a motion starts and when it stops; the
  // draws here and at the end of the test are part of the sequence.
  control_->DoDraw();
  ASSERT_TRUE(control_->IsTimerRunning());
  // The entry is registered with an interval of 30, which is why advancing the clock by 29 below
  // is not enough and one more makes the tick due.
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(control_, 30));
  EXPECT_EQ(1u, CGUITimer::Instance().GetNumberOfCallbacks());

  // A tick reaches the core only through the kit timer's clock.
  Cartavel::ViewState before{}, after{};
  control_->GetCore()->GetMapViewer()->GetViewState(before);
  // The core's time moves on before the early check. Otherwise an unchanged zoom would prove
  // nothing, since a tick without elapsed time would not move it either.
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
  // Both clocks advance by as much as a tick needs, so an unchanged zoom can be put down to the
  // control being invisible.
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

TEST_F(MapControlTest, TheControllerIsActiveExactlyWhileTheControlIsVisible) {
  ShowKind(1);
  Cartavel::IController& controller = *control_->GetCore()->GetController();
  EXPECT_TRUE(controller.IsTimerEnabled()) << "a shown control lets its core animate from the start";
  // Nobody else allows the timer: a motion on a fresh control must run it by itself.
  ASSERT_EQ(0, controller.StartZoomIn().code);
  // The test never calls SetTimerEnabled, so a running timer here shows that the control allowed
  // it on its own.
  control_->DoDraw();
  EXPECT_TRUE(control_->IsTimerRunning());
  ASSERT_EQ(0, controller.StopMotion().code);
  control_->DoDraw();

  control_->SetInvisible(true);
  EXPECT_FALSE(controller.IsTimerEnabled());
  control_->SetInvisible(false);
  EXPECT_TRUE(controller.IsTimerEnabled());
  // Hiding the parent takes a different route from hiding the control itself, but must reach the
  // controller in the same way, and showing the parent must undo it.
  root_->SetInvisibleDeep(true);
  EXPECT_FALSE(controller.IsTimerEnabled()) << "hidden with its parent";
  root_->SetInvisibleDeep(false);
  EXPECT_TRUE(controller.IsTimerEnabled());
}

TEST_F(MapControlTest, TheCoreTranslatesThroughTheProgramWhenGivenNoTranslator) {
  const Cartavel::HostRecord& host = core_->GetRenderConfigPart().GetHost();
  ASSERT_NE(nullptr, host.textProvider) << "line labels would never be translated";
  Dll::ITString<wchar_t>* text = host.textProvider->Translate(L"P = %1%", L"Map Screen");
  ASSERT_NE(nullptr, text);
  // The expected text comes from the program's own translation of the same two arguments, so the
  // test holds whatever language is active.
  EXPECT_EQ(Localization::TranslateToWString(L"P = %1%", L"Map Screen"), text->GetString());
  // The string came out of the provider as a raw interface pointer and is given back through
  // Release, after its text has been compared.
  text->Release();
}

TEST_F(MapControlTest, DestroyingTheControlLeavesNoTimerEntry) {
  ShowKind(1);
  control_->GetCore()->GetController()->SetTimerEnabled(true);
  control_->GetCore()->GetController()->StartZoomIn();
  control_->DoDraw();
  ASSERT_TRUE(control_->IsTimerRunning());
  // The control dies while its timer entry is active. An entry left behind would make the timer
  // call a destroyed object; from here on control_ must not be used, so the test asks the timer
  // only.
  root_.reset();
  EXPECT_EQ(0u, CGUITimer::Instance().GetNumberOfCallbacks());
}

TEST_F(MapControlTest, AVariantIsTakenOnlyWhenItsStyleDiffers) {
  auto qx = std::make_shared<RecordingUi>(L"QX");
  control_->SetUi(qx);
  // The buttons have to exist before commands can be assigned to them, so the order in this vector
  // is part of the expectation.
  EXPECT_EQ((std::vector<std::string>{"CreateButtons", "AssignCommands"}), qx->calls);
  ASSERT_TRUE(qx->GetHandle());
  EXPECT_EQ(control_, qx->GetHandle()->control);
  EXPECT_TRUE(qx->Listening()) << "attached, the variant hears the view";

  // A different object with the same style name: the comparison goes by GetStyleName and not by
  // pointer, and the rejected variant is not even built.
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
  // The handle is copied before the control goes. It is shared, and the control clears the pointer
  // inside it, which each holder of the handle then sees.
  const MapControl::MapControlHandlePtr handle = qx->GetHandle();
  root_.reset();
  EXPECT_EQ(nullptr, handle->control);
}

TEST_F(MapControlTest, AutoScaleSilencesTheViewListenerWhileItApplies) {
  ShowKind(1);
  auto ui = std::make_shared<RecordingUi>(L"QX");
  control_->SetUi(ui);

  std::wstring mode = L"AutoFit";
  bool failRead = false;
  std::vector<bool> heard;
  // The reader doubles as a probe: the adapter reads the setting in the middle of ApplyAutoScale,
  // so each read notes whether the variant is subscribed at that moment. The note is taken before
  // the optional throw, so failed reads count too.
  MapControl::MapControlSettingsAdapter adapter(*control_, [&](const std::string& id) {
    EXPECT_EQ("Stng/Maps/Draw/AutoScale", id);
    heard.push_back(ui->Listening());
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
  // The width is read back from the viewer instead of taken as 0.001, so later comparisons hold
  // even if the viewer adjusts what it is given.
  const double narrow = width();
  adapter.ApplyAutoScale();
  // Compared with a vector of the same length holding only false, so the number of reads is left
  // open. The check after it rules out zero reads, with which this one would pass for nothing.
  EXPECT_EQ(std::vector<bool>(heard.size(), false), heard) << "silenced while the mode is applied";
  EXPECT_FALSE(heard.empty());
  EXPECT_TRUE(ui->Listening());
  EXPECT_NE(narrow, width()) << "AutoFit fits the view";

  mode = L"NoFit";
  // The fit above has changed the width, so it is made narrow again; otherwise there would be no
  // telling whether NoFit leaves the view alone.
  viewer.SetVisibleWidth(result, 0.001);
  adapter.ApplyAutoScale();
  EXPECT_DOUBLE_EQ(narrow, width()) << "other modes leave the view";
  mode = L"AutoFit";

  failRead = true;
  EXPECT_THROW(adapter.ApplyAutoScale(), std::runtime_error);
  EXPECT_FALSE(ui->Listening()) << "a failed step leaves the listener off";

  control_->SetUi(nullptr);
  failRead = false;
  mode = L"NoFit";
  EXPECT_NO_THROW(adapter.ApplyAutoScale()) << "no variant yet";
}

// The fit centres the view; what ends under the centre cross is selected as after a centring.
TEST_F(MapControlTest, AnAutoFitSelectsThePointUnderTheCentre) {
  ShowKind(2);
  Cartavel::ILayersDrawingManager& layers = *control_->GetCore()->GetLayersDrawingManager();
  const double radius = 10.0;
  layers.SetSnapRadius(&radius);
  Cartavel::ShapeId layerId{};
  layerId.bytes[0] = 9;
  Cartavel::ILayer* layer = layers.GetStandardVectorLayersManager()->AddLayer(layerId);
  ASSERT_NE(nullptr, layer);
  Dll::Result r = Dll::Result::Success();
  ASSERT_EQ(0, layer->SetOuterCoordSystem(r, Cartavel::CoordSystemInfo{Cartavel::CoordKind::Local, {}}).code);
  ASSERT_EQ(0, layer->SetVisible(r, true).code);
  // Only the first byte of the shape id is set, which is enough to tell the three points of this
  // test apart.
  const auto add = [layer](double x, double y, std::uint8_t id) {
    Cartavel::ShapeId shapeId{};
    shapeId.bytes[0] = id;
    Cartavel::MarshalPointData p{{Cartavel::CoordKind::Local, x, y, 0}, shapeId, L"p", L'*', L"", 0, 0, 0};
    ASSERT_NE(nullptr, layer->AddPoint(p));
  };
  // The id starts out zeroed and the points use 1, 2 and 3, so a result of 0 means that nothing is
  // selected.
  const auto selected = [&layers] {
    Cartavel::ShapeId id{};
    layers.GetSelectedShapeId(&id);
    return static_cast<int>(id.bytes[0]);
  };

  std::wstring mode = L"NoFit";
  MapControl::MapControlSettingsAdapter adapter(*control_, [&](const std::string&) { return mode; });
  // The renderer's screen positions count from a viewport at the top of the window, where the map
  // screens place their control; the next frame takes the control's new place as the viewport.
  control_->SetRelRect(CGUIRect(0, 0, 800, 400));
  ASSERT_TRUE(control_->DoDraw());
  // Two points either side of the middle: the fit lands between them, with nothing to select.
  add(0, 0, 1);
  // The y values 0 and 20 have their middle at 10, where no point lies yet.
  add(0, 20, 3);
  mode = L"AutoFit";
  adapter.ApplyAutoScale();
  EXPECT_EQ(0, selected()) << "no point under the centre: the selection stays empty";

  // The middle point of an even row sits exactly under the fitted centre.
  add(0, 10, 2);
  // Applied once without fitting while the point is already there, to show that the selection
  // comes from the fit and not from adding the point.
  mode = L"NoFit";
  adapter.ApplyAutoScale();
  EXPECT_EQ(0, selected()) << "without fitting nothing is snapped";
  mode = L"AutoFit";
  adapter.ApplyAutoScale();
  EXPECT_EQ(2, selected());

  // A selected point anchors the fit, so the snap keeps it.
  Cartavel::ShapeId first{};
  first.bytes[0] = 1;
  // Point 1 lies at the end of the row, not in its middle. Had the selection no influence on the
  // fit, the result below would be 2 again, as in the step before.
  ASSERT_EQ(0, layers.SelectShapeById(r, &first).code);
  adapter.ApplyAutoScale();
  EXPECT_EQ(1, selected());
}

TEST_F(MapControlTest, ApplyAllCarriesTheSettingsIntoTheCore) {
  ShowKind(1);
  auto ui = std::make_shared<RecordingUi>(L"QX");
  control_->SetUi(ui);
  Cartavel::ShapeId layerId{};
  layerId.bytes[0] = 7;
  // The layer is added before the settings are applied, so that it is there to receive the view
  // attributes.
  Cartavel::ILayer* layer = control_->GetCore()->GetLayersDrawingManager()->GetStandardVectorLayersManager()->AddLayer(layerId);
  ASSERT_NE(nullptr, layer);

  const std::string debug = "Stng/Maps/Draw/DebugParameters/";
  // Ids that are not listed here read as "off" through the adapter's reader below. That is why
  // Symbols and ShowDebugInfo are expected to be off without having an entry.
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
  ASSERT_FALSE(ui->Shown());
  adapter.ApplyAll();
  EXPECT_TRUE(ui->Listening());
  EXPECT_TRUE(ui->Shown()) << "the layer buttons are shown";

  // The interface is cast down to the concrete attributes in order to query single flags; the cast
  // yields null if the layer holds another implementation.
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
  // Between 2^24 = 16777216 and 2^25 a float can hold only even whole numbers. 18001410 is even,
  // so the setting survives the conversion unharmed.
  EXPECT_FLOAT_EQ(18001410.0f, settings.OverridedZoomValue);

  // The four presentation values are read as floats: one beyond the float range is no number.
  const Cartavel::GeomertyQuadTree& tree = core_->GetLayersDrawingManagerPart().GetQuadTree();
  // The reader holds the map by reference, so entries changed here are seen by the next ApplyAll
  // without building a new adapter.
  values[debug + "DesiredBasicPresentationQuadSizeAbs"] = L"20.0";
  // The largest float is about 3.4e38, so 1e40 does not fit; the expected result is NaN rather
  // than infinity or a clamped value.
  values[debug + "MovingModeQuadSizeMultiplier"] = L"1e40";
  adapter.ApplyAll();
  EXPECT_FLOAT_EQ(20.0f, tree.quadSizes.desiredBasicPresentationQuadSizeAbs);
  EXPECT_TRUE(std::isnan(tree.quadSizes.movingModeQuadSizeMultiplier)) << tree.quadSizes.movingModeQuadSizeMultiplier;

  // A snap radius that is not a number reads as the largest int.
  for (const wchar_t* text : {L"25px", L"25.5", L" 25"}) {
    values["Stng/Maps/Draw/SnapToPoints"] = text;
    adapter.ApplyAll();
    EXPECT_DOUBLE_EQ(static_cast<double>(INT_MAX), control_->GetCore()->GetLayersDrawingManager()->GetSnapRadius())
        << std::wstring(text).size();
  }
}


// The observer registry of the settings model, as far as the adapter uses it.
class RecordingObservers : public Settings::IObserverHandler {
 public:
  // Holds one observer per id, a later one replacing an earlier one. That suffices for a single
  // adapter.
  void Subscribe(const std::string& id, Settings::IObjectObserver* observer) override { subscribed[id] = observer; }
  void UnsubscribeAll(Settings::IObjectObserver*) override {}
  // An entry is erased only when it belongs to the observer that asks, so one observer cannot
  // remove another's subscription.
  void Unsubscribe(const std::string& id, Settings::IObjectObserver* observer) override {
    if (subscribed[id] == observer) subscribed.erase(id);
  }
  std::map<std::string, Settings::IObjectObserver*> subscribed;
};

TEST_F(MapControlTest, AutoScaleModesFollowTheSettingWhileTheAdapterLives) {
  ShowKind(1);
  std::wstring mode = L"OneToOne";
  RecordingObservers observers;
  Cartavel::IMapViewer& viewer = *control_->GetCore()->GetMapViewer();
  const auto width = [&viewer] {
    double size[3] = {};
    return viewer.GetVisibleSize(size)[0];
  };
  Dll::Result result = Dll::Result::Success();
  {
    // The inner block ends the adapter's life before the final check. The registry is declared
    // outside it, because the adapter still unsubscribes there while it is being destroyed. The
    // other tests pass no registry and call the adapter directly.
    MapControl::MapControlSettingsAdapter adapter(
        *control_, [&mode](const std::string&) { return mode; }, &observers);
    ASSERT_EQ(&adapter, observers.subscribed["Stng/Maps/Draw/AutoScale"]);

    Settings::SettingObject other;
    // OnChanged goes by the id of the object it is given, so a foreign id must leave the width at
    // 0.25 even though the mode is OneToOne.
    other.SetId("Stng/Maps/Draw/SnapToPoints");
    viewer.SetVisibleWidth(result, 0.25);
    adapter.OnChanged(&other);
    EXPECT_DOUBLE_EQ(0.25, width()) << "other settings are not the adapter's";

    Settings::SettingObject autoScale;
    autoScale.SetId("Stng/Maps/Draw/AutoScale");
    adapter.OnChanged(&autoScale);
    const double applied = width();
    EXPECT_NE(0.25, applied);
    // The builder's scale is sent through the viewer as well, and the two resulting widths are
    // compared. Whatever the viewer does to a width then affects both sides alike.
    viewer.SetVisibleWidth(result, control_->GetCoordTextBuilder().GetOneToOneScale());
    EXPECT_DOUBLE_EQ(applied, width()) << "the builder's one-to-one scale";

    mode = L"NoFit";
    viewer.SetVisibleWidth(result, 0.25);
    adapter.OnChanged(&autoScale);
    EXPECT_DOUBLE_EQ(0.25, width()) << "NoFit only turns fitting off";

    // A failure reaches the writer of the setting, and the map's log has no line of it.
    mode = L"AutoFit";
    // Taking the coordinate kind away makes the AutoFit mode fail. The exception must pass through
    // OnChanged uncaught, and the log capture is opened before the call so that it would see a
    // line written on the way.
    ShowKind(0);
    const TestSupport::LogCapture mapLog(Util::LogMapScreen);
    EXPECT_THROW(adapter.OnChanged(&autoScale), std::domain_error);
    EXPECT_EQ(std::wstring::npos, mapLog.Text().find(L"auto-scale")) << mapLog.Text();
  }
  EXPECT_TRUE(observers.subscribed.empty()) << "unsubscribed at destruction";
}

TEST_F(MapControlTest, CursorMotionStepsInPixelsOrMetres) {
  ShowKind(1);
  std::wstring motion;
  MapControl::MapControlSettingsAdapter adapter(*control_, [&motion](const std::string& id) {
    return id == "Stng/Common/MapDraw/CursorMotion" ? motion : std::wstring(L"off");
  });
  Cartavel::MapViewer& viewer = core_->GetMapViewerPart();
  // Performs one step to the right and turns the shift of the centre from map units into pixels by
  // multiplying with the pixels per unit, so that settings in pixels can be compared directly.
  const auto stepInPixels = [&] {
    const double before = viewer.GetCenterPoint().x;
    EXPECT_EQ(0, core_->GetController()->StepRight().code);
    return (viewer.GetCenterPoint().x - before) * viewer.GetPixelsPerUnit();
  };
  // Negative values are pixels; a text that is not a number steps one pixel, never by NaN.
  for (const auto& row : std::vector<std::pair<std::wstring, double>>{{L"-5", 5}, {L"-100", 100}, {L"abc", 1}}) {
    motion = row.first;
    adapter.ApplyAll();
    EXPECT_NEAR(row.second, stepInPixels(), 1e-6) << std::string(row.first.begin(), row.first.end());
  }
  // Zero and above are metres on the ground: 50 m is not 50 pixels here.
  motion = L"50";
  adapter.ApplyAll();
  const double metres = stepInPixels();
  EXPECT_TRUE(std::isfinite(metres));
  // The metre step depends on the scale of the view, so no exact number is expected, just a finite
  // one that differs from 50 pixels by more than one.
  EXPECT_GT(std::abs(metres - 50.0), 1.0);
}

TEST_F(MapControlTest, ForcedRedrawsInvalidateTheWholeScreen) {
  ShowKind(1);
  // Value-initialised, so IsRedrawForced starts at 0 and the first half of the test runs without
  // forcing.
  Cartavel::RenderSettings settings{};
  ASSERT_EQ(0, control_->GetCore()->GetRenderConfig()->ApplySettings(settings).code);
  // An empty redraw comes first, so that the invalidated area read afterwards stems from the
  // motion and not from setting up. The same pair is repeated before the second half.
  gfx_->BeginRedraw();
  gfx_->EndRedraw();
  control_->GetCore()->GetController()->StartZoomIn();
  EXPECT_TRUE(gfx_->HasInvalidatedArea());
  EXPECT_EQ(40.0f, gfx_->GetInvalidatedRect().y1) << "the control's area only";

  settings.IsRedrawForced = 1;
  ASSERT_EQ(0, control_->GetCore()->GetRenderConfig()->ApplySettings(settings).code);
  gfx_->BeginRedraw();
  gfx_->EndRedraw();
  control_->GetCore()->GetController()->StartZoomOut();
  // The control starts at y = 40, so a top edge of 0 can come only from an area larger than the
  // control.
  EXPECT_EQ(0.0f, gfx_->GetInvalidatedRect().y1) << "the whole screen";
}

TEST_F(MapControlTest, AFailedDrawIsReportedAndTheNextDrawTriesAgain) {
  std::vector<std::string> reported;
  int stopped = 0;
  MapControl::MapControlServices services;
  services.currentSystem = [] { return CoordinateSystem(); };
  // Picks how the caption behaves: 0 returns a text, 1 throws a standard exception and 2 throws an
  // int, which a handler for std::exception does not catch.
  int failCaption = 0;
  services.caption = [&failCaption] {
    if (failCaption == 1) throw std::runtime_error("caption unavailable");
    if (failCaption == 2) throw 42;
    return std::wstring(L"Map");
  };
  std::vector<int> stoppedAtReport;
  services.reportFailure = [&](const std::exception& e) {
    reported.push_back(e.what());
    // Notes how many stop calls had come by the time of each report. The expected {1, 2} puts the
    // stop call before its report; the reverse order would give {0, 1}.
    stoppedAtReport.push_back(stopped);
  };
  services.onFailure = [&stopped] { ++stopped; };
  const std::string dump = ::testing::TempDir() + "map-control-dump.txt";
  // A dump left over from an earlier run could satisfy the searches below, so it is removed first.
  std::remove(dump.c_str());
  ThreadStatistics::SetDumpFileName(dump);
  services.markerImages = std::make_shared<MapControl::MapMarkerImages>();
  services.toWgs84 = [](const Cartavel::MarshalUnivCoord& c) { return Cartavel::CoordTriple{c.x, c.y, c.z}; };
  services.toLocal = services.toWgs84;
  auto* core = new Cartavel::MapControlCore([] { return 1.0; });
  MapControl::OverlayStyles styles;
  styles.coord.font = styles.scale.font = styles.name.font = FontResource_t{5};
  // A second control under the same root, with its own core, back end and failing services. The
  // fixture's control stays untouched, and the root takes care of destroying both.
  auto* control = new MapControl::MapControl(root_.get(), 0, 0, 800, 480, &spareRender_, MapControl::AdoptCore(core),
                                             services, styles, 7);
  // ShowKind works on the fixture's core_, so the system of this second core is set and applied by
  // hand.
  core->GetBackgroundQuadRoot()->SetCoordSystem(Cartavel::CoordSystemInfo{1, {}});
  core->GetLayersDrawingManagerPart().ApplyCoordSystem();
  // The marker images are the control's own, the fonts those of the resource tables.
  const Cartavel::ResourceRecord record = services.markerImages->Record();
  EXPECT_NE(nullptr, record.rawDataIcon);
  EXPECT_NE(record.rawDataIcon, record.positionMarker);
  EXPECT_EQ(100, record.symbolFont);
  EXPECT_EQ(52, record.labelFont);
  EXPECT_EQ(62, record.statisticsFont);

  // A frame whose overlay fails: reported, the map screen told, the kit gets false; and again.
  // The dump carries the reason; the control writes no line of its own for it.
  const TestSupport::LogCapture mapLog(Util::LogMapScreen);
  failCaption = 1;
  EXPECT_FALSE(control->DoDraw());
  ASSERT_EQ(1u, reported.size());
  EXPECT_EQ("caption unavailable", reported[0]);
  EXPECT_EQ(1, stopped);
  failCaption = 2;
  EXPECT_FALSE(control->DoDraw());
  ASSERT_EQ(2u, reported.size());
  // The callback takes a std::exception, so the thrown int arrives as one that carries this fixed
  // text.
  EXPECT_EQ("Unknown exception", reported[1]);
  // The map screen is told before each report; each failure's reason heads a statistics dump.
  EXPECT_EQ((std::vector<int>{1, 2}), stoppedAtReport);
  // The dump name is set through a static call and would otherwise carry over into the tests that
  // follow.
  ThreadStatistics::SetDumpFileName("");
  std::ifstream in(dump);
  // The extra parentheses around the first argument keep this line from being parsed as a function
  // declaration.
  const std::string dumped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Both reasons are looked for in the same file, so the second failure has to add to the dump and
  // not replace the first.
  EXPECT_NE(std::string::npos, dumped.find("Unhandled exception: caption unavailable")) << dumped;
  EXPECT_NE(std::string::npos, dumped.find("Unhandled unknown exception.")) << dumped;
  EXPECT_EQ(std::wstring::npos, mapLog.Text().find(L"Map control")) << std::string(mapLog.Text().begin(), mapLog.Text().end());
  failCaption = 0;
  // A failure must leave no lasting state: the same control draws again as soon as the caption
  // works, and the number of reports stays at two.
  EXPECT_TRUE(control->DoDraw());
  ASSERT_EQ(2u, reported.size()) << reported.back();
}


TEST_F(MapControlTest, InTheCoGoModeTheSelectionIsPreviewedInsteadOfTheAutoScaleMode) {
  ShowKind(1);
  int autoScaleReads = 0;
  // Counts the reads of the auto-scale mode, since a mode that is read but not applied cannot be
  // told from the view alone.
  MapControl::MapControlSettingsAdapter adapter(*control_, [&autoScaleReads](const std::string& id) {
    if (id == "Stng/Maps/Draw/AutoScale") {
      ++autoScaleReads;
      return std::wstring(L"OneToOne");
    }
    return std::wstring(L"off");
  });
  const auto point = [](const std::wstring& name, double lat, double lon, const std::wstring& key) {
    MapControl::NamedPoint p;
    p.name = name;
    p.coordinate.SetLatitude(lat).SetLongitude(lon).SetHeight(100);
    p.coordinate.Keys = {key, L"$"};
    return p;
  };
  MapControl::MapSelection selection;
  selection.taskCode = Cartavel::CoGoObjectKind::PolylineLength;
  selection.second = {point(L"A", 47.0, 19.0, CS::Wgs84SystemKey), point(L"B", 47.001, 19.002, CS::EmptyKey)};
  selection.values[0] = 250.0;
  selection.values[1] = std::nan("");
  // The adapter asks for the selection through this pointer when it applies the settings. Setting
  // it to null later leaves the CoGo mode without touching the adapter.
  const MapControl::MapSelection* current = &selection;
  adapter.SetCoGo([&current] { return current; });

  Cartavel::CoGoManager& cogo = core_->GetLayersDrawingManagerPart().GetCoGoManager();
  Cartavel::MapViewer& viewer = core_->GetMapViewerPart();
  double before[3], after[3];
  viewer.GetVisibleSize(before);
  adapter.ApplyAll();
  // The mode is read once, for the fit flag no mode has set yet ("OneToOne": no fit), and not
  // applied: the view stays as it was.
  EXPECT_EQ(1, autoScaleReads);
  EXPECT_DOUBLE_EQ(before[0], viewer.GetVisibleSize(after)[0]);
  adapter.ApplyAll();
  // The count is still 1 after a second pass: the first pass has settled the fit flag, so there is
  // no reason left to read the mode.
  EXPECT_EQ(1, autoScaleReads) << "the auto-scale mode is not applied in the CoGo mode";
  EXPECT_FALSE(cogo.GetLayers().empty());
  const Cartavel::TMarshalRect<double> bounds = cogo.GetBoundRect();
  EXPECT_TRUE(std::isfinite(bounds.left) && std::isfinite(bounds.right)) << "the two points are placed";

  // Out of the CoGo mode the preview is cleared and the auto-scale mode applies again.
  current = nullptr;
  adapter.ApplyAll();
  EXPECT_GT(autoScaleReads, 0);
  // With no points left the bounds are not finite, the opposite of the check made while the
  // preview was shown.
  EXPECT_FALSE(std::isfinite(cogo.GetBoundRect().left));

  // Points of a projected system are never placed as degrees.
  EXPECT_EQ(1, MapControl::Wgs84CoGoPosition(point(L"W", 47, 19, CS::Wgs84SystemKey).coordinate).kind);
  // A northing of 5206000 and an easting of 500000 would be absurd as latitude and longitude, so
  // the result has kind 0 and NaN instead of numbers that look like a place.
  const Cartavel::MarshalUnivCoord utm =
      MapControl::Wgs84CoGoPosition(point(L"U", 5206000, 500000, L"CSP_UTM$33N").coordinate);
  EXPECT_EQ(0, utm.kind);
  EXPECT_TRUE(std::isnan(utm.x));
}


// The map's WGS-84 record and a geodetic system of its own, both with the identical model.
constexpr const wchar_t* kIdenticalScript =
    LR"(<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME="WGS 84" SOURCE_COORDINATE_SYSTEM_ID="CSG_WGS_84" SOURCE_COORDINATE_SYSTEM_ZN="" SOURCE_VERTICAL_SYSTEM_ID="" SOURCE_VERTICAL_SYSTEM_ZN="" TARGET_COORDINATE_SYSTEM_NAME="WGS 84" TARGET_COORDINATE_SYSTEM_ID="CSG_WGS_84" TARGET_COORDINATE_SYSTEM_ZN="" TARGET_VERTICAL_SYSTEM_ID="" TARGET_VERTICAL_SYSTEM_ZN="" LANGUAGE_ID="en-US"><TRANSFORM NAME="Identical Transformation" selected="true"><MDL_IDENTICAL /></TRANSFORM></TRANSFORM_LIST>)";

// Runs without the fixture, since the conversion needs neither a control nor a core. A factory
// that records its calls stands behind the cache and offers three outcomes: a system that cannot
// convert, one with the identical model, and none at all.
TEST(CoGoPointPosition, EveryPointKeyedByASystemIdentifierIsAWgs84Record) {
  const auto point = [](const std::wstring& key) {
    CoordPoint p;
    p.SetLatitude(47.5).SetLongitude(19.25).SetHeight(120);
    p.Keys = {key, L"$"};
    return p;
  };
  const GUID other = {0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  const GUID geodetic = {0x22345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 9}};
  // One entry per factory call, in order. With the cache in between, an identifier that appears
  // twice here would have been made twice.
  std::vector<GUID> made;
  bool wgs84Stored = true;
  MapControl::CoordSystemCache systems([&](const boost::uuids::uuid& uuid) -> MapControl::CoordSystemPtr {
    const GUID id = _MapAnticorruptionLayer_::ToGuid(uuid);
    made.push_back(id);
    // A system without a transformation fails every conversion; any other identifier is unknown.
    if (id == other) return std::make_shared<const CoordinateSystem>();
    // wgs84Stored is captured by reference, so switching it off later changes what this same
    // factory returns.
    if ((id == CS::Wgs84SystemId && wgs84Stored) || id == geodetic) {
      auto system = std::make_shared<CoordinateSystem>();
      EXPECT_TRUE(CoordinateSystemsManager::CreateTransformation(kIdenticalScript, CS::kGeodeticSystemType, L"G", id,
                                                                 *system));
      return system;
    }
    return nullptr;
  });
  const std::wstring unknown = Util::GuidToWString({0x0BADF00D, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}});
  // Key text, expected kind and expected latitude; a NaN latitude means that x and y must both be
  // NaN. The identifiers occur in braced and in plain form, and both must be recognised.
  const struct {
    std::wstring key;
    int kind;
    double latitude;
  } cases[] = {
      {Util::GuidToWString(other), 1, std::nan("")},    // the conversion fails
      {unknown, 1, std::nan("")},                       // the map has no such system
      {Util::GuidToBracedWString(CS::Wgs84SystemId), 1, 47.5},  // stored as they are
      {Util::GuidToWString(geodetic), 1, 47.5},         // degrees in, degrees out
      {L"CSP_UTM$33N", 0, std::nan("")},                // no identifier: the converter's answer
  };
  for (const auto& c : cases) {
    // The converter passed in the middle answers for keys that are no identifiers, hence kind 0
    // for the UTM row. Identifier rows keep kind 1 even when their coordinates turn out to be NaN.
    const Cartavel::MarshalUnivCoord position =
        MapControl::CoGoPointPosition(point(c.key), MapControl::Wgs84CoGoPosition, systems);
    EXPECT_EQ(c.kind, position.kind) << std::string(c.key.begin(), c.key.end());
    if (std::isnan(c.latitude)) {
      EXPECT_TRUE(std::isnan(position.x) && std::isnan(position.y)) << std::string(c.key.begin(), c.key.end());
    } else {
      // Latitude ends up in x, longitude in y and height in z.
      EXPECT_NEAR(c.latitude, position.x, 1e-9) << std::string(c.key.begin(), c.key.end());
      EXPECT_NEAR(19.25, position.y, 1e-9);
      EXPECT_NEAR(120.0, position.z, 1e-6);
    }
  }
  // The target is the map's WGS-84 system, made once through the same cache.
  EXPECT_EQ((std::vector<GUID>{other, Util::StringToGuid(unknown), geodetic,
                               CS::Wgs84SystemId}),
            made);

  // Without the map's WGS-84 record nothing is converted.
  wgs84Stored = false;
  // The first cache already holds the WGS-84 system and would go on serving it, so a new cache is
  // built over the same factory to make the missing record felt.
  MapControl::CoordSystemCache fresh(systems.Factory());
  EXPECT_TRUE(std::isnan(MapControl::CoGoPointPosition(point(Util::GuidToWString(geodetic)), MapControl::Wgs84CoGoPosition,
                                                       fresh).x));
}

#ifdef STUB_CARTAVEL_PATH
// Built only when the path of a stub library is defined. The library itself loads; it is the
// creation of the core from it that has to fail.
TEST(CreateMapCore, ALibraryThatMakesNoCoreFailsTheControl) {
  const auto library = MapRenderTest::LoadRendererFrom(std::wstring(STUB_CARTAVEL_PATH));
  // Written as try and catch instead of EXPECT_THROW because the message is compared too. Should
  // nothing be thrown, ADD_FAILURE keeps the test from passing silently.
  try {
    MapControl::CreateMapCore(*library);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("Can't create map control core", e.what());
  }
}
#endif

}  // namespace
