// yq-tool hydro follow: a scenario sailing north 20 m west of a track, over the simulator in the
// tool's own process, and the arguments it refuses.

#include "ToolGroup.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>

namespace {

class HydroGroupTest : public TestSupport::TempRootsTest {
 protected:
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    std::vector<std::string> all{"hydro"};
    all.insert(all.end(), args.begin(), args.end());
    return YqTool::RunTool(all, out_, err_);
  }
  std::ostringstream out_, err_;
};

// 52.1 N 15.2 E is 5772179.459 N, 513699.487 E in UTM zone 33N; 300 m north in 60 s.
const char kNorth[] = "accuracy 0 fixed 0.01 0.02\nposition 52.1 15.2 0\nwaypoint 60 52.1027 15.2 0\n";
const char kTrack[] = "5772100,513719.487;5772600,513719.487";

TEST_F(HydroGroupTest, FollowPrintsOneLinePerEpochWithTheTrackToTheRight) {
  Write("north.txt", kNorth);
  ASSERT_EQ(Run({"follow", "--scenario", Host("north.txt"), "--cs", "WGS 84 / UTM zone 33N", "--track", kTrack,
                 "--catalogue", YQ_TOOL_CATALOGUE}),
            0)
      << err_.str();
  std::istringstream in(out_.str());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 61u) << out_.str();
  double previous = 5772179.459;
  for (std::size_t i = 0; i < 50; ++i) {
    std::istringstream fields(lines[i]);
    double north = 0, east = 0, offset = 0, distance = 0, speed = 0;
    int side = 0;
    ASSERT_TRUE(fields >> north >> east >> offset >> distance >> side >> speed) << lines[i];
    // One epoch a second from a second after the start. A meridian 0.2 degrees off the zone's
    // centre drifts west in the grid (0.8 m over the 300 m).
    EXPECT_NEAR(north - previous, 5.007, 0.05) << lines[i];
    previous = north;
    EXPECT_NEAR(east, 513699.487, 1.0) << lines[i];
    EXPECT_NEAR(offset, 20, 1.0) << lines[i];
    EXPECT_EQ(distance, offset) << lines[i];
    EXPECT_EQ(side, -1) << lines[i];
    EXPECT_NEAR(speed, 5.007, 0.01) << lines[i];
  }
}

TEST_F(HydroGroupTest, FollowRefusesBadArgumentsAndUnknownSystems) {
  Write("north.txt", kNorth);
  const std::string scenario = Host("north.txt");
  const struct {
    std::vector<std::string> args;
    int code;
  } cases[] = {
      {{}, 2},
      {{"follow", "--scenario", scenario, "--cs", "CSP_EPSG_32633"}, 2},
      {{"follow", "--scenario", scenario, "--cs", "CSP_EPSG_32633", "--track", "1,2"}, 2},
      {{"follow", "--scenario", scenario, "--cs", "CSP_EPSG_32633", "--track", "1,2;x,4"}, 2},
      {{"follow", "--scenario", scenario, "--cs", "CSP_EPSG_32633", "--track", "1,2;nan,4"}, 2},
      {{"follow", "--scenario", scenario, "--cs", "CSP_EPSG_32633", "--track", "1,2;3,4", "--speed"}, 2},
      {{"follow", "--scenario", Host("missing.txt"), "--cs", "CSP_EPSG_32633", "--track", kTrack}, 2},
      {{"follow", "--scenario", scenario, "--cs", "No such system", "--track", kTrack, "--catalogue",
        YQ_TOOL_CATALOGUE},
       1},
      {{"follow", "--scenario", scenario, "--cs", "CSG_WGS_84", "--track", kTrack, "--catalogue", YQ_TOOL_CATALOGUE},
       1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.code) << (c.args.empty() ? "" : c.args.back()) << ": " << err_.str();
    EXPECT_TRUE(out_.str().empty()) << out_.str();
  }
}

}  // namespace

namespace {

TEST_F(HydroGroupTest, TaskDemoSavesWhatShowPrintsAfterAReload) {
  const std::vector<std::string> options = {"--cs", "CSP_EPSG_32633", "--catalogue", YQ_TOOL_CATALOGUE, "--data",
                                            Host("data")};
  auto with = [&](std::vector<std::string> words) {
    words.insert(words.begin(), "task");
    words.insert(words.end(), options.begin(), options.end());
    return words;
  };
  ASSERT_EQ(Run(with({"demo", "T"})), 0) << err_.str();
  ASSERT_EQ(Run(with({"show", "T"})), 0) << err_.str();
  // Built through the hydro commands, so named as they name what they make.
  EXPECT_EQ(out_.str(),
            "track\tNew Track 0\t1\t3\ntrack\tNew Track 0 Left 1\t1\t3\ntrack\tNew Track 0 Right 1\t1\t3\n"
            "pipe\tNew Communication 0\t1\t2\nborder\tNew Border 0\t1\t2\n"
            "snake\tSnake 0\t1\t3\treversed 0\tpasses 5\n"
            "point\tStart\t1\t1\npoint\tBend\t1\t1\npoint\tBuoy \xC3\x84\t1\t1\npoint\tCable A\t1\t1\n"
            "point\tCable B\t1\t1\npoint\tWall A\t1\t1\npoint\tWall B\t1\t1\npoint\tWreck\t1\t1\n"
            "point\tMark\t1\t1\npoint\tTurn\t1\t1\n");
  if (std::system("command -v ogrinfo > /dev/null") == 0) {
    const std::string command = "ogrinfo -ro -so -al '" + Host("data/Guidance/T/specialPoints.shp") + "' > '" +
                                Host("info.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string info = Read("info.txt");
    EXPECT_NE(info.find("Geometry: 3D Point"), std::string::npos) << info;
    EXPECT_NE(info.find("NAME: String (128.0)"), std::string::npos) << info;
  }

  // ".." never reaches the file system: the data folder stays as it is.
  EXPECT_EQ(Run(with({"demo", ".."})), 1);
  // The store's refusal, then the save command's own box.
  EXPECT_EQ(err_.str(), "Invalid task name\nFailed to save task\n");
  EXPECT_TRUE(std::filesystem::exists(Host("data/Guidance/T/generalData.dbf")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Host("data")), {}), 1);

  ASSERT_EQ(Run(with({"path", "T", Host("path")})), 0) << err_.str();
  EXPECT_EQ(out_.str(), "exported 300 points\n");
  ASSERT_EQ(Run(with({"import", Host("data/Guidance/T/tracks.shp")})), 0) << err_.str();
  EXPECT_EQ(out_.str(), "imported 3 into tracks\n");
  ASSERT_EQ(Run(with({"show", "tracks"})), 0) << err_.str();
  EXPECT_EQ(out_.str(), "track\tNew Track 0\t1\t3\ntrack\tNew Track 0 Left 1\t1\t3\ntrack\tNew Track 0 Right 1\t1\t3\n");
}

}  // namespace
