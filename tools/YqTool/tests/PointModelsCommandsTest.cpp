// yq-tool models xyz and point, run as their own process over a temporary data folder; PROJ's
// answers (cs2cs) were made once and are kept in the table.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ToolProcess.h"

namespace {

// Checks coordinate conversion and point editing against figures worked out by PROJ, reading the
// numbers back from the tool's printed text. Each Tool call is its own process, so the point
// commands are linked only by the data folder and the id that add prints. Exit code 1 means the
// point was not found, 2 that the arguments were unusable.
class PointModelsCommandsTest : public YqToolTest::ToolProcessTest {
 protected:
  int Tool(const std::string& args, std::string* out = nullptr) const {
    return Run("YQ_DEVICE_ROOT='" + root.string() + "' '" YQ_TOOL_PROGRAM "' models --data '" + (root / "data").string() +
                   "' " + args,
               out);
  }
};

TEST_F(PointModelsCommandsTest, XyzAgreesWithCs2csWithinAMillimetre) {
  // latitude longitude height, then cs2cs EPSG:4979 -> EPSG:4978 (rows of the screen models' ecef_grid.txt).
  const double grid[][6] = {
      {-89.5, -179, -50, -55837.324702, -974.644128, -6356458.639327},
      {-30, -45, 1200.5, 3909802.910893, -3909802.910893, -3170973.985384},
      {0, 0, 0, 6378137.000000, 0.000000, 0.000000},
      {15.25, 19.5, 1200.5, 5803023.060796, 2054958.242652, 1667120.107182},
      {45, 135, -50, -3194394.145061, 3194394.145061, 4487313.053527},
      {71.5, 180, 0, -2029932.270445, 0.000000, 6026214.399751},
      {89.9, 90, 1200.5, 0.000000, 11171.487437, 6357943.065281},
  };
  for (const auto& row : grid) {
    std::ostringstream args;
    // 17 significant digits bring any double through text unchanged: 89.9 goes out as
    // 89.900000000000006 and is read back as the same value.
    args.precision(17);
    args << "xyz WGS84 " << row[0] << " " << row[1] << " " << row[2];
    std::string out;
    ASSERT_EQ(0, Tool(args.str(), &out)) << args.str();
    std::istringstream fields(out);
    double x, y, z;
    ASSERT_TRUE(static_cast<bool>(fields >> x >> y >> z)) << out;
    // The tolerance is in metres. ECEF output below has four decimals; such rounding adds at most
    // 0.00005.
    EXPECT_NEAR(row[3], x, 1e-3) << args.str();
    EXPECT_NEAR(row[4], y, 1e-3) << args.str();
    EXPECT_NEAR(row[5], z, 1e-3) << args.str();
  }
  std::string out;
  // Coordinates that are already ECEF come back as given.
  ASSERT_EQ(0, Tool("xyz ECEF 1 2 3", &out));
  EXPECT_EQ("1.0000 2.0000 3.0000\n", out);
  // Three kinds of bad input: a number too few, an unusable system text and a word for a number.
  EXPECT_EQ(2, Tool("xyz WGS84 1 2"));
  EXPECT_EQ(2, Tool("xyz {bad} 1 2 3"));
  EXPECT_EQ(2, Tool("xyz WGS84 1 north 3"));
}

TEST_F(PointModelsCommandsTest, APointIsAddedShownAndMovedInItsLayersPlane) {
  std::string id;
  ASSERT_EQ(0, Tool("point add P1 47.5 19.0 300", &id));
  ASSERT_FALSE(id.empty());
  // Removes the newline so that the id can be used inside the next commands.
  id.pop_back();
  std::string out;
  ASSERT_EQ(0, Tool("point show " + id, &out));
  EXPECT_NE(std::string::npos, out.find("name=P1\n")) << out;
  EXPECT_NE(std::string::npos, out.find("coord type=1 47.500000000 19.000000000 300.0000 {")) << out;

  // North 10, east -20 on the stereographic plane at the point: PROJ gives 47.50008994343 18.99973454888.
  ASSERT_EQ(0, Tool("point move " + id + " 10 -20 0", &out)) << out;
  std::istringstream lines(out);
  std::string line;
  double lat = 0, lon = 0;
  // The prefix "coord type=1 " is 13 characters long, so the numbers start at 13. If no such line
  // is printed, both values stay 0 and the checks fail.
  while (std::getline(lines, line))
    if (line.rfind("coord type=1 ", 0) == 0) std::istringstream(line.substr(13)) >> lat >> lon;
  // A hundred-millionth of a degree of latitude is about a millimetre on the ground.
  EXPECT_NEAR(47.50008994343, lat, 1e-8) << out;
  EXPECT_NEAR(18.99973454888, lon, 1e-8) << out;

  // A well-formed id that belongs to no point gives 1; a missing third shift or subcommand gives
  // 2.
  EXPECT_EQ(1, Tool("point show 00000000-0000-0000-0000-000000000005"));
  EXPECT_EQ(2, Tool("point move " + id + " 1 2"));
  EXPECT_EQ(2, Tool("point"));
}

}  // namespace
