/*
 * Fills batches under a graphic state and a three-part key, flushes them, and compares the calls
 * that reached a recording render, order included. Whatever is added goes to the batch last asked
 * for, so GetBatch comes before the adds. The closing tests drive the mode machine directly, then
 * make it fail through a render that throws, first alone and then behind the buffer.
 */
#include "CoreFixture.h"
#include "GraphicStateController.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Cartavel;
using CartavelTest::RecordingRender;
using Calls = std::vector<std::string>;

namespace {

class BufferedRenderTest : public CartavelTest::CoreFixture {
 protected:
  // Red and font tell the states apart in the recorded calls, where colours are written opacity
  // first: red 2 appears as FF020000.
  GraphicState State(std::uint8_t red, int font = 0) {
    GraphicState s;
    s.colour = {red, 0, 0, 255};
    s.font = font;
    return s;
  }
  void Add(int type, int count) {
    std::vector<OpenGL::Vertex2> v(static_cast<std::size_t>(count), OpenGL::Vertex2{1, 2});
    Buffer().AddPrimitives(type, v.data(), count);
  }
};

// What a primitive batch of State(255) sends ahead of its lists. The sizes of 1 and the null image
// are defaults that State leaves alone.
const Calls kApplyRed = {"SetColor FFFF0000", "SetPointSize 1", "SetLineWidth 1", "SetImage null"};

Calls Concat(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace

TEST_F(BufferedRenderTest, EmptyBufferDrawsNothing) {
  Buffer().Flush();
  EXPECT_TRUE(render.calls.empty());
}

// Separate segments can share a list, so three pairs become one call with 6 vertices. Joining
// strips would draw a segment between them, so three strips of 4 stay three calls.
TEST_F(BufferedRenderTest, JoinedAndSeparatePrimitiveLists) {
  render.recordVertices = false;
  Buffer().GetBatch({State(255), {3, 0, 0}});
  for (int i = 0; i < 3; ++i) Add(PrimitiveType::Lines, 2);
  for (int i = 0; i < 3; ++i) Add(PrimitiveType::LineStrip, 4);
  Buffer().Flush();
  EXPECT_EQ(render.calls,
            Concat({{"BeginFrame", "PushMatrix"}, kApplyRed,
                    {"DrawPrimitives 1 6", "DrawPrimitives 3 4", "DrawPrimitives 3 4", "DrawPrimitives 3 4",
                     "PopMatrix", "EndFrame"}}));
}

// A list with no vertices draws nothing, yet its batch is not skipped: the frame, the matrix and
// the state calls still appear.
TEST_F(BufferedRenderTest, EmptyTriangleListStillAppliesTheState) {
  Buffer().GetBatch({State(255), {3, 0, 0}});
  Add(PrimitiveType::Triangles, 0);
  Buffer().Flush();
  EXPECT_EQ(render.calls, Concat({{"BeginFrame", "PushMatrix"}, kApplyRed, {"PopMatrix", "EndFrame"}}));
}

TEST_F(BufferedRenderTest, TextOnlyBatchesDrawInKitModeWithoutMatrix) {
  Buffer().GetBatch({State(255, 52), {7, 4, 0}});
  Buffer().AddText({10, 20}, L"abc");
  Buffer().Flush();
  EXPECT_EQ(render.calls, (Calls{"SetFont 52", "SetTextColor FFFF0000", "DrawText 10 20 abc"}));
}

// The keys differ but the state does not, so kApplyRed is expected once for both lists.
TEST_F(BufferedRenderTest, SameStateUnderConsecutiveKeysIsOneRun) {
  render.recordVertices = false;
  Buffer().GetBatch({State(255), {3, 1, 0}});
  Add(PrimitiveType::LineStrip, 3);
  Buffer().GetBatch({State(255), {3, 0, 0}});
  Add(PrimitiveType::LineStrip, 2);
  Buffer().Flush();
  // Key (3,0,0) comes first; its list is drawn before the list of (3,1,0).
  EXPECT_EQ(render.calls, Concat({{"BeginFrame", "PushMatrix"}, kApplyRed,
                                  {"DrawPrimitives 3 2", "DrawPrimitives 3 3", "PopMatrix", "EndFrame"}}));
}

TEST_F(BufferedRenderTest, StatesDifferingOnlyInEmptyImagesShareABatch) {
  CartavelTest::FakeImage a(4, 4, true), b(8, 8, true);
  GraphicState sa = State(1), sb = State(1);
  sa.image = &a;
  sb.image = &b;
  EXPECT_EQ(sa, sb);
  // Equal states need equal hashes, or a hashed lookup could miss the existing batch. The image
  // pointers differ here, so neither comparison nor hash may rest on the address.
  EXPECT_EQ(GraphicStateHash()(sa), GraphicStateHash()(sb));
  Buffer().GetBatch({sa, {3, 0, 0}});
  Buffer().GetBatch({sb, {3, 0, 0}});
  EXPECT_EQ(Buffer().BatchCount(), 1u);
}

// In key order the batches are points, text, points. Text needs the frame closed and the next
// points need it open again, which makes two pairs.
TEST_F(BufferedRenderTest, ModeSwitchesAlternateAcrossPrimitiveAndTextBatches) {
  render.recordVertices = false;
  Buffer().GetBatch({State(1), {1, 0, 0}});
  Add(PrimitiveType::Points, 1);
  Buffer().GetBatch({State(2), {2, 0, 0}});
  Buffer().AddText({0, 0}, L"t");
  Buffer().GetBatch({State(3), {3, 0, 0}});
  Add(PrimitiveType::Points, 1);
  Buffer().Flush();
  Calls switches;
  for (const auto& c : render.calls)
    if (c == "BeginFrame" || c == "EndFrame") switches.push_back(c);
  EXPECT_EQ(switches, (Calls{"BeginFrame", "EndFrame", "BeginFrame", "EndFrame"}));
}

// The image comes first and fails, so the filled rectangle must never be drawn. The exception
// reaches the caller only after the matrix and the frame have been closed, which is why those are
// the last calls.
TEST_F(BufferedRenderTest, FailedImageEndsTheFlushWithTheKitStateRestored) {
  CartavelTest::FakeImage image(32, 16);
  GraphicState s = State(255);
  s.image = &image;
  Buffer().GetBatch({s, {6, 2, 0}});
  Buffer().AddImageCentered({100, 100});
  Buffer().GetBatch({State(9), {7, 0, 0}});
  Buffer().AddFilledRect(0, 0, 1, 1);
  render.failImage = true;
  try {
    Buffer().Flush();
    FAIL();
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "Can't draw NULL texture");
  }
  ASSERT_GE(render.calls.size(), 3u);
  // The 32 by 16 image is centred on (100, 100): 100 - 16 = 84, 100 - 8 = 92, 100 + 16 = 116, 100
  // + 8 = 108.
  EXPECT_EQ(render.calls[render.calls.size() - 3], "DrawImage 84 92 116 108");
  EXPECT_EQ(render.calls[render.calls.size() - 2], "PopMatrix");
  EXPECT_EQ(render.calls.back(), "EndFrame");
}

TEST_F(BufferedRenderTest, DisabledBufferDrawsOnlyTheOverlayStage) {
  RenderSettings settings{};
  settings.IsBufferedRenderDisabled = 1;
  ASSERT_EQ(Config().ApplySettings(settings).code, 0);
  // These points must leave no trace, not even a BeginFrame, while the text under (7, 4, 0) still
  // comes through.
  Buffer().GetBatch({State(1), {3, 0, 0}});
  Add(PrimitiveType::Points, 1);
  Buffer().GetBatch({State(2), {7, 4, 0}});
  Buffer().AddText({1, 2}, L"info");
  Buffer().Flush();
  EXPECT_EQ(render.calls, (Calls{"SetFont 0", "SetTextColor FF020000", "DrawText 1 2 info"}));
}

// Unlike a list with no triangles, a refused add must leave no list behind, so the flush does not
// even apply the state.
TEST_F(BufferedRenderTest, BadPrimitiveTypeChangesNothing) {
  Buffer().GetBatch({State(1), {3, 0, 0}});
  OpenGL::Vertex2 v{0, 0};
  EXPECT_THROW(Buffer().AddPrimitives(7, &v, 1), std::out_of_range);
  EXPECT_THROW(Buffer().AddPrimitives(-1, &v, 1), std::out_of_range);
  Buffer().Flush();
  EXPECT_TRUE(render.calls.empty());
}

TEST_F(BufferedRenderTest, MultilineTextPlacesLinesByMeasuredHeight) {
  Buffer().GetBatch({State(1, 5), {7, 0, 0}});
  // The empty middle line takes no height: a line measures 16, so "two" lands at 20 + 16 = 36. The
  // empty text after it adds no call.
  Buffer().AddMultilineText({10, 20}, L"one\n\ntwo");
  Buffer().AddMultilineText({0, 0}, L"");
  Buffer().Flush();
  EXPECT_EQ(render.calls,
            (Calls{"SetFont 5", "SetTextColor FF010000", "DrawText 10 20 one", "DrawText 10 36 two"}));
  // Starting from -1 shows that both results are written even for empty text.
  float w = -1, h = -1;
  MeasureMultilineText(render, L"", 0, w, h);
  EXPECT_EQ(w, 0.0f);
  EXPECT_EQ(h, 0.0f);
  // Width is that of the longest line, 4 characters of 8, and height is 2 lines of 16, so both
  // come to 32.
  MeasureMultilineText(render, L"ab\nabcd", 0, w, h);
  EXPECT_EQ(w, 32.0f);
  EXPECT_EQ(h, 32.0f);
}

// Empty text is answered without measuring, a repeated request comes from the cache, and a new
// font with the same text measures again.
TEST_F(BufferedRenderTest, TextExtentIsMeasuredOncePerChange) {
  TextExtentCache cache;
  EXPECT_EQ(cache.GetExtent(render, L"", 0).width, 0.0f);
  EXPECT_EQ(render.measures, 0);
  EXPECT_EQ(cache.GetExtent(render, L"abc", 0).width, 24.0f);
  cache.GetExtent(render, L"abc", 0);
  EXPECT_EQ(render.measures, 1);
  cache.GetExtent(render, L"abc", 3);
  EXPECT_EQ(render.measures, 2);
}

// The counters are read with no flush before them. The range is half open, max standing one past
// the last point, so max - min equals the count.
TEST_F(BufferedRenderTest, PointsAreCountedForTheHost) {
  Buffer().GetBatch({State(1), {3, 0, 0}});
  Buffer().AddPoint({3, 4});
  Buffer().AddPoint({5, 6});
  IRenderCounters* counters = core->GetRenderCounters();
  EXPECT_EQ(counters->GetPointCount(), 2);
  const auto range = counters->GetPoints();
  ASSERT_EQ(range.max - range.min, 2);
  EXPECT_EQ(range.min[1].x, 5.0f);
}

TEST_F(BufferedRenderTest, ViewMatrixStateMultipliesBeforeTheColour) {
  GraphicState s = State(255);
  s.useViewMatrix = true;
  Buffer().GetBatch({s, {3, 0, 0}});
  Add(PrimitiveType::Points, 1);
  Buffer().Flush();
  // Stops the test before the indexed reads below could run past the end. Calls 0 and 1 are
  // BeginFrame and PushMatrix, so the multiplication falls inside the pushed matrix.
  ASSERT_GE(render.calls.size(), 4u);
  EXPECT_EQ(render.calls[2], "MultMatrix");
  EXPECT_EQ(render.calls[3], "SetColor FFFF0000");
}

// The mode machine on its own.
namespace {
class ThrowingRender : public RecordingRender {
 public:
  bool BeginFrame() override { throw std::runtime_error("lost context"); }
};
}  // namespace

// process_event gives 1 for an event it took and 0 for one it did not. Asking again for the
// current mode is taken but makes no second BeginFrame, and after the exit a mode event is
// refused.
TEST(GraphicStateController, TransitionsAndSwallowedFailures) {
  RecordingRender render;
  GraphicStateControllerImpl machine(render);
  EXPECT_EQ(machine.process_event(OpenGlModeEvent{}), 1);
  EXPECT_EQ(machine.process_event(OpenGlModeEvent{}), 1);
  EXPECT_EQ(machine.process_event(GuilianiModeEvent{}), 1);
  EXPECT_EQ(machine.process_event(ExitEvent{}), 1);
  EXPECT_EQ(machine.process_event(OpenGlModeEvent{}), 0);
  EXPECT_EQ(machine.CurrentState(), GraphicStateControllerImpl::ExitState);
  EXPECT_EQ(render.calls, (Calls{"BeginFrame", "EndFrame"}));

  ThrowingRender broken;
  GraphicStateControllerImpl failing(broken);
  // The exception stays inside the machine: the caller sees 0 and the state remains the one before
  // the switch.
  EXPECT_EQ(failing.process_event(OpenGlModeEvent{}), 0);
  EXPECT_EQ(failing.CurrentState(), GraphicStateControllerImpl::InitialState);
}

namespace {
std::vector<std::wstring> logged;
void Remember(const wchar_t* line) { logged.emplace_back(line); }
}  // namespace

TEST_F(BufferedRenderTest, AFailedModeSwitchIsSwallowedWithoutALogLine) {
  ThrowingRender broken;
  HostRecord host{};
  host.render = &broken;
  host.log = Remember;
  Config().SetHost(host);
  // Cleared after SetHost, so only lines logged while drawing count.
  logged.clear();
  Buffer().GetBatch({State(1), {1, 0, 0}});
  Add(PrimitiveType::Points, 1);
  Buffer().GetBatch({State(2), {2, 0, 0}});
  Add(PrimitiveType::Points, 1);
  Buffer().Flush();
  EXPECT_TRUE(logged.empty());
  // BeginFrame threw both the mode's entry and its frame away, so there is no frame to end.
  EXPECT_EQ(std::count(broken.calls.begin(), broken.calls.end(), "EndFrame"), 0);
}
