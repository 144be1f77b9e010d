/*
 * Times three jobs on surface models: the convex hull of 100 000 random points, a save followed by
 * a load, and one distance update against a large mesh. Inputs shared by the passes are built
 * before the timed loop, so their cost is left out. The mesh helper also puts a point object
 * first, which fixes the index that the distance benchmark measures.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "BenchIterations.h"
#include "Surface/SurfaceMeasurement.h"
#include "Surface/SurfaceModel.h"

namespace {
const double kP0[3] = {4027894.0, 307045.0, 4919474.0};

std::vector<double> Cloud(int n) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> ud(-100.0, 100.0);
  std::vector<double> out;
  for (int i = 0; i < 3 * n; ++i) out.push_back(kP0[i % 3] + ud(rng));
  return out;
}

// A model of one surface with the given number of triangles, in groups of 1024.
SurfaceModel BigModel(size_t triangles) {
  SurfaceModel m;
  // This point becomes object 0, so the mesh pushed below is object 1, the index passed to
  // SetMeasurementMode.
  m.AddPoints(kP0, 1);
  SurfaceObject o;
  o.type = SurfaceObjectType::Surface;
  for (size_t done = 0; done < triangles; done += 1024) {
    SurfaceMeshGroup g;
    // The last group takes what is left: 50 000 triangles make 48 full groups and one of 848.
    const size_t t = std::min<size_t>(1024, triangles - done);
    for (size_t k = 0; k < t * 3; ++k) {
      g.vertices.insert(g.vertices.end(), {float(k % 97), float(k % 89), float(done % 1000)});
      // Triangles share no vertices, so a full group has 3072 of them and its indices fit 16 bits.
      g.indices.push_back(static_cast<uint16_t>(k));
    }
    o.groups.push_back(std::move(g));
  }
  m.objects.push_back(std::move(o));
  m.ComputeNormals();
  m.UpdateBounds();
  return m;
}
// The test command's single unoptimised run builds, saves and measures a model of 50 000 triangles.
const size_t kBigModel = YqBench::IsSmokeRun() ? 50000 : 1000000;
}  // namespace

static void BM_Hull100k(benchmark::State& state) {
  const auto pts = Cloud(100000);
  for (auto _ : state) {
    SurfaceModel m;
    m.AddPoints(pts.data(), 100000);
    m.MakeConvexHull(nullptr, 0);
    benchmark::DoNotOptimize(m.objects.back().volume);
  }
}
BENCHMARK(BM_Hull100k)->Unit(benchmark::kMillisecond);

static void BM_SaveLoad1MTriangles(benchmark::State& state) {
  const SurfaceModel m = BigModel(kBigModel);
  const std::string path = "/tmp/surfacebench.yq3d";
  for (auto _ : state) {
    // Each pass times the write and the read together.
    m.Save(path);
    SurfaceModel loaded;
    benchmark::DoNotOptimize(loaded.Load(path));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveLoad1MTriangles)->Unit(benchmark::kMillisecond);

static void BM_MeasureDistance1MTriangles(benchmark::State& state) {
  SurfaceModel m = BigModel(kBigModel);
  SurfaceMeasurement s;
  s.SetMeasurementMode(2, m, {1}, SurfaceVec3{50, 40, 500});
  for (auto _ : state) {
    s.UpdateMeasurement(m, SurfaceVec3{50, 40, 500});
    benchmark::DoNotOptimize(s.value);
  }
}
BENCHMARK(BM_MeasureDistance1MTriangles)->Unit(benchmark::kMillisecond);
