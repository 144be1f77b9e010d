// Editing the hydro-guidance task through the remote-control host, with the simulated vessel and
// the survey action type "Guidance": from the guidance view through "Task Options" to the task
// editor; a track from a line file (made by GDAL's ogr2ogr from GeoJSON before the program
// starts), three special points from a point file, a snake through them, the track deleted
// again; the task saved and read back with ogrinfo.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHydroGuidance = 127, kAddSpecialPoint = 131, kAddTrack = 132, kEditTask = 138, kEditCurve = 139,
              kCurvesInFile = 140, kCurveFiles = 141, kPointsInFile = 146, kCurvesToEdit = 154, kMakeSnake = 157,
              kTaskOptions = 167, kSnakePoint1 = 143;

// A map whose layers are in UTM zone 33N, so the survey's grid is a plane in metres.
const char kMapName[] = "HarbourSite";
const char kUtmBlob[] = "X'C1C0A1B2C3D4E5F60718293A4B5C6D7E'";
const char kUtmTransform[] =
    "<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    "PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.26179938779914941\" "
    "PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    "PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    "PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

bool Sql(const fs::path& database, const std::string& statements) {
  const fs::path script = database.parent_path() / "e2e-hydro.sql";
  std::ofstream(script) << statements;
  return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' < '" + script.string() + "' 2>&1")
      .empty();
}

bool MakeUtmMap(const fs::path& root) {
  const fs::path data = root / "Mounted Volume" / "YQ Data";
  if (E2e::E2eSession::RunTool(root, "maps --data '" + data.string() + "' add-point " + kMapName + " Start 50 15 100") != 0)
    return false;
  const std::string system = std::string("INSERT INTO CoordSystems(ID, Name, Sys, Zone, VSys, VZone, CoordSysType, ") +
                             "CTime, Transform) VALUES(" + kUtmBlob + ", 'UTM 33N', 'CSP_UTM', '33N', '', '', 3, 0, '" +
                             kUtmTransform + "');\n";
  return Sql(data / "Maps" / kMapName / "data.db", system + "UPDATE Layers SET CoordSysID = " + kUtmBlob + ";\n") &&
         Sql(data / "Maps" / "GenMapsData.db3", system);
}

bool MakeShapefile(const fs::path& folder, const std::string& name, const std::string& features) {
  const fs::path json = folder / (name + ".geojson");
  std::ofstream(json) << R"({"type":"FeatureCollection","features":[)" << features << "]}";
  const std::string command = "ogr2ogr -f 'ESRI Shapefile' '" + (folder / (name + ".shp")).string() + "' '" +
                              json.string() + "' 2>&1";
  const bool made = E2e::E2eSession::CommandOutput(command).empty() && fs::exists(folder / (name + ".shx"));
  fs::remove(json);
  return made;
}

// "Guidance/quay" holds one named line, "Guidance/Marks/marks" three named points some 20 m apart.
bool MakeGuidanceFiles(const fs::path& root) {
  const fs::path guidance = root / "Mounted Volume" / "YQ Data" / "Guidance";
  fs::create_directories(guidance / "Marks");
  const std::string line =
      R"({"type":"Feature","properties":{"NAME":"Quay"},"geometry":{"type":"LineString","coordinates":[[15.0,50.0],[15.0005,50.0008],[15.001,50.0012]]}})";
  std::string points;
  const char* const marks[][3] = {{"M1", "15.0", "50.0"}, {"M2", "15.0", "50.0004"}, {"M3", "15.0003", "50.0004"}};
  for (const auto& mark : marks) {
    if (!points.empty()) points += ",";
    points += std::string(R"({"type":"Feature","properties":{"NAME":")") + mark[0] +
              R"("},"geometry":{"type":"Point","coordinates":[)" + mark[1] + "," + mark[2] + "]}}";
  }
  return MakeUtmMap(root) && MakeShapefile(guidance, "quay", line) && MakeShapefile(guidance / "Marks", "marks", points);
}

class HydroTaskEditingScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  int Screen() { return session_->CurrentScreenId(); }
  // A property as its text: the session answers ("text").
  static std::string Unquoted(const std::string& value) {
    if (value.size() >= 4 && value.compare(0, 2, "(\"") == 0 && value.compare(value.size() - 2, 2, "\")") == 0)
      return value.substr(2, value.size() - 4);
    return value;
  }
  // The list's rows once it has listed them (behind its wait message).
  std::string Rows() {
    session_->WaitForValue("TablePanel", "Text", [](const std::string& v) { return !Unquoted(v).empty(); }, 20);
    return Unquoted(session_->Value("TablePanel", "Text"));
  }
  void PickRow(int row) {
    Rows();
    ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + std::to_string(row) + "\")").Ok());
  }
  // The row that shows `text`, counted from 0; -1 when none.
  int RowOf(const std::string& text) {
    const std::string rows = "," + Rows() + ",";
    const std::string::size_type at = rows.find(text);
    if (at == std::string::npos) return -1;
    int row = 0;
    for (std::string::size_type i = 0; i < at; ++i) row += rows.compare(i, 3, ",\r\n") == 0 ? 1 : 0;
    return row;
  }
  // 130 and 131 share the title "Add Special Point", which is what the session reads back.
  bool AddPointMenu() { return Screen() == kAddSpecialPoint || Screen() == kAddSpecialPoint - 1; }
  void Back() { ASSERT_TRUE(session_->Tap("BottomStatusBar:Minus").Ok()); }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(HydroTaskEditingScenario, ATrackFromAFileASnakeFromPointsTheTrackDeletedAndTheTaskSaved) {
  if (E2e::E2eSession::CommandOutput("command -v ogr2ogr").empty()) GTEST_SKIP() << "GDAL's ogr2ogr is not installed";
  E2e::SessionOptions options;
  options.settings = {"Stng/Survey/Actions/ActionType=Guidance", "Stng/Guidance/Tractor/UseSimulator=on"};
  options.prepareRoot = &MakeGuidanceFiles;
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);

  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(FN)").Ok());
  if (Screen() != kHydroGuidance && !Run("SwitchToScreen(\"Hydro Guidance\")").Ok())
    GTEST_SKIP() << "this build has no hydro-guidance screen to start from";
  ASSERT_EQ(Screen(), kHydroGuidance) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Task Options").Ok());
  ASSERT_EQ(Screen(), kTaskOptions) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Edit task").Ok());
  ASSERT_EQ(Screen(), kEditTask) << session_->CurrentScreenObject();

  // A track from the line file.
  ASSERT_TRUE(session_->Tap("Add Track").Ok());
  ASSERT_EQ(Screen(), kAddTrack);
  ASSERT_TRUE(session_->Tap("Load From file").Ok());
  ASSERT_EQ(Screen(), kCurveFiles);
  const int quay = RowOf("quay");
  ASSERT_GE(quay, 0) << Rows();
  PickRow(quay);
  ASSERT_TRUE(session_->Tap("Select").Ok());
  ASSERT_EQ(Screen(), kCurvesInFile);
  ASSERT_EQ(Rows(), "Quay");
  PickRow(0);
  ASSERT_TRUE(session_->Tap("Select").Ok());
  ASSERT_EQ(Screen(), kAddTrack) << session_->CurrentScreenObject();
  Back();
  ASSERT_EQ(Screen(), kEditTask);

  // Three special points from the point file, one at a time.
  for (int mark = 0; mark < 3; ++mark) {
    ASSERT_TRUE(session_->Tap("Add Special Point").Ok());
    ASSERT_TRUE(AddPointMenu()) << Screen();
    ASSERT_TRUE(session_->Tap("Load From file").Ok());
    ASSERT_EQ(Screen(), kCurveFiles);
    PickRow(RowOf("[Marks]"));
    ASSERT_TRUE(session_->Tap("Select").Ok());
    ASSERT_EQ(Screen(), kCurveFiles);
    PickRow(RowOf("marks"));
    ASSERT_TRUE(session_->Tap("Select").Ok());
    ASSERT_EQ(Screen(), kPointsInFile);
    PickRow(mark);
    ASSERT_TRUE(session_->Tap("Select").Ok());
    ASSERT_TRUE(AddPointMenu()) << session_->CurrentScreenObject();
    Back();
    ASSERT_EQ(Screen(), kEditTask);
  }

  // The snake through them, step 3 m.
  ASSERT_TRUE(session_->Tap("Add Snake").Ok());
  ASSERT_EQ(Screen(), kMakeSnake);
  for (int point = 0; point < 3; ++point) {
    ASSERT_TRUE(session_->Tap("ChangePoint" + std::to_string(point + 1)).Ok());
    ASSERT_EQ(Screen(), kSnakePoint1 + point);
    PickRow(point);
    ASSERT_TRUE(session_->Tap("Select").Ok());
    ASSERT_EQ(Screen(), kMakeSnake);
  }
  session_->Shot("157-e2e-points");
  ASSERT_TRUE(session_->Tap("Make Snake").Ok());
  ASSERT_EQ(Screen(), kHydroGuidance) << session_->CurrentScreenObject();
  session_->Shot("127-e2e-task");

  // The snake is in the list; the track is deleted from the curve editor.
  ASSERT_TRUE(session_->Tap("Task Options").Ok());
  ASSERT_TRUE(session_->Tap("Edit task").Ok());
  ASSERT_TRUE(session_->Tap("Edit Snakes").Ok());
  EXPECT_EQ(Rows(), "Snake 0");
  Back();
  ASSERT_TRUE(session_->Tap("Edit Tracks").Ok());
  ASSERT_EQ(Screen(), kCurvesToEdit);
  ASSERT_EQ(Rows(), "Quay");
  PickRow(0);
  ASSERT_TRUE(session_->Tap("Edit").Ok());
  ASSERT_EQ(Screen(), kEditCurve);
  EXPECT_EQ(session_->Value(session_->CurrentScreenObject(), "Title"), "Edit Track") << "the status bar names the kind";
  ASSERT_TRUE(session_->Tap("Delete Track").Ok());
  // The question's "Yes", to the right of the focused "No".
  ASSERT_TRUE(Run("PressHardwareKey(RIGHT)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(ACTION)").Ok());
  ASSERT_EQ(Screen(), kCurvesToEdit) << session_->CurrentScreenObject();
  session_->WaitForValue("TablePanel", "Text", [](const std::string& v) { return Unquoted(v).empty(); }, 20);
  EXPECT_EQ(Unquoted(session_->Value("TablePanel", "Text")), "") << "the track is gone";

  // Saved as a new task; its snake folder read with ogrinfo.
  Back();
  Back();
  ASSERT_EQ(Screen(), kTaskOptions) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Save task").Ok());
  ASSERT_TRUE(session_->Tap("New").Ok());
  ASSERT_TRUE(session_->EnterString("Task name:", "Harbour").Ok());
  ASSERT_TRUE(session_->Tap("Save").Ok());
  ASSERT_EQ(Screen(), kHydroGuidance) << session_->CurrentScreenObject();
  const fs::path task = session_->DataFolder() / "Guidance" / "Harbour";
  ASSERT_TRUE(fs::is_directory(task));
  std::string listing;
  for (const auto& entry : fs::directory_iterator(task))
    if (entry.path().extension() == ".shp")
      listing += E2e::E2eSession::CommandOutput("ogrinfo -ro -al '" + entry.path().string() + "' 2>&1");
  EXPECT_NE(listing.find("Feature Count"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Snake 0"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("Quay"), std::string::npos) << "the deleted track is not saved\n" << listing;
}

}  // namespace
