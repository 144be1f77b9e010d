// The planned rows against GEOS: each row line intersected with the boundary polygon gives the
// row ends. The planner works on the outline cut into 0.5 m edges, so ends near a corner may
// differ by up to that step.
#include <gtest/gtest.h>

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "Guidance/GuidanceField.h"

using traj::Vector2;

namespace {

// Used as the tolerance for row ends, and doubled as the shortest crossing that has to be planned.
constexpr double kCuttingStep = 0.5;

// Owns one GEOS context and has to outlive the geometries made with it. Copying is disabled
// because two owners would finish the same handle twice.
class Geos {
 public:
  Geos() : h_(GEOS_init_r()) {}
  ~Geos() { GEOS_finish_r(h_); }
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;
  GEOSContextHandle_t h() const { return h_; }

 private:
  GEOSContextHandle_t h_;
};

// Writes a line or, with close set, a polygon ring. WKT wants the first point of a ring repeated,
// so the loop runs one step further and the index wraps to 0: four corners give five coordinates.
// A closed ring needs at least one point because of that modulo.
std::string Wkt(const char* kind, const std::vector<Vector2>& points, bool close) {
  std::ostringstream text;
  text.precision(12);
  text << kind << (close ? "((" : "(");
  for (std::size_t i = 0; i <= points.size(); ++i) {
    if (i == points.size() && !close) break;
    const Vector2& p = points[i % points.size()];
    text << (i ? ", " : "") << p.x << " " << p.y;
  }
  text << (close ? "))" : ")");
  return text.str();
}

// The pieces (along-line start, end) of the line a + s d inside the polygon, in s order.
std::vector<std::pair<double, double>> Inside(Geos& geos, GEOSGeometry* polygon, const Vector2& a, const Vector2& d) {
  // d has to be a unit vector for s to be in metres. 1000 m each way reaches well beyond these
  // fields, which are at most about 270 m wide.
  const std::vector<Vector2> line{a - 1000.0 * d, a + 1000.0 * d};
  GEOSGeometry* g = GEOSGeomFromWKT_r(geos.h(), Wkt("LINESTRING", line, false).c_str());
  GEOSGeometry* cut = GEOSIntersection_r(geos.h(), polygon, g);
  std::vector<std::pair<double, double>> pieces;
  // A plain line counts as a collection of one, so a single crossing and several take the same
  // path. A failed intersection yields no pieces.
  for (int i = 0; cut != nullptr && i < GEOSGetNumGeometries_r(geos.h(), cut); ++i) {
    const GEOSGeometry* part = GEOSGetGeometryN_r(geos.h(), cut, i);
    // Where the line merely touches a corner, the result contains a point, which is not a row.
    if (GEOSGeomTypeId_r(geos.h(), part) != GEOS_LINESTRING) continue;
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(geos.h(), part);
    unsigned n = 0;
    if (seq == nullptr || GEOSCoordSeq_getSize_r(geos.h(), seq, &n) == 0 || n < 2) continue;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    GEOSCoordSeq_getXY_r(geos.h(), seq, 0, &x0, &y0);
    GEOSCoordSeq_getXY_r(geos.h(), seq, n - 1, &x1, &y1);
    double s0 = traj::Dot(Vector2(x0, y0) - a, d), s1 = traj::Dot(Vector2(x1, y1) - a, d);
    // The direction of the returned line is not relied on; the smaller value becomes the start.
    if (s0 > s1) std::swap(s0, s1);
    if (s1 - s0 > 1e-6) pieces.emplace_back(s0, s1);
  }
  std::sort(pieces.begin(), pieces.end());
  // The parts belong to cut and are released with it, so they are not destroyed one by one.
  GEOSGeom_destroy_r(geos.h(), cut);
  GEOSGeom_destroy_r(geos.h(), g);
  return pieces;
}

}  // namespace

// Compares in both directions: the planned rows must end where GEOS cuts their lines, and grid
// lines that GEOS finds crossing the field must have been planned. The notched shapes make one
// line cross the field in several pieces.
TEST(PlanningGeosTest, RowEndsAreWhereTheRowLinesLeaveTheBoundary) {
  struct Case {
    const char* name;
    std::vector<Vector2> corners;
    Vector2 a, b;
    double width;
  };
  const Case cases[] = {
      {"oblique quadrilateral", {{0, 0}, {230, 40}, {250, 180}, {-20, 150}}, {10, 10}, {200, 60}, 7.5},
      {"notched field", {{0, 0}, {200, 0}, {200, 120}, {120, 120}, {100, 50}, {80, 120}, {0, 120}}, {0, 3}, {50, 3}, 6},
      {"rows across a notch", {{0, 0}, {200, 0}, {200, 120}, {120, 120}, {100, 50}, {80, 120}, {0, 120}},
       {5, 0}, {5, 50}, 9},
  };
  Geos geos;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    traj::CompoundTraj outline;
    for (const Vector2& p : c.corners) outline.AddPoint(p);
    GuidanceField field;
    ASSERT_TRUE(field.boundary.Add(outline));
    ASSERT_TRUE(field.PlanSwaths(c.a, c.b, c.width, false, 3));
    ASSERT_GE(field.path.size(), 5u);
    // Unit vectors along and across the AB line, so the dot products below are distances in
    // metres.
    const Vector2 d = (c.b - c.a) * (1.0 / traj::Distance(c.a, c.b));
    const Vector2 n = d.LeftPerpendicular();

    // Rows grouped by their offset from the AB line, as (along start, along end).
    std::map<long, std::vector<std::pair<double, double>>> planned;
    for (const auto& row : field.path) {
      const auto range = row.GetParamRange();
      Vector2 p0, p1, t;
      ASSERT_TRUE(row.PointAt(range.first, p0, t));
      // The parameter range excludes its end, so the last point is read just before it.
      ASSERT_TRUE(row.PointAt(range.second - 1e-10, p1, t));
      const double offset = traj::Dot(p0 - c.a, n);
      // Equal offsets at both ends mean that the row is parallel to AB.
      EXPECT_NEAR(traj::Dot(p1 - c.a, n), offset, 1e-6);
      double s0 = traj::Dot(p0 - c.a, d), s1 = traj::Dot(p1 - c.a, d);
      if (s0 > s1) std::swap(s0, s1);
      // The key is the offset in whole millimetres, so pieces of one line meet under the same key
      // despite rounding noise: 7.5 m becomes 7500. A row may run against AB, hence the swap
      // above.
      planned[std::lround(offset * 1000)].emplace_back(s0, s1);
    }
    GEOSGeometry* polygon = GEOSGeomFromWKT_r(geos.h(), Wkt("POLYGON", c.corners, true).c_str());
    ASSERT_NE(polygon, nullptr);
    for (auto& [key, rows] : planned) {
      // Inside returns its pieces sorted by start, so the rows need the same order to be compared
      // index by index.
      std::sort(rows.begin(), rows.end());
      const double offset = key / 1000.0;
      const auto expected = Inside(geos, polygon, c.a + offset * n, d);
      // Must stop the test on a mismatch, because the loop below indexes both lists with one
      // counter.
      ASSERT_EQ(rows.size(), expected.size()) << "offset " << offset;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].first, expected[i].first, kCuttingStep) << "offset " << offset;
        EXPECT_NEAR(rows[i].second, expected[i].second, kCuttingStep) << "offset " << offset;
      }
    }
    // Every row line of the plan's grid that GEOS finds crossing the field is planned, except
    // within half a width of the field's extreme sides (the implement would stick out there).
    double low = 1e9, high = -1e9;
    for (const Vector2& p : c.corners) {
      low = std::min(low, traj::Dot(p - c.a, n));
      high = std::max(high, traj::Dot(p - c.a, n));
    }
    // A planned row fixes where the grid lies. fmod keeps the sign, so an offset of -20 with width
    // 7.5 gives -5, which serves as well because k runs both ways.
    const double phase = std::fmod(planned.begin()->first / 1000.0, c.width);
    std::size_t checked = 0;
    // Even at the smallest width of 6 m this covers 1200 m to each side, far more than the fields
    // need.
    for (int k = -200; k <= 200; ++k) {
      const double offset = phase + k * c.width;
      if (offset < low + c.width / 2 + 1e-6 || offset > high - c.width / 2 - 1e-6) continue;
      const auto pieces = Inside(geos, polygon, c.a + offset * n, d);
      double longest = 0;
      for (const auto& piece : pieces) longest = std::max(longest, piece.second - piece.first);
      // A crossing shorter than 1 m can be lost to the 0.5 m edges at both ends, so its absence is
      // accepted.
      if (longest < 2 * kCuttingStep) continue;
      ++checked;
      EXPECT_EQ(planned.count(std::lround(offset * 1000)), 1u) << "offset " << offset << " is missing";
    }
    // Guards against a loop that skipped nearly everything: at most two planned offsets may have
    // gone unchecked by the limits above.
    EXPECT_GE(checked + 2, planned.size());
    GEOSGeom_destroy_r(geos.h(), polygon);
  }
}
