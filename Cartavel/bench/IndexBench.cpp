// The spatial index alone beside Boost.Geometry's R-tree on the same points: add N points, ask
// for the points of 100 views of 1 % of the area, remove them all; the whole round and each of
// its phases apart (the other phases' work outside the timing), the views once on a structure
// just filled and once on one that has answered them before. A query does on both sides what a
// frame needs of it: the list of the points to draw, in a buffer kept from view to view (the
// index through the frame's own collector, the R-tree through an output iterator).

#include "AbstractShape.h"
#include "BenchIterations.h"
#include "GeomertyQuadTree.h"
#include "MapViewer.h"
#include "ShapeLayer.h"
#include "ShapeVisitors.h"
#include "SimplePointShape.h"

#include "BenchCore.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <boost/make_shared.hpp>

#include <random>
#include <vector>

namespace {

using namespace Cartavel;

constexpr double kSide = 1000.0;
constexpr int kQueries = 100;

// Shows the whole square, so every cell a walk draws has its representative in view, as in a
// frame whose view is the walk's.
void ShowTheSquare(MapControlCore& core) {
  MapViewer& viewer = core.GetMapViewerPart();
  viewer.SetClampCenter(false);
  viewer.SetClampZoom(false);
  viewer.SetCenterPoint({kSide / 2, kSide / 2});
  viewer.SetPixelsPerUnit(0.4);  // 2 000 x 1 200 units in the 800 x 480 viewport
}

std::vector<PointD> Positions(int n) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> u(0.0, kSide);
  std::vector<PointD> positions;
  for (int i = 0; i < n; ++i) positions.push_back({u(random), u(random)});
  return positions;
}

std::vector<TMarshalRect<double>> Views() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> u(0.0, kSide * 0.9);
  std::vector<TMarshalRect<double>> views;
  for (int i = 0; i < kQueries; ++i) {
    const double left = u(random), top = u(random);
    views.push_back({left, top, left + kSide / 10, top + kSide / 10});
  }
  return views;
}

// The points the 100 views draw from the index; without a cell size limit each cell is one
// position.
std::size_t QueryViews(GeomertyQuadTree& tree, const std::vector<TMarshalRect<double>>& views,
                       DrawerToBufferVisitor& visitor) {
  std::size_t found = 0;
  for (const auto& view : views) {
    visitor.points.clear();
    tree.GetRoot()->Query(QuadTreeQuery{&visitor, 0.0, view});
    found += visitor.points.size();
  }
  return found;
}

void BM_PointIndex(benchmark::State& state) {
  CartavelBench::BenchCore bench;
  CartavelBench::BenchLayer layer;
  std::vector<boost::shared_ptr<SimplePointShape>> points;
  for (const PointD& p : Positions(static_cast<int>(state.range(0)))) {
    auto point = boost::make_shared<SimplePointShape>(*bench.core);
    point->SetOwnerLayer(&layer);
    point->SetPosition(p);
    points.push_back(point);
  }
  ShowTheSquare(*bench.core);
  const auto views = Views();
  DrawerToBufferVisitor visitor(false, false);
  std::size_t found = 0;
  for (auto _ : state) {
    GeomertyQuadTree tree;
    for (const auto& point : points) tree.AddShape(point);
    found = QueryViews(tree, views, visitor);
    for (const auto& point : points) tree.RemoveShape(point);
  }
  state.counters["found"] = static_cast<double>(found);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PointIndex)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PointRTree(benchmark::State& state) {
  namespace bg = boost::geometry;
  using Point = bg::model::point<double, 2, bg::cs::cartesian>;
  using Box = bg::model::box<Point>;
  using Value = std::pair<Point, const void*>;
  std::vector<Value> values;
  const auto positions = Positions(static_cast<int>(state.range(0)));
  for (const PointD& p : positions) values.emplace_back(Point(p.x, p.y), &p);
  const auto views = Views();
  std::size_t found = 0;
  std::vector<const void*> hits;
  for (auto _ : state) {
    bg::index::rtree<Value, bg::index::quadratic<16>> tree;
    for (const Value& v : values) tree.insert(v);
    for (const auto& view : views) {
      hits.clear();
      tree.query(bg::index::intersects(Box(Point(view.left, view.top), Point(view.right, view.bottom))),
                 boost::make_function_output_iterator([&](const Value& v) { hits.push_back(v.second); }));
      found += hits.size();
    }
    benchmark::DoNotOptimize(found);
    for (const Value& v : values) tree.remove(v);
  }
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PointRTree)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Each phase of the round apart, over the same points and views as above. A phase that needs a
// filled structure builds it with the timing paused.
// kFirstQuery is the 100 views on a tree just filled, as the first frame after the points
// changed sees it; kQuery the same views again on a tree that has answered them before.
enum Phase { kAdd, kFirstQuery, kQuery, kRemove };

struct IndexPoints {
  explicit IndexPoints(int n) {
    ShowTheSquare(*bench.core);
    for (const PointD& p : Positions(n)) {
      auto point = boost::make_shared<SimplePointShape>(*bench.core);
      point->SetOwnerLayer(&layer);
      point->SetPosition(p);
      points.push_back(point);
    }
  }
  CartavelBench::BenchCore bench;
  CartavelBench::BenchLayer layer;
  std::vector<boost::shared_ptr<SimplePointShape>> points;
};

void IndexPhase(benchmark::State& state, Phase phase) {
  const IndexPoints data(static_cast<int>(state.range(0)));
  const auto views = Views();
  std::size_t found = 0;
  const auto fill = [&](GeomertyQuadTree& tree) {
    for (const auto& point : data.points) tree.AddShape(point);
  };
  if (phase == kQuery) {  // the queries leave the tree as it was: one tree for every iteration
    GeomertyQuadTree tree;
    fill(tree);
    DrawerToBufferVisitor visitor(false, false);
    for (auto _ : state) found = QueryViews(tree, views, visitor);
    tree.RemoveAllShapes();
    state.counters["found"] = static_cast<double>(found);
    return;
  }
  DrawerToBufferVisitor visitor(false, false);
  for (auto _ : state) {
    state.PauseTiming();
    {
      GeomertyQuadTree tree;
      if (phase == kRemove || phase == kFirstQuery) fill(tree);
      state.ResumeTiming();
      if (phase == kAdd) {
        fill(tree);
      } else if (phase == kFirstQuery) {
        found = QueryViews(tree, views, visitor);
      } else {
        for (const auto& point : data.points) tree.RemoveShape(point);
      }
      state.PauseTiming();
      tree.RemoveAllShapes();
    }
    state.ResumeTiming();
  }
  if (phase == kFirstQuery) state.counters["found"] = static_cast<double>(found);
}

namespace bg = boost::geometry;
using RPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using RBox = bg::model::box<RPoint>;
using RValue = std::pair<RPoint, const void*>;
using RTree = bg::index::rtree<RValue, bg::index::quadratic<16>>;

// The points the 100 views find in the R-tree.
std::size_t QueryViews(const RTree& tree, const std::vector<TMarshalRect<double>>& views, std::vector<const void*>& hits) {
  std::size_t found = 0;
  for (const auto& view : views) {
    hits.clear();
    tree.query(bg::index::intersects(RBox(RPoint(view.left, view.top), RPoint(view.right, view.bottom))),
               boost::make_function_output_iterator([&](const RValue& v) { hits.push_back(v.second); }));
    found += hits.size();
  }
  return found;
}

void RTreePhase(benchmark::State& state, Phase phase) {
  const auto positions = Positions(static_cast<int>(state.range(0)));
  std::vector<RValue> values;
  for (const PointD& p : positions) values.emplace_back(RPoint(p.x, p.y), &p);
  const auto views = Views();
  std::size_t found = 0;
  const auto fill = [&](RTree& tree) {
    for (const RValue& v : values) tree.insert(v);
  };
  if (phase == kQuery) {
    RTree tree;
    fill(tree);
    std::vector<const void*> hits;
    for (auto _ : state) {
      found = QueryViews(tree, views, hits);
      benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    return;
  }
  std::vector<const void*> hits;
  for (auto _ : state) {
    state.PauseTiming();
    {
      RTree tree;
      if (phase == kRemove || phase == kFirstQuery) fill(tree);
      state.ResumeTiming();
      if (phase == kAdd) {
        fill(tree);
      } else if (phase == kFirstQuery) {
        found = QueryViews(tree, views, hits);
        benchmark::DoNotOptimize(found);
      } else {
        for (const RValue& v : values) tree.remove(v);
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  if (phase == kFirstQuery) state.counters["found"] = static_cast<double>(found);
}

void BM_PointIndexAdd(benchmark::State& state) { IndexPhase(state, kAdd); }
void BM_PointRTreeAdd(benchmark::State& state) { RTreePhase(state, kAdd); }
void BM_PointIndexFirstQuery(benchmark::State& state) { IndexPhase(state, kFirstQuery); }
void BM_PointRTreeFirstQuery(benchmark::State& state) { RTreePhase(state, kFirstQuery); }
void BM_PointIndexQuery(benchmark::State& state) { IndexPhase(state, kQuery); }
void BM_PointRTreeQuery(benchmark::State& state) { RTreePhase(state, kQuery); }
void BM_PointIndexRemove(benchmark::State& state) { IndexPhase(state, kRemove); }
void BM_PointRTreeRemove(benchmark::State& state) { RTreePhase(state, kRemove); }
// The test command's single unoptimised run takes each family's first size: making 100 000
// shapes and filling a tree with them for every phase is its cost there, so it runs at 10 000.
void SmokeSizeFirst(benchmark::internal::Benchmark* b) {
  if (YqBench::IsSmokeRun()) b->Arg(10000);
}
BENCHMARK(BM_PointIndexAdd)->Apply(SmokeSizeFirst)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointRTreeAdd)->Apply(SmokeSizeFirst)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointIndexFirstQuery)->Apply(SmokeSizeFirst)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointRTreeFirstQuery)->Apply(SmokeSizeFirst)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointIndexQuery)->Apply(SmokeSizeFirst)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointRTreeQuery)->Apply(SmokeSizeFirst)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointIndexRemove)->Apply(SmokeSizeFirst)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointRTreeRemove)->Apply(SmokeSizeFirst)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
