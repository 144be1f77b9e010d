/*
 * Checks the geometry and drawing behind the task-editing previews without opening a screen.
 * Drawing goes to a recorder that keeps each call as text, so the tests compare strings instead of
 * pixels. The other tests feed short straight lines with round distances to the functions that
 * densify a curve, choose a stretch by distance and move its ends by taps, and then check the
 * scale of the preview and the single index that runs over all curve kinds. Points have x to the
 * north and y to the east.
 */
#include <gtest/gtest.h>

#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/ParallelSource.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewDrawing.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/PreviewMapping.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/StretchSelection.h"

namespace {

using namespace HydroTaskEditing;

// Lines are drawn as given, also where they leave the box: a line ending beyond the box's edge
// lights the edge pixel, and the cover outside the box, drawn last, hides the rest.
TEST(PreviewDrawing, LinesAreDrawnWholeAndTheCoverHidesWhatLiesBeyondTheBox) {
  // The recorder is made the global graphics instance before anything is drawn, and it is given up
  // at the end so that it does not reach into the next test.
  auto* gfx = new CGfxWrapRecorder;
  CGfxWrap::SetInstance(gfx);
  const PreviewMapping mapping({100, 100, 200, 200});
  const PreviewDrawing draw(mapping);
  // The expected text uses the recorder's own number format, so the comparison does not depend on
  // how floats are written.
  const auto line = [](float x1, float y1, float x2, float y2) {
    return "Line " + FormatRecordedValue(x1) + " " + FormatRecordedValue(y1) + " " + FormatRecordedValue(x2) + " " +
           FormatRecordedValue(y2);
  };
  // In turn: a line inside the box, one leaving through the left edge, one crossing the box from
  // corner to corner and beyond, and one wholly above it.
  const float cases[][4] = {{120, 120, 180, 180}, {150, 150, 0, 150}, {0, 0, 300, 300}, {0, 50, 300, 50}};
  for (const auto& c : cases) {
    gfx->ClearCalls();
    draw.Line(c[0], c[1], c[2], c[3], kBlack, 1);
    std::vector<std::string> lines;
    for (const std::string& call : gfx->GetCalls())
      if (call.rfind("Line ", 0) == 0) lines.push_back(call);
    EXPECT_EQ(lines, std::vector<std::string>{line(c[0], c[1], c[2], c[3])});
  }
  gfx->ClearCalls();
  draw.CoverOutside();
  std::vector<std::string> cover;
  for (const std::string& call : gfx->GetCalls())
    if (call.rfind("FilledRect ", 0) == 0) cover.push_back(call);
  // The numbers are left, top, right and bottom. For the box 100 to 200 on an 800 x 480 surface
  // the side strips take the full height and the other two just the box's width, so the strips
  // meet without overlapping.
  EXPECT_EQ(cover, (std::vector<std::string>{"FilledRect 0 0 100 480", "FilledRect 200 0 800 480",
                                              "FilledRect 100 0 200 100", "FilledRect 100 200 200 480"}));
  CGfxWrap::DeleteInstance();
}

TEST(StretchSelection, DensifiesOnlySegmentsLongerThanOneAndAHalfSteps) {
  struct Case {
    float length, step;
    std::size_t points;
  };
  // The counts fit the whole part of length / step: 1.6 at 1 stays one piece with 2 points, 2.1
  // gives two pieces and 3 points, and 10 at 3 gives three pieces and 4 points.
  for (const Case& c : {Case{10, 1, 11}, Case{1.5f, 1, 2}, Case{1.6f, 1, 2}, Case{2.1f, 1, 3}, Case{10, 3, 4}}) {
    const PointList points = Densify({{0, 0, 0}, {0, c.length, 0}}, c.step);
    EXPECT_EQ(points.size(), c.points) << c.length << " at " << c.step;
    EXPECT_FLOAT_EQ(points.back().y, c.length);
  }
}

TEST(StretchSelection, TrimStretchFollowsTheDistancesAndTapsMoveTheNearerMarker) {
  PointList line;
  for (int i = 0; i <= 10; ++i) line.push_back({0, static_cast<float>(10 * i), 0});
  // The points stand 10 m apart, so 50 m and 10 m from the start are points 5 and 1. The first
  // distance sets the far end of the stretch and the second the near one.
  TrimStretch stretch = ChooseTrimStretch(line, 50, 10);
  EXPECT_EQ(stretch.first, 1);
  EXPECT_EQ(stretch.last, 5);
  stretch = ChooseTrimStretch(line, 4000, 0);
  EXPECT_EQ(stretch.first, 0);
  EXPECT_EQ(stretch.last, 10) << "a distance beyond the end keeps the whole curve";
  stretch = {1, 5};
  // 62 m is nearest to point 6 and closer to the marker at 50 m than to the one at 10 m, so the
  // last marker moves.
  TapTrimStretch(line, stretch, {0, 62, 0});
  EXPECT_EQ(stretch.last, 6);
  TapTrimStretch(line, stretch, {0, 1, 0});
  EXPECT_EQ(stretch.first, 0);
  TapTrimStretch(line, stretch, {0, 0, 0});
  EXPECT_EQ(stretch.first, 0) << "a tap on a marker changes nothing";
}

TEST(StretchSelection, PathPieceSnapsToPointsAndATapHalfwayMovesTheNewerEnd) {
  PointList path;
  for (int i = 0; i <= 20; ++i) path.push_back({static_cast<float>(10 * i), 0, 0});
  // Points are 10 m apart: 55 m goes back to point 5 and 95 m on to point 10, so the piece covers
  // the whole span asked for.
  PathPiece piece = ChoosePathPiece(path, 95, 55);
  EXPECT_EQ(piece.newer, 5);
  EXPECT_EQ(piece.older, 10);
  EXPECT_DOUBLE_EQ(LengthTo(path, piece.older), 100);
  piece = ChoosePathPiece(path, 6000, 900);
  EXPECT_EQ(piece.newer, 0) << "an end beyond the path stays at the newest point";
  EXPECT_EQ(piece.older, 20);
  piece = {4, 8};
  // The markers stand at 40 m and 80 m, so a tap at 60 m is 20 m from both, and the tie goes to
  // the newer end.
  TapPathPiece(path, piece, {60, 0, 0});
  EXPECT_EQ(piece.newer, 6);
  EXPECT_EQ(piece.older, 8);
  TapPathPiece(path, piece, {150, 0, 0});
  EXPECT_EQ(piece.newer, 6);
  EXPECT_EQ(piece.older, 15);
  TapPathPiece(path, piece, {10, 0, 0});
  EXPECT_EQ(piece.newer, 1);
  TapPathPiece(path, piece, {190, 0, 0});
  EXPECT_EQ(piece.older, 19);
}

TEST(PreviewMapping, FitsTheSmallerScaleAndRefusesPointsAllInOnePlace) {
  // The box is 290 x 160 and the fit leaves 10 pixels free in each direction. 100 m north gives
  // 150 / 100 = 1.5. For 10 m north and 100 m east the choice is between 15 and 280 / 100 = 2.8,
  // and the smaller wins.
  PreviewMapping mapping({500, 70, 790, 230});
  EXPECT_FALSE(mapping.Fit({{3, 3, 0}, {3, 3, 0}}));
  ASSERT_TRUE(mapping.Fit({{0, 0, 0}, {100, 0, 0}}));
  EXPECT_FLOAT_EQ(mapping.Scale(), 1.5f);
  ASSERT_TRUE(mapping.Fit({{0, 0, 0}, {10, 100, 0}}));
  EXPECT_FLOAT_EQ(mapping.Scale(), 2.8f);
  // ScreenX takes the east value and ScreenY the north value, while ToTask returns north as x
  // again; the way back therefore yields (7, 40).
  const auto back = mapping.ToTask(mapping.ScreenX(40), mapping.ScreenY(7));
  EXPECT_NEAR(back.x, 7, 1e-4);
  EXPECT_NEAR(back.y, 40, 1e-4);
  EXPECT_GT(mapping.ScreenY(0), mapping.ScreenY(10)) << "north is up";
}

TEST(ParallelSource, CountsCommunicationLinesThenTracksThenBorders) {
  HydroGuidance::Task task;
  for (int i = 0; i < 2; ++i) task.AddPipe({true, L"C" + std::to_wstring(i), {}});
  for (int i = 0; i < 3; ++i) task.AddTrack({true, L"T" + std::to_wstring(i), {}});
  task.AddBorder({true, L"B0", {}});
  // Two lines and three tracks come first, so 2 is the first track and 5 the first border; 6 is
  // one past the end and yields null like a negative index. ParallelSourceIndex goes the other
  // way: track 1 is 2 + 1 = 3.
  EXPECT_EQ(FindParallelSourceCurve(task, 2), &task.tracks[0]);
  EXPECT_EQ(FindParallelSourceCurve(task, 5), &task.borders[0]);
  EXPECT_EQ(FindParallelSourceCurve(task, 6), nullptr);
  EXPECT_EQ(FindParallelSourceCurve(task, -1), nullptr);
  EXPECT_EQ(ParallelSourceIndex(task, HydroGuidance::kTrackKind, 1), 3);
  EXPECT_EQ(ParallelSourceIndex(task, HydroGuidance::kBorderKind, 0), 5);
  EXPECT_EQ(ParallelSourceIndex(task, HydroGuidance::kPipeKind, 1), 1);
  EXPECT_EQ(ParallelSources(task).size(), 6u);
}

}  // namespace
