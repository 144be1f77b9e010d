#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GridInspection.h"
#include "GridTestSupport.h"
#include "PelmorLib/PelmorGeographic3dGeoid.h"
#include "PelmorLib/PelmorGridGeoid.h"
#include "TestSupport.h"
#include "core/NumericFunctions.h"

using SpacialReferencing::GridInspection;
using namespace PelmorGridTest;
using SpacialReferencing::PelmorGeographic3dGeoid;
using SpacialReferencing::PelmorGridGeoid;

namespace {

// Node value by (row, column) from the north-west corner, counted from 0.
using Values = std::function<double(int, int)>;

struct Layout {
  double north, south, latitudeStep, west, east, longitudeStep;  // radians
  int rows() const { return static_cast<int>((north - south) / latitudeStep + 1.5); }
  int columns() const { return static_cast<int>((east - west) / longitudeStep + 1.5); }
};

// "GEOID100" (unsigned 16-bit, stored as given) or "GEOID101" (float32) with a 68-byte header.
Bytes geoid10x(const char* magic, int method, const Layout& l, const Values& value, double offset = 0) {
  Bytes b;
  b.text(magic).add<std::int32_t>(method);
  b.add(l.north).add(l.south).add(l.latitudeStep).add(l.west).add(l.east).add(l.longitudeStep).add(offset);
  for (int r = 0; r < l.rows(); ++r)
    for (int c = 0; c < l.columns(); ++c) {
      if (std::string(magic) == "GEOID100") {
        b.add(static_cast<std::uint16_t>(value(r, c)));
      } else {
        b.add(static_cast<float>(value(r, c)));
      }
    }
  return b;
}

// "WQGEO" with int16 values (scale 1000: millimetres), the bounds fields as the caller gives
// them, header size 180.
struct Wqgeo {
  double longitudeA, latitudeA, longitudeB, latitudeB, longitudeStep, latitudeStep;
  int rows, columns;
  int valueType = 1, word142 = 1, method = 1;
  double scale = 1000, offset = 0;
};

Bytes wqgeo(const Wqgeo& w, const Values& value) {
  const int header = 180;
  Bytes b;
  b.text("WQGEO").resize(8).add<std::int16_t>(header).resize(66);
  b.add(w.longitudeA)
      .add(w.latitudeA)
      .add(w.longitudeB)
      .add(w.latitudeB)
      .add(w.longitudeStep)
      .add(w.latitudeStep);
  b.add<std::int32_t>(w.columns).add<std::int32_t>(w.rows).add<std::int32_t>(1).add<std::int32_t>(1);
  b.add<std::int32_t>(w.columns).add<std::int32_t>(w.rows).add<std::int32_t>(w.valueType);
  b.add<std::int32_t>(w.word142).add<std::int32_t>(w.method).resize(158).add(w.scale).add(w.offset);
  const int size = w.valueType == 5 ? 4 : 2;
  b.add<std::int32_t>(w.rows * w.columns * size).resize(header);
  for (int r = 0; r < w.rows; ++r)
    for (int c = 0; c < w.columns; ++c) {
      if (w.valueType == 5) {
        b.add(static_cast<float>(value(r, c)));
      } else {
        b.add(static_cast<std::int16_t>(std::lround(value(r, c))));
      }
    }
  return b;
}

// 11 x 13 nodes over 50..51 N, 10..11.2 E.
const Layout kSmall{51 * kDeg, 50 * kDeg, 0.1 * kDeg, 10 * kDeg, 11.2 * kDeg, 0.1 * kDeg};

// A quadratic surface in the node indices: the biquadratic, bicubic and patch methods
// reproduce it exactly between the nodes, the bilinear one at the nodes.
double quadratic(double r, double c) {
  return 40 + 0.3 * r - 0.2 * c + 0.05 * r * r + 0.02 * r * c - 0.03 * c * c;
}

template <typename Geoid>
double heightAt(const Geoid& geoid, double latitude, double longitude, bool& ok) {
  double y1, y2, y3;
  ok = geoid.forward(latitude, longitude, 0.0, y1, y2, y3);
  return -y3;
}

class GeoidGrids : public GridFolderTest {};

}  // namespace

// A window of the Debian EGM96 grid written as "GEOID101" (bilinear) gives PROJ's vgridshift
// result on the original grid to float precision, in both geoid classes.
TEST_F(GeoidGrids, Geoid101WindowAgreesWithProj) {
  const GtxGrid& gtx = egm96Gtx();
  if (gtx.values.empty()) GTEST_SKIP() << "egm96_15.gtx is not installed in " << kProjData;
  const Layout l{55 * kDeg, 45 * kDeg, 0.25 * kDeg, 5 * kDeg, 15 * kDeg, 0.25 * kDeg};
  write("egm.101", geoid10x("GEOID101", 1, l, [&](int r, int c) { return gtxNode(gtx, 220 - r, 20 + c); }));
  const PelmorGridGeoid grid("egm.101");
  const PelmorGeographic3dGeoid geographic("egm.101");
  ASSERT_TRUE(GridInspection::hasGrid(grid));
  ASSERT_TRUE(GridInspection::hasGrid(geographic));
  const PelmorTest::ProjOperation proj("+proj=vgridshift +grids=egm96_15.gtx");
  for (double lat = 45.0; lat <= 55.0; lat += 0.83)
    for (double lon = 5.0; lon <= 15.0; lon += 0.71) {
      const double expected = proj.forward(lon * kDeg, lat * kDeg, 100).xyz.z;
      double y1, y2, y3;
      ASSERT_TRUE(grid.forward(lat * kDeg, lon * kDeg, 100, y1, y2, y3));
      EXPECT_NEAR(y3, expected, 1e-5);
      ASSERT_TRUE(geographic.forward(lat * kDeg, lon * kDeg, 100, y1, y2, y3));
      EXPECT_NEAR(y3, expected, 1e-5);
      ASSERT_TRUE(geographic.inverse(lat * kDeg, lon * kDeg, y3, y1, y2, y3));
      EXPECT_NEAR(y3, 100, 1e-9);
    }
}

TEST_F(GeoidGrids, EveryMethodPassesThroughTheNodesAndHigherOnesReproduceQuadratics) {
  const auto node = [](int r, int c) { return quadratic(r, c); };
  for (int method = 0; method <= 4; ++method) {
    SCOPED_TRACE(method);
    // The nodes are float32. The patch covers the central cell of its window, so near the last
    // row and column it extrapolates, and the rounding of the nodes grows to a few 1e-4.
    const double tolerance = method == 4 ? 1e-3 : 1e-4;
    write("q.101", geoid10x("GEOID101", method, kSmall, node));
    const PelmorGeographic3dGeoid geographic("q.101");
    ASSERT_TRUE(GridInspection::hasGrid(geographic));
    std::unique_ptr<PelmorGridGeoid> grid;
    if (method >= 1 && method <= 3) grid = std::make_unique<PelmorGridGeoid>("q.101");
    for (int r : {0, 1, 5, 9, 10})
      for (int c : {0, 2, 6, 11, 12}) {
        const double lat = kSmall.north - r * kSmall.latitudeStep,
                     lon = kSmall.west + c * kSmall.longitudeStep;
        bool ok = false;
        EXPECT_NEAR(heightAt(geographic, lat, lon, ok), quadratic(r, c), tolerance) << r << " " << c;
        EXPECT_TRUE(ok);
        if (grid) {
          EXPECT_NEAR(heightAt(*grid, lat, lon, ok), quadratic(r, c), 1e-4);
        }
      }
    if (method < 2) continue;
    for (double r : {0.3, 4.5, 9.8})
      for (double c : {0.2, 6.5, 11.9}) {
        bool ok = false;
        const double h = heightAt(geographic, kSmall.north - r * kSmall.latitudeStep,
                                  kSmall.west + c * kSmall.longitudeStep, ok);
        EXPECT_NEAR(h, quadratic(r, c), tolerance) << r << " " << c;
      }
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
}

// The grid geoid's bicubic window and parameters as its files define them: the nearest node,
// one node back when it lies south of (east of) the point by its own coordinate, the window
// limited to the grid, and the parameter in steps and then thirds.
double gridGeoidBicubic(const Layout& l, const Values& value, double phi, double lambda) {
  const int rows = l.rows(), columns = l.columns();
  int i = static_cast<int>((l.north - phi) / l.latitudeStep + 1.5);
  int j = static_cast<int>((lambda - l.west) / l.longitudeStep + 1.5);
  if (l.north - (i - 1) * l.latitudeStep < phi) --i;
  if ((j - 1) * l.longitudeStep + l.west > lambda) --j;
  i = std::min(rows - 2, std::max(2, i));
  j = std::min(columns - 2, std::max(2, j));
  const double v = ((l.north - phi) - (i - 2) * l.latitudeStep) / l.latitudeStep / 3;
  const double u = ((lambda - l.west) - (j - 2) * l.longitudeStep) / l.longitudeStep / 3;
  static const double M[16] = {1, 0, 0, 0, -5.5, 9, -4.5, 1, 9, -22.5, 18, -4.5, -4.5, 13.5, -13.5, 4.5};
  double rowValues[4];
  for (int a = 0; a < 4; ++a) {
    double line[4];
    for (int b = 0; b < 4; ++b) line[b] = static_cast<float>(value(i - 2 + a, j - 2 + b));
    rowValues[a] = SpacialReferencing::PolynomialInterpolate(line, M, u, 3);
  }
  return SpacialReferencing::PolynomialInterpolate(rowValues, M, v, 3);
}

// On the nodes, near them and between them, to the last bit.
TEST_F(GeoidGrids, GridGeoidBicubicFollowsItsFilesWindowAndParameter) {
  const auto irregular = [](int r, int c) { return 41.37 + 0.731 * r - 0.417 * c + 0.0113 * r * c * c - 0.02 * r * r; };
  write("cubic.101", geoid10x("GEOID101", 3, kSmall, irregular));
  const PelmorGridGeoid grid("cubic.101");
  ASSERT_TRUE(GridInspection::hasGrid(grid));
  int checked = 0;
  for (int r = 0; r <= 10; ++r) {
    for (int c = 0; c <= 12; ++c) {
      for (const double dr : {0.0, 1e-13, 0.31, 0.5, 0.77}) {
        for (const double dc : {0.0, -1e-13, 0.29, 0.5, 0.83}) {
          const double lat = kSmall.north - (r + dr) * kSmall.latitudeStep;
          const double lon = kSmall.west + (c + dc) * kSmall.longitudeStep;
          if (!(lat >= kSmall.south && lon >= kSmall.west && lon <= kSmall.east)) continue;
          bool ok = false;
          const double N = heightAt(grid, lat, lon, ok);
          ASSERT_TRUE(ok) << r << " " << c << " " << dr << " " << dc;
          EXPECT_EQ(N, gridGeoidBicubic(kSmall, irregular, lat, lon)) << r << " " << c << " " << dr << " " << dc;
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 2000);
}

// Fill values never reach a height: near a "GEOID101" node of 999 m every method fails (the patch
// on the node, the others on an undulation above 900 m), a "GEOID100" stored 0 likewise; a stored
// 1 is the file's offset.
TEST_F(GeoidGrids, FillValuesFailInsteadOfBleedingIn) {
  const auto withFill = [](int r, int c) { return r == 5 && c == 6 ? 999.0 : 40.0; };
  // 1 % of the way from the fill node towards its neighbour.
  const double lat = kSmall.north - 5.01 * kSmall.latitudeStep,
               lon = kSmall.west + 6.01 * kSmall.longitudeStep;
  for (int method = 0; method <= 4; ++method) {
    write("fill.101", geoid10x("GEOID101", method, kSmall, withFill));
    bool ok = true;
    heightAt(PelmorGeographic3dGeoid("fill.101"), lat, lon, ok);
    EXPECT_FALSE(ok) << method;
    if (method >= 1 && method <= 3) {
      heightAt(PelmorGridGeoid("fill.101"), lat, lon, ok);
      EXPECT_FALSE(ok) << method;
    }
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
  write("g.100", geoid10x(
                     "GEOID100", 1, kSmall, [](int r, int c) { return r == 5 && c == 6 ? 0 : 1; }, 37.5));
  bool ok = true;
  heightAt(PelmorGeographic3dGeoid("g.100"), lat, lon, ok);
  EXPECT_FALSE(ok);
  EXPECT_NEAR(heightAt(PelmorGeographic3dGeoid("g.100"), kSmall.north, kSmall.west, ok), 37.5, 1e-12);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(heightAt(PelmorGridGeoid("g.100"), kSmall.north, kSmall.west, ok), 37.5, 1e-12);
}

// Only a "GEOID101" node above 900 m is a hole, and in the 3D geoid only for the patch; other
// kinds and methods interpolate such a node like any other and fail only on an undulation above
// 900 m. Midway in a cell with one 999 (or 950) corner and three of 40 the bilinear value is
// their mean.
TEST_F(GeoidGrids, NodesAbove900AreHolesOnlyWhereTheFileKindSaysSo) {
  const auto corner = [](double high) {
    return [high](int r, int c) { return r == 5 && c == 6 ? high : 40.0; };
  };
  const double lat = kSmall.north - 5.5 * kSmall.latitudeStep, lon = kSmall.west + 6.5 * kSmall.longitudeStep;
  Wqgeo w{10 * kDeg, 51 * kDeg, 11.2 * kDeg, 50 * kDeg, 0.1 * kDeg, 0.1 * kDeg, 11, 13};
  w.scale = 1;
  write("int.wq", wqgeo(w, corner(950)));
  Wqgeo w3 = w;
  w3.valueType = 5, w3.word142 = 3;
  write("float.wq", wqgeo(w3, corner(950)));
  write("m1.101", geoid10x("GEOID101", 1, kSmall, corner(999)));
  write("m4.101", geoid10x("GEOID101", 4, kSmall, corner(999)));
  bool ok = false;
  EXPECT_NEAR(heightAt(PelmorGridGeoid("int.wq"), lat, lon, ok), (950 + 3 * 40) / 4.0, 1e-9);
  EXPECT_TRUE(ok);
  heightAt(PelmorGridGeoid("m1.101"), lat, lon, ok);
  EXPECT_FALSE(ok);
  EXPECT_NEAR(heightAt(PelmorGeographic3dGeoid("m1.101"), lat, lon, ok), (999 + 3 * 40) / 4.0, 1e-4);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(heightAt(PelmorGeographic3dGeoid("float.wq"), lat, lon, ok), (950 + 3 * 40) / 4.0, 1e-4);
  EXPECT_TRUE(ok);
  heightAt(PelmorGeographic3dGeoid("m4.101"), lat, lon, ok);
  EXPECT_FALSE(ok);
  // A "WQGEO" scale of 0 loads in the grid geoid; its values have none, so every call fails.
  write("scale0.wq", Bytes(wqgeo(w, corner(950))).put<double>(158, 0.0));
  const PelmorGridGeoid scale0("scale0.wq");
  EXPECT_TRUE(GridInspection::hasGrid(scale0));
  heightAt(scale0, lat, lon, ok);
  EXPECT_FALSE(ok);
}

// The patch takes its window from the southern row up, with v growing northwards from the
// southern row of the point's cell; u grows eastwards. 4 x 4 nodes, so the window is the grid.
TEST_F(GeoidGrids, BicubicPatchWindowRunsFromTheSouthernRowNorthwards) {
  const Layout l{51 * kDeg, 50.7 * kDeg, 0.1 * kDeg, 10 * kDeg, 10.3 * kDeg, 0.1 * kDeg};
  ASSERT_EQ(l.rows(), 4);
  ASSERT_EQ(l.columns(), 4);
  const auto node = [](int r, int c) { return 30 + 0.37 * r - 0.21 * c + 0.013 * r * r * c + 0.051 * c * c; };
  write("patch.101", geoid10x("GEOID101", 4, l, node));
  const PelmorGeographic3dGeoid geoid("patch.101");
  ASSERT_TRUE(GridInspection::hasGrid(geoid));
  for (double rowSteps : {1.37, 1.5, 1.91})
    for (double columnSteps : {1.08, 1.62}) {
      const double lat = l.north - rowSteps * l.latitudeStep, lon = l.west + columnSteps * l.longitudeStep;
      const double v = 1 - ((l.north - lat) - l.latitudeStep) / l.latitudeStep;
      const double u = ((lon - l.west) - l.longitudeStep) / l.longitudeStep;
      double f[16], mono[16];
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) f[4 * r + c] = static_cast<float>(node(3 - r, c));
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) mono[i + 4 * j] = std::pow(u, i) * std::pow(v, j);
      bool ok = false;
      EXPECT_EQ(heightAt(geoid, lat, lon, ok), SpacialReferencing::BicubicPatch(mono, f))
          << rowSteps << " " << columnSteps;
      EXPECT_TRUE(ok);
    }
}

// Signed and floating "WQGEO" values: with an offset a negative stored value is missing; with
// the patch an undulation beyond 150 m is missing; above 900 m every method fails.
TEST_F(GeoidGrids, WqgeoFloatValuesMissingByOffsetMagnitudeAndFill) {
  const struct {
    int method;
    double offset, stored;
    bool ok;
    double undulation;
  } cases[] = {
      {1, 0, -3, true, -3},     {1, 10, -3, false, 0},  {1, 10, 3, true, 13},     {4, 10, -3, false, 0},
      {4, 0, 149, true, 149},   {4, 0, 151, false, 0},  {4, 0, -151, false, 0},   {3, 0, 151, true, 151},
      {0, 0, 900.5, false, 0},  {3, 0, 900.5, false, 0},
  };
  for (const auto& c : cases) {
    Wqgeo w{10 * kDeg, 51 * kDeg, 11.2 * kDeg, 50 * kDeg, 0.1 * kDeg, 0.1 * kDeg, 11, 13};
    w.valueType = 5, w.word142 = 3, w.method = c.method, w.scale = 1, w.offset = c.offset;
    write("float.wq", wqgeo(w, [&](int r, int col) { return r == 5 && col == 6 ? c.stored : 40.0; }));
    const PelmorGeographic3dGeoid geoid("float.wq");
    ASSERT_TRUE(GridInspection::hasGrid(geoid));
    bool ok = !c.ok;
    const double n = heightAt(geoid, 51 * kDeg - 5 * w.latitudeStep, 10 * kDeg + 6 * w.longitudeStep, ok);
    EXPECT_EQ(ok, c.ok) << c.method << " " << c.offset << " " << c.stored;
    if (c.ok) {
      EXPECT_NEAR(n, c.undulation, 1e-6) << c.method << " " << c.offset << " " << c.stored;
    }
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
}

TEST_F(GeoidGrids, WqgeoBoundsInDegreesOrRadiansAndEitherStepSignAgree) {
  const auto node = [](int r, int c) { return 1000 * quadratic(r, c); };  // millimetres
  const Wqgeo degrees{10, 51, 11.2, 50, 0.1, 0.1, 11, 13};
  Wqgeo radians = degrees;
  radians.longitudeA *= kDeg, radians.latitudeA *= kDeg, radians.longitudeB *= kDeg,
      radians.latitudeB *= kDeg;
  radians.longitudeStep *= kDeg, radians.latitudeStep *= kDeg;
  Wqgeo degreesUnit = degrees, radiansUnit = radians;
  degreesUnit.word142 = 2, radiansUnit.word142 = 3;
  write("deg.wq", wqgeo(degreesUnit, node));
  write("rad.wq", wqgeo(radiansUnit, node));
  // The grid geoid reads radians and swaps the bounds by the signs of the steps.
  Wqgeo swapped = radians;
  std::swap(swapped.longitudeA, swapped.longitudeB);
  std::swap(swapped.latitudeA, swapped.latitudeB);
  swapped.longitudeStep = -swapped.longitudeStep, swapped.latitudeStep = -swapped.latitudeStep;
  write("plain.wq", wqgeo(radians, node));
  write("swapped.wq", wqgeo(swapped, node));
  const PelmorGeographic3dGeoid fromDegrees("deg.wq"), fromRadians("rad.wq");
  const PelmorGridGeoid plain("plain.wq"), fromSwapped("swapped.wq");
  ASSERT_TRUE(GridInspection::hasGrid(fromDegrees) && GridInspection::hasGrid(fromRadians) && GridInspection::hasGrid(plain) && GridInspection::hasGrid(fromSwapped));
  for (double lat : {50.0, 50.37, 50.81, 51.0})
    for (double lon : {10.0, 10.55, 11.2}) {
      bool ok1, ok2, ok3, ok4;
      const double a = heightAt(fromDegrees, lat * kDeg, lon * kDeg, ok1);
      const double b = heightAt(fromRadians, lat * kDeg, lon * kDeg, ok2);
      const double c = heightAt(plain, lat * kDeg, lon * kDeg, ok3);
      const double d = heightAt(fromSwapped, lat * kDeg, lon * kDeg, ok4);
      ASSERT_TRUE(ok1 && ok2 && ok3 && ok4) << lat << " " << lon;
      EXPECT_NEAR(a, b, 1e-9);
      EXPECT_NEAR(c, d, 1e-9);
      EXPECT_NEAR(a, c, 1e-9);
    }
  Wqgeo unitOne = degrees;
  write("unit1.wq", wqgeo(unitOne, node));
  EXPECT_FALSE(GridInspection::hasGrid(PelmorGeographic3dGeoid("unit1.wq")));  // angle unit 1
}

TEST_F(GeoidGrids, HeadersThatDisagreeWithTheFileAreRefused) {
  Wqgeo w{10 * kDeg, 51 * kDeg, 11.2 * kDeg, 50 * kDeg, 0.1 * kDeg, 0.1 * kDeg, 11, 13};
  w.word142 = 3;
  const Bytes good = wqgeo(w, [](int, int) { return 40000.0; });
  const struct {
    const char* what;
    Bytes file;
  } wqgeoCases[] = {
      {"one byte more", Bytes(good).resize(good.size() + 1)},
      {"node block size off by one", Bytes(good).put<std::int32_t>(174, 11 * 13 * 2 - 1)},
      {"negative header size", Bytes(good).put<std::int16_t>(8, -100)},
      {"header size inside the header", Bytes(good).put<std::int16_t>(8, 40)},
      {"rows disagree", Bytes(good).put<std::int32_t>(118, 12)},
      {"counts do not fit the bounds", Bytes(good).put<std::int32_t>(118, 12).put<std::int32_t>(134, 12)},
      {"scale 0", Bytes(good).put<double>(158, 0.0)},
      {"value type 7", Bytes(good).put<std::int32_t>(138, 7)},
      {"method 5", Bytes(good).put<std::int32_t>(146, 5)},
      {"header cut", Bytes(good).resize(120)},
  };
  for (const auto& c : wqgeoCases) {
    write("bad.wq", c.file);
    EXPECT_FALSE(GridInspection::hasGrid(PelmorGeographic3dGeoid("bad.wq"))) << c.what;
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
  write("good.wq", good);
  EXPECT_TRUE(GridInspection::hasGrid(PelmorGeographic3dGeoid("good.wq")));

  const Bytes g101 = geoid10x("GEOID101", 1, kSmall, [](int, int) { return 40.0; });
  const struct {
    const char* what;
    Bytes file;
  } geoidCases[] = {{"short by one value", Bytes(g101).resize(g101.size() - 4)},
                    {"header only", Bytes(g101).resize(68)},
                    {"zero spacing", Bytes(g101).put<double>(28, 0.0)},
                    {"huge extent", Bytes(g101).put<double>(12, 1e300)},
                    {"NaN bound", Bytes(g101).put<double>(36, PelmorTest::kNaN)},
                    {"other magic", Bytes(g101).putText(0, "GEOID102")}};
  for (const auto& c : geoidCases) {
    write("bad.101", c.file);
    EXPECT_FALSE(GridInspection::hasGrid(PelmorGeographic3dGeoid("bad.101"))) << c.what;
    EXPECT_FALSE(GridInspection::hasGrid(PelmorGridGeoid("bad.101"))) << c.what;
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
  write("m7.101", Bytes(g101).put<std::int32_t>(8, 7));
  EXPECT_FALSE(GridInspection::hasGrid(PelmorGeographic3dGeoid("m7.101")));
  // The grid geoid loads an order it cannot use, and fails every call on it.
  const PelmorGridGeoid order7("m7.101");
  bool ok = true;
  heightAt(order7, 50.5 * kDeg, 10.5 * kDeg, ok);
  EXPECT_FALSE(ok);
}

// The geographic 3D geoid compares the counts its bounds give with the header's and nothing
// more: an infinite step makes a one-row grid that reads its one row (the grid geoid, which
// takes its counts from the bounds alone, refuses it). An infinite height is passed through.
TEST_F(GeoidGrids, Geographic3dGeoidTakesAnInfiniteStepAndAnInfiniteHeight) {
  Wqgeo w{10 * kDeg, 50 * kDeg, 11.2 * kDeg, 50 * kDeg, 0.1 * kDeg, INFINITY, 1, 13};
  w.word142 = 3;
  w.method = 0;
  write("row.wq", wqgeo(w, [](int, int c) { return 4000.0 + 100 * c; }));
  const PelmorGeographic3dGeoid row("row.wq");
  ASSERT_TRUE(GridInspection::hasGrid(row));
  Wqgeo forGridGeoid = w;
  forGridGeoid.word142 = 1;
  write("row1.wq", wqgeo(forGridGeoid, [](int, int c) { return 4000.0 + 100 * c; }));
  EXPECT_FALSE(GridInspection::hasGrid(PelmorGridGeoid("row1.wq")));
  double y1, y2, y3;
  ASSERT_TRUE(row.forward(50 * kDeg, 10.3 * kDeg, 100.0, y1, y2, y3));
  EXPECT_NEAR(y3, 100.0 - 4.3, 1e-9);

  // A "GEOID100" offset that is no number loads here; every undulation is then none.
  write("nan.100", geoid10x(
                       "GEOID100", 1, kSmall, [](int, int) { return 4001.0; }, PelmorTest::kNaN));
  const PelmorGeographic3dGeoid nanOffset("nan.100");
  EXPECT_TRUE(GridInspection::hasGrid(nanOffset));
  EXPECT_FALSE(nanOffset.forward(50.5 * kDeg, 10.5 * kDeg, 100.0, y1, y2, y3));
  EXPECT_EQ(y3, 100.0);
  EXPECT_FALSE(GridInspection::hasGrid(PelmorGridGeoid("nan.100")));

  write("a.101", geoid10x("GEOID101", 1, kSmall, [](int, int) { return 40.0; }));
  const PelmorGeographic3dGeoid geoid("a.101");
  for (const double h : {INFINITY, -INFINITY}) {
    EXPECT_TRUE(geoid.forward(50.5 * kDeg, 10.5 * kDeg, h, y1, y2, y3));
    EXPECT_EQ(y3, h);
    EXPECT_TRUE(geoid.inverse(50.5 * kDeg, 10.5 * kDeg, h, y1, y2, y3));
    EXPECT_EQ(y3, h);
  }
}

// A grid is held to its file's length, not to a count cap: 2^24 + 1 rows of two columns (a sparse
// file of 128 MiB of zero undulations) load and give N = 0.
TEST_F(GeoidGrids, LongGridsAreHeldToTheirFileOnly) {
  const int rows = (1 << 24) + 1;
  const double step = 1e-8;
  const Layout l{rows * step - step, 0, step, 0, step, step};
  ASSERT_EQ(l.rows(), rows);
  ASSERT_EQ(l.columns(), 2);
  Bytes header;
  header.text("GEOID101").add<std::int32_t>(1);
  header.add(l.north).add(l.south).add(l.latitudeStep).add(l.west).add(l.east).add(l.longitudeStep).add(0.0);
  write("long.101", header);
  std::filesystem::resize_file(path("long.101"), 68 + std::uintmax_t{4} * 2 * rows);
  for (const bool gridGeoid : {true, false}) {
    bool ok = false;
    const double n = gridGeoid ? heightAt(PelmorGridGeoid("long.101"), 0.1234, 0.5 * step, ok)
                               : heightAt(PelmorGeographic3dGeoid("long.101"), 0.1234, 0.5 * step, ok);
    EXPECT_TRUE(ok) << gridGeoid;
    EXPECT_EQ(n, 0.0) << gridGeoid;
  }
}

TEST_F(GeoidGrids, BoundsAreInclusiveAndGridsIn0To2PiTakeNegativeLongitudes) {
  write("a.101", geoid10x("GEOID101", 1, kSmall, [](int r, int c) { return quadratic(r, c); }));
  const PelmorGeographic3dGeoid geoid("a.101");
  bool ok;
  heightAt(geoid, kSmall.south, kSmall.east, ok);
  EXPECT_TRUE(ok);
  heightAt(geoid, kSmall.south - 1e-9, kSmall.east, ok);
  EXPECT_FALSE(ok);
  heightAt(geoid, kSmall.north, kSmall.west - 1e-9, ok);
  EXPECT_FALSE(ok);

  const double step = 0.25 * kDeg;
  const Layout world{0.1, -0.1, step, 0, (2 * kPi) - step, step};
  write("world.101", geoid10x("GEOID101", 1, world, [](int, int c) { return 30.0 + c * 0.01; }));
  const PelmorGeographic3dGeoid wrapped("world.101");
  ASSERT_TRUE(GridInspection::hasGrid(wrapped));
  double y1, y2, y3;
  ASSERT_TRUE(wrapped.forward(0.0, -0.1, 0.0, y1, y2, y3));
  EXPECT_EQ(y2, -0.1);
  EXPECT_NEAR(-y3, 30.0 + ((2 * kPi) - 0.1) / step * 0.01, 1e-5);  // float32 nodes
}
