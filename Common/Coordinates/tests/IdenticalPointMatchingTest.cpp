// Pairing two point lists by distances and triangle orientation: a measured WGS 84 list and a
// local grid made from it by a known similarity, in another order and with millimetre noise.

#include <gtest/gtest.h>

#include <cmath>

#include "Coordinates/IdenticalPointMatching.h"
#include "Coordinates/ObliqueStereographic.h"

namespace {

using namespace IdenticalPoints;

// A fixed part in metres plus a part proportional to the distance, so long sides may differ by
// more than short ones.
constexpr Tolerance kScreens{0.05, 0.0005};
constexpr double kDeg = M_PI / 180;

// Five points about a kilometre apart around 50 N 8 E.
MatchList Wgs() {
  const double points[][2] = {{50.0, 8.0}, {50.006, 8.004}, {50.002, 8.013}, {49.995, 8.009}, {50.009, 7.991}};
  MatchList list;
  // Angles are stored in radians. The last field is the index of the partner in the other list,
  // with -1 for none.
  for (const auto& p : points) list.push_back({L"W", p[0] * kDeg, p[1] * kDeg, 100.0, -1});
  return list;
}

// The same points on a local grid (rotation 1 degree, scale 1.0001, shifted), listed in the order
// `order`, each moved by up to 3 mm; `mirror` swaps the axes' handedness.
MatchList Local(const MatchList& wgs, const std::vector<int>& order, bool mirror = false) {
  const double c = 1.0001 * std::cos(kDeg), s = 1.0001 * std::sin(kDeg);
  MatchList list;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const MatchPoint& p = wgs[static_cast<std::size_t>(order[k])];
    double n = 0, e = 0;
    // The projection is centred on the first point, so that point comes out at 0, 0 and lands at
    // 1000, 2000 on the grid, apart from the noise.
    ObliqueStereographicForward(wgs[0].first, wgs[0].second, 1.0, 0, 0, p.first, p.second, n, e);
    // Negating east keeps the distances but reverses the turning sense of the triangles, so
    // distances alone cannot expose a mirrored grid.
    if (mirror) e = -e;
    // 0, 1 or 2 mm on both axes, at most about 2.8 mm in the plane and well inside the fixed
    // tolerance.
    const double noise = 0.001 * static_cast<double>(k % 3);
    list.push_back({L"L", 1000 + c * n + s * e + noise, 2000 + c * e - s * n - noise, 10.0, -1});
  }
  return list;
}

// order[k] is the index in a of b's point k. Links are checked in both directions: order[0] = 3
// requires b[0].match = 3 and a[3].match = 0.
void ExpectPairs(const MatchList& a, const MatchList& b, const std::vector<int>& order) {
  for (std::size_t k = 0; k < order.size(); ++k) {
    EXPECT_EQ(b[k].match, order[k]) << k;
    EXPECT_EQ(a[static_cast<std::size_t>(order[k])].match, static_cast<int>(k));
  }
}

TEST(IdenticalPointMatching, PairsShuffledListsByDistancesAndTriangles) {
  MatchList a = Wgs();
  const std::vector<int> order = {3, 0, 4, 1, 2};
  MatchList b = Local(a, order);
  EXPECT_EQ(MatchIdenticalPoints(a, kGeographic, b, kPlane, kScreens), 5);
  ExpectPairs(a, b, order);
}

TEST(IdenticalPointMatching, AMirroredGridGivesNoVotes) {
  MatchList a = Wgs();
  MatchList b = Local(a, {0, 1, 2, 3, 4}, true);
  // The distances still agree, so the triangle orientation has to prevent the pairing; no link may
  // be left behind in the list.
  EXPECT_LE(MatchIdenticalPoints(a, kGeographic, b, kPlane, kScreens), 0);
  for (const MatchPoint& p : b) EXPECT_EQ(p.match, -1);
}

TEST(IdenticalPointMatching, OneAndTwoPoints) {
  MatchList a = Wgs();
  // A single point has no distance to compare, so it stays unpaired.
  MatchList one = {MatchPoint{}};
  EXPECT_EQ(MatchIdenticalPoints(a, kGeographic, one, kPlane, kScreens), 0);
  EXPECT_EQ(one[0].match, -1);

  // One distance fits either way round and there is no triangle to decide. two[0] is a[2], the
  // more northerly point, and so is local[1], hence the crossed indices. The negative count marks
  // pairs that rest on order alone.
  MatchList two = {a[2], a[0]};
  MatchList local = Local(a, {0, 2});
  EXPECT_EQ(MatchIdenticalPoints(two, kGeographic, local, kPlane, kScreens), -2) << "only an order pairing";
  EXPECT_EQ(two[0].match, 1) << "by the order of the first coordinates";
  EXPECT_EQ(two[1].match, 0);
}

// B's two points share their first coordinate: only a strictly equal order pairs them straight.
TEST(IdenticalPointMatching, TwoPointsWhoseBCoordinatesAreEqualPairCrosswise) {
  const struct {
    double aFirst0, aFirst1;
    int match0, match1;
  } cases[] = {{0.0, 10.0, 1, 0}, {10.0, 0.0, 1, 0}};
  for (const auto& c : cases) {
    // Both lists have a gap of 10, so the distance check passes and the tie in b's first
    // coordinate decides.
    MatchList a = {MatchPoint{L"a0", c.aFirst0, 0.0, 0.0, -1}, MatchPoint{L"a1", c.aFirst1, 0.0, 0.0, -1}};
    MatchList b = {MatchPoint{L"b0", 5.0, 0.0, 0.0, -1}, MatchPoint{L"b1", 5.0, 10.0, 0.0, -1}};
    MatchIdenticalPoints(a, kPlane, b, kPlane, kScreens);
    EXPECT_EQ(a[0].match, c.match0) << c.aFirst0;
    EXPECT_EQ(a[1].match, c.match1) << c.aFirst0;
  }
}

TEST(IdenticalPointMatching, KnownPairsAndAnAnchorAreCompleted) {
  MatchList a = Wgs();
  const std::vector<int> order = {4, 2, 0, 1, 3};
  MatchList b = Local(a, order);
  // A known pair has to be entered on both sides: order[0] = 4 links b[0] with a[4], and order[1]
  // = 2 links b[1] with a[2].
  b[0].match = 4, a[4].match = 0;
  b[1].match = 2, a[2].match = 1;
  EXPECT_EQ(MatchIdenticalPoints(a, kGeographic, b, kPlane, kScreens), 5)
      << "the WGS side is projected, the similarity fitted and the rest found within 5 cm";
  ExpectPairs(a, b, order);

  MatchList anchored = Wgs();
  MatchList grid = Local(anchored, order);
  // One pair fixes a shift but no rotation, so a similarity cannot be fitted from the anchor
  // alone; the other points must help to complete the list.
  grid[2].match = 0, anchored[0].match = 2;
  EXPECT_GT(MatchIdenticalPoints(anchored, kGeographic, grid, kPlane, kScreens), 1);
  ExpectPairs(anchored, grid, order);
}

TEST(IdenticalPointMatching, DistancesAndPairIndex) {
  // The squared distance is 9e-10, just under the 1e-9 threshold, so the result is exactly zero.
  EXPECT_EQ(PlaneDistance(0, 0, 3e-5, 0), 0.0) << "below sqrt(1e-9) m";
  EXPECT_DOUBLE_EQ(PlaneDistance(0, 0, 3, 4), 5.0);
  const double lat = 50 * kDeg, e2 = 0.00669438006998, w = std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
  // Radii of curvature along the meridian and across it. Dividing 1000 m by the first, or by the
  // second times the cosine of the latitude, gives the angle that spans 1000 m.
  const double meridian = 6378137 * (1 - e2) / (w * w * w), primeVertical = 6378137 / w;
  EXPECT_NEAR(EllipsoidalDistance(lat, 0, lat + 1000 / meridian, 0), 1000, 1e-5);
  EXPECT_NEAR(EllipsoidalDistance(lat, 0, lat, 1000 / (primeVertical * std::cos(lat))), 1000, 1e-3);
  // Getting k back from its pair shows that no two of these indices share a pair.
  for (std::size_t k = 0; k < 50; ++k) {
    std::size_t i = 0, j = 0;
    PairOfIndex(k, i, j);
    EXPECT_LT(i, j);
    EXPECT_EQ(PairIndex(i, j), k);
  }
  // At 100 m the limit is 0.05 + 0.0005 * 100 = 0.10 m, so 0.09 passes and 0.11 fails. At zero
  // distance little more than the fixed 0.05 remains.
  EXPECT_TRUE(DistancesAgree(100, 100.09, kScreens));
  EXPECT_FALSE(DistancesAgree(100, 100.11, kScreens));
  EXPECT_FALSE(DistancesAgree(0, 0.0501, kScreens));
}

}  // namespace
