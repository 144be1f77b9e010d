// The CoGo screens through the remote-control host on a map whose layers are in UTM zone 33N: the
// map tool makes the map and its square of points before the program starts, sqlite3 moves the
// layers and the points into the UTM system; from Home the "CoGo" tile and the task tiles are
// tapped as a user taps them. Area/Perimeter reads the square, Direct and Divide Line store their
// points and Shift moves the whole layer, which sqlite3 reads back from the map database.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCoGoMenu = 51, kAreaPerimeter = 35, kDirect = 40, kDivideLine = 41, kShift = 52, kMapScreen = 203;
constexpr int kPointPicker = 245, kResultSetup = 49, kEnterPosition = 89;
// A corner of the square in the UTM plane (north, east).
constexpr double kNorth = 5260000.0, kEast = 515000.0;
const char kMapName[] = "CoGoSite";
// The UTM system's id as the map database stores it; any id the map does not hold yet serves.
const char kUtmBlob[] = "X'C0C0A1B2C3D4E5F60718293A4B5C6D7E'";
const char kUtmTransform[] =
    "<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    "PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.26179938779914941\" "
    "PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    "PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    "PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

// What the sqlite3 tool prints for the statements, read from a file so that no quoting of the
// shell gets in the way; empty when it failed.
std::string Sql(const fs::path& database, const std::string& statements) {
  const fs::path script = database.parent_path() / "e2e-query.sql";
  {
    std::FILE* file = std::fopen(script.c_str(), "w");
    if (!file) return std::string();
    std::fputs(statements.c_str(), file);
    std::fclose(file);
  }
  const std::string command = "sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' < '" + script.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

// Pixels of exactly this colour inside the rectangle of a picture the host took, counted by the
// standard-library PNG reader beside the Python client; -1 when it cannot tell.
int PixelsOf(const std::string& png, const fs::path& folder, const char* rgb, int x0, int y0, int x1, int y1) {
  const fs::path file = folder / "cogo-shot.png";
  std::ofstream(file, std::ios::binary) << png;
  const std::string program = "import sys; sys.path.insert(0, '" + std::string(E2E_PYTHON_SCRIPTS) +
                              "'); import png_colours as p; _, s, rows = p.pixels('" + file.string() +
                              "'); print(sum(1 for y in range(" + std::to_string(y0) + ", " + std::to_string(y1) +
                              ") for x in range(" + std::to_string(x0) + ", " + std::to_string(x1) +
                              ") if tuple(rows[y][x * s:x * s + 3]) == (" + rgb + ")))";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("/usr/bin/python3 -c \"" + program + "\"").c_str(), "r"),
                                             ::pclose);
  int count = -1;
  if (!pipe || std::fscanf(pipe.get(), "%d", &count) != 1) return -1;
  return count;
}

fs::path MapDatabase(const fs::path& dataFolder) { return dataFolder / "Maps" / kMapName / "data.db"; }

// The map with the four corners A, B, C, D (made in WGS-84 by the tool), then every layer and the
// corners put into the UTM system with their plane coordinates.
bool MakeUtmSquare(const fs::path& root) {
  const fs::path data = root / "Mounted Volume" / "YQ Data";
  const struct {
    const char* name;
    double north, east;
  } corners[] = {{"A", kNorth, kEast},
                 {"B", kNorth, kEast + 100},
                 {"C", kNorth + 100, kEast + 100},
                 {"D", kNorth + 100, kEast}};
  std::ostringstream sql;
  sql.precision(12);
  sql << "INSERT INTO CoordSystems(ID, Name, Sys, Zone, VSys, VZone, CoordSysType, CTime, Transform) VALUES("
      << kUtmBlob << ", 'UTM 33N', 'CSP_UTM', '33N', '', '', 3, 0, '" << kUtmTransform << "');\n"
      << "UPDATE Layers SET CoordSysID = " << kUtmBlob << ";\n";
  for (const auto& corner : corners) {
    if (E2e::E2eSession::RunTool(root, "maps --data '" + data.string() + "' add-point " + kMapName + " " + corner.name +
                                           " 47.5 15.2 100") != 0)
      return false;
    sql << "UPDATE Coords SET CoordSysID = " << kUtmBlob << ", R1 = " << corner.north << ", R2 = " << corner.east
        << ", R3 = 100 WHERE GeomObjID = (SELECT ID FROM GeometryObjects WHERE Name = '" << corner.name << "');\n";
  }
  // The maps' own list keeps the systems too.
  const std::string system = sql.str().substr(0, sql.str().find('\n') + 1);
  return Sql(MapDatabase(data), sql.str()).empty() && Sql(data / "Maps" / "GenMapsData.db3", system).empty();
}

// The square's corners A and B alone: a line, no ring.
bool MakeUtmLine(const fs::path& root) {
  if (!MakeUtmSquare(root)) return false;
  return Sql(MapDatabase(root / "Mounted Volume" / "YQ Data"),
             "DELETE FROM Coords WHERE GeomObjID IN (SELECT ID FROM GeometryObjects WHERE Name IN ('C', 'D'));\n"
             "DELETE FROM GeometryObjects WHERE Name IN ('C', 'D');\n")
      .empty();
}

class CoGoScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession(std::vector<std::string> settings, bool (*prepare)(const fs::path&) = &MakeUtmSquare) {
    E2e::SessionOptions options;
    options.settings = std::move(settings);
    options.prepareRoot = prepare;
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  // From Home through the CoGo menu to the task's tile.
  void OpenTask(const std::string& tile, int screenId) {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(session_->Tap("CoGo").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kCoGoMenu) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->Tap(tile).Ok());
    ASSERT_EQ(session_->CurrentScreenId(), screenId) << session_->CurrentScreenObject();
  }
  std::string CreateVisible() {
    return session_->Run("GetControlPropertyValue(\"BottomStatusBar:Plus\", \"IsVisible\")").text;
  }
  std::string Query(const std::string& sql) { return Sql(MapDatabase(session_->DataFolder()), sql); }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(CoGoScenario, AreaOfTheSquareThenDirectAndDivideLineStoreTheirPointsAndShiftMovesTheLayer) {
  StartSession({"Stng/Cogo/Common/AreaOrder=Alphabetical",
                // A nil system is taken as the layer's when the task screen is built.
                "Stng/Cogo/Direct/Point/CS={00000000-0000-0000-0000-000000000000}",
                "Stng/Cogo/Direct/Point/Lat=5260000", "Stng/Cogo/Direct/Point/Lon=515000",
                "Stng/Cogo/Direct/Point/Height=100", "Stng/Cogo/Direct/AngleB=30", "Stng/Cogo/Direct/Distance=20",
                "Stng/Cogo/Direct/dHeight=-1.5",
                "Stng/Cogo/DivideLine/Point1/CS={00000000-0000-0000-0000-000000000000}",
                "Stng/Cogo/DivideLine/Point1/Lat=5260000", "Stng/Cogo/DivideLine/Point1/Lon=515000",
                "Stng/Cogo/DivideLine/Point1/Height=10",
                "Stng/Cogo/DivideLine/Point2/CS={00000000-0000-0000-0000-000000000000}",
                "Stng/Cogo/DivideLine/Point2/Lat=5260000", "Stng/Cogo/DivideLine/Point2/Lon=515100",
                "Stng/Cogo/DivideLine/Point2/Height=20", "Stng/Cogo/DivideLine/PointNumberOrIncrement=PointNumber",
                // Three points cut the line into four parts.
                "Stng/Cogo/DivideLine/PointNumber=3", "Stng/Cogo/Shift/dNorth=1", "Stng/Cogo/Shift/dEast=2",
                "Stng/Cogo/Shift/dHeight=-0.5"});
  ASSERT_EQ(Query("SELECT count(*) FROM GeometryObjects;"), "4\n");
  // The map key loads the current map, as a user's first look at it does.
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();

  OpenTask("Area/Perimeter", kAreaPerimeter);
  // The value lines are labels, which the host does not list; the four corners make a ring
  // whose sides do not cross, so "Create" is offered ("  P = 400.00 m", "  S = 10000.00 m²" in
  // the kept picture; the screen test reads the lines themselves).
  EXPECT_EQ(CreateVisible(), "True");
  session_->Shot("35-square-e2e");

  OpenTask("Direct", kDirect);
  session_->Shot("40-direct-e2e");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen) << "the stored point is shown on the map";
  // The map previews the task (its points kept in the UTM layer's system): the Direct task's grey
  // north arrow stands at the map's left edge, whatever the view.
  const std::string preview = session_->Shot("203-direct-preview-e2e");
  EXPECT_GT(PixelsOf(preview, session_->DeviceRoot(), "128, 128, 128", 95, 70, 105, 420), 300) << "the north arrow";
  EXPECT_EQ(session_->Trace().find("State was changed to MapScreenStuff::ErrorState"), std::string::npos);
  // 20 m at 30 degrees from the corner: north + 20 cos 30, east + 20 sin 30, 1.5 m lower.
  EXPECT_EQ(Query("SELECT count(*) FROM Coords c JOIN GeometryObjects g ON g.ID = c.GeomObjID "
                  "WHERE abs(c.R1 - 5260017.320508) < 0.001 AND abs(c.R2 - 515010) < 0.001 "
                  "AND abs(c.R3 - 98.5) < 0.001 AND c.CoordSysID = " +
                  std::string(kUtmBlob) + " AND g.Layer IN (SELECT ID FROM Layers);"),
            "1\n");
  EXPECT_EQ(Query("SELECT count(*) FROM GeometryObjects;"), "5\n");

  OpenTask("Divide line", kDivideLine);
  session_->Shot("41-divide-e2e");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);
  // Every 25 m along the line, in the UTM system.
  EXPECT_EQ(Query("SELECT round(c.R2) FROM Coords c JOIN GeometryObjects g ON g.ID = c.GeomObjID "
                  "WHERE abs(c.R1 - 5260000) < 0.001 AND c.CoordSysID = " +
                  std::string(kUtmBlob) + " AND g.Name NOT IN ('A', 'B', 'C', 'D') ORDER BY c.R2;"),
            "515025.0\n515050.0\n515075.0\n");
  // Stored under the survey's next free names, never under the names the task lists them by.
  EXPECT_EQ(Query("SELECT count(DISTINCT Name) FROM GeometryObjects WHERE Name NOT LIKE 'line%';"), "8\n");

  OpenTask("Shift", kShift);
  session_->Shot("52-shift-e2e");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);
  // Every point of the layer 1 m north, 2 m east and 0.5 m lower, still in the UTM system: the
  // corner A, and the divided line now one metre north of where it was stored.
  EXPECT_EQ(Query("SELECT printf('%.3f %.3f %.3f', c.R1, c.R2, c.R3) FROM Coords c JOIN GeometryObjects g "
                  "ON g.ID = c.GeomObjID WHERE g.Name = 'A' AND c.CoordSysID = " +
                  std::string(kUtmBlob) + ";"),
            "5260001.000 515002.000 99.500\n");
  EXPECT_EQ(Query("SELECT round(c.R2) FROM Coords c JOIN GeometryObjects g ON g.ID = c.GeomObjID "
                  "WHERE abs(c.R1 - 5260001) < 0.001 AND c.CoordSysID = " +
                  std::string(kUtmBlob) + " AND g.Name NOT IN ('A', 'B', 'C', 'D') ORDER BY c.R2;"),
            "515027.0\n515052.0\n515077.0\n");
  EXPECT_EQ(Query("SELECT count(*) FROM Coords WHERE CoordSysID = " + std::string(kUtmBlob) + ";"), "8\n");
}

// Over two points Area/Perimeter hides "Create", but the plus key still runs its command: the
// two points are handed to the map, and nothing is stored.
TEST_F(CoGoScenario, ThePlusKeyOnAreaPerimeterOverTwoPointsShowsThemOnTheMap) {
  StartSession({}, &MakeUtmLine);
  ASSERT_EQ(Query("SELECT count(*) FROM GeometryObjects;"), "2\n");
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  OpenTask("Area/Perimeter", kAreaPerimeter);
  EXPECT_NE(CreateVisible(), "True");
  ASSERT_TRUE(session_->Run("PressHardwareKey(PLUS)").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  EXPECT_EQ(Query("SELECT count(*) FROM GeometryObjects;"), "2\n");
}

// Under Stop&Go: the Direct task's station picked on the map screen (the picker's "Pick From The
// Map", then the action key there), the result named "CP7" on "CoGo Result Setup", stored as CP7
// in the UTM layer, and the survey's own next name proposed for the next one: the Stop&Go survey
// rests in its moving mode, whose points take "t_", and no point is named "t_CP7" yet.
TEST_F(CoGoScenario, UnderStopAndGoAStationPickedOnTheMapGivesCP7AndProposesTheSurveysNextName) {
  StartSession({"Stng/Survey/Actions/ActionType=StopAndGoSurvey", "Stng/Cogo/Direct/AngleB=90",
                "Stng/Cogo/Direct/Distance=10", "Stng/Cogo/Direct/dHeight=0",
                "Stng/Cogo/Direct/Point/CS={00000000-0000-0000-0000-000000000000}", "Stng/Cogo/Direct/Point/Lat=0",
                "Stng/Cogo/Direct/Point/Lon=0", "Stng/Cogo/Direct/Point/Height=0"});
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();

  OpenTask("Direct", kDirect);
  ASSERT_TRUE(session_->Tap("P1").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointPicker) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Pick From The Map").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  session_->Shot("203-pick-e2e");
  // The map's centre is the picked position; the action key ends the pick.
  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointPicker) << session_->CurrentScreenObject();
  session_->Shot("245-picked-e2e");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  ASSERT_EQ(session_->CurrentScreenId(), kDirect) << session_->CurrentScreenObject();

  ASSERT_TRUE(session_->Tap("Result").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kResultSetup) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->EnterString("Name", "CP7").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kResultSetup) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Minus").Ok()) << "Back";
  ASSERT_EQ(session_->CurrentScreenId(), kDirect) << session_->CurrentScreenObject();
  session_->Shot("40-picked-e2e");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);
  // In the layer's UTM system, from the picked station: the typed-in one, 0/0, would have put it
  // 10 m east of the grid's origin.
  EXPECT_EQ(Query("SELECT count(*) FROM Coords c JOIN GeometryObjects g ON g.ID = c.GeomObjID WHERE g.Name = 'CP7' "
                  "AND c.CoordSysID = " + std::string(kUtmBlob) + " AND abs(c.R1) > 1000;"),
            "1\n")
      << Query("SELECT g.Name, c.R1, c.R2, hex(c.CoordSysID) FROM Coords c JOIN GeometryObjects g ON g.ID = c.GeomObjID;");

  OpenTask("Direct", kDirect);
  ASSERT_TRUE(session_->Tap("Result").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kResultSetup) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Name", "Value"), "t_CP7");
}

// The Direct task's station typed in: 245's "Type-in Position" opens 89 in the layer's UTM system
// (North, East, Height), the typed station comes back through 245 to the task, and the point the
// task stores lies where plain trigonometry puts it: 20 m on a bearing of 30 degrees from the
// typed station, 1.5 m lower, in the layer's system.
TEST_F(CoGoScenario, ATypedInStationGivesTheDirectResultOfPlainTrigonometry) {
  StartSession({"Stng/Cogo/Direct/Point/CS={00000000-0000-0000-0000-000000000000}", "Stng/Cogo/Direct/Point/Lat=0",
                "Stng/Cogo/Direct/Point/Lon=0", "Stng/Cogo/Direct/Point/Height=0", "Stng/Cogo/Direct/AngleB=30",
                "Stng/Cogo/Direct/Distance=20", "Stng/Cogo/Direct/dHeight=-1.5"});
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();

  OpenTask("Direct", kDirect);
  ASSERT_TRUE(session_->Tap("P1").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointPicker) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Type-in Position").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kEnterPosition) << session_->CurrentScreenObject();
  const double north = 5260040.5, east = 515030.25, height = 101.0;
  // The rows' value buttons stand beside their captions and carry no name of their own: the host
  // numbers them in the rows' order, North, East, Height.
  ASSERT_TRUE(session_->EnterString("Control 1", "5260040.5").Ok()) << session_->Run("GetControlsIds").text;
  ASSERT_TRUE(session_->EnterString("Control 2", "515030.25").Ok());
  ASSERT_TRUE(session_->EnterString("Control 3", "101").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kEnterPosition) << session_->CurrentScreenObject();
  session_->Shot("89-typed-station-e2e");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  ASSERT_EQ(session_->CurrentScreenId(), kPointPicker) << session_->CurrentScreenObject();
  session_->Shot("245-typed-station-e2e");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  ASSERT_EQ(session_->CurrentScreenId(), kDirect) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);

  const std::string stored =
      Query("SELECT printf('%.4f %.4f %.4f', c.R1, c.R2, c.R3) FROM Coords c JOIN GeometryObjects g ON g.ID = "
            "c.GeomObjID WHERE g.Name NOT IN ('A', 'B', 'C', 'D') AND c.CoordSysID = " + std::string(kUtmBlob) + ";");
  std::istringstream fields(stored);
  double n = 0, e = 0, h = 0;
  ASSERT_TRUE(fields >> n >> e >> h) << "no result in the layer's system: " << stored
                                     << Query("SELECT g.Name, c.R1, c.R2, c.R3, hex(c.CoordSysID) FROM Coords c "
                                              "JOIN GeometryObjects g ON g.ID = c.GeomObjID;");
  const double bearing = 30.0 * 3.14159265358979323846 / 180.0;
  EXPECT_NEAR(n, north + 20.0 * std::cos(bearing), 0.001) << stored;
  EXPECT_NEAR(e, east + 20.0 * std::sin(bearing), 0.001) << stored;
  EXPECT_NEAR(h, height - 1.5, 0.001) << stored;
  EXPECT_NEAR(std::hypot(n - north, e - east), 20.0, 0.001) << "20 m from the typed station";
}

}  // namespace
