/*
 * Checks two geoid models, one covering the world and one a bounded window, that turn ellipsoidal
 * heights into heights above the geoid and back. The fixture re-encodes PROJ's EGM96 grid into
 * each model's own file layout, so PROJ's vgridshift on the same grid can serve as the reference.
 * The world model also reads spherical harmonic coefficients; for these a few low-degree terms are
 * written to a file and compared with a closed formula. In each test the file has to be written
 * before the model that names it is constructed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GridInspection.h"
#include "GridTestSupport.h"
#include "PelmorLib/PelmorGeographic3dToGravityrelatedheightEgm.h"
#include "PelmorLib/PelmorGeographic3dToGravityrelatedheightUs.h"
#include "TestSupport.h"

using SpacialReferencing::GridInspection;
using namespace PelmorGridTest;
using SpacialReferencing::PelmorGeographic3dToGravityrelatedheightEgm;
using SpacialReferencing::PelmorGeographic3dToGravityrelatedheightUs;

namespace {

// The tests spell this name out again in their +grids= strings, so a change here has to be made
// there too.
const char* const kGtx = "egm96_15.gtx";

// Only tests that need the installed PROJ grid use this fixture. The coefficient tests stay on
// GridFolderTest and so run without it.
class GeoidModels : public GridFolderTest {
 protected:
  // GTEST_SKIP returns from SetUp, so the link is not attempted for a missing grid and googletest
  // does not run the test body.
  void SetUp() override {
    GridFolderTest::SetUp();
    if (!exists(std::string(kProjData) + kGtx)) GTEST_SKIP() << kGtx << " is not installed in " << kProjData;
    linkProjGrid(kGtx);
  }

  void writeEgmGrid(const std::string& name) const {
    // Encoded once per process; later tests write the same bytes again into their own folder.
    static const Bytes grid = egmGrid(gtx_);
    write(name, grid);
  }

  // A window of the grid in the US geoid layout: bounds in degrees from the south-west node.
  void writeUsGrid(const std::string& name, int south, int west, int rows, int columns) const {
    // The header takes 44 bytes: four doubles, then rows at offset 32, columns at 36 and the value
    // kind at 40. The damaged files further down rely on these offsets.
    Bytes b;
    b.add<double>(south).add<double>(west).add(0.25).add(0.25);
    b.add<std::int32_t>(rows).add<std::int32_t>(columns).add<std::int32_t>(1);
    // The header keeps the longitude as given, while the nodes are looked up in signed quarter
    // degrees: 230 becomes -130, so the first column is -520.
    const int westQuarter = (west > 180 ? west - 360 : west) * 4;
    // Rows run from south to north and columns from west to east.
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) b.add(gtxNode(gtx_, south * 4 + r, westQuarter + c));
    write(name, b);
  }

  // Bound when the fixture is constructed, which is before SetUp decides whether to skip.
  const GtxGrid& gtx_ = egm96Gtx();
};

// 25 latitudes by 33 longitudes. The steps are no multiples of the quarter-degree spacing, so the
// points fall at varying places within the cells.
std::vector<PelmorTest::Point> worldPoints() {
  std::vector<PelmorTest::Point> points;
  for (double lat = -89.9; lat < 90; lat += 7.3)
    for (double lon = -179.8; lon < 180; lon += 11.1) points.push_back({lat * kDeg, lon * kDeg, 100.0});
  return points;
}

}  // namespace

// The grid re-expressed in the library's EGM96 layout against PROJ's vgridshift on the same
// grid: agreement 6 mm (the layout stores whole centimetres).
TEST_F(GeoidModels, EgmGridAgreesWithProj) {
  writeEgmGrid("EGM96.GRD");
  const PelmorGeographic3dToGravityrelatedheightEgm egm("EGM96.GRD");
  ASSERT_EQ(egm.fileKind(), 2);
  const PelmorTest::ProjOperation proj("+proj=vgridshift +grids=egm96_15.gtx");
  for (const auto& p : worldPoints()) {
    double y1, y2, y3;
    ASSERT_TRUE(egm.forward(p.x1, p.x2, p.x3, y1, y2, y3));
    // PROJ takes longitude before latitude. Rounding to centimetres moves a node by at most 5 mm,
    // and interpolation between nodes does not enlarge that.
    EXPECT_NEAR(y3, proj.forward(p.x2, p.x1, p.x3).xyz.z, 0.006) << p.x1 / kDeg << " " << p.x2 / kDeg;
    EXPECT_EQ(y1, p.x1);
    double back1, back2, back3;
    ASSERT_TRUE(egm.inverse(y1, y2, y3, back1, back2, back3));
    // Latitude and longitude come back unchanged, so the inverse adds the very undulation that
    // forward subtracted, and the rounding of the file cancels out.
    EXPECT_NEAR(back3, p.x3, 1e-9);
  }
}

TEST_F(GeoidModels, EgmGridWrapsAtThePrimeMeridianAndReachesThePoles) {
  writeEgmGrid("EGM96.GRD");
  const PelmorGeographic3dToGravityrelatedheightEgm egm("EGM96.GRD");
  // The node value as the file stores it, in whole centimetres. Indices are quarter degrees: 360
  // is 90 N, and 1438 is 359.5 E, that is 0.5 W.
  const auto cm = [&](int quarterLatitude, int quarterLongitude) {
    return std::lround(gtxNode(gtx_, quarterLatitude, quarterLongitude) * 100.0) / 100.0;
  };
  EXPECT_NEAR(egm.undulation(90 * kDeg, 10 * kDeg), cm(360, 40), 1e-9);
  EXPECT_NEAR(egm.undulation(-90 * kDeg, 10 * kDeg), cm(-360, 40), 1e-9);
  EXPECT_NEAR(egm.undulation(0, -0.5 * kDeg), cm(0, 1438), 1e-9);
  // Halfway between the last column, 359.75 E, and column 0, so the interpolation has to wrap
  // round.
  EXPECT_NEAR(egm.undulation(0, 359.875 * kDeg), (cm(0, 1439) + cm(0, 0)) / 2, 1e-9);
}

// Any size other than the two known ones is no geoid: the call fails rather than reporting the
// ellipsoidal height as the orthometric one.
TEST_F(GeoidModels, EgmFileOfAnotherSizeFails) {
  write("short.bin", Bytes().resize(1000));
  // One byte more than 721 x 1440 two-byte nodes, which take 2076480 bytes.
  write("grid+1.bin", Bytes().resize(2076481));
  for (const char* name : {"short.bin", "grid+1.bin", "absent.bin", "../EGM96.BIN"}) {
    const PelmorGeographic3dToGravityrelatedheightEgm egm(name);
    EXPECT_EQ(egm.fileKind(), 0) << name;
    double y1, y2, y3;
    EXPECT_FALSE(egm.forward(0.5, 0.5, 100, y1, y2, y3)) << name;
    EXPECT_EQ(y3, 100);
  }
  std::unique_ptr<PelmorGeographic3dToGravityrelatedheightEgm> fresh(
      PelmorGeographic3dToGravityrelatedheightEgm("short.bin").create());
  EXPECT_EQ(fresh->fileKind(), 0);  // "EGM96.BIN" is not in the folder
}

TEST_F(GeoidModels, UsGeoidAgreesWithProjInsideItsBounds) {
  writeUsGrid("us.bin", 45, 5, 41, 41);
  const PelmorGeographic3dToGravityrelatedheightUs us("us.bin");
  ASSERT_TRUE(GridInspection::hasGrid(us));
  const PelmorTest::ProjOperation proj("+proj=vgridshift +grids=egm96_15.gtx");
  for (double lat = 45.0; lat <= 55.0; lat += 0.77)
    for (double lon = 5.0; lon <= 15.0; lon += 0.61) {
      double y1, y2, y3;
      ASSERT_TRUE(us.forward(lat * kDeg, lon * kDeg, 50, y1, y2, y3));
      // Much tighter than for the world grid, because this layout keeps the node values without
      // rounding to centimetres.
      EXPECT_NEAR(y3, proj.forward(lon * kDeg, lat * kDeg, 50).xyz.z, 1e-5);
    }
  double y1, y2, y3;
  ASSERT_TRUE(us.forward(55 * kDeg, 15 * kDeg, 50, y1, y2, y3));  // bounds inclusive
  EXPECT_NEAR(y3, 50 - gtxNode(gtx_, 220, 60), 1e-5);
  EXPECT_FALSE(us.forward(55 * kDeg + 1e-9, 10 * kDeg, 50, y1, y2, y3));
  EXPECT_FALSE(us.forward(50 * kDeg, 10 * kDeg, PelmorTest::kNaN, y1, y2, y3));
}

// Only a NaN height fails: an infinite one comes back as itself, in both directions and both
// classes, with latitude and longitude copied.
TEST_F(GeoidModels, AnInfiniteHeightPassesThroughBothModels) {
  writeEgmGrid("EGM96.GRD");
  writeUsGrid("us.bin", 45, 5, 41, 41);
  const PelmorGeographic3dToGravityrelatedheightEgm egm("EGM96.GRD");
  const PelmorGeographic3dToGravityrelatedheightUs us("us.bin");
  const double inf = std::numeric_limits<double>::infinity();
  // The casts give both pointers one type, without which the braced list has no element type to
  // deduce.
  for (const SpacialReferencing::PelmorBase* model : {static_cast<const SpacialReferencing::PelmorBase*>(&egm), static_cast<const SpacialReferencing::PelmorBase*>(&us)})
    for (double h : {inf, -inf}) {
      double y1, y2, y3;
      ASSERT_TRUE(model->forward(50 * kDeg, 10 * kDeg, h, y1, y2, y3));
      EXPECT_EQ(y3, h);
      EXPECT_EQ(y1, 50 * kDeg);
      EXPECT_EQ(y2, 10 * kDeg);
      ASSERT_TRUE(model->inverse(50 * kDeg, 10 * kDeg, h, y1, y2, y3));
      EXPECT_EQ(y3, h);
    }
}

TEST_F(GeoidModels, UsGeoidWestOf180IsReducedAndBadFilesRefused) {
  writeUsGrid("east.bin", 30, 230, 9, 9);  // 230 E is 130 W
  const PelmorGeographic3dToGravityrelatedheightUs us("east.bin");
  double y1, y2, y3;
  ASSERT_TRUE(us.forward(31 * kDeg, -129 * kDeg, 0, y1, y2, y3));
  EXPECT_NEAR(-y3, gtxNode(gtx_, 124, -516), 1e-5);
  // The same meridian as 129 W, but only the file's western bound is reduced, not the caller's
  // longitude.
  EXPECT_FALSE(us.forward(31 * kDeg, 231 * kDeg, 0, y1, y2, y3));

  Bytes good = readFile(path("east.bin"));
  // Each case damages a fresh copy of the good file in one place.
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {{"one byte short", Bytes(good).resize(good.size() - 1)},
               {"value kind 2", Bytes(good).put<std::int32_t>(40, 2)},
               {"rows beyond the file", Bytes(good).put<std::int32_t>(32, 1 << 20)},
               {"negative columns", Bytes(good).put<std::int32_t>(36, -9)},
               {"zero spacing", Bytes(good).put<double>(16, 0.0)},
               {"header only", Bytes(good).resize(40)}};
  for (const auto& c : cases) {
    write("bad.bin", c.file);
    EXPECT_FALSE(GridInspection::hasGrid(PelmorGeographic3dToGravityrelatedheightUs("bad.bin"))) << c.what;
    // Mapped files are cached by name, and the next case reuses the name bad.bin.
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
}

namespace {

// A coefficient file with only the given potential (C, S) and correction (CC, CS) terms.
struct Term {
  int n, m;
  double c, s, cc, cs;
};

Bytes coefficientFile(const std::vector<Term>& terms) {
  // The number of pairs (n, m) with m <= n <= 360, which is 65341. The file holds four blocks of
  // that many doubles: C, S, CC and CS.
  const std::size_t count = 361 * 362 / 2;
  Bytes b;
  b.resize(4 * 8 * count);
  for (const Term& t : terms) {
    // Terms are ordered by degree, then order: (2, 0) has index 3 and (2, 2) index 5, so C22
    // starts at byte 40.
    const std::size_t k = t.n * (t.n + 1) / 2 + t.m;  // from 0
    b.put<double>(8 * k, t.c).put<double>(8 * (count + k), t.s);
    b.put<double>(8 * (2 * count + k), t.cc).put<double>(8 * (3 * count + k), t.cs);
  }
  return b;
}

// The same synthesis written out for terms of degree 2 and the degree-0 correction, with the
// fully normalised P20 = sqrt(5)(3c^2 - 1)/2 and P22 = sqrt(15)/2 s^2 of the geocentric
// colatitude.
double closedForm(double latitude, double longitude, double c20, double c22, double s22, double cc00) {
  const double a = 6378137.0, e2 = 0.00669437999013;
  const double t = std::sin(latitude) * std::sin(latitude);
  const double radius = a / std::sqrt(1 - e2 * t);
  const double p = radius * std::cos(latitude);
  // The factor is 1 - e2. Together p and z give the geocentric radius r, and c and s the cosine
  // and sine of the colatitude.
  const double z = radius * 0.99330562000987 * std::sin(latitude);
  const double r = std::hypot(p, z);
  const double c = z / r, s = p / r;
  const double gamma = 9.7803253359 * (1 + 0.00193185265246 * t) / std::sqrt(1 - e2 * t);
  const double p20 = std::sqrt(5.0) * (3 * c * c - 1) / 2, p22 = std::sqrt(15.0) / 2 * s * s;
  const double U = p20 * c20 + p22 * (c22 * std::cos(2 * longitude) + s22 * std::sin(2 * longitude));
  // The correction is in centimetres: cc00 = 50 adds 0.5 m, and with U = 0 the result is 0.5 -
  // 0.53 = -0.03 m. The squared a / r is the attenuation for degree 2, so terms of another degree
  // would need their own power.
  return cc00 * 0.01 + U * (a / r) * (a / r) * 0.3986004418e15 / (gamma * r) - 0.53;
}

}  // namespace

TEST_F(GridFolderTest, EgmSynthesisMatchesTheClosedFormOfLowDegrees) {
  // No reference field is subtracted from c20, so the undulations reach kilometres and 1e-6 is a
  // strict relative bound.
  const double c20 = -4.8e-4, c22 = 2.4e-6, s22 = -1.4e-6, cc00 = 50.0;
  write("EGM96.BIN", coefficientFile({{0, 0, 0, 0, cc00, 0}, {2, 0, c20, 0, 0, 0}, {2, 2, c22, s22, 0, 0}}));
  const PelmorGeographic3dToGravityrelatedheightEgm egm("EGM96.BIN");
  ASSERT_EQ(egm.fileKind(), 1);
  for (double lat : {-80.0, -33.3, 0.0, 12.5, 47.0, 89.0})
    for (double lon : {-170.0, -45.0, 0.0, 60.0, 135.0}) {
      const double expected = closedForm(lat * kDeg, lon * kDeg, c20, c22, s22, cc00);
      EXPECT_NEAR(egm.undulation(lat * kDeg, lon * kDeg), expected, 1e-6) << lat << " " << lon;
    }
  double y1, y2, y3;
  ASSERT_TRUE(egm.forward(0.8, 0.2, 100, y1, y2, y3));
  EXPECT_NEAR(y3, 100 - closedForm(0.8, 0.2, c20, c22, s22, cc00), 1e-6);
  EXPECT_FALSE(egm.forward(0.8, PelmorTest::kNaN, 100, y1, y2, y3));
}

// The synthesis keeps nothing in the object or the process between calls: results on several
// threads at once equal the serial ones.
TEST_F(GridFolderTest, EgmSynthesisIsSafeOnSeveralThreads) {
  write("EGM96.BIN",
        coefficientFile({{2, 0, -4.8e-4, 0, 0, 0}, {3, 1, 2e-6, 1e-6, 3, 4}, {7, 5, 1e-7, -2e-7, 1, 1}}));
  const PelmorGeographic3dToGravityrelatedheightEgm egm("EGM96.BIN");
  const double points[][2] = {{0.1, 0.2}, {-0.7, 2.0}, {1.2, -1.1}, {0.5, 3.0}};
  double serial[4];
  for (int i = 0; i < 4; ++i) serial[i] = egm.undulation(points[i][0], points[i][1]);
  // Each thread writes only its own row, so no lock is needed.
  double parallel[4][3];
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&, i] {
      for (int round = 0; round < 3; ++round) parallel[i][round] = egm.undulation(points[i][0], points[i][1]);
    });
  // The results may be read only after the join, and the threads use locals of this test by
  // reference.
  for (auto& thread : threads) thread.join();
  // Exact equality is meant: the same arithmetic on the same input has to give the same bits.
  for (int i = 0; i < 4; ++i)
    for (int round = 0; round < 3; ++round) EXPECT_EQ(parallel[i][round], serial[i]);
}
