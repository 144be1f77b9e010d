// Whole frames of many labelled points through the spatial index, panning, and the index's own
// add and remove throughput beside Boost.Geometry's R-tree.

#include "BenchIterations.h"
#include "Geometry.h"
#include "Controller.h"
#include "GeomertyQuadTree.h"
#include "LayersDrawingManager.h"
#include "Library.h"
#include "MapControlCore.h"
#include "MapViewer.h"
#include "RenderConfig.h"
#include "StandardVectorLayersManager.h"

#include "BenchCore.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Cartavel;

constexpr double kArea = 1000.0;  // local units: the points lie in a square of this side

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// A core on the do-nothing back end with one visible local layer of N named points.
struct FrameScene : CartavelBench::BenchCore {
  explicit FrameScene(int n) {
    layer = core->GetLayersDrawingManagerPart().GetStandardVectorLayersManager()->AddLayer(ShapeId{});
    Dll::Result r = Dll::Result::Success();
    layer->SetOuterCoordSystem(r, CoordSystemInfo{CoordKind::Local, {}});
    layer->SetVisible(r, true);
    layer->GetAttributes()->SetShowPointNames(true);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> u(0.0, kArea);
    const std::size_t before = HeapInUse();
    for (int i = 0; i < n; ++i) {
      names.push_back(L"P" + std::to_wstring(i));
      MarshalPointData record{{CoordKind::Local, u(random), u(random), 0}, {}, names.back().c_str(), L'*', L"", 0, 0, 0};
      std::memcpy(record.id.bytes, &i, sizeof i);
      record.id.bytes[15] = 1;
      layer->AddPoint(record);
    }
    bytesPerPoint = n > 0 ? static_cast<double>(HeapInUse() - before) / n : 0.0;
  }
  // Visible width in local units; the centre of the square.
  void View(double width) {
    MapViewer& viewer = core->GetMapViewerPart();
    viewer.SetCenterPoint({kArea / 2, -kArea / 2});
    Dll::Result r = Dll::Result::Success();
    viewer.SetVisibleWidth(r, width);
  }
  void Frame() {
    const Dll::Result result = core->GetControllerPart().DrawFrame();
    if (result.code != 0) throw std::runtime_error(result.message);
  }
  void Report(benchmark::State& state, long calls) {
    const auto& counts = core->GetRenderConfigPart().GetFrameState().PresentationCounts();
    state.counters["basic"] = counts[0];
    state.counters["additional"] = counts[1];
    state.counters["backendCallsPerFrame"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["bytesPerPoint"] = bytesPerPoint;
  }
  ILayer* layer;
  std::list<std::wstring> names;
  double bytesPerPoint = 0.0;
};

// Arg 0: number of points; arg 1: 0 zoomed to fit, 1 zoomed to 1 % of the area (a tenth of the side).
void BM_FrameLabelledPoints(benchmark::State& state) {
  FrameScene scene(static_cast<int>(state.range(0)));
  scene.View(state.range(1) == 0 ? kArea * 1.4 : kArea / 10.0);
  scene.Frame();
  const long before = scene.render.calls + scene.render.texts;
  for (auto _ : state) scene.Frame();
  scene.Report(state, scene.render.calls + scene.render.texts - before);
}
BENCHMARK(BM_FrameLabelledPoints)
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(YqBench::Iterations(20));

// 60 frames of a pan across the square at 1 % zoom: what moving the map costs.
void BM_FramePanning(benchmark::State& state) {
  FrameScene scene(static_cast<int>(state.range(0)));
  scene.View(kArea / 10.0);
  MapViewer& viewer = scene.core->GetMapViewerPart();
  const long before = scene.render.calls + scene.render.texts;
  for (auto _ : state) {
    for (int f = 0; f < 60; ++f) {
      viewer.SetCenterPoint({kArea * (0.2 + 0.01 * f), -kArea / 2});
      scene.Frame();
    }
  }
  scene.Report(state, (scene.render.calls + scene.render.texts - before) / 60);
}
BENCHMARK(BM_FramePanning)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(3));

// Adding N points to the core's index and removing them with their layer.
void BM_IndexAddRemove(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      FrameScene scene(0);
      state.ResumeTiming();
      std::mt19937 random(3);
      std::uniform_real_distribution<double> u(0.0, kArea);
      for (int i = 0; i < n; ++i) {
        MarshalPointData record{{CoordKind::Local, u(random), u(random), 0}, {}, L"P", L'*', L"", 0, 0, 0};
        scene.layer->AddPoint(record);
      }
      Dll::Result r = Dll::Result::Success();
      scene.layer->Clear(r);  // every point leaves the index by its layer
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_IndexAddRemove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A layer's `Clear` alone (what "Cancel" waits for while the map fills): N named points leave the
// index and are destroyed.
void BM_LayerClear(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      FrameScene scene(0);
      std::mt19937 random(3);
      std::uniform_real_distribution<double> u(0.0, kArea);
      for (int i = 0; i < n; ++i) {
        MarshalPointData record{{CoordKind::Local, u(random), u(random), 0}, {}, L"P", L'*', L"", 0, 0, 0};
        scene.layer->AddPoint(record);
      }
      scene.Frame();  // the cells of the leaves are made, as on a map that was drawn
      state.ResumeTiming();
      Dll::Result r = Dll::Result::Success();
      scene.layer->Clear(r);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LayerClear)->Arg(100000)->Unit(benchmark::kMillisecond);

// A fill as the map screen makes it: N points of a WGS-84 layer with names and heights, handed to
// the layer one by one (`ILayer::AddPoint`) in turns of 2 000, the host's height texts made by a
// factory that formats like the program's. Arg 1: 1 draws a frame after every batch, as the
// screen does between the fill's turns (the view on the whole area).
constexpr std::size_t kFillBatch = 2000;

class FormattedLength : public Dll::ITString<wchar_t> {
 public:
  explicit FormattedLength(double meters) {
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%.3f m", meters);
    text = buffer;
  }
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};
Dll::ITString<wchar_t>* MakeLengthText(const double* meters) { return new FormattedLength(meters ? *meters : 0.0); }

void BM_LayerAddPoints(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool frames = state.range(1) != 0;
  std::vector<std::wstring> names;
  std::vector<MarshalPointData> records;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  names.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) names.push_back(L"P" + std::to_wstring(i));
  for (int i = 0; i < n; ++i) {
    // Row by row over a small square of the earth, as the screen's benchmark map lies.
    const double row = i / side + 0.3 * std::sin(i * 1.7), column = i % side + 0.3 * std::cos(i * 2.3);
    MarshalPointData record{{CoordKind::Wgs84, 47.0 + row * 0.1 / side, 19.0 + column * 0.15 / side, 100.0 + i % 7},
                            {}, names[static_cast<std::size_t>(i)].c_str(), L'*', L"", 0, 0, 0};
    std::memcpy(record.id.bytes, &i, sizeof i);
    record.id.bytes[15] = 1;
    records.push_back(record);
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      CartavelBench::BenchCore bench;
      HostRecord host{};
      host.render = &bench.render;
      host.createTextObject = MakeLengthText;
      bench.core->GetRenderConfigPart().SetHost(host);
      ILayer* layer = bench.core->GetLayersDrawingManagerPart().GetStandardVectorLayersManager()->AddLayer(ShapeId{});
      Dll::Result r = Dll::Result::Success();
      layer->SetOuterCoordSystem(r, CoordSystemInfo{CoordKind::Wgs84, {}});
      layer->SetVisible(r, true);
      layer->GetAttributes()->SetShowPointNames(true);
      layer->GetAttributes()->SetShowPointAltitude(true);
      // The whole area in view from the first frame on.
      const PointD a = ToInternalPosition({CoordKind::Wgs84, 47.0, 19.0, 0.0});
      const PointD b = ToInternalPosition({CoordKind::Wgs84, 47.1, 19.15, 0.0});
      MapViewer& viewer = bench.core->GetMapViewerPart();
      viewer.SetCenterPoint({(a.x + b.x) / 2, (a.y + b.y) / 2});
      viewer.SetVisibleWidth(r, std::fabs(b.x - a.x) * 1.2);
      const std::size_t before = HeapInUse();
      state.ResumeTiming();
      for (std::size_t at = 0; at < records.size(); at += kFillBatch) {
        const std::size_t count = std::min(kFillBatch, records.size() - at);
        for (std::size_t i = at; i < at + count; ++i)
          if (layer->AddPoint(records[i]) == nullptr) state.SkipWithError("points were left out");
        if (frames) {
          const Dll::Result drawn = bench.core->GetControllerPart().DrawFrame();
          if (drawn.code != 0) state.SkipWithError("frame failed");
        }
      }
      state.PauseTiming();
      bytes = HeapInUse() - before;
    }
    state.ResumeTiming();
  }
  state.counters["bytesPerPoint"] = static_cast<double>(bytes) / n;
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LayerAddPoints)
    ->ArgsProduct({{100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(YqBench::Iterations(3));

// The same positions in Boost.Geometry's R-tree (quadratic split, 16 per node), for comparison.
void BM_RTreeAddRemove(benchmark::State& state) {
  namespace bg = boost::geometry;
  using Point = bg::model::point<double, 2, bg::cs::cartesian>;
  using Value = std::pair<Point, int>;
  const int n = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> u(0.0, kArea);
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values.emplace_back(Point(u(random), u(random)), i);
    const std::size_t before = HeapInUse();
    bg::index::rtree<Value, bg::index::quadratic<16>> tree;
    for (const Value& v : values) tree.insert(v);
    bytes = HeapInUse() - before;
    for (const Value& v : values) tree.remove(v);
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["bytesPerPoint"] = static_cast<double>(bytes) / n;
}
BENCHMARK(BM_RTreeAddRemove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
