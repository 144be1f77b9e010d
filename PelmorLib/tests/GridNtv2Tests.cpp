/*
 * Compares the NTv2 grid shift with PROJ on real grids, then uses small hand-made files to check
 * bounds, nesting, refused files and names, and cloning. The tests share a folder fixture: a file
 * is linked or written there first, and the model is then constructed from its bare name. Sub-grid
 * limits are in arc seconds with longitude counted positive to the west, while the conversions
 * take radians positive to the east, hence the kSecond factors and the minus signs. A refused file
 * shows up as a model without a grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GridInspection.h"
#include "GridTestSupport.h"
#include "PelmorLib/PelmorNtv2.h"
#include "TestSupport.h"

using SpacialReferencing::GridInspection;
using namespace PelmorGridTest;
using SpacialReferencing::PelmorNtv2;

namespace {

class Ntv2 : public GridFolderTest {};

// Points strictly inside a sub-grid, away from its outer nodes, as latitude/longitude radians.
std::vector<PelmorTest::Point> insidePoints(const Ntv2SubGrid& s, int perSide) {
  std::vector<PelmorTest::Point> points;
  // The uneven offsets keep the points off a regular pattern and inside the bounds: with perSide =
  // 12 the latitude fractions run from 0.63 / 12 = 0.0525 to 11.63 / 12 = 0.969, and the longitude
  // fractions from 0.0325 to 0.949.
  for (int i = 1; i <= perSide; ++i)
    for (int j = 1; j <= perSide; ++j) {
      const double latitude = (s.south + (s.north - s.south) * (i - 0.37) / perSide) * kSecond;
      const double longitude = -(s.east + (s.west - s.east) * (j - 0.61) / perSide) * kSecond;
      points.push_back({latitude, longitude, 100.0});
    }
  return points;
}

}  // namespace

// The Debian NTv2 grids against PROJ's hgridshift on the same files. Forward: both interpolate
// the same nodes bilinearly, agreement 1e-11 rad (0.06 mm). Inverse: PROJ iterates to
// convergence, the class makes two passes; they agree within 1e-10 rad (0.6 mm).
TEST_F(Ntv2, AgreesWithProjOnTheDebianGrids) {
  for (const char* name : {"BETA2007.gsb", "ntf_r93.gsb", "nzgd2kgrid0005.gsb", "CHENYX06.gsb"}) {
    SCOPED_TRACE(name);
    if (!linkProjGrid(name)) {
      // GTEST_SKIP returns from the test body, so the names after the first absent grid are not
      // compared either.
      GTEST_SKIP() << name << " is not installed in " << kProjData;
    }
    const Ntv2SubGrid s = readFirstNtv2SubGrid(readFile(path(name)));
    PelmorNtv2 grid(name);
    ASSERT_TRUE(GridInspection::hasGrid(grid));
    const PelmorTest::ProjOperation proj((std::string("+proj=hgridshift +grids=") + name).c_str());
    for (const auto& p : insidePoints(s, 12)) {
      double lat, lon, h;
      ASSERT_TRUE(grid.forward(p.x1, p.x2, p.x3, lat, lon, h));
      // Points hold latitude first, but PROJ takes longitude first, so x1 and x2 change places
      // here and in the inverse call.
      const PJ_COORD expected = proj.forward(p.x2, p.x1, p.x3);
      EXPECT_NEAR(lat, expected.lpz.phi, 1e-11);
      EXPECT_NEAR(lon, expected.lpz.lam, 1e-11);
      EXPECT_EQ(h, p.x3);

      double back1, back2, back3;
      // The inverse starts from the same point p, not from the forward result, so its error is
      // measured against PROJ independently of the forward step.
      ASSERT_TRUE(grid.inverse(p.x1, p.x2, p.x3, back1, back2, back3));
      const PJ_COORD expectedBack = proj.inverse(p.x2, p.x1, p.x3);
      EXPECT_NEAR(back1, expectedBack.lpz.phi, 1e-10);
      EXPECT_NEAR(back2, expectedBack.lpz.lam, 1e-10);
    }
  }
}

TEST_F(Ntv2, PointsOutsideOrOnTheOuterBoundFailWithTheInputsKept) {
  const Ntv2SubGrid s = linearSubGrid("A", "NONE", 180000, 183600, -36000, -32400, 360, 1.0, 2.0);
  write("a.gsb", ntv2File({s}));
  PelmorNtv2 grid("a.gsb");
  ASSERT_TRUE(GridInspection::hasGrid(grid));
  const double north = 183600 * kSecond, east = 36000 * kSecond;
  // The bounds are 50 to 51 degrees north and 9 to 10 degrees east. The first point lies exactly
  // on the northern bound, which is already outside. The 0.001 rad offset is about 206 arc
  // seconds, so the other coordinate stays well within the 3600 second extent and cannot cause the
  // refusal.
  const PelmorTest::Point refused[] = {{north, east - 0.001, 5},
                                       {north + 1e-6, east - 0.001, 5},
                                       {PelmorTest::kNaN, east - 0.001, 5},
                                       {north - 0.001, PelmorTest::kInf, 5}};
  for (const auto& p : refused) {
    double y1, y2, y3;
    EXPECT_FALSE(grid.forward(p.x1, p.x2, p.x3, y1, y2, y3));
    EXPECT_FALSE(grid.inverse(p.x1, p.x2, p.x3, y1, y2, y3));
    // NaN never compares equal to itself, so a NaN latitude needs the second condition; infinity
    // does equal itself.
    EXPECT_TRUE(y1 == p.x1 || std::isnan(p.x1));
    EXPECT_TRUE(y2 == p.x2);
  }
  // Near the north-east corner the last cell is used, and the node values come out there.
  double y1, y2, y3;
  ASSERT_TRUE(grid.forward(north - 1e-12, east - 1e-12, PelmorTest::kNaN, y1, y2, y3));
  // Column 0 is the easternmost one, so node (rows - 1, 0) is the north-east corner. The stored
  // longitude shift is positive to the west, hence east - y2. Stepping 1e-12 rad inside moves the
  // point only 2e-7 arc seconds, well under the tolerance. The NaN height passes through without
  // failing the call.
  EXPECT_NEAR((y1 - north) / kSecond, s.latitudeAt(s.rows - 1, 0), 1e-5);
  EXPECT_NEAR((east - y2) / kSecond, s.longitudeAt(s.rows - 1, 0), 1e-5);
  EXPECT_TRUE(std::isnan(y3));
}

// Of nested sub-grids the finest one containing the point gives the shift, whatever the order
// of the file; its parent serves everywhere else.
TEST_F(Ntv2, FinestContainingSubGridIsUsed) {
  const Ntv2SubGrid parent = linearSubGrid("PARENT1", "NONE", 180000, 190800, -36000, -25200, 3600, 1.0, 2.0);
  const Ntv2SubGrid child = linearSubGrid("CHILD1", "PARENT1", 183600, 187200, -32400, -28800, 900, 5.0, 6.0);
  const Ntv2SubGrid grandChild =
      linearSubGrid("GRAND1", "CHILD1", 184500, 185400, -31500, -30600, 300, 9.0, 9.0);
  write("nested.gsb", ntv2File({parent, child, grandChild}));
  // Here the grandchild precedes both of its ancestors, so a lookup that relied on parents coming
  // first would fail.
  write("reordered.gsb", ntv2File({grandChild, parent, child}));
  for (const char* name : {"nested.gsb", "reordered.gsb"}) {
    PelmorNtv2 grid(name);
    ASSERT_TRUE(GridInspection::hasGrid(grid)) << name;
    EXPECT_EQ(GridInspection::subGridCount(grid), 3);
    const struct {
      double latitudeSeconds, eastSeconds, expectedLatitudeShift;
    } cases[] = {
        {184950, 31050, grandChild.latitudeShift[0]},  // inside all three
        {186000, 29000, 5.0},                          // inside the child only
        {181000, 35000, 1.0},                          // inside the parent only
    };
    for (const auto& c : cases) {
      double dLat, dLon;
      ASSERT_TRUE(GridInspection::shiftAt(grid, c.latitudeSeconds * kSecond, c.eastSeconds * kSecond, dLat, dLon));
      // The tolerance is small beside the gap between the levels' shifts, so a value taken from
      // the wrong level cannot pass.
      EXPECT_NEAR(dLat / kSecond, c.expectedLatitudeShift, 0.05) << name << " " << c.latitudeSeconds;
    }
  }
}

// A crafted or cut file is refused whole: no grid, every call fails, nothing outside the file
// is read (the sanitizers watch the reads).
TEST_F(Ntv2, CraftedAndTruncatedFilesAreRefused) {
  const Ntv2SubGrid s = linearSubGrid("A", "NONE", 180000, 183600, -36000, -32400, 360, 1.0, 2.0);
  const Bytes good = ntv2File({s});
  // The first sub-grid header starts after the 176 byte overview header. Records are 16 bytes, an
  // 8 byte keyword followed by its value, so sub + 64 is a keyword and sub + 88 the northern
  // limit. Each case alters its own copy of good.
  const std::size_t sub = 176;
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"size not a multiple of 16", Bytes(good).resize(good.size() - 8)},
      {"cut inside the nodes", Bytes(good).resize(good.size() - 16 * 40)},
      {"cut inside the sub-grid header", Bytes(good).resize(sub + 96)},
      {"overview only", Bytes(good).resize(sub)},
      {"no sub-grid", Bytes(good).put<std::int32_t>(40, 0)},
      {"negative sub-grid count", Bytes(good).put<std::int32_t>(40, -3)},
      {"more sub-grids than the file holds", Bytes(good).put<std::int32_t>(40, 2)},
      {"huge sub-grid count", Bytes(good).put<std::int32_t>(40, 0x7fffffff)},
      {"minutes", Bytes(good).putText(56, "MINUTES ")},
      {"no version keyword", Bytes(good).putText(64, "VERSIONX")},
      {"GS_COUNT not rows x columns", Bytes(good).put<std::int32_t>(sub + 168, s.rows * s.columns - 1)},
      {"negative GS_COUNT", Bytes(good).put<std::int32_t>(sub + 168, -1)},
      {"node block past the end", Bytes(good).put<double>(sub + 88, 183600.0 + 3600 * 40)},
      {"zero latitude spacing", Bytes(good).put<double>(sub + 136, 0.0)},
      {"NaN longitude spacing", Bytes(good).put<double>(sub + 152, PelmorTest::kNaN)},
      {"north below south", Bytes(good).put<double>(sub + 88, 170000.0)},
      {"one row", Bytes(good).put<double>(sub + 88, 180000.0)},
      {"misplaced keyword", Bytes(good).putText(sub + 64, "S_LATX  ")},
  };
  for (const Case& c : cases) {
    write("bad.gsb", c.file);
    PelmorNtv2 grid("bad.gsb");
    EXPECT_FALSE(GridInspection::hasGrid(grid)) << c.what;
    double y1, y2, y3;
    // This point lies inside the unaltered grid, so the failure comes from the missing grid and
    // not from the bounds.
    EXPECT_FALSE(grid.forward(181000 * kSecond, 34000 * kSecond, 0, y1, y2, y3)) << c.what;
    // Each case reuses the name bad.gsb, so the map file list is cleared before the next one
    // rewrites the file.
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
  write("good.gsb", good);
  // The unaltered bytes do load, which ties the refusals above to the alterations.
  EXPECT_TRUE(GridInspection::hasGrid(PelmorNtv2("good.gsb")));
}

TEST_F(Ntv2, NamesThatLeaveTheDataFolderAreRefused) {
  const Ntv2SubGrid s = linearSubGrid("A", "NONE", 180000, 183600, -36000, -32400, 360, 1.0, 2.0);
  write("a.gsb", ntv2File({s}));
  const std::string absolute = path("a.gsb");
  const std::string outside = "../" + std::filesystem::path(folder_).filename().string() + "/a.gsb";
  // The last name normalises to a.gsb and so stays within the folder, yet it is refused too. The
  // plain name loads below, so the spelling decides and not the file.
  for (const std::string& name : {absolute, outside, std::string("sub/../a.gsb")}) {
    EXPECT_FALSE(GridInspection::hasGrid(PelmorNtv2(name.c_str()))) << name;
  }
  EXPECT_TRUE(GridInspection::hasGrid(PelmorNtv2("a.gsb")));
}

TEST_F(Ntv2, ClonesShareTheMappingAndOutliveTheOriginal) {
  const Ntv2SubGrid s = linearSubGrid("A", "NONE", 180000, 183600, -36000, -32400, 360, 1.0, 2.0);
  write("a.gsb", ntv2File({s}));
  auto original = std::make_unique<PelmorNtv2>("a.gsb");
  std::unique_ptr<SpacialReferencing::PelmorBase> copy(original->clone());
  double a1, a2, a3, b1, b2, b3;
  ASSERT_TRUE(original->forward(181000 * kSecond, 34000 * kSecond, 0, a1, a2, a3));
  // The original is destroyed before the copy is first used, so the copy must keep the grid data
  // alive by itself.
  original.reset();
  ASSERT_TRUE(copy->forward(181000 * kSecond, 34000 * kSecond, 0, b1, b2, b3));
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
  // Unlike clone(), create() gives an object without the grid, so the same point fails.
  std::unique_ptr<SpacialReferencing::PelmorBase> fresh(copy->create());
  EXPECT_FALSE(fresh->forward(181000 * kSecond, 34000 * kSecond, 0, b1, b2, b3));
}
