// A surveyor's day through the remote-control host, every step as a user does it on screen, on
// a board that stands still at a known position with an exact RTK fixed solution:
// - the day: the catalogue's groups on 61 (the run build brings the catalogue), ETRS89 / UTM zone
//   34N picked there and made the selected favourite, a new map made with it from "Maps", layer 3
//   chosen on the point survey's screen 220 with a code made and picked there, the first point's
//   result on the Coordinate tile and the position line agreeing with PROJ's cs2cs to the
//   millimetre, 20 points surveyed from the action screen (names, code and layer checked with
//   sqlite3, each stored record through cs2cs to the millimetre, the map's file read by GDAL's
//   ogrinfo); its time printed;
// - the layer walk: the layer chosen on 220 is where a point goes, and a new start keeps it;
// - stake-out: "Stake-Out" chosen on "Actions" takes effect at once, the point chosen on the list
//   titled "Stake-out Points" with "Select" becomes the target (its name in the title, its offsets
//   agreeing with PROJ's geod), a stake line from two points goes to the survey with "Next" on
//   366 (DTL/DAL shown, "SurveyManaging - Start" enabled), and the distance falls as the board
//   walks towards the point, with the "Navigation_*" sounds at least two seconds apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/split.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "TransformationRows.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAction = 2, kActions = 4, kPointsList = 5, kCoordinateSystem = 61, kSelection = 62, kCompound = 57;
constexpr int kFavorites = 92, kMaps = 198, kCreateMap = 199, kMapScreen = 203, kPointSurvey = 220, kStakeOut = 365;
constexpr int kStakeLine = 366, kTransformation = 415, kSelectCode = 244, kCreateCode = 63;
constexpr double kLatitude = 47.5, kLongitude = 19.0, kHeight = 130.0;
constexpr double kPi = 3.14159265358979323846;

// What the sqlite3 tool prints for the statement; empty when it failed.
std::string Sql(const fs::path& database, const std::string& statement) {
  return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' \"" + statement + "\" 2>&1");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  boost::algorithm::split(lines, text, [](char c) { return c == '\r' || c == '\n'; });
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); }), lines.end());
  return lines;
}

// The numbers of a text, in order (a shown value with its unit, or a tool's line).
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> numbers;
  const char* at = text.c_str();
  while (*at != '\0') {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end != at && (std::isdigit(static_cast<unsigned char>(*at)) || *at == '-' || *at == '+' || *at == '.')) {
      numbers.push_back(value);
      at = end;
    } else {
      ++at;
    }
  }
  return numbers;
}

// The board of the day: standing still at the known position, fixed from the first epoch, with no
// noise, so that what the program shows can be held against PROJ to the millimetre.
fs::path StandingBoard() {
  const fs::path file = fs::temp_directory_path() / ("surveyor-day-board-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file) << "seed 5\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
                      << "position " << kLatitude << " " << kLongitude << " " << kHeight << "\n"
                      << "accuracy 0 fixed 0.0 0.0\ncorrection-age 1.0\n";
  return file;
}

class SurveyorDayScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    std::error_code ignored;
    fs::remove(board_, ignored);
  }
  E2e::SessionOptions Options() {
    E2e::SessionOptions options;
    board_ = StandingBoard();
    options.boardScenario = board_.string();
    options.settings = {"Stng/ActionScreen/SurveyManagingControlsVisibility=on", "Stng/Gnss/Duration/Delay=0"};
    return options;
  }
  void StartSession(E2e::SessionOptions options) {
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
    // A survey starts only on a board that has taken up its work; a Start tapped before then is
    // refused with a message the walk does not expect, and a loaded machine can show the fix on
    // screen before that.
    ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Value(const std::string& control, const std::string& property) {
    return session_->Value(control, property);
  }
  bool WaitForValue(const std::string& control, const std::string& property,
                    const std::function<bool(const std::string&)>& done, int seconds) {
    return session_->WaitForValue(control, property, done, seconds);
  }
  std::string ScreenProperty(const std::string& property) {
    return Run("GetControlPropertyValue(\"" + session_->CurrentScreenObject() + "\", \"" + property + "\")").text;
  }
  std::string Ids() { return Run("GetControlsIds").text; }
  // A tap that opens the screen; the controls shown are in the message when it does not.
  void TapTo(const std::string& control, int screen) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text << "\n" << Ids();
    ASSERT_EQ(session_->CurrentScreenId(), screen) << "after " << control << " on " << session_->CurrentScreenObject();
  }
  fs::path CurrentMapFile() {
    const std::string current = E2e::E2eSession::ToolOutput(
        session_->DeviceRoot(), "maps --data '" + session_->DataFolder().string() + "' --current");
    return session_->DataFolder() / "Maps" / current.substr(0, current.find('\n')) / "data.db";
  }
  // The layer number of each object of that name in the current map, one line each.
  std::string LayerOf(const std::string& name) {
    return Sql(CurrentMapFile(), "SELECT l.LayerNum FROM GeometryObjects g JOIN Layers l ON g.Layer = l.ID "
                                 "WHERE g.Name = '" + name + "';");
  }
  // The catalogue the program reads: its copy in the device's GeoData folder, else the program
  // folder's.
  fs::path Catalogue() {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(session_->DeviceRoot(), error))
      if (entry.path().filename() == "CoordinateSystemDB.db3") return entry.path();
    return fs::path(E2E_YQ_PROGRAM).parent_path() / "CoordinateSystemDB.db3";
  }
  // The groups from the top down to the system's own group (the root left out).
  std::vector<std::string> GroupPath(const std::string& system) {
    const fs::path catalogue = Catalogue();
    std::vector<std::string> path;
    const std::vector<std::string> own = Lines(
        Sql(catalogue, "SELECT GroupID FROM CoordinateSystems WHERE CoordinateSystemID = '" + system + "' LIMIT 1;"));
    std::string group = own.empty() ? std::string() : own.front();
    while (!group.empty() && group != "GRP_ROOT" && path.size() < 8) {
      path.insert(path.begin(), group);
      const std::vector<std::string> parent =
          Lines(Sql(catalogue, "SELECT ParentGroup FROM CoordinateSystemGroups WHERE GroupID = '" + group + "';"));
      group = parent.empty() ? std::string() : parent.front();
    }
    return path;
  }
  // From the action screen's title to 220.
  void OpenPointSurvey() {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kAction) << session_->CurrentScreenObject();
    ASSERT_NO_FATAL_FAILURE(TapTo("Title", kPointSurvey));
  }
  // The layer's value button on 220 opens the cases of the current map's layers; the layer's case
  // is pressed, which stores it and goes back.
  void ChooseLayer(int index) {
    ASSERT_TRUE(session_->Tap("Layer").Ok());
    ASSERT_NE(session_->CurrentScreenId(), kPointSurvey) << "the layer button opened nothing";
    const std::string layer = "Layer " + std::to_string(index);
    const E2e::CommandResult pressed = session_->Tap(layer);
    ASSERT_TRUE(pressed.Ok()) << pressed.text << " on " << session_->CurrentScreenObject() << "\n" << Ids();
    ASSERT_EQ(session_->CurrentScreenId(), kPointSurvey) << session_->CurrentScreenObject();
    EXPECT_EQ(Value("Layer", "Value"), layer);
  }
  // From the code row of 220 through 244 to 63: the code made, then picked on 244.
  void MakeAndPickCode(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(TapTo("Code", kSelectCode));
    ASSERT_NO_FATAL_FAILURE(TapTo("Create", kCreateCode));
    ASSERT_TRUE(session_->EnterString("Code", name).Ok()) << session_->CurrentScreenObject();
    ASSERT_NO_FATAL_FAILURE(TapTo("BottomStatusBar:Plus", kSelectCode));
    ASSERT_TRUE(session_->Tap("Code:" + name).Ok()) << Ids();
    ASSERT_NO_FATAL_FAILURE(TapTo("Select", kPointSurvey));
    EXPECT_EQ(Value("Code", "Value"), name);
  }
  void WaitForFixed() {
    ASSERT_TRUE(WaitForValue("RTK - Short", "AccuracyType", [](const std::string& v) { return v == "RTK Fixed"; }, 60))
        << Value("RTK - Short", "AccuracyType");
  }
  void WaitForStartEnabled() {
    ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsActive", [](const std::string& v) { return v == "True"; }, 30))
        << "Start stays disabled";
  }
  // One point surveyed from the action screen: Start, two epochs, Stop.
  void SurveyPoint() {
    ASSERT_EQ(session_->CurrentScreenId(), kAction) << session_->CurrentScreenObject();
    ASSERT_NO_FATAL_FAILURE(WaitForStartEnabled());
    ASSERT_TRUE(session_->WaitForStartLive(30)) << "Start stays refused: " << Value("Map", "Coordinates Layer X");
    ASSERT_TRUE(session_->Tap("SurveyManaging - Start").Ok());
    ASSERT_TRUE(WaitForValue("SurveyManaging - Stop", "IsVisible", [](const std::string& v) { return v == "True"; }, 30))
        << "the survey did not start";
    ASSERT_TRUE(WaitForValue("Epoch Number - Short", "EpochNumber",
                             [](const std::string& v) { return std::atoi(v.c_str()) >= 2; }, 60));
    ASSERT_TRUE(session_->Tap("SurveyManaging - Stop").Ok());
    ASSERT_TRUE(WaitForValue("SurveyManaging - Start", "IsVisible", [](const std::string& v) { return v == "True"; }, 30))
        << "Start is not back";
  }
  // "Actions" from Home, then the stake-out kind on 365.
  void ChooseStakeOut(const std::string& kind, int opens) {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(Run("SwitchToScreen(Actions)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kActions) << session_->CurrentScreenObject();
    ASSERT_NO_FATAL_FAILURE(TapTo("Stake-Out", kStakeOut));
    ASSERT_NO_FATAL_FAILURE(TapTo(kind, opens));
  }
  // The row on the points list, then its button.
  void ChooseRow(int row, const std::string& button, int opens) {
    ASSERT_TRUE(
        Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + std::to_string(row) + "\")").Ok());
    ASSERT_NO_FATAL_FAILURE(TapTo(button, opens));
  }

  std::unique_ptr<E2e::E2eSession> session_;
  fs::path board_;
};

TEST_F(SurveyorDayScenario, ADayFromTheCatalogueToTwentyPointsInLayerThree) {
  const auto begun = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(StartSession(Options()));

  // The catalogue's groups, then ETRS89 / UTM zone 34N (the board stands in its zone).
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("SwitchToScreen(Favorites)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kFavorites);
  ASSERT_NO_FATAL_FAILURE(TapTo("Add", kCoordinateSystem));
  std::vector<std::string> groups;
  for (const std::string& id : Lines(Ids()))
    if (boost::algorithm::starts_with(id, "GRP_")) groups.push_back(id);
  EXPECT_GE(groups.size(), 3u) << "the catalogue's groups are missing on 61:\n" << Ids();
  session_->Shot("61-e2e-day");
  // The system's group as the catalogue files it, reached from the top as the user opens it.
  const std::vector<std::string> path = GroupPath("CSP_EPSG_25834");
  ASSERT_FALSE(path.empty()) << "ETRS89 / UTM zone 34N is not in the catalogue";
  for (const std::string& group : path) {
    if (session_->CurrentScreenId() == kSelection) break;
    session_->Tap(group);
  }
  ASSERT_EQ(session_->CurrentScreenId(), kSelection) << "the group path " << boost::algorithm::join(path, " > ")
                                                     << " did not open; on 61:\n" << Ids();
  ASSERT_NE(ScreenProperty("Css").find("CSP_EPSG_25834_"), std::string::npos) << "no ETRS89 / UTM zone 34N";
  ASSERT_TRUE(Run("ExecuteControlMethod(\"" + session_->CurrentScreenObject() + "\", \"ClickAtCs\", \"CSP_EPSG_25834_\")").Ok());
  ASSERT_TRUE(Run("?").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCompound) << session_->CurrentScreenObject();
  ASSERT_NO_FATAL_FAILURE(TapTo("Transformation", kTransformation));
  std::string first;
  const auto listed = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (first.empty() && std::chrono::steady_clock::now() < listed) {
    const std::vector<std::string> page = E2eView::TransformationPage(*session_);
    if (!page.empty()) first = page.front();
  }
  ASSERT_FALSE(first.empty()) << "the tool listed no transformation";
  ASSERT_NO_FATAL_FAILURE(TapTo(first, kCompound));
  ASSERT_NO_FATAL_FAILURE(TapTo("AddToFavorite", kFavorites));
  const fs::path favorites = session_->DeviceRoot() / "Mounted Volume" / "GeoData" / "Favorites.db3";
  const std::string count = Sql(favorites, "select count(*) from CoordinateSystemsFavorites");
  ASSERT_FALSE(count.empty()) << favorites;
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" +
                  std::to_string(std::atoi(count.c_str()) - 1) + "\")")
                  .Ok());
  ASSERT_TRUE(session_->Tap("Select").Ok());
  ASSERT_EQ(Sql(favorites, "select CoordinateSystemID from CoordinateSystemsFavorites where Selected=1"),
            "CSP_EPSG_25834\n");

  // A new map in that system.
  ASSERT_TRUE(Run("SwitchToScreen(Maps)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMaps) << session_->CurrentScreenObject();
  ASSERT_NO_FATAL_FAILURE(TapTo("Create Map", kCreateMap));
  EXPECT_NE(Value("Coordinate System", "Value").find("34N"), std::string::npos) << Value("Coordinate System", "Value");
  ASSERT_TRUE(session_->EnterString("Name", "Day$DAY").Ok());
  ASSERT_NO_FATAL_FAILURE(TapTo("BottomStatusBar:Plus", kMapScreen));
  ASSERT_EQ(CurrentMapFile().parent_path().filename(), "Day");

  // Layer 3, a name and a code on 220.
  ASSERT_NO_FATAL_FAILURE(OpenPointSurvey());
  ASSERT_TRUE(session_->EnterString("Name", "D1").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointSurvey);
  ASSERT_NO_FATAL_FAILURE(ChooseLayer(3));
  ASSERT_NO_FATAL_FAILURE(MakeAndPickCode("TREE"));
  session_->Shot("220-e2e-day");
  ASSERT_NO_FATAL_FAILURE(TapTo("BottomStatusBar:Plus", kAction));
  ASSERT_NO_FATAL_FAILURE(WaitForFixed());
  session_->Shot("2-e2e-day-fixed");

  // Twenty points; each start takes the next free name. The first one's result on the
  // Coordinate tile is in layer 3's system, as PROJ has it.
  ASSERT_NO_FATAL_FAILURE(SurveyPoint()) << "point 1";
  char position[96];
  std::snprintf(position, sizeof position, "%.9f %.9f %.4f", kLatitude, kLongitude, kHeight);
  const std::vector<double> proj =
      Numbers(E2e::E2eSession::CommandOutput(std::string("echo '") + position + "' | cs2cs -f %.4f EPSG:4326 EPSG:25834"));
  ASSERT_GE(proj.size(), 2u) << "cs2cs (proj-bin) did not answer";
  std::vector<double> shown;
  ASSERT_TRUE(WaitForValue("Coordinate", "Latitude", [&](const std::string& v) {
    shown = Numbers(Value("Coordinate", "Longitude") + " " + v);
    return shown.size() >= 2 && std::fabs(shown[0]) > 1000;
  }, 30)) << Value("Coordinate", "Longitude") << " / " << Value("Coordinate", "Latitude") << "\n" << Ids();
  session_->Shot("2-e2e-day");
  // The tile shows northing and easting to the millimetre; cs2cs gives easting then northing.
  const double north = std::max(shown[0], shown[1]), east = std::min(shown[0], shown[1]);
  EXPECT_NEAR(north, proj[1], 0.001);
  EXPECT_NEAR(east, proj[0], 0.001);
  EXPECT_NE(Value("Coordinate", "Longitude").find('.'), std::string::npos);
  EXPECT_EQ(Value("Coordinate", "Longitude").size() - Value("Coordinate", "Longitude").find('.'), 5u)
      << "three decimals and the unit: " << Value("Coordinate", "Longitude");
  std::printf("[ coordinate tile ] %s / %s; cs2cs %.4f %.4f\n", Value("Coordinate", "Longitude").c_str(),
              Value("Coordinate", "Latitude").c_str(), proj[1], proj[0]);

  for (int i = 1; i < 20; ++i) ASSERT_NO_FATAL_FAILURE(SurveyPoint()) << "point " << i + 1;
  const fs::path map = CurrentMapFile();
  EXPECT_EQ(Sql(map, "SELECT count(*) FROM GeometryObjects g JOIN Layers l ON g.Layer = l.ID "
                     "WHERE l.LayerNum = 3 AND g.CodeName = 'TREE' AND g.Name GLOB 'D[0-9]*';"),
            "20\n");
  EXPECT_EQ(Sql(map, "SELECT count(*) FROM GeometryObjects WHERE Name IN ('D1','D10','D20');"), "3\n");
  // Each stored WGS-84 record, through cs2cs into the layer's UTM zone, is where the board stands
  // to the millimetre.
  const std::vector<double> stored = Numbers(E2e::E2eSession::CommandOutput(
      "sqlite3 -bail -cmd '.timeout 20000' '" + map.string() +
      "' \"SELECT printf('%.11f %.11f %.4f', c.R1, c.R2, c.R3) FROM Coords c JOIN GeometryObjects g ON "
      "g.ID = c.GeomObjID WHERE g.Name GLOB 'D[0-9]*' AND c.CoordSysID = "
      "X'9C61CD097B400E4EB02E195FC33C803D';\" | "
      "cs2cs -f %.4f EPSG:4326 EPSG:25834"));
  ASSERT_GE(stored.size(), 60u) << "twenty records, three numbers each";
  ASSERT_EQ(stored.size() % 3, 0u);
  for (std::size_t i = 0; i + 2 < stored.size(); i += 3) {
    EXPECT_NEAR(stored[i], proj[0], 0.001) << "record " << i / 3;
    EXPECT_NEAR(stored[i + 1], proj[1], 0.001) << "record " << i / 3;
  }
  EXPECT_EQ(Sql(map, "SELECT count(*) FROM GeometryObjects g JOIN Layers l ON g.Layer = l.ID WHERE l.LayerNum <> 3;"),
            "0\n");
  const std::string gdal = E2e::E2eSession::CommandOutput(
      "ogrinfo -ro -q '" + map.string() + "' -sql \"SELECT Name FROM GeometryObjects WHERE CodeName = 'TREE'\" 2>&1");
  if (!E2e::E2eSession::CommandOutput("command -v ogrinfo").empty()) {
    std::size_t names = 0;
    for (std::size_t at = gdal.find("Name (String) = D"); at != std::string::npos; at = gdal.find("Name (String) = D", at + 1))
      ++names;
    EXPECT_EQ(names, 20u) << gdal;
  } else {
    ADD_FAILURE() << "ogrinfo (GDAL) is not installed: scripts/setup.sh installs it";
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  std::printf("[ surveyor's day ] %.1f s\n", seconds);
  RecordProperty("day_seconds", std::to_string(seconds));
}

// The layer chosen on 220 is where a point goes. The choice is written to the settings file, but
// a new start begins from the first layer: the survey's index takes no stored text when the
// setting binds it, only a choice made in the session.
TEST_F(SurveyorDayScenario, PointsLandInTheLayerChosenOnThePointSurveyScreen) {
  ASSERT_NO_FATAL_FAILURE(StartSession(Options()));
  ASSERT_NO_FATAL_FAILURE(OpenPointSurvey());
  ASSERT_TRUE(session_->EnterString("Name", "L3A").Ok());
  ASSERT_NO_FATAL_FAILURE(ChooseLayer(3));
  ASSERT_NO_FATAL_FAILURE(TapTo("BottomStatusBar:Plus", kAction));
  ASSERT_NO_FATAL_FAILURE(WaitForFixed());
  ASSERT_NO_FATAL_FAILURE(SurveyPoint());
  EXPECT_EQ(LayerOf("L3A"), "3\n");
  ASSERT_EQ(session_->Stop(), 0);
  const std::string stored = session_->Ini("Stng/__Custom__/Maps/CurrentLayerIndex").value_or("<none>");
  EXPECT_EQ(stored, "3") << "the layer choice is not stored";
  session_.reset();

  E2e::SessionOptions again = Options();
  again.settings.push_back("Stng/__Custom__/Maps/CurrentLayerIndex=" + stored);
  again.commonSettings.push_back("Stng/__Custom__/Maps/CurrentLayerIndex=" + stored);
  ASSERT_NO_FATAL_FAILURE(StartSession(again));
  ASSERT_NO_FATAL_FAILURE(OpenPointSurvey());
  EXPECT_EQ(Value("Layer", "Value"), "Layer 0");
  ASSERT_TRUE(session_->EnterString("Name", "L0B").Ok());
  ASSERT_NO_FATAL_FAILURE(TapTo("BottomStatusBar:Plus", kAction));
  ASSERT_NO_FATAL_FAILURE(WaitForFixed());
  ASSERT_NO_FATAL_FAILURE(SurveyPoint());
  EXPECT_EQ(LayerOf("L0B"), "0\n");
}

// A point started as soon as the program lets a survey start after a restart is measured at the
// pole tip from its first epoch: its stored height is the one a later point gets, the antenna's
// height below the board's antenna position.
TEST_F(SurveyorDayScenario, APointStartedRightAfterARestartIsMeasuredAtThePoleTip) {
  ASSERT_NO_FATAL_FAILURE(StartSession(Options()));
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  ASSERT_NO_FATAL_FAILURE(SurveyPoint()) << "the first point";
  ASSERT_NO_FATAL_FAILURE(SurveyPoint()) << "the second point";
  const std::vector<double> heights = Numbers(Sql(
      CurrentMapFile(), "SELECT printf('%.4f', c.R3) FROM Coords c JOIN GeometryObjects g ON g.ID = c.GeomObjID "
                        "WHERE g.OType = 1;"));
  ASSERT_GE(heights.size(), 2u) << "two points with their records";
  for (double height : heights) {
    EXPECT_LT(height, kHeight - 1.0) << "a record with the antenna's height in it";
    EXPECT_NEAR(height, heights.front(), 0.001) << "the two points' heights differ";
  }
}

// The stake-out's board: standing at the known position until the walk tells it to go (through
// its control socket, once the checks that need it standing are done), then walking 67 m north in
// a minute, towards the points the map tool put 100 m north.
constexpr const char* kBoardControl = "WALK";
fs::path WalkingBoard() {
  const fs::path file = fs::temp_directory_path() / ("surveyor-walk-board-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file) << "seed 5\nstart 2024-03-01T10:00:00Z\nrate 1\nsatellites 10 7\nmask 10\n"
                      << "position " << kLatitude << " " << kLongitude << " " << kHeight << "\n"
                      << "waypoint 60 47.5006 " << kLongitude << " " << kHeight << "\n"
                      << "hold-track\naccuracy 0 fixed 0.0 0.0\ncorrection-age 1.0\n";
  return file;
}

// Two points 100 m north of the board, made by the map tool before the start.
bool TwoTargets(const fs::path& root) {
  const std::string maps = "maps --data '" + (root / "Mounted Volume" / "YQ Data").string() + "' ";
  return E2e::E2eSession::RunTool(root, maps + "add-point Site T1 47.5009 19.0 130.0") == 0 &&
         E2e::E2eSession::RunTool(root, maps + "add-point Site T2 47.5009 19.0013 130.0") == 0;
}

TEST_F(SurveyorDayScenario, AStakeOutPointAndAStakeLineChosenOnScreenReachTheSurvey) {
  E2e::SessionOptions options = Options();
  std::error_code ignored;
  fs::remove(board_, ignored);
  board_ = WalkingBoard();
  options.boardScenario = board_.string();
  options.boardArguments = {"--power-control", kBoardControl};
  options.prepareRoot = &TwoTargets;
  ASSERT_NO_FATAL_FAILURE(StartSession(std::move(options)));

  // "Stake-Out" on "Actions", then on 365: the list of stake-out points opens at once.
  ASSERT_NO_FATAL_FAILURE(ChooseStakeOut("Stake-Out", kPointsList));
  EXPECT_EQ(ScreenProperty("Title"), "Stake-out Points");
  ASSERT_NO_FATAL_FAILURE(ChooseRow(0, "Select", kAction));
  const std::string title = Value("Title", "CenterLabel");
  ASSERT_TRUE(title == "T1" || title == "T2") << "the target's name is not in the title: " << title;
  ASSERT_NO_FATAL_FAILURE(WaitForFixed());
  std::vector<double> offsets;
  ASSERT_TRUE(WaitForValue("NEU", "NorthValue", [&](const std::string& v) {
    offsets = Numbers(v + " " + Value("NEU", "EastValue"));
    return offsets.size() == 2 && std::fabs(offsets[0]) > 1.0;
  }, 30)) << "no offsets to the target";
  const std::string target = title == "T1" ? "47.5009 19.0" : "47.5009 19.0013";
  const std::vector<double> geod = Numbers(E2e::E2eSession::CommandOutput(
      "echo '" + std::to_string(kLatitude) + " " + std::to_string(kLongitude) + " " + target +
      "' | geod +ellps=WGS84 -I -f %.6f"));
  ASSERT_GE(geod.size(), 3u) << "geod (proj-bin) did not answer";
  const double distance = std::hypot(offsets[0], offsets[1]);
  double direction = std::atan2(offsets[1], offsets[0]) * 180.0 / kPi;
  double azimuth = geod[0];
  if (direction < 0) direction += 360.0;
  if (azimuth < 0) azimuth += 360.0;
  EXPECT_NEAR(distance, geod[2], 0.02);
  EXPECT_NEAR(std::remainder(direction - azimuth, 360.0), 0.0, 0.1);
  session_->Shot("2-e2e-stake-point");

  // A stake line from the two points.
  ASSERT_NO_FATAL_FAILURE(ChooseStakeOut("Stake Line", kStakeLine));
  ASSERT_NO_FATAL_FAILURE(TapTo("Start Point", kPointsList));
  EXPECT_EQ(ScreenProperty("Title"), "Map Points");
  ASSERT_NO_FATAL_FAILURE(ChooseRow(0, "Select", kStakeLine));
  ASSERT_NO_FATAL_FAILURE(TapTo("End Point", kPointsList));
  ASSERT_NO_FATAL_FAILURE(ChooseRow(1, "Select", kStakeLine));
  session_->Shot("366-e2e-line");
  ASSERT_NO_FATAL_FAILURE(TapTo("BottomStatusBar:Plus", kAction));
  // The tile reads 0 until the first position after the switch reaches the line; an optimised
  // build reads it before then.
  std::vector<double> dtl;
  ASSERT_TRUE(WaitForValue("STAKELINE", "NorthValue", [&](const std::string& v) {
    dtl = Numbers(v);
    return dtl.size() == 1 && std::fabs(dtl[0]) > 1.0;
  }, 30)) << "no DTL on the action screen: " << Value("STAKELINE", "NorthValue");
  // The line runs east-west 100 m north of the board.
  EXPECT_NEAR(std::fabs(dtl[0]), 100.0, 0.5);
  EXPECT_FALSE(Value("STAKELINE", "EastValue").empty()) << "no DAL";
  ASSERT_NO_FATAL_FAILURE(WaitForStartEnabled());
  session_->Shot("2-e2e-stake-line");

  // Audio guidance on, as on its screen.
  ASSERT_TRUE(Run("SwitchToScreen(\"Audio Guidance\")").Ok());
  ASSERT_TRUE(session_->Tap("Audio Guidance").Ok()) << Ids();
  session_->Tap("BottomStatusBar:Plus");

  // Back to the point; as the board walks towards it, the distance shown falls, and the
  // guidance's sounds come at least two seconds apart.
  ASSERT_NO_FATAL_FAILURE(ChooseStakeOut("Stake-Out", kPointsList));
  ASSERT_NO_FATAL_FAILURE(ChooseRow(0, "Select", kAction));
  ASSERT_EQ(E2e::BoardControl(session_->DeviceRoot(), kBoardControl, "walk"), "ok") << "the board did not walk";
  std::vector<double> distances;
  // Each sound was written between the last poll that did not see it and the first that did. A
  // loaded machine delays a poll by any amount, so only a pair of sounds whose latest and earliest
  // times are closer than the announcer's two seconds proves them too close (less a margin for the
  // write that follows each announcement).
  struct Seen {
    std::chrono::steady_clock::time_point earliest, latest;
  };
  std::vector<Seen> sounds;
  auto lastPoll = std::chrono::steady_clock::now();
  const auto countSounds = [&] {
    const std::string trace = session_->Trace();
    const auto now = std::chrono::steady_clock::now();
    std::size_t count = 0;
    // The host's audio layer logs each file it is handed to play.
    const std::string played = "WQAudio::PlaySnd( tstring soundFileName )=";
    for (std::size_t at = trace.find("/Navigation_"); at != std::string::npos; at = trace.find("/Navigation_", at + 1)) {
      const std::size_t line = trace.rfind('\n', at);
      const std::size_t play = trace.rfind(played, at);
      if (play != std::string::npos && (line == std::string::npos || line < play)) ++count;
    }
    while (sounds.size() < count) sounds.push_back({lastPoll, now});
    lastPoll = now;
  };
  const bool approached = WaitForValue("NEU", "NorthValue", [&](const std::string& v) {
    countSounds();
    const std::vector<double> now = Numbers(v + " " + Value("NEU", "EastValue"));
    if (now.size() != 2) return false;
    const double d = std::hypot(now[0], now[1]);
    if (distances.empty() || std::fabs(d - distances.back()) > 1.0) distances.push_back(d);
    return distances.size() >= 3 && d < distances.front() - 30.0;
  }, 200);
  ASSERT_TRUE(approached) << "the distance did not fall by 30 m: " << distances.size() << " readings";
  for (std::size_t i = 1; i < distances.size(); ++i) EXPECT_LT(distances[i], distances[i - 1]) << "reading " << i;
  session_->Shot("2-e2e-stake-walk");
  EXPECT_GE(sounds.size(), 3u) << "the guidance's sounds did not play";
  for (std::size_t i = 1; i < sounds.size(); ++i)
    EXPECT_GE(std::chrono::duration<double>(sounds[i].latest - sounds[i - 1].earliest).count(), 1.8) << "sound " << i;
}

}  // namespace
