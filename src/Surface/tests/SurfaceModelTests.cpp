/*
 * Builds models in memory and checks their geometry: the local frame, line lengths, renumbering
 * after removal, convex hulls and the marker shapes. Earth-centred doubles go in through
 * AddPoints, the first usable point fixes the frame, and the stored float coordinates are relative
 * to it. MakeConvexHull then appends a solid behind the existing objects, which is why the tests
 * look for the hull at index 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "Surface/SurfaceModel.h"

namespace {
// A float near 4,919,474 can only step by 0.5, too coarse for the offsets used here, so points
// stay in doubles until they are made local.
const double kP0[3] = {4027894.0, 307045.0, 4919474.0};

double Norm(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Points in earth-centred coordinates offset from kP0 by the given local-ish deltas.
std::vector<double> Offsets(const std::vector<std::array<double, 3>>& d) {
  std::vector<double> out;
  for (const auto& p : d)
    for (int a = 0; a < 3; ++a) out.push_back(kP0[a] + p[static_cast<size_t>(a)]);
  return out;
}

// Puts all eight corners into one object, with a bit of i for each axis: i = 6 gives {0, side,
// side}.
SurfaceModel CubeModel(double side) {
  std::vector<std::array<double, 3>> corners;
  for (int i = 0; i < 8; ++i) corners.push_back({side * (i & 1), side * ((i >> 1) & 1), side * ((i >> 2) & 1)});
  SurfaceModel m;
  const auto pts = Offsets(corners);
  m.AddPoints(pts.data(), 8);
  return m;
}
}  // namespace

TEST(SurfaceFrame, FirstPointIsOriginWithRadialUpAndOrthonormalAxes) {
  SurfaceModel m;
  ASSERT_EQ(m.AddPoints(kP0, 1), SurfaceOk);
  ASSERT_TRUE(m.frame.valid);
  const auto& o = m.objects[0];
  EXPECT_EQ(o.type, SurfaceObjectType::Points);
  // -1 means that no length applies, as for a lone point.
  EXPECT_EQ(o.length, -1.0);
  for (float c : o.polylines[0].coords) EXPECT_EQ(c, 0.0f);
  const double r = Norm(kP0);
  // Up follows the radius from the earth's centre and not the normal of an ellipsoid, so the
  // expected axis is kP0 / r; its z part is about 0.773.
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(m.frame.up[static_cast<size_t>(a)], kP0[a] / r, 1e-15);
  const auto& e = m.frame.east;
  const auto& n = m.frame.north;
  const auto& u = m.frame.up;
  EXPECT_NEAR(e[0] * n[0] + e[1] * n[1] + e[2] * n[2], 0.0, 1e-12);
  EXPECT_NEAR(e[0] * u[0] + e[1] * u[1] + e[2] * u[2], 0.0, 1e-12);
  EXPECT_NEAR(Norm(n.data()), 1.0, 1e-12);
  EXPECT_GT(n[2], 0.0);  // north points towards the north pole
  // A point 5 m further out along the radius is 5 m up.
  const double out[3] = {kP0[0] * (r + 5) / r, kP0[1] * (r + 5) / r, kP0[2] * (r + 5) / r};
  double local[3];
  ToLocal(m.frame, out, local);
  EXPECT_NEAR(local[2], 5.0, 1e-6);
  EXPECT_NEAR(local[0], 0.0, 1e-6);
}

TEST(SurfaceFrame, CentreAndPoleCases) {
  SurfaceLocalFrame f;
  // Half a metre from the earth's centre there is no useful up direction. The frame is refused,
  // yet AddPoints still succeeds and keeps the object, so callers must look at frame.valid and not
  // at the return code.
  const double centre[3] = {0.5, 0, 0};
  EXPECT_FALSE(SetupLocalFrame(f, centre));
  SurfaceModel m;
  ASSERT_EQ(m.AddPoints(centre, 1), SurfaceOk);
  EXPECT_FALSE(m.frame.valid);
  EXPECT_EQ(m.Count(), 1);
  // At the pole, up is parallel to the earth's axis, so a cross product of the two has no length
  // and dividing by it would give NaN. The axes must still come out with length 1.
  const double pole[3] = {0, 0, 6356752.3};
  ASSERT_TRUE(SetupLocalFrame(f, pole));
  EXPECT_NEAR(Norm(f.east.data()), 1.0, 1e-12);
  EXPECT_NEAR(Norm(f.north.data()), 1.0, 1e-12);
  EXPECT_FALSE(std::isnan(f.north[0]));
}

TEST(SurfaceModelPoints, LengthFromEarthCentredDoubles) {
  SurfaceModel m;
  const auto pts = Offsets({{0, 0, 0}, {6, 8, 0}, {6, 8, 5}});
  ASSERT_EQ(m.AddPoints(pts.data(), 3), SurfaceOk);
  EXPECT_EQ(m.objects[0].type, SurfaceObjectType::Polyline);
  // The steps are 10 (from 6 and 8) and 5. All inputs are whole numbers, so the differences in
  // doubles are exact; lengths taken from rotated float coordinates could be slightly off.
  EXPECT_DOUBLE_EQ(m.objects[0].length, 15.0);
  EXPECT_EQ(m.bounds.count, 3);
}

TEST(SurfaceModelRemove, RenumbersDefaultAndClearsFrameWhenAllGo) {
  SurfaceModel m;
  for (int i = 0; i < 4; ++i) {
    const auto p = Offsets({{double(i), 0, 0}});
    m.AddPoints(p.data(), 1);
  }
  // The default follows its object: removing 1 moves it from 3 to 2, and removing 2 then takes the
  // default itself away, leaving -1. Each list uses the numbering at the time of its call.
  m.defaultObject = 3;
  const int first[] = {1};
  m.RemoveObjects(first, 1);
  EXPECT_EQ(m.Count(), 3);
  EXPECT_EQ(m.defaultObject, 2);
  EXPECT_TRUE(m.frame.valid);
  const int def[] = {2};
  m.RemoveObjects(def, 1);
  EXPECT_EQ(m.defaultObject, -1);
  const int all[] = {0, 1};
  m.RemoveObjects(all, 2);
  EXPECT_EQ(m.Count(), 0);
  // With no objects left, nothing is tied to the old origin any more.
  EXPECT_FALSE(m.frame.valid);
}

TEST(SurfaceHull, CubeVolumeTrianglesOutlinesAndNormals) {
  SurfaceModel m = CubeModel(2.0);
  m.MakeConvexHull(nullptr, 0);
  ASSERT_EQ(m.Count(), 2);
  const auto& hull = m.objects[1];
  EXPECT_EQ(hull.type, SurfaceObjectType::Solid);
  EXPECT_NEAR(hull.volume, 8.0, 1e-3);  // the joggle moves points by about 1e-11 relative
  ASSERT_EQ(hull.groups.size(), 1u);
  // Six square faces of two triangles each. Every triangle also has its own outline, four points
  // for three corners because the line is closed.
  EXPECT_EQ(hull.groups[0].TriangleCount(), 12);
  EXPECT_EQ(hull.polylines.size(), 12u);
  EXPECT_EQ(hull.polylines[0].PointCount(), 4);
  ASSERT_EQ(hull.groups[0].normals.size(), hull.groups[0].vertices.size());
  // Every triangle's normal points away from the cube's centre.
  const auto& g = hull.groups[0];
  const double c[3] = {m.bounds.centroid[0], m.bounds.centroid[1], m.bounds.centroid[2]};
  // Runs once per vertex, as normals are stored per vertex. The centre lies inside a convex body,
  // so a normal that points outwards has a positive product with the line from the centre to its
  // vertex.
  for (size_t k = 0; k < g.normals.size() / 3; ++k) {
    double dot = 0;
    for (int a = 0; a < 3; ++a) dot += g.normals[k * 3 + a] * (g.vertices[k * 3 + a] - c[a]);
    EXPECT_GT(dot, 0.0);
  }
}

TEST(SurfaceHull, ManyFacetsSpreadOverGroupsOf1024) {
  // A fixed seed repeats the same points on each run with the same library. Scaling normally
  // distributed triples to one radius spreads them evenly over the sphere.
  std::mt19937 rng(7);
  std::normal_distribution<double> nd;
  std::vector<std::array<double, 3>> sphere;
  for (int i = 0; i < 3000; ++i) {
    double v[3] = {nd(rng), nd(rng), nd(rng)};
    const double r = Norm(v);
    sphere.push_back({50 * v[0] / r, 50 * v[1] / r, 50 * v[2] / r});
  }
  SurfaceModel m;
  const auto pts = Offsets(sphere);
  m.AddPoints(pts.data(), 3000);
  m.MakeConvexHull(nullptr, 0);
  ASSERT_EQ(m.Count(), 2);
  const auto& hull = m.objects[1];
  const size_t facets = hull.polylines.size();
  // Euler's formula gives a closed triangle mesh 2V - 4 faces, here 5,996. Groups of up to 1,024
  // then round up to 6.
  EXPECT_EQ(facets, 2u * 3000 - 4);  // every point of a sphere sample is a hull vertex
  EXPECT_EQ(hull.groups.size(), (facets + 1023) / 1024);
  size_t triangles = 0;
  for (const auto& g : hull.groups) {
    EXPECT_LE(g.TriangleCount(), 1024);
    triangles += static_cast<size_t>(g.TriangleCount());
  }
  EXPECT_EQ(triangles, facets);
  // Flat facets lie inside the sphere, so the hull is a little smaller than the sphere's 523,599;
  // one per cent is allowed.
  EXPECT_NEAR(hull.volume, 4.0 / 3.0 * M_PI * 125000, 0.01 * 4.0 / 3.0 * M_PI * 125000);
}

TEST(SurfaceHull, TooFewPointsThrowsAndLeavesModelUnchanged) {
  SurfaceModel m;
  // A body with volume needs at least four points that are not in one plane.
  const auto pts = Offsets({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  m.AddPoints(pts.data(), 3);
  EXPECT_THROW(m.MakeConvexHull(nullptr, 0), std::runtime_error);
  EXPECT_EQ(m.Count(), 1);
}

TEST(SurfaceHull, SurfacesAloneGiveNoHull) {
  SurfaceModel m = CubeModel(1.0);
  m.MakeConvexHull(nullptr, 0);
  const int hullOnly[] = {1};
  // Without outlines the solid has only its triangle groups, and these supply no points to a hull.
  // The call then returns quietly and adds nothing, unlike the three-point case, which throws.
  m.objects[1].polylines.clear();
  m.MakeConvexHull(hullOnly, 1);
  EXPECT_EQ(m.Count(), 2);
}

#include "Surface/SurfaceMarkerModels.h"

TEST(SurfaceMarkers, UnitSizePointingAlongXAndRoundTrip) {
  for (const SurfaceModel& m : {MakeArrowModel(), MakeBladeModel()}) {
    EXPECT_FLOAT_EQ(m.bounds.maximum[0], 1.0f);
    EXPECT_FLOAT_EQ(m.bounds.minimum[0], 0.0f);
    EXPECT_LE(m.bounds.maximum[1] - m.bounds.minimum[1], 1.0f);
    const auto bytes = m.SaveObjectsToBytes(std::vector<int>{0}.data(), 1);
    SurfaceModel loaded;
    ASSERT_EQ(loaded.LoadFromBytes(bytes.data(), bytes.size()), SurfaceOk);
    EXPECT_EQ(loaded.objects[0].groups[0].normals, m.objects[0].groups[0].normals);
  }
  // The arrow's normals point away from its inside.
  const SurfaceModel arrow = MakeArrowModel();
  const auto& g = arrow.objects[0].groups[0];
  // A point on the arrow's axis. The test holds only while every face looks away from it, so a
  // changed arrow shape may need another point.
  const float inside[3] = {0.3f, 0, 0};
  for (size_t t = 0; t < g.indices.size(); t += 3) {
    const float* a = &g.vertices[g.indices[t] * 3u];
    const float* b = &g.vertices[g.indices[t + 1] * 3u];
    const float* c = &g.vertices[g.indices[t + 2] * 3u];
    const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The normal comes from the winding, (b - a) x (c - a), and not from the stored normals:
    // corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1). It is not scaled to length 1, as only the
    // sign matters below.
    const float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    EXPECT_GT(n[0] * (a[0] - inside[0]) + n[1] * (a[1] - inside[1]) + n[2] * (a[2] - inside[2]), 0.0f) << t;
  }
}
