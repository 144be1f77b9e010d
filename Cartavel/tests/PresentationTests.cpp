#include "Controller.h"
#include "CoreFixture.h"
#include "GeomertyQuadTree.h"
#include "Layer.h"
#include "LabelPlacement.h"
#include "PointLabels.h"
#include "PresentationQuadSizes.h"

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <string>

using namespace Cartavel;

namespace {

TEST(PresentationQuadSizes, GrowWithMotionOnceTheTreeIsFull) {
  struct Case {
    MotionMode mode;
    int kind;
    std::size_t count;
    float expected;
  };
  const Case cases[] = {
      {MotionMode::ZoomIn, 1, 99, 20.0f},   {MotionMode::ZoomIn, 1, 100, 40.0f},  {MotionMode::MoveUp, 1, 100, 30.0f},
      {MotionMode::None, 1, 100000, 20.0f}, {MotionMode::MoveLeft, 2, 100, 90.0f}, {MotionMode::ZoomOut, 2, 100, 120.0f},
      {MotionMode::None, 2, 0, 60.0f},      {MotionMode::MoveDown, 2, 99, 60.0f},
  };
  const PresentationQuadSizes sizes;
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(sizes.QuadSize(c.mode, c.kind, c.count), c.expected) << static_cast<int>(c.mode) << " " << c.count;
  PresentationQuadSizes never;
  never.lodShiftThreshold = -1;  // compared without sign: out of reach
  EXPECT_FLOAT_EQ(never.QuadSize(MotionMode::ZoomIn, 1, 1000000), 20.0f);
}

TEST(PresentationQuadSizes, LevelOfDetailIsTheLogRoundedUpToAQuarter) {
  struct Case {
    float width, cell, expected;
  };
  const Case cases[] = {{10, 20, 0.0f}, {20, 20, 0.0f}, {40, 20, 1.0f}, {42, 20, 1.25f}, {1000, 60, 4.25f}, {-5, 20, 0.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GeometryLodOf(c.width, c.cell), c.expected) << c.width << "/" << c.cell;
}

// A visible local map layer with named points; the map's system is local.
class PresentationTest : public CartavelTest::CoreFixture {
 protected:
  PresentationTest() {
    ConnectHost();
    layer = Layers().GetStandardVectorLayersManager()->AddLayer(ShapeId{});
    Dll::Result r = Dll::Result::Success();
    layer->SetOuterCoordSystem(r, CoordSystemInfo{CoordKind::Local, {}});
    layer->SetVisible(r, true);
    LayerStyle style = layer->GetStyle();
    style.font = 3;
    layer->SetStyle(style);
    layer->GetAttributes()->SetShowPointNames(true);
  }
  PointShape* AddAtScreen(float x, float y, const std::wstring& name) {
    const PointD m = Viewer().ScreenToMap({x, y});
    names.push_back(name);
    // Local coordinates: x up the screen, y to the right.
    MarshalPointData record{{CoordKind::Local, -m.y, m.x, 0}, {}, names.back().c_str(), L'*', L"", 0, 0, 0};
    record.id.bytes[0] = static_cast<std::uint8_t>(names.size());
    record.id.bytes[1] = static_cast<std::uint8_t>(names.size() >> 8);
    record.id.bytes[2] = static_cast<std::uint8_t>(names.size() >> 16);
    return dynamic_cast<PointShape*>(layer->AddPoint(record));
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& call : render.calls) n += call.rfind(prefix, 0) == 0;
    return n;
  }
  GeomertyQuadTree& Tree() { return Layers().GetQuadTree(); }
  ILayer* layer = nullptr;
  std::list<std::wstring> names;
};

TEST_F(PresentationTest, ContestedLabelWaitsForTheNextLevelOfDetail) {
  // 30 px apart: two cells, but names of 64 px overlap.
  PointShape* a = AddAtScreen(300, 200, L"AAAAAAAA");
  PointShape* b = AddAtScreen(330, 200, L"BBBBBBBB");
  ASSERT_TRUE(a && b);
  for (PointShape* p : {a, b}) p->SetLabelState(LabelState::NeverPassed);  // neither laid out before
  Layers().SetHighlightedShape(nullptr);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(Config().GetFrameState().PresentationCounts()[0], 2);
  const bool aWon = a->GetLabelState() == LabelState::Placed;
  PointShape* winner = aWon ? a : b;
  PointShape* loser = aWon ? b : a;
  EXPECT_EQ(winner->GetLabelState(), LabelState::Placed);
  EXPECT_EQ(loser->GetLabelState(), LabelState::Collided);
  EXPECT_FLOAT_EQ(winner->GetLabelStamp(), static_cast<float>(Config().GetFrameState().GetFrameNumber()));

  // The winner moves away: the place is free, but the loser is not tried again ...
  const PointD away = Viewer().ScreenToMap({600, 400});
  MarshalPointData moved{{CoordKind::Local, -away.y, away.x, 0}, winner->GetId(), L"AAAAAAAA", L'*', L"", 0, 0, 0};
  ASSERT_EQ(winner->Update(moved).code, 0);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(loser->GetLabelState(), LabelState::Collided);
  // ... until the level of detail changes.
  Tree().geometryLodChanged.Raise(Tree().geometryLod + 0.25f);
  EXPECT_EQ(loser->GetLabelState(), LabelState::NeverPassed);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(loser->GetLabelState(), LabelState::Placed);
}

TEST_F(PresentationTest, ARemovedLoserIsNotTouchedByTheNextLevelOfDetail) {
  PointShape* a = AddAtScreen(300, 200, L"AAAAAAAA");
  PointShape* b = AddAtScreen(330, 200, L"BBBBBBBB");
  ASSERT_TRUE(a && b);
  for (PointShape* p : {a, b}) p->SetLabelState(LabelState::NeverPassed);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  PointShape* loser = a->GetLabelState() == LabelState::Collided ? a : b;
  PointShape* winner = loser == a ? b : a;
  ASSERT_EQ(loser->GetLabelState(), LabelState::Collided);
  // The index's list of losers must forget a point that leaves it (the sanitizers see a dangling one).
  Tree().RemoveShape(Tree().FindShapeById(loser->GetId()));
  Tree().geometryLodChanged.Raise(Tree().geometryLod + 0.25f);
  EXPECT_EQ(winner->GetLabelState(), LabelState::Placed);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
}

TEST_F(PresentationTest, ZoomChangesTheLevelOfDetail) {
  AddAtScreen(100, 100, L"a");
  AddAtScreen(700, 400, L"b");
  Tree().OnViewChanged();
  const float before = Tree().geometryLod;
  float heard = -100.0f, previous = -100.0f;
  Tree().geometryLodChanged.Subscribe([&](float level) { heard = level; previous = Tree().geometryLod; }, 99);
  Dll::Result r = Dll::Result::Success();
  double size[3];
  Viewer().GetVisibleSize(size);
  const double width = size[0] / 4.0;
  Viewer().SetVisibleWidth(r, width);  // zoomed in twice: the root is four times wider on screen
  EXPECT_FLOAT_EQ(heard, before + 2.0f);
  EXPECT_FLOAT_EQ(previous, before);  // handlers still read the old level
  EXPECT_FLOAT_EQ(Tree().geometryLod, before + 2.0f);
  Tree().geometryLodChanged.Unsubscribe(99);
}

TEST_F(PresentationTest, DummyVisitorDrawsNoPointButCellBorders) {
  AddAtScreen(100, 100, L"a");
  AddAtScreen(500, 300, L"b");
  RenderSettings settings{};
  settings.IsDrawerToBufferVisitorDummy = 1;
  settings.IsBasicQuadTreeItemBorderVisible = 1;
  Config().ApplySettings(settings);
  render.calls.clear();
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(Config().GetFrameState().PresentationCounts()[0], 0);
  EXPECT_EQ(Config().GetFrameState().PresentationCounts()[1], 0);
  EXPECT_EQ(Count("DrawText"), 0);
  EXPECT_EQ(Count("SetColor FF00FF00"), 1);  // the green outlines, one state
  EXPECT_GE(Count("DrawPrimitives 1 "), 1);

  settings.IsDrawerToBufferVisitorDummy = 0;
  settings.IsBasicQuadTreeItemBorderVisible = 0;
  Config().ApplySettings(settings);
  render.calls.clear();
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(Config().GetFrameState().PresentationCounts()[0], 2);
  EXPECT_EQ(Count("SetColor FF00FF00"), 0);
  EXPECT_EQ(Count("DrawText"), 2);
}

// Many points over the whole view: the frame draws one marker per cell, and labels never overlap.
TEST_F(PresentationTest, ManyPointsAreBoundedByCellsAndLabelsNeverOverlap) {
  const int n = 20000;  // the benchmark runs the same frame with up to a million
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0.0f, 800.0f), y(0.0f, 480.0f);
  for (int i = 0; i < n; ++i) ASSERT_NE(AddAtScreen(x(random), y(random), L"P" + std::to_wstring(i)), nullptr);
  ASSERT_EQ(Tree().GetPointCount(), static_cast<std::size_t>(n));

  ASSERT_EQ(Controller().DrawFrame().code, 0);
  struct Cells : AbstractShapeVisitor {
    void VisitQuadTreeItem(GeomertyQuadTreeItem*) override { ++count; }
    int count = 0;
  } cells;
  Tree().VisitVisible(cells, PresentationKind::Basic);
  const int markers = Config().GetFrameState().PresentationCounts()[0];
  EXPECT_GT(markers, 100);
  EXPECT_LE(markers, cells.count);
  EXPECT_LT(markers, 800 * 480 / 100);  // no more than one per 10 x 10 px: far below n

  PlacedLabels placed;
  Tree().DrawAdditionalPresentation(placed);
  EXPECT_GT(placed.size(), 20u);
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      ASSERT_FALSE(RectsCollide(placed[i], placed[j])) << i << " " << j;

  // Hidden, the layer's points leave the next frame.
  Dll::Result r = Dll::Result::Success();
  layer->SetVisible(r, false);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(Config().GetFrameState().PresentationCounts()[0], 0);
}

}  // namespace

namespace {

// Every marker of one style reaches the back end in one point array, whatever the number of
// points and labels between them; the texts of one colour follow as one run.
TEST_F(PresentationTest, MarkersOfOneStyleGoOutInOneVertexArray) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> x(10.0f, 790.0f), y(10.0f, 470.0f);
  for (int i = 0; i < 2000; ++i) ASSERT_NE(AddAtScreen(x(random), y(random), L"P" + std::to_wstring(i)), nullptr);
  render.calls.clear();
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  const int markers = Config().GetFrameState().PresentationCounts()[0];
  ASSERT_GT(markers, 100);
  EXPECT_EQ(Count("DrawPrimitives 0 "), 1);
  EXPECT_EQ(Count("DrawPrimitives 0 " + std::to_string(markers) + " "), 1);
  // One colour change a run of texts: the layer's names, the black symbols.
  EXPECT_LE(Count("SetTextColor"), 2);
}

}  // namespace
