// The map panel's arithmetic and the texts of its tiles, without a window: projection, turning
// and pinning, the trace's limits and looks, guidance angles, and the tile texts' tables.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "Screens/ActionScreen/Controls/CKP4AzimuthCompassControl.h"
#include "Screens/ActionScreen/Controls/CKP4CompassNorth.h"
#include "Screens/ActionScreen/Controls/CKP4InclinometerControls.h"
#include "Screens/ActionScreen/Controls/CKP4MemoryControl.h"
#include "Screens/ActionScreen/Controls/CKP4MicrophoneControl.h"
#include "Screens/ActionScreen/Controls/CKP4TrackInfoControls.h"
#include "Screens/ActionScreen/Map/ASMapControlStakeline.h"
#include "Screens/ActionScreen/Map/ASMapControlStakeout.h"
#include "Screens/ActionScreen/Map/ASMapControlTrace.h"
#include "Screens/ActionScreen/Map/KP4AS_Map.h"
#include "Screens/ActionScreen/Map/MapGeometry.h"
#include "Screens/ActionScreen/Map/MapPanelTexts.h"
#include "Screens/ActionScreen/Map/TracePointLimits.h"
#include "Screens/ActionScreen/Map/TraceVertexBatch.h"

namespace ActionScreen {
namespace {

// The panel's map area on screen 2: 382 x 381 at 208, 68.
const MapAreaGeometry kArea{0, 0, 382, 381, 208, 68};

// Arguments run north, east, then the reference's north and east. The result is in the area's own
// pixels: the screen offset 208, 68 in kArea is not added, so the reference lands at 382 / 2, 381
// / 2.
TEST(MapPanelGeometry, ProjectsMetresAcrossTheAreaAroundTheReference) {
  // A scale of zero, or one as small as 1e-8, counts as one metre. The pixels per metre are the
  // width divided by the scale, so a zero let through would have no finite result.
  EXPECT_DOUBLE_EQ(ScaleInMetres(0.0), 1.0);
  EXPECT_DOUBLE_EQ(ScaleInMetres(1e-8), 1.0);
  EXPECT_DOUBLE_EQ(ScaleInMetres(10.0), 10.0);
  const MapPixel centre = ProjectToMap(5, 7, 5, 7, 10.0, kArea);
  EXPECT_DOUBLE_EQ(centre.x, 191.0);
  EXPECT_DOUBLE_EQ(centre.y, 190.5);
  // 1 m north on a 10 m wide area: 38.2 px up.
  const MapPixel north = ProjectToMap(6, 7, 5, 7, 10.0, kArea);
  // y grows downwards, so going north lowers it: 190.5 - 382 / 10 = 152.3.
  EXPECT_NEAR(north.y, 190.5 - 38.2, 1e-4);
  EXPECT_NEAR(north.x, 191.0, 1e-6);
  // Scale 0 puts one metre across the whole width.
  EXPECT_NEAR(ProjectToMap(5, 7.5, 5, 7, ScaleInMetres(0.0), kArea).x, 191.0 + 191.0, 1e-4);
}

TEST(MapPanelGeometry, HeadingUpTurnsTheBearingOfTheHeadingStraightUp) {
  // With y downwards, a heading of 90 turns an offset of (50, 0) into (0, -50), and (0, -50) into
  // (-50, 0). The picture turns against the heading, and the distance of 50 px from the pivot
  // stays.
  const MapPixel pivot{191, 190.5};
  // Facing east, a target due east is drawn above the centre, one due north to its left.
  const MapPixel east = RotateAboutPivot({241, 190.5}, pivot, 90);
  EXPECT_NEAR(east.x, 191, 1e-3);
  EXPECT_NEAR(east.y, 140.5, 1e-3);
  const MapPixel north = RotateAboutPivot({191, 140.5}, pivot, 90);
  EXPECT_NEAR(north.x, 141, 1e-3);
  EXPECT_NEAR(north.y, 190.5, 1e-3);
  // A heading that is not a number becomes 0, which leaves the map north up instead of spreading
  // NaN into the rotated pixels.
  EXPECT_EQ(HeadingOrNorth(std::nan("")), 0.0);
}

// PinToView moves the marker in place and returns whether it had to. The room on each side of the
// centre is half of the area less the image, so that the whole image stays visible, not just its
// middle.
TEST(MapPanelGeometry, PinsAFarMarkerToTheEdgeOnItsRay) {
  const MapPixel centre{191, 190.5};
  // A far-north target with a 20 x 20 image: its centre 10 px below the top edge.
  MapPixel far{191, -5000};
  EXPECT_TRUE(PinToView(centre, far, 20, 20, kArea));
  EXPECT_NEAR(far.x, 191, 1e-6);
  EXPECT_NEAR(far.y, 190.5 - (381 - 20) * 0.5, 1e-6);
  // The room is (382 - 20) / 2 = 181 px sideways but (381 - 20) / 2 = 180.5 px up and down. The
  // vertical limit is met first, and x stops at 180.5 from the centre as well.
  MapPixel diagonal{191 + 1000, 190.5 + 1000};
  EXPECT_TRUE(PinToView(centre, diagonal, 20, 20, kArea));
  EXPECT_NEAR(diagonal.x - 191, diagonal.y - 190.5, 1e-6);  // stays on the ray
  EXPECT_NEAR(diagonal.y, 190.5 + 180.5, 1e-6);              // the nearer edge stops it
  MapPixel inside{200, 200};
  EXPECT_FALSE(PinToView(centre, inside, 20, 20, kArea));
  EXPECT_DOUBLE_EQ(inside.x, 200);
  // A marker on the centre itself gives no ray to follow, so it must come back as not pinned.
  MapPixel atCentre = centre;
  EXPECT_FALSE(PinToView(centre, atCentre, 20, 20, kArea));
}

// A null sound in the table means silence. The limits themselves matter: exactly 15, 135 and 345
// are silent, while 14.9, 136 and 345.1 already have a sound, and 225 belongs to the left.
TEST(MapPanelGeometry, GuidanceSoundsByTheAngleSeenFromTheFixedPoint) {
  const struct {
    double angle;
    const wchar_t* sound;
  } cases[] = {{0, L"Navigation_Forward"}, {14.9, L"Navigation_Forward"}, {15, nullptr},
               {90, L"Navigation_Right"},  {135, nullptr},                {136, L"Navigation_Back"},
               {180, L"Navigation_Back"},  {225, L"Navigation_Left"},     {300, L"Navigation_Left"},
               {345, nullptr},             {345.1, L"Navigation_Forward"}};
  for (const auto& c : cases) {
    const auto sound = NavigationSoundForAngle(c.angle);
    if (c.sound == nullptr) {
      EXPECT_FALSE(sound) << c.angle;
    } else {
      // This has to be an ASSERT, because the next line dereferences the result and must not run
      // on an empty one.
      ASSERT_TRUE(sound) << c.angle;
      EXPECT_EQ(*sound, c.sound) << c.angle;
    }
  }
  // Degrees by the factor 57.29577957855229, a little above 180 / pi.
  EXPECT_NEAR(AnnouncementAngle(190, 0), 0, 1e-5);
  // The results place the fixed point at (190, 195), not at the area's centre (191, 190.5): a
  // point straight above it gives 0, one to its right 90, one to its left 270. Angles run
  // clockwise from the top.
  EXPECT_NEAR(AnnouncementAngle(300, 195), 90, 1e-5);
  EXPECT_NEAR(AnnouncementAngle(0, 195), 270, 1e-5);
}

// Two different reductions are checked. DecimateBatch cuts a batch down to the limit by keeping
// entries at an even step, while ThinKept drops about a quarter of a list that is already full.
TEST(TraceLimits, BatchDecimationAndThinning) {
  std::vector<int> batch(5000);
  std::iota(batch.begin(), batch.end(), 0);
  DecimateBatch(batch, kTracePointLimit);
  ASSERT_EQ(batch.size(), 1667u);
  // Every second entry of 5000 would still leave 2500, above the limit of 2000, so the step is 3.
  // The entries 0, 3, ... 4998 make 1667, and the last one, 4999, is not among them.
  EXPECT_EQ(batch[1], 3);
  EXPECT_EQ(batch.back(), 4998);

  // A batch of exactly the limit is kept whole; the reduction starts only above it.
  std::vector<int> exact(2000);
  DecimateBatch(exact, kTracePointLimit);
  EXPECT_EQ(exact.size(), 2000u);

  std::vector<int> kept(2000);
  std::iota(kept.begin(), kept.end(), 0);
  ThinKept(kept);
  // Dropping the indices 4, 8, ... 1996 removes 499 entries and leaves 1501. Index 0 stays, so the
  // oldest point survives the thinning.
  ASSERT_EQ(kept.size(), 1501u);
  EXPECT_EQ(kept[0], 0);
  EXPECT_EQ(kept[4], 5);  // 4 dropped
}

// Kinds 0 and 8 lie outside the table of 1 to 7 and get a look with alpha 0, so an unknown kind is
// invisible rather than an error.
TEST(TraceLooks, KindTableAndSquares) {
  const struct {
    int kind;
    MarkerLook look;
  } table[] = {{1, {0, 0, 0, 255, false, 1}},   {2, {255, 255, 0, 255, false, 1}}, {3, {255, 0, 0, 255, false, 1}},
               {4, {0, 255, 0, 255, false, 1}}, {5, {255, 0, 0, 255, true, 10}},   {6, {0, 0, 0, 255, true, 2}},
               {7, {255, 0, 0, 255, false, 3}}, {0, {0, 0, 0, 0, false, 1}},       {8, {0, 0, 0, 0, false, 1}}};
  for (const auto& row : table) {
    const MarkerLook look = MarkerLookOfKind(row.kind);
    EXPECT_EQ(look.r, row.look.r) << row.kind;
    EXPECT_EQ(look.g, row.look.g) << row.kind;
    EXPECT_EQ(look.b, row.look.b) << row.kind;
    EXPECT_EQ(look.a, row.look.a) << row.kind;
    EXPECT_EQ(look.outline, row.look.outline) << row.kind;
    EXPECT_EQ(look.halfSize, row.look.halfSize) << row.kind;
  }
  TraceVertexBatch batch;
  // Unlike the projection, the batch holds screen pixels: the centre is 191 + 208 = 399 and 190.5
  // + 68 = 258.5. Three pixels each way give x 396 to 402, and y 255.5 to 261.5 comes out as 256
  // to 262. The six vertices are two triangles, with vertices 0 and 2 at opposite corners.
  batch.AddPointMarker(191, 190.5, kNewestPointKind, kArea);
  ASSERT_EQ(batch.Triangles().size(), 6u);
  EXPECT_EQ(batch.Triangles()[0].x, 396);
  EXPECT_EQ(batch.Triangles()[0].y, 256);
  EXPECT_EQ(batch.Triangles()[2].x, 402);
  EXPECT_EQ(batch.Triangles()[2].y, 262);
  // An outlined kind goes to the line list instead: four sides of two vertices each.
  batch.AddPointMarker(10, 10, kTrajectoryPointKind, kArea);
  EXPECT_EQ(batch.Lines().size(), 8u);
  // A point on the area's left edge exactly, or outside it, adds nothing.
  batch.Clear();
  batch.AddPointMarker(0, 100, 4, kArea);
  batch.AddPointMarker(100, 381, 4, kArea);
  // Markers add up in the batch from call to call, so this holds only because the batch was
  // cleared after the filled square above.
  EXPECT_TRUE(batch.Triangles().empty());
}

// Types without an overlay of their own, the unknown 99 included, fall back to the plain trace.
// The second cast is needed because the first would also accept a class derived from the trace.
TEST(MapOverlayFactory, ClassBySurveyType) {
  for (int type : {0, 1, 2, 3, 5, 6, 10, 12, 13, 14, 99}) {
    const auto overlay = MakeOverlayForSurveyType(type);
    EXPECT_NE(dynamic_cast<ASMapControl_Trace*>(overlay.get()), nullptr) << type;
    EXPECT_EQ(dynamic_cast<ASMapControl_Trace_MonStruct*>(overlay.get()), nullptr) << type;
  }
  EXPECT_NE(dynamic_cast<ASMapControl_Trajectory*>(MakeOverlayForSurveyType(4).get()), nullptr);
  EXPECT_NE(dynamic_cast<ASMapControl_Stakeout*>(MakeOverlayForSurveyType(7).get()), nullptr);
  EXPECT_NE(dynamic_cast<ASMapControl_Stakeout*>(MakeOverlayForSurveyType(9).get()), nullptr);
  EXPECT_NE(dynamic_cast<ASMapControl_Stakeline*>(MakeOverlayForSurveyType(8).get()), nullptr);
  EXPECT_NE(dynamic_cast<ASMapControl_Trace_MonStruct*>(MakeOverlayForSurveyType(11).get()), nullptr);
}

TEST(MapOverlayFactory, TheSameTypeKeepsTheOverlayAnotherTypeReplacesIt) {
  KP4AS_Map map(nullptr, 382, 381);
  EXPECT_FALSE(map.HasOverlay());
  EXPECT_FALSE(map.SetScale(20));
  map.SelectOverlay(9);
  IASMapControl* first = map.GetOverlay();
  EXPECT_TRUE(map.HasOverlay());
  // Selecting the type already shown must be harmless: a rebuilt overlay would start without the
  // state the present one has gathered.
  map.SelectOverlay(9);
  EXPECT_EQ(map.GetOverlay(), first);
  map.SelectOverlay(7);  // same class, other type: a new one
  EXPECT_NE(map.GetOverlay(), first);
  EXPECT_EQ(map.GetOverlay()->GetSurveyType(), 7);
  // Type 0 removes the overlay here, although the factory itself makes a trace for 0; the map has
  // to treat it before asking the factory.
  map.SelectOverlay(0);
  EXPECT_FALSE(map.HasOverlay());
  // The result of SetScale does not follow HasOverlay: the same call returned false before the
  // first selection and returns true now, with no overlay in either case.
  EXPECT_TRUE(map.SetScale(20));
}

TEST(MapPanelTexts, CoordinateBlocksAreCutTo17AndRightAlignedToTheirLongestLine) {
  // Names and lines cut to 17 characters, so that no line reaches the receiver's mark; lines
  // padded to the length of the block's longest line counted whole.
  const CoordinateBlock map{L"ETRS89 / UTM zone 34N", {L"12345678901234", L"1.5", L"-12.25"}};
  const CoordinateBlock layer{L"Layer", {L"N 1.000", L"123456789012345678901", L"9.1"}};
  // The layer's longest line has 21 characters, so its lines are padded to 21: the cut one gets 4
  // spaces before its 17 characters, "N 1.000" gets 14. The name takes no part in the width: the
  // map's name is longer than 14, yet its lines are padded to 14.
  EXPECT_EQ(CoordinatesPanelText(map, layer, 1, false),
            L"ETRS89 / UTM zone\n12345678901234\n           1.5\n        -12.25\n \nLayer\n"
            L"              N 1.000\n    12345678901234567\n                  9.1");
  // The layer in the map's own system: both blocks all the same.
  EXPECT_EQ(CoordinatesPanelText(map, map, 1, false),
            L"ETRS89 / UTM zone\n12345678901234\n           1.5\n        -12.25\n \nETRS89 / UTM zone\n"
            L"12345678901234\n           1.5\n        -12.25");
  // Stake-out types with a usable layer show nothing; a failing layer keeps its usual height and
  // its lines are not aligned.
  EXPECT_EQ(CoordinatesPanelText(map, layer, 8, false), L"");
  const CoordinateBlock unknown{L"", {L"Cannot Start", L"Unknown System", L""}};
  // Five lines of one space stand in for the map's name, its three lines and the separator. The
  // text keeps nine lines, as for type 1 below, and the message does not jump up.
  EXPECT_EQ(CoordinatesPanelText(map, unknown, 7, true), L" \n \n \n \n \n\nCannot Start\nUnknown System\n");
  EXPECT_EQ(CoordinatesPanelText(map, unknown, 1, true),
            L"ETRS89 / UTM zone\n12345678901234\n           1.5\n        -12.25\n \n\nCannot Start\nUnknown System\n");
}

TEST(MapPanelTexts, AccuracyCircleByTheAcceptanceFilter) {
  // The filter's spelling and the circle's type differ, here by the underscores, so the word
  // cannot be passed on as it is. An unknown filter gives no circle.
  ASSERT_TRUE(AccuracyCircleFor(L"DGPS_Float_Fixed"));
  EXPECT_STREQ(AccuracyCircleFor(L"DGPS_Float_Fixed")->type, "DGPSFloatFixed");
  EXPECT_STREQ(AccuracyCircleFor(L"AcceptAll")->type, "AcceptAll");
  EXPECT_STREQ(AccuracyCircleFor(L"RTKFixedOnly")->type, "RTKFixedOnly");
  EXPECT_FALSE(AccuracyCircleFor(L"Whatever"));
}

TEST(CompassTexts, AzimuthAndNorthArrowAngle) {
  const struct {
    double heading;
    const wchar_t* text;
  } cases[] = {{359.6, L"360\u00B0"}, {0.4, L"0\u00B0"}, {12.5, L"13\u00B0"}, {std::nan(""), L"---\u00B0"}};
  // Rounding does not wrap: 359.6 reads 360, not 0. A half goes up, and a missing heading shows
  // dashes instead of a number.
  for (const auto& c : cases) EXPECT_EQ(AzimuthText(c.heading), c.text) << c.heading;
  EXPECT_EQ(NorthArrowAngle(std::nan("")), 0.0f);
  EXPECT_EQ(NorthArrowAngle(90), -90.0f);
}

TEST(TiltTexts, CursorOffsetsAndValues) {
  const struct {
    double value;
    float offset;
  } offsets[] = {{0.04, 0}, {-0.04, 0}, {1.0, -17.5}, {-1.0, 17.5}, {12.3, -175}, {-12.3, 175}, {std::nan(""), 0}};
  // The cursor moves 17.5 px per unit against the sign of the value. Tiny values such as 0.04
  // leave it at rest, and 12.3 stops at 175 px, the offset of 10, instead of reaching 215.25.
  for (const auto& c : offsets) EXPECT_NEAR(InclinometerCursorOffset(c.value), c.offset, 1e-4) << c.value;
  EXPECT_EQ(InclinationText(2.5), L"3");
  // Halves round towards plus infinity, as floor(x + 0.5) does: -2.5 gives -2, where std::round
  // would give -3.
  EXPECT_EQ(InclinationText(-2.5), L"-2");
  EXPECT_EQ(InclinationText(-0.4), L"0");
  // The rounded real as it is written, however far out: never a level "0" for a tilt unknown.
  EXPECT_EQ(InclinationText(std::nan("")), L"nan");
  // Such a value fits no integer type, so the rounded number has to stay a real until it is
  // written.
  EXPECT_EQ(InclinationText(1e300), L"1.0000000000000001e+300");
}

// The total picks the unit for both numbers. The unit changes at 1000 but the division is by 1024:
// 1000 bytes are 0.98 KB, shown as 1.0, and 8e9 / 1024^3 gives 7.5 GB. d1 and d2 are the decimals
// of total and free.
TEST(MemoryTexts, PairsInTheUnitOfTheTotal) {
  const struct {
    double total, free;
    int d1, d2;
    const wchar_t* text;
  } cases[] = {
      {999, 500, 1, 2, L"999.0/ 500.00B"},
      {1000, 512, 1, 2, L"1.0/ 0.50KB"},
      {8e9, 2e9, 1, 2, L"7.5/ 1.86GB"},
      {2e15, 1e15, 1, 2, L"1819.0/ 909.49TB"},  // beyond 1000 TB: still TB
      {1000, 0, 0, 0, L"1/ 0KB"},
      {-1, 5, 1, 2, L"-- / -- GB"},
      {5, std::nan(""), 1, 2, L"-- / -- GB"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMemoryPair(c.total, c.free, c.d1, c.d2), c.text) << c.total;
}

// Seconds and percentages are cut, not rounded: 45.5 s of 120 s shows 45 and a bar of 37. Volume
// is held within 0 to 100. Once recording has stopped, the elapsed time shows the maximum with a
// full time bar and no volume, whatever was passed in.
TEST(MicrophoneFigures, SecondsAndBarsStayInRange) {
  const struct {
    int elapsedMs, maximumMs, volume;
    bool recording;
    MicrophoneFigures figures;
  } cases[] = {
      {45500, 120000, 60, true, {45, 120, 60, 37}},
      {999, 120000, 10, true, {0, 120, 10, 0}},
      {1000, 120000, 10, true, {1, 120, 10, 0}},
      {120000, 120000, 10, true, {120, 120, 10, 100}},
      {5000, 900, 10, true, {5, 0, 10, 0}},     // a maximum under 1 s: an empty time bar
      {5000, 60000, -1, true, {5, 60, 0, 8}},   // the mixer unknown: an empty volume bar
      {5000, 60000, 250, true, {5, 60, 100, 8}},
      {5000, 60000, 70, false, {60, 60, 0, 100}},  // stopped meanwhile
  };
  for (const auto& c : cases) {
    const MicrophoneFigures f = MicrophoneFiguresOf(c.elapsedMs, c.maximumMs, c.volume, c.recording);
    EXPECT_EQ(f.elapsedSeconds, c.figures.elapsedSeconds) << c.elapsedMs;
    EXPECT_EQ(f.maximumSeconds, c.figures.maximumSeconds) << c.elapsedMs;
    EXPECT_EQ(f.volumeBar, c.figures.volumeBar) << c.elapsedMs;
    EXPECT_EQ(f.timeBar, c.figures.timeBar) << c.elapsedMs;
  }
}

TEST(StakeLineTexts, LayoutByLengthAndGuideOffsets) {
  // Either text alone can force the small layout: 8 characters still fit, 9 do not, with the sign
  // and the point counted.
  EXPECT_FALSE(StakeLineNeedsSmallLayout(L"-1234.56", L"0.000"));
  EXPECT_TRUE(StakeLineNeedsSmallLayout(L"-12345.67", L"0.000"));
  EXPECT_TRUE(StakeLineNeedsSmallLayout(L"1.00", L"123456.78"));
  // The shifted line comes back with its ends swapped: (0, 0)-(10, 0) becomes (10, 2)-(0, 2). Code
  // that joins it to the original must reckon with that order.
  const GuideLine side = OffsetPolyline({0, 0, 10, 0}, 2);
  EXPECT_FLOAT_EQ(side.x1, 10);
  EXPECT_FLOAT_EQ(side.y1, 2);
  EXPECT_FLOAT_EQ(side.x2, 0);
  EXPECT_FLOAT_EQ(side.y2, 2);
  // A line of no length has no direction to shift across, so its point stays where it was instead
  // of becoming NaN through a division by zero.
  const GuideLine none = OffsetPolyline({3, 4, 3, 4}, 2);
  EXPECT_FLOAT_EQ(none.x1, 3);
  EXPECT_FLOAT_EQ(none.y1, 4);
}

}  // namespace
}  // namespace ActionScreen
