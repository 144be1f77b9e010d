// Points per second of the projection classes against PROJ's proj_trans_generic for the same
// definitions, in the same run: transverse Mercator (UTM zone 32), Lambert 2SP (Lambert-93),
// Mercator on the ellipsoid and Web Mercator, forward and inverse. Each iteration converts one
// batch of points spread over the projection's area with ours and then with PROJ, interleaved.
#include <benchmark/benchmark.h>
#include <proj.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "PelmorLib/PelmorLambertConicConformal2sp.h"
#include "PelmorLib/PelmorMercator1sp.h"
#include "PelmorLib/PelmorTransverseMercator.h"

namespace {

using SpacialReferencing::PelmorBase;

constexpr double kDeg = 3.141592653589793 / 180.0;
constexpr double kWgs84F = 1 / 298.257223563;
constexpr double kGrs80F = 1 / 298.257222101;
constexpr int kBatch = 1024;

struct Definition {
  std::unique_ptr<PelmorBase> ours;
  const char* proj;
  double south, north, west, east;  // degrees
};

Definition utm32() {
  return {std::make_unique<SpacialReferencing::PelmorTransverseMercator>(0.0, 9 * kDeg, 0.9996, 500000.0, 0.0,
                                                                         6378137.0, kWgs84F, 0.0),
          "+proj=utm +zone=32 +ellps=WGS84",
          40,
          60,
          6,
          12};
}

Definition lambert93() {
  return {std::make_unique<SpacialReferencing::PelmorLambertConicConformal2sp>(
              46.5 * kDeg, 3 * kDeg, 49 * kDeg, 44 * kDeg, 700000.0, 6600000.0, 6378137.0, kGrs80F, 0.0),
          "+proj=lcc +lat_0=46.5 +lon_0=3 +lat_1=49 +lat_2=44 +x_0=700000 +y_0=6600000 +ellps=GRS80",
          42,
          51,
          -5,
          8};
}

Definition mercator() {
  return {std::make_unique<SpacialReferencing::PelmorMercator1sp>(0.0, 0.0, 1.0, 0.0, 0.0, 6378137.0, kWgs84F,
                                                                  0.0),
          "+proj=merc +ellps=WGS84",
          -70,
          70,
          -180,
          180};
}

// EPSG:3857, the map's own system: Mercator on the sphere of the WGS 84 semi-major axis, against
// PROJ's webmerc (which takes the geodetic latitude as spherical, as this does with f = 0).
Definition webMercator() {
  return {
      std::make_unique<SpacialReferencing::PelmorMercator1sp>(0.0, 0.0, 1.0, 0.0, 0.0, 6378137.0, 0.0, 0.0),
      "+proj=webmerc +datum=WGS84",
      -85,
      85,
      -180,
      180};
}

struct Batch {
  std::vector<double> lat, lon, northing, easting;
};

Batch makeBatch(const Definition& d) {
  Batch b;
  for (int i = 0; i < kBatch; ++i) {
    b.lat.push_back((d.south + (d.north - d.south) * ((i * 37) % kBatch) / kBatch) * kDeg);
    b.lon.push_back((d.west + (d.east - d.west) * ((i * 101) % kBatch) / kBatch) * kDeg);
  }
  b.northing.resize(kBatch);
  b.easting.resize(kBatch);
  for (int i = 0; i < kBatch; ++i) {
    double h;
    d.ours->forward(b.lat[i], b.lon[i], 0, b.northing[i], b.easting[i], h);
  }
  return b;
}

using Clock = std::chrono::steady_clock;

// One case: each iteration converts the batch with our class and then with PROJ, each timed on
// its own, so that both see the same machine load. Counters: "ours_pts_s" and "proj_pts_s"
// (points per second), "ratio" (ours over PROJ), "best_ratio" (the same from the fastest batch
// of each, which a loaded machine disturbs least) and "max_mm" (largest difference between the
// two results, in millimetres on the ground).
void compare(benchmark::State& state, Definition (*define)(), bool forward) {
  const Definition d = define();
  const Batch b = makeBatch(d);
  PJ_CONTEXT* context = proj_context_create();
  PJ* operation = proj_create(context, d.proj);
  std::vector<double> y1(kBatch), y2(kBatch), x(kBatch), y(kBatch);
  Clock::duration oursTime{}, projTime{}, oursBest = Clock::duration::max(), projBest = Clock::duration::max();
  for (auto _ : state) {
    const auto start = Clock::now();
    double h;
    for (int i = 0; i < kBatch; ++i) {
      if (forward) {
        d.ours->forward(b.lat[i], b.lon[i], 0, y1[i], y2[i], h);
      } else {
        d.ours->inverse(b.northing[i], b.easting[i], 0, y1[i], y2[i], h);
      }
    }
    benchmark::DoNotOptimize(y1.data());
    benchmark::ClobberMemory();
    const auto middle = Clock::now();
    // PROJ converts in place, so each batch starts from a copy (about 1 ns a point, counted).
    x = forward ? b.lon : b.easting;
    y = forward ? b.lat : b.northing;
    proj_trans_generic(operation, forward ? PJ_FWD : PJ_INV, x.data(), sizeof(double), kBatch, y.data(),
                       sizeof(double), kBatch, nullptr, 0, 0, nullptr, 0, 0);
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
    const auto end = Clock::now();
    oursTime += middle - start;
    projTime += end - middle;
    oursBest = std::min(oursBest, middle - start);
    projBest = std::min(projBest, end - middle);
  }
  const double points = static_cast<double>(state.iterations()) * kBatch;
  const double ours = points / std::chrono::duration<double>(oursTime).count();
  const double theirs = points / std::chrono::duration<double>(projTime).count();
  state.counters["ours_pts_s"] = ours;
  state.counters["proj_pts_s"] = theirs;
  state.counters["ratio"] = ours / theirs;
  // The fastest batch of each: what the machine gives when nothing else runs on the core.
  state.counters["best_ratio"] = std::chrono::duration<double>(projBest).count() /
                                 std::chrono::duration<double>(oursBest).count();
  // PROJ gives (easting, northing) forward and (longitude, latitude) inverse; ours the reverse
  // pairs. Angles become millimetres on the ground through the semi-major axis.
  double largest = 0;
  for (int i = 0; i < kBatch; ++i) {
    const double scale = forward ? 1e3 : 6378137.0e3;
    const double dn = (y1[i] - y[i]) * scale;
    const double de = (y2[i] - x[i]) * scale * (forward ? 1.0 : std::cos(y[i]));
    largest = std::max(largest, std::hypot(dn, de));
  }
  state.counters["max_mm"] = largest;
  proj_destroy(operation);
  proj_context_destroy(context);
}

BENCHMARK_CAPTURE(compare, TransverseMercatorUtm32Forward, utm32, true);
BENCHMARK_CAPTURE(compare, TransverseMercatorUtm32Inverse, utm32, false);
BENCHMARK_CAPTURE(compare, Lambert93Forward, lambert93, true);
BENCHMARK_CAPTURE(compare, Lambert93Inverse, lambert93, false);
BENCHMARK_CAPTURE(compare, MercatorForward, mercator, true);
BENCHMARK_CAPTURE(compare, MercatorInverse, mercator, false);
BENCHMARK_CAPTURE(compare, WebMercatorForward, webMercator, true);
BENCHMARK_CAPTURE(compare, WebMercatorInverse, webMercator, false);

}  // namespace
