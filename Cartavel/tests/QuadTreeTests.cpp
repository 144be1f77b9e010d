#include "CoGoShapes.h"
#include "CoreFixture.h"
#include "GeomertyQuadTree.h"
#include "Layer.h"
#include "LineStripShape.h"
#include "QuadTreeSplit.h"
#include "ShapeVisitors.h"
#include "SimplePointShape.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace Cartavel;

namespace {

// Records the cells drawn as one point and the points visited for them.
class CellVisitor : public AbstractShapeVisitor {
 public:
  void VisitQuadTreeItem(GeomertyQuadTreeItem* item) override { cells.push_back(item); }
  void VisitSimplePoint(SimplePointShape* p) override { visited.push_back(p); }
  std::vector<GeomertyQuadTreeItem*> cells;
  std::vector<SimplePointShape*> visited;
};

struct TestPoint : SimplePointShape {
  using SimplePointShape::SimplePointShape;
  using AbstractShape::SetId;
};

struct Drawn {
  std::vector<GeomertyQuadTreeItem*> cells;
  std::vector<SimplePointShape*> visited;
};

// Every node's representative is the first of its collected points and its extent theirs; the
// number of nodes.
std::size_t CheckEveryNode(const boost::shared_ptr<GeomertyQuadTreeItem>& root) {
  std::vector<GeomertyQuadTreeItem*> pending{root.get()};
  std::size_t nodes = 0;
  while (!pending.empty()) {
    GeomertyQuadTreeItem* node = pending.back();
    pending.pop_back();
    ++nodes;
    const auto items = node->GetItems();
    TMarshalRect<double> extent = TMarshalRect<double>::Empty();
    for (const auto& item : items) {
      const PointD p = item->GetPosition();
      extent = extent.IsValid() ? TMarshalRect<double>{std::min(extent.left, p.x), std::min(extent.top, p.y),
                                                       std::max(extent.right, p.x), std::max(extent.bottom, p.y)}
                                : TMarshalRect<double>{p.x, p.y, p.x, p.y};
    }
    const auto representative = node->GetRepresentative();
    if (items.empty()) {
      EXPECT_EQ(representative, nullptr);
      EXPECT_FALSE(node->GetContentBounds().IsValid());
    } else {
      EXPECT_EQ(representative, *items.begin());
      const auto& b = node->GetContentBounds();
      EXPECT_TRUE(b.left == extent.left && b.top == extent.top && b.right == extent.right &&
                  b.bottom == extent.bottom);
    }
    for (const auto& child : node->GetChildren()) pending.push_back(child.get());
  }
  return nodes;
}

class QuadTreeTest : public CartavelTest::CoreFixture {
 protected:
  QuadTreeTest() : layer(*core) {
    Layers().SetPointIndex(&tree);
    layer.SetInnerCoordSystem(GetRelationalCoordSystem());
  }
  ~QuadTreeTest() override {
    tree.RemoveAllShapes();
    Layers().SetPointIndex(nullptr);
  }
  boost::shared_ptr<SimplePointShape> Point(double x, double y, std::uint8_t id = 0) {
    auto p = boost::make_shared<TestPoint>(*core);
    p->SetOwnerLayer(&layer);
    ShapeId shapeId{};
    shapeId.bytes[0] = id;
    p->SetId(shapeId);
    p->SetPosition({x, y});
    tree.AddShape(p);
    return p;
  }
  Drawn Query(double minCell, TMarshalRect<double> view = TMarshalRect<double>::Empty()) {
    CellVisitor v;
    tree.GetRoot()->Query(QuadTreeQuery{&v, minCell, view});
    return {v.cells, v.visited};
  }
  static std::set<SimplePointShape*> ItemsOf(const std::vector<GeomertyQuadTreeItem*>& cells) {
    std::set<SimplePointShape*> all;
    for (auto* c : cells)
      for (const auto& p : c->GetItems()) all.insert(p.get());
    return all;
  }

  GeomertyQuadTree tree;
  Layer layer;
};

TEST_F(QuadTreeTest, LeavesSplitBeyondTheirCapacityAndBordersGoToTheFirstQuadrant) {
  const auto a = Point(0, 0);
  const auto& root = tree.GetRoot();
  EXPECT_EQ(root->GetBounds().right, 0.0);
  EXPECT_TRUE(root->GetChildren().empty());
  const auto b = Point(4, 2);
  EXPECT_EQ(tree.GetRoot()->GetBounds().bottom, 4.0);
  const auto border = Point(2, 1);
  // One leaf keeps the three places, and still draws each as a cell of its own.
  EXPECT_TRUE(tree.GetRoot()->GetChildren().empty());
  EXPECT_EQ(Query(0.0).cells.size(), 3u);
  // One cell as large as the root: one cell drawn, at most one point.
  EXPECT_EQ(Query(10.0).cells.size(), 1u);
  // Distinct places inside the root's quadrant (1, 1), however many a leaf keeps.
  const double step = 1.0 / static_cast<double>(GeomertyQuadTreeItem::kLeafCapacity);
  for (std::size_t i = 0; i < GeomertyQuadTreeItem::kLeafCapacity; ++i) Point(3, 3 + step * static_cast<double>(i));
  const auto& children = tree.GetRoot()->GetChildren();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0]->GetItems().count(a), 1u);
  EXPECT_EQ(children[0]->GetItems().count(border), 1u);  // (2, 1) lies on the border of (0, 0, 2, 2)
  EXPECT_EQ(children[1]->GetItems().count(b), 1u);       // (1,0): cell (2, 0, 4, 2), border included
  EXPECT_EQ(children[1]->GetBounds().left, 2.0);
  EXPECT_EQ(Query(0.0).cells.size(), 3u + GeomertyQuadTreeItem::kLeafCapacity);
}

TEST_F(QuadTreeTest, RootGrowsByDoublingTowardsOutsidePoints) {
  Point(0, 0);
  Point(4, 4);
  Point(-3, 9);
  const TMarshalRect<double> cell = tree.GetRoot()->GetBounds();
  // (0, 0, 4, 4) -> (-4, 0, 4, 8) -> (-12, 0, 4, 16): smaller x, larger y, twice.
  EXPECT_EQ(cell.left, -12.0);
  EXPECT_EQ(cell.top, 0.0);
  EXPECT_EQ(cell.right, 4.0);
  EXPECT_EQ(cell.bottom, 16.0);
  EXPECT_EQ(tree.GetRoot()->GetItems().size(), 3u);
  EXPECT_EQ(ItemsOf(Query(0.0).cells).size(), 3u);
}

TEST_F(QuadTreeTest, NonFinitePositionsStayOutOfTheTree) {
  Point(0, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto bad = Point(nan, 5);
  Point(std::numeric_limits<double>::infinity(), 0);
  Point(10, 10);
  EXPECT_EQ(tree.GetPointCount(), 4u);
  const auto drawn = ItemsOf(Query(0.0).cells);
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(tree.GetRoot()->GetBounds().IsValid());
  // Registered again at a finite place, the point joins the tree; again at NaN, it stays out.
  tree.RemoveShape(bad);
  bad->SetPosition({3, 3});
  tree.AddShape(bad);
  EXPECT_EQ(ItemsOf(Query(0.0).cells).count(bad.get()), 1u);
  tree.RemoveShape(bad);
  bad->SetPosition({nan, nan});
  tree.AddShape(bad);
  EXPECT_EQ(ItemsOf(Query(0.0).cells).count(bad.get()), 0u);
}

TEST_F(QuadTreeTest, PointsAFewUlpsApartAtLargeMagnitudeTerminate) {
  Point(0, 0);
  Point(1e-15, 1e-15);
  EXPECT_TRUE(tree.GetRoot()->GetChildren().empty());
  const double n = 5e6;
  Point(n, n);
  Point(std::nextafter(n, 1e7), n);
  Point(n, std::nextafter(std::nextafter(n, 1e7), 1e7));
  const Drawn drawn = Query(0.0);
  EXPECT_EQ(ItemsOf(drawn.cells).size(), 5u);
  EXPECT_EQ(drawn.cells.size(), 2u);  // each cluster is one position

  // Split whenever the extent passes 1e-14, these two would split for ever: halving the cell of
  // two positions one ulp apart gives a first quadrant that is the cell itself or one position
  // (which takes any position), so both positions meet again one level down, level after level.
  const double m = std::nextafter(n, 1e7);
  ASSERT_GT(m - n, 1e-14);
  const TMarshalRect<double> cell{n, n, m, m};
  const TMarshalRect<double> first = QuadTreeSplit::QuadrantOf(cell, 0, 0);
  EXPECT_TRUE(QuadTreeSplit::CellUnset(first) || (first.left == cell.left && first.right == cell.right));
}

// However wide the first cell, points apart by more than the split's floor end in cells of their
// own: 1e-9 apart under a first cell of 1e30 is some 130 halvings down.
TEST_F(QuadTreeTest, PointsApartSplitHoweverWideTheFirstCell) {
  Point(0, 0);
  Point(1e30, 1e30);
  Point(1e-9, 0);
  EXPECT_EQ(Query(0.0).cells.size(), 3u);
}

TEST_F(QuadTreeTest, RemovingEmptiesNodesAndKeepsTheCell) {
  const auto a = Point(0, 0);
  const auto b = Point(4, 2);
  tree.RemoveShape(a);
  tree.RemoveShape(b);
  EXPECT_FALSE(tree.GetRoot()->GetContentBounds().IsValid());
  EXPECT_TRUE(tree.GetRoot()->GetChildren().empty());
  EXPECT_EQ(tree.GetRoot()->GetBounds().right, 4.0);
  EXPECT_TRUE(Query(0.0).cells.empty());
}

// The identifier's entry keeps the first shape; unregistering the second erases it as well.
TEST_F(QuadTreeTest, UnregisteringADuplicateErasesTheIdentifiersEntry) {
  const auto first = Point(0, 0, 9);
  const auto second = Point(1, 1, 9);
  EXPECT_EQ(tree.FindShapeById(first->GetId()), first);
  tree.RemoveShape(second);
  EXPECT_EQ(tree.FindShapeById(first->GetId()), nullptr);
  EXPECT_EQ(tree.GetPointCount(), 1u);
  tree.RemoveShape(first);
  EXPECT_EQ(tree.FindShapeById(first->GetId()), nullptr);
  const auto nil = Point(2, 2, 0);
  EXPECT_EQ(tree.FindShapeById(nil->GetId()), nullptr);
}

TEST_F(QuadTreeTest, SelectedPointRepresentsItsCell) {
  const auto a = Point(0, 0);
  const auto b = Point(1, 1);
  const auto c = Point(2, 2);
  boost::shared_ptr<AbstractShape> selected = b;
  tree.SetSelectionSource([&] { return selected; });
  tree.InvalidateRepresentatives();
  EXPECT_EQ(tree.GetRoot()->GetRepresentative(), b);
  selected = c;
  tree.InvalidateRepresentatives();
  EXPECT_EQ(tree.GetRoot()->GetRepresentative(), c);
}

TEST_F(QuadTreeTest, HiddenLayerLeavesTheTreeAndRemoveLayerShapesUnregisters) {
  Point(0, 0);
  Point(5, 5);
  Dll::Result r = Dll::Result::Success();
  layer.SetVisible(r, false);
  EXPECT_TRUE(Query(0.0).cells.empty());
  EXPECT_EQ(tree.GetPointCount(), 2u);
  layer.SetVisible(r, true);
  EXPECT_EQ(ItemsOf(Query(0.0).cells).size(), 2u);
  tree.RemoveLayerShapes(&layer);
  EXPECT_EQ(tree.GetPointCount(), 0u);
  EXPECT_TRUE(Query(0.0).cells.empty());
}

// A layer's points leave at once: every listener hears of each point once while it is still
// registered and indexed, the points of other layers stay exact and drawn, the root keeps its cell
// as removals one by one leave it, and listeners that change the index meanwhile lose nothing.
TEST_F(QuadTreeTest, ALayersPointsLeaveTogetherAsTheyWouldOneByOne) {
  Layer other(*core);
  other.SetInnerCoordSystem(GetRelationalCoordSystem());
  std::mt19937 rng(59);
  std::uniform_real_distribution<double> uniform(0.0, 1000.0);
  // Identified points for the other layer, unidentified ones for ours.
  int nextId = 1;
  const auto pointOf = [&](Layer& owner) {
    auto p = boost::make_shared<TestPoint>(*core);
    p->SetOwnerLayer(&owner);
    if (&owner == &other) {
      ShapeId shapeId{};
      shapeId.bytes[0] = static_cast<std::uint8_t>(nextId & 0xff);
      shapeId.bytes[1] = static_cast<std::uint8_t>(nextId >> 8);
      ++nextId;
      p->SetId(shapeId);
    }
    p->SetPosition({uniform(rng), uniform(rng)});
    tree.AddShape(p);
    return boost::static_pointer_cast<SimplePointShape>(p);
  };
  struct Case {
    const char* name;
    int others;             // points of the other layer
    bool listenerChanges;   // the first listener call adds a point of the other layer and removes one of ours
  };
  for (const Case& c : {Case{"the layer holds every point", 0, false}, Case{"another layer stays", 300, false},
                        Case{"a listener changes the index", 0, true}}) {
    SCOPED_TRACE(c.name);
    tree.RemoveAllShapes();
    std::vector<boost::shared_ptr<SimplePointShape>> ours, theirs;
    for (std::size_t i = 0; i < 3 * GeomertyQuadTreeItem::kLeafCapacity; ++i) ours.push_back(pointOf(layer));
    for (int i = 0; i < c.others; ++i) theirs.push_back(pointOf(other));
    Query(0.0);  // the leaves' cells are made, as on a drawn map
    const TMarshalRect<double> cell = tree.GetRoot()->GetBounds();
    std::map<SimplePointShape*, int> heard;
    bool changed = !c.listenerChanges;
    tree.pointRemoved.Subscribe(
        [&](SimplePointShape* p) {
          if (++heard[p] == 1) {
            EXPECT_TRUE(tree.GetShapes().Contains(*boost::static_pointer_cast<SimplePointShape>(p->shared_from_this())));
            EXPECT_TRUE(p->GetIndexCell() != nullptr && tree.GetRoot()->Holds(*p));
          }
          if (changed) return;
          changed = true;
          theirs.push_back(pointOf(other));
          tree.RemoveShape(ours.back());
        },
        7);
    tree.RemoveLayerShapes(&layer);
    tree.pointRemoved.Unsubscribe(7);
    // The point a listener removed was heard twice: by its own removal and by the layer's.
    for (const auto& p : ours) EXPECT_EQ(heard[p.get()], p == ours.back() && c.listenerChanges ? 2 : 1);
    for (const auto& p : ours) EXPECT_EQ(p->GetIndexCell(), nullptr);
    EXPECT_EQ(tree.GetPointCount(), theirs.size());
    EXPECT_EQ(tree.GetRoot()->GetCount(), theirs.size());
    CheckEveryNode(tree.GetRoot());
    const auto& kept = tree.GetRoot()->GetBounds();
    EXPECT_TRUE(kept.left == cell.left && kept.top == cell.top && kept.right == cell.right && kept.bottom == cell.bottom);
    const auto drawn = ItemsOf(Query(0.0).cells);
    EXPECT_EQ(drawn.size(), theirs.size());
    for (const auto& p : theirs) {
      EXPECT_EQ(drawn.count(p.get()), 1u);
      EXPECT_EQ(tree.FindShapeById(p->GetId()), p);
    }
  }
}

// A layer's points leave one after the other, each told just before it goes: a listener hears
// the earlier ones gone and the later ones still there. A destroyed index tells of every point
// it still holds, once each.
TEST_F(QuadTreeTest, PointsAreToldOfOneByOneAsTheyLeaveAndWhenTheIndexGoes) {
  auto index = std::make_unique<GeomertyQuadTree>();
  std::vector<boost::shared_ptr<SimplePointShape>> points;
  for (int i = 0; i < 5; ++i) {
    auto p = boost::make_shared<TestPoint>(*core);
    p->SetOwnerLayer(i < 3 ? &layer : nullptr);
    p->SetPosition({1.0 * i, 2.0 * i});
    index->AddShape(p);
    points.push_back(p);
  }
  std::vector<std::size_t> countsHeard;
  index->pointRemoved.Subscribe([&](SimplePointShape*) { countsHeard.push_back(index->GetPointCount()); }, 3);
  index->RemoveLayerShapes(&layer);
  EXPECT_EQ(countsHeard, (std::vector<std::size_t>{5, 4, 3}));
  EXPECT_EQ(index->GetPointCount(), 2u);
  index->pointRemoved.Unsubscribe(3);

  std::map<SimplePointShape*, int> heard;
  index->pointRemoved.Subscribe([&](SimplePointShape* p) { ++heard[p]; }, 4);
  index.reset();  // with its listener still subscribed
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[points[3].get()], 1);
  EXPECT_EQ(heard[points[4].get()], 1);
  for (const auto& p : points) EXPECT_EQ(p->GetIndexCell(), nullptr);
}

// Every node's representative and extent stay exact through removals in any order, whatever
// order the points were added in: removal in the points' own order, then at random, then mixed
// with additions, each node checked against its collected points.
TEST_F(QuadTreeTest, RepresentativesAndExtentsStayExactThroughRemovals) {
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> uniform(0.0, 100.0);
  const auto checkEveryNode = [](const boost::shared_ptr<GeomertyQuadTreeItem>& root) { return CheckEveryNode(root); };
  std::vector<boost::shared_ptr<SimplePointShape>> held;
  for (int i = 0; i < 400; ++i) held.push_back(Point(uniform(rng), uniform(rng)));
  // The points' own order is the order a representative is chosen by: each removal takes the
  // first point of every node above it.
  std::vector<boost::shared_ptr<SimplePointShape>> byOwner(held);
  std::sort(byOwner.begin(), byOwner.end(), PointOrder());
  for (std::size_t i = 0; i < 150; ++i) {
    tree.RemoveShape(byOwner[i]);
    if (i % 10 == 0) checkEveryNode(tree.GetRoot());
  }
  checkEveryNode(tree.GetRoot());
  std::vector<boost::shared_ptr<SimplePointShape>> rest(byOwner.begin() + 150, byOwner.end());
  std::shuffle(rest.begin(), rest.end(), rng);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i % 2 == 0) tree.RemoveShape(rest[i]);
    else held.push_back(Point(uniform(rng), uniform(rng)));
    if (i % 7 == 0) checkEveryNode(tree.GetRoot());
  }
  EXPECT_GT(checkEveryNode(tree.GetRoot()), 1u);
  for (const auto& point : held) tree.RemoveShape(point);
  EXPECT_EQ(tree.GetRoot()->GetCount(), 0u);
  checkEveryNode(tree.GetRoot());
}

// The cells and representatives a tree whose every leaf holds one position draws: cells split in
// quadrants (a border point to the first) while their points are not at one place and the cell is
// larger than the cell size; a drawn cell shows the selected point when it holds it, else the
// first of its points in the points' order.
struct ReferenceCell {
  TMarshalRect<double> cell;
  SimplePointShape* representative;
};

void ReferenceCells(const TMarshalRect<double>& cell, int depth, const std::vector<boost::shared_ptr<SimplePointShape>>& points,
                    double minCell, const TMarshalRect<double>& view, const boost::shared_ptr<SimplePointShape>& selected,
                    std::vector<ReferenceCell>& out) {
  if (points.empty()) return;
  if (view.IsValid() && !(cell.left <= view.right && view.left <= cell.right && cell.top <= view.bottom && view.top <= cell.bottom)) return;
  double left = points[0]->GetPosition().x, right = left, top = points[0]->GetPosition().y, bottom = top;
  for (const auto& point : points) {
    left = std::min(left, point->GetPosition().x);
    right = std::max(right, point->GetPosition().x);
    top = std::min(top, point->GetPosition().y);
    bottom = std::max(bottom, point->GetPosition().y);
  }
  const double magnitude = std::max({std::fabs(left), std::fabs(top), std::fabs(right), std::fabs(bottom)});
  const double tolerance = std::max(1e-14, 8.0 * std::numeric_limits<double>::epsilon() * magnitude);
  const bool onePlace = right - left <= tolerance && bottom - top <= tolerance;
  const double w = cell.right - cell.left, h = cell.bottom - cell.top;
  if (!onePlace && depth < GeomertyQuadTreeItem::kMaxDepth && (minCell < w || minCell < h)) {
    const double midX = cell.left + w / 2.0, midY = cell.top + h / 2.0;
    std::vector<boost::shared_ptr<SimplePointShape>> quadrants[4];
    for (const auto& point : points) {
      const PointD p = point->GetPosition();
      quadrants[(p.x <= midX ? 0 : 1) + (p.y <= midY ? 0 : 2)].push_back(point);
    }
    for (int k = 0; k < 4; ++k) {
      const double l = cell.left + (k % 2) * (w / 2.0), t = cell.top + (k / 2) * (h / 2.0);
      ReferenceCells({l, t, l + w / 2.0, t + h / 2.0}, depth + 1, quadrants[k], minCell, view, selected, out);
    }
    return;
  }
  const bool holdsSelected = selected && std::find(points.begin(), points.end(), selected) != points.end();
  out.push_back({cell, holdsSelected ? selected.get() : std::min_element(points.begin(), points.end(), PointOrder())->get()});
}

// Records each drawn cell with the point visited for it, if any.
class DrawnCellVisitor : public AbstractShapeVisitor {
 public:
  void VisitQuadTreeCell(GeomertyQuadTreeItem*, const TMarshalRect<double>& cell) override { cells.push_back({cell, nullptr}); }
  void VisitSimplePoint(SimplePointShape* p) override {
    ASSERT_FALSE(cells.empty());
    cells.back().representative = p;
  }
  std::vector<ReferenceCell> cells;
};

// The walk draws exactly the cells and representatives of a tree of one-position leaves, in its
// order, whatever the points, the cell size, the view, the selection, and after removals and
// moves; and every node stays exact meanwhile.
TEST_F(QuadTreeTest, WalkDrawsTheCellsOfATreeOfOnePositionLeaves) {
  std::mt19937 rng(31);
  std::uniform_real_distribution<double> uniform(0.0, 1000.0);
  std::normal_distribution<double> cluster(500.0, 2.0);
  struct Case {
    const char* name;
    std::function<PointD()> make;
  };
  const std::vector<Case> cases = {
      {"uniform", [&] { return PointD{uniform(rng), uniform(rng)}; }},
      {"clustered", [&] { return PointD{cluster(rng), cluster(rng)}; }},
      {"places on borders", [&] { return PointD{std::floor(uniform(rng) / 250.0) * 250.0, 500.0}; }},
      {"on a line", [&] { const double t = uniform(rng); return PointD{t, t / 2.0}; }},
      {"close pairs", [&] { const double x = std::floor(uniform(rng)); return PointD{x + (uniform(rng) < 500.0 ? 1e-9 : 0.0), x}; }},
  };
  const TMarshalRect<double> visible = Viewer().GetVisibleMapRect();
  const auto compare = [&](const std::vector<boost::shared_ptr<SimplePointShape>>& held,
                           const boost::shared_ptr<SimplePointShape>& selected) {
    const TMarshalRect<double> root = tree.GetRoot()->GetBounds();
    ASSERT_EQ(root.left, 0.0);
    ASSERT_EQ(root.right, 1000.0);
    for (const double minCell : {0.0, 0.5, 20.0, 300.0, 2000.0}) {
      for (int v = 0; v < 6; ++v) {
        TMarshalRect<double> view = TMarshalRect<double>::Empty();
        if (v > 0) {
          const double x = uniform(rng), y = uniform(rng), w = uniform(rng) / 3.0;
          view = {x - w, y - w, x + w, y + w};
        }
        std::vector<ReferenceCell> expected;
        ReferenceCells(root, 0, held, minCell, view, selected, expected);
        DrawnCellVisitor drawn;
        tree.GetRoot()->Query(QuadTreeQuery{&drawn, minCell, view});
        ASSERT_EQ(drawn.cells.size(), expected.size()) << "cell size " << minCell << ", view " << v;
        for (std::size_t i = 0; i < expected.size(); ++i) {
          const auto& a = drawn.cells[i].cell;
          const auto& b = expected[i].cell;
          ASSERT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom) << i;
          SimplePointShape* shown = expected[i].representative->IsInside(visible) ? expected[i].representative : nullptr;
          ASSERT_EQ(drawn.cells[i].representative, shown) << i;
        }
      }
    }
  };
  // Few points stay in one leaf, many make a tree of leaves.
  for (const int count : {24, 3000}) for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(count) + " points");
    tree.RemoveAllShapes();
    tree.SetSelectionSource({});
    tree.InvalidateRepresentatives();
    // Two corners fix the root cell, so the reference needs no grown roots.
    std::vector<boost::shared_ptr<SimplePointShape>> held{Point(0, 0), Point(1000, 1000)};
    for (int i = 0; i < count; ++i) {
      const PointD p = c.make();
      held.push_back(Point(p.x, p.y));
    }
    compare(held, nullptr);
    boost::shared_ptr<AbstractShape> selected = held[held.size() / 2];
    tree.SetSelectionSource([&] { return selected; });
    tree.InvalidateRepresentatives();
    compare(held, held[held.size() / 2]);
    tree.SetSelectionSource({});
    tree.InvalidateRepresentatives();
    // Half of them leave in the points' order, the first point of every node above each; a
    // tenth of the rest move.
    std::vector<boost::shared_ptr<SimplePointShape>> byOwner(held.begin() + 2, held.end());
    std::sort(byOwner.begin(), byOwner.end(), PointOrder());
    for (std::size_t i = 0; i < byOwner.size() / 2; ++i) tree.RemoveShape(byOwner[i]);
    std::vector<boost::shared_ptr<SimplePointShape>> rest{held[0], held[1]};
    rest.insert(rest.end(), byOwner.begin() + byOwner.size() / 2, byOwner.end());
    for (std::size_t i = 2; i < rest.size(); i += 10) {
      const PointD p = c.make();
      tree.RemoveShape(rest[i]);
      rest[i]->SetPosition(p);
      tree.AddShape(rest[i]);
    }
    CheckEveryNode(tree.GetRoot());
    compare(rest, nullptr);
  }
}

// Against a scan of every point, over trees of many full leaves: each point in view (and shown by
// the viewer) is drawn exactly once, for one-position cells as for larger ones, whether its leaf
// lies wholly in view, across its border, or holds the selection; every drawn cell meets the view
// and holds its point.
TEST_F(QuadTreeTest, QueryDrawsEachPointInViewOnceAsAScanFindsThem) {
  std::mt19937 rng(43);
  std::uniform_real_distribution<double> uniform(0.0, 1000.0);
  // The viewer shows the middle of the points' area and some of its surroundings.
  Viewer().SetClampCenter(false);
  Viewer().SetClampZoom(false);
  Viewer().SetPixelsPerUnit(1.0);
  Viewer().SetCenterPoint({400.0, 600.0});
  const TMarshalRect<double> visible = Viewer().GetVisibleMapRect();
  ASSERT_GT(visible.right - visible.left, 300.0);
  std::normal_distribution<double> cluster(visible.CenterX(), (visible.right - visible.left) / 4.0);
  const std::vector<std::pair<const char*, std::function<PointD()>>> cases = {
      {"uniform", [&] { return PointD{uniform(rng), uniform(rng)}; }},
      {"clustered in the visible area", [&] { return PointD{cluster(rng), cluster(rng)}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    tree.RemoveAllShapes();
    namespace bg = boost::geometry;
    using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
    using BBox = bg::model::box<BPoint>;
    std::vector<boost::shared_ptr<SimplePointShape>> held;
    bg::index::rtree<std::pair<BPoint, std::size_t>, bg::index::quadratic<16>> places;
    for (std::size_t i = 0; i < 40 * GeomertyQuadTreeItem::kLeafCapacity; ++i) {
      const PointD p = c.second();
      held.push_back(Point(p.x, p.y));
      places.insert({BPoint(p.x, p.y), i});
    }
    for (const bool withSelection : {false, true}) {
      boost::shared_ptr<SimplePointShape> selected;
      if (withSelection) {
        // A point the viewer shows, so the views below find it.
        for (const auto& p : held) {
          if (p->IsInside(visible)) selected = p;
        }
        ASSERT_TRUE(selected);
      }
      tree.SetSelectionSource([&]() -> boost::shared_ptr<AbstractShape> { return selected; });
      tree.InvalidateRepresentatives();
      for (int v = 0; v < 24; ++v) {
        // From a few points to more than the whole tree, most around the visible area.
        const double half = std::pow(10.0, std::uniform_real_distribution<double>(-0.5, 3.2)(rng));
        const PointD centre = v % 2 == 0 ? PointD{uniform(rng), uniform(rng)}
                                         : PointD{visible.CenterX(), visible.CenterY()};
        const TMarshalRect<double> view{centre.x - half, centre.y - half, centre.x + half, centre.y + half};
        for (const double minCell : {0.0, half / 8.0}) {
          DrawnCellVisitor drawn;
          tree.GetRoot()->Query(QuadTreeQuery{&drawn, minCell, view});
          std::unordered_map<SimplePointShape*, int> times;
          std::vector<int> cellsHolding(held.size(), 0);
          std::vector<std::pair<BPoint, std::size_t>> inCell;
          for (const auto& cell : drawn.cells) {
            const auto& b = cell.cell;
            ASSERT_TRUE(b.left <= view.right && view.left <= b.right && b.top <= view.bottom && view.top <= b.bottom);
            if (minCell > 0.0) {
              inCell.clear();
              places.query(bg::index::intersects(BBox(BPoint(b.left, b.top), BPoint(b.right, b.bottom))),
                           std::back_inserter(inCell));
              for (const auto& place : inCell) ++cellsHolding[place.second];
            }
            if (cell.representative == nullptr) continue;
            ++times[cell.representative];
            ASSERT_TRUE(cell.representative->IsInside(b));
            ASSERT_TRUE(cell.representative->IsInside(visible));
          }
          for (std::size_t i = 0; i < held.size(); ++i) {
            const auto& p = held[i];
            if (!p->IsInside(view) || !p->IsInside(visible)) continue;
            // A one-position cell shows its point; a larger one shows one of its points, and
            // each lies in exactly one drawn cell.
            if (minCell == 0.0) {
              ASSERT_EQ(times[p.get()], 1) << "view " << v;
            } else {
              ASSERT_EQ(cellsHolding[i], 1) << "view " << v;
            }
          }
          for (const auto& entry : times) ASSERT_EQ(entry.second, 1);
          if (selected && selected->IsInside(view)) {
            ASSERT_EQ(times.count(selected.get()), 1u);
          }
        }
      }
    }
    tree.SetSelectionSource({});
  }
}

// A leaf across the view's edge is drawn from its cells that meet the view, filtered in one pass
// once its splits are small; the selected point must still replace its own cell's representative
// there, and the frame's collector must take the same cells and points as the visit of each cell.
TEST_F(QuadTreeTest, TheSelectionNearTheViewsEdgeShowsInItsOwnCell) {
  std::mt19937 rng(53);
  std::uniform_real_distribution<double> uniform(0.0, 1000.0);
  // The viewer shows the whole area and a strip beside it holds no point, so some representatives
  // lie outside the visible rectangle.
  Viewer().SetClampCenter(false);
  Viewer().SetClampZoom(false);
  Viewer().SetPixelsPerUnit(1.0);
  Viewer().SetCenterPoint({500.0, 500.0});
  const TMarshalRect<double> visible = Viewer().GetVisibleMapRect();
  ASSERT_GT(visible.right, 700.0);
  std::vector<boost::shared_ptr<SimplePointShape>> held{Point(0, 0), Point(1000, 1000)};
  for (std::size_t i = 0; i < 6 * GeomertyQuadTreeItem::kLeafCapacity; ++i) held.push_back(Point(uniform(rng), uniform(rng)));
  const TMarshalRect<double> view{visible.left + 130.0, 170.0, visible.right + 40.0, 610.0};
  const auto nearEdge = [&](PointD p) {
    const double d = std::min({std::fabs(p.x - view.left), std::fabs(p.x - view.right), std::fabs(p.y - view.top),
                               std::fabs(p.y - view.bottom)});
    return d < 6.0;
  };
  boost::shared_ptr<SimplePointShape> selected;
  tree.SetSelectionSource([&]() -> boost::shared_ptr<AbstractShape> { return selected; });
  int checked = 0;
  for (const auto& candidate : held) {
    if (!nearEdge(candidate->GetPosition())) continue;
    selected = candidate;
    tree.InvalidateRepresentatives();
    ++checked;
    for (const double minCell : {0.0, 2.0}) {
      std::vector<ReferenceCell> expected;
      ReferenceCells(tree.GetRoot()->GetBounds(), 0, held, minCell, view, selected, expected);
      DrawnCellVisitor drawn;
      tree.GetRoot()->Query(QuadTreeQuery{&drawn, minCell, view});
      DrawerToBufferVisitor collector(false, true);
      tree.GetRoot()->Query(QuadTreeQuery{&collector, minCell, view});
      ASSERT_EQ(drawn.cells.size(), expected.size()) << "cell size " << minCell;
      ASSERT_EQ(collector.cells.size(), expected.size());
      std::vector<SimplePointShape*> shown;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& b = expected[i].cell;
        for (const auto& a : {drawn.cells[i].cell, collector.cells[i]}) {
          ASSERT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom) << i;
        }
        SimplePointShape* representative = expected[i].representative->IsInside(visible) ? expected[i].representative : nullptr;
        ASSERT_EQ(drawn.cells[i].representative, representative) << i;
        if (representative != nullptr) shown.push_back(representative);
      }
      ASSERT_EQ(collector.points, shown);
    }
  }
  EXPECT_GT(checked, 40);
  tree.SetSelectionSource({});
}

// A visitor may change the tree while a walk hands it cells: the walk goes on with the cells it
// found, whose memory the changes must not take away (the sanitizer build checks that).
TEST_F(QuadTreeTest, AVisitorThatChangesTheTreeSeesTheWalkItStarted) {
  std::mt19937 rng(47);
  std::uniform_real_distribution<double> uniform(0.0, 1000.0);
  std::vector<boost::shared_ptr<SimplePointShape>> held{Point(0, 0), Point(1000, 1000)};
  for (std::size_t i = 0; i < 8 * GeomertyQuadTreeItem::kLeafCapacity; ++i) held.push_back(Point(uniform(rng), uniform(rng)));
  const TMarshalRect<double> view{100, 100, 700, 700};
  DrawnCellVisitor before;
  tree.GetRoot()->Query(QuadTreeQuery{&before, 0.0, view});
  ASSERT_GT(before.cells.size(), 2 * GeomertyQuadTreeItem::kLeafCapacity);

  // At the first cell: every other point leaves, the rest move, and enough new ones come to split
  // the leaves again; a second walk runs in between.
  class ChangingVisitor : public DrawnCellVisitor {
   public:
    std::function<void()> change;
    void VisitQuadTreeCell(GeomertyQuadTreeItem* node, const TMarshalRect<double>& cell) override {
      DrawnCellVisitor::VisitQuadTreeCell(node, cell);
      if (change) std::exchange(change, {})();
    }
  } changing;
  std::vector<boost::shared_ptr<SimplePointShape>> added;
  changing.change = [&] {
    for (std::size_t i = 2; i < held.size(); i += 2) tree.RemoveShape(held[i]);
    for (std::size_t i = 3; i < held.size(); i += 2) {
      tree.RemoveShape(held[i]);
      held[i]->SetPosition({uniform(rng), uniform(rng)});
      tree.AddShape(held[i]);
    }
    for (std::size_t i = 0; i < 4 * GeomertyQuadTreeItem::kLeafCapacity; ++i) added.push_back(Point(uniform(rng), uniform(rng)));
    DrawnCellVisitor inner;
    tree.GetRoot()->Query(QuadTreeQuery{&inner, 0.0, view});
    EXPECT_FALSE(inner.cells.empty());
  };
  tree.GetRoot()->Query(QuadTreeQuery{&changing, 0.0, view});
  ASSERT_EQ(changing.cells.size(), before.cells.size());
  for (std::size_t i = 0; i < before.cells.size(); ++i) {
    const auto& a = changing.cells[i].cell;
    const auto& b = before.cells[i].cell;
    ASSERT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom) << i;
  }
}

// Against Boost.Geometry's R-tree: every point in view lies in a drawn cell, and every drawn
// cell meets the view.
TEST_F(QuadTreeTest, QueryCoversEveryPointInViewAgainstAnRTree) {
  namespace bg = boost::geometry;
  using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
  using BBox = bg::model::box<BPoint>;
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> uniform(0.0, 1000.0);
  std::normal_distribution<double> cluster(500.0, 3.0);
  struct Case {
    const char* name;
    std::function<BPoint()> make;
  };
  const std::vector<Case> cases = {
      {"uniform", [&] { return BPoint(uniform(rng), uniform(rng)); }},
      {"clustered", [&] { return BPoint(cluster(rng), cluster(rng)); }},
      {"one place", [&] { return BPoint(42.0, 42.0); }},
      {"on a line", [&] { double t = uniform(rng); return BPoint(t, 2.0 * t + 1.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.RemoveAllShapes();
    bg::index::rtree<std::pair<BPoint, SimplePointShape*>, bg::index::quadratic<16>> oracle;
    std::vector<boost::shared_ptr<SimplePointShape>> held;
    for (int i = 0; i < 2000; ++i) {
      const BPoint p = c.make();
      held.push_back(Point(p.get<0>(), p.get<1>()));
      oracle.insert({p, held.back().get()});
    }
    for (int v = 0; v < 20; ++v) {
      const double x = uniform(rng), y = uniform(rng), w = uniform(rng) / 4.0;
      const TMarshalRect<double> view{x - w, y - w, x + w, y + w};
      const Drawn visit = Query(w / 16.0, view);
      const auto covered = ItemsOf(visit.cells);
      std::vector<std::pair<BPoint, SimplePointShape*>> inView;
      oracle.query(bg::index::intersects(BBox(BPoint(view.left, view.top), BPoint(view.right, view.bottom))),
                   std::back_inserter(inView));
      for (const auto& hit : inView) EXPECT_EQ(covered.count(hit.second), 1u);
      for (auto* cell : visit.cells) {
        const auto& b = cell->GetBounds();
        EXPECT_TRUE(b.left <= view.right && view.left <= b.right && b.top <= view.bottom && view.top <= b.bottom);
      }
    }
  }
}

}  // namespace

namespace {

class CoreTreeTest : public CartavelTest::CoreFixture {
 protected:
  CoreTreeTest() : layer(*core) { layer.SetInnerCoordSystem(GetRelationalCoordSystem()); }
  ~CoreTreeTest() override {
    Dll::Result r = Dll::Result::Success();
    layer.Clear(r);
  }
  Layer layer;
};

// An update takes the record into the point and leaves the index as registration made it: the
// host updates a point it found by the record's own identifier, in the same place of the map.
TEST_F(CoreTreeTest, AnUpdateLeavesThePointWhereTheIndexRegisteredIt) {
  GeomertyQuadTree& tree = Layers().GetQuadTree();
  MarshalPointData record{{CoordKind::Local, 3, 4, 0}, {}, L"p", L'*', L"c", 0, 0, 0};
  record.id.bytes[0] = 5;
  ASSERT_NE(layer.AddPoint(record), nullptr);
  const auto point = tree.FindShapeById(record.id);
  ASSERT_NE(point, nullptr);
  GeomertyQuadTreeItem* const cell = point->GetIndexCell();
  ASSERT_NE(cell, nullptr);

  MarshalPointData moved = record;
  moved.id.bytes[0] = 6;
  moved.position.x = -5000;
  moved.position.y = 7000;
  ASSERT_NO_THROW(point->Update(moved));
  EXPECT_EQ(point->GetId().bytes[0], 6);
  EXPECT_DOUBLE_EQ(point->GetPosition().x, 7000);
  EXPECT_EQ(point->GetIndexCell(), cell);
  EXPECT_EQ(tree.FindShapeById(record.id), point);
  EXPECT_EQ(tree.FindShapeById(moved.id), nullptr);
  EXPECT_EQ(tree.GetPointCount(), 1u);
}

// A crowded cell draws the first of its points by identifier: a point registered again under an
// identifier before the others is drawn for the cell, and one after them gives the cell back.
TEST_F(CoreTreeTest, ACrowdedCellsPointIsTheFirstByIdentifierAsRegistered) {
  GeomertyQuadTree& tree = Layers().GetQuadTree();
  MarshalPointData record{{CoordKind::Local, 3, 4, 0}, {}, L"p", L'*', L"c", 0, 0, 0};
  std::vector<ISimplePointShape*> points;
  for (const std::uint8_t id : {5, 7, 9}) {
    record.id.bytes[0] = id;
    points.push_back(layer.AddPoint(record));
    ASSERT_NE(points.back(), nullptr);
  }
  const auto drawn = [&]() -> const ISimplePointShape* {
    tree.InvalidateRepresentatives();
    const auto representative = tree.GetRoot()->GetRepresentative();
    return static_cast<const ISimplePointShape*>(representative.get());
  };
  ASSERT_EQ(drawn(), points[0]);
  const auto renumber = [&](const boost::shared_ptr<SimplePointShape>& shape, std::uint8_t id) {
    tree.RemoveShape(shape);
    record.id.bytes[0] = id;
    ASSERT_NO_THROW(shape->Update(record));
    tree.AddShape(shape);
  };
  const auto shape = tree.FindShapeById(record.id);  // the point of identifier 9
  ASSERT_NE(shape, nullptr);
  renumber(shape, 3);
  EXPECT_EQ(drawn(), points[2]);
  renumber(shape, 200);
  EXPECT_EQ(drawn(), points[0]);
  // The first point renumbered after the others hands the cell to the next.
  const auto firstShape = tree.FindShapeById(ShapeId{{5}});
  ASSERT_NE(firstShape, nullptr);
  renumber(firstShape, 250);
  EXPECT_EQ(drawn(), points[1]);
  EXPECT_EQ(tree.FindShapeById(ShapeId{{5}}), nullptr);
}

// The core's own index holds a layer's points, tells of them, and drops a removed selection.
TEST_F(CoreTreeTest, LayersRegisterWithTheCoresQuadTree) {
  GeomertyQuadTree& tree = Layers().GetQuadTree();
  int added = 0, removed = 0;
  std::size_t countWhenRemoved = 0;
  tree.pointAdded.Subscribe([&](PointShape*) { ++added; }, 1);
  tree.pointRemoved.Subscribe([&](SimplePointShape*) { ++removed; countWhenRemoved = tree.GetPointCount(); }, 1);
  MarshalPointData record{{CoordKind::Local, 3, 4, 0}, {}, L"p", L'*', L"c", 0, 0, 0};
  record.id.bytes[0] = 5;
  ASSERT_NE(layer.AddPoint(record), nullptr);
  EXPECT_EQ(tree.GetPointCount(), 1u);
  EXPECT_EQ(added, 1);
  EXPECT_NE(tree.FindShapeById(record.id), nullptr);
  const auto held = tree.FindShapeById(record.id);
  Layers().SetSelectedShape(held.get());
  tree.RemoveShape(held);
  EXPECT_FALSE(Layers().HasSelectedShape());  // dropped although the test still holds the point
  EXPECT_EQ(tree.GetPointCount(), 0u);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(countWhenRemoved, 1u);  // heard while still registered
  tree.pointAdded.Unsubscribe(1);
  tree.pointRemoved.Unsubscribe(1);
}

// A line over points of the core's index follows the index's removed event: a point taken off
// the map leaves the line and its layer (one redraw, the index's), a point of no line changes
// nothing, and a line that went is told nothing more.
TEST_F(CoreTreeTest, ALineDropsTheVertexTheIndexLetsGo) {
  ConnectHost();
  GeomertyQuadTree& tree = Layers().GetQuadTree();
  std::vector<boost::shared_ptr<SimplePointShape>> points;
  for (int i = 0; i < 4; ++i) {
    auto point = boost::make_shared<SimplePointShape>(*core);
    point->SetOwnerLayer(&layer);
    point->SetPosition({static_cast<double>(i), 0.0});
    tree.AddShape(point);
    points.push_back(point);
  }
  auto line = boost::make_shared<LineStripShape>(*core);
  line->SetOwnerLayer(&layer);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(line->AddPoint(points[i].get()).code, 0);
  ASSERT_EQ(line->GetPointCount(), 3u);
  const int redraws = counters.redraws;
  tree.RemoveShape(points[1]);
  EXPECT_EQ(counters.redraws, redraws + 1);
  EXPECT_EQ(points[1]->GetOwnerLayer(), nullptr);
  EXPECT_EQ(points[0]->GetOwnerLayer(), &layer);
  ASSERT_EQ(line->Vertices().size(), 2u);
  EXPECT_EQ(line->Vertices()[0], points[0]);
  EXPECT_EQ(line->Vertices()[1], points[2]);
  EXPECT_EQ(line->GetPointCount(), 2u) << "the drawing coordinates follow";
  tree.RemoveShape(points[3]);
  EXPECT_EQ(line->Vertices().size(), 2u);
  line.reset();
  tree.RemoveShape(points[0]);  // the line that went hears nothing (the sanitizer would see it)
  tree.RemoveShape(points[2]);
  EXPECT_EQ(tree.GetPointCount(), 0u);
}

// A trajectory that goes takes every vertex it made out of the index, each told of once for each
// entry of the line (a vertex listed twice twice), and leaves them in no layer.
TEST_F(CoreTreeTest, ATrajectoryThatGoesTakesItsVerticesOffTheMap) {
  GeomertyQuadTree& tree = Layers().GetQuadTree();
  auto trajectory = boost::make_shared<TrajectoryShape>(*core);
  layer.InsertLineShape(trajectory);
  for (double x : {3.0, 5.0}) {
    const MarshalPointData record{{CoordKind::Local, x, 4, 0}, {}, nullptr, 0, nullptr, 0, 0, 0};
    ASSERT_EQ(trajectory->AddVertex(record).code, 0);
  }
  ASSERT_EQ(trajectory->AddPoint(trajectory->Vertices()[0].get()).code, 0);  // back to the start
  const std::vector<boost::shared_ptr<SimplePointShape>> vertices = trajectory->Vertices();
  std::vector<SimplePointShape*> told;
  tree.pointRemoved.Subscribe([&](SimplePointShape* p) { told.push_back(p); }, 1);
  EXPECT_EQ(tree.GetPointCount(), 2u);
  Dll::Result r = Dll::Result::Success();
  ASSERT_EQ(layer.RemoveLineShape(r, trajectory.get()).code, 0);
  trajectory.reset();
  tree.pointRemoved.Unsubscribe(1);
  EXPECT_EQ(told, (std::vector<SimplePointShape*>{vertices[0].get(), vertices[1].get(), vertices[0].get()}));
  EXPECT_EQ(tree.GetPointCount(), 0u);
  for (const auto& v : vertices) EXPECT_EQ(v->GetOwnerLayer(), nullptr);
}

// The corners of a CoGo line are hidden vertices: registered, kept out of the tree when they are
// added (a polyline's named vertices at the same places go in), and put into it like every other
// point of their layer once the layer was hidden and shown again.
TEST_F(CoreTreeTest, HiddenVerticesEnterTheTreeOnceTheirLayerIsShownAgain) {
  GeomertyQuadTree& tree = Layers().GetQuadTree();
  auto line = boost::make_shared<CoGoLineStripShape>(*core);
  auto polyline = boost::make_shared<CoGoPolylineShape>(*core);
  layer.InsertLineShape(line);
  layer.InsertLineShape(polyline);
  for (double x : {3.0, 5.0}) {
    const MarshalPointData record{{CoordKind::Local, x, 4, 0}, {}, nullptr, 0, nullptr, 0, 0, 0};
    ASSERT_EQ(line->AddVertex(record).code, 0);
    ASSERT_EQ(polyline->AddVertex(record).code, 0);
  }
  const auto inTree = [&] {
    CellVisitor visitor;
    tree.GetRoot()->Query(QuadTreeQuery{&visitor, 0.0, TMarshalRect<double>::Empty()});
    std::set<SimplePointShape*> all;
    for (auto* cell : visitor.cells)
      for (const auto& point : cell->GetItems()) all.insert(point.get());
    return all;
  };
  const auto verticesOf = [](LineStripShape& shape) {
    std::set<SimplePointShape*> all;
    for (const auto& v : shape.Vertices()) all.insert(v.get());
    return all;
  };
  std::set<SimplePointShape*> every = verticesOf(*line);
  for (SimplePointShape* v : verticesOf(*polyline)) every.insert(v);
  ASSERT_EQ(every.size(), 4u);
  EXPECT_EQ(tree.GetPointCount(), 4u);
  EXPECT_EQ(inTree(), verticesOf(*polyline));
  CellVisitor all;
  tree.AcceptAll(all);
  EXPECT_EQ(all.visited.size(), 4u);  // the walk over every indexed shape meets the hidden ones

  Dll::Result r = Dll::Result::Success();
  ASSERT_EQ(layer.SetVisible(r, false).code, 0);
  EXPECT_TRUE(inTree().empty());
  ASSERT_EQ(layer.SetVisible(r, true).code, 0);
  EXPECT_EQ(inTree(), every);
  ASSERT_EQ(layer.SetVisible(r, false).code, 0);
  EXPECT_TRUE(inTree().empty());
}

}  // namespace

// Every cell a walk hands on, with its representative's identifier, whether or not it is drawn.
class CellIdVisitor : public AbstractShapeVisitor {
 public:
  void VisitQuadTreeCells(const QuadTreeCellSpan& span) override {
    for (const QuadTreeCell* c = span.begin; c != span.end; ++c) {
      cells.push_back({c->cell.left, c->cell.top, c->cell.right, c->cell.bottom});
      ids.push_back(c->representative->GetId());
    }
  }
  std::vector<std::vector<double>> cells;
  std::vector<ShapeId> ids;
};

// What a crowded cell draws follows the points' identifiers, not where the shapes lie in memory:
// the same points made in opposite orders (so lying the other way round) and added in one order
// draw the same cells with the same representatives, and again
// after a third of them left; the registry lists them as they came. Half of the identifiers
// differ only in their last bytes (counters), so the order reads past the leading bytes too.
TEST_F(QuadTreeTest, CrowdedCellsDrawTheSamePointsWhereverTheShapesLie) {
  constexpr int kCount = 3000;
  std::mt19937 rng(41);
  std::uniform_real_distribution<double> uniform(0.0, 100.0);
  std::vector<PointD> positions;
  for (int i = 0; i < kCount; ++i) positions.push_back({uniform(rng), uniform(rng)});
  const auto idOf = [](int i) {
    ShapeId id{};
    if (i % 2 == 0) id.bytes[0] = static_cast<std::uint8_t>(1 + (i * 37) % 251);
    id.bytes[14] = static_cast<std::uint8_t>(i >> 8);
    id.bytes[15] = static_cast<std::uint8_t>(i & 0xFF);
    return id;
  };
  struct Picture {
    std::vector<std::vector<double>> cells;
    std::vector<ShapeId> ids;
  };
  const auto picture = [](GeomertyQuadTree& index) {
    Picture p;
    for (const double minCell : {0.0, 1.0, 6.0, 30.0}) {
      CellIdVisitor visitor;
      index.GetRoot()->Query(QuadTreeQuery{&visitor, minCell, TMarshalRect<double>::Empty()});
      p.cells.insert(p.cells.end(), visitor.cells.begin(), visitor.cells.end());
      p.ids.insert(p.ids.end(), visitor.ids.begin(), visitor.ids.end());
    }
    for (const auto& shape : index.GetShapes()) p.ids.push_back(shape->GetId());
    return p;
  };
  {
    Picture pictures[2];
    Picture thinned[2];
    for (const bool backwards : {false, true}) {
      GeomertyQuadTree index;
      std::vector<boost::shared_ptr<SimplePointShape>> points(kCount);
      for (int k = 0; k < kCount; ++k) {
        const int i = backwards ? kCount - 1 - k : k;
        auto p = boost::make_shared<TestPoint>(*core);
        p->SetOwnerLayer(&layer);
        p->SetId(idOf(i));
        p->SetPosition(positions[i]);
        points[i] = p;
      }
      for (const auto& p : points) index.AddShape(p);
      pictures[backwards] = picture(index);
      for (int i = 0; i < kCount; i += 3) index.RemoveShape(points[i]);
      thinned[backwards] = picture(index);
      index.RemoveAllShapes();
    }
    EXPECT_GT(pictures[0].cells.size(), 1000u);
    EXPECT_EQ(pictures[0].cells, pictures[1].cells);
    EXPECT_TRUE(pictures[0].ids == pictures[1].ids);
    EXPECT_EQ(thinned[0].cells, thinned[1].cells);
    EXPECT_TRUE(thinned[0].ids == thinned[1].ids);
  }
}
