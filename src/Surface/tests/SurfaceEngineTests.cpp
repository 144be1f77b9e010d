/*
 * Checks the surface engine without a window: picking and selection, model operations, cursor,
 * view matrices and gestures, measurement, settings, and files. A fake picking surface returns a
 * preset colour, so a test selects an object by encoding its index as a pixel, tapping and then
 * toggling the pick. Geometry is built in metres along the local east, north and up axes at one
 * earth-centred point, which lets expected values be worked out by hand. Matrices are
 * column-major, and the helpers below index them that way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "Surface/SurfaceEngine.h"
#include "Surface/SurfaceMarkerModels.h"
#include "SurfaceTestDoubles.h"

namespace {
const double kP0[3] = {4027894.0, 307045.0, 4919474.0};

using SurfaceTest::TempDir;

using SurfaceTest::FakeEnvironment;

// Returns the same preset pixel for any position. The bytes are filled in even when the read is
// reported as failed, so a test can tell whether the engine heeds the result or just decodes the
// colour.
class FakePicking : public ISurfacePicking {
 public:
  unsigned char pixel[4] = {0, 0, 0, 255};
  bool readable = true;
  int width = 0, height = 0;
  void CreateBitmap(int w, int h, void*) override { width = w; height = h; }
  bool ReadPixel(int, int, unsigned char rgba[4]) override {
    for (int i = 0; i < 4; ++i) rgba[i] = pixel[i];
    return readable;
  }
};

// A box of east 0..4, north 0..2, up 0..1 metres around kP0, as a points object.
void AddBox(SurfaceEngine& e) {
  // The box has to be laid out along the local axes, because the earth-centred x, y and z axes are
  // tilted against them at this place.
  SurfaceLocalFrame f;
  ASSERT_TRUE(SetupLocalFrame(f, kP0));
  std::vector<double> pts;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i switch east, north and up: corner 5 is (4, 0, 1), and corner 0 is kP0
    // itself.
    const double d[3] = {4.0 * (i & 1), 2.0 * ((i >> 1) & 1), 1.0 * ((i >> 2) & 1)};
    for (size_t a = 0; a < 3; ++a) pts.push_back(kP0[a] + d[0] * f.east[a] + d[1] * f.north[a] + d[2] * f.up[a]);
  }
  ASSERT_EQ(e.AddPoints(pts.data(), 8), SurfaceOk);
}

// The colour holds index + 1 with the low byte in red, which leaves black for "no object" (index
// -1). Index 70000 becomes 70001, stored as 113, 17, 1. The bitmap is marked valid before the tap,
// since a tap on an out-of-date one is ignored, and it stays valid afterwards.
void Pick(SurfaceEngine& e, FakePicking& p, int index) {
  p.pixel[0] = static_cast<unsigned char>((index + 1) & 0xFF);
  p.pixel[1] = static_cast<unsigned char>(((index + 1) >> 8) & 0xFF);
  p.pixel[2] = static_cast<unsigned char>(((index + 1) >> 16) & 0xFF);
  e.SetPickingValid(true);
  e.PickAt(1, 1);
}

// Takes the dot products of the first three columns with one another: 1 for a column with itself,
// 0 for two different ones. The tolerance leaves room for float rounding in composed rotations.
void ExpectOrthonormal(const SurfaceMatrix& m) {
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      double dot = 0;
      for (int k = 0; k < 3; ++k) dot += double(m[a * 4 + k]) * m[b * 4 + k];
      EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 2e-5) << a << b;
    }
}

// Applies the column-major matrix to (x, y, z, 1).
std::array<float, 3> Apply(const SurfaceMatrix& m, float x, float y, float z) {
  std::array<float, 3> out{};
  // Row r of column c is at m[c * 4 + r]. The fourth component is neither computed nor divided by,
  // so this suits rotation and model-view matrices but not the projection.
  for (int r = 0; r < 3; ++r) out[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
  return out;
}

struct EngineTest : ::testing::Test {
  FakeEnvironment env;
  FakePicking picking;
  // Declared last because it is built from the two fakes above, and so it is also destroyed before
  // them.
  SurfaceEngine engine{env, &picking};
};
}  // namespace

TEST_F(EngineTest, PickingDecodesTheColourOfAValidBitmapAndIgnoresATapOnAnOutOfDateOne) {
  engine.CreatePickingBuffer(800, 400, nullptr);
  EXPECT_EQ(picking.width, 800);
  EXPECT_FLOAT_EQ(engine.Aspect(), 2.0f);
  // A new buffer has nothing drawn in it yet, so it must not be picked from until it is marked
  // valid.
  EXPECT_FALSE(engine.IsPickingValid());
  Pick(engine, picking, 2);
  engine.SetPickingValid(false);
  // This colour would decode to object 4, so a highlight that stays at 2 shows the tap was
  // dropped.
  picking.pixel[0] = 5;
  engine.PickAt(1, 1);  // bitmap out of date: nothing changes, now or once it is drawn again
  EXPECT_EQ(engine.Selection().highlighted, 2);
  engine.SetPickingValid(true);
  EXPECT_EQ(engine.Selection().highlighted, 2);
  // An index above 65535 needs the third colour byte as well.
  Pick(engine, picking, 70000);
  EXPECT_EQ(engine.Selection().highlighted, 70000);
  Pick(engine, picking, -1);  // black background
  EXPECT_EQ(engine.Selection().highlighted, -1);
  Pick(engine, picking, 3);
  // The pixel still encodes object 3; the failed read alone must clear the highlight.
  picking.readable = false;
  engine.PickAt(1, 1);
  EXPECT_EQ(engine.Selection().highlighted, -1);
}

TEST_F(EngineTest, SelectionGrowsPastItsFirstCapacityKeepsOrderAndEmptiesOnBackground) {
  for (int i = 0; i < 250; ++i) {
    Pick(engine, picking, i);
    engine.TogglePicked();
  }
  ASSERT_EQ(engine.Selection().Count(), 250);
  // The capacity runs ahead of the count, so the selection grows in blocks and not by one entry at
  // a time.
  EXPECT_EQ(engine.Selection().capacity, 300);
  Pick(engine, picking, 1);
  engine.TogglePicked();  // a selected object is removed, the others keep their order
  ASSERT_EQ(engine.Selection().Count(), 249);
  EXPECT_EQ(engine.Selection().indices[0], 0);
  EXPECT_EQ(engine.Selection().indices[1], 2);
  // With object 1 gone the later entries move down by one, so the last of the 249 places holds
  // object 249.
  EXPECT_EQ(engine.Selection().indices[248], 249);
  Pick(engine, picking, -1);
  // Toggling with nothing under the tap empties the whole selection.
  engine.TogglePicked();
  EXPECT_EQ(engine.Selection().Count(), 0);
}

TEST_F(EngineTest, ModelOperationsOnTheSelection) {
  AddBox(engine);
  AddBox(engine);
  AddBox(engine);
  // Selected in descending order, so the operations below can't depend on sorted indices.
  for (int i : {2, 0}) {
    Pick(engine, picking, i);
    engine.TogglePicked();
  }
  engine.ToggleTransparency();
  EXPECT_TRUE(engine.Model().objects[0].transparent);
  EXPECT_FALSE(engine.Model().objects[1].transparent);
  // Changing transparency keeps the selection, while hiding, further down, empties it.
  EXPECT_EQ(engine.Selection().Count(), 2);
  engine.SetCurrentAsDefault();  // two selected: no default
  EXPECT_EQ(engine.Model().defaultObject, -1);
  engine.HideSelected();
  EXPECT_FALSE(engine.Model().objects[2].visible);
  EXPECT_EQ(engine.Selection().Count(), 0);
  Pick(engine, picking, 1);
  engine.TogglePicked();
  // Shows hidden objects and makes transparent ones opaque again, but leaves the selection as it
  // is.
  engine.RestoreAll();
  EXPECT_TRUE(engine.Model().objects[2].visible);
  EXPECT_FALSE(engine.Model().objects[0].transparent);
  EXPECT_EQ(engine.Selection().Count(), 1);
  engine.SetCurrentAsDefault();
  EXPECT_EQ(engine.Model().defaultObject, 1);
  engine.DeleteSelected();
  EXPECT_EQ(engine.Model().Count(), 2);
  // The default object was the one deleted, so the default goes back to -1 and doesn't pass to the
  // object that takes its index.
  EXPECT_EQ(engine.Model().defaultObject, -1);
  EXPECT_EQ(engine.Selection().Count(), 0);
}

TEST_F(EngineTest, FailedHullKeepsModelAndSelection) {
  AddBox(engine);
  // Two points span no volume, so the hull of this object alone has to fail.
  const double two[6] = {kP0[0], kP0[1], kP0[2], kP0[0] + 1, kP0[1], kP0[2]};
  engine.AddPoints(two, 2);
  Pick(engine, picking, 1);
  engine.TogglePicked();
  EXPECT_THROW(engine.MakeConvexHull(), std::runtime_error);
  EXPECT_EQ(engine.Model().Count(), 2);
  EXPECT_EQ(engine.Selection().Count(), 1);
  // Object 1 is still selected after the failure, so the next hull takes the points of both
  // objects, and the box gives it volume.
  Pick(engine, picking, 0);
  engine.TogglePicked();
  engine.MakeConvexHull();
  EXPECT_EQ(engine.Model().Count(), 3);
  EXPECT_EQ(engine.Model().objects[2].type, SurfaceObjectType::Solid);
  EXPECT_EQ(engine.Selection().Count(), 0);
}

TEST_F(EngineTest, CursorIsEarthCentredWithoutAFrameAndLocalWithOne) {
  // The fourth value is the heading in degrees.
  const double p[4] = {kP0[0], kP0[1], kP0[2], 12.0};
  engine.SetCursorPosition(p);
  EXPECT_TRUE(engine.IsCursorValid());
  // With no frame to convert into, the coordinates come through unchanged, which is why exact
  // equality is expected.
  EXPECT_EQ(engine.CursorLocal()[0], kP0[0]);
  EXPECT_EQ(engine.CursorLocal()[2], kP0[2]);
  EXPECT_EQ(engine.Heading(), 12.0);
  AddBox(engine);
  const auto& f = engine.Model().frame;
  const double q[4] = {kP0[0] + 3 * f.east[0] + 2 * f.up[0], kP0[1] + 3 * f.east[1] + 2 * f.up[1],
                       kP0[2] + 3 * f.east[2] + 2 * f.up[2], 0.0};
  engine.SetCursorPosition(q);
  EXPECT_NEAR(engine.CursorLocal()[0], 3.0, 1e-6);
  EXPECT_NEAR(engine.CursorLocal()[1], 0.0, 1e-6);
  EXPECT_NEAR(engine.CursorLocal()[2], 2.0, 1e-6);
  // Moving north-west: heading 135 degrees counter-clockwise from east.
  const double v[3] = {f.north[0] - f.east[0], f.north[1] - f.east[1], f.north[2] - f.east[2]};
  engine.SetCursorFromVelocity(q, v);
  // The heading comes from the east and north parts of the velocity: -1 east and 1 north give 135
  // degrees.
  EXPECT_NEAR(engine.Heading(), 135.0, 1e-9);
  const double still[3] = {0, 0, 0};  // standing still: heading 0, not NaN
  engine.SetCursorFromVelocity(q, still);
  EXPECT_EQ(engine.Heading(), 0.0);
  engine.HideCursor();
  EXPECT_FALSE(engine.IsCursorValid());
}

TEST_F(EngineTest, ClipModeNeedsAPosition) {
  engine.SetClipMode(1);
  EXPECT_EQ(engine.GetClipMode(), SurfaceEngine::ClipOff);
  const double p[4] = {1, 2, 3, 0};
  engine.SetCursorPosition(p);
  engine.SetClipMode(2);
  EXPECT_EQ(engine.GetClipMode(), SurfaceEngine::ClipCross);
  engine.HideCursor();
  // Without a position even switching off is ignored, so the cross mode set before stays.
  engine.SetClipMode(0);
  EXPECT_EQ(engine.GetClipMode(), SurfaceEngine::ClipCross);
  engine.SetCursorPosition(p);
  // A value outside the known modes counts as off.
  engine.SetClipMode(7);
  EXPECT_EQ(engine.GetClipMode(), SurfaceEngine::ClipOff);
}

TEST_F(EngineTest, FitViewCentresTheBoxAndScalesItsRadius) {
  engine.AddPoints(kP0, 1);  // a box that is a single point
  // A single point has radius 0, which can't be scaled to fit the view, so the zoom is 1.
  EXPECT_FLOAT_EQ(engine.Zoom(), 1.0f);
  EXPECT_FLOAT_EQ(engine.Centre()[0], 0.0f);
  engine.ClearModel();
  engine.CreatePickingBuffer(300, 600, nullptr);  // aspect 0.5
  AddBox(engine);
  const double radius = engine.Model().bounds.Radius();
  // The radius is half the box's diagonal: sqrt(16 + 4 + 1) / 2, about 2.29.
  EXPECT_NEAR(radius, std::sqrt(21.0) / 2, 1e-4);
  // The view is 25 units high to each side at the model's distance, and at aspect 0.5 just 12.5
  // wide to each side. The narrower one decides, giving a zoom of about 5.45.
  EXPECT_NEAR(engine.Zoom(), 12.5 / radius, 1e-4);
  // The centre is stored as the shift that brings the box's middle to the origin, hence the minus
  // signs: the middle (2, 1, 0.5) gives (-2, -1, -0.5).
  EXPECT_NEAR(engine.Centre()[0], -2.0f, 1e-4);
  EXPECT_NEAR(engine.Centre()[2], -0.5f, 1e-4);
  // The box's middle ends on the view axis, 100 units in front of the eye.
  const auto mid = Apply(engine.ModelViewMatrix(), 2.0f, 1.0f, 0.5f);
  EXPECT_NEAR(mid[0], 0.0f, 1e-3);
  EXPECT_NEAR(mid[1], 0.0f, 1e-3);
  EXPECT_NEAR(mid[2], -100.0f, 1e-3);
  ExpectOrthonormal(engine.Rotation());  // the fixed perspective matrix
  // The cursor widens the box only when asked.
  const auto& f = engine.Model().frame;
  const double far[4] = {kP0[0] + 40 * f.east[0], kP0[1] + 40 * f.east[1], kP0[2] + 40 * f.east[2], 0};
  engine.SetCursorPosition(far);
  engine.FitView(false);
  EXPECT_NEAR(engine.Centre()[0], -2.0f, 1e-4);
  engine.FitView(true);
  // With the cursor the box reaches from 0 to 40 m east, so its middle is at 20.
  EXPECT_NEAR(engine.Centre()[0], -20.0f, 1e-3);
}

TEST_F(EngineTest, ProjectionIsTheFixedFrustum) {
  engine.CreatePickingBuffer(400, 200, nullptr);
  const SurfaceMatrix p = engine.ProjectionMatrix();
  // A point 100 units ahead at half-height 25 lands on the top edge; the near plane maps to -1.
  const float y = p[5] * 25.0f, w = 100.0f;
  EXPECT_NEAR(y / w, 1.0f, 1e-5);
  // The eye looks along -z, so the divisor is the distance ahead: depth 4 must map to -1 and depth
  // 5000, on the next line, to 1.
  EXPECT_NEAR((p[10] * -4.0f + p[14]) / 4.0f, -1.0f, 1e-4);
  EXPECT_NEAR((p[10] * -5000.0f + p[14]) / 5000.0f, 1.0f, 1e-4);
  // At aspect 2 the half-width is twice the half-height, so 50 units to the side meet the right
  // edge.
  EXPECT_NEAR(p[0] * 50.0f / w, 1.0f, 1e-5);
}

TEST_F(EngineTest, Gestures) {
  engine.FitView(false);  // zoom 1
  engine.SetTopView();
  engine.BeginDrag(0.5f, 0.5f);
  engine.DragRotate(0.5f, 0.5f);  // back at the start: no axis, rotation kept
  // Indices divisible by 5 are the diagonal of the 4 x 4 matrix, so this expects the exact
  // identity, with no NaN from a zero-length axis.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(engine.Rotation()[i], (i % 5 == 0) ? 1.0f : 0.0f);
  engine.DragRotate(0.6f, 0.5f);  // to the right: turns about the view's vertical axis
  ExpectOrthonormal(engine.Rotation());
  const auto east = Apply(engine.Rotation(), 1, 0, 0);
  // The drag's ends count as the vectors (0, 0, 0.5) and (0.1, 0, 0.5). The angle between them is
  // about 11.3 degrees, and the view turns by twice that, about 22.6.
  const double angle = 2 * std::acos(0.25 / (0.5 * std::sqrt(0.01 + 0.25)));
  EXPECT_NEAR(east[0], std::cos(angle), 1e-5);
  EXPECT_NEAR(std::fabs(east[2]), std::sin(angle), 1e-5);
  EXPECT_NEAR(east[1], 0.0, 1e-6);

  engine.SetCursorLock(true);
  engine.BeginDrag(0.2f, 0.2f);
  engine.DragPan(0.3f, 0.4f);
  // At zoom 1 the view is 80 units wide and 50 high here: 0.1 to the right gives 8, and 0.2
  // downwards gives -10, since screen y grows downwards and view y upwards.
  EXPECT_NEAR(engine.PanX(), 8.0f, 1e-4);
  EXPECT_NEAR(engine.PanY(), -10.0f, 1e-4);
  // Panning by hand releases the cursor lock, which would otherwise pull the view back to the
  // cursor.
  EXPECT_FALSE(engine.IsCursorLocked());

  engine.BeginDrag(0.5f, 0.5f);
  const float startZoom = engine.Zoom();
  engine.DragZoom(0.9f, 0.25f);  // only the vertical offset counts
  // The factor is 1 plus twice the upward offset from the start of the drag: 1 + 2 * 0.25 = 1.5.
  // At y = 1.5, below, it comes to -1, whose size leaves the starting zoom.
  EXPECT_NEAR(engine.Zoom(), startZoom * 1.5f, 1e-5);
  // The pan grows with the zoom, 8 * 1.5 = 12, so the same spot of the model stays in the middle.
  EXPECT_NEAR(engine.PanX(), 12.0f, 1e-4);
  engine.DragZoom(0.5f, 1.5f);  // past the edge: made positive
  EXPECT_NEAR(engine.Zoom(), startZoom, 1e-5);
}

TEST_F(EngineTest, ViewFromCursor) {
  // Without a cursor position there is nothing to look from, and the call says so.
  EXPECT_FALSE(engine.ViewFromCursor());
  const double p[4] = {3, 4, 5, 60.0};
  engine.SetCursorPosition(p);
  engine.FitFromCursor();
  EXPECT_FLOAT_EQ(engine.Zoom(), 6.0f);
  EXPECT_FLOAT_EQ(engine.Centre()[1], -4.0f);
  ExpectOrthonormal(engine.Rotation());
  // Heading 60 plus 30 degrees: west lies ahead of the eye, tilted by 0.2 radians; up stays
  // nearly up.
  const auto ahead = Apply(engine.Rotation(), -1, 0, 0);
  // Ahead of the eye is -z, so about -0.98 means nearly straight ahead.
  EXPECT_NEAR(ahead[2], -std::cos(0.2), 1e-5);
  EXPECT_NEAR(std::fabs(ahead[1]), std::sin(0.2), 1e-5);
  EXPECT_NEAR(Apply(engine.Rotation(), 0, 0, 1)[1], std::cos(0.2), 1e-5);
}

// A tap picks from the bitmap of the view it sees: the views from the cursor put the bitmap out
// of date when they move the camera, and keep it when the cursor lock repeats the same view.
TEST_F(EngineTest, CursorViewsPutThePickingBitmapOutOfDateWhenTheCameraMoves) {
  AddBox(engine);
  const double p[4] = {1, 1, 0, 60.0};
  engine.SetCursorPosition(p);
  engine.SetPickingValid(true);
  engine.FitFromCursor();
  EXPECT_FALSE(engine.IsPickingValid()) << "fit from the cursor";
  engine.SetPickingValid(true);
  engine.ViewFromCursor();
  EXPECT_TRUE(engine.IsPickingValid()) << "the same view again: the bitmap still matches";
  // Moves the position and keeps the heading; the case after it does the reverse, so each is shown
  // to count on its own.
  const double moved[4] = {2, 1, 0, 60.0};
  engine.SetCursorPosition(moved);
  engine.ViewFromCursor();
  EXPECT_FALSE(engine.IsPickingValid()) << "the view followed the cursor";
  engine.SetPickingValid(true);
  const double turned[4] = {2, 1, 0, 90.0};
  engine.SetCursorPosition(turned);
  engine.ViewFromCursor();
  EXPECT_FALSE(engine.IsPickingValid()) << "the view turned with the heading";
}

// With "Continuously" the view measures the vertical offset to the default object on its own,
// also after a lost position ended the measurement; "On Request" waits for the offset button.
TEST_F(EngineTest, ContinuousMeasurementStartsOnTheDefaultObject) {
  AddBox(engine);
  // The hull of the box becomes object 1, a closed solid that can be measured against.
  engine.MakeConvexHull();
  engine.Model().defaultObject = 1;
  SurfaceLocalFrame f;
  ASSERT_TRUE(SetupLocalFrame(f, kP0));
  double p[4] = {0, 0, 0, 0};
  // Above the middle of the box in plan and 3 m up. The top is at 1 m, so the vertical offset
  // expected below is 2.
  for (size_t a = 0; a < 3; ++a) p[a] = kP0[a] + 2.0 * f.east[a] + 1.0 * f.north[a] + 3.0 * f.up[a];
  engine.SetCursorPosition(p);

  engine.UpdateContinuousMeasurement();
  EXPECT_EQ(engine.Measurement().mode, 0) << "on request: nothing until the button";

  // The blade sizes are needed although nothing here uses a blade: the settings are applied
  // together, and a size out of range would refuse them all.
  env.values = {{"Stng/Surface/BladeSettings/Width", L"3"}, {"Stng/Surface/BladeSettings/Height", L"1"},
                {"Stng/Surface/Measurement", L"Continuously"}};
  ASSERT_TRUE(engine.ApplySurfaceSettings());
  // The second visit starts from the measurement cleared at the end of the first, so it shows that
  // measuring resumes by itself.
  for (int visit = 0; visit < 2; ++visit) {
    engine.UpdateContinuousMeasurement();
    EXPECT_EQ(engine.Measurement().mode, 1) << visit;
    EXPECT_EQ(engine.Measurement().object, 1) << visit;
    ASSERT_EQ(engine.Measurement().status, SurfaceMeasurement::Valid) << visit;
    EXPECT_NEAR(engine.Measurement().value, 2.0, 0.05) << visit;
    engine.Measurement().ClearMeasurement();  // the view lost the position
  }
}

TEST_F(EngineTest, NewPointsStopTheMeasurementButKeepItsObject) {
  AddBox(engine);
  Pick(engine, picking, 0);
  engine.TogglePicked();
  engine.SetMeasurementMode(1);
  ASSERT_EQ(engine.Measurement().object, 0);
  // New points are appended, so existing indices stay right and the object can be kept.
  ASSERT_EQ(engine.AddPoints(kP0, 1), SurfaceOk);
  EXPECT_EQ(engine.Measurement().mode, 0);
  EXPECT_EQ(engine.Measurement().object, 0) << "the box is still object 0";
  // Deleting objects renumbers them: the measured index is forgotten.
  Pick(engine, picking, 1);
  engine.TogglePicked();
  engine.DeleteSelected();
  EXPECT_EQ(engine.Measurement().object, -1);
}

TEST_F(EngineTest, SettingsAreCheckedAppliedOrRestored) {
  struct Case { const wchar_t* width; const wchar_t* height; const char* message; };
  // The first two cases sit exactly on the limits, which belong to the ranges. Text that isn't a
  // number is reported as out of range, and two bad sizes share one message.
  const Case cases[] = {
      {L"10", L"0.5", ""},
      {L"1", L"5", ""},
      {L"10.5", L"1", "Blade Width is out of range 1..10\n"},
      {L"2", L"0.4", "Blade Height is out of range 0.5..5\n"},
      {L"abc", L"9", "Blade Width is out of range 1..10\nBlade Height is out of range 0.5..5\n"},
      {L"", L"1", "Blade Width is out of range 1..10\n"},
  };
  for (const auto& c : cases) {
    // A fresh engine for each case, so a refused one is compared with the defaults and not with
    // values applied by the case before.
    FakeEnvironment e;
    SurfaceEngine s(e);
    e.values = {{"Stng/Surface/BladeSettings/Width", c.width}, {"Stng/Surface/BladeSettings/Height", c.height},
                {"Stng/Surface/MarkerType", L"Blade"}, {"Stng/Surface/Measurement", L"Continuously"},
                {"Stng/Surface/SurfaceName", L"/d/Surface/a.yq3d"}, {"Stng/Surface/SimulatedGPS", L"off"}};
    const bool ok = s.ApplySurfaceSettings();
    EXPECT_EQ(ok, *c.message == '\0') << c.message;
    if (ok) {
      EXPECT_EQ(s.BladeWidth(), std::wcstod(c.width, nullptr));
      EXPECT_EQ(s.GetMarkerType(), SurfaceEngine::MarkerBlade);
      EXPECT_TRUE(s.IsContinuousMeasurement());
      EXPECT_FALSE(s.IsSimulatedGps());
      EXPECT_EQ(s.GetSurfaceName(), L"/d/Surface/a.yq3d");
      EXPECT_TRUE(e.messages.empty());
      continue;
    }
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0], c.message);
    EXPECT_EQ(e.commits, 1);
    // The settings are written back from the untouched engine.
    EXPECT_EQ(e.values["Stng/Surface/BladeSettings/Width"], L"3");
    EXPECT_EQ(e.values["Stng/Surface/BladeSettings/Height"], L"1");
    // Marker, measurement and the rest were valid, yet they are reset too: one bad size refuses
    // the whole set, and nothing is applied in part.
    EXPECT_EQ(e.values["Stng/Surface/MarkerType"], L"Arrow");
    EXPECT_EQ(e.values["Stng/Surface/Measurement"], L"OnRequest");
    EXPECT_EQ(e.values["Stng/Surface/SimulatedGPS"], L"on");
    EXPECT_EQ(e.values["Stng/Surface/SurfaceName"], L"");
    EXPECT_EQ(s.BladeWidth(), 3.0);
  }
}

TEST_F(EngineTest, ModifiedFlagAutosavesIntoTheDataFolder) {
  TempDir dir;
  env.folder = dir.path.wstring();
  AddBox(engine);
  // With false the name stays in the engine and the setting is left alone; with true, below, it is
  // stored as well.
  engine.SetSurfaceName(L"x.yq3d", false);
  EXPECT_EQ(env.values["Stng/Surface/SurfaceName"], L"");
  engine.SetSurfaceName(L"y.yq3d", true);
  EXPECT_EQ(env.values["Stng/Surface/SurfaceName"], L"y.yq3d");
  engine.SetSurfaceModelModified(false);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "autosaved.yq3d"));
  EXPECT_FALSE(engine.IsSurfaceModelModified());
  // Setting the flag writes the backup at once, while clearing it, above, writes none.
  engine.SetSurfaceModelModified(true);
  EXPECT_TRUE(engine.IsSurfaceModelModified());
  SurfaceModel back;
  ASSERT_EQ(back.Load((dir.path / "autosaved.yq3d").string()), SurfaceOk);
  EXPECT_EQ(back.Count(), 1);
}

TEST_F(EngineTest, BuiltMarkersLoadFromTheProgramFolder) {
  // The prefix is joined directly to the file names, so it has to end with a slash.
  ASSERT_EQ(engine.LoadCursorModels(SURFACE_MARKER_DIR "/"), SurfaceOk);
  // Unit size, pointing along +x.
  for (const SurfaceModel* m : {&engine.ArrowModel(), &engine.BladeModel()}) {
    ASSERT_GT(m->Count(), 0);
    EXPECT_FLOAT_EQ(m->bounds.maximum[0], 1.0f);
    EXPECT_LE(m->bounds.maximum[1] - m->bounds.minimum[1], 1.0f);
  }
}

TEST_F(EngineTest, OpenModelAndCursorModels) {
  TempDir dir;
  const std::string prefix = dir.path.string() + "/";
  EXPECT_EQ(engine.LoadCursorModels(prefix), SurfaceCannotOpen);
  ASSERT_EQ(MakeBladeModel().Save(prefix + "blade.yq3d"), SurfaceOk);
  // The arrow is loaded first, and its failure ends the call before the blade is read, although
  // the blade's file exists.
  EXPECT_EQ(engine.LoadCursorModels(prefix), SurfaceCannotOpen);  // the blade waits for the arrow
  EXPECT_EQ(engine.BladeModel().Count(), 0);
  ASSERT_EQ(MakeArrowModel().Save(prefix + "arrow.yq3d"), SurfaceOk);
  EXPECT_EQ(engine.LoadCursorModels(prefix), SurfaceOk);
  EXPECT_GT(engine.ArrowModel().Count(), 0);
  EXPECT_GT(engine.BladeModel().Count(), 0);

  AddBox(engine);
  Pick(engine, picking, 0);
  engine.TogglePicked();
  EXPECT_EQ(engine.OpenModel(prefix + "arrow.yq3d"), SurfaceOk);
  // The selection held an index into the replaced model, so opening another one has to drop it.
  EXPECT_EQ(engine.Selection().Count(), 0);
  EXPECT_EQ(engine.Model().Count(), engine.ArrowModel().Count());
  EXPECT_EQ(engine.OpenModel(prefix + "missing.yq3d"), SurfaceCannotOpen);
  // A failed open leaves an empty model with the zoom back at 1, not the model that was open
  // before.
  EXPECT_EQ(engine.Model().Count(), 0);
  EXPECT_FLOAT_EQ(engine.Zoom(), 1.0f);
}
