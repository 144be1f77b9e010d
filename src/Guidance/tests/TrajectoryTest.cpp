/*
 * Checks the geometry of single arcs and segments, then of chains that string them together along
 * one running parameter in metres. The cases pin down conventions that callers depend on: beside a
 * path, a positive offset means it lies to the driver's right, and a parameter range excludes its
 * end. Tracking cases feed the parameter returned by one call into the next. The file cases write
 * small text files into the test temp directory, load them and delete them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Guidance/traj/Arc.h"
#include "Guidance/traj/CompoundTraj.h"
#include "Guidance/traj/Segment.h"

using traj::Vector2;

namespace {

constexpr double kPi = 3.14159265358979323846;

traj::Pose At(double x, double y, double hx, double hy) { return traj::Pose{{x, y}, {hx, hy}}; }

// The repeated point (3, 4) adds no piece, so the chain is two segments of 5 m with the ranges [0,
// 5) and [5, 10). The expected numbers in the chain tests rest on this.
traj::CompoundTraj ThreeFourFive() {
  traj::CompoundTraj chain;
  for (const Vector2& p : {Vector2(0, 0), Vector2(3, 4), Vector2(3, 4), Vector2(6, 8)}) chain.AddPoint(p);
  return chain;
}

}  // namespace

// The sweep is positive counter-clockwise and negative clockwise, and a clockwise start angle is
// moved one turn down. Clockwise from (1, 0) to (0, 1) is the long way round: -270 degrees,
// starting at -2 pi instead of 0.
TEST(ArcTest, SweepAndStartAngleFollowTheSense) {
  struct Case {
    Vector2 from, to;
    bool ccw;
    double sweep, startAngle;
  } cases[] = {
      {{1, 0}, {0, 1}, true, kPi / 2, 0},
      {{1, 0}, {0, 1}, false, -3 * kPi / 2, -2 * kPi},
      {{1, 0}, {-1, 0}, true, kPi, 0},
      {{1, 0}, {-1, 0}, false, -kPi, -2 * kPi},
      {{0, 1}, {1, 0}, false, -kPi / 2, -3 * kPi / 2},
  };
  for (const auto& c : cases) {
    const traj::Arc arc({0, 0}, 2, c.from, c.to, c.ccw);
    EXPECT_NEAR(arc.Sweep(), c.sweep, 1e-12);
    EXPECT_NEAR(arc.StartAngle(), c.startAngle, 1e-12);
    EXPECT_NEAR(arc.Length(), 2 * std::fabs(c.sweep), 1e-12);
  }
  // The circle itself reaches down to x = 4, but the expected minX is 0: the box keeps coordinate
  // 0 as its lower bound here.
  const traj::BoundingBox box = traj::Arc({5, 5}, 1, {1, 0}, {0, 1}, false).GetBoundingBox();
  EXPECT_DOUBLE_EQ(box.minX, 0);
  EXPECT_DOUBLE_EQ(box.maxX, 6);
  EXPECT_DOUBLE_EQ(box.maxY, 6);
}

TEST(ArcTest, ProjectionSignsAndParameters) {
  // Counter-clockwise quarter of radius 10 around the origin, from (10, 0) to (0, 10).
  const traj::Arc arc({0, 0}, 10, {1, 0}, {0, 1}, true);
  traj::Deviation dev;
  const double s = std::sqrt(0.5);
  // 1 m outside, heading along the arc: the path lies to the left.
  double t = arc.Project(At(11 * s, 11 * s, -s, s), dev);
  EXPECT_NEAR(dev.offset, -1, 1e-9);
  // The foot lies at 45 degrees, so the parameter is radius times angle, 10 * pi / 4 or about 7.85
  // m along the arc.
  EXPECT_NEAR(t, 10 * kPi / 4, 1e-9);
  EXPECT_NEAR(dev.curvature.Length(), 0.1, 1e-12);
  // Behind the start: a negative parameter.
  t = arc.Project(At(10, -3, 0, 1), dev);
  EXPECT_LT(t, 0);
  // On the centre: a substitute direction, no NaN.
  t = arc.Project(At(0, 0, 0, 1), dev);
  EXPECT_FALSE(std::isnan(t));
  Vector2 p, tangent, curvature;
  EXPECT_TRUE(arc.PointAt(0, p, tangent, curvature));
  EXPECT_NEAR(p.x, 10, 1e-12);
  // The range is half-open: its end value yields no point, so a caller that wants the end has to
  // ask just below it.
  EXPECT_FALSE(arc.PointAt(arc.GetParamRange().second, p, tangent, curvature));
}

TEST(SegmentTest, ProjectionBeyondTheEndAndAgainstIt) {
  const traj::Segment segment({0, 0}, {10, 0});
  traj::Deviation dev;
  // The parameter runs on past the end while the foot stays on the end point. At x = 12 the result
  // is 12, the foot is (10, 0) and the offset is the 2 m between them.
  EXPECT_DOUBLE_EQ(segment.Project(At(12, 0, 1, 0), dev), 12);
  EXPECT_DOUBLE_EQ(dev.offset, 2);
  EXPECT_DOUBLE_EQ(dev.foot.x, 10);
  // Left of the line driving along it: the path is to the right.
  segment.Project(At(5, 1, 1, 0), dev);
  EXPECT_DOUBLE_EQ(dev.offset, 1);
  // Turning the driver round flips the side but not the parameter, which is measured along the
  // segment's own direction.
  EXPECT_DOUBLE_EQ(segment.Project(At(5, 1, -1, 0), dev), 5);
  EXPECT_DOUBLE_EQ(dev.offset, -1);
  const traj::BoundingBox box = traj::Segment({10, 10}, {20, 20}).GetBoundingBox();
  EXPECT_DOUBLE_EQ(box.minX, 0);
  EXPECT_DOUBLE_EQ(box.maxY, 20);
}

// Uses Append because AddPoint leaves out a repeated point. A segment without length has no
// direction to normalise, so a plain division by its length would spread NaN into the tracking.
TEST(SegmentTest, ZeroLengthPieceInAChainGivesNumbers) {
  traj::CompoundTraj chain;
  chain.Append(std::make_unique<traj::Segment>(Vector2(1, 1), Vector2(1, 1)));
  chain.Append(std::make_unique<traj::Segment>(Vector2(1, 1), Vector2(5, 1)));
  traj::Deviation dev;
  const double t = chain.initTracking(At(1, 1, 1, 0), dev);
  EXPECT_FALSE(std::isnan(t));
  EXPECT_FALSE(std::isnan(chain.Tracking(t, At(3, 1.5, 1, 0), dev)));
  EXPECT_NEAR(dev.offset, 0.5, 1e-12);
}

TEST(CompoundTrajTest, PolylineRangesReverseAndClose) {
  traj::CompoundTraj chain = ThreeFourFive();
  ASSERT_EQ(chain.Size(), 2u);
  EXPECT_DOUBLE_EQ(chain.ParamEnd(), 10);
  // The joint at 5 belongs to the second piece, and 10 belongs to none.
  EXPECT_EQ(chain.PieceAt(5), &*chain.GetPieces().back());
  EXPECT_EQ(chain.PieceAt(10), nullptr);

  traj::CompoundTraj reversed = chain;
  reversed.Reverse();
  const auto& first = static_cast<const traj::Segment&>(*reversed.GetPieces().front());
  EXPECT_DOUBLE_EQ(first.Start().x, 6);
  EXPECT_DOUBLE_EQ(first.End().y, 4);
  // Reversing renumbers the ranges too: the piece that now runs from (3, 4) to (0, 0) comes last
  // and covers 5 to 10.
  EXPECT_EQ(reversed.GetPieces().back()->GetParamRange(), traj::ParamRange(5, 10));

  // Closing adds the 10 m from (6, 8) back to (0, 0). The second call finds the chain closed,
  // still reports success and adds nothing.
  EXPECT_TRUE(chain.Close());
  EXPECT_NEAR(chain.ParamEnd(), 20, 1e-9);
  EXPECT_TRUE(chain.Close());
  EXPECT_NEAR(chain.ParamEnd(), 20, 1e-9);
  traj::CompoundTraj empty;
  EXPECT_FALSE(empty.Close());
  traj::Deviation dev;
  EXPECT_DOUBLE_EQ(empty.initTracking(At(0, 0, 0, 1), dev), 1);
}

// Both lookups are operations of the chain: the half-open ranges of FindPiece, and the piece of
// the smallest offset of NearestPiece.
TEST(CompoundTrajTest, PieceLookupsByParameterAndByPose) {
  const traj::CompoundTraj chain = ThreeFourFive();
  const auto& pieces = chain.GetPieces();
  struct Case {
    double t;
    int piece;  // -1: none
  };
  for (const Case& c : {Case{0, 0}, Case{4.999, 0}, Case{5, 1}, Case{9.999, 1}, Case{10, -1}, Case{-0.1, -1}}) {
    const auto found = chain.FindPiece(c.t);
    // A miss is turned into -1 so that it compares like an index.
    EXPECT_EQ(found == pieces.end() ? -1 : static_cast<int>(std::distance(pieces.begin(), found)), c.piece) << c.t;
  }
  // Beside the second piece, and beside the first; an empty chain has none.
  EXPECT_EQ(std::distance(pieces.begin(), chain.NearestPiece(At(5.5, 6.5, 0, 1))), 1);
  // The pose is 0.4 m beside the first piece and about 2.8 m from the joint (3, 4), the nearest
  // point of the second.
  EXPECT_EQ(std::distance(pieces.begin(), chain.NearestPiece(At(1, 2, 0, 1))), 0);
  const traj::CompoundTraj empty;
  EXPECT_EQ(empty.NearestPiece(At(0, 0, 0, 1)), empty.GetPieces().end());
}

TEST(CompoundTrajTest, ClampSampleAndEdges) {
  EXPECT_DOUBLE_EQ(traj::ClampToRange({0, 10}, -1), 0);
  // A value past the end lands 1e-10 below it, which keeps it inside the half-open range, while a
  // value equal to the end passes through unchanged.
  EXPECT_DOUBLE_EQ(traj::ClampToRange({0, 10}, 12), 10 - 1e-10);
  EXPECT_DOUBLE_EQ(traj::ClampToRange({0, 10}, 10), 10);
  const traj::CompoundTraj chain = ThreeFourFive();
  std::vector<Vector2> points;
  chain.SampleToVectors(points, 3);
  // The step of 3 does not divide the 10 m evenly, and the last point still falls on the end (6,
  // 8).
  ASSERT_EQ(points.size(), 5u);
  EXPECT_NEAR(points[4].x, 6, 1e-9);
  std::vector<BoundaryEdge> edges;
  chain.CutIntoEdges(edges, 3, true);
  ASSERT_EQ(edges.size(), 5u);
  EXPECT_DOUBLE_EQ(edges.back().x1, 0);
  std::vector<double> xs, ys;
  EXPECT_EQ(chain.GetVertices(xs, ys), 2u);
}

TEST(CompoundTrajTest, TrackingPastTheEndAndBeforeTheStart) {
  traj::CompoundTraj chain;
  chain.AddPoint({0, 0});
  chain.AddPoint({10, 0});
  chain.AddPoint({20, 0});
  traj::Deviation dev;
  double t = chain.initTracking(At(1, 0.5, 1, 0), dev);
  t = chain.Tracking(t, At(15, 0.5, 1, 0), dev);
  EXPECT_NEAR(t, 15, 1e-9);
  // Past the last piece the returned parameter is not clamped: x = 23 on a 20 m chain gives 23.
  t = chain.Tracking(t, At(23, 0, 1, 0), dev);
  EXPECT_NEAR(t, 23, 1e-9);
  // The next step clamps and resumes on the last piece.
  t = chain.Tracking(t, At(19, 0, 1, 0), dev);
  EXPECT_NEAR(t, 19, 1e-9);
  t = chain.Tracking(t, At(-3, 0, -1, 0), dev);
  EXPECT_LT(t, 0);
}

TEST(CompoundTrajTest, FileBytesAndReadBack) {
  const std::string path = ::testing::TempDir() + "chain.txt";
  traj::CompoundTraj chain = ThreeFourFive();
  chain.Append(std::make_unique<traj::Arc>(Vector2(5123456.78, 0), 2, Vector2(1, 0), Vector2(0, 1), true));
  ASSERT_TRUE(chain.Save(path));
  std::ifstream in(path);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // A segment line is kind 0 and its two points. An arc line is kind 1, centre, radius, two angles
  // in degrees and the sense. Numbers carry six significant digits, so the centre 5123456.78 is
  // shortened.
  EXPECT_EQ(bytes.str(), "0 0 0 3 4\n0 3 4 6 8\n1 5.12346e+06 0 2 0 90 1\n");
  traj::CompoundTraj loaded;
  ASSERT_TRUE(loaded.Load(path));
  EXPECT_EQ(loaded.Size(), 3u);
  // The shortened centre shifts the loaded arc but leaves its length alone, so both totals are 10
  // + pi.
  EXPECT_NEAR(loaded.ParamEnd(), chain.ParamEnd(), 1e-9);
  std::remove(path.c_str());
  // A failed load also empties the chain, so old pieces do not survive it.
  EXPECT_FALSE(loaded.Load(path));
  EXPECT_TRUE(loaded.Empty());
}

TEST(CompoundTrajTest, ArcLinesWithoutPositiveRadiusAreSkipped) {
  const std::string path = ::testing::TempDir() + "bad-arcs.txt";
  {
    std::ofstream out(path);
    // The arcs have radius 0, -2 and nan. The unusable number must not stop the segment line after
    // it from being read.
    out << "0 0 0 10 0\n1 0 0 0 0 90 1\n1 0 0 -2 0 90 1\n1 0 0 nan 0 90 1\n0 10 0 10 5\n";
  }
  traj::CompoundTraj chain;
  ASSERT_TRUE(chain.Load(path));
  EXPECT_EQ(chain.Size(), 2u);
  EXPECT_NEAR(chain.ParamEnd(), 15, 1e-9);
  Vector2 point, tangent;
  // Parameter 12 is 2 m into the second piece, which runs from (10, 0) to (10, 5).
  ASSERT_TRUE(chain.PointAt(12, point, tangent));
  EXPECT_NEAR(point.y, 2, 1e-9);
  std::remove(path.c_str());
}

TEST(CompoundTrajTest, BlockFileAppendsPolylinesAndArcs) {
  const std::string path = ::testing::TempDir() + "blocks.txt";
  {
    std::ofstream out(path);
    // A block header gives the number of entries and their kind: three points, then one arc.
    out << "3 0\n0 0\n0 0\n10 0\n1 1\n0 0 2 0 90 1\n";
  }
  traj::CompoundTraj chain = ThreeFourFive();
  ASSERT_TRUE(chain.LoadBlocks(path));
  // Two old pieces, one segment from the three points with their duplicate, and one arc. The block
  // is not joined to the old end (6, 8), which would add a fifth piece.
  ASSERT_EQ(chain.Size(), 4u);
  const auto& segment = static_cast<const traj::Segment&>(**std::next(chain.GetPieces().begin(), 2));
  EXPECT_DOUBLE_EQ(segment.Start().x, 0);
  EXPECT_DOUBLE_EQ(segment.End().x, 10);
  EXPECT_EQ(chain.GetPieces().back()->GetType(), traj::kArcKind);
  std::remove(path.c_str());
}
