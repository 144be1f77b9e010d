/*
 * Wraps one reentrant GEOS context handle, opened in the constructor and closed in the destructor,
 * and builds planar lines and points in it. Geometries belong to the caller, who hands each back
 * through Free while the wrapper still lives.
 */
#pragma once
// One GEOS context for a test, with the geometries the hydro tests compare against.

#include <geos_c.h>

#include "Guidance/Hydro/Geometry.h"

namespace HydroTest {

class Geos {
 public:
  Geos() : h_(GEOS_init_r()) {}
  ~Geos() { GEOS_finish_r(h_); }
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;

  GEOSGeometry* Line(const HydroGuidance::Points& points) {
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h_, static_cast<unsigned>(points.size()), 2);
    for (unsigned i = 0; i < points.size(); ++i) GEOSCoordSeq_setXY_r(h_, seq, i, points[i].x, points[i].y);
    // The geometry takes ownership of the sequence, so only the geometry is freed later.
    return GEOSGeom_createLineString_r(h_, seq);
  }
  GEOSGeometry* Point(const Yt::YVector3f& p) { return Point(p.x, p.y); }
  GEOSGeometry* Point(double x, double y) {
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h_, 1, 2);
    GEOSCoordSeq_setXY_r(h_, seq, 0, x, y);
    return GEOSGeom_createPoint_r(h_, seq);
  }
  void Free(GEOSGeometry* g) { GEOSGeom_destroy_r(h_, g); }
  GEOSContextHandle_t h() const { return h_; }

 private:
  GEOSContextHandle_t h_;
};

}  // namespace HydroTest
