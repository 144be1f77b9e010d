// Our hull against qhull's own command-line tool on the same points.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "Surface/SurfaceModel.h"

namespace {
bool HaveQconvex() { return std::system("command -v qconvex >/dev/null 2>&1") == 0; }

std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}
}  // namespace

TEST(SurfaceQconvex, VolumeAndFacetCountAgreeOnRandomClouds) {
  if (!HaveQconvex()) GTEST_SKIP() << "qconvex not installed";
  const double p0[3] = {4027894.0, 307045.0, 4919474.0};
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> ud(-20.0, 20.0);
  for (int n : {10, 1000, 100000}) {
    std::vector<double> ecef;
    for (int i = 0; i < 3 * n; ++i) ecef.push_back(p0[i % 3] + ud(rng));
    SurfaceModel m;
    ASSERT_EQ(m.AddPoints(ecef.data(), n), SurfaceOk);
    m.MakeConvexHull(nullptr, 0);
    ASSERT_EQ(m.Count(), 2);
    // qconvex gets the same float local coordinates the hull was computed from.
    const auto file = std::filesystem::temp_directory_path() / ("surfacehull" + std::to_string(n) + ".txt");
    {
      std::ofstream out(file);
      out.precision(9);
      out << "3\n" << n << "\n";
      const auto& c = m.objects[0].polylines[0].coords;
      for (size_t i = 0; i < c.size(); i += 3) out << c[i] << ' ' << c[i + 1] << ' ' << c[i + 2] << '\n';
    }
    std::istringstream fa(RunCommand("qconvex QJ FA s < " + file.string() + " 2>&1"));
    double volume = -1;
    for (std::string line; std::getline(fa, line);)
      if (auto at = line.find("Total volume:"); at != std::string::npos) volume = std::stod(line.substr(at + 13));
    std::istringstream facets(RunCommand("qconvex QJ i < " + file.string()));
    size_t count = 0;
    facets >> count;
    std::filesystem::remove(file);
    const auto& hull = m.objects[1];
    // The joggle is random per run; it moves points by about 1e-11 of the cloud's size, which
    // can flip nearly coplanar facets, hence the small slack in the count.
    EXPECT_NEAR(hull.volume, volume, 1e-6 * volume) << n;
    EXPECT_NEAR(static_cast<double>(hull.polylines.size()), static_cast<double>(count), 0.01 * count + 2) << n;
  }
}
