#include <benchmark/benchmark.h>

#include <cmath>

#include "Guidance/Hydro/GuidanceState.h"

namespace {

class Identity : public HydroGuidance::IConversion {
 public:
  bool Forward(const Yt::YVector3d& in, Yt::YVector3d& out) const override {
    out = in;
    return true;
  }
  bool Inverse(const Yt::YVector3d& in, Yt::YVector3d& out) const override {
    out = in;
    return true;
  }
};

// 100 curves of 1000 vertices, 10 m apart, the vessel following the middle one.
void FillTask(HydroGuidance::GuidanceState& state) {
  for (int c = 0; c < 100; ++c) {
    HydroGuidance::Curve curve;
    for (int i = 0; i < 1000; ++i)
      curve.points.push_back({static_cast<float>(i), static_cast<float>(c * 10) + std::sin(i * 0.1f), 0});
    state.task.AddTrack(curve);
  }
  for (int i = 0; i < 50; ++i) state.task.AddSpecialPoint({true, {i * 20.0f, 500, 0}, L"P"});
}

void GuidanceStepOnALargeTask(benchmark::State& bench) {
  Identity grid;
  HydroGuidance::FixRecords records;
  HydroGuidance::GuidanceState state(grid, grid, records);
  FillTask(state);
  state.vesselPosition = {500, 501, 0};
  state.ReCapture(state.vesselPosition);
  for (auto _ : bench) {
    state.GuidanceStep();
    benchmark::DoNotOptimize(state.targetDistance);
  }
}
BENCHMARK(GuidanceStepOnALargeTask)->Unit(benchmark::kMicrosecond);

void MoveOriginOfALargeTaskWithAFullPath(benchmark::State& bench) {
  Identity grid;
  HydroGuidance::FixRecords records;
  HydroGuidance::GuidanceState state(grid, grid, records);
  FillTask(state);
  for (int i = 0; i < 3000; ++i) {
    HydroGuidance::PathPoint p;
    p.position = {static_cast<float>(i), 0, 0};
    state.path.Append(p, 0.5f);
  }
  int level = 0;
  for (auto _ : bench) {
    // The level has to rise for the move to happen; reset it outside the measured part.
    bench.PauseTiming();
    state.originLevel = 0;
    level = 1 + (level % 5);
    bench.ResumeTiming();
    state.MoveOrigin({static_cast<double>(level), 1, 0}, level, true);
  }
}
BENCHMARK(MoveOriginOfALargeTaskWithAFullPath)->Unit(benchmark::kMillisecond);

}  // namespace
