/*
 * Plays a scripted board attitude through `camera pose` and compares the printed rotation matrix
 * with one computed from the same angles. The tool's output mixes two kinds of lines, which the
 * test sorts apart: commands that reached the board, and pose rows of twelve numbers. In a row,
 * pitch and roll are at 1 and 2, and the matrix follows row by row from 3 to 11.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ToolGroup.h"

namespace {

namespace fs = std::filesystem;

TEST(CameraPoseToolTest, ThePoseFollowsTheBoardsScriptedAttitude) {
  const fs::path scenario = fs::temp_directory_path() / ("yq-camera-pose-" + std::to_string(::getpid()) + ".txt");
  // Attitude lines hold time, heading, pitch and roll. The angles stay the same from 0 to 4 s, the
  // length of the run, so every row has the same expected values; the turn towards 120 degrees
  // comes later.
  std::ofstream(scenario) << "seed 3\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 8 6\n"
                             "position 55.7558 37.6173 150.0\naccuracy 0 fixed 0.01 0.02\n"
                             "attitude 0 30 10 -20\nattitude 4 30 10 -20\nattitude 9 120 0 0\n";
  std::ostringstream out, err;
  ASSERT_EQ(YqTool::RunTool({"camera", "pose", "--scenario", scenario.string(), "--seconds", "4"}, out, err), 0)
      << err.str();
  fs::remove(scenario);
  std::istringstream lines(out.str());
  std::string line;
  std::vector<std::vector<double>> rows;
  std::vector<std::string> board;
  while (std::getline(lines, line)) {
    if (line.rfind("board\t", 0) == 0) {
      board.push_back(line.substr(6));
      continue;
    }
    std::istringstream fields(line);
    std::vector<double> row;
    for (double v = 0; fields >> v;) row.push_back(v);
    ASSERT_EQ(row.size(), 12u) << line;
    rows.push_back(row);
  }
  // Four seconds at rate 1 give four rows.
  ASSERT_EQ(rows.size(), 4u);
  // The two parameter writes of the listeners' start reached the board, in this order (the
  // simulator does not know "rtk/dbi/imu", so the model repeats that write).
  ASSERT_GE(board.size(), 2u) << out.str();
  EXPECT_NE(board.front().find("set,rtk/dbi/imu,1"), std::string::npos) << board.front();
  EXPECT_NE(board.back().find("set,/par/pos/orient,on"), std::string::npos) << board.back();
  const double d = 3.14159265358979323846 / 180, h = 30 * d, p = 10 * d, r = -20 * d;
  // For example, row[3] is cos 30 * cos 10 = 0.852869 and row[9] is -sin 10 = -0.173648.
  for (const auto& row : rows) {
    EXPECT_NEAR(row[1], 10, 1e-3);
    EXPECT_NEAR(row[2], -20, 1e-3);
    // R = Rz(yaw) Ry(pitch) Rx(roll): first column and last row.
    EXPECT_NEAR(row[3], std::cos(h) * std::cos(p), 1e-5);
    EXPECT_NEAR(row[6], std::sin(h) * std::cos(p), 1e-5);
    EXPECT_NEAR(row[9], -std::sin(p), 1e-5);
    EXPECT_NEAR(row[10], std::cos(p) * std::sin(r), 1e-5);
    EXPECT_NEAR(row[11], std::cos(p) * std::cos(r), 1e-5);
  }
  std::ostringstream ignored;
  // Without a scenario the command is refused as a usage error.
  EXPECT_EQ(YqTool::RunTool({"camera", "pose", "--seconds", "4"}, ignored, ignored), 2);
}

}  // namespace
