// yq-tool surface: hulls of random earth-centred clouds against qhull's own qconvex, and the load
// codes of damaged model files.

#include "ToolGroup.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

namespace {

// Checks the surface commands by building hulls of seeded random clouds and comparing volume and
// triangle count with qconvex, then by loading good and damaged model files. The hull test needs
// qconvex on the shell's path and is skipped without it. Run clears both streams before each call,
// so out_ and err_ hold the last command's output only.
bool HaveQconvex() { return std::system("command -v qconvex >/dev/null 2>&1") == 0; }

// Returns what the command printed, or an empty string if no pipe opens. The caller then keeps its
// starting reference of -1, which no real volume matches.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

class SurfaceGroupTest : public TestSupport::TempRootsTest {
 protected:
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    std::vector<std::string> all{"surface"};
    all.insert(all.end(), args.begin(), args.end());
    return YqTool::RunTool(all, out_, err_);
  }
  std::ostringstream out_, err_;
};

TEST_F(SurfaceGroupTest, HullAgreesWithQconvexOnRandomClouds) {
  if (!HaveQconvex()) GTEST_SKIP() << "qconvex not installed";
  const double p0[3] = {4027894.0, 307045.0, 4919474.0};
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> offset(-30.0, 30.0);
  for (int n : {10, 1000, 100000}) {
    std::ostringstream ecef, shifted;
    // Seven digits stand before the decimal point, so 15 significant digits keep eight after it.
    // The stream's default of six would round 4027894 to 4.02789e+06 and lose the offsets.
    ecef.precision(15);
    shifted.precision(15);
    // qhull expects the dimension and the point count first. It gets the bare offsets, since
    // moving a cloud changes neither its hull's volume nor its facet count.
    shifted << "3\n" << n << "\n";
    for (int i = 0; i < n; ++i) {
      const double d[3] = {offset(rng), offset(rng), offset(rng)};
      ecef << p0[0] + d[0] << ' ' << p0[1] + d[1] << ' ' << p0[2] + d[2] << '\n';
      shifted << d[0] << ' ' << d[1] << ' ' << d[2] << '\n';
    }
    Write("points.txt", ecef.str());
    Write("qhull.txt", shifted.str());
    ASSERT_EQ(Run({"hull", Host("points.txt"), Host("hull.yq3d")}), 0) << err_.str();
    double volume = -1;
    int triangles = -1;
    ASSERT_EQ(std::sscanf(out_.str().c_str(), "volume %lf\ntriangles %d", &volume, &triangles), 2) << out_.str();

    double reference = -1;
    // The s summary goes to standard error, so 2>&1 is needed to catch the volume that FA adds to
    // it.
    std::istringstream fa(Output("qconvex QJ FA s < '" + Host("qhull.txt") + "' 2>&1"));
    for (std::string line; std::getline(fa, line);)
      if (auto at = line.find("Total volume:"); at != std::string::npos) reference = std::stod(line.substr(at + 13));
    std::size_t facets = 0;
    // With i the first number printed is the facet count, and QJ makes every facet a triangle.
    std::istringstream(Output("qconvex QJ i < '" + Host("qhull.txt") + "'")) >> facets;
    // The model's float local coordinates round each point by about 1e-6 m and qhull's joggle is
    // random per run (it can flip nearly coplanar facets), hence the slack.
    EXPECT_NEAR(volume, reference, 1e-5 * reference) << n;
    // A triangulated hull with V corners has 2V - 4 triangles, so the fixed 2 allows for one
    // corner more or less.
    EXPECT_NEAR(triangles, static_cast<double>(facets), 0.01 * facets + 2) << n;

    ASSERT_EQ(Run({"info", Host("hull.yq3d")}), 0) << err_.str();
    EXPECT_NE(out_.str().find("1\tsolid\t"), std::string::npos) << out_.str();
  }
}

TEST_F(SurfaceGroupTest, InfoExitsWithTheLoadCode) {
  // One point: "S" count 1 flag 0, then "p", "v" count 1 and three floats.
  const std::string point = std::string("S\x01\0\0\0\0\0\0\0\n", 10) + std::string("p\nv\x01\0\0\0", 7) +
                            std::string(12, '\0') + "\n";
  Write("good.yq3d", point);
  // The record has 30 bytes, the last 13 being three floats and a newline; 25 bytes remain, so the
  // third float is gone.
  Write("cut.yq3d", point.substr(0, point.size() - 5));
  std::string inflated = point;
  // The count's four bytes become 7f 00 00 7f, or 2130706559 points in little-endian order, with
  // data for one.
  inflated[1] = '\x7f';
  inflated[4] = '\x7f';
  Write("inflated.yq3d", inflated);
  Write("empty.yq3d", "");
  struct Case { const char* file; int rc; };
  for (const Case& c : {Case{"good.yq3d", 0}, Case{"empty.yq3d", 0}, Case{"cut.yq3d", 3}, Case{"inflated.yq3d", 3},
                        Case{"missing.yq3d", 1}})
    EXPECT_EQ(Run({"info", Host(c.file)}), c.rc) << c.file;
  EXPECT_EQ(Run({"info", Host("good.yq3d")}), 0);
  EXPECT_EQ(out_.str(), "objects 1\tdefault -1\n0\tpoints\tpoints 1\ttriangles 0\tlength -1.000\tvolume -1.000000\n");

  // These points lie on one line, and a solid needs at least four that are not in one plane.
  Write("three.txt", "1 2 3\n4 5 6\n7 8 9\n");
  EXPECT_EQ(Run({"hull", Host("three.txt"), Host("out.yq3d")}), 1);
  EXPECT_NE(err_.str().find("no hull"), std::string::npos) << err_.str();
  Write("bad.txt", "1 2 x\n");
  EXPECT_EQ(Run({"hull", Host("bad.txt"), Host("out.yq3d")}), 1);
  EXPECT_EQ(Run({"hull", Host("bad.txt")}), 2);
}

}  // namespace
