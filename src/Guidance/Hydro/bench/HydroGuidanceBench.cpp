/*
 * Times a guidance step, an origin move and a task save plus load on one synthetic task, with a
 * bare shapelib round trip as the yardstick for the file work. Each benchmark builds its own state
 * over a pass-through grid, fills it before the timed loop and shares nothing with the others. The
 * file benchmarks work in a temporary folder that goes when they end.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Guidance/Hydro/GuidanceState.h"
#include "Guidance/Hydro/TaskStore.h"
#include "Guidance/Shapefiles/ShapeFile.h"

namespace {

// Copies positions unchanged and never refuses one, so the timings hold no projection maths and no
// conversion can fail here.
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
    // Curves run north along x and are spaced along y. Curve 50 at i = 500 has y = 500 + sin(50),
    // about 499.74, so a vessel at (500, 501) is some 1.26 m off it.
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
  // Done once ahead of the loop, so only the step itself is timed.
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
    // Runs 1, 2, 3, 4, 5, 1 and so on. The level is also the new origin's x, so each pass asks for
    // a position other than the last one.
    level = 1 + (level % 5);
    bench.ResumeTiming();
    state.MoveOrigin({static_cast<double>(level), 1, 0}, level, true);
  }
}
BENCHMARK(MoveOriginOfALargeTaskWithAFullPath)->Unit(benchmark::kMillisecond);

// A scratch guidance folder for the file benchmarks.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp fills in the X's in place, so this must be a writable array.
    char pattern[] = "/tmp/yq-hydro-bench-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void SaveAndLoadALargeTask(benchmark::State& bench) {
  Identity grid;
  HydroGuidance::FixRecords records;
  HydroGuidance::GuidanceState state(grid, grid, records);
  FillTask(state);
  // An empty list writes no file, which leaves the tracks as the bulk of the work, as in the bare
  // shapelib run.
  state.task.specialPoints.clear();
  TempFolder folder;
  HydroGuidance::TaskStore store(state, grid, folder.Path());
  for (auto _ : bench) {
    // The first save renames into a free name; later ones find "Large" there and take the replace
    // path. Each load also swaps the state's task for the one read, which the next save writes.
    if (!store.SaveTask(L"Large") || !store.LoadTask(L"Large")) bench.SkipWithError("save or load failed");
  }
}
BENCHMARK(SaveAndLoadALargeTask)->Unit(benchmark::kMillisecond);

// The same vertices and names written and read back with bare shapelib: the floor of the above.
void SameVerticesWithBareShapelib(benchmark::State& bench) {
  Identity grid;
  HydroGuidance::FixRecords records;
  HydroGuidance::GuidanceState state(grid, grid, records);
  FillTask(state);
  TempFolder folder;
  const std::string base = folder.Path() + "/tracks";
  for (auto _ : bench) {
    {
      // The inner block ends both writers before the same files are opened for reading.
      auto shapes = Shapefiles::ShapeFile::Create(base, SHPT_ARCZ);
      auto table = Shapefiles::AttributeTable::Create(base, "UTF-8");
      const int name = table.AddField("NAME", FTString, 128, 0);
      for (const auto& curve : state.task.tracks) {
        std::vector<double> x, y, z;
        for (const auto& p : curve.points) {
          // File X is east and local y is east, hence the crossed axes.
          x.push_back(p.y);
          y.push_back(p.x);
          z.push_back(p.z);
        }
        table.WriteString(shapes.WriteSimple(SHPT_ARCZ, x, y, &z), name, "track");
      }
    }
    auto shapes = Shapefiles::ShapeFile::OpenForReading(base);
    auto table = Shapefiles::AttributeTable::OpenForReading(base);
    for (int i = 0; i < shapes.Count(); ++i) {
      benchmark::DoNotOptimize(shapes.Read(i));
      benchmark::DoNotOptimize(table.ReadString(i, 0));
    }
  }
}
BENCHMARK(SameVerticesWithBareShapelib)->Unit(benchmark::kMillisecond);

}  // namespace
