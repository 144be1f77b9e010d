// The map screen through the remote-control host: a map of 10 000 points made by the map tool
// before the program starts, the map key (16) from whatever screen is shown (Home once it is
// there), the idle wait behind the load, a picture with the markers drawn, and the key again on
// the map screen, which loads the map anew; the maps screens create a map and refuse a name that
// cannot be a folder (and, on the domain model, a name in use), the manage map screen renames and
// deletes a map (never the current one; also on the domain model), and a map keeps its name over a
// restart and an unedited "Apply" on 205.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "E2eSession/E2eSession.h"
#include "MapLayerBoxes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMapScreen = 203;
// The map key of the short key layout ("F2" is key 16 there).
const char* const kMapKey = "PressHardwareKey(F2)";

// Distinct colours of the picture inside the rectangle, counted by the standard-library PNG reader
// beside the Python client; -1 when it cannot tell.
int Colours(const std::string& png, const fs::path& folder, int x0, int y0, int x1, int y1) {
  const fs::path file = folder / "map-shot.png";
  std::ofstream(file, std::ios::binary) << png;
  const fs::path script = fs::path(E2E_PYTHON_SCRIPTS) / "png_colours.py";
  const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' " +
                              std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1) + " " +
                              std::to_string(y1);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  int count = -1;
  if (!pipe || std::fscanf(pipe.get(), "%d", &count) != 1) return -1;
  return count;
}

// The rows of a query on a map database, one line each, from the sqlite3 tool.
std::string Query(const fs::path& database, const std::string& sql) {
  // The program may hold the map's write lock for a moment (a refused create rolls back): the
  // reader waits for it rather than reading nothing.
  const std::string command = "sqlite3 -cmd '.timeout 20000' '" + database.string() + "' '" + sql + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

class MapScreensScenario : public ::testing::Test {
 protected:
  // The row of the manage map list that shows the map, -1 when none does.
  int ListRowOf(const std::string& name) {
    const std::string rows = session_->Value("TablePanel", "FormattedText");
    const std::string entry = ": (\"" + name + "\")";
    const std::size_t at = rows.find(entry);
    if (at == std::string::npos) return -1;
    const std::size_t start = rows.rfind('\n', at);
    return std::stoi(rows.substr(start == std::string::npos ? 0 : start + 1, at));
  }
  void SelectMap(const std::string& name) {
    const int row = ListRowOf(name);
    ASSERT_GE(row, 0) << name << " in " << session_->Value("TablePanel", "FormattedText");
    ASSERT_TRUE(session_->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + std::to_string(row) +
                              "\")").Ok());
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartWithMap() {
    E2e::SessionOptions options;
    options.prepareRoot = [](const fs::path& root) {
      const std::string data = (root / "Mounted Volume" / "YQ Data").string();
      return E2e::E2eSession::RunTool(root, "maps --data '" + data + "' fill E2E-Map 10000") == 0;
    };
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(MapScreensScenario, TheMapKeyShowsTheCurrentMapsPointsAndLoadsAgainOnTheMap) {
  E2e::SessionOptions options;
  options.prepareRoot = [](const fs::path& root) {
    const std::string data = (root / "Mounted Volume" / "YQ Data").string();
    return E2e::E2eSession::RunTool(root, "maps --data '" + data + "' fill E2E-Map 10000") == 0;
  };
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);

  // The key command returns once the interface is idle: the load is over.
  const E2e::CommandResult first = session_->Run(kMapKey);
  ASSERT_TRUE(first.Ok()) << first.text;
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  const std::string png = session_->Shot("203-ready-e2e");
  ASSERT_FALSE(png.empty());
  // The map area above the bottom line: markers and their names over the background.
  EXPECT_GT(Colours(png, session_->DeviceRoot(), 0, 0, 800, 380), 3) << "the map is not one colour";
  // The map has the whole screen while its own bottom line shows: where the bar's satellite
  // button stands on other screens, a tap reaches the map and opens nothing.
  ASSERT_TRUE(session_->Tap("TopStatusBar:GNSS").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen) << "the hidden bar took the tap";

  // Again on the map screen: the map is loaded anew and the screen stays.
  const E2e::CommandResult again = session_->Run(kMapKey);
  ASSERT_TRUE(again.Ok()) << again.text;
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);
  const std::string reloaded = session_->Shot("203-reloaded-e2e");
  ASSERT_FALSE(reloaded.empty());
  EXPECT_GT(Colours(reloaded, session_->DeviceRoot(), 0, 0, 800, 380), 3) << "the map is drawn again";
  // Home has its bar again: the same tap opens the satellites.
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("TopStatusBar:GNSS").Ok());
  EXPECT_NE(session_->CurrentScreenId(), 168) << "the bar is not back on Home";
}

TEST_F(MapScreensScenario, ThePointsListChoosesForTheMapAndTheLayersScreenWritesVisibility) {
  StartWithMap();
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Points").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 5) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"2\")").Ok());
  const E2e::CommandResult chosen = session_->Run("GetControlPropertyValue(\"TablePanel\", \"SelectedIndex\")");
  EXPECT_EQ(chosen.text, "2");
  ASSERT_TRUE(session_->Tap("To Map").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);
  EXPECT_FALSE(session_->Shot("203-chosen-e2e").empty());

  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Map Layers\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 196) << session_->CurrentScreenObject();
  const fs::path database = session_->DataFolder() / "Maps" / "E2E-Map" / "data.db";
  const std::string before = Query(database, "SELECT LayerNum, State & 1 FROM Layers ORDER BY LayerNum");
  ASSERT_NE(before.find("1|1"), std::string::npos) << before;
  std::string why;
  ASSERT_TRUE(E2eView::TapLayerBox(*session_, 1, why)) << why;
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  const std::string after = Query(database, "SELECT LayerNum, State & 1 FROM Layers ORDER BY LayerNum");
  std::string expected = before;
  expected.replace(expected.find("1|1"), 3, "1|0");
  EXPECT_EQ(after, expected) << "layer 1 hidden, the others unchanged";
}

// "Y2Check" made on the create screen (name and abbreviation on the keyboard, WGS-84 the proposed
// system) becomes the current map with its folder; "a/b" is refused and makes no folder.
TEST_F(MapScreensScenario, TheMapsScreensCreateAMapAndRefuseANameThatIsNoFolder) {
  StartWithMap();
  const fs::path maps = session_->DataFolder() / "Maps";
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 198) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Create Map").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 199) << session_->CurrentScreenObject();
  const E2e::CommandResult system = session_->Run("GetControlPropertyValue(\"Coordinate System\", \"Value\")");
  EXPECT_NE(system.text.find("WGS"), std::string::npos) << system.text;
  const E2e::CommandResult named = session_->EnterString("Name", "Y2Check$Y2C");
  ASSERT_TRUE(named.Ok()) << named.text << " on " << session_->CurrentScreenObject();
  ASSERT_EQ(session_->CurrentScreenId(), 199) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);
  EXPECT_TRUE(fs::exists(maps / "Y2Check" / "data.db"));
  EXPECT_FALSE(fs::exists(maps / "Y2Check" / "data.db3"));
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  EXPECT_EQ(session_->Run("GetControlPropertyValue(\"Open Current Map\", \"Value\")").text, "Y2Check");

  ASSERT_TRUE(session_->Tap("Create Map").Ok());
  ASSERT_TRUE(session_->EnterString("Name", "a/b$AB").Ok());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), 199) << "refused with a message, the screen stays";
  EXPECT_FALSE(fs::exists(maps / "a"));
  session_->Tap("OK");
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  EXPECT_EQ(session_->Run("GetControlPropertyValue(\"Open Current Map\", \"Value\")").text, "Y2Check");
}

// With the map store's domain model chosen ("Stng/Common/UormSelector/IsOldUormUsed" off), a map
// made on 199 becomes current; making one more with the name of the other open map ("new map", the
// first start's) is refused with a message on 199, and the map made first stays current with the
// other map's file untouched (the creation had answered success and left the old map current).
TEST_F(MapScreensScenario, OnTheDomainModelAMapNameInUseIsRefusedOnTheCreateScreen) {
  E2e::SessionOptions options;
  options.commonSettings = {"Stng/Common/UormSelector/IsOldUormUsed=off"};
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  const fs::path maps = session_->DataFolder() / "Maps";
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 198) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Open Current Map", "Value"), "new map");
  ASSERT_TRUE(session_->Tap("Create Map").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 199) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->EnterString("Name", "Y2Dom$Y2D").Ok());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen);
  ASSERT_TRUE(fs::exists(maps / "Y2Dom" / "data.db3"));
  EXPECT_FALSE(fs::exists(maps / "Y2Dom" / "data.db"));
  const std::string before = Query(maps / "new map" / "data.db3", "SELECT Name, BriefName FROM Maps");

  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  ASSERT_TRUE(session_->Tap("Create Map").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 199) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->EnterString("Name", "new map$DUP").Ok());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  EXPECT_EQ(session_->CurrentScreenId(), 199) << "refused with a message, the screen stays";
  session_->Shot("199-name-in-use-domain-e2e");
  session_->Tap("OK");
  EXPECT_EQ(Query(maps / "new map" / "data.db3", "SELECT Name, BriefName FROM Maps"), before);
  const std::string rows = Query(maps / "GenMapsData.db3", "SELECT Name, BriefName, Current FROM Maps ORDER BY Name");
  EXPECT_EQ(rows, "Y2Dom|Y2D|1\nnew map|NMA|0\n");
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  EXPECT_EQ(session_->Value("Open Current Map", "Value"), "Y2Dom");
}

// On the SQL stores (the default road) a refused creation closes the map that was current; 199
// says so and opens that map again, so the map made first stays current.
TEST_F(MapScreensScenario, OnTheSqlStoresAMapNameInUseIsRefusedAndTheCurrentMapOpensAgain) {
  session_ = std::make_unique<E2e::E2eSession>(E2e::SessionOptions{});
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  const fs::path maps = session_->DataFolder() / "Maps";
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
    ASSERT_TRUE(session_->Tap("Create Map").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 199) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->EnterString("Name", "Y2Sql$Y2S").Ok());
    ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  }
  EXPECT_EQ(session_->CurrentScreenId(), 199) << "refused with a message, the screen stays";
  session_->Tap("OK");
  EXPECT_EQ(Query(maps / "GenMapsData.db3", "SELECT Name, Current FROM Maps WHERE Current = 1"), "Y2Sql|1\n");
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  EXPECT_EQ(session_->Value("Open Current Map", "Value"), "Y2Sql");
}

// On the domain model, "Manage Map" (198's list) deletes a map that is not current, its folder and
// its row, and renames the current map: the folder, both databases and the list follow, and the
// map stays current under its new name.
TEST_F(MapScreensScenario, OnTheDomainModelTheManageScreenDeletesAndRenamesMaps) {
  E2e::SessionOptions options;
  options.commonSettings = {"Stng/Common/UormSelector/IsOldUormUsed=off"};
  options.prepareRoot = [](const fs::path& root) {
    const std::string maps = "maps --data '" + (root / "Mounted Volume" / "YQ Data").string() + "' --store orm ";
    // The last map a point went into is the current one.
    return E2e::E2eSession::RunTool(root, maps + "add-point Alpha A1 47.5 19.0 100") == 0 &&
           E2e::E2eSession::RunTool(root, maps + "add-point Beta B1 47.5 19.0 100") == 0;
  };
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  const fs::path maps = session_->DataFolder() / "Maps";
  const auto selectRow = [this](const std::string& name) -> bool {
    const std::string rows = session_->Value("TablePanel", "FormattedText");
    const std::size_t at = rows.find("(\"" + name + "\")");
    if (at == std::string::npos) return false;
    const std::size_t line = rows.rfind('\n', at);
    const std::string index = rows.substr(line == std::string::npos ? 0 : line + 1);
    return static_cast<bool>(session_->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" +
                                           index.substr(0, index.find(':')) + "\")")
                                 .Ok());
  };

  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Manage Map\")").Ok());
  ASSERT_TRUE(selectRow("Alpha")) << session_->Value("TablePanel", "FormattedText");
  ASSERT_TRUE(session_->Tap("Delete").Ok());
  // The question's "Delete" is to the right of the focused "Do Not Delete".
  ASSERT_TRUE(session_->Run("PressHardwareKey(RIGHT)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
  // Each answer is one more turn of the program's loop.
  const auto gone = [this](const fs::path& folder) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fs::exists(folder) && std::chrono::steady_clock::now() < deadline) {
      if (!session_->Run("?").Ok()) break;
    }
    return !fs::exists(folder);
  };
  EXPECT_TRUE(gone(maps / "Alpha"));
  EXPECT_EQ(Query(maps / "GenMapsData.db3", "SELECT Name, Current FROM Maps"), "Beta|1\n");

  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Manage Map\")").Ok());
  ASSERT_TRUE(selectRow("Beta")) << session_->Value("TablePanel", "FormattedText");
  const E2e::CommandResult renamed = session_->EnterString("Rename", "Gamma$GM");
  ASSERT_TRUE(renamed.Ok()) << renamed.text << " on " << session_->CurrentScreenObject();
  EXPECT_TRUE(gone(maps / "Beta"));
  EXPECT_EQ(Query(maps / "Gamma" / "data.db3", "SELECT Name, BriefName FROM Maps"), "Gamma|GM\n");
  EXPECT_EQ(Query(maps / "Gamma" / "data.db3", "SELECT Name FROM GeometryObjects"), "B1\n");
  EXPECT_EQ(Query(maps / "GenMapsData.db3", "SELECT Name, BriefName, Current FROM Maps"), "Gamma|GM|1\n");
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  EXPECT_EQ(session_->Value("Open Current Map", "Value"), "Gamma");
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Manage Map\")").Ok());
  const std::string rows = session_->Value("TablePanel", "FormattedText");
  EXPECT_NE(rows.find("(\"Gamma\")"), std::string::npos) << rows;
  EXPECT_EQ(rows.find("(\"Beta\")"), std::string::npos) << rows;
}

// A map made on 199 with its name and abbreviation, the program started again over its maps with
// the abbreviation in the name setting (as an older start left it), 205 opened and "Apply" pressed
// without an edit: the map keeps its name in the maps database, its folder and on 198 (the start
// once put the abbreviation into the name setting, which "Apply" then took for a rename).
TEST_F(MapScreensScenario, AnUneditedApplyOnModifyCurrentMapKeepsTheMapsName) {
  session_ = std::make_unique<E2e::E2eSession>();
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 198) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Create Map").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 199) << session_->CurrentScreenObject();
  const E2e::CommandResult named = session_->EnterString("Name", "Riverside North$RIV");
  ASSERT_TRUE(named.Ok()) << named.text << " on " << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen);
  ASSERT_TRUE(fs::exists(session_->DataFolder() / "Maps" / "Riverside North" / "data.db"));
  EXPECT_EQ(session_->Stop(), 0);
  const fs::path kept = fs::temp_directory_path() / ("maps-e2e-" + std::to_string(::getpid()));
  fs::remove_all(kept);
  fs::copy(session_->DataFolder() / "Maps", kept, fs::copy_options::recursive);
  session_.reset();

  E2e::SessionOptions again;
  // A device's settings file from before, where the start wrote the abbreviation.
  again.settings = {"Stng/Maps/DbName=RIV"};
  again.prepareRoot = [kept](const fs::path& root) {
    const fs::path maps = root / "Mounted Volume" / "YQ Data" / "Maps";
    fs::create_directories(maps);
    fs::copy(kept, maps, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(kept);
    return true;
  };
  session_ = std::make_unique<E2e::E2eSession>(std::move(again));
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  const fs::path maps = session_->DataFolder() / "Maps";
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Modify Current Map\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 205) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Name", "Value"), "Riverside North");
  session_->Shot("205-after-restart-e2e");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";
  EXPECT_NE(session_->CurrentScreenId(), 205) << "Apply goes back";

  const std::string rows = Query(maps / "GenMapsData.db3", "SELECT Name, BriefName FROM Maps");
  EXPECT_NE(rows.find("Riverside North|RIV\n"), std::string::npos) << rows;
  EXPECT_EQ(rows.find("RIV|"), std::string::npos) << rows;
  EXPECT_TRUE(fs::exists(maps / "Riverside North" / "data.db"));
  EXPECT_FALSE(fs::exists(maps / "RIV"));
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  EXPECT_EQ(session_->Value("Open Current Map", "Value"), "Riverside North");
}

// With a card in, a map renamed on 204 takes its folder on the card along, and its photo on the
// card keeps its row: the row's path, in the device's text the media folders write, follows.
TEST_F(MapScreensScenario, ARenamedMapTakesItsCardFolderAndItsCardPhotoAlong) {
  E2e::SessionOptions options;
  options.storageCard = true;
  options.prepareRoot = [](const fs::path& root) {
    const fs::path data = root / "Mounted Volume" / "YQ Data";
    if (E2e::E2eSession::RunTool(root, "maps --data '" + data.string() + "' fill E2E-Map 10") != 0) return false;
    const fs::path pictures = root / "Storage Card" / "YQ Data" / "Maps" / "E2E-Map" / "Pictures";
    fs::create_directories(pictures);
    std::ofstream(pictures / "a.jpg") << "jpg";
    // Quoted for the shell's single quotes around the statement.
    const std::string row =
        "INSERT INTO Resources VALUES (randomblob(16), '\\''a.jpg'\\'', 9, 0, NULL, 2, 0, "
        "'\\''Storage Card\\YQ Data/Maps/E2E-Map/Pictures/a.jpg'\\'')";
    return Query(data / "Maps" / "E2E-Map" / "data.db", row).empty();
  };
  session_ = std::make_unique<E2e::E2eSession>(std::move(options));
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  const fs::path maps = session_->DataFolder() / "Maps";
  const fs::path cardMaps = session_->DataFolder().parent_path().parent_path() / "Storage Card" / "YQ Data" / "Maps";
  ASSERT_EQ(Query(maps / "E2E-Map" / "data.db", "SELECT count(*) FROM Resources"), "1\n");

  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Manage Map\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 204) << session_->CurrentScreenObject();
  ASSERT_NO_FATAL_FAILURE(SelectMap("E2E-Map"));
  const E2e::CommandResult renamed = session_->EnterString("Rename", "Y2Moved$Y2M");
  ASSERT_TRUE(renamed.Ok()) << renamed.text << " on " << session_->CurrentScreenObject();
  EXPECT_TRUE(fs::exists(maps / "Y2Moved" / "data.db"));
  EXPECT_FALSE(fs::exists(cardMaps / "E2E-Map"));
  EXPECT_TRUE(fs::is_regular_file(cardMaps / "Y2Moved" / "Pictures" / "a.jpg"));
  EXPECT_EQ(Query(maps / "Y2Moved" / "data.db", "SELECT Path FROM Resources"),
            "Storage Card\\YQ Data/Maps/Y2Moved/Pictures/a.jpg\n");
}

// On 204 the map the tool made is renamed on the keyboard (its folder and its row follow), a
// "Do Not Delete" answer keeps it and "Delete" removes it with its folder; the current map is
// refused with a message and stays.
TEST_F(MapScreensScenario, TheManageMapScreenRenamesAndDeletesAMap) {
  StartWithMap();
  const fs::path maps = session_->DataFolder() / "Maps";
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  ASSERT_TRUE(session_->Tap("Create Map").Ok());
  ASSERT_TRUE(session_->EnterString("Name", "Y2Keep$Y2K").Ok());
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen);

  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Manage Map\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 204) << session_->CurrentScreenObject();
  ASSERT_NO_FATAL_FAILURE(SelectMap("E2E-Map"));
  const E2e::CommandResult renamed = session_->EnterString("Rename", "Y2Moved$Y2M");
  ASSERT_TRUE(renamed.Ok()) << renamed.text << " on " << session_->CurrentScreenObject();
  ASSERT_EQ(session_->CurrentScreenId(), 204) << session_->CurrentScreenObject();
  EXPECT_GE(ListRowOf("Y2Moved"), 0) << session_->Value("TablePanel", "FormattedText");
  EXPECT_LT(ListRowOf("E2E-Map"), 0);
  EXPECT_TRUE(fs::exists(maps / "Y2Moved" / "data.db"));
  EXPECT_FALSE(fs::exists(maps / "E2E-Map"));
  EXPECT_NE(Query(maps / "GenMapsData.db3", "SELECT Name, BriefName FROM Maps").find("Y2Moved|Y2M\n"), std::string::npos);

  ASSERT_NO_FATAL_FAILURE(SelectMap("Y2Moved"));
  ASSERT_TRUE(session_->Tap("Delete").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 208) << session_->CurrentScreenObject();
  (void)session_->Run("PressHardwareKey(ACTION)");
  EXPECT_EQ(session_->CurrentScreenId(), 204) << "\"Do Not Delete\" has the focus";
  EXPECT_TRUE(fs::exists(maps / "Y2Moved" / "data.db"));
  ASSERT_NO_FATAL_FAILURE(SelectMap("Y2Moved"));
  ASSERT_TRUE(session_->Tap("Delete").Ok());
  // The question's "Delete" is to the right of the focused "Do Not Delete".
  ASSERT_TRUE(session_->Run("PressHardwareKey(RIGHT)").Ok());
  (void)session_->Run("PressHardwareKey(ACTION)");
  EXPECT_FALSE(fs::exists(maps / "Y2Moved"));
  EXPECT_EQ(Query(maps / "GenMapsData.db3", "SELECT Name FROM Maps").find("Y2Moved"), std::string::npos);
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Manage Map\")").Ok());
  EXPECT_LT(ListRowOf("Y2Moved"), 0) << session_->Value("TablePanel", "FormattedText");

  // The map in use is asked about like any other; the store refuses to delete it and the screen
  // goes back without a word.
  ASSERT_NO_FATAL_FAILURE(SelectMap("Y2Keep"));
  ASSERT_TRUE(session_->Tap("Delete").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 208) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Run("PressHardwareKey(RIGHT)").Ok());
  (void)session_->Run("PressHardwareKey(ACTION)");
  EXPECT_TRUE(fs::exists(maps / "Y2Keep" / "data.db"));
  EXPECT_EQ(session_->Value("MessageBox", "Text"), "");
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Manage Map\")").Ok());

  // The map in use renamed stays the one in use under its new name.
  ASSERT_NO_FATAL_FAILURE(SelectMap("Y2Keep"));
  const E2e::CommandResult kept = session_->EnterString("Rename", "Y2Kept$Y2K");
  ASSERT_TRUE(kept.Ok()) << kept.text << " on " << session_->CurrentScreenObject();
  EXPECT_TRUE(fs::exists(maps / "Y2Kept" / "data.db"));
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Maps\")").Ok());
  EXPECT_EQ(session_->Value("Open Current Map", "Value"), "Y2Kept");
  ASSERT_TRUE(session_->Tap("Open Current Map").Ok());
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen);
}

}  // namespace
