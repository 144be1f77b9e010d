#include "BufferedRender.h"
#include "Controller.h"
#include "LayersDrawingManager.h"
#include "RenderConfig.h"
#include "ShapeVisitors.h"
#include "CoreFixture.h"
#include "GeomertyQuadTree.h"
#include "Layer.h"
#include "LabelPlacement.h"
#include "PointLabels.h"
#include "PresentationQuadSizes.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  ASSERT_NO_THROW(winner->Update(moved));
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

// A pan changes the view as a zoom does: while the map moves with a full tree the cells grow, the
// level of detail follows and labels that lost a contest are tried again.
TEST_F(PresentationTest, APanWhileMovingChangesTheLevelOfDetail) {
  PointShape* a = AddAtScreen(300, 200, L"AAAAAAAA");
  PointShape* b = AddAtScreen(330, 200, L"BBBBBBBB");
  AddAtScreen(700, 400, L"c");
  ASSERT_TRUE(a && b);
  Layers().SetLodShiftThreashold(1);
  Tree().OnViewChanged();
  const float before = Tree().geometryLod;
  for (PointShape* p : {a, b}) p->SetLabelState(LabelState::NeverPassed);
  Layers().SetHighlightedShape(nullptr);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  PointShape* loser = a->GetLabelState() == LabelState::Collided ? a : b;
  ASSERT_EQ(loser->GetLabelState(), LabelState::Collided);
  ASSERT_EQ(Controller().StartMoveLeft().code, 0);
  ASSERT_NE(Controller().GetMotionMode(), MotionMode::None);
  const PointF c = Config().GetViewportCenter();
  Viewer().SetCenterPoint(Viewer().ScreenToMap({c.x - 5.0f, c.y}));
  // Cells 1.5 times wider: log2 1.5 rounded up is two quarter steps fewer.
  EXPECT_FLOAT_EQ(Tree().geometryLod, before - 0.5f);
  EXPECT_EQ(loser->GetLabelState(), LabelState::NeverPassed);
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


// The point passes as two walks of the index, each reading every shape, as they were drawn before
// the frame gathered the points in view once: the reference the frame's calls are compared with.
void DrawPointPassesByTwoWalks(LayersDrawingManager& layers, GeomertyQuadTree& tree, float frame, PlacedLabels& placed) {
  const float previous = frame - 1.0f;
  if (const auto highlighted = layers.GetHighlightedShape()) {
    highlighted->SetLabelStamp(previous + 0.25f);
    highlighted->SetLabelState(LabelState::Placed);
  }
  if (const auto selected = layers.GetSelectedShape()) {
    selected->SetLabelStamp(previous + 0.5f);
    selected->SetLabelState(LabelState::Placed);
  }
  DrawerToBufferVisitor markers(false, false);
  tree.VisitVisible(markers, PresentationKind::Basic);
  for (SimplePointShape* point : markers.points)
    if (point->IsInView()) point->Draw();
  DrawerToBufferVisitor labels(false, false);
  tree.VisitVisible(labels, PresentationKind::Basic);
  std::stable_sort(labels.points.begin(), labels.points.end(), [](const SimplePointShape* a, const SimplePointShape* b) {
    return a->GetLabelStamp() > b->GetLabelStamp();
  });
  for (LabelState state : {LabelState::Placed, LabelState::NeverPassed}) {
    for (SimplePointShape* point : labels.points) {
      if (point->GetLabelState() != state || !point->IsInView()) continue;
      if (point->Layout(placed)) {
        point->SetLabelStamp(frame);
        point->SetLabelState(LabelState::Placed);
      } else {
        point->SetLabelState(LabelState::Collided);
      }
    }
  }
}

// The frame's one walk draws the calls of the two walks, and leaves every label in the same state
// with the same stamp: crowded names that collide, two layers of which one is hidden and shown
// again, a selected and a highlighted point, over views from fitted to zoomed and panned.
TEST_F(PresentationTest, OneWalkDrawsWhatTheTwoWalksDrew) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-200.0f, 1000.0f), y(-150.0f, 630.0f);
  std::vector<PointShape*> points;
  for (int i = 0; i < 600; ++i) points.push_back(AddAtScreen(x(random), y(random), L"Name" + std::to_wstring(i % 37)));
  ILayer* second = Layers().GetStandardVectorLayersManager()->AddLayer(ShapeId{{7}});
  Dll::Result r = Dll::Result::Success();
  second->SetOuterCoordSystem(r, CoordSystemInfo{CoordKind::Local, {}});
  second->SetVisible(r, true);
  second->GetAttributes()->SetShowPointNames(true);
  for (int i = 0; i < 200; ++i) {
    const PointD m = Viewer().ScreenToMap({x(random), y(random)});
    names.push_back(L"S" + std::to_wstring(i));
    MarshalPointData record{{CoordKind::Local, -m.y, m.x, 0}, {}, names.back().c_str(), L'#', L"", 0, 0, 0};
    record.id.bytes[5] = static_cast<std::uint8_t>(i + 1);
    record.id.bytes[6] = 9;
    points.push_back(dynamic_cast<PointShape*>(second->AddPoint(record)));
  }
  for (PointShape* p : points) ASSERT_NE(p, nullptr);
  Layers().SetSelectedShape(points[5]);
  Layers().SetHighlightedShape(points[11]);

  BufferedRender& buffer = Config().GetBuffer();
  const auto labelsOf = [&] {
    std::vector<std::pair<LabelState, float>> states;
    for (PointShape* p : points) states.emplace_back(p->GetLabelState(), p->GetLabelStamp());
    return states;
  };
  const auto drawn = [&](const std::function<void()>& draw) {
    render.calls.clear();
    buffer.Clear();
    draw();
    buffer.Flush();
    return render.calls;
  };
  const PointD centre = Viewer().ScreenToMap({400, 240});
  struct View {
    double width;  // times the first view's
    double dx, dy;  // screen widths
    bool secondHidden;
  };
  const View views[] = {{1.0, 0, 0, false}, {1.0, 0, 0, false}, {3.0, 0, 0, false}, {0.3, 0.1, 0.05, false},
                        {0.3, 0.13, 0.05, true}, {1.0, -0.2, 0.1, false}, {0.1, 0.0, 0.0, false}};
  const double width = Viewer().ScreenToMap({800, 0}).x - Viewer().ScreenToMap({0, 0}).x;
  int step = 0;
  long collided = 0, placedLabels = 0;
  for (const View& v : views) {
    const float frame = static_cast<float>(Config().GetFrameState().GetFrameNumber());
    second->SetVisible(r, !v.secondHidden);
    Viewer().SetCenterPoint({centre.x + v.dx * width, centre.y + v.dy * width});
    Viewer().SetVisibleWidth(r, width * v.width);
    const auto before = labelsOf();
    const std::vector<std::string> oneWalk = drawn([&] { Layers().Draw(); });
    const auto after = labelsOf();
    // Back to the labels' states before the frame, then the same frame by two walks.
    for (std::size_t i = 0; i < points.size(); ++i) {
      points[i]->SetLabelState(before[i].first);
      points[i]->SetLabelStamp(before[i].second);
    }
    const std::vector<std::string> twoWalks = drawn([&] {
      PlacedLabels placed;
      DrawPointPassesByTwoWalks(Layers(), Tree(), frame, placed);
      for (IBasicLayer* l : Layers().GetDrawableLayers()) {
        if (!l->IsVisible()) continue;
        l->DrawBasicPresentation(placed);
        l->DrawAdditionalPresentation(placed);
      }
    });
    EXPECT_EQ(oneWalk, twoWalks) << "view " << step;
    EXPECT_TRUE(labelsOf() == after) << "view " << step;
    for (const auto& label : after) {
      collided += label.first == LabelState::Collided;
      placedLabels += label.first == LabelState::Placed;
    }
    ++step;
    ASSERT_EQ(Controller().DrawFrame().code, 0);  // the next view's frame number and stamps
  }
  EXPECT_GT(collided, 0);
  EXPECT_GT(placedLabels, 0);
}

}  // namespace
