/*
 * Drives the field control without a parent window, against the guidance state that the hydro
 * session shares program-wide. The fixture puts that state to a known start, then each test
 * changes a few of its fields and reads back the projection, the frame texts or the state after a
 * tap. Settings that affect the geometry take effect through UpdateLayout or UpdateFrame, so one
 * of them comes before points are projected or texts are laid out. Pixels for taps are computed
 * with WorldToScreen instead of being written as constants, so the tests hold for different
 * layouts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Guidance/EngineParameters.h"
#include "Guidance/ReceiverInput.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"
#include "Utils/OpenGL/TrackPointRing.h"

namespace {

// Settings, path, simulator switch and point spacing outlive a test because they are global, so
// SetUp writes each value the tests rely on. There is no TearDown: a test that changes other
// shared fields, such as the follow mode or the special points, puts them back itself.
class HydroFieldControl : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& settings = State().settings;
    HydroGuidance::InitDisplayDefaults(settings);
    State().ResetState();
    State().path = HydroGuidance::RecordedPath();
    State().vesselPosition = {};
    // A unit vector along x, which is north here: the orientation test finds a point with a larger
    // x higher on the screen and one with a larger y further right.
    State().heading = {1, 0, 0};
    State().headingInvalid = false;
    State().freeMove = false;
    State().measureMode = 0;
    settings.orientationType = true;
    settings.horVer = false;
    // The zoom tests calculate with this step: one step in from 29 gives 29 * 1.1 = 31.9.
    settings.ScaleFactorStep = 1.1f;
    Guidance::SetSimulatorOn(false);
    // A recorded point closer than this to the one before it is left out, so the recording test
    // moves the vessel by 5 m between the points it expects to be kept.
    MinTrackPointDistance = 1.0f;
  }
  static HydroGuidance::GuidanceState& State() { return HydroGuidanceScreens::HydroSession::Instance().State(); }
};

}  // namespace

// The fixture sits in the unnamed namespace above, whose names stay visible in the rest of this
// source file, so tests outside its braces can still use it.
TEST_F(HydroFieldControl, UserZoomEndsAutoScaleAndTheTopViewStopsBeyondItsLimits) {
  CKP4HGFieldControl field(nullptr, 400, 300, 0, 0, NO_HANDLE);
  State().autoScale = true;
  field.ZoomIn();
  EXPECT_TRUE(State().autoScale) << "automatic scaling zooms without ending itself";
  field.UserZoomIn();
  EXPECT_FALSE(State().autoScale);
  // The limit is checked before the step and not after it. 1.1 to the power of 37 is already about
  // 34, beyond the 31.9 at which the next test sees zooming stop, so 100 calls reach the stop from
  // 1.0 and the remaining ones change nothing.
  for (int i = 0; i < 100; ++i) field.ZoomIn();
  // The last step starts below the limit and may pass it by one step, never more.
  EXPECT_GE(field.Scale(), CKP4HGFieldControl::kMaxScale);
  EXPECT_LT(field.Scale(), CKP4HGFieldControl::kMaxScale * 1.1f);
  // The return value tells whether a step was taken; at or beyond the limit it is false.
  EXPECT_FALSE(field.ZoomIn());
  // Far more steps than the way down needs, so the loop ends at the lower stop. There too the last
  // step may pass the limit, hence "less or equal" below.
  for (int i = 0; i < 300; ++i) field.UserZoomOut();
  EXPECT_LE(field.Scale(), CKP4HGFieldControl::kMinScale);
  EXPECT_FALSE(field.ZoomOut());
  field.ResetZoom();
  EXPECT_FLOAT_EQ(1.0f, field.Scale());
}

// The view's creation sets the tractor engine's heading smoother back to its window of ten and
// keeps the viewport it was given as the guidance viewport record.
TEST_F(HydroFieldControl, CreationSetsTheHeadingSmootherToAWindowOfTen) {
  auto& smoother = Guidance::ReceiverInput::Instance().HeadingSmoother();
  // A value other than ten, so that the ten found below can come from nothing but the creation of
  // the view.
  smoother.window = 3;
  // Size comes before position in the constructor: width 400, height 300, then x 56 and y 52. The
  // record below lists the position first.
  CKP4HGFieldControl field(nullptr, 400, 300, 56, 52, NO_HANDLE);
  const GuidanceOglState& gl = GetFieldOglState();
  // The parentheses around each array keep the commas inside the braces from splitting the macro's
  // arguments.
  EXPECT_EQ((std::array<int, 4>{gl.x, gl.y, gl.width, gl.height}), (std::array<int, 4>{56, 52, 400, 300}));
  EXPECT_EQ(10u, smoother.window);
}

TEST_F(HydroFieldControl, ZoomFrom29TakesOneStepTo31Point9AndThenStops) {
  CKP4HGFieldControl field(nullptr, 400, 300, 0, 0, NO_HANDLE);
  field.SetZoom(29);
  EXPECT_TRUE(field.ZoomIn());
  EXPECT_NEAR(31.9f, field.Scale(), 1e-4);
  // 31.9 is already past the limit, so the call reports false and the scale stays as it was, which
  // the next line confirms.
  EXPECT_FALSE(field.ZoomIn());
  EXPECT_NEAR(31.9f, field.Scale(), 1e-4);
}

TEST_F(HydroFieldControl, ThreeDimensionalZoomUsesItsOwnFactorAndReportsTheViewMode) {
  CKP4HGFieldControl field(nullptr, 400, 300, 0, 0, NO_HANDLE);
  int shown = -1;
  // The callback receives the mode that has just become active; -1 is no mode, so the first check
  // also proves that it was called.
  field.onViewMode = [&shown](int mode) { shown = mode; };
  field.SwitchViewMode();
  EXPECT_EQ(1, shown);
  EXPECT_TRUE(field.ZoomIn());
  // The step in this view is 1.05 and does not follow the 1.1 of ScaleFactorStep. The top view's
  // scale is a separate value and must not move with it.
  EXPECT_FLOAT_EQ(1.05f, field.Factor3d());
  EXPECT_FLOAT_EQ(1.0f, field.Scale());
  field.SwitchViewMode();
  EXPECT_EQ(0, shown);
}

TEST_F(HydroFieldControl, ScreenToWorldInvertsWorldToScreenInEveryOrientationAndLayout) {
  CKP4HGFieldControl field(nullptr, 600, 400, 0, 0, NO_HANDLE);
  State().vesselPosition = {12, -7, 0};
  // Unit length (0.36 + 0.64 = 1) and not along an axis, so that a swapped axis or a wrong sign in
  // the rotation shows up as a wrong position.
  State().heading = {0.6f, 0.8f, 0};
  for (bool northUp : {true, false}) {
    for (bool vertical : {false, true}) {
      State().settings.orientationType = northUp;
      State().settings.horVer = vertical;
      // Brings the projection in line with the two settings just changed before points are
      // converted.
      field.UpdateLayout();
      // Seen from the vessel the points lie at (18, 12) and (-15, -33), on opposite sides of it in
      // both axes.
      for (const Yt::YVector3f p : {Yt::YVector3f{30, 5, 0}, Yt::YVector3f{-3, -40, 0}}) {
        const auto back = field.ScreenToWorld(field.WorldToScreen(p));
        EXPECT_NEAR(p.x, back.x, 1e-3) << northUp << vertical;
        EXPECT_NEAR(p.y, back.y, 1e-3) << northUp << vertical;
      }
      // The vessel itself is drawn at the anchor.
      const auto at = field.WorldToScreen(State().vesselPosition);
      EXPECT_NEAR(field.Anchor().x, at.x, 1e-3);
      EXPECT_NEAR(field.Anchor().y, at.y, 1e-3);
    }
  }
  // North-up landscape: north is up on screen, east to the right.
  State().settings.orientationType = true;
  State().settings.horVer = false;
  field.UpdateLayout();
  const auto centre = field.WorldToScreen(State().vesselPosition);
  // Screen y grows downwards, so the point 10 m north of the vessel has the smaller y. The next
  // point lies 10 m east and has the larger x.
  EXPECT_LT(field.WorldToScreen({22, -7, 0}).y, centre.y);
  EXPECT_GT(field.WorldToScreen({12, 3, 0}).x, centre.x);
  // Heading-up: a point ahead of the vessel is straight above it.
  State().settings.orientationType = false;
  field.UpdateLayout();
  const auto vessel = field.WorldToScreen(State().vesselPosition);
  // (6, 8) is 10 m along the heading (0.6, 0.8), so after the rotation it shares the vessel's x
  // and lies above it.
  const auto ahead = field.WorldToScreen({12 + 6, -7 + 8, 0});
  EXPECT_NEAR(vessel.x, ahead.x, 1e-3);
  EXPECT_LT(ahead.y, vessel.y);
}

TEST_F(HydroFieldControl, ThreeMeasurementTapsStartANewMeasurementWithTheThird) {
  CKP4HGFieldControl field(nullptr, 600, 400, 0, 0, NO_HANDLE);
  field.UpdateLayout();
  // Mode 4 makes the next tap a measurement. It must be set before each tap because the tap clears
  // it. The world point is turned into a pixel first, so the tap lands on it whatever the layout.
  const auto tap = [&](const Yt::YVector3f& p) {
    State().nextTapMode = 4;
    const auto pixel = field.WorldToScreen(p);
    field.Tap(pixel.x, pixel.y);
    EXPECT_EQ(0, State().nextTapMode) << "the tap action is one-shot";
  };
  // The measure mode counts the points held: 0 to 1 with the first tap, 2 with the second, and
  // back to 1 with the third, which becomes point 1 of a new measurement.
  tap({0, 0, 0});
  EXPECT_EQ(1, State().measureMode);
  tap({3, 4, 0});
  EXPECT_EQ(2, State().measureMode);
  // The points (0, 0) and (3, 4) form a 3-4-5 triangle, which gives 5.0 m.
  EXPECT_EQ(L"Dist: 5.0 m", State().distanceLabel);
  tap({10, 10, 0});
  EXPECT_EQ(1, State().measureMode);
  EXPECT_NEAR(10, State().measurePoint1.x, 1e-3);
}

TEST_F(HydroFieldControl, AFloatFixIsNotRecordedWhileOnlyFixedSolutionsCount) {
  CKP4HGFieldControl field(nullptr, 600, 400, 0, 0, NO_HANDLE);
  State().settings.UseOnlyRTKFixedSol = true;
  // 3 is the float solution and 4 the fixed one. With the switch on, 3 is refused and 4 is
  // recorded at the same position, so the position is not what kept the point out.
  State().solutionType = 3;
  field.RecordPathPoint();
  EXPECT_EQ(0, State().path.Count());
  State().solutionType = 4;
  field.RecordPathPoint();
  EXPECT_EQ(1, State().path.Count());
  State().settings.UseOnlyRTKFixedSol = false;
  State().solutionType = 3;
  // Moved 5 m because a second point at the same place would fall under the 1 m spacing and be
  // left out for that reason.
  State().vesselPosition = {5, 0, 0};
  field.RecordPathPoint();
  EXPECT_EQ(2, State().path.Count());
  // The simulator records whatever the solution says.
  State().settings.UseOnlyRTKFixedSol = true;
  // The solution is still 3 and the switch is on again, so it is the simulator that lets this
  // point through.
  Guidance::SetSimulatorOn(true);
  State().vesselPosition = {10, 0, 0};
  field.RecordPathPoint();
  EXPECT_EQ(3, State().path.Count());
}

TEST_F(HydroFieldControl, TheSimulatedVesselMovesTheOriginOnceItIsFiveKilometresAwayInAllThreeAxes) {
  CKP4HGFieldControl field(nullptr, 400, 300, 0, 0, NO_HANDLE);
  auto& state = State();
  Guidance::SetSimulatorOn(true);
  // Without speed the simulated step leaves the vessel where it is put below, which lets the
  // checks compare exact values.
  state.velocity = {};
  state.originLevel = 0;
  // A copy taken before the frame, since the frame changes the origin in the state itself.
  const Yt::YVector3d origin = state.origin;
  // 4 km north and 4 km up: 5.7 km from the origin, though only 4 km across the ground.
  state.vesselPosition = {4000, 0, 4000};
  state.simulatorRestart = true;
  // The distance counts height as well: the root of 4000² + 4000² is about 5657 m, more than 5000
  // m, while the ground distance alone would not be enough.
  field.UpdateFrame();
  Guidance::SetSimulatorOn(false);
  EXPECT_EQ(state.vesselPosition.x, 0);
  EXPECT_EQ(state.vesselPosition.z, 0);
  // What the vessel's local position loses, the origin gains, so origin plus position still names
  // the same place.
  EXPECT_DOUBLE_EQ(state.origin.x, origin.x + 4000);
  EXPECT_DOUBLE_EQ(state.origin.z, origin.z + 4000);
  EXPECT_TRUE(state.simulatorRestart);
}

TEST_F(HydroFieldControl, TextsOfTheFrame) {
  CKP4HGFieldControl field(nullptr, 600, 400, 0, 0, NO_HANDLE);
  auto& state = State();
  // The speed is shown with one decimal, so 1.26 is rounded to 1.3.
  state.velocity = {1.26f, 0, 0};
  state.nextTapMode = 2;
  state.freeMove = true;
  field.UpdateFrame();
  const auto& t = field.GetTexts();
  EXPECT_EQ(L"V: 1.3 m/s", t.speed);
  EXPECT_EQ(L"Next tap: New special point", t.nextTap);
  EXPECT_EQ(L"Free-Move is ON", t.freeMove);
  // Not fixed (no fix at all here): the solution's name blinks, four frames shown, four not.
  int shown = 0;
  // Eight frames are one whole blink period of four shown and four hidden, so the count is 4 at
  // whatever phase the loop starts.
  for (int i = 0; i < 8; ++i) {
    field.UpdateFrame();
    shown += field.GetTexts().solution == L"Solution: N/A";
    // In the hidden frames just the name goes: the text still begins with "Solution:". rfind with
    // position 0 is a test for a prefix.
    EXPECT_EQ(0, field.GetTexts().solution.rfind(L"Solution:", 0));
  }
  EXPECT_EQ(4, shown);
  // The other modes in these tests are powers of two (2, 4, 8, 32). 3 is not a single one of them
  // and reads as "Mixed".
  state.nextTapMode = 3;
  field.UpdateFrame();
  EXPECT_EQ(L"Next tap: Mixed", field.GetTexts().nextTap);
  Guidance::SetSimulatorOn(true);
  field.UpdateFrame();
  EXPECT_EQ(L"Solution: Simulated", field.GetTexts().solution);
  Guidance::SetSimulatorOn(false);
}

TEST_F(HydroFieldControl, PositionTapShowsGridAndGeodeticCoordinatesAndHideTapHidesTheNearestPoint) {
  CKP4HGFieldControl field(nullptr, 600, 400, 0, 0, NO_HANDLE);
  field.UpdateLayout();
  State().origin = {5000000, 400000, 10};
  State().vesselPosition = {0, 0, 2};
  Yt::YVector3d asked;
  // Takes the place of the real conversion: it keeps the grid position it was asked for and
  // answers with a fixed latitude, longitude and height. True reports success.
  field.gridToGeodetic = [&asked](const Yt::YVector3d& grid, Yt::YVector3d& geodetic) {
    asked = grid;
    geodetic = {0.5, 0.25, 99.5};
    return true;
  };
  State().nextTapMode = 32;
  const auto at = field.WorldToScreen({10, 20, 0});
  field.Tap(at.x, at.y);
  EXPECT_EQ(0, State().nextTapMode);
  // The position asked for is the origin plus the tapped point: 5000000 + 10. The tolerance leaves
  // room for the way from metres to a pixel and back.
  EXPECT_NEAR(5000010, asked.x, 1e-2);
  EXPECT_NEAR(400020, asked.y, 1e-2);
  EXPECT_NEAR(12, asked.z, 1e-6) << "the origin's height plus the vessel's";
  const std::wstring& text = field.LastPositionMessage();
  EXPECT_EQ(0u, text.rfind(L"UTM X: 5000010.", 0)) << std::string(text.begin(), text.end());
  // The converter answers in radians and the message shows degrees: 0.5 * 180 / pi = 28.647890.
  EXPECT_NE(std::wstring::npos, text.find(L"WGS Lat: 28.647890 deg\n"));
  EXPECT_NE(std::wstring::npos, text.find(L"WGS Alt: 99.500000 m\n"));

  HydroGuidance::SpecialPoint point;
  point.position = {10, 20, 0};
  State().task.specialPoints = {point};
  // The task's points were assigned directly, so the recalculation is called by hand before the
  // tap looks for a point.
  State().Recalculate();
  State().nextTapMode = 8;
  // Two pixels beside the point still finds it: the tap takes the nearest point and needs no exact
  // hit. The point stays in the list with its displayed flag off.
  field.Tap(at.x + 2, at.y);
  EXPECT_FALSE(State().task.specialPoints[0].displayed);
}

TEST_F(HydroFieldControl, TheChaseViewIsAPerspectiveViewThatTheSwitchTakesBackToTheTopView) {
  CKP4HGFieldControl field(nullptr, 400, 300, 0, 0, NO_HANDLE);
  std::vector<int> shown;
  field.onViewMode = [&shown](int mode) { shown.push_back(mode); };
  // Mode 2 is reached by setting it directly. The switch alone goes back and forth between top
  // view and driver's view, and from the chase view it leads to the top view.
  field.SetViewMode(CKP4HGFieldControl::kChaseView);
  // Zoom moves the camera, taps only drop the pending action: as in the driver's view.
  EXPECT_TRUE(field.ZoomOut());
  EXPECT_FLOAT_EQ(0.95f, field.Factor3d());
  EXPECT_FLOAT_EQ(1.0f, field.Scale());
  State().nextTapMode = 2;
  const std::size_t points = State().task.specialPoints.size();
  field.Tap(200, 150);
  EXPECT_EQ(0, State().nextTapMode);
  EXPECT_EQ(points, State().task.specialPoints.size());
  // The chase view keeps the scale step of the list; only the driver's view says "M5".
  State().settings.gridSteps = {1, 2, 50};
  State().settings.gridStepIndex = 2;
  field.UpdateFrame();
  EXPECT_EQ(L"M50", field.GetTexts().scale);
  field.SwitchViewMode();
  EXPECT_EQ(CKP4HGFieldControl::kTopView, field.ViewMode());
  field.SwitchViewMode();
  EXPECT_EQ(CKP4HGFieldControl::kDriverView, field.ViewMode());
  field.SwitchViewMode();
  EXPECT_EQ(CKP4HGFieldControl::kTopView, field.ViewMode());
  // Values outside 0 to 2 are ignored: the mode stays and the callback is not called, so the list
  // below has four entries and not six.
  field.SetViewMode(3);
  field.SetViewMode(-1);
  EXPECT_EQ(CKP4HGFieldControl::kTopView, field.ViewMode()) << "no fourth mode";
  EXPECT_EQ((std::vector<int>{2, 0, 1, 0}), shown);
}

TEST_F(HydroFieldControl, UprightTextsLandOnTheControlTurnedByAQuarter) {
  CKP4HGFieldControl field(nullptr, 600, 400, 0, 0, NO_HANDLE);
  State().settings.horVer = false;
  const Yt::YVector3f p{37, 81, 0};
  EXPECT_EQ(p.x, field.UprightToControl(p).x) << "landscape texts stay where they are";
  EXPECT_EQ(p.y, field.ControlToUpright(p).y);
  State().settings.horVer = true;
  // The upright picture is 400 wide and 600 high; its top edge is the control's right edge.
  const std::pair<Yt::YVector3f, Yt::YVector3f> corners[] = {
      {{0, 0, 0}, {600, 0, 0}}, {{400, 0, 0}, {600, 400, 0}}, {{0, 600, 0}, {0, 0, 0}}, {{400, 600, 0}, {0, 400, 0}}};
  // Each pair fits one rule: control x is 600 minus upright y, and control y is upright x. The
  // upright point (400, 0) thus becomes (600, 400), and the way back returns the starting point.
  for (const auto& [upright, control] : corners) {
    const auto at = field.UprightToControl(upright);
    EXPECT_FLOAT_EQ(control.x, at.x) << upright.x << "," << upright.y;
    EXPECT_FLOAT_EQ(control.y, at.y) << upright.x << "," << upright.y;
    const auto back = field.ControlToUpright(at);
    EXPECT_FLOAT_EQ(upright.x, back.x);
    EXPECT_FLOAT_EQ(upright.y, back.y);
  }
  // North-up upright: north is up for the user, so a point north of the vessel is higher in the
  // upright picture and a point east of it further right.
  State().settings.orientationType = true;
  // The layout still belongs to landscape until this call, and the comparisons below project
  // points on the upright picture.
  field.UpdateLayout();
  const auto vessel = field.ControlToUpright(field.WorldToScreen(State().vesselPosition));
  const auto north = field.ControlToUpright(field.WorldToScreen({10, 0, 0}));
  const auto east = field.ControlToUpright(field.WorldToScreen({0, 10, 0}));
  EXPECT_LT(north.y, vessel.y);
  EXPECT_NEAR(north.x, vessel.x, 1e-3);
  EXPECT_GT(east.x, vessel.x);
  EXPECT_NEAR(east.y, vessel.y, 1e-3);
  State().settings.horVer = false;
}

TEST_F(HydroFieldControl, TextLayoutFollowsTheGuidanceInEveryViewAndLabelsSitOnTheirPoints) {
  using Placed = CKP4HGFieldControl::PlacedText;
  // Ten pixels a character and twenty high, in either font.
  const auto measure = [](Placed::Font, const std::wstring& text, float& w, float& h) {
    w = 10.0f * static_cast<float>(text.size());
    h = 20;
  };
  // The result points into the vector passed in, so that vector must be kept in a variable while
  // the pointer is used. Null means that no text matches.
  const auto find = [](const std::vector<Placed>& all, const std::wstring& text) -> const Placed* {
    for (const auto& p : all)
      if (p.text == text) return &p;
    return nullptr;
  };
  CKP4HGFieldControl field(nullptr, 600, 400, 0, 0, NO_HANDLE);
  auto& state = State();
  state.followMode = 1;
  state.targetPoint = {12, 0, 0};
  // The target lies north and the vessel moves south, away from it, which makes this a case for
  // the approach's sign and its red flag.
  state.velocity = {-0.5f, 0, 0};
  // The first point is hidden and has a name, the second is displayed and has none.
  state.task.specialPoints = {{false, {10, 5, 0}, L"Buoy"}, {true, {0, 0, 0}, L""}};
  for (int view : {CKP4HGFieldControl::kTopView, CKP4HGFieldControl::kDriverView}) {
    field.SetViewMode(view);
    field.UpdateFrame();
    const auto all = field.LayoutTexts(measure);
    const auto vessel = field.WorldToScreen(state.vesselPosition);
    ASSERT_FALSE(field.GetTexts().distance.empty());
    const Placed* distance = find(all, field.GetTexts().distance);
    const Placed* approach = find(all, field.GetTexts().approach);
    ASSERT_TRUE(distance && approach) << "view " << view;
    const float width = 10.0f * static_cast<float>(distance->text.size());
    // With the target on the side counted as zero or positive the text begins 20 pixels right of
    // the vessel. Otherwise it ends 20 pixels left of it: a text 100 wide begins at the vessel's x
    // minus 120.
    EXPECT_FLOAT_EQ(state.targetSide >= 0 ? vessel.x + 20 : vessel.x - width - 20, distance->x);
    // Ten pixels up centres the 20 pixel high text on the vessel. The approach follows 25 lower,
    // one text height plus a gap of 5.
    EXPECT_FLOAT_EQ(vessel.y - 10, distance->y);
    EXPECT_FLOAT_EQ(vessel.y - 10 + 25, approach->y);
    EXPECT_EQ(field.GetTexts().approachNegative, approach->red);
    // Each text in its own kit font: the guidance figures 74, the solution 70.
    for (const std::wstring* text : {&field.GetTexts().scale, &field.GetTexts().speed, &distance->text, &approach->text}) {
      const Placed* placed = find(all, *text);
      ASSERT_NE(nullptr, placed);
      EXPECT_EQ(Placed::kGuidance, placed->font) << *text;
    }
    const Placed* solution = find(all, field.GetTexts().solution);
    ASSERT_NE(nullptr, solution);
    EXPECT_EQ(Placed::kSolution, solution->font);
    // A hidden point keeps its name on the map, drawn on the point's own pixel.
    const Placed* buoy = find(all, L"Buoy");
    if (view != CKP4HGFieldControl::kTopView) {
      EXPECT_EQ(nullptr, buoy) << "labels belong to the top view";
      continue;
    }
    ASSERT_NE(nullptr, buoy);
    const auto at = field.WorldToScreen({10, 5, 0});
    EXPECT_FLOAT_EQ(at.x, buoy->x);
    EXPECT_FLOAT_EQ(at.y, buoy->y);
    EXPECT_EQ(Placed::kLabel, buoy->font);
  }
  // The pending tap text stays centred on the bottom line between the scale and the speed; on
  // the upright picture, too narrow for it there, it lay over the speed and stands above the two.
  // No two texts of the frame share a pixel either way.
  field.SetViewMode(CKP4HGFieldControl::kTopView);
  state.nextTapMode = 32;
  const auto box = [&measure](const Placed& p) {
    float w = 0, h = 0;
    measure(p.font, p.text, w, h);
    return std::array<float, 4>{p.x, p.y, p.x + w, p.y + h};
  };
  // Compares each pair of boxes once. The comparisons are strict, so boxes that merely touch at an
  // edge count as apart.
  const auto apart = [&](const std::vector<Placed>& all) {
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        const auto a = box(all[i]), b = box(all[j]);
        EXPECT_FALSE(a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3])
            << std::string(all[i].text.begin(), all[i].text.end()) << " over "
            << std::string(all[j].text.begin(), all[j].text.end());
      }
  };
  state.followMode = 0;
  state.task.specialPoints.clear();
  field.UpdateFrame();
  const auto landscape = field.LayoutTexts(measure);
  const Placed* wide = find(landscape, L"Next tap: Pick point position");
  ASSERT_NE(nullptr, wide);
  // Height 400 less the text's 20 and a margin of 10 puts the top at 370. The text has 29
  // characters, so it is 290 wide and starts at x 155.
  EXPECT_FLOAT_EQ(400 - 20 - 10, wide->y);
  EXPECT_FLOAT_EQ((600 - 290) / 2.0f, wide->x);
  apart(landscape);
  state.settings.horVer = true;
  field.UpdateFrame();
  const auto upright = field.LayoutTexts(measure);
  const Placed* next = find(upright, L"Next tap: Pick point position");
  ASSERT_NE(nullptr, next);
  EXPECT_EQ(Placed::kNotice, next->font);
  // Positions are now those of the upright picture, 400 wide and 600 high. The bottom row starts
  // at 600 - 20 - 5 = 575, and this text stands one height and a gap above it, at 550 and x 55.
  EXPECT_FLOAT_EQ(600 - 20 - 5 - 20 - 5, next->y);
  EXPECT_FLOAT_EQ((400 - 290) / 2.0f, next->x);
  apart(upright);
  // Put back by hand because the next test works on the same shared state.
  state.settings.horVer = false;
  state.nextTapMode = 0;
  state.followMode = 0;
  state.task.specialPoints.clear();
}

// The measured distance sits on each measured point unless it would lie on the figures (the
// vessel's distance and approach, the scale, the speed): then it stands just above them, clear.
TEST_F(HydroFieldControl, AMeasuredDistanceStandsAboveTheFiguresItWouldLieOn) {
  using Placed = CKP4HGFieldControl::PlacedText;
  const auto measure = [](Placed::Font, const std::wstring& text, float& w, float& h) {
    w = 10.0f * static_cast<float>(text.size());
    h = 20;
  };
  CKP4HGFieldControl field(nullptr, 600, 400, 0, 0, NO_HANDLE);
  auto& state = State();
  state.followMode = 1;
  state.targetPoint = {12, 0, 0};
  state.velocity = {-0.5f, 0, 0};
  state.task.specialPoints.clear();
  field.SetViewMode(CKP4HGFieldControl::kTopView);
  field.UpdateFrame();
  const auto figures = field.LayoutTexts(measure);
  const auto placed = [&figures](const std::wstring& text) {
    for (const auto& p : figures)
      if (p.text == text) return p;
    // Stands for a text that was not found: its negative x fails the assertion that follows.
    return Placed{Placed::kLabel, -1000, -1000, L"missing", false};
  };
  const Placed distance = placed(field.GetTexts().distance), approach = placed(field.GetTexts().approach);
  const Placed speed = placed(field.GetTexts().speed);
  ASSERT_TRUE(distance.x > 0 && approach.x > 0 && speed.x > 0);
  const Yt::YVector3f free{100, 120, 0};
  // The approach stands 25 below the distance. A label lifted just above the approach would land
  // exactly on the distance, so it has to go on up to 25 above the distance: its own height of 20
  // and a gap of 5.
  const struct {
    Yt::YVector3f pixel;
    float y;  // where the label's top stands
  } cases[] = {
      {free, free.y},
      {{approach.x + 10, approach.y + 5, 0}, distance.y - 20 - 5},  // up past the approach and the distance
      {{distance.x + 10, distance.y - 12, 0}, distance.y - 20 - 5},
      {{speed.x + 5, speed.y + 5, 0}, speed.y - 20 - 5},
  };
  // The mode and the label are set directly, as if two points had been tapped. The label has 12
  // characters and is therefore 120 wide, the number used in the overlap check below.
  state.measureMode = 2;
  state.distanceLabel = L"Dist: 26.3 m";
  for (const auto& c : cases) {
    // The wanted pixel is turned into a world position, so the layout projects the label back onto
    // that very pixel.
    state.measurePoint1 = field.ScreenToWorld(c.pixel);
    state.measurePoint2 = field.ScreenToWorld(free);
    std::vector<Placed> labels, others;
    // No frame is updated since the figures were laid out, so they still stand where they were
    // read. The texts are split into the two labels, one for each measured point and in that
    // order, and the others.
    for (const auto& p : field.LayoutTexts(measure)) (p.text == state.distanceLabel ? labels : others).push_back(p);
    ASSERT_EQ(2u, labels.size());
    EXPECT_NEAR(c.pixel.x, labels[0].x, 1e-3) << c.pixel.x << "," << c.pixel.y;
    EXPECT_NEAR(c.y, labels[0].y, 1e-3) << c.pixel.x << "," << c.pixel.y;
    // The second label stands on free ground and must not move, even when the first one is lifted.
    EXPECT_NEAR(free.y, labels[1].y, 1e-3);
    for (const auto& label : labels)
      for (const auto& other : others) {
        // The rule covers the figures in the guidance font; texts in other fonts are not compared.
        if (other.font != Placed::kGuidance) continue;
        float w = 0, h = 0;
        measure(other.font, other.text, w, h);
        EXPECT_FALSE(label.x < other.x + w && other.x < label.x + 120 && label.y < other.y + h && other.y < label.y + 20)
            << "over " << std::string(other.text.begin(), other.text.end());
      }
  }
  state.measureMode = 0;
  state.followMode = 0;
}
