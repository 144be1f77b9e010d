// The Romanian models with grids the tests write: the shared bicubic patch, the grid file
// checks, TransDatRo against PROJ's oblique stereographic through a zero grid, and the
// quasi-geoid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <list>
#include <memory>

#include "GridInspection.h"
#include "GridTestSupport.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorRomanianQgeoid.h"
#include "PelmorLib/PelmorTransDatRo.h"
#include "ProjectionHarness.h"
#include "projections/romania/RomanianGrid.h"
#include "projections/romania/Stereo70.h"

using SpacialReferencing::GridInspection;
using PelmorGridTest::Bytes;
using namespace SpacialReferencing;

namespace {

constexpr double kDeg = PelmorGridTest::kDeg;
const double kNaN = std::nan("");
constexpr double kKrassowskyA = 6378245.0, kKrassowskyF = 1 / 298.3;

// A grid file: header, then valuesPerNode doubles per node from value(column, row, v).
Bytes romanianGrid(double x0, double x1, double y0, double y1, double dx, double dy, int columns, int rows,
                   int valuesPerNode, const std::function<double(int, int, int)>& value) {
  Bytes b;
  b.add(x0).add(x1).add(y0).add(y1).add(dx).add(dy);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      for (int v = 0; v < valuesPerNode; ++v) b.add(value(c, r, v));
  return b;
}

// A Stereo 70 correction grid 100 km to 900 km both ways, 10 km steps.
Bytes correctionGrid(const std::function<double(int, int, int)>& value) {
  return romanianGrid(100000, 900000, 100000, 900000, 10000, 10000, 81, 81, 2, value);
}

class Romanian : public PelmorGridTest::GridFolderTest {
 protected:
  std::shared_ptr<const RomanianGrid> open(const char* name, int values) {
    uses_.emplace_back();  // held for the test: the grid reads the file only while its name has a use
    return openRomanianGrid(name, values, uses_.back());
  }
  double at(const RomanianGrid& grid, double x, double y, int& status) {
    Interpolation_1D i(&grid, x, y);
    status = i.interpolate();
    return i.value();
  }

  std::list<SpacialReferencing::MapFileUse> uses_;
};

std::unique_ptr<PelmorTransDatRo> transDatRo(const char* file, double tN = 0, double tE = 0,
                                             double rotation = 0, double scale = 0, double tNi = 0,
                                             double tEi = 0, double rotationInverse = 0,
                                             double scaleInverse = 0, double flattening = kKrassowskyF) {
  return std::make_unique<PelmorTransDatRo>(tN, tE, rotation, scale, tNi, tEi, rotationInverse, scaleInverse,
                                            file, kKrassowskyA, flattening, 0.0);
}

}  // namespace

// ---- the patch and the grid file --------------------------------------------------------------

TEST_F(Romanian, PatchIsExactOnPlanesAndAtNodes) {
  write("plane.bin",
        romanianGrid(10, 20, 5, 15, 1, 1, 11, 11, 1, [](int c, int r, int) { return c + 2.0 * r; }));
  const auto grid = open("plane.bin", 1);
  ASSERT_NE(grid, nullptr);
  int status = 0;
  for (double x : {11.001, 12.5, 14.25, 18.999})
    for (double y : {6.01, 9.5, 13.99}) {
      EXPECT_NEAR(at(*grid, x, y, status), (x - 10) + 2 * (y - 5), 1e-12);
      EXPECT_EQ(status, 0);
    }
  // At a node the patch is the node's value; a quadratic surface is reproduced as well.
  write("bowl.bin",
        romanianGrid(0, 10, 0, 10, 1, 1, 11, 11, 1, [](int c, int r, int) { return c * c + 0.5 * c * r; }));
  const auto bowl = open("bowl.bin", 1);
  EXPECT_DOUBLE_EQ(at(*bowl, 4, 6, status), 16 + 12);
  EXPECT_NEAR(at(*bowl, 4.3, 6.7, status), 4.3 * 4.3 + 0.5 * 4.3 * 6.7, 1e-12);
  // The patch needs a ring of nodes around its cell.
  at(*grid, 11.0, 9.5, status);
  EXPECT_EQ(status, -1);
  at(*grid, std::nextafter(11.0, 12.0), 9.5, status);
  EXPECT_EQ(status, 0);
  at(*grid, 15, 14.0, status);
  EXPECT_EQ(status, -1);
}

TEST_F(Romanian, GapsAreNodesWhoseIntegerPartIs999) {
  for (double marker : {999.5, 999.0, 998.9, -999.0}) {
    write("gap.bin", romanianGrid(0, 10, 0, 10, 1, 1, 11, 11, 1,
                                  [marker](int c, int r, int) { return c == 5 && r == 5 ? marker : 1.0; }));
    PelmorFactory::ClearMapFileList();
    const auto grid = open("gap.bin", 1);
    int status = 0;
    at(*grid, 4.5, 4.5, status);
    EXPECT_EQ(status, std::trunc(marker) == 999 ? -1 : 0) << marker;
    at(*grid, 8.5, 8.5, status);  // a patch not touching the node
    EXPECT_EQ(status, 0) << marker;
  }
}

TEST_F(Romanian, GridHeadersAreCheckedAndNodesReadWithinTheFile) {
  // (x1 - x0) / dx = 9.5: rows of 11 nodes.
  write("half.bin", romanianGrid(0, 9.5, 0, 10, 1, 1, 11, 11, 1, [](int c, int, int) { return c; }));
  const auto half = open("half.bin", 1);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->columns, 11);
  int status = 0;
  EXPECT_NEAR(at(*half, 3.25, 5, status), 3.25, 1e-12);

  const Bytes good = romanianGrid(0, 10, 0, 10, 1, 1, 11, 11, 2, [](int, int, int) { return 0.0; });
  struct Variant {
    const char* name;
    std::function<void(Bytes&)> change;
  };
  const Variant variants[] = {
      {"zero step", [](Bytes& b) { b.put<double>(32, 0.0); }},
      {"NaN corner", [](Bytes& b) { b.put<double>(8, kNaN); }},
      {"header cut", [](Bytes& b) { b.resize(30); }},
  };
  for (const Variant& v : variants) {
    Bytes b = good;
    v.change(b);
    write("bad.bin", b);
    PelmorFactory::ClearMapFileList();
    EXPECT_EQ(open("bad.bin", 2), nullptr) << v.name;
  }
  write("good.bin", good);
  EXPECT_NE(open("good.bin", 2), nullptr);
  EXPECT_EQ(open("../good.bin", 2), nullptr);

  // The length is not held to the header: bytes after the nodes are ignored, and where nodes are
  // missing at the end only the patches that need them fail.
  Bytes longer = good;
  longer.add(0.0).add(7.0);
  write("longer.bin", longer);
  const auto longerGrid = open("longer.bin", 2);
  ASSERT_NE(longerGrid, nullptr);
  Interpolation_2D inside(longerGrid.get(), 5.5, 5.5);
  EXPECT_EQ(inside.interpolate(), 0);
  Bytes taller = good;
  taller.put<double>(24, 20.0);  // 21 rows in the header, 11 in the file
  write("taller.bin", taller);
  const auto tallerGrid = open("taller.bin", 2);
  ASSERT_NE(tallerGrid, nullptr);
  Interpolation_2D stored(tallerGrid.get(), 5.5, 5.5), missing(tallerGrid.get(), 5.5, 15.5);
  EXPECT_EQ(stored.interpolate(), 0);
  EXPECT_EQ(missing.interpolate(), -1);
  // The number of rows is not needed: a patch reaches a row the file holds beyond the header's
  // extent ((y1 - y0) / dy = 9.4 gives ten rows; the file holds eleven).
  write("short.bin",
        romanianGrid(0, 10, 0, 9.4, 1, 1, 11, 11, 1, [](int c, int r, int) { return c + 2.0 * r; }));
  const auto shortGrid = open("short.bin", 1);
  ASSERT_NE(shortGrid, nullptr);
  EXPECT_NEAR(at(*shortGrid, 5.5, 8.3, status), 5.5 + 2 * 8.3, 1e-9);
  EXPECT_EQ(status, 0);
  Bytes truncated = good;
  truncated.resize(truncated.size() - 8);  // the last node's second value
  write("truncated.bin", truncated);
  const auto truncatedGrid = open("truncated.bin", 2);
  ASSERT_NE(truncatedGrid, nullptr);
  Interpolation_2D early(truncatedGrid.get(), 2.5, 2.5), last(truncatedGrid.get(), 8.5, 8.5);
  EXPECT_EQ(early.interpolate(), 0);
  EXPECT_EQ(last.interpolate(), -1);
  EXPECT_EQ(open(path("good.bin").c_str(), 2), nullptr);
}

// A row length below the patch's four nodes, or out of the int range (counted 0), opens, but a
// patch never reads on into the next row: its column past the row's end fails it. Within the
// rows, node row * length + column of the file is read. Node k of these files holds k.
TEST_F(Romanian, APatchReadsOnlyTheNodesOfItsOwnRows) {
  const struct {
    const char* name;
    double x1, dy, x, y;
    std::int64_t columns;
    double expected;  // -1: the patch fails
  } cases[] = {
      // Three nodes a row; the patch at (1.2, 5.5) needs column 3, which the row lacks.
      {"three a row", 2.4, 1, 1.2, 5.5, 3, -1},
      // Ten nodes a row (x1 9.4 rounds to 10 columns): the patch at 8.2 needs column 10.
      {"column past the row", 9.4, 1, 8.2, 5.5, 10, -1},
      // Eleven nodes a row: the patch at (5.5, 5.5) spans columns 4..7 of rows 4..7, node
      // 11 * row + column: the plane 5.5 + 11 * 5.5.
      {"inside the rows", 10, 1, 5.5, 5.5, 11, 5.5 + 11 * 5.5},
      // Out of the int range: counted 0 nodes a row, so no patch has its columns.
      {"huge extent", 1e300, 1, 5.5, 5.5, 0, -1},
      {"row of one node", 0.2, 1, 1.1, 5.5, 1, -1},
      // A step at the smallest doubles sends the cell beyond any file.
      {"subnormal step", 10, 1e-310, 5.5, 1e-309, 11, -1},
  };
  for (const auto& c : cases) {
    write("rows.bin", romanianGrid(0, c.x1, 0, 10, 1, c.dy, 200, 1, 1, [](int k, int, int) { return k; }));
    PelmorFactory::ClearMapFileList();
    const auto grid = open("rows.bin", 1);
    ASSERT_NE(grid, nullptr) << c.name;
    EXPECT_EQ(grid->columns, c.columns) << c.name;
    int status = 0;
    const double value = at(*grid, c.x, c.y, status);
    if (c.expected < 0) {
      EXPECT_EQ(status, -1) << c.name;
    } else {
      EXPECT_EQ(status, 0) << c.name;
      EXPECT_NEAR(value, c.expected, 1e-9) << c.name;
    }
  }
}

// ---- TransDatRo -----------------------------------------------------------------------------

// With no Helmert change and zero corrections the transformation is the oblique stereographic
// of Stereo 70: the origin at (500000, 500000), PROJ's sterea over Romania within 1 mm.
TEST_F(Romanian, ZeroGridIsTheStereo70Projection) {
  write("zero.bin", correctionGrid([](int, int, int) { return 0.0; }));
  const auto t = transDatRo("zero.bin");
  ASSERT_TRUE(GridInspection::hasGrid(*t));
  double n, e, h;
  ASSERT_TRUE(t->forward(46 * kDeg, 25 * kDeg, 12, n, e, h));
  EXPECT_NEAR(n, 500000, 1e-6);
  EXPECT_NEAR(e, 500000, 1e-6);
  EXPECT_EQ(h, 12);
  const PelmorTest::Differences d = PelmorTest::compareWithProj(
      *t, "+proj=sterea +lat_0=46 +lon_0=25 +k=0.99975 +x_0=500000 +y_0=500000 +ellps=krass",
      PelmorTest::Area{43.8, 48.2, 20.5, 29.5, 10}, PelmorTest::Axes::NorthEast, kKrassowskyA);
  EXPECT_EQ(d.failures, 0);
  EXPECT_GT(d.points, 100);
  EXPECT_LT(d.forward, 1e-3) << PelmorTest::describe(d);
  EXPECT_LT(d.inverse, 1e-3) << PelmorTest::describe(d);
}

TEST_F(Romanian, HelmertAndCorrectionsBothWays) {
  // Corrections that vary across the grid: 0.5 m east, -0.25 m north plus a slope.
  write("slope.bin",
        correctionGrid([](int c, int r, int v) { return v == 0 ? 0.5 + 0.001 * c : -0.25 + 0.002 * r; }));
  write("zero.bin", correctionGrid([](int, int, int) { return 0.0; }));
  // Forward Helmert and its exact inverse.
  const double tN = 120.5, tE = -80.25, rotation = 2e-6, scale = 3e-6;
  const double m = 1 + scale;
  const double ci = std::cos(-rotation) / m, si = std::sin(-rotation) / m;
  const double tEi = -(ci * tE - si * tN), tNi = -(si * tE + ci * tN);
  const auto exact = transDatRo("zero.bin", tN, tE, rotation, scale, tNi, tEi, -rotation, 1 / m - 1);
  const auto plain = transDatRo("zero.bin");
  double n0, e0, n, e, h, lat, lon;
  ASSERT_TRUE(plain->forward(45.5 * kDeg, 24 * kDeg, 0, n0, e0, h));
  ASSERT_TRUE(exact->forward(45.5 * kDeg, 24 * kDeg, 0, n, e, h));
  EXPECT_NEAR(e, m * (e0 * std::cos(rotation) - n0 * std::sin(rotation)) + tE, 1e-6);
  EXPECT_NEAR(n, m * (e0 * std::sin(rotation) + n0 * std::cos(rotation)) + tN, 1e-6);
  ASSERT_TRUE(exact->inverse(n, e, 0, lat, lon, h));
  EXPECT_NEAR(lat, 45.5 * kDeg, 1e-10);
  EXPECT_NEAR(lon, 24 * kDeg, 1e-10);

  // The correction is added forward at the Helmert point and removed inverse at the Stereo 70 one.
  const auto corrected = transDatRo("slope.bin");
  ASSERT_TRUE(corrected->forward(45.5 * kDeg, 24 * kDeg, 0, n, e, h));
  const double c = (e0 - 100000) / 10000, r = (n0 - 100000) / 10000;
  EXPECT_NEAR(e - e0, 0.5 + 0.001 * c, 1e-9);
  EXPECT_NEAR(n - n0, -0.25 + 0.002 * r, 1e-9);
  ASSERT_TRUE(corrected->inverse(n, e, 0, lat, lon, h));
  EXPECT_NEAR(lat, 45.5 * kDeg, 1e-9);
  EXPECT_NEAR(lon, 24 * kDeg, 1e-9);
}

TEST_F(Romanian, TransDatRoFailuresGiveNaN) {
  write("zero.bin", correctionGrid([](int, int, int) { return 0.0; }));
  const auto expectNaN = [](bool ok, const double& a, const double& b, const double& c, const char* what) {
    EXPECT_FALSE(ok) << what;
    EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(c)) << what;
  };
  double y1, y2, y3;
  const auto t = transDatRo("zero.bin");
  expectNaN(t->forward(kNaN, 0.4, 1, y1, y2, y3), y1, y2, y3, "NaN latitude");
  expectNaN(t->inverse(500000, kNaN, 1, y1, y2, y3), y1, y2, y3, "NaN easting");
  // Within one grid step of the edge the patch has no ring of nodes.
  expectNaN(t->inverse(105000, 500000, 1, y1, y2, y3), y1, y2, y3, "edge");
  expectNaN(t->forward(50 * kDeg, 25 * kDeg, 1, y1, y2, y3), y1, y2, y3, "outside");
  const auto flat = transDatRo("zero.bin", 0, 0, 0, 0, 0, 0, 0, 0, 0.0);
  expectNaN(flat->forward(46 * kDeg, 25 * kDeg, 1, y1, y2, y3), y1, y2, y3, "flattening 0");
  expectNaN(flat->inverse(500000, 500000, 1, y1, y2, y3), y1, y2, y3, "flattening 0 inverse");
  std::unique_ptr<PelmorBase> blank(t->create());
  expectNaN(blank->forward(46 * kDeg, 25 * kDeg, 1, y1, y2, y3), y1, y2, y3, "create");
  expectNaN(transDatRo("absent.bin")->forward(46 * kDeg, 25 * kDeg, 1, y1, y2, y3), y1, y2, y3, "absent");
  expectNaN(transDatRo("../zero.bin")->forward(46 * kDeg, 25 * kDeg, 1, y1, y2, y3), y1, y2, y3,
            "outside folder");

  // The Stereo 70 iteration tells whether its latitude settled; the inverse does not look: only a
  // latitude that is not a number fails it. (A flattening below 0 is no ellipsoid: its
  // eccentricity is not a number.)
  Stereo_NE_FiLa settles(kKrassowskyA, 1 / kKrassowskyF);
  EXPECT_EQ(settles.compute(450000, 520000), 0);
  Stereo_NE_FiLa diverging(kKrassowskyA, -10);
  EXPECT_NE(diverging.compute(450000, 520000), 0);
  const auto wild = transDatRo("zero.bin", 0, 0, 0, 0, 0, 0, 0, 0, -0.1);
  expectNaN(wild->inverse(450000, 520000, 1, y1, y2, y3), y1, y2, y3, "no convergence");

  // A missing height passes through; a clone converts as its original.
  std::unique_ptr<PelmorBase> copy(t->clone());
  double n, e;
  ASSERT_TRUE(copy->forward(46 * kDeg, 25 * kDeg, kNaN, n, e, y3));
  EXPECT_TRUE(std::isnan(y3));
  EXPECT_NEAR(n, 500000, 1e-6);
}

TEST_F(Romanian, ScriptElementsBuildBothModels) {
  write("zero.bin", correctionGrid([](int, int, int) { return 0.0; }));
  write("geoid.bin", romanianGrid(20, 30, 43, 49, 0.5, 0.5, 21, 13, 1, [](int, int, int) { return 40.5; }));
  const char* script =
      "<TRANSFORM_LIST><TRANSFORM><MDL_TRANS_DAT_RO PAR_NORTHING_OFFSET=\"10\" PAR_EASTING_OFFSET=\"-5\" "
      "PAR_EASTING_AND_NORTHING_DIFFERENCE_FILE=\"zero.bin\" PAR_SEMI_MAJOR_AXIS_SOURCE=\"6378245\" "
      "PAR_FLATTENING_SOURCE=\"0.003352329869259135\"/><MDL_ROMANIAN_QGEOID "
      "PAR_GEOID_MODEL_FILE=\"geoid.bin\"/>"
      "</TRANSFORM></TRANSFORM_LIST>";
  std::unique_ptr<PelmorBase> chain(PelmorFactory::createUtf8(script));
  ASSERT_NE(chain, nullptr);
  double n, e, h;
  ASSERT_TRUE(transDatRo("zero.bin")->forward(46 * kDeg, 25 * kDeg, 0, n, e, h));
  std::unique_ptr<PelmorBase> t(PelmorFactory::createUtf8(
      "<TRANSFORM_LIST><TRANSFORM><MDL_TRANS_DAT_RO PAR_NORTHING_OFFSET=\"10\" PAR_EASTING_OFFSET=\"-5\" "
      "PAR_EASTING_AND_NORTHING_DIFFERENCE_FILE=\"zero.bin\" PAR_SEMI_MAJOR_AXIS_SOURCE=\"6378245\" "
      "PAR_FLATTENING_SOURCE=\"0.003352329869259135\"/></TRANSFORM></TRANSFORM_LIST>"));
  ASSERT_NE(t, nullptr);
  double n2, e2;
  ASSERT_TRUE(t->forward(46 * kDeg, 25 * kDeg, 0, n2, e2, h));
  EXPECT_NEAR(n2 - n, 10, 1e-6);
  EXPECT_NEAR(e2 - e, -5, 1e-6);
}

// ---- quasi-geoid ----------------------------------------------------------------------------

TEST_F(Romanian, QuasiGeoidChangesOnlyTheHeight) {
  write("geoid.bin", romanianGrid(20, 30, 43, 49, 0.5, 0.5, 21, 13, 1, [](int, int, int) { return 40.5; }));
  const PelmorRomanianQgeoid geoid("geoid.bin");
  ASSERT_TRUE(GridInspection::hasGrid(geoid));
  double lat, lon, h;
  ASSERT_TRUE(geoid.forward(45.7 * kDeg, 24.3 * kDeg, 100, lat, lon, h));
  EXPECT_EQ(lat, 45.7 * kDeg);
  EXPECT_EQ(lon, 24.3 * kDeg);
  EXPECT_NEAR(h, 59.5, 1e-12);
  ASSERT_TRUE(geoid.inverse(lat, lon, h, lat, lon, h));
  EXPECT_NEAR(h, 100, 1e-12);

  // Failures leave the point as it came.
  EXPECT_FALSE(geoid.forward(45.7 * kDeg, 24.3 * kDeg, kNaN, lat, lon, h));
  EXPECT_TRUE(std::isnan(h));
  EXPECT_EQ(lat, 45.7 * kDeg);
  EXPECT_FALSE(geoid.forward(52 * kDeg, 24.3 * kDeg, 100, lat, lon, h));
  EXPECT_EQ(h, 100);
  EXPECT_FALSE(geoid.inverse(45.7 * kDeg, 20.2 * kDeg, 100, lat, lon, h));  // within a step of the edge
  EXPECT_EQ(h, 100);
  std::unique_ptr<PelmorBase> blank(geoid.create());
  EXPECT_FALSE(blank->forward(45.7 * kDeg, 24.3 * kDeg, 100, lat, lon, h));
  EXPECT_FALSE(GridInspection::hasGrid(PelmorRomanianQgeoid("/etc/geoid.bin")));
  std::unique_ptr<PelmorBase> copy(geoid.clone());
  ASSERT_TRUE(copy->forward(45.7 * kDeg, 24.3 * kDeg, 100, lat, lon, h));
  EXPECT_NEAR(h, 59.5, 1e-12);
}
