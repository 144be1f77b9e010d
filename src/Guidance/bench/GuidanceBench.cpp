/*
 * Times swath planning and single tracking steps on a square field of 1000 by 1000, built outside
 * the measured loops.
 */
#include <benchmark/benchmark.h>

#include "Guidance/GuidanceField.h"

namespace {

GuidanceField SquareKilometre() {
  GuidanceField field;
  traj::CompoundTraj outline;
  for (const traj::Vector2& p : {traj::Vector2(0, 0), traj::Vector2(1000, 0), traj::Vector2(1000, 1000),
                                 traj::Vector2(0, 1000)})
    outline.AddPoint(p);
  field.boundary.Add(outline);
  return field;
}

void PlanSquareKilometre(benchmark::State& state) {
  GuidanceField field = SquareKilometre();
  for (auto _ : state) {
    // DoNotOptimize keeps the compiler from dropping a plan whose result is not otherwise used.
    field.PlanSwaths({5, 10}, {5, 990}, 10, true, 4);
    benchmark::DoNotOptimize(field.path.data());
  }
}
BENCHMARK(PlanSquareKilometre)->Unit(benchmark::kMillisecond);

void TrackOneStep(benchmark::State& state) {
  GuidanceField field = SquareKilometre();
  field.PlanSwaths({5, 10}, {5, 990}, 10, true, 4);
  traj::Deviation dev;
  // Planning and the start of tracking stay outside the loop, so only Track is timed.
  field.StartTracking({{5.3, 100}, {0, 1}}, dev);
  double y = 100;
  for (auto _ : state) {
    // Moving y by 0.01 gives each call a new position.
    y += 0.01;
    benchmark::DoNotOptimize(field.Track({{5.3, y}, {0, 1}}, dev));
  }
}
BENCHMARK(TrackOneStep);

}  // namespace
