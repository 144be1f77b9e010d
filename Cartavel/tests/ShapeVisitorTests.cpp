/*
 * Sends points through the shape visitors and checks what each has gathered: the nearest point, a
 * point found by id, the points to draw, or a bounding rectangle. The fixture holds three layers,
 * one fixed on the screen and two on the map, and builds points that belong to them. Walk visits a
 * list in order and then finishes the visitor; tests that look at the state between visits call
 * Accept directly.
 */
#include "CoreFixture.h"
#include "PointLabels.h"
#include "ShapeLayer.h"
#include "ShapeVisitors.h"

#include <boost/make_shared.hpp>

#include <random>

using namespace Cartavel;

namespace {

// The coordinate system is borrowed and must outlive the layer. A test picks screen or map
// behaviour through it alone, as the other answers are the same for each layer.
class VisitorLayer : public IShapeLayer {
 public:
  explicit VisitorLayer(const InnerCoordSystemBase* inner) : inner_(inner) {}
  const LayerStyle& GetShapeStyle() const override { return style; }
  std::int32_t GetDrawingLevel() const override { return 3; }
  const InnerCoordSystemBase& GetInnerCoordSystem() const override { return *inner_; }
  ILayer* GetLayerInterface() override { return nullptr; }
  bool IsViewAttributeOn(int) const override { return false; }
  LayerStyle style{{1, 2, 3, 255}, 0, 1};

 private:
  const InnerCoordSystemBase* inner_;
};

class VisitorTest : public CartavelTest::CoreFixture {
 protected:
  // map and other share one coordinate system, so a test can tell a choice by layer from a choice
  // by system.
  VisitorTest() : screen(GetAbsoluteCoordSystem()), map(GetRelationalCoordSystem()), other(GetRelationalCoordSystem()) {}
  // On the screen-fixed layer the local (x, y) lands on the screen at (y, -x).
  template <class T = PointShape>
  boost::shared_ptr<T> At(IShapeLayer& layer, double mapX, double mapY, std::uint8_t id) {
    auto point = boost::make_shared<T>(*core);
    point->SetOwnerLayer(&layer);
    // Undoes the turn described above: for (103, 104) the local pair is (-104, 103), which lands
    // at (103, 104) again.
    MarshalPointData r{{CoordKind::Local, -mapY, mapX, 0}, {}, L"", L' ', L"", 0, 0, 0};
    // Only the first byte is set, so id 0 gives a nil id.
    r.id.bytes[0] = id;
    point->Update(r);
    return point;
  }
  template <class P>
  void Walk(AbstractShapeVisitor& visitor, const std::vector<P>& points) {
    for (const auto& p : points) p->Accept(visitor);
    visitor.Finish();
  }
  VisitorLayer screen, map, other;
};

}  // namespace

TEST_F(VisitorTest, SelectionAndSnapAtTheRadius) {
  const std::vector<boost::shared_ptr<PointShape>> points = {At(screen, 103, 104, 1), At(screen, 100, 95, 2),
                                                             At(screen, 97, 96, 3), At(screen, 100, 100, 0)};
  // The fourth point lies exactly on the centre but has a nil id, so the selection passes over it;
  // otherwise it would win with distance 0. The others lie at squared distance 25, which shows
  // that the radius itself still counts.
  SelectedPointVisitor selected(5.0, 100, 100);
  Walk(selected, points);
  ASSERT_NE(selected.best, nullptr);
  EXPECT_EQ(selected.best->GetId().bytes[0], 1);  // (3,4) and (0,5) both at 5: the first visited stays
  EXPECT_EQ(selected.bestDistance2, 25.0);

  SnapToPointVisitor snap(0.0, 100, 100);  // radius 0: only the point exactly there, even without id
  Walk(snap, points);
  ASSERT_NE(snap.best, nullptr);
  EXPECT_TRUE(snap.best->GetId().IsNil());
  EXPECT_FALSE(snap.SkipsTrajectories(nullptr));
  EXPECT_TRUE(selected.SkipsTrajectories(nullptr));

  // 4.99 squared is 24.9001, just under the 25 of both points.
  SelectedPointVisitor none(4.99, 100, 100);
  Walk(none, std::vector<boost::shared_ptr<PointShape>>{points[0], points[1]});
  EXPECT_EQ(none.best, nullptr);

  // Simple points are no candidates.
  const auto simple = At<SimplePointShape>(screen, 100, 100, 9);
  // The simple point has an id and lies exactly on the centre, so neither distance nor id can be
  // what excludes it.
  SnapToPointVisitor simpleSnap(1.0, 100, 100);
  simple->Accept(simpleSnap);
  EXPECT_EQ(simpleSnap.best, nullptr);
}

TEST_F(VisitorTest, FinderKeepsTheLastMatch) {
  // a and c share id 4, so the result tells which of two matches is kept.
  const auto a = At(screen, 1, 1, 4), b = At(screen, 2, 2, 5), c = At(screen, 3, 3, 4);
  ShapeId id{};
  id.bytes[0] = 4;
  ShapeFinderVisitor finder(id);
  Walk(finder, std::vector<boost::shared_ptr<PointShape>>{a, b, c});
  EXPECT_EQ(finder.found, c.get());
  id.bytes[0] = 77;
  ShapeFinderVisitor nothing(id);
  Walk(nothing, std::vector<boost::shared_ptr<PointShape>>{a, b, c});
  EXPECT_EQ(nothing.found, nullptr);
}

TEST_F(VisitorTest, DrawerCollectsPointsUnlessSwitchedOff) {
  const auto a = At(screen, 1, 1, 4);
  DrawerToBufferVisitor on(false, false), off(true, true);
  a->Accept(on);
  a->Accept(off);
  EXPECT_EQ(on.points.size(), 1u);
  EXPECT_TRUE(off.points.empty());
  // A null item must leave the list empty even in the visitor that collects.
  on.VisitQuadTreeItem(nullptr);
  EXPECT_TRUE(on.items.empty());
}

TEST_F(VisitorTest, RenderPositionFollowsTheOriginWithoutAnInvalidator) {
  UseLocalSystem();
  const auto a = At(map, 0.5, 0.5, 1);
  EXPECT_EQ(a->GetRenderPosition().x, 0.0f);
  Viewer().SetCenterPoint({10.5, 0.5});  // the origin jumps onto the new centre
  // 0.5 - 10.5 = -10: the position is right before any visitor has run, and the invalidator below
  // must not shift it again.
  EXPECT_EQ(a->GetRenderPosition().x, -10.0f);
  TransformCoordsInvalidatorVisitor invalidator(Viewer().GetOrigin());
  a->Accept(invalidator);
  EXPECT_EQ(a->GetRenderPosition().x, -10.0f);
}

TEST_F(VisitorTest, BoundRectangles) {
  BoundRectVisitor empty;
  EXPECT_FALSE(empty.rect.IsValid());

  const std::vector<boost::shared_ptr<PointShape>> points = {At(map, 10, 20, 1), At(map, -5, 40, 2),
                                                             At(map, 3, 1, 3), At(screen, 500, -500, 4),
                                                             At(other, 1000, 1000, 5)};
  // The screen point and the one in other lie far outside the expected rectangle, so counting
  // either would show. Top is the smaller y: 20, 40 and 1 give top 1 and bottom 40.
  BoundRectOfSpecifiedLayersVisitor chosen;
  chosen.layers = {&map};
  Walk(chosen, points);
  EXPECT_EQ(chosen.rect.left, -5);
  EXPECT_EQ(chosen.rect.top, 1);
  EXPECT_EQ(chosen.rect.right, 10);
  EXPECT_EQ(chosen.rect.bottom, 40);
  // An empty choice of layers selects nothing, rather than everything.
  BoundRectOfSpecifiedLayersVisitor noLayers;
  Walk(noLayers, points);
  EXPECT_FALSE(noLayers.rect.IsValid());

  // Against a brute-force min/max over random points.
  std::mt19937 random(9);
  std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
  std::vector<boost::shared_ptr<PointShape>> many;
  // The start values lie far outside the range of the coordinates, so the first point replaces
  // them all.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (int i = 0; i < 500; ++i) {
    const double x = coordinate(random), y = coordinate(random);
    many.push_back(At(map, x, y, 1));
    minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  }
  BoundRectVisitor all;
  Walk(all, many);
  // Exact comparison is possible because the rectangle takes over coordinates unchanged, and the
  // sign change in At loses no digits.
  EXPECT_EQ(all.rect.left, minX);
  EXPECT_EQ(all.rect.top, minY);
  EXPECT_EQ(all.rect.right, maxX);
  EXPECT_EQ(all.rect.bottom, maxY);
}

// A NaN coordinate is taken into its field: the rectangle is then not valid, and the next
// point starts a new one from its own position.
TEST_F(VisitorTest, ANaNComponentEndsTheRectangleAndTheNextPointStartsANewOne) {
  BoundRectVisitor visitor;
  At(map, 1, 2, 1)->Accept(visitor);
  At(map, 5, 9, 2)->Accept(visitor);
  At(map, kNaN, 7, 3)->Accept(visitor);
  EXPECT_FALSE(visitor.rect.IsValid());
  // The y of 7 lies within 2 to 9, so top and bottom keep their values although the rectangle is
  // no longer valid.
  EXPECT_EQ(visitor.rect.top, 2);
  EXPECT_EQ(visitor.rect.bottom, 9);
  At(map, -3, 4, 4)->Accept(visitor);
  ASSERT_TRUE(visitor.rect.IsValid());
  // All four sides come from (-3, 4); nothing of the earlier 2 to 9 remains.
  EXPECT_EQ(visitor.rect.left, -3);
  EXPECT_EQ(visitor.rect.top, 4);
  EXPECT_EQ(visitor.rect.right, -3);
  EXPECT_EQ(visitor.rect.bottom, 4);
  // A NaN in y has the same effect as one in x.
  At(map, 4, kNaN, 5)->Accept(visitor);
  EXPECT_FALSE(visitor.rect.IsValid());
}

// What counts is the system of the point's layer: a point carrying the map's system in a layer
// fixed on the screen does not.
TEST_F(VisitorTest, APointOfAScreenLayerDoesNotCountWhateverItsOwnSystem) {
  BoundRectVisitor visitor;
  const auto point = At(screen, 10, 20, 1);
  // Were the point's own system asked, this point would count and the rectangle would become
  // valid.
  point->SetInnerSystemOverride(GetRelationalCoordSystem());
  point->Accept(visitor);
  EXPECT_FALSE(visitor.rect.IsValid());
  // The same coordinates do count in a map layer, so the layer made the difference and not the
  // position.
  At(map, 10, 20, 2)->Accept(visitor);
  EXPECT_TRUE(visitor.rect.IsValid());
}
