// `yq-tool cogo`: the CoGo computations from the command line, values worked out with Python's
// math.atan2 and math.hypot, and the tasks over a map folder's layer.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "CoGoGroup.h"
#include "TestSupport.h"

namespace {

// The result of one run, in this process or in its own. The code is -1 when a separate process
// could not be started or did not exit normally.
struct Outcome {
  int code;
  std::string out, err;
};

// Calls the command group directly, with no shell between, so arguments need no quoting here,
// unlike those of CoGoLayerTest::Run.
Outcome Tool(const YqTool::Arguments& args) {
  std::ostringstream out, err;
  const int code = YqTool::RunCoGoGroup(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(CoGoGroupTest, TasksPrintTheirResults) {
  // Points are given north before east. Inverse: the differences 3 and -4 give the distance 5 and
  // atan2(-4, 3) = -53.130102, turned into 306.869898 by adding 360. Stake-line: one point halves
  // the 100 m line at east 50, and the second traverse lies 10 m south of it. Stake-curve: the arc
  // leaves (0, 0) eastward, turns right around (-10, 0) with radius 10, and its quarter circle
  // ends at (-10, 10).
  struct Case {
    YqTool::Arguments args;
    std::string out;
  } cases[] = {
      {{"inverse", "0", "0", "10", "3", "-4", "7.5"}, "azimuth\t306.869898\ndistance\t5.000000\ndH\t-2.500000\n"},
      {{"direct", "100", "200", "10", "90", "10", "-1"}, "P2\t100.000000\t210.000000\t9.000000\n"},
      {{"diagonals", "0", "0", "0", "10", "10", "10", "10", "0"}, "P5\t5.000000\t5.000000\n"},
      {{"stake-line", "0", "0", "0", "100", "number", "1", "1", "10"}, "tr_1_pnt_1\t0.000000\t50.000000\ntr_2_pnt_1\t-10.000000\t50.000000\n"},
      {{"stake-curve", "0", "-100", "0", "0", "90", "10", "0", "1"}, "P1_tr\t-10.000000\t10.000000\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Tool(c.args);
    EXPECT_EQ(0, run.code) << c.args[0] << run.err;
    EXPECT_EQ(c.out, run.out) << c.args[0];
  }
  // Angle 90 and radius 100: T = 100 * tan 45 = 100 and L = 100 * pi / 2 = 157.079633. Only these
  // first two lines of the output are compared.
  const Outcome curve = Tool({"curve", "90", "100"});
  ASSERT_EQ(0, curve.code);
  EXPECT_EQ(0u, curve.out.find("T\t100.000000\nL\t157.079633\n"));
}

TEST(CoGoGroupTest, NoSolutionAndBadArguments) {
  // The diagonals join the first point to the third and the second to the fourth. Here both run
  // north, at east 0 and east 10, so they never meet. That is exit code 1 with empty output, not a
  // usage error.
  const Outcome parallel = Tool({"diagonals", "0", "0", "0", "10", "10", "0", "10", "10"});
  EXPECT_EQ(1, parallel.code);
  EXPECT_EQ("No solution for the data\n", parallel.err);
  EXPECT_TRUE(parallel.out.empty());
  // 20000 points are well-formed arguments but above the limit, which the message names.
  const Outcome tooMany = Tool({"stake-curve", "0", "-100", "0", "0", "90", "10", "0", "20000"});
  EXPECT_EQ(1, tooMany.code);
  EXPECT_NE(std::string::npos, tooMany.err.find("10000"));
  // Usage errors, in order: no task, an unknown task, too few numbers, a word where a number
  // belongs, and an unknown way of dividing the line.
  for (const YqTool::Arguments& args : std::vector<YqTool::Arguments>{
           {}, {"nothing"}, {"inverse", "0", "0"}, {"direct", "0", "0", "0", "x", "1", "0"},
           {"stake-line", "0", "0", "0", "100", "sideways", "1", "1", "10"}}) {
    const Outcome run = Tool(args);
    EXPECT_EQ(2, run.code);
    EXPECT_NE(std::string::npos, run.err.find("usage: yq-tool cogo"));
  }
}

}  // namespace

// `cogo --map`: the tool as its own process over a map folder made by `maps add-point`, its
// layer and points then put into UTM zone 33N with sqlite, as the end-to-end scenario does.
class CoGoLayerTest : public ::testing::Test {
 protected:
  // The shell reads `args` as it stands, so the caller quotes paths and names with spaces. Device
  // root and registry are set for this one command and lie in the test's folder. The pipe carries
  // standard output only, hence the file for the error text.
  Outcome Run(const std::string& args) {
    const std::string command = "YQ_DEVICE_ROOT='" + (temp.Path() / "device").string() + "' YQ_REGISTRY_FILE='" +
                                (temp.Path() / "registry.txt").string() + "' '" YQ_TOOL_PROGRAM "' " + args +
                                " 2>'" + (temp.Path() / "err.txt").string() + "'";
    Outcome run{-1, {}, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
    // pclose waits for the process to end, so err.txt is complete when it is read below.
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(temp.Path() / "err.txt");
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
  }

  // The square of 100 m, made in the order A, C, B, D: by name it is the square, by creation
  // its sides cross.
  void MakeSquare() {
    // Must run before any task on the map. Its ASSERT returns from this method only, so the
    // calling test has to check HasFatalFailure itself.
    const std::string data = Data().string();
    const struct {
      const char* name;
      double north, east;
    } corners[] = {{"A", 0, 0}, {"C", 100, 100}, {"B", 0, 100}, {"D", 100, 0}};
    // A blob literal of SQL. The same ID ties the coordinate system's row to the layers and the
    // points, and is used in both databases.
    const std::string utm = "X'C0C0A1B2C3D4E5F60718293A4B5C6D7E'";
    const std::string system =
        "INSERT INTO CoordSystems(ID, Name, Sys, Zone, VSys, VZone, CoordSysType, CTime, Transform) VALUES(" + utm +
        ", 'UTM 33N', 'CSP_UTM', '33N', '', '', 3, 0, '<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\">"
        "<MPR_TRANSVERSE_MERCATOR PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" "
        "PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.26179938779914941\" PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" "
        "PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" PAR_SEMI_MAJOR_AXIS=\"6378137\" "
        "PAR_FLATTENING=\"0.0033528106647474805\" PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" />"
        "</TRANSFORM></TRANSFORM_LIST>')";
    // All four points get the same latitude and longitude; their places in the square are written
    // into the database afterwards. Each process has ended before the next starts and before
    // sqlite touches the file.
    for (const auto& corner : corners)
      ASSERT_EQ(0, Run("maps --data '" + data + "' add-point Site " + corner.name + " 47.5 15.2 100").code);
    {
      MapsDbTest::FileLook map(Data() / "Maps" / "Site" / "data.db");
      map.Exec(system);
      map.Exec("UPDATE Layers SET CoordSysID = " + utm);
      for (const auto& corner : corners) {
        std::ostringstream sql;
        // With twelve digits 5260100 is written as it stands; the default of six would turn it
        // into 5.2601e+06.
        sql.precision(12);
        // Coordinates are found through the point's name, so the order of creation stays as
        // add-point made it.
        sql << "UPDATE Coords SET CoordSysID = " << utm << ", R1 = " << 5260000 + corner.north
            << ", R2 = " << 515000 + corner.east << ", R3 = 100 WHERE GeomObjID = "
            << "(SELECT ID FROM GeometryObjects WHERE Name = '" << corner.name << "')";
        map.Exec(sql.str());
      }
    }
    // The general database gets the same row, so the system is known there under the same ID.
    MapsDbTest::FileLook general(Data() / "Maps" / "GenMapsData.db3");
    general.Exec(system);
  }

  std::filesystem::path Data() const { return temp.Path() / "data"; }
  // In single quotes, for Run's shell; calls through Tool take the bare path.
  std::string Site() const { return "'" + (Data() / "Maps" / "Site").string() + "'"; }

  MapsDbTest::TempFolder temp;
};

TEST_F(CoGoLayerTest, TheTasksReadTheLayerOfTheMapFolderInTheOrderAsked) {
  MakeSquare();
  if (HasFatalFailure()) return;
  // With no order named the points go by name: A, B, C, D walk around the square, so P = 4 * 100
  // and S = 100 * 100.
  const Outcome area = Run("cogo --map " + Site() + " --layer 0 area");
  EXPECT_EQ(0, area.code) << area.err;
  EXPECT_EQ("count\t4\nP\t400.000000\nS\t10000.000000\n", area.out);
  // The layer by its name, the closed line's length.
  const Outcome length = Run("cogo --map " + Site() + " --layer 'Layer 0' length alphabetical");
  EXPECT_EQ(0, length.code) << length.err;
  EXPECT_EQ("count\t4\nL\t400.000000\n", length.out);
  // By creation the sides cross: the perimeter of that ring, no area.
  const Outcome crossing = Run("cogo --map " + Site() + " --layer 0 area chronological");
  EXPECT_EQ(1, crossing.code);
  EXPECT_NE(std::string::npos, crossing.out.find("S\t--\n")) << crossing.out;
  EXPECT_NE(std::string::npos, crossing.out.find("P\t482.842712\n")) << crossing.out;
  EXPECT_NE(std::string::npos, crossing.err.find("cross"));
  const Outcome points = Run("cogo --map " + Site() + " --layer 0 points chronological");
  EXPECT_EQ(0, points.code) << points.err;
  // Position 0 pins both the order, A before C, and the coordinates as they were written into the
  // database.
  EXPECT_EQ(0u, points.out.find("A\t5260000.000000\t515000.000000\t100.000000\nC\t5260100.000000\t515100.000000\t"))
      << points.out;

  // An empty layer and a layer the map lacks.
  EXPECT_EQ(1, Run("cogo --map " + Site() + " --layer 1 area").code);
  EXPECT_EQ(1, Run("cogo --map " + Site() + " --layer Nowhere area").code);
  // What is refused before any map is opened is asked in this process.
  EXPECT_EQ(1, Tool({"--map", (Data() / "Maps" / "Elsewhere").string(), "--layer", "0", "area"}).code);
  const std::string site = (Data() / "Maps" / "Site").string();
  for (const YqTool::Arguments& args : std::vector<YqTool::Arguments>{{"--map", site, "--layer", "0", "volume"},
                                                                      {"--map", site, "area"},
                                                                      {"--map", site, "--layer", "0", "area", "sideways"},
                                                                      {"--map", Data().string(), "--layer", "0", "area"}}) {
    const Outcome run = Tool(args);
    EXPECT_EQ(2, run.code) << args.back();
    EXPECT_NE(std::string::npos, run.err.find("usage: yq-tool cogo")) << args.back();
  }
}
