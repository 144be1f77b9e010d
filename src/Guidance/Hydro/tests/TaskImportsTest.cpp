// Imports from foreign shapefiles, the fixtures made by GDAL's ogr2ogr from GeoJSON text (never
// by our own writer); skipped without gdal-bin.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "Fakes.h"
#include "Guidance/Hydro/TaskImports.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// Radians, as the grid takes them; 0.9 is about 51.6 degrees of latitude.
constexpr double kImportLat0 = 0.9, kImportLon0 = 0.2;
constexpr double kDegree = M_PI / 180.0;

// Each test writes its own shapefiles into a fresh temporary folder and imports them into state_.
// The same grid_ places the fixture's points and reads them back, so expectations can be given in
// metres.
class HydroTaskImportsTest : public testing::Test {
 protected:
  HydroTaskImportsTest() : grid_(kImportLat0, kImportLon0), state_(grid_, ecef_, records_) {}
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once, so the test body does not run and root_ stays empty.
    if (std::system("command -v ogr2ogr > /dev/null") != 0) GTEST_SKIP() << "GDAL's ogr2ogr is not installed";
    // mkdtemp writes the chosen name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/yq-hydro-import-XXXXXX";
    root_ = ::mkdtemp(pattern);
  }
  void TearDown() override {
    // TearDown runs after a skip too; then there is no folder to remove.
    if (!root_.empty()) fs::remove_all(root_);
  }

  // A shapefile "<root>/<name>.shp" from GeoJSON features.
  std::string Fixture(const std::string& name, const std::string& features) {
    const std::string json = root_ + "/" + name + ".geojson", shp = root_ + "/" + name + ".shp";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ogr2ogr opens it.
    std::ofstream(json) << R"({"type":"FeatureCollection","features":[)" << features << "]}";
    const std::string command = "ogr2ogr -q -f 'ESRI Shapefile' '" + shp + "' '" + json + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return shp;
  }
  // A GeoJSON position metres north and east of the flat grid's zero.
  std::string At(double north, double east, const char* height = nullptr) const {
    // The grid answers latitude in x and longitude in y, both in radians, while GeoJSON wants
    // longitude first and degrees, hence the swapped order below. Eleven decimals of a degree are
    // about a micrometre, far below the tolerance of 0.01 m.
    const Yt::YVector3d g = grid_.At(north, east);
    char text[96];
    std::snprintf(text, sizeof text, "[%.11f,%.11f%s%s]", g.y / kDegree, g.x / kDegree, height ? "," : "",
                  height ? height : "");
    return text;
  }
  // The name goes into the JSON as it stands, so the caller supplies the quotes: R"("Route A")" is
  // a string and R"("")" an empty one.
  std::string Line(const char* name, const std::string& a, const std::string& b) const {
    return std::string(R"({"type":"Feature","properties":{"NAME":)") + name +
           R"(},"geometry":{"type":"LineString","coordinates":[)" + a + "," + b + "]}}";
  }
  std::string Point(const std::string& p) const {
    return R"({"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":)" + p + "}}";
  }

  // Members are built in this order, and state_ takes the three before it, so it has to come after
  // them.
  HydroTest::FlatGrid grid_;
  HydroTest::Ecef ecef_;
  HydroGuidance::FixRecords records_;
  HydroGuidance::GuidanceState state_;
  std::string root_;
};

TEST_F(HydroTaskImportsTest, PolylinesAreNamedFromTheTableOrNumberedAndMoveTheEmptyTasksOrigin) {
  const std::string lines =
      Fixture("lines", Line(R"("Route A")", At(1000, 2000), At(1100, 2000)) + "," + Line(R"("")", At(0, 0), At(0, 50)));
  ASSERT_TRUE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, lines, 0, HydroGuidance::kTrackKind));
  EXPECT_EQ(state_.originLevel, 4);
  // The first vertex of the first import, 1000 north and 2000 east, becomes the origin, so the
  // second vertex at 1100 north is stored as 100.
  EXPECT_NEAR(state_.origin.x, 1000, 0.01);
  EXPECT_NEAR(state_.origin.y, 2000, 0.01);
  ASSERT_EQ(state_.task.tracks.size(), 1u);
  EXPECT_EQ(state_.task.tracks[0].name, L"Route A");
  EXPECT_NEAR(state_.task.tracks[0].points[1].x, 100, 0.01);

  // A second track makes the list two long. An unnamed import takes the length of its own list as
  // its number, so it becomes "Unnamed 2" among the tracks but "Unnamed 0" among the still empty
  // borders.
  state_.task.AddTrack(state_.task.tracks[0]);
  ASSERT_TRUE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, lines, 1, HydroGuidance::kTrackKind));
  EXPECT_EQ(state_.task.tracks[2].name, L"Unnamed 2");
  // East 50 minus the origin's 2000.
  EXPECT_NEAR(state_.task.tracks[2].points[1].y, -1950, 0.01);  // the origin stayed
  ASSERT_TRUE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, lines, 1, HydroGuidance::kBorderKind));
  EXPECT_EQ(state_.task.borders[0].name, L"Unnamed 0");

  // Wrong index, wrong kind, wrong shape type.
  const std::string points = Fixture("pts", Point(At(0, 0)) + "," + Point(At(10, 0)));
  // The file holds two lines, so index 2 is the first one past the end.
  EXPECT_FALSE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, lines, 2, HydroGuidance::kTrackKind));
  EXPECT_FALSE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, lines, 0, HydroGuidance::kSnakeKind));
  EXPECT_FALSE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, points, 0, HydroGuidance::kTrackKind));
  EXPECT_EQ(state_.task.tracks.size(), 3u);

  // A set written with upper-case extensions, named with or without one.
  const std::string upper = Fixture("UPPER", Line(R"("Caps")", At(0, 0), At(0, 30)));
  // ogr2ogr writes lower-case extensions. After the renames a case-sensitive file system has no
  // lower-case name left to open for these three.
  for (const auto& [lower, capital] : {std::pair{"shp", "SHP"}, std::pair{"shx", "SHX"}, std::pair{"dbf", "DBF"}})
    fs::rename(root_ + "/UPPER." + lower, root_ + "/UPPER." + capital);
  ASSERT_TRUE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, root_ + "/UPPER.SHP", 0, HydroGuidance::kPipeKind));
  ASSERT_TRUE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, root_ + "/UPPER", 0, HydroGuidance::kPipeKind));
  EXPECT_EQ(state_.task.pipes.back().name, L"Caps");
}

TEST_F(HydroTaskImportsTest, APointFileBecomesOneCurveNamedAfterTheFile) {
  // Sets the least spacing in metres that the point file import keeps between neighbouring points.
  state_.settings.minRecPathPointsDist = 1;
  const std::string points = Fixture(
      "soundings", Point(At(0, 0, "3")) + "," + Point(At(0.5, 0, "3")) + "," + Point(At(10, 0)) + "," + Point(At(20, 5)));
  ASSERT_TRUE(HydroGuidance::ImportCurveFromPointFile(state_, grid_, points, HydroGuidance::kPipeKind));
  ASSERT_EQ(state_.task.pipes.size(), 1u);
  EXPECT_EQ(state_.task.pipes[0].name, L"soundings.shp");
  // The point 0.5 m from the first is dropped (the distance counts heights too).
  ASSERT_EQ(state_.task.pipes[0].points.size(), 3u);
  EXPECT_NEAR(state_.task.pipes[0].points[2].y, 5, 0.01);

  const std::string close = Fixture("close", Point(At(0, 0)) + "," + Point(At(0.2, 0)));
  // Thinning leaves one point of the two, which is no more a curve than the file of a single point
  // below.
  EXPECT_FALSE(HydroGuidance::ImportCurveFromPointFile(state_, grid_, close, HydroGuidance::kPipeKind));
  const std::string one = Fixture("one", Point(At(5, 5)));
  EXPECT_FALSE(HydroGuidance::ImportCurveFromPointFile(state_, grid_, one, HydroGuidance::kPipeKind));
  EXPECT_EQ(state_.task.pipes.size(), 1u);

  ASSERT_TRUE(HydroGuidance::ImportSpecialPointFromShapefile(state_, grid_, one, 0));
  ASSERT_EQ(state_.task.specialPoints.size(), 1u);
  EXPECT_EQ(state_.task.specialPoints[0].name, L"Unnamed 0");
  // The origin is still at zero from the first import, so the local position equals the 5 m given
  // to At.
  EXPECT_NEAR(state_.task.specialPoints[0].position.x, 5, 0.01);
  EXPECT_FALSE(HydroGuidance::ImportSpecialPointFromShapefile(state_, grid_, one, 1));
}

TEST_F(HydroTaskImportsTest, AFailedConversionImportsNothing) {
  const std::string lines = Fixture("lines", Line(R"("A")", At(0, 0), At(10, 0)));
  // The fixture above was written with the working grid_; only the import meets the conversion
  // that fails.
  HydroTest::FailingGrid failing;
  EXPECT_FALSE(HydroGuidance::ImportCurveFromShapefile(state_, failing, lines, 0, HydroGuidance::kTrackKind));
  EXPECT_TRUE(state_.task.tracks.empty());
  EXPECT_EQ(state_.originLevel, 0);
}

TEST_F(HydroTaskImportsTest, HeightsBeyondTheFloatRangeAreRefusedWithoutTouchingTheTask) {
  // A float holds up to about 3.4e38: these heights would become infinite local heights.
  const std::string points = Fixture("deep", Point(At(0, 0, "3")) + "," + Point(At(10, 0, "1.8e165")));
  TestSupport::LogCapture log;
  EXPECT_FALSE(HydroGuidance::ImportCurveFromPointFile(state_, grid_, points, HydroGuidance::kPipeKind));
  EXPECT_FALSE(HydroGuidance::ImportSpecialPointFromShapefile(state_, grid_, points, 1));
  // A large negative height in the second vertex: the range is checked on both sides of zero and
  // past the first vertex, and the good first vertex must not leave an origin behind.
  const std::string lines = Fixture("high", Line(R"("A")", At(0, 0), At(10, 0, "-2e39")));
  EXPECT_FALSE(HydroGuidance::ImportCurveFromShapefile(state_, grid_, lines, 0, HydroGuidance::kTrackKind));
  EXPECT_TRUE(state_.task.pipes.empty());
  EXPECT_TRUE(state_.task.tracks.empty());
  EXPECT_TRUE(state_.task.specialPoints.empty());
  EXPECT_EQ(state_.originLevel, 0);
  EXPECT_EQ(log.Text(), L"") << "the refusals are answers, not log lines";
  // The first, ordinary point of the same file is taken.
  EXPECT_TRUE(HydroGuidance::ImportSpecialPointFromShapefile(state_, grid_, points, 0));
}

}  // namespace
