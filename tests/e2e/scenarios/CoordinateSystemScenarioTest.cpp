// Choosing a coordinate system as a user does: from the favourites to the catalogue, a WGS 84
// UTM zone picked by its id, its transformation from the tool, "Add to Favorites", and the new
// favourite selected; the favourites database then holds it as the selected system, and its
// script converts WGS 84 points as PROJ's cs2cs does. A height system given up again for
// ellipsoidal heights leaves the geoid list as it was. Then a localization: a WGS 84 layer and a
// local layer made by the tool, paired on "Localization Points", saved as "Site" and converting
// the WGS side onto the local one. On the domain model, a map made with the selected favourite
// keeps it as its own system once the next map is made.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>


#include "E2eSession/E2eSession.h"
#include "MapLayerBoxes.h"
#include "TransformationRows.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFavorites = 92, kCoordinateSystem = 61, kSelection = 62, kCompound = 57, kTransformation = 415;
constexpr int kMapLayers = 196, kLocalizationPoints = 179, kLocalization = 178, kGeoid = 95, kHeightSystem = 126;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

// Three numbers of a line, in order; empty when the line has fewer.
std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> numbers(3);
  for (double& n : numbers)
    if (!(in >> n)) return {};
  return numbers;
}

// The transformation script to a file of the device root, for `yq-tool cs convert`.
fs::path WriteScript(const fs::path& root, const std::string& name, const std::string& script) {
  const fs::path path = root / name;
  std::ofstream(path) << script;
  return path;
}

// The local grid of the localization fixture: a known similarity (1 degree, scale 1.0001, shift)
// of the stereographic plane at the points' centre (PROJ's "stere", through `proj`), with
// sub-millimetre noise on the local side.
constexpr double kDeg = 0.017453292519943295;
constexpr double kRotation = 1.0 * kDeg, kScale = 1.0001;
struct FixturePoint {
  const char* wgsName;
  double latitude, longitude, height;
  const char* localName;
  double noiseNorth, noiseEast;
};
const FixturePoint kFixture[] = {
    {"W1", 47.4900, 19.0400, 120.0, "P5", 0.0003, -0.0002}, {"W2", 47.5150, 19.0450, 131.0, "P3", -0.0002, 0.0001},
    {"W3", 47.5080, 19.0700, 125.0, "P1", 0.0001, 0.0003},  {"W4", 47.4850, 19.0650, 118.0, "P4", -0.0003, -0.0001},
    {"W5", 47.5010, 19.0300, 140.0, "P2", 0.0002, 0.0002},
};
bool KnownLocal(const FixturePoint& p, double& north, double& east, double& up) {
  char command[200];
  std::snprintf(command, sizeof command,
                "echo '%.10f %.10f' | proj +proj=stere +lat_0=47.5 +lon_0=19.05 +k=1 +ellps=WGS84 -f %%.6f", p.longitude,
                p.latitude);
  std::istringstream plane(Output(command));
  double e = 0, n = 0;
  if (!(plane >> e >> n)) return false;
  north = 1000.0 + kScale * (n * std::cos(kRotation) + e * std::sin(kRotation)) + p.noiseNorth;
  east = 2000.0 + kScale * (e * std::cos(kRotation) - n * std::sin(kRotation)) + p.noiseEast;
  up = p.height + 5.0;
  return true;
}

fs::path DataFolder(const fs::path& root) { return root / "Mounted Volume" / "YQ Data"; }

// The map "Site" made current, its layer 0 in WGS 84 and layer 1 in a local grid, each with the
// fixture's points, all through the tool's map commands.
bool MakeLocalizationLayers(const fs::path& root) {
  const std::string maps = "maps --data '" + DataFolder(root).string() + "' ";
  if (E2e::E2eSession::RunTool(root, maps + "layer-cs Site 0 CSG_WGS_84 geodetic") != 0 ||
      E2e::E2eSession::RunTool(root, maps + "layer-cs Site 1 CSL_LOCAL_SITE local") != 0)
    return false;
  char line[256];
  for (const FixturePoint& p : kFixture) {
    double n = 0, e = 0, h = 0;
    if (!KnownLocal(p, n, e, h)) return false;
    std::snprintf(line, sizeof line, "layer-point Site 0 %s %.10f %.10f %.4f", p.wgsName, p.latitude, p.longitude, p.height);
    if (E2e::E2eSession::RunTool(root, maps + line) != 0) return false;
    std::snprintf(line, sizeof line, "layer-point Site 1 %s %.5f %.5f %.4f", p.localName, n, e, h);
    if (E2e::E2eSession::RunTool(root, maps + line) != 0) return false;
  }
  return true;
}

class CoordinateSystemScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession(E2e::SessionOptions options = {}) {
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string ScreenProperty(const std::string& property) {
    return Run("GetControlPropertyValue(\"" + session_->CurrentScreenObject() + "\", \"" + property + "\")").text;
  }
  // From the favourites to the catalogue's UTM zone 31N, its first transformation and "Add to
  // Favorites": the walk ends on the favourites with the zone added, not selected.
  void AddUtmZoneToTheFavourites() {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(Run("SwitchToScreen(Favorites)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kFavorites);
    ASSERT_TRUE(session_->Tap("Add").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kCoordinateSystem);
    session_->Shot("61-e2e");
    ASSERT_TRUE(session_->Tap("GRP_WGS84_UTM").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kSelection);
    EXPECT_NE(ScreenProperty("Css").find("CSP_EPSG_32631_"), std::string::npos);
    session_->Shot("62-e2e-utm");
    const std::string screen = session_->CurrentScreenObject();
    ASSERT_TRUE(Run("ExecuteControlMethod(\"" + screen + "\", \"ClickAtCs\", \"CSP_EPSG_32631_\")").Ok());
    ASSERT_TRUE(Run("?").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kCompound);
    session_->Shot("57-e2e-utm");
    ASSERT_TRUE(session_->Tap("Transformation").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kTransformation);
    // The screen is built once the tool has answered: the list is there at the first look.
    const std::vector<std::string> page = E2eView::TransformationPage(*session_);
    ASSERT_FALSE(page.empty()) << "the tool listed no transformation:\n" << Run("GetControlsIds()").text;
    const std::string first = page.front();
    session_->Shot("415-e2e-utm");
    ASSERT_TRUE(session_->Tap(first).Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kCompound);
    ASSERT_TRUE(session_->Tap("AddToFavorite").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kFavorites);
  }
  fs::path FavoritesFile() const { return session_->DeviceRoot() / "Mounted Volume" / "GeoData" / "Favorites.db3"; }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(CoordinateSystemScenario, AUtmZoneFromTheCatalogueEndsSelectedInTheFavourites) {
  StartSession();
  ASSERT_NO_FATAL_FAILURE(AddUtmZoneToTheFavourites());

  const fs::path favorites = session_->DeviceRoot() / "Mounted Volume" / "GeoData" / "Favorites.db3";
  const std::string count =
      Output("sqlite3 -cmd '.timeout 20000' '" + favorites.string() + "' \"select count(*) from CoordinateSystemsFavorites\"");
  ASSERT_FALSE(count.empty()) << favorites;
  // The new favourite is the last row of the list.
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" +
                  std::to_string(std::stoi(count) - 1) + "\")")
                  .Ok());
  session_->Shot("92-e2e-added");
  ASSERT_TRUE(session_->Tap("Select").Ok());
  EXPECT_EQ(Output("sqlite3 -cmd '.timeout 20000' '" + favorites.string() +
                   "' \"select CoordinateSystemID from CoordinateSystemsFavorites where Selected=1\""),
            "CSP_EPSG_32631\n");

  // The selected favourite's script converts as PROJ does, to the millimetre.
  const std::string script = Output("sqlite3 -cmd '.timeout 20000' '" + favorites.string() +
                                    "' \"select XmlScript from CoordinateSystemsFavorites where Selected=1\"");
  const fs::path scriptFile = WriteScript(session_->DeviceRoot(), "utm31.xml", script);
  const double points[][3] = {{48.8566, 2.3522, 35.0}, {43.2965, 5.3698, 12.5}, {51.2194, 4.4025, 0.0}};
  for (const auto& p : points) {
    char args[160];
    std::snprintf(args, sizeof args, "%.6f %.6f %.4f", p[0], p[1], p[2]);
    const std::vector<double> program = Numbers(
        E2e::E2eSession::ToolOutput(session_->DeviceRoot(), "cs convert --script '" + scriptFile.string() + "' " + args));
    const std::vector<double> proj =
        Numbers(Output(std::string("echo '") + args + "' | cs2cs -f %.6f EPSG:4326 EPSG:32631"));
    ASSERT_EQ(program.size(), 3u) << args;
    ASSERT_EQ(proj.size(), 3u) << "cs2cs (proj-bin) did not answer";
    // The grid's coordinates are northing then easting; cs2cs gives easting then northing.
    EXPECT_NEAR(program[0], proj[1], 0.001) << args;
    EXPECT_NEAR(program[1], proj[0], 0.001) << args;
  }
}

// On the domain model a map made with the selected favourite keeps it as its own system after the
// next map is made: leaving the map no longer writes its first system back into its row.
// ED50 / UTM zone 31N from the catalogue's European group: its transformation list offers each
// stored ED50 shift once, behind the zone's projection, and no entry that chooses among them.
TEST_F(CoordinateSystemScenario, AnEd50ZoneListsEachOfItsShiftsOnce) {
  StartSession();
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("SwitchToScreen(Favorites)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kFavorites);
  ASSERT_TRUE(session_->Tap("Add").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCoordinateSystem);
  for (const char* group : {"GRP_EUROPE"}) {
    if (session_->CurrentScreenId() == kSelection) break;
    ASSERT_TRUE(session_->Tap(group).Ok()) << group << " on 61:\n" << Run("GetControlsIds()").text;
  }
  ASSERT_EQ(session_->CurrentScreenId(), kSelection);
  ASSERT_NE(ScreenProperty("Css").find("CSP_EPSG_23031_"), std::string::npos) << "no ED50 / UTM zone 31N";
  ASSERT_TRUE(Run("ExecuteControlMethod(\"" + session_->CurrentScreenObject() +
                  "\", \"ClickAtCs\", \"CSP_EPSG_23031_\")")
                  .Ok());
  ASSERT_TRUE(Run("?").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCompound);
  ASSERT_TRUE(session_->Tap("Transformation").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kTransformation);
  const std::vector<std::string> names = E2eView::AllTransformationNames(*session_);
  ASSERT_GT(names.size(), 5u) << "the shifts fill more than the first page";
  session_->Shot("415-e2e-ed50");
  for (const std::string& name : names) {
    EXPECT_EQ(name.find("or by area of use"), std::string::npos) << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "ED50 to WGS 84 (1) / UTM zone 31N"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "ED50 to WGS 84 (28) / UTM zone 31N"), names.end());
}

TEST_F(CoordinateSystemScenario, OnTheDomainModelAMapKeepsItsSystemWhenTheNextMapIsMade) {
  E2e::SessionOptions options;
  options.commonSettings = {"Stng/Common/UormSelector/IsOldUormUsed=off"};
  StartSession(std::move(options));
  ASSERT_NO_FATAL_FAILURE(AddUtmZoneToTheFavourites());
  const std::string count =
      Output("sqlite3 -cmd '.timeout 20000' '" + FavoritesFile().string() + "' \"select count(*) from CoordinateSystemsFavorites\"");
  ASSERT_FALSE(count.empty());
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" +
                  std::to_string(std::stoi(count) - 1) + "\")")
                  .Ok());
  ASSERT_TRUE(session_->Tap("Select").Ok());
  for (const char* entry : {"UtmDom$UTD", "Next$NXT"}) {
    ASSERT_TRUE(Run("SwitchToScreen(\"Maps\")").Ok());
    ASSERT_TRUE(session_->Tap("Create Map").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 199) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->EnterString("Name", entry).Ok());
    ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << entry;
    ASSERT_EQ(session_->CurrentScreenId(), 203) << entry;
  }
  const fs::path map = session_->DataFolder() / "Maps" / "UtmDom" / "data.db3";
  EXPECT_EQ(Output("sqlite3 -cmd '.timeout 20000' '" + map.string() +
                   "' \"select c.Sys from Maps m join CoordSystems c on c.ID = m.CoordSysID\""),
            "CSP_EPSG_32631\n");
}

// A favourite that is not the current system is deleted, from the map data and then from the
// favourites file, once the question is answered "Delete".
TEST_F(CoordinateSystemScenario, AnAddedFavouriteIsDeletedOnceTheQuestionIsAnswered) {
  StartSession();
  ASSERT_NO_FATAL_FAILURE(AddUtmZoneToTheFavourites());
  const auto count = [this] {
    return Output("sqlite3 -cmd '.timeout 20000' '" + FavoritesFile().string() + "' \"select count(*) from CoordinateSystemsFavorites\"");
  };
  const std::string before = count();
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(Output("sqlite3 -cmd '.timeout 20000' '" + FavoritesFile().string() +
                   "' \"select count(*) from CoordinateSystemsFavorites where CoordinateSystemID='CSP_EPSG_32631'\""),
            "1\n");
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" +
                  std::to_string(std::stoi(before) - 1) + "\")")
                  .Ok());
  ASSERT_TRUE(session_->Tap("Delete").Ok());
  // The question's "Delete" is to the right of the focused "Do Not Delete".
  ASSERT_TRUE(Run("PressHardwareKey(RIGHT)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(ACTION)").Ok());
  // Each answer is one more turn of the program's loop.
  const std::string after = std::to_string(std::stoi(before) - 1) + "\n";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (count() != after && std::chrono::steady_clock::now() < deadline)
    if (!Run("?").Ok()) break;
  EXPECT_EQ(count(), after) << session_->TraceTail();
  EXPECT_EQ(Output("sqlite3 -cmd '.timeout 20000' '" + FavoritesFile().string() +
                   "' \"select count(*) from CoordinateSystemsFavorites where CoordinateSystemID='CSP_EPSG_32631'\""),
            "0\n");
}

// A height system chosen on the compound screen and then given up for ellipsoidal heights: the
// geoid list offers its geoid again, as it did before any height system was chosen.
TEST_F(CoordinateSystemScenario, BackToEllipsoidalHeightsTheGeoidListOffersEveryGeoid) {
  StartSession();
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("SwitchToScreen(Favorites)").Ok());
  ASSERT_TRUE(session_->Tap("Add").Ok());
  ASSERT_TRUE(session_->Tap("GRP_WGS84_UTM").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kSelection);
  const std::string screen = session_->CurrentScreenObject();
  ASSERT_TRUE(Run("ExecuteControlMethod(\"" + screen + "\", \"ClickAtCs\", \"CSP_EPSG_32631_\")").Ok());
  ASSERT_TRUE(Run("?").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCompound);

  ASSERT_TRUE(session_->Tap("Geoid").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kGeoid);
  const std::string geoids = session_->Value("TablePanel", "Text");
  ASSERT_NE(geoids.find("EGM96"), std::string::npos) << geoids;
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Minus").Ok()) << "Back";

  // Row 0 is ellipsoidal heights, marked as the choice; row 1 the catalogue's height system.
  ASSERT_TRUE(session_->Tap("HeightSystem").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kHeightSystem);
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"1\")").Ok());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  ASSERT_EQ(session_->CurrentScreenId(), kCompound);
  ASSERT_TRUE(session_->Tap("HeightSystem").Ok());
  const std::string heights = session_->Value("TablePanel", "Text");
  ASSERT_NE(heights.find(">>>EGM96"), std::string::npos) << heights;
  // Now the chosen height system comes first and ellipsoidal heights second.
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"1\")").Ok());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  ASSERT_EQ(session_->CurrentScreenId(), kCompound);

  ASSERT_TRUE(session_->Tap("Geoid").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kGeoid);
  session_->Shot("95-e2e-ellipsoidal-again");
  EXPECT_EQ(session_->Value("TablePanel", "Text"), geoids);
}

TEST_F(CoordinateSystemScenario, TwoLayersLocalizedAndSavedConvertOntoTheLocalGrid) {
  E2e::SessionOptions options;
  options.prepareRoot = &MakeLocalizationLayers;
  StartSession(std::move(options));
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("SwitchToScreen(\"Map Layers\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapLayers);
  // Every layer starts shown: the other eight are unticked, leaving the pair.
  std::string why;
  for (int layer = 2; layer < 10; ++layer) ASSERT_TRUE(E2eView::TapLayerBox(*session_, layer, why)) << why;
  session_->Shot("196-e2e-pair");
  ASSERT_TRUE(session_->Tap("Localize selected 2 layers").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kLocalizationPoints);
  session_->Shot("179-e2e-paired");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Localize";
  ASSERT_EQ(session_->CurrentScreenId(), kLocalization);
  ASSERT_TRUE(session_->EnterString("LocalSystemName", "Site").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kLocalization);
  session_->Shot("178-e2e-site");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Save";
  ASSERT_EQ(session_->CurrentScreenId(), kFavorites);
  session_->Shot("92-e2e-site");

  const fs::path favorites = session_->DeviceRoot() / "Mounted Volume" / "GeoData" / "Favorites.db3";
  EXPECT_EQ(Output("sqlite3 -cmd '.timeout 20000' '" + favorites.string() +
                   "' \"select CompoundName from CoordinateSystemsFavorites where Selected=1\""),
            "Site\n");
  // The local layer refers to the saved system now, and its script takes the WGS side onto the
  // local points.
  const fs::path map = DataFolder(session_->DeviceRoot()) / "Maps" / "Site" / "data.db";
  const std::string script = Output("sqlite3 -cmd '.timeout 20000' '" + map.string() +
                                    "' \"select s.Transform from Layers l join CoordSystems s on s.ID=l.CoordSysID "
                                    "where l.LayerNum=1\"");
  ASSERT_NE(script.find("<"), std::string::npos) << "the local layer has no script: " << script;
  const fs::path scriptFile = WriteScript(session_->DeviceRoot(), "site.xml", script);
  for (const FixturePoint& p : kFixture) {
    char args[160];
    std::snprintf(args, sizeof args, "%.10f %.10f %.4f", p.latitude, p.longitude, p.height);
    const std::vector<double> local = Numbers(
        E2e::E2eSession::ToolOutput(session_->DeviceRoot(), "cs convert --script '" + scriptFile.string() + "' " + args));
    ASSERT_EQ(local.size(), 3u) << args;
    double n = 0, e = 0, h = 0;
    ASSERT_TRUE(KnownLocal(p, n, e, h)) << "proj (proj-bin) did not answer";
    EXPECT_NEAR(local[0], n, 0.001) << p.wgsName;
    EXPECT_NEAR(local[1], e, 0.001) << p.wgsName;
    EXPECT_NEAR(local[2], h, 0.001) << p.wgsName;
  }
}

}  // namespace
