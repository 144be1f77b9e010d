// Points on the map through the remote-control host: a map of three surveyed points made by the
// map tool, "P2" chosen in the points list and opened from the map with the action key, renamed
// on the edit point screen and moved 3 m north and 4 m east; back on the map the database holds
// "P2x" 5 m from where P2 was, on a bearing of 53.13 degrees (PROJ's geod measures it). Home
// "Draw" then opens the drawing menu: its arranging joins the three points by name into a
// polyline with members 0, 1, 2, "A Single Point" stores their mean from 188, "Point" stores the
// map's position from 189 with no antenna recorded, and its polygon entry starts a polyline on 192, whose first vertex
// comes from 190 and whose second lies 3 m north and 4 m east of it from 191; the map view's
// background row opens the background maps, where "None" is chosen; Home "Locks"
// locks the function buttons, and the map key opens the map no more.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMapScreen = 203;
constexpr int kPointsList = 5;
constexpr int kEditPoint = 195;
constexpr int kMovePoint = 197;
constexpr int kDrawMenu = 194;
constexpr int kPolygon = 192;
constexpr int kArrange = 193;
constexpr int kAveragePoint = 188;
constexpr int kAddPoint = 189;
constexpr int kAddAbsolutePoint = 190;
constexpr int kRelativePoint = 191;
constexpr int kLocks = 182;
constexpr int kMapView = 206;
constexpr int kBackgroundMaps = 15;
constexpr int kPointData = 444;
constexpr int kActionScreen = 2;

std::string Query(const fs::path& database, const std::string& sql) {
  return E2e::E2eSession::CommandOutput("sqlite3 -cmd '.timeout 20000' '" + database.string() + "' \"" + sql + "\"");
}

// A storage card with two background maps and a file that is none.
bool MakeCardMaps(const fs::path& root) {
  const fs::path folder = root / "Storage Card" / "YQ Data" / "BackgroundMaps";
  std::error_code error;
  fs::create_directories(folder, error);
  for (const char* name : {"a.sqlitedb", "b.sqlitedb", "x.txt"}) std::ofstream(folder / name) << "tiles";
  return !error;
}

class MapPointsScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  // `more` prepares the device root further once the map is made.
  void StartWithPoints(std::function<bool(const fs::path&)> more = {}) {
    E2e::SessionOptions options;
    options.storageCard = true;
    options.prepareRoot = [more](const fs::path& root) {
      const std::string maps = "maps --data '" + (root / "Mounted Volume" / "YQ Data").string() + "' ";
      return E2e::E2eSession::RunTool(root, maps + "add-point Pts P1 52.1 15.2 100") == 0 &&
             E2e::E2eSession::RunTool(root, maps + "add-point Pts P2 52.1001 15.2001 101") == 0 &&
             E2e::E2eSession::RunTool(root, maps + "add-point Pts P3 52.1002 15.2002 102") == 0 &&
             E2e::E2eSession::RunTool(root, maps + "layer-cs Pts 0 CSG_WGS_84 geodetic") == 0 && MakeCardMaps(root) &&
             (!more || more(root));
    };
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  fs::path Database() const { return session_->DataFolder() / "Maps" / "Pts" / "data.db"; }
  // P2 chosen in the points list, shown on the map, opened with the action key.
  void EditTheSecondPoint() {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(session_->Tap("Points").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kPointsList) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"1\")").Ok());
    ASSERT_TRUE(session_->Tap("To Map").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kMapScreen);
    ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kEditPoint) << session_->CurrentScreenObject();
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(MapPointsScenario, APointChosenOnTheMapIsRenamedAndMoved) {
  StartWithPoints();
  const std::string before =
      Query(Database(), "SELECT printf('%.9f %.9f', c.R1, c.R2) FROM Coords c JOIN GeometryObjects g ON "
                        "c.GeomObjID = g.ID WHERE g.Name = 'P2'");
  ASSERT_FALSE(before.empty());

  ASSERT_NO_FATAL_FAILURE(EditTheSecondPoint());
  EXPECT_EQ(session_->Value("Name", "Value"), "P2");
  ASSERT_TRUE(session_->EnterString("Name", "P2x").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kEditPoint);
  ASSERT_TRUE(session_->Tap("Move Point").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMovePoint) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->EnterString("North", "3").Ok());
  ASSERT_TRUE(session_->EnterString("East", "4").Ok());
  EXPECT_EQ(session_->Value("Hor. Distance", "Value").rfind("5", 0), 0u) << session_->Value("Hor. Distance", "Value");
  EXPECT_FALSE(session_->Shot("197-north3-east4-e2e").empty());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Move";
  ASSERT_EQ(session_->CurrentScreenId(), kEditPoint);
  EXPECT_FALSE(session_->Shot("195-moved-e2e").empty());
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);

  EXPECT_EQ(Query(Database(), "SELECT count(*) FROM GeometryObjects WHERE Name IN ('P2', 'P2x')"), "1\n");
  const std::string after =
      Query(Database(), "SELECT printf('%.9f %.9f', c.R1, c.R2) FROM Coords c JOIN GeometryObjects g ON "
                        "c.GeomObjID = g.ID WHERE g.Name = 'P2x'");
  ASSERT_FALSE(after.empty()) << "P2 is stored as P2x";
  std::istringstream from(before);
  std::istringstream to(after);
  std::string lat1, lon1, lat2, lon2;
  from >> lat1 >> lon1;
  to >> lat2 >> lon2;
  const std::string measured = E2e::E2eSession::CommandOutput("echo " + lat1 + " " + lon1 + " " + lat2 + " " + lon2 +
                                                              " | geod +ellps=WGS84 -I -f %.4f +units=m");
  std::istringstream fields(measured);
  double azimuth = 0, back = 0, distance = 0;
  ASSERT_TRUE(fields >> azimuth >> back >> distance) << measured;
  EXPECT_NEAR(distance, 5.0, 0.02) << measured << before << after
                                    << Query(Database(), "SELECT hex(CoordSysID), CoordsType, R1, R2 FROM Coords")
                                    << Query(Database(), "SELECT hex(ID), Name, Type FROM CoordSys")
                                    << Query(Database(), "SELECT LayerNum, hex(CoordSysID) FROM Layers");
  EXPECT_NEAR(azimuth, 53.13, 0.2) << measured;

  // Home "Draw", "Arrange Points": the layer's three points joined by name into a polyline.
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Draw").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kDrawMenu) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Arrange Points").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kArrange) << session_->CurrentScreenObject();
  EXPECT_FALSE(session_->Shot("193-arrange-e2e").empty());
  ASSERT_TRUE(session_->Tap("Connect Polyline Alphabetical").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  EXPECT_EQ(Query(Database(), "SELECT group_concat(p.Name || ':' || s.ObjNum, ' ') FROM (SELECT * FROM ObjectSets "
                              "ORDER BY ObjNum) s JOIN GeometryObjects l ON l.ID = s.SetID JOIN GeometryObjects p "
                              "ON p.ID = s.ObjID WHERE l.OType = 5"),
            "P1:0 P2x:1 P3:2\n");

  // "A Single Point": the mean of the layer's three points on 188, created there.
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Draw").Ok());
  ASSERT_TRUE(session_->Tap("Arrange Points").Ok());
  ASSERT_TRUE(session_->Tap("A Single Point").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAveragePoint) << session_->CurrentScreenObject();
  EXPECT_FALSE(session_->Shot("188-mean-e2e").empty());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  const std::string points = "SELECT count(*) FROM GeometryObjects WHERE OType = 1";
  EXPECT_EQ(Query(Database(), points), "4\n");
  // The three latitudes are 52.1, 52.1001 + 3 m and 52.1002: the new point is their mean, made
  // from the record 188 showed, not from the add-point screen's source.
  const std::string newest = "SELECT g.rowid FROM GeometryObjects g WHERE g.OType = 1 ORDER BY g.rowid DESC LIMIT 1";
  const std::string latitudes = "SELECT c.R1 FROM Coords c JOIN GeometryObjects g ON g.ID = c.GeomObjID WHERE g.OType = 1";
  const double mean = std::stod(Query(Database(), latitudes + " AND g.rowid = (" + newest + ")"));
  const double expected = std::stod(Query(Database(), "SELECT avg(R1) FROM (" + latitudes + " AND g.rowid <> (" + newest + "))"));
  EXPECT_GT(mean, 52.1);
  EXPECT_LT(mean, 52.1002);
  EXPECT_NEAR(mean, expected, 1e-9);

  // Home "Draw", "Point": a point at the map's position, created on 189.
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Draw").Ok());
  ASSERT_TRUE(session_->Tap("Point").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAddPoint) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Take Current Map Value").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kAddPoint) << "only the source changes";
  EXPECT_FALSE(session_->Shot("189-map-value-e2e").empty());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  EXPECT_EQ(Query(Database(), points), "5\n");
  // A position taken off the map was never measured through the antenna: none is recorded.
  EXPECT_EQ(Query(Database(), "SELECT c.AntID || '|' || c.AntHeight || '|' || c.AntHeightMode FROM Coords c JOIN "
                              "GeometryObjects g ON g.ID = c.GeomObjID WHERE g.OType = 1 ORDER BY g.rowid DESC LIMIT 1"),
            "|0.0|0\n");

  // Home "Draw": the drawing menu, and a polyline started for the polygon screen.
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Draw").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kDrawMenu) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Polygon/Polyline").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPolygon) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Point Order", "Value"), "1");
  EXPECT_FALSE(session_->Shot("192-started-e2e").empty());

  // The first vertex at the map's position from 190, the second 3 m north and 4 m east of it
  // from 191: PROJ's geod measures 5 m on 53.13 degrees between the two stored vertices.
  ASSERT_TRUE(session_->Tap("Add Point Absolute").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kAddAbsolutePoint) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Polygon/Polyline\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPolygon) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Point Order", "Value"), "2");
  ASSERT_TRUE(session_->Tap("Add Point Relative").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kRelativePoint) << session_->CurrentScreenObject();
  EXPECT_FALSE(session_->Value("Relative to", "Value").empty()) << "the drawing's last vertex";
  ASSERT_TRUE(session_->EnterString("North", "3").Ok());
  ASSERT_TRUE(session_->EnterString("East", "4").Ok());
  ASSERT_TRUE(session_->EnterString("Up", "0").Ok());
  EXPECT_EQ(session_->Value("Hor. Distance", "Value").rfind("5", 0), 0u) << session_->Value("Hor. Distance", "Value");
  EXPECT_FALSE(session_->Shot("191-north3-east4-e2e").empty());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  const std::string vertices =
      Query(Database(), "SELECT printf('%.9f %.9f', c.R1, c.R2) FROM Coords c JOIN GeometryObjects g ON "
                        "c.GeomObjID = g.ID WHERE g.OType = 1 ORDER BY g.rowid DESC LIMIT 2");
  std::istringstream stored(vertices);
  double secondLat = 0, secondLon = 0, firstLat = 0, firstLon = 0;
  ASSERT_TRUE(stored >> secondLat >> secondLon >> firstLat >> firstLon) << vertices;
  std::ostringstream pair;
  pair.precision(12);
  pair << firstLat << ' ' << firstLon << ' ' << secondLat << ' ' << secondLon;
  const std::string legs =
      E2e::E2eSession::CommandOutput("echo '" + pair.str() + "' | geod +ellps=WGS84 -I -f %.4f +units=m");
  double legAzimuth = 0, legBack = 0, legDistance = 0;
  std::istringstream(legs) >> legAzimuth >> legBack >> legDistance;
  EXPECT_NEAR(legDistance, 5.0, 0.01) << legs << vertices;
  EXPECT_NEAR(legAzimuth, 53.13, 0.2) << legs;

  // The map view's background row opens the background maps: "None", then the card's two maps
  // ("x.txt" is none) in the order the folder lists them, each row its entry with the card's
  // folder in front; "b.sqlitedb" chosen there comes back as the view's background, and "None"
  // chosen next hides it again.
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Map View\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapView) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Background Map").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kBackgroundMaps) << session_->CurrentScreenObject();
  EXPECT_FALSE(session_->Shot("15-card-e2e").empty());
  const std::string rows = session_->Value("TablePanel", "Text");
  const std::size_t a = rows.find("a.sqlitedb"), b = rows.find("b.sqlitedb");
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos) << rows;
  const std::string bRow = b < a ? "1" : "2";
  ASSERT_TRUE(session_->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + bRow + "\")").Ok());
  ASSERT_TRUE(session_->Tap("Select").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapView) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Background Map", "Value"), "b") << "the view shows the file's base name";
  ASSERT_TRUE(session_->Tap("Background Map").Ok());
  ASSERT_TRUE(session_->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"0\")").Ok());
  ASSERT_TRUE(session_->Tap("Select").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapView) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Background Map", "Value"), "None");

  // Home "Locks": with the function buttons locked the map key no longer opens the map.
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Locks").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kLocks) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Lock Fn Buttons on the Top").Ok());
  EXPECT_FALSE(session_->Shot("182-locked-e2e").empty());
  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kLocks) << "the map key is locked";
}

// A voice note of P2 as the survey's recorder leaves one: a resource row in the map and in the
// maps' index of objects, the file in the media folder.
bool AttachVoiceNote(const fs::path& root) {
  const fs::path data = root / "Mounted Volume" / "YQ Data";
  const fs::path note = data / "Media" / "p2-note.wav";
  std::error_code error;
  fs::create_directories(note.parent_path(), error);
  if (std::system(("sox -q -n -r 16000 -c 1 '" + note.string() + "' synth 0.5 sine 300").c_str()) != 0) return false;
  const std::string id = "X'5E1C0DE0A1B2C3D4E5F60718293A4B5C'";
  const std::string map = Query(data / "Maps" / "Pts" / "data.db",
                                "INSERT INTO Resources VALUES (" + id + ", 'p2-note.wav', 10, 60000.0, "
                                "(SELECT ID FROM GeometryObjects WHERE Name = 'P2'), 1, 0, '" + note.string() + "')");
  const std::string index = Query(data / "Maps" / "GenMapsData.db3",
                                  "INSERT INTO Objects VALUES (" + id + ", (SELECT ID FROM Maps WHERE Name = 'Pts'), "
                                  "'p2-note.wav', 10, 60000.0, NULL)");
  return map.empty() && index.empty();
}

// The edit point screen's commands that reach outside the map: "Listen Audio" on the point's data
// plays its voice note through the device's audio, and "Survey Again" makes the point survey
// measure the point once more from the action screen, under its name.
TEST_F(MapPointsScenario, APointsVoiceNoteIsPlayedAndThePointIsSurveyedAgain) {
  StartWithPoints(&AttachVoiceNote);
  ASSERT_NO_FATAL_FAILURE(EditTheSecondPoint());
  ASSERT_EQ(session_->Value("Name", "Value"), "P2");

  ASSERT_TRUE(session_->Tap("View Data").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointData) << session_->CurrentScreenObject();
  EXPECT_FALSE(session_->Shot("444-voice-note-e2e").empty());
  ASSERT_TRUE(session_->Tap("Listen Audio").Ok());
  EXPECT_TRUE(session_->WaitForTrace("WQAudio::PlaySnd( tstring soundFileName )=", 10000))
      << "the note was not played";
  EXPECT_NE(session_->Trace().find("p2-note.wav"), std::string::npos);

  ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen);
  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kEditPoint) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Survey Again").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kActionScreen) << "the point is measured again from the action screen";
  EXPECT_TRUE(session_->WaitForValue("Title", "CenterLabel", [](const std::string& v) { return v == "P2"; }, 10))
      << session_->Value("Title", "CenterLabel");
}

}  // namespace
