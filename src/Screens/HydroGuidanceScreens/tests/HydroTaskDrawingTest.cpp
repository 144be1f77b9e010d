/*
 * Checks which draw calls DrawTask issues for a small guidance task, without any real graphics
 * output. The fixture builds tracks, a border and points, and Recalculate prepares the task for
 * drawing. DrawTask then sends its calls to a RecordingCanvas, which stores them in order. Since
 * each colour index has its own red value, the tests can sort the calls by layer and compare
 * vertex pointers, counts and strides.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Guidance/Hydro/GuidanceState.h"
#include "Screens/HydroGuidanceScreens/HydroTaskDrawing.h"

namespace {

using HydroGuidance::TaskPrimitive;

// Both directions report failure and leave the output vector untouched, so the fixture works
// without a usable coordinate conversion.
class NoConversion : public HydroGuidance::IConversion {
 public:
  bool Forward(const Yt::YVector3d&, Yt::YVector3d&) const override { return false; }
  bool Inverse(const Yt::YVector3d&, Yt::YVector3d&) const override { return false; }
};

struct Call {
  TaskPrimitive primitive;
  // Kept for comparing addresses only. It may point to vertices that are gone once Draw returns,
  // so read coordinates from xs instead.
  const HydroGuidance::Vertex2* first;
  std::size_t count, stride;
  float red;
  // The x of every vertex sent (the joint of the path ring lives only during the call).
  std::vector<float> xs;
};

class RecordingCanvas : public HydroGuidance::ITaskCanvas {
 public:
  void SetColour(const HydroGuidance::Colour& colour) override { red_ = colour.red; }
  void SetLineWidth(float width) override { lineWidth = width; }
  void SetPointSize(float size) override { pointSize = size; }
  void Draw(TaskPrimitive primitive, const HydroGuidance::Vertex2* first, std::size_t count, std::size_t stride) override {
    std::vector<float> xs;
    const auto* bytes = reinterpret_cast<const unsigned char*>(first);
    // The stride is in bytes, hence the step through a byte pointer. A stride of two vertices
    // picks indices 0, 2, 4 and so on.
    for (std::size_t i = 0; i < count; ++i) xs.push_back(reinterpret_cast<const HydroGuidance::Vertex2*>(bytes + i * stride)->x);
    // A call carries the colour set most recently before it, as the canvas keeps red_ between
    // calls.
    calls.push_back({primitive, first, count, stride, red_, xs});
  }
  std::vector<Call> calls;
  float lineWidth = 0, pointSize = 0;

 private:
  float red_ = 0;
};

class TaskDrawing : public ::testing::Test {
 protected:
  TaskDrawing() : state_(grid_, grid_) {
    // Defaults come first, because the loop below overwrites the red values they set.
    HydroGuidance::InitDisplayDefaults(state_.settings);
    // One distinct red value per colour, so a call tells its layer.
    for (int i = 0; i < HydroGuidance::kColourCount; ++i)
      state_.settings.colours[static_cast<std::size_t>(i)].red = static_cast<float>(i) / 100.0f;
    // Three parallel tracks of length 50, at y = 0, 5 and 10.
    for (int i = 0; i < 3; ++i) {
      HydroGuidance::Curve track;
      track.points = {{0, float(i) * 5, 0}, {50, float(i) * 5, 0}};
      state_.task.AddTrack(track);
    }
    HydroGuidance::Curve border;
    border.points = {{-5, -5, 0}, {-5, 20, 0}};
    state_.task.AddBorder(border);
    HydroGuidance::SpecialPoint a, b;
    a.position = {10, 1, 0};
    b.position = {20, 1, 0};
    // Only the first point stays visible, so the tests expect a single point call.
    b.displayed = false;
    state_.task.AddSpecialPoint(a);
    state_.task.AddSpecialPoint(b);
    state_.Recalculate();
  }
  static float Red(int colour) { return static_cast<float>(colour) / 100.0f; }
  std::size_t CountIn(const RecordingCanvas& canvas, int colour, TaskPrimitive primitive) const {
    std::size_t n = 0;
    // Exact float comparison works here because Red repeats the division used to fill the colours.
    // Each match adds 1.
    for (const auto& call : canvas.calls) n += call.red == Red(colour) && call.primitive == primitive;
    return n;
  }

  // Must stay declared before state_: members are initialised in declaration order, and state_
  // receives grid_ in its constructor.
  NoConversion grid_;
  HydroGuidance::GuidanceState state_;
};

}  // namespace

TEST_F(TaskDrawing, BandsByDefaultAndThinLinesThroughEverySecondVertex) {
  RecordingCanvas wide;
  HydroGuidance::DrawTask(state_, false, wide);
  EXPECT_EQ(3u, CountIn(wide, HydroGuidance::kTracksColour, TaskPrimitive::TriangleStrip));
  EXPECT_EQ(1u, CountIn(wide, HydroGuidance::kBordersColour, TaskPrimitive::TriangleStrip));
  EXPECT_EQ(1u, CountIn(wide, HydroGuidance::kPointsColour, TaskPrimitive::TriangleFan)) << "the hidden point is left out";
  EXPECT_EQ(1.0f, wide.lineWidth);

  RecordingCanvas thin;
  HydroGuidance::DrawTask(state_, true, thin);
  EXPECT_EQ(4.0f, thin.lineWidth);
  EXPECT_EQ(7.0f, thin.pointSize);
  ASSERT_EQ(3u, CountIn(thin, HydroGuidance::kTracksColour, TaskPrimitive::LineStrip));
  for (const auto& call : thin.calls) {
    if (call.primitive == TaskPrimitive::LineStrip) {
      // 16 bytes span two vertices, so a thin line follows one edge of the band's vertex pairs.
      EXPECT_EQ(16u, call.stride);
    }
    if (call.primitive == TaskPrimitive::Points) {
      EXPECT_EQ(1u, call.count);
    }
  }
  EXPECT_EQ(1u, CountIn(thin, HydroGuidance::kPointsColour, TaskPrimitive::Points));
  // This depends on the draw order too: the second call must have half as many vertices as the
  // first track's strip.
  EXPECT_EQ(state_.task.display.trackStrips[0].size() / 2, thin.calls[1].count);
}

TEST_F(TaskDrawing, HidingNonTrackedLeavesOnlyTheFollowedTrackWithBordersKept) {
  state_.settings.isHidingNonTracked = true;
  state_.followMode = 2;
  // Zero-based, so this follows the middle track, whose band is trackStrips[1].
  state_.followedTrack = 1;
  state_.followedSnake = -1;
  RecordingCanvas canvas;
  HydroGuidance::DrawTask(state_, false, canvas);
  EXPECT_EQ(0u, CountIn(canvas, HydroGuidance::kTracksColour, TaskPrimitive::TriangleStrip));
  ASSERT_EQ(1u, CountIn(canvas, HydroGuidance::kCapturedTrackColour, TaskPrimitive::TriangleStrip));
  EXPECT_EQ(1u, CountIn(canvas, HydroGuidance::kBordersColour, TaskPrimitive::TriangleStrip));
  for (const auto& call : canvas.calls)
    if (call.red == Red(HydroGuidance::kCapturedTrackColour)) {
      // Equal addresses show that the stored strip is sent in place, not as a copy.
      EXPECT_EQ(state_.task.display.trackStrips[1].data(), call.first);
    }

  state_.settings.isHidingNonTracked = false;
  RecordingCanvas all;
  HydroGuidance::DrawTask(state_, false, all);
  // Of the three tracks, the followed one keeps its own colour, which leaves two in the ordinary
  // colour.
  EXPECT_EQ(2u, CountIn(all, HydroGuidance::kTracksColour, TaskPrimitive::TriangleStrip));
}

TEST_F(TaskDrawing, AWrappedPathRingIsDrawnInTwoPiecesAndTheirJoint) {
  HydroGuidance::Strip& ring = state_.task.display.pathStrip;
  ring.assign(20, HydroGuidance::Vertex2{});
  // Each x equals its index, so the recorded xs show directly which ring slots were sent.
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = {float(i), 0};
  // With all 20 slots in use, the head splits the ring into indices 0 to 5 and 6 to 19.
  state_.task.display.pathHead = 6;
  state_.task.display.pathCount = 20;
  RecordingCanvas canvas;
  HydroGuidance::DrawTask(state_, false, canvas);
  std::vector<Call> path;
  for (const auto& call : canvas.calls)
    if (call.red == Red(HydroGuidance::kRecordedPathColour)) path.push_back(call);
  ASSERT_EQ(3u, path.size());
  EXPECT_EQ(ring.data(), path[0].first);
  EXPECT_EQ(6u, path[0].count);
  EXPECT_EQ(ring.data() + 6, path[1].first);
  EXPECT_EQ(14u, path[1].count);
  ASSERT_EQ(4u, path[2].count);
  // The joint links the last vertex pair of the storage to the first, closing the gap between
  // indices 19 and 0. No call links 5 to 6, where the ring is split.
  EXPECT_EQ((std::vector<float>{18, 19, 0, 1}), path[2].xs);

  // Thin lines send half of each piece's vertices, rounded down: 5 give 2, 15 give 7, the joint 2.
  state_.task.display.pathHead = 5;
  RecordingCanvas thin;
  HydroGuidance::DrawTask(state_, true, thin);
  std::vector<std::vector<float>> thinPath;
  for (const auto& call : thin.calls)
    if (call.red == Red(HydroGuidance::kRecordedPathColour)) thinPath.push_back(call.xs);
  // Rounding down drops index 4 from the first piece and index 19 from the second. The joint 18,
  // 19, 0, 1 is thinned to 18 and 0.
  EXPECT_EQ((std::vector<std::vector<float>>{{0, 2}, {5, 7, 9, 11, 13, 15, 17}, {18, 0}}), thinPath);

  // Not yet wrapped and too short for a strip: nothing.
  state_.task.display.pathHead = 3;
  // The ring still holds 20 vertices, so the count has to decide what is drawn, not the size of
  // the storage.
  state_.task.display.pathCount = 3;
  RecordingCanvas none;
  HydroGuidance::DrawTask(state_, false, none);
  for (const auto& call : none.calls) {
    EXPECT_NE(Red(HydroGuidance::kRecordedPathColour), call.red);
  }
}
