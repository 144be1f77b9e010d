#include <gtest/gtest.h>

#include <cmath>

#include "Surface/SurfaceMeasurement.h"

namespace {
const double kP0[3] = {4027894.0, 307045.0, 4919474.0};

// Object 0: a 30 m polyline along local east; object 1: the hull of a 2 m cube standing on it.
SurfaceModel LineAndHull() {
  SurfaceModel m;
  m.AddPoints(kP0, 1);
  const auto& f = m.frame;
  auto local = [&](double e, double n, double u) {
    std::vector<double> p(3);
    for (size_t a = 0; a < 3; ++a) p[a] = f.origin[a] + e * f.east[a] + n * f.north[a] + u * f.up[a];
    return p;
  };
  m.objects.clear();
  std::vector<double> line;
  for (double e : {0.0, 10.0, 30.0}) for (double v : local(e, 0, 0)) line.push_back(v);
  m.AddPoints(line.data(), 3);
  std::vector<double> cube;
  for (int i = 0; i < 8; ++i) for (double v : local(2.0 * (i & 1), 2.0 * ((i >> 1) & 1), 2.0 * ((i >> 2) & 1))) cube.push_back(v);
  m.AddPoints(cube.data(), 8);
  const int cubeOnly[] = {1};
  m.MakeConvexHull(cubeOnly, 1);
  const int drop[] = {1};
  m.RemoveObjects(drop, 1);  // keeps the line (0) and the solid (1)
  return m;
}
}  // namespace

TEST(SurfaceMeasurement, EveryStatus) {
  SurfaceModel m = LineAndHull();
  ASSERT_EQ(m.Count(), 2);
  SurfaceMeasurement s;
  s.UpdateMeasurement(m, SurfaceVec3{1, 1, 5});
  EXPECT_EQ(s.status, SurfaceMeasurement::NoMeasurement);
  s.SetMeasurementMode(1, m, {}, SurfaceVec3{1, 1, 5});  // no selection and no default object
  EXPECT_EQ(s.mode, 0);
  s.SetMeasurementMode(1, m, {1}, std::nullopt);
  EXPECT_EQ(s.status, SurfaceMeasurement::NoPosition);
  s.object = 7;
  s.UpdateMeasurement(m, SurfaceVec3{1, 1, 5});
  EXPECT_EQ(s.status, SurfaceMeasurement::NoObject);
  s.SetMeasurementMode(1, m, {1}, SurfaceVec3{1, 1, 5});
  EXPECT_EQ(s.status, SurfaceMeasurement::Valid);
  EXPECT_NEAR(s.value, 3.0, 1e-4);  // above the cube's top face at 2 m
  s.UpdateMeasurement(m, SurfaceVec3{9, 9, 5});
  EXPECT_EQ(s.status, SurfaceMeasurement::NoTriangle);
  m.objects[0].length = -1.0;  // as read from a file
  s.SetMeasurementMode(1, m, {0}, SurfaceVec3{12, 3, 0});
  EXPECT_EQ(s.status, SurfaceMeasurement::CannotMeasure);
}

TEST(SurfaceMeasurement, AlongLineAndDistances) {
  SurfaceModel m = LineAndHull();
  SurfaceMeasurement s;
  s.SetMeasurementMode(1, m, {0}, SurfaceVec3{12, 3, 0});
  ASSERT_EQ(s.status, SurfaceMeasurement::Valid);
  EXPECT_NEAR(s.value, 12.0, 1e-4);
  EXPECT_NEAR(s.remaining, 18.0, 1e-4);
  s.SetMeasurementMode(2, m, {0}, SurfaceVec3{12, 3, 0});  // polylines measure to vertices
  EXPECT_NEAR(s.value, std::sqrt(4.0 + 9.0), 1e-4);
  s.SetMeasurementMode(2, m, {1}, SurfaceVec3{5, 1, 1});
  EXPECT_NEAR(s.value, 3.0, 1e-4);
  EXPECT_NEAR(s.nearest[0], 2.0, 1e-4);
}

// The distance travelled along a line is summed in single precision, as the figures on the view
// have always been: 2000 diagonal steps drift from the sum in doubles.
TEST(SurfaceMeasurement, DistanceAlongALongLineIsSummedInSinglePrecision) {
  SurfaceModel m;
  SurfaceObject line;
  line.type = SurfaceObjectType::Polyline;
  line.polylines.resize(1);
  auto& coords = line.polylines[0].coords;
  for (int i = 0; i <= 2000; ++i) {
    const float d = static_cast<float>(i) * 0.1f;
    coords.insert(coords.end(), {d, d, 0.0f});
  }
  line.length = 300.0;
  m.objects.push_back(line);
  m.UpdateBounds();
  // The end of the line is nearest: the steps before the last one, then the last one itself.
  float single = 0.0f;
  double exact = 0.0;
  double last = 0.0;
  for (size_t i = 1; i <= 2000; ++i) {
    const double dx = double(coords[3 * i]) - double(coords[3 * (i - 1)]);
    last = std::sqrt(2.0 * dx * dx);
    if (i == 2000) break;
    single += static_cast<float>(last);
    exact += last;
  }
  const double chainage = double(single) + last;
  ASSERT_GT(std::fabs(chainage - (exact + last)), 1e-6) << "the fixture must tell the two sums apart";
  SurfaceMeasurement s;
  const double end = coords[3 * 2000];
  s.SetMeasurementMode(1, m, {0}, SurfaceVec3{end + 1.0, end + 1.0, 0.0});  // beyond the end
  ASSERT_EQ(s.status, SurfaceMeasurement::Valid);
  EXPECT_DOUBLE_EQ(s.value, chainage);
  EXPECT_DOUBLE_EQ(s.remaining, 300.0 - chainage);
}

TEST(SurfaceMeasurement, VolumeTexts) {
  SurfaceModel m = LineAndHull();
  m.objects.push_back(m.objects[1]);
  m.objects[2].volume = 5.5;
  std::string caption, value;
  EXPECT_FALSE(GetVolumeText(m, {0}, 0, caption, value));
  ASSERT_TRUE(GetVolumeText(m, {1}, 0, caption, value));
  EXPECT_EQ(caption, "Volume:");
  EXPECT_EQ(value, "8.000");
  ASSERT_TRUE(GetVolumeText(m, {0, 1, 2}, 0, caption, value));
  EXPECT_EQ(caption, "Sum of 2 volumes:");
  EXPECT_EQ(value, "13.500");
  ASSERT_TRUE(GetVolumeText(m, {2, 1}, 1, caption, value));
  EXPECT_EQ(caption, "Volume difference:");
  EXPECT_EQ(value, "2.500");
  EXPECT_FALSE(GetVolumeText(m, {1}, 1, caption, value));
}
