// The label pass against placed lists of 100 and 1000 labels, and the draw of a long trajectory.

#include "Library.h"
#include "MapControlCore.h"
#include "PointLabels.h"
#include "PolyShapes.h"
#include "RenderConfig.h"
#include "ShapeLayer.h"

#include "BenchCore.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <random>

namespace {

using namespace Cartavel;


using CartavelBench::BenchLayer;

// Each benchmark builds a Scene, attaches its shapes to the scene's layer and clears the core's
// frame buffer in every iteration. One lays out points against a list of occupied rectangles; the
// other draws a single long line and flushes it.
struct Scene : CartavelBench::BenchCore {
  BenchLayer layer;
};

// Lays out 1000 named points against a list already holding N placed labels elsewhere on screen.
void BM_LabelPass(benchmark::State& state) {
  Scene scene;
  std::mt19937 random(1);
  std::uniform_real_distribution<float> x(0, 800), y(0, 480);
  // Declared after scene, so these references to the shapes are dropped before the layer and core
  // they were given.
  std::vector<boost::shared_ptr<PointShape>> points;
  for (int i = 0; i < 1000; ++i) {
    auto p = boost::make_shared<PointShape>(*scene.core);
    p->SetOwnerLayer(&scene.layer);
    p->Update({{CoordKind::Local, -y(random), x(random), 0}, {}, L"P1234", L'*', L"", 0, 0, 0});
    points.push_back(p);
  }
  PlacedLabels prefilled;
  for (int i = 0; i < state.range(0); ++i) {
    // Rows of 40 boxes, each 40 by 16 at a pitch of 50 by 20, so they never overlap; i = 41 gives
    // left 2050 and top 20.
    const float left = 2000.0f + 50.0f * static_cast<float>(i % 40), top = 20.0f * static_cast<float>(i / 40);
    prefilled.push_back({left, top, left + 40, top + 16});
  }
  std::size_t placedCount = 0;
  for (auto _ : state) {
    // A fresh copy keeps labels placed in one iteration out of the next; the copying is timed too.
    PlacedLabels placed = prefilled;
    scene.core->GetRenderConfigPart().GetBuffer().Clear();
    for (const auto& p : points) p->Layout(placed);
    placedCount = placed.size() - prefilled.size();
  }
  state.counters["placed"] = static_cast<double>(placedCount);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LabelPass)->Arg(100)->Arg(1000);

void BM_TrajectoryDraw(benchmark::State& state) {
  Scene scene;
  auto trajectory = boost::make_shared<TrajectoryShape>(*scene.core);
  trajectory->SetOwnerLayer(&scene.layer);
  // The first coordinate swings between -340 and -140 in about 16 waves while the second climbs
  // from 0 to 799.992.
  for (int i = 0; i < 100000; ++i)
    trajectory->AddVertex({{CoordKind::Local, -240.0 - 100.0 * std::sin(i * 0.001), i * 0.008, 0}, {}, nullptr, 0, nullptr, 0, 0, 0});
  BufferedRender& buffer = scene.core->GetRenderConfigPart().GetBuffer();
  for (auto _ : state) {
    buffer.Clear();
    trajectory->InvalidateCachedCoords();
    trajectory->Draw();
    buffer.Flush();
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_TrajectoryDraw)->Unit(benchmark::kMillisecond);

}  // namespace
