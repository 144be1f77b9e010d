// The files of `yq-tool hydro task demo` and `path` read back by GDAL and shapelib's dbfdump,
// never by our own reader: the whole task dumped as GeoJSON, the attribute tables field by field.

#include "ToolGroup.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace pt = boost::property_tree;

struct Feature {
  std::string name;
  std::string geometry;
  std::vector<std::vector<double>> coordinates;  // a point is one coordinate
  pt::ptree properties;
};

class HydroTaskFilesTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    if (std::system("command -v ogr2ogr > /dev/null && command -v dbfdump > /dev/null") != 0)
      GTEST_SKIP() << "needs gdal-bin (ogr2ogr) and shapelib (dbfdump)";
    ASSERT_EQ(Task({"demo", "T"}), 0) << err_.str();
  }
  int Task(std::vector<std::string> words) {
    out_.str("");
    err_.str("");
    words.insert(words.begin(), {"hydro", "task"});
    for (const char* option : {"--cs", "CSP_EPSG_32633", "--catalogue", YQ_TOOL_CATALOGUE, "--data"}) words.push_back(option);
    words.push_back(Host("data"));
    return YqTool::RunTool(words, out_, err_);
  }
  std::string Shell(const std::string& command) {
    const std::string output = Host("shell.out");
    EXPECT_EQ(std::system((command + " > '" + output + "' 2>&1").c_str()), 0) << command << "\n" << Read("shell.out");
    return Read("shell.out");
  }
  std::string TaskFile(const std::string& layer) const { return Host("data/Guidance/T/" + layer); }

  // One layer of the task through ogr2ogr's GeoJSON driver.
  std::vector<Feature> Dump(const std::string& layer) {
    const std::string json = Host(layer + ".json");
    // The tables carry no code page file: GDAL is told that the names are UTF-8.
    Shell("ogr2ogr --config SHAPE_ENCODING UTF-8 -f GeoJSON '" + json + "' '" + TaskFile(layer + ".shp") + "'");
    std::istringstream in(Read(layer + ".json"));
    pt::ptree tree;
    pt::read_json(in, tree);
    std::vector<Feature> features;
    for (const auto& item : tree.get_child("features")) {
      Feature feature;
      feature.properties = item.second.get_child("properties");
      feature.name = feature.properties.get<std::string>("NAME", "");
      feature.geometry = item.second.get<std::string>("geometry.type");
      const pt::ptree& coordinates = item.second.get_child("geometry.coordinates");
      auto numbers = [](const pt::ptree& list) {
        std::vector<double> values;
        for (const auto& v : list) values.push_back(v.second.get_value<double>());
        return values;
      };
      if (feature.geometry == "Point") {
        feature.coordinates.push_back(numbers(coordinates));
      } else {
        for (const auto& vertex : coordinates) feature.coordinates.push_back(numbers(vertex.second));
      }
      features.push_back(feature);
    }
    return features;
  }
  std::ostringstream out_, err_;
};

// Metres between two lon/lat pairs this close together.
double Metres(const std::vector<double>& a, const std::vector<double>& b) {
  const double radius = 6371008.8, rad = M_PI / 180;
  const double dx = (b[0] - a[0]) * rad * std::cos(a[1] * rad) * radius, dy = (b[1] - a[1]) * rad * radius;
  return std::hypot(dx, dy);
}

TEST_F(HydroTaskFilesTest, TheWholeTaskDumpsAsGeoJsonWithItsNamesAndPlaces) {
  std::map<std::string, std::vector<Feature>> task;
  for (const char* layer : {"tracks", "pipes", "borders", "snakes", "specialPoints"}) task[layer] = Dump(layer);

  const auto& tracks = task["tracks"];
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[0].name, "New Track 0");
  EXPECT_EQ(tracks[1].name, "New Track 0 Left 1");
  EXPECT_EQ(tracks[2].name, "New Track 0 Right 1");
  for (const auto& track : tracks) {
    EXPECT_EQ(track.geometry, "LineString");
    ASSERT_EQ(track.coordinates.size(), 3u) << track.name;
    for (const auto& vertex : track.coordinates) EXPECT_EQ(vertex.size(), 3u) << "with Z: " << track.name;
    EXPECT_EQ(track.properties.get<int>("DISPLAYED"), 1);
  }
  // The typed first point, through the grid and the file, is where it was typed.
  EXPECT_NEAR(tracks[0].coordinates[0][0], 15.2, 1e-7);
  EXPECT_NEAR(tracks[0].coordinates[0][1], 52.1, 1e-7);
  // The track starts northward: the left parallel lies 10 m west, the right one 10 m east.
  EXPECT_NEAR(Metres(tracks[0].coordinates[0], tracks[1].coordinates[0]), 10.0, 0.05);
  EXPECT_NEAR(Metres(tracks[0].coordinates[0], tracks[2].coordinates[0]), 10.0, 0.05);
  EXPECT_LT(tracks[1].coordinates[0][0], 15.2);
  EXPECT_GT(tracks[2].coordinates[0][0], 15.2);
  EXPECT_NEAR(Metres(tracks[0].coordinates[0], tracks[0].coordinates[1]), 200.0, 0.5);

  ASSERT_EQ(task["pipes"].size(), 1u);
  EXPECT_EQ(task["pipes"][0].name, "New Communication 0");
  ASSERT_EQ(task["borders"].size(), 1u);
  EXPECT_EQ(task["borders"][0].coordinates.size(), 2u);

  ASSERT_EQ(task["snakes"].size(), 1u);
  EXPECT_EQ(task["snakes"][0].name, "Snake 0");
  EXPECT_EQ(task["snakes"][0].coordinates.size(), 3u) << "the base points";
  EXPECT_EQ(task["snakes"][0].properties.get<double>("STEP"), 10.0);
  EXPECT_EQ(task["snakes"][0].properties.get<int>("REVERSED"), 0);

  const auto& points = task["specialPoints"];
  ASSERT_EQ(points.size(), 10u);
  EXPECT_EQ(points[2].name, "Buoy \xC3\x84") << "UTF-8 bytes as written";
  EXPECT_EQ(points[2].geometry, "Point");
  // The points and the curves through them agree.
  EXPECT_NEAR(Metres(points[2].coordinates[0], tracks[0].coordinates[2]), 0.0, 0.001);
}

TEST_F(HydroTaskFilesTest, DbfdumpReadsTheFieldsAsWritten) {
  const struct {
    const char* file;
    std::vector<const char*> header;
    std::vector<const char*> raw;
  } cases[] = {
      {"generalData.dbf", {"Type=N/Double, Title=`SHP VER', Width=10, Decimals=10"}, {"SHP VER: 3.00999999"}},
      {"snakes.dbf",
       {"Type=C/String, Title=`NAME', Width=128", "Type=N/Integer, Title=`REVERSED', Width=1",
        "Type=N/Double, Title=`STEP', Width=20, Decimals=20", "Type=N/Double, Title=`OFFSET', Width=20, Decimals=20"},
       {"NAME: Snake 0 ", "REVERSED: 0", "DISPLAYED: 1", "STEP: 10.0000000000"}},
      {"specialPoints.dbf", {"Title=`NAME', Width=128", "Title=`DISPLAYED', Width=1"}, {"NAME: Buoy \xC3\x84 "}},
      {"tracks.dbf", {"Title=`NAME'", "Title=`DISPLAYED'"}, {"NAME: New Track 0 Right 1 "}},
  };
  for (const auto& c : cases) {
    const std::string header = Shell("dbfdump -h '" + TaskFile(c.file) + "'");
    for (const char* field : c.header) EXPECT_NE(header.find(field), std::string::npos) << c.file << ": " << field << "\n" << header;
    const std::string raw = Shell("dbfdump -r -m '" + TaskFile(c.file) + "'");
    for (const char* value : c.raw) EXPECT_NE(raw.find(value), std::string::npos) << c.file << ": " << value << "\n" << raw;
    const std::string cpg = std::string(c.file).substr(0, std::string(c.file).size() - 4) + ".cpg";
    EXPECT_FALSE(std::filesystem::exists(TaskFile(cpg))) << cpg;
  }

  ASSERT_EQ(Task({"path", "T", Host("path")}), 0) << err_.str();
  const std::string header = Shell("dbfdump -h '" + Host("path.dbf") + "'");
  for (const char* field : {"Title=`SOLUTION_T'", "Type=N/Double, Title=`TIMESTAMP', Width=21, Decimals=0",
                            "Title=`ANGLE1', Width=20, Decimals=20", "Title=`ANGLE3'"})
    EXPECT_NE(header.find(field), std::string::npos) << field << "\n" << header;
  // Oldest point first (the recorder keeps only points far enough apart), every one fixed.
  std::istringstream records(Shell("dbfdump -r '" + Host("path.dbf") + "'"));
  std::string line;
  std::getline(records, line);  // the titles
  std::vector<long long> times;
  while (std::getline(records, line)) {
    std::istringstream fields(line);
    int solution = 0;
    long long time = 0;
    ASSERT_TRUE(fields >> solution >> time) << line;
    EXPECT_EQ(solution, 4) << line;
    times.push_back(time);
  }
  ASSERT_EQ(times.size(), 300u);
  EXPECT_EQ(times.front(), 1700000000LL);
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i - 1], times[i]) << i;
}

}  // namespace
