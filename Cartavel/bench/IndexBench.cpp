// The spatial index alone beside Boost.Geometry's R-tree on the same points: add N points, ask
// for the points of 100 views of 1 % of the area, remove them all; the whole round and each of
// its three phases apart (the other phases' work outside the timing).

#include "AbstractShape.h"
#include "GeomertyQuadTree.h"
#include "ShapeLayer.h"
#include "SimplePointShape.h"

#include "BenchCore.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/make_shared.hpp>

#include <random>
#include <vector>

namespace {

using namespace Cartavel;

constexpr double kSide = 1000.0;
constexpr int kQueries = 100;

// Counts the cells the walk reaches; without a cell size limit each is one position.
class CountingVisitor : public AbstractShapeVisitor {
 public:
  void VisitQuadTreeItem(GeomertyQuadTreeItem*) override { ++count; }
  std::size_t count = 0;
};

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

// The cells the 100 views reach in the index.
std::size_t QueryViews(GeomertyQuadTree& tree, const std::vector<TMarshalRect<double>>& views) {
  CountingVisitor visitor;
  for (const auto& view : views) tree.GetRoot()->Query(QuadTreeQuery{&visitor, 0.0, view});
  return visitor.count;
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
  const auto views = Views();
  std::size_t found = 0;
  for (auto _ : state) {
    GeomertyQuadTree tree;
    for (const auto& point : points) tree.AddShape(point);
    found = QueryViews(tree, views);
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
  for (auto _ : state) {
    bg::index::rtree<Value, bg::index::quadratic<16>> tree;
    for (const Value& v : values) tree.insert(v);
    std::vector<Value> hits;
    for (const auto& view : views) {
      hits.clear();
      tree.query(bg::index::intersects(Box(Point(view.left, view.top), Point(view.right, view.bottom))), std::back_inserter(hits));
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
enum Phase { kAdd, kQuery, kRemove };

struct IndexPoints {
  explicit IndexPoints(int n) {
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
    for (auto _ : state) found = QueryViews(tree, views);
    tree.RemoveAllShapes();
    state.counters["found"] = static_cast<double>(found);
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    {
      GeomertyQuadTree tree;
      if (phase == kRemove) fill(tree);
      state.ResumeTiming();
      if (phase == kAdd) {
        fill(tree);
      } else {
        for (const auto& point : data.points) tree.RemoveShape(point);
      }
      state.PauseTiming();
      tree.RemoveAllShapes();
    }
    state.ResumeTiming();
  }
}

namespace bg = boost::geometry;
using RPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using RBox = bg::model::box<RPoint>;
using RValue = std::pair<RPoint, const void*>;
using RTree = bg::index::rtree<RValue, bg::index::quadratic<16>>;

// The values the 100 views find in the R-tree.
std::size_t QueryViews(const RTree& tree, const std::vector<TMarshalRect<double>>& views, std::vector<RValue>& hits) {
  std::size_t found = 0;
  for (const auto& view : views) {
    hits.clear();
    tree.query(bg::index::intersects(RBox(RPoint(view.left, view.top), RPoint(view.right, view.bottom))),
               std::back_inserter(hits));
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
    std::vector<RValue> hits;
    for (auto _ : state) {
      found = QueryViews(tree, views, hits);
      benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    {
      RTree tree;
      if (phase == kRemove) fill(tree);
      state.ResumeTiming();
      if (phase == kAdd) {
        fill(tree);
      } else {
        for (const RValue& v : values) tree.remove(v);
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

void BM_PointIndexAdd(benchmark::State& state) { IndexPhase(state, kAdd); }
void BM_PointRTreeAdd(benchmark::State& state) { RTreePhase(state, kAdd); }
void BM_PointIndexQuery(benchmark::State& state) { IndexPhase(state, kQuery); }
void BM_PointRTreeQuery(benchmark::State& state) { RTreePhase(state, kQuery); }
void BM_PointIndexRemove(benchmark::State& state) { IndexPhase(state, kRemove); }
void BM_PointRTreeRemove(benchmark::State& state) { RTreePhase(state, kRemove); }
BENCHMARK(BM_PointIndexAdd)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointRTreeAdd)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointIndexQuery)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointRTreeQuery)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointIndexRemove)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointRTreeRemove)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
