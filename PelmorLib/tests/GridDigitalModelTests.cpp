#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "GridInspection.h"
#include "GridTestSupport.h"
#include "PelmorLib/PelmorGeodetic2dDigitalModel.h"
#include "PelmorLib/PelmorGrid2dDigitalModel.h"
#include "PelmorLib/PelmorNtv2.h"
#include "TestSupport.h"
#include "grids/ShiftGrid.h"

using SpacialReferencing::GridInspection;
using namespace PelmorGridTest;
using SpacialReferencing::PelmorGeodetic2dDigitalModel;
using SpacialReferencing::PelmorGrid2dDigitalModel;

namespace {

struct Node {
  double first, second;
};
using Nodes = std::function<Node(int, int)>;  // (row, column) from the north-west corner, from 0

// A "DGMDL10x" file: 76-byte header, nodes row by row from the north-west corner.
Bytes dgmdl(const char* magic, int modelType, int order, double north, double south, double step1,
            double west, double east, double step2, double a, double b, const Nodes& node) {
  Bytes bytes;
  bytes.text(magic).add<std::int32_t>(10 * modelType + order);
  bytes.add(north).add(south).add(step1).add(west).add(east).add(step2).add(a).add(b);
  const int rows = static_cast<int>((north - south) / step1 + 1.5);
  const int columns = static_cast<int>((east - west) / step2 + 1.5);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const Node n = node(r, c);
      if (std::string(magic) == "DGMDL100") {
        bytes.add(static_cast<std::int16_t>(n.first)).add(static_cast<std::int16_t>(n.second));
      } else {
        bytes.add(static_cast<float>(n.first)).add(static_cast<float>(n.second));
      }
    }
  return bytes;
}

// 9 x 11 nodes, 100 m apart, north 5000..5800, east 1000..2000; shifts quadratic in the indices.
Node quadraticShift(int r, int c) {
  return {0.5 + 0.01 * r * r - 0.02 * c, -0.3 + 0.004 * r * c + 0.01 * c * c};
}

Bytes gridModel(const char* magic, int order, const Nodes& node = quadraticShift, double a = 100,
                double b = 100) {
  return dgmdl(magic, 1, order, 5800, 5000, 100, 1000, 2000, 100, a, b, node);
}

// The cached bytes of a file in the data folder; they stay mapped while use holds its name.
SpacialReferencing::GridFileHandle acquired(const std::string& name, SpacialReferencing::MapFileUse& use) {
  return SpacialReferencing::acquireGridFile(name, use);
}

class DigitalModels : public GridFolderTest {};

}  // namespace

// BETA2007 re-expressed as a geodetic "DGMDL101" model (latitude and east-positive longitude
// shifts in seconds) gives the NTv2 shift; its inverse undoes its forward to 1e-10 rad.
TEST_F(DigitalModels, ConvertedNtv2GridGivesTheSameShift) {
  if (!linkProjGrid("BETA2007.gsb")) GTEST_SKIP() << "BETA2007.gsb is not installed in " << kProjData;
  const Ntv2SubGrid s = readFirstNtv2SubGrid(readFile(path("BETA2007.gsb")));
  const auto node = [&](int r, int c) {
    const int row = s.rows - 1 - r, column = s.columns - 1 - c;
    return Node{s.latitudeAt(row, column), -s.longitudeAt(row, column)};
  };
  write("beta.dgm", dgmdl("DGMDL101", 2, 1, s.north * kSecond, s.south * kSecond, s.latitudeStep * kSecond,
                          -s.west * kSecond, -s.east * kSecond, s.longitudeStep * kSecond, 0, 0, node));
  const PelmorGeodetic2dDigitalModel model("beta.dgm", 0, 0);
  const SpacialReferencing::PelmorNtv2 ntv2("BETA2007.gsb");
  ASSERT_TRUE(GridInspection::hasGrid(model));
  for (int i = 1; i < 10; ++i)
    for (int j = 1; j < 10; ++j) {
      const double lat = (s.south + (s.north - s.south) * (i + 0.21) / 10) * kSecond;
      const double lon = -(s.east + (s.west - s.east) * (j + 0.47) / 10) * kSecond;
      double a1, a2, a3, b1, b2, b3;
      ASSERT_TRUE(model.forward(lat, lon, 3, a1, a2, a3));
      ASSERT_TRUE(ntv2.forward(lat, lon, 3, b1, b2, b3));
      EXPECT_NEAR(a1, b1, 1e-12);
      EXPECT_NEAR(a2, b2, 1e-12);
      ASSERT_TRUE(model.inverse(a1, a2, a3, b1, b2, b3));
      EXPECT_NEAR(b1, lat, 1e-10);
      EXPECT_NEAR(b2, lon, 1e-10);
      EXPECT_EQ(b3, 3);
    }
}

TEST_F(DigitalModels, EveryOrderReturnsTheNodesAndInverseUndoesForward) {
  for (int order = 1; order <= 4; ++order) {
    SCOPED_TRACE(order);
    write("m.dgm", gridModel("DGMDL102", order));
    const PelmorGrid2dDigitalModel model("m.dgm");
    ASSERT_TRUE(GridInspection::hasGrid(model));
    for (int r : {0, 3, 8})
      for (int c : {0, 5, 10}) {
        double y1, y2, y3;
        ASSERT_TRUE(model.forward(5800 - 100 * r, 1000 + 100 * c, 1, y1, y2, y3));
        // float32 nodes; the patch extrapolates its edge cells, which lifts their rounding.
        const double tolerance = order == 4 ? 2e-5 : 1e-6;
        EXPECT_NEAR(y1 - (5800 - 100 * r), quadraticShift(r, c).first, tolerance);
        EXPECT_NEAR(y2 - (1000 + 100 * c), quadraticShift(r, c).second, tolerance);
      }
    for (double n : {5030.0, 5411.0, 5790.0})
      for (double e : {1010.0, 1555.0, 1990.0}) {
        double y1, y2, y3, x1, x2, x3;
        ASSERT_TRUE(model.forward(n, e, 0, y1, y2, y3));
        ASSERT_TRUE(model.inverse(y1, y2, y3, x1, x2, x3));
        EXPECT_NEAR(x1, n, 0.001);
        EXPECT_NEAR(x2, e, 0.001);
      }
    double y1, y2, y3;
    EXPECT_FALSE(model.forward(5800.001, 1500, 0, y1, y2, y3));
    EXPECT_EQ(y1, 5800.001);
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
}

// A component equal to limit A is a value, one just above it no data: interpolation that
// reaches it fails, while the neighbour mean still counts the node.
TEST_F(DigitalModels, NoDataNodesFailForwardButCountInTheNeighbourMean) {
  const auto node = [](int r, int c) {
    if (r == 4 && c == 5) return Node{100.001, 0.2};
    if (r == 2 && c == 2) return Node{100.0, 0.2};
    return Node{0.5, 0.2};
  };
  write("holes.dgm", gridModel("DGMDL102", 1, node));
  const PelmorGrid2dDigitalModel model("holes.dgm");
  double y1, y2, y3;
  EXPECT_TRUE(model.forward(5800 - 200, 1000 + 200, 0, y1, y2, y3));
  EXPECT_NEAR(y1, 5600 + 100.0, 1e-6);
  EXPECT_FALSE(model.forward(5800 - 410, 1000 + 510, 0, y1, y2, y3));
  double d1, d2;
  model.neighbourMeanShift(5800 - 400, 1000 + 500, d1, d2);
  EXPECT_NEAR(d1, (8 * 0.5 + 100.001) / 9, 1e-5);
  EXPECT_NEAR(d2, 0.2, 1e-6);
}

// The inverse starts from (A, B); where its first estimate finds no shift it takes the mean of
// the nodes around once, and goes on from there.
TEST_F(DigitalModels, InverseFallsBackOnceToTheNeighbourMean) {
  const auto node = [](int r, int c) {
    return r == 4 && c == 5 ? Node{PelmorTest::kNaN, PelmorTest::kNaN} : Node{0.5, 0.2};
  };
  write("hole.dgm", gridModel("DGMDL101", 1, node, -149.5, 0.0));
  const PelmorGrid2dDigitalModel model("hole.dgm");
  double x1, x2, x3;
  ASSERT_TRUE(model.inverse(5250.5, 1520.2, 0, x1, x2, x3));  // first estimate (5400, 1520.2)
  EXPECT_NEAR(x1, 5250, 1e-6);
  EXPECT_NEAR(x2, 1520, 1e-6);
  // Even at the hole the mean stands in for the missing shift.
  ASSERT_TRUE(model.inverse(5400.5, 1500.2, 0, x1, x2, x3));
  EXPECT_NEAR(x1, 5400, 1e-6);
}

TEST_F(DigitalModels, FilesTheClassDoesNotAcceptGiveNoData) {
  const Bytes good = gridModel("DGMDL101", 2);
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {{"one byte more", Bytes(good).resize(good.size() + 1)},
               {"one byte less", Bytes(good).resize(good.size() - 1)},
               {"header only", Bytes(good).resize(76)},
               {"geodetic model type", Bytes(good).put<std::int32_t>(8, 22)},
               {"order 5", Bytes(good).put<std::int32_t>(8, 15)},
               {"order 0", Bytes(good).put<std::int32_t>(8, 10)},
               {"negative step", Bytes(good).put<double>(28, -100.0)},
               {"vanishing step", Bytes(good).put<double>(52, 1e-13)},
               {"south above north", Bytes(good).put<double>(20, 9000.0)},
               {"huge extent", Bytes(good).put<double>(12, 1e30)},
               {"int16 kind for a grid model", gridModel("DGMDL100", 2)},
               {"unknown magic", Bytes(good).putText(0, "DGMDL103")}};
  for (const auto& c : cases) {
    write("bad.dgm", c.file);
    const PelmorGrid2dDigitalModel model("bad.dgm");
    EXPECT_FALSE(GridInspection::hasGrid(model)) << c.what;
    double y1, y2, y3;
    EXPECT_FALSE(model.inverse(5400, 1500, 0, y1, y2, y3)) << c.what;
    SpacialReferencing::PelmorFactory::ClearMapFileList();
  }
  write("good.dgm", good);
  EXPECT_TRUE(GridInspection::hasGrid(PelmorGrid2dDigitalModel("good.dgm")));
}

// A and B are taken as they are: infinite ones leave every "DGMDL102" node usable forward,
// while the inverse, starting from an infinite estimate, finds no shift and fails. An infinite
// input fails the inverse with the input kept.
TEST_F(DigitalModels, InfiniteReferenceValuesLoad) {
  write("open.dgm", gridModel("DGMDL102", 1, quadraticShift, INFINITY, INFINITY));
  const PelmorGrid2dDigitalModel model("open.dgm");
  ASSERT_TRUE(GridInspection::hasGrid(model));
  double y1, y2, y3;
  ASSERT_TRUE(model.forward(5700, 1200, 3, y1, y2, y3));
  const Node n = quadraticShift(1, 2);
  EXPECT_NEAR(y1, 5700 + n.first, 1e-6);
  EXPECT_NEAR(y2, 1200 + n.second, 1e-6);
  EXPECT_FALSE(model.inverse(5700, 1200, 3, y1, y2, y3));
  EXPECT_EQ(y1, 5700);

  write("good.dgm", gridModel("DGMDL102", 1));
  const PelmorGrid2dDigitalModel good("good.dgm");
  for (const double x : {INFINITY, -INFINITY}) {
    EXPECT_FALSE(good.inverse(x, 1500, 3, y1, y2, y3));
    EXPECT_EQ(y1, x);
    EXPECT_FALSE(good.inverse(5400, x, 3, y1, y2, y3));
    EXPECT_EQ(y2, x);
  }
}

// "DGMDL100": int16 values counted from 1 above the bases A and B, in seconds of arc; the
// prime meridians move the longitude forward by pmS - pmT and back in the inverse.
TEST_F(DigitalModels, Int16GeodeticModelWithPrimeMeridians) {
  const double a = 1.5, b = -2.0;
  const auto node = [](int r, int c) { return Node{1.0 + 1000 * r, 1.0 + 500 * c}; };
  const double north = 0.9, south = 0.8, west = 0.1, east = 0.2, step = 0.01;
  Bytes file = dgmdl("DGMDL100", 2, 1, north, south, step, west, east, step, a, b, node);
  write("int16.dgm", file);
  const double pmS = 0.04, pmT = 0.01;
  const PelmorGeodetic2dDigitalModel model("int16.dgm", pmS, pmT);
  ASSERT_TRUE(GridInspection::hasGrid(model));
  double y1, y2, y3;
  ASSERT_TRUE(model.forward(north - 2 * step, west + 3 * step, 0, y1, y2, y3));
  EXPECT_NEAR((y1 - (north - 2 * step)) / kSecond, a + 0.02, 1e-9);
  EXPECT_NEAR((y2 - (west + 3 * step) - (pmS - pmT)) / kSecond, b + 0.015, 1e-9);
  double x1, x2, x3;
  ASSERT_TRUE(model.inverse(y1, y2, y3, x1, x2, x3));
  EXPECT_NEAR(x1, north - 2 * step, 1e-10);
  EXPECT_NEAR(x2, west + 3 * step, 1e-10);
  write("int16+1.dgm", Bytes(file).resize(file.size() + 1));
  EXPECT_FALSE(GridInspection::hasGrid(PelmorGeodetic2dDigitalModel("int16+1.dgm", 0, 0)));
  std::unique_ptr<SpacialReferencing::PelmorBase> copy(model.clone());
  double z1, z2, z3;
  ASSERT_TRUE(copy->forward(north - 2 * step, west + 3 * step, 0, z1, z2, z3));
  EXPECT_EQ(z1, y1);
}

// The prime meridians are summed in the order the longitude is written: x2 + d2 + pmS - pmT
// forward, y2 - d2 + pmT - pmS back (with these values each differs in its last bit from adding
// or subtracting pmS - pmT at once).
TEST_F(DigitalModels, PrimeMeridiansAreSummedLeftToRight) {
  const auto zero = [](int, int) { return Node{0.0, 0.0}; };
  write("zero.dgm", dgmdl("DGMDL101", 2, 1, 0.9, 0.8, 0.01, 0.2, 0.45, 0.01, 0, 0, zero));
  const double pmS = 0.15, pmT = 0.29, x2 = 0.259;
  const PelmorGeodetic2dDigitalModel model("zero.dgm", pmS, pmT);
  double y1, y2, y3;
  ASSERT_TRUE(model.forward(0.85, x2, 0, y1, y2, y3));
  EXPECT_EQ(y2, x2 + 0.0 + pmS - pmT);
  ASSERT_NE(y2, x2 + 0.0 + (pmS - pmT));
  ASSERT_TRUE(model.inverse(0.85, x2, 0, y1, y2, y3));
  EXPECT_EQ(y2, x2 - 0.0 + pmT - pmS);
  ASSERT_NE(y2, x2 - 0.0 - (pmS - pmT));
}

// The routines a projection uses on its national shift grid.
TEST_F(DigitalModels, ShiftGridRoutinesAtTheEdges) {
  const auto node = [](int r, int c) {
    if (r == 0 && c == 1) return Node{PelmorTest::kNaN, 4.0};
    return Node{1.0 * (r + c), 2.0};
  };
  write("national.dgm", gridModel("DGMDL102", 1, node));
  SpacialReferencing::MapFileUse use;
  const auto grid = SpacialReferencing::Grids::loadShiftGrid(acquired("national.dgm", use), 1u << 2, 1, 1e-12);
  ASSERT_NE(grid, nullptr);
  double d1, d2;
  grid->interpolateShift(5800, 1800, d1, d2);  // on the north limit: inside
  EXPECT_NEAR(d1, 8.0, 1e-9);
  grid->interpolateShift(5800.001, 1800, d1, d2);
  EXPECT_TRUE(std::isnan(d1) && std::isnan(d2));
  grid->interpolateShift(5750, 1050, d1, d2);  // the node with a NaN first component is in reach
  EXPECT_TRUE(std::isnan(d1));
  EXPECT_NEAR(d2, 2.5, 1e-9);
  grid->neighbourMeanShift(5800, 1000, d1, d2);  // north-west corner: rows 1-2, columns 1-2
  EXPECT_TRUE(std::isnan(d1));
  EXPECT_NEAR(d2, (2.0 + 4.0 + 2.0 + 2.0) / 4, 1e-9);
  grid->neighbourMeanShift(4000, 1000, d1, d2);  // far outside: no neighbours
  EXPECT_TRUE(std::isnan(d1) && std::isnan(d2));
  // A point that is no number has no nearest node inside, so no neighbours either.
  for (const double x : {PelmorTest::kNaN, double{INFINITY}, -double{INFINITY}}) {
    grid->neighbourMeanShift(x, 1000, d1, d2);
    EXPECT_TRUE(std::isnan(d1) && std::isnan(d2)) << x;
    grid->neighbourMeanShift(5800, x, d1, d2);
    EXPECT_TRUE(std::isnan(d1) && std::isnan(d2)) << x;
  }
}

// The neighbour mean multiplies the sums by the reciprocal of the count (here 9 nodes whose
// quotient by 9 rounds differently).
TEST_F(DigitalModels, NeighbourMeanScalesTheSumsByTheReciprocalOfTheCount) {
  const auto node = [](int r, int c) { return Node{0.2 + 0.01 * (3 * r + c), 0.3}; };
  write("mean.dgm", dgmdl("DGMDL102", 1, 1, 5200, 5000, 100, 1000, 1200, 100, 100, 100, node));
  SpacialReferencing::MapFileUse use;
  const auto grid = SpacialReferencing::Grids::loadShiftGrid(acquired("mean.dgm", use), 1u << 2, 1, 1e-12);
  ASSERT_NE(grid, nullptr);
  double sum = 0;
  for (int k = 0; k < 9; ++k) sum += static_cast<float>(0.2 + 0.01 * k);
  double d1, d2;
  grid->neighbourMeanShift(5100, 1100, d1, d2);
  EXPECT_EQ(d1, sum * (1.0 / 9));
  EXPECT_NEAR(d2, 0.3, 1e-7);
}
