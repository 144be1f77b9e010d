/*
 * Checks the hydro geometry and parallel tracks against GEOS, which works out the same distances,
 * crossings and offset curves independently. Random lines come from a generator with a fixed seed,
 * so a failing round number can be reproduced. Each test has its own GEOS context and frees its
 * geometries before that context closes; the millimetre tolerances leave room for float
 * coordinates.
 */
#include <gtest/gtest.h>

#include <geos_c.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GeosContext.h"
#include "Guidance/Hydro/Geometry.h"
#include "Guidance/Hydro/Task.h"

using HydroGuidance::Points;
using Yt::YVector3f;

namespace {

// Deterministic coordinates in -100..100 m.
class Lcg {
 public:
  float Next() {
    // The upper bits of the state are used, since the low bits of such a generator repeat with
    // short periods. The remainder 0 to 19999 becomes -100.00 to 99.99 in steps of 0.01: 12345
    // gives 23.45.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>((state_ >> 33) % 20000) / 100.0f - 100.0f;
  }

 private:
  std::uint64_t state_ = 12345;
};

using HydroTest::Geos;

Points RandomLine(Lcg& rng, int n) {
  Points points;
  // Braces evaluate left to right, so x is drawn before y on every compiler and the sequence stays
  // the same.
  for (int i = 0; i < n; ++i) points.push_back({rng.Next(), rng.Next(), 0});
  return points;
}

}  // namespace

TEST(HydroGeosReferenceTest, DistanceAndNearestPointMatchGeos) {
  Geos geos;
  Lcg rng;
  int onLine = 0;
  for (int round = 0; round < 200; ++round) {
    const Points line = RandomLine(rng, 2 + round % 6);
    const YVector3f p{rng.Next(), rng.Next(), 0};
    GEOSGeometry* g = geos.Line(line);
    GEOSGeometry* q = geos.Point(p);
    double reference = 0;
    ASSERT_EQ(GEOSDistance_r(geos.h(), g, q, &reference), 1);
    EXPECT_NEAR(HydroGuidance::DistanceToPolyline(line, p), reference, 1e-3) << round;
    YVector3f nearest, a, b;
    if (HydroGuidance::NearestPointOnPolyline(line, p, nearest, a, b) == HydroGuidance::kOnPolyline) {
      ++onLine;
      GEOSGeometry* at = GEOSInterpolate_r(geos.h(), g, GEOSProject_r(geos.h(), g, q));
      double x = 0, y = 0;
      GEOSGeomGetX_r(geos.h(), at, &x);
      GEOSGeomGetY_r(geos.h(), at, &y);
      // Equal distances to two places can pick either; the distance itself is what must agree.
      const double d = std::hypot(nearest.x - p.x, nearest.y - p.y);
      EXPECT_NEAR(d, reference, 1e-3) << round;
      if (std::hypot(x - nearest.x, y - nearest.y) > 1e-2) {
        EXPECT_NEAR(std::hypot(x - p.x, y - p.y), d, 1e-3);
      }
      geos.Free(at);
    }
    geos.Free(g);
    geos.Free(q);
  }
  // Keeps the test from passing when the nearest-point branch hardly ran.
  EXPECT_GT(onLine, 50);
}

TEST(HydroGeosReferenceTest, CrossingMatchesGeosCrosses) {
  Geos geos;
  Lcg rng;
  int crossings = 0;
  for (int round = 0; round < 500; ++round) {
    const Points s1 = RandomLine(rng, 2), s2 = RandomLine(rng, 2);
    GEOSGeometry* g1 = geos.Line(s1);
    GEOSGeometry* g2 = geos.Line(s2);
    // GEOS returns 2 on an exception, so comparing with 1 keeps an error from counting as a
    // crossing.
    const bool reference = GEOSCrosses_r(geos.h(), g1, g2) == 1;
    EXPECT_EQ(HydroGuidance::SegmentsCross(s1[0], s1[1], s2[0], s2[1]), reference) << round;
    crossings += reference;
    geos.Free(g1);
    geos.Free(g2);
  }
  // Touching at an end point is no crossing for either.
  const Points a = {{0, 0, 0}, {10, 0, 0}}, b = {{5, 0, 0}, {5, 5, 0}};
  GEOSGeometry* g1 = geos.Line(a);
  GEOSGeometry* g2 = geos.Line(b);
  EXPECT_EQ(GEOSCrosses_r(geos.h(), g1, g2), 0);
  EXPECT_FALSE(HydroGuidance::SegmentsCross(a[0], a[1], b[0], b[1]));
  geos.Free(g1);
  geos.Free(g2);
  EXPECT_GT(crossings, 50);
}

TEST(HydroGeosReferenceTest, ParallelTrackMatchesAMitredOffsetCurve) {
  Geos geos;
  const Points sources[] = {
      {{0, 0, 0}, {100, 0, 0}},
      {{0, 0, 0}, {50, 0, 0}, {50, 40, 0}, {90, 60, 0}},
      {{0, 0, 0}, {30, 10, 0}, {60, 0, 0}, {90, 15, 0}},
  };
  // GEOS puts a positive offset to the left of the line's direction and a negative one to the
  // right, so the two signs also pin the side MakeParallelTrack chooses.
  for (float offset : {3.0f, -4.5f}) {
    for (const auto& source : sources) {
      HydroGuidance::Task task;
      const int index = task.MakeParallelTrack(source, offset, 0, 0);
      ASSERT_GE(index, 0);
      GEOSGeometry* g = geos.Line(source);
      // The high mitre limit keeps these corners sharp instead of bevelled; the 8 segments per
      // quadrant matter only for round joins.
      GEOSGeometry* reference = GEOSOffsetCurve_r(geos.h(), g, offset, 8, GEOSBUF_JOIN_MITRE, 1000);
      ASSERT_NE(reference, nullptr);
      GEOSGeometry* ours = geos.Line(task.tracks[static_cast<std::size_t>(index)].points);
      double hausdorff = 0;
      ASSERT_EQ(GEOSHausdorffDistance_r(geos.h(), ours, reference, &hausdorff), 1);
      EXPECT_LT(hausdorff, 1e-3) << offset;
      geos.Free(g);
      geos.Free(reference);
      geos.Free(ours);
    }
  }
}
