// The Hungarian EOV projection with correction grids the tests write: the projection against
// PROJ's somerc through a zero grid, the header checks, the corrections forward and inverse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "GridTestSupport.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorHungarianEovProjection.h"
#include "ProjectionHarness.h"
#include "grids/MapFileList.h"

using PelmorGridTest::Bytes;
using SpacialReferencing::PelmorHungarianEovProjection;

namespace {

constexpr double kDeg = PelmorGridTest::kDeg;
const double kNaN = std::nan("");

double dms(double d, double m, double s) { return (d + m / 60 + s / 3600) * kDeg; }

// A correction grid over most of Hungary: rows from the north, each from the west; the node
// value functions receive (northing, easting) of the node.
struct EovGrid {
  double maxNorthing = 380000, minNorthing = 30000, northingStep = 10000;
  double minEasting = 400000, maxEasting = 950000, eastingStep = 10000;
  double eastingLimit = 100, northingLimit = 100;
  std::int32_t code = 11;  // version 1, bilinear
  std::function<float(double, double)> easting = [](double, double) { return 0.0f; };
  std::function<float(double, double)> northing = [](double, double) { return 0.0f; };

  Bytes bytes() const {
    Bytes b;
    b.text("DGMDL102").add(code).add(maxNorthing).add(minNorthing).add(northingStep).add(minEasting);
    b.add(maxEasting).add(eastingStep).add(eastingLimit).add(northingLimit);
    const int rows = static_cast<int>((maxNorthing - minNorthing) / northingStep + 1.5);
    const int columns = static_cast<int>((maxEasting - minEasting) / eastingStep + 1.5);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const double n = maxNorthing - r * northingStep, e = minEasting + c * eastingStep;
        b.add(easting(n, e)).add(northing(n, e));
      }
    }
    return b;
  }
};

class HungarianEov : public PelmorGridTest::GridFolderTest {
 protected:
  std::unique_ptr<PelmorHungarianEovProjection> make(const char* file) const {
    return std::make_unique<PelmorHungarianEovProjection>(
        dms(47, 6, 0), dms(19, 2, 54.8584), 0.99993, 650000.0, 200000.0, dms(47, 10, 0), dms(47, 7, 20.0578),
        file, 6378160.0, 1 / 298.247167427, 0.0);
  }
};

// The object has its grid when a point inside the grid's area converts.
bool hasGrid(const PelmorHungarianEovProjection& eov) {
  double n, e, h;
  return eov.forward(47.5 * kDeg, 19 * kDeg, 0, n, e, h);
}

}  // namespace

// With a grid of zero corrections the class is the double projection of the Hungarian grid;
// PROJ gives EOV as the Swiss oblique cylinder on GRS 67. Measured over Hungary
// (the Gauss-sphere polynomials against PROJ's closed form): forward 3.25 mm, inverse
// 2.6 mm.
TEST_F(HungarianEov, ZeroGridMatchesProjSomerc) {
  write("zero.grd", EovGrid().bytes());
  const auto eov = make("zero.grd");
  ASSERT_TRUE(hasGrid(*eov));
  const PelmorTest::Differences d = PelmorTest::compareWithProj(
      *eov,
      "+proj=somerc +lat_0=47.14439372222222 +lon_0=19.04857177777778 +k_0=0.99993 +x_0=650000 +y_0=200000 "
      "+ellps=GRS67",
      PelmorTest::Area{45.9, 48.5, 16.3, 22.8, 10}, PelmorTest::Axes::NorthEast, 6378160.0);
  EXPECT_EQ(d.failures, 0);
  EXPECT_GT(d.points, 100);
  EXPECT_LT(d.forward, 3.5e-3) << PelmorTest::describe(d);
  EXPECT_LT(d.inverse, 3.5e-3) << PelmorTest::describe(d);
}

TEST_F(HungarianEov, CorrectionsAreAddedForwardAndRemovedInverse) {
  EovGrid grid;
  grid.easting = [](double n, double e) { return static_cast<float>(1.5 + (e - 400000) * 2e-6); };
  grid.northing = [](double n, double) { return static_cast<float>(-0.75 + (n - 30000) * 1e-6); };
  grid.code = 13;  // bicubic
  write("slope.grd", grid.bytes());
  write("zero.grd", EovGrid().bytes());
  const auto corrected = make("slope.grd");
  const auto plain = make("zero.grd");
  double n0, e0, n, e, h, lat, lon;
  ASSERT_TRUE(plain->forward(47.5 * kDeg, 19 * kDeg, 5, n0, e0, h));
  ASSERT_TRUE(corrected->forward(47.5 * kDeg, 19 * kDeg, 5, n, e, h));
  EXPECT_EQ(h, 5);
  EXPECT_NEAR(e - e0, 1.5 + (e0 - 400000) * 2e-6, 1e-6);
  EXPECT_NEAR(n - n0, -0.75 + (n0 - 30000) * 1e-6, 1e-6);
  ASSERT_TRUE(corrected->inverse(n, e, 5, lat, lon, h));
  EXPECT_NEAR(lat, 47.5 * kDeg, 1e-9);
  EXPECT_NEAR(lon, 19 * kDeg, 1e-9);
}

// The iteration starts from the header's limits: a point whose first corrected position (N minus
// the northing limit, E minus the easting limit) leaves the grid fails, though the point itself
// lies inside; further in, the point is found.
TEST_F(HungarianEov, InverseStartsFromTheCorrectionLimits) {
  EovGrid grid;
  grid.eastingLimit = grid.northingLimit = 5000;
  grid.easting = [](double, double) { return 2.0f; };
  grid.northing = [](double, double) { return -1.0f; };
  write("edge.grd", grid.bytes());
  const auto eov = make("edge.grd");
  double lat, lon, h, n, e;
  EXPECT_FALSE(eov->inverse(30010.0, 400010.0, 0, lat, lon, h));
  EXPECT_TRUE(std::isnan(lat) && std::isnan(lon));
  ASSERT_TRUE(eov->inverse(36000.0, 406000.0, 0, lat, lon, h));
  // The latitude polynomials of the two directions agree to about a millimetre.
  ASSERT_TRUE(eov->forward(lat, lon, 0, n, e, h));
  EXPECT_NEAR(n, 36000.0, 2e-3);
  EXPECT_NEAR(e, 406000.0, 2e-3);
  // Beyond the grid there is nothing to remove.
  EXPECT_FALSE(eov->inverse(29990.0, 500000.0, 0, lat, lon, h));
  EXPECT_TRUE(std::isnan(lat) && std::isnan(lon));
  EXPECT_FALSE(eov->forward(45.0 * kDeg, 19 * kDeg, 0, n, e, h));  // south of the grid
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
}

TEST_F(HungarianEov, NodesWithoutDataAndTheInverseFallback) {
  // Every node shifts 15 km east except one without data at (200000, 650000).
  EovGrid grid;
  grid.eastingLimit = grid.northingLimit = 100000;
  const auto hole = [](double n, double e) { return n == 200000 && e == 650000; };
  grid.easting = [hole](double n, double e) { return hole(n, e) ? std::nanf("") : 15000.0f; };
  grid.northing = [hole](double n, double e) { return hole(n, e) ? std::nanf("") : 0.0f; };
  write("hole.grd", grid.bytes());
  const auto eov = make("hole.grd");
  double n, e, h, lat, lon;
  // The origin projects next to the missing node: no correction forward.
  EXPECT_FALSE(eov->forward(dms(47, 8, 39.8174), dms(19, 2, 54.8584), 0, n, e, h));
  // The inverse starts there too, takes the mean of the usable nodes around once, and so moves
  // to cells 15 km west that have corrections.
  ASSERT_TRUE(eov->inverse(200001.0, 650001.0, 0, lat, lon, h));
  ASSERT_TRUE(eov->forward(lat, lon, 0, n, e, h));
  EXPECT_NEAR(n, 200001.0, 2e-3);
  EXPECT_NEAR(e, 650001.0, 2e-3);
  // A node above the header limit has no data either.
  EovGrid limited;
  limited.eastingLimit = 10;
  limited.easting = [](double n, double e) { return n == 200000 && e == 650000 ? 50.0f : 1.0f; };
  write("limited.grd", limited.bytes());
  EXPECT_FALSE(make("limited.grd")->forward(dms(47, 8, 39.8174), dms(19, 2, 54.8584), 0, n, e, h));
  EXPECT_TRUE(make("limited.grd")->forward(47.9 * kDeg, 19 * kDeg, 0, n, e, h));
}

TEST_F(HungarianEov, GridsFailingAHeaderCheckGiveObjectsThatFail) {
  const Bytes good = EovGrid().bytes();
  struct Variant {
    const char* name;
    std::function<void(Bytes&)> change;
  };
  const Variant variants[] = {
      {"one byte longer", [](Bytes& b) { b.data.push_back(0); }},
      {"one node short", [](Bytes& b) { b.resize(b.size() - 8); }},
      {"version 2", [](Bytes& b) { b.put<std::int32_t>(8, 21); }},
      {"order 0", [](Bytes& b) { b.put<std::int32_t>(8, 10); }},
      {"order 5", [](Bytes& b) { b.put<std::int32_t>(8, 15); }},
      {"zero northing step", [](Bytes& b) { b.put<double>(28, 1e-13); }},
      {"negative easting step", [](Bytes& b) { b.put<double>(52, -10000.0); }},
      {"NaN limit of the grid", [](Bytes& b) { b.put<double>(12, kNaN); }},
      {"header only", [](Bytes& b) { b.resize(40); }},
      {"negative row count", [](Bytes& b) { b.put<double>(12, 0.0).put<double>(20, 30000.0).resize(76); }},
      // 2147352580 x 1073807362 nodes of 8 bytes wrap 64 bits round to 64 bytes: a file of
      // 140 bytes must not pass for them.
      {"node block wrapping 64 bits",
       [](Bytes& b) {
         b.put<double>(12, 2147352579.0).put<double>(20, 0.0).put<double>(28, 1.0);
         b.put<double>(36, 0.0).put<double>(44, 1073807361.0).put<double>(52, 1.0).resize(140);
       }},
  };
  for (const Variant& v : variants) {
    Bytes b = good;
    v.change(b);
    write("bad.grd", b);
    SpacialReferencing::PelmorFactory::ClearMapFileList();
    const auto eov = make("bad.grd");
    EXPECT_FALSE(hasGrid(*eov)) << v.name;
    // The use of a refused file is given back at once.
    EXPECT_EQ(SpacialReferencing::MapFileList::instance().useCount("bad.grd"), 0) << v.name;
    double n = 1, e = 1, h = 1;
    EXPECT_FALSE(eov->forward(47.5 * kDeg, 19 * kDeg, 3, n, e, h)) << v.name;
    EXPECT_TRUE(std::isnan(n) && std::isnan(e)) << v.name;
    EXPECT_EQ(h, 3) << v.name;
  }
  // The identifier is not part of the format.
  Bytes other = good;
  other.putText(0, "EOVGRID1");
  write("other.grd", other);
  EXPECT_TRUE(hasGrid(*make("other.grd")));
}

// The node counts are held only by the file's length: a maximum one step below its minimum is a
// grid of no rows, whose file is its header (kept, every point outside), and a grid of 2^31 - 1
// rows of one node is read to its last row.
TEST_F(HungarianEov, NodeCountsAreBoundedByTheFileAlone) {
  EovGrid empty;
  empty.maxNorthing = empty.minNorthing - empty.northingStep;
  write("empty.grd", empty.bytes());
  ASSERT_EQ(PelmorGridTest::readFile(path("empty.grd")).size(), 76u);
  {
    const auto eov = make("empty.grd");
    EXPECT_EQ(SpacialReferencing::MapFileList::instance().useCount("empty.grd"), 1);
    double n, e, h, lat, lon;
    EXPECT_FALSE(eov->forward(47.5 * kDeg, 19 * kDeg, 3, n, e, h));
    EXPECT_TRUE(std::isnan(n) && std::isnan(e));
    EXPECT_FALSE(eov->inverse(30000, 650000, 3, lat, lon, h));
    EXPECT_TRUE(std::isnan(lat) && std::isnan(lon));
  }

  // 2147483647 rows from northing 2147483646 down to 0, one column at easting 650000, limits 0:
  // 16 GiB of zero nodes, written sparse.
  Bytes header;
  header.text("DGMDL102").add<std::int32_t>(11).add(2147483646.0).add(0.0).add(1.0);
  header.add(650000.0).add(650000.0).add(1.0).add(0.0).add(0.0);
  write("tall.grd", header);
  std::error_code error;
  std::filesystem::resize_file(path("tall.grd"), 76 + 2147483647ull * 8, error);
  if (error) GTEST_SKIP() << "no room for a sparse file: " << error.message();
  const auto tall = make("tall.grd");
  // One column gives the bilinear window nothing to read; the inverse falls back on the mean of
  // the nodes around the last row.
  double lat = 0, lon = 0, h = 0;
  ASSERT_TRUE(tall->inverse(0, 650000, 3, lat, lon, h));
  EXPECT_TRUE(std::isfinite(lat) && std::isfinite(lon));
  EXPECT_NEAR(lon, dms(19, 2, 54.8584), 1e-9);
}

TEST_F(HungarianEov, MissingRefusedAndSharedFiles) {
  double n, e, h, lat, lon;
  const auto missing = make("absent.grd");
  EXPECT_FALSE(hasGrid(*missing));
  EXPECT_FALSE(missing->forward(47.5 * kDeg, 19 * kDeg, 3, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
  EXPECT_EQ(h, 3);
  EXPECT_FALSE(missing->inverse(200000, 650000, 3, lat, lon, h));
  EXPECT_TRUE(std::isnan(lat) && std::isnan(lon));

  // A name that climbs out of the data folder is refused even when the file exists; an absolute
  // name is read below the folder.
  write("zero.grd", EovGrid().bytes());
  std::filesystem::create_directories(path("sub"));
  EXPECT_FALSE(hasGrid(*make("sub/../../zero.grd")));
  EXPECT_FALSE(hasGrid(*make(path("zero.grd").c_str())));

  // Two objects share one mapping and a clone shares its original's grid, each holding one use
  // of the file; each keeps working when the others are gone.
  auto first = make("zero.grd");
  auto second = make("zero.grd");
  std::unique_ptr<SpacialReferencing::PelmorBase> copy(first->clone());
  EXPECT_EQ(SpacialReferencing::MapFileList::instance().useCount("zero.grd"), 3);
  first.reset();
  SpacialReferencing::PelmorFactory::ClearMapFileList();
  EXPECT_TRUE(second->forward(47.5 * kDeg, 19 * kDeg, 0, n, e, h));
  EXPECT_TRUE(copy->forward(47.5 * kDeg, 19 * kDeg, 0, n, e, h));
  std::unique_ptr<SpacialReferencing::PelmorBase> blank(second->create());
  EXPECT_FALSE(blank->forward(47.5 * kDeg, 19 * kDeg, 0, n, e, h));
  EXPECT_FALSE(second->forward(kNaN, 19 * kDeg, 0, n, e, h));
}

TEST_F(HungarianEov, ScriptElementBuildsTheProjection) {
  write("zero.grd", EovGrid().bytes());
  const std::string script =
      "<TRANSFORM_LIST><TRANSFORM><MPR_HUNGARIAN_EOV_PROJECTION "
      "PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0.8220500776893291\" "
      "PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.3324602953246919\" "
      "PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.99993\" PAR_FALSE_EASTING=\"650000\" "
      "PAR_FALSE_NORTHING=\"200000\" "
      "PAR_NORMAL_PARALELL_ON_ELLIPSOID=\"0.8232136305239921\" "
      "PAR_NORMAL_PARALELL_ON_SPHERE=\"0.8224382088565245\" "
      "PAR_EASTING_AND_NORTHING_DIFFERENCE_FILE=\"zero.grd\"/></TRANSFORM></TRANSFORM_LIST>";
  std::unique_ptr<SpacialReferencing::PelmorBase> t(
      SpacialReferencing::PelmorFactory::createUtf8(script.c_str()));
  ASSERT_NE(t, nullptr);
  double n, e, h, n2, e2;
  ASSERT_TRUE(t->forward(47.5 * kDeg, 19 * kDeg, 0, n, e, h));
  ASSERT_TRUE(make("zero.grd")->forward(47.5 * kDeg, 19 * kDeg, 0, n2, e2, h));
  EXPECT_NEAR(n, n2, 1e-6);
  EXPECT_NEAR(e, e2, 1e-6);
}
