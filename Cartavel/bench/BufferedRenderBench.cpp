// The frame buffer's cost: filling it under many distinct graphic states against one state, and
// flushing it through a back end that does nothing.

#include "BufferedRender.h"
#include "Library.h"
#include "MapControlCore.h"
#include "RenderConfig.h"

#include "NullRender.h"

#include <benchmark/benchmark.h>

namespace {


// Both benchmarks construct a Core, which installs its own NullRender as the host's render in a
// new MapControlCore, and put the same 10000 positions into that core's buffer through Fill. The
// fill benchmark repeats Fill in the timed loop, while the flush benchmark fills once beforehand
// and times only Flush.
struct Core {
  Core() : core(new Cartavel::MapControlCore()) {
    Cartavel::HostRecord host{};
    host.render = &render;
    core->GetRenderConfigPart().SetHost(host);
    core->GetRenderConfigPart().SetViewport({0, 0, 800, 480});
  }
  // The destructor body runs before members are destroyed, so render still exists while the core
  // is released.
  ~Core() { core->Release(); }
  Cartavel::BufferedRender& Buffer() { return core->GetRenderConfigPart().GetBuffer(); }
  CartavelBench::NullRender render;
  Cartavel::MapControlCore* core;
};

constexpr int kPoints = 10000;

void Fill(Cartavel::BufferedRender& buffer, bool distinctStates) {
  buffer.Clear();
  for (int i = 0; i < kPoints; ++i) {
    Cartavel::GraphicState state;
    const int n = distinctStates ? i : 0;
    // The index is split over two colour bytes, so 300 gives 44 and 1, and every index below 65536
    // yields a different state.
    state.colour = {static_cast<std::uint8_t>(n & 255), static_cast<std::uint8_t>((n >> 8) & 255), 7, 255};
    buffer.GetBatch({state, {3, 1, 0}});
    buffer.AddPrimitives(Cartavel::PrimitiveType::Points, nullptr, 0);
    const OpenGL::Vertex2 v{static_cast<float>(i % 800), static_cast<float>(i % 480)};
    buffer.AddPrimitives(Cartavel::PrimitiveType::Points, &v, 1);
  }
}

void BM_BufferedRenderFill(benchmark::State& state) {
  Core core;
  const bool distinct = state.range(0) != 0;
  for (auto _ : state) Fill(core.Buffer(), distinct);
  state.SetItemsProcessed(state.iterations() * kPoints);
  state.SetLabel(distinct ? "10000 states" : "one state");
}
BENCHMARK(BM_BufferedRenderFill)->Arg(1)->Arg(0);

void BM_BufferedRenderFlush(benchmark::State& state) {
  Core core;
  const bool distinct = state.range(0) != 0;
  Fill(core.Buffer(), distinct);
  for (auto _ : state) core.Buffer().Flush();
  // NullRender counts only draws with a positive vertex count, so this averages the non-empty
  // draws per iteration.
  state.counters["backEndDraws"] = static_cast<double>(core.render.calls) / static_cast<double>(state.iterations());
  state.SetLabel(distinct ? "10000 states" : "one state");
}
BENCHMARK(BM_BufferedRenderFlush)->Arg(1)->Arg(0);

}  // namespace
