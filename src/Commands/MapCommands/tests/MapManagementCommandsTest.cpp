/*
 * Runs the commands that create, rename, open and delete maps against real files in a temporary
 * folder. Results are checked from several sides: folders on disk, rows read by the sqlite3 tool,
 * the settings, and the switches and boxes the doubles recorded. CreateMap goes through the
 * settings and the queue as the screen does, so later steps of a test start from a state the
 * commands made themselves. Failure tests compare the state before and after.
 */
#include "Commands/MapCommands/MapManagementCommands.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapNameCheck.h"
#include "MapCommandsFixture.h"
#include "MapAccess/MapObject.h"
#include "Utils/tests/Support/DefaultLogCapture.h"

namespace MapCommandsTest {
namespace {

using Commands::kHomeScreenId;

// What sqlite3 itself prints for a query (rows joined by "\n"); empty when the file is missing.
std::string Sqlite(const std::filesystem::path& file, const std::string& query) {
  // Tested first because error output is merged into the result: without this a missing file would
  // yield sqlite3's message and not an empty string.
  if (!std::filesystem::exists(file)) return std::string();
  const std::string command = "sqlite3 -readonly '" + file.string() + "' \"" + query + "\" 2>&1";
  // pclose closes the pipe on return; when popen fails the pointer is null, the loop does not run
  // and the result is empty.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) out += buffer;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

class MapManagement : public MapCommandsTest {
 protected:
  // The base comes first, since StartMaps needs the data folder and settings it sets up.
  void SetUp() override {
    MapCommandsTest::SetUp();
    StartMaps();
  }

  // A map is a folder named after it with its database inside, so a rename or delete shows in this
  // path.
  std::filesystem::path MapFile(const std::string& name) const { return MapsRoot() / name / "data.db"; }
  // sqlite3 separates columns with a bar: name Site with abbreviation S reads "Site|S".
  std::string MapRow(const std::string& name) const { return Sqlite(MapFile(name), "SELECT Name, BriefName FROM Maps"); }

  // AddMapCommand takes both names from the settings. Run drains the queue, so files, switches and
  // boxes are in place on return.
  void CreateMap(const std::wstring& name, const std::wstring& abbreviation) {
    Commands::SetSettingText("Stng/Maps/DbName", name);
    Commands::SetSettingText("Stng/Maps/DbAbrv", abbreviation);
    Run(new Commands::AddMapCommand());
  }

  // Everything below the maps root, for "nothing changed on disk".
  std::string Listing() const {
    // Lists paths and not contents, so a change inside a database would not show; tests that care
    // also compare MapRow. It starts above the data folder, so folders beside it are covered too.
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Host(""))) {
      all += entry.path().string() + "\n";
    }
    return all;
  }
};

// Takes one map through its life while a second one stands by, to show that the delete touches no
// other folder.
TEST_F(MapManagement, CreateRenameAndDeleteThroughTheCommands) {
  CreateMap(L"Site", L"S");
  EXPECT_EQ(MapRow("Site"), "Site|S");
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, Commands::kMapScreenId);
  EXPECT_EQ(models_.currentMapName, L"Site");
  // The map's own system is added before those of its layers.
  EXPECT_EQ(systems_.calls, (std::vector<std::string>{"add", "layers"}));
  EXPECT_TRUE(services_.boxes.empty());

  CreateMap(L"Other", L"O");
  ASSERT_TRUE(std::filesystem::exists(MapFile("Other")));

  // Rename: the keyboard opens with the stored abbreviation; its OK renames and goes back.
  auto* rename = new Commands::RenameMap();
  rename->mapName = "Site";
  Run(rename);
  EXPECT_EQ(models_.name, L"Site");
  EXPECT_EQ(models_.abbreviation, L"S");
  EXPECT_EQ(models_.oldName, L"Site");
  EXPECT_EQ(services_.switches.back().screenId, Commands::kKeyboardScreenId);
  ASSERT_TRUE(models_.keyboardOk);
  // Plays the typing: OK reads the names from the model when it runs, so they are changed between
  // opening the keyboard and Do.
  models_.name = L"Quarry";
  models_.abbreviation = L"Q";
  models_.keyboardOk->Do();
  EXPECT_EQ(MapRow("Quarry"), "Quarry|Q");
  // The old path must be gone, which tells a rename from a copy.
  EXPECT_FALSE(std::filesystem::exists(MapFile("Site")));

  auto* remove = new Commands::DeleteMap();
  remove->mapName = "Quarry";
  Run(remove);
  EXPECT_FALSE(std::filesystem::exists(MapsRoot() / "Quarry"));
  EXPECT_TRUE(std::filesystem::exists(MapFile("Other")));
}

// Tries delete, open, rename and create with names that point outside the root or at it, and
// expects the disk to stay as it was.
TEST_F(MapManagement, NamesThatLeaveTheMapsRootAreRefusedWithNothingChanged) {
  CreateMap(L"Site", L"S");
  std::filesystem::create_directories(Host("outside"));
  // Taken after the extra folder is made, so that folder is part of the expected state.
  const std::string before = Listing();
  TestSupport::DefaultLogCapture log;

  for (const wchar_t* bad : {L"../outside", L"..", L".", L"", L"a/b", L"a\\b"}) {
    // Names the failing entry in the test output. Copying character by character is enough because
    // the names are plain ASCII.
    SCOPED_TRACE(std::string(bad, bad + std::wcslen(bad)));
    EXPECT_FALSE(Commands::IsAcceptableMapName(bad));
    // Counted anew for each name, so that the pair of commands must add exactly one switch.
    const std::size_t switches = services_.switches.size();
    auto* remove = new Commands::DeleteMap();
    remove->mapName = bad;
    Run(remove);
    auto* open = new Commands::OpenMapScreen();
    open->mapName = bad;
    Run(open);
    // The delete still goes back; the open does not switch.
    ASSERT_EQ(services_.switches.size(), switches + 1);
    // That one switch is the delete's, to the home screen.
    EXPECT_EQ(services_.switches.back().screenId, kHomeScreenId);
  }
  // Only a way out of the root is refused here: dots inside a name and a long name stay folders
  // under it.
  for (const std::wstring& good : {std::wstring(L"Site..2"), std::wstring(65, L'm')})
    EXPECT_TRUE(Commands::IsAcceptableMapName(good));

  // Rename into and out of a folder outside.
  models_.oldName = L"Site";
  // Here the target is bad while the source is a real map; the next rename turns this round.
  models_.name = L"../outside/Site";
  Run(new Commands::RenameMapStep2());
  models_.oldName = L"../outside";
  models_.name = L"Stolen";
  Run(new Commands::RenameMapStep2());

  CreateMap(L"../outside/Map", L"X");
  EXPECT_EQ(services_.boxes.back().text, "Create error map");
  // Compared after the renames and the failed creation, so one check covers them together with the
  // deletes and opens.
  EXPECT_EQ(Listing(), before);
  EXPECT_EQ(MapRow("Site"), "Site|S");
  // The refused name is not kept: the settings hold the map that stayed current.
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/DbName"), L"Site");
  // Refused renames and deletes say nothing.
  EXPECT_EQ(log.Text().find("refused"), std::string::npos) << log.Text();
  EXPECT_EQ(log.Text().find("could not be"), std::string::npos) << log.Text();
}

// Two maps are made so that the current one, Other, differs from the one whose creation fails.
// Ending on Other shows that the choice was restored and not merely left at the name tried.
TEST_F(MapManagement, AFailedCreationChoosesThePreviousMapAgainAndRestoresTheSettings) {
  CreateMap(L"Site", L"S");
  CreateMap(L"Other", L"O");
  const std::size_t switches = services_.switches.size();
  // The map exists already: the store refuses the creation.
  CreateMap(L"Site", L"again");
  EXPECT_EQ(services_.switches.size(), switches);
  ASSERT_FALSE(services_.boxes.empty());
  EXPECT_EQ(services_.boxes.back().text, "Create error map");
  EXPECT_EQ(services_.boxes.back().kind, 1);
  // Read through the data access, since the settings alone would not prove which map is current.
  _MapAnticorruptionLayer_::MapObject current;
  ASSERT_TRUE(Commands::ReadCurrentMap(current));
  EXPECT_EQ(current.Name.Value, L"Other");
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/DbName"), L"Other");
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/DbAbrv"), L"O");
  // The existing map keeps its abbreviation, so the refused creation wrote nothing over it.
  EXPECT_EQ(MapRow("Site"), "Site|S");
}

// With no earlier map to return to, the names just entered stay in the settings.
TEST_F(MapManagement, AFailedCreationWithoutACurrentMapKeepsTheSettings) {
  MapAccess::CloseMapDataAccess();  // no usable map at all
  CreateMap(L"Site", L"S");
  EXPECT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/DbName"), L"Site");
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/DbAbrv"), L"S");
  EXPECT_TRUE(services_.switches.empty());
}

// The expected list holds a single entry, so the drawing is cancelled once and neither ended nor
// started again.
TEST_F(MapManagement, CreatingAMapCancelsADrawingInProgress) {
  controller_.drawing = true;
  CreateMap(L"Site", L"S");
  EXPECT_EQ(controller_.calls, std::vector<std::string>{"cancel"});
  EXPECT_EQ(models_.selected, GUID{});
}

// A missing map gives no switch but still stops the survey; an existing one switches, clears the
// selected id and loads its coordinate system.
TEST_F(MapManagement, OpenSwitchesOnlyToAMapThatCanBeChosen) {
  CreateMap(L"Site", L"S");
  CreateMap(L"Other", L"O");
  survey_.started = true;
  models_.selected = GUID{5, 5, 5, {5}};
  // Nonzero values, so that the later check can tell kept values from cleared ones.
  models_.selectedValues = {{1.0, 2.0, 3.0}};
  const std::size_t switches = services_.switches.size();
  auto* open = new Commands::OpenMapScreen();
  open->mapName = "Missing";
  Run(open);
  EXPECT_EQ(services_.switches.size(), switches);
  EXPECT_EQ(survey_.stops, 3);  // two creations, one open

  // The first command now belongs to the queue, so a new one is made and not the old one reused.
  open = new Commands::OpenMapScreen();
  open->mapName = "Site";
  Run(open);
  ASSERT_EQ(services_.switches.size(), switches + 1);
  EXPECT_EQ(services_.switches.back().screenId, Commands::kMapScreenId);
  EXPECT_EQ(models_.currentMapName, L"Site");
  EXPECT_EQ(models_.selected, GUID{});
  EXPECT_EQ(models_.selectedValues[2], 3.0) << "only the id is cleared";
  // Opening loads the stored system, where creating adds one.
  EXPECT_EQ(systems_.calls.back(), "load");
}

// Covers both halves of naming: the proposed name when the create screen opens, and the keyboard
// that edits it.
TEST_F(MapManagement, NewMapNameEditsTheTwoSettings) {
  Run(new Commands::SwitchToCreateMapScreenCommand(nullptr, Commands::kForward));
  const std::wstring first = Commands::GetSettingText("Stng/Maps/DbName");
  Run(new Commands::SwitchToCreateMapScreenCommand(nullptr, Commands::kForward));
  const std::wstring second = Commands::GetSettingText("Stng/Maps/DbName");
  // Searching backwards from position 0 can match at the start alone, so 0 means the name begins
  // with "Map.".
  EXPECT_EQ(first.rfind(L"Map.", 0), 0u);
  // Two proposals in a row must differ although no map was created between them.
  EXPECT_NE(first, second);
  EXPECT_TRUE(Commands::IsAcceptableMapName(second));
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/DbAbrv"), L"Map");
  EXPECT_EQ(services_.switches.back().screenId, Commands::kCreateMapScreenId);

  Run(new Commands::NewMapName());
  EXPECT_EQ(models_.name, second);
  EXPECT_EQ(models_.oldAbbreviation, L"Map");
  EXPECT_EQ(services_.switches.back().screenId, Commands::kKeyboardScreenId);
  ASSERT_TRUE(models_.keyboardOk);
  models_.name = L"Field";
  models_.abbreviation = L"F";
  // OK goes back to the previous screen, so the services are given one with a recognisable id.
  services_.previous = {199, nullptr};
  models_.keyboardOk->Do();
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/DbName"), L"Field");
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/DbAbrv"), L"F");
  EXPECT_EQ(services_.switches.back().screenId, 199);
}

// The fake starts with the abbreviation ABB, so an empty one shows that the command wrote it and
// did not skip the field.
TEST_F(MapManagement, RenameOfAnUnreadableMapOpensWithAnEmptyAbbreviation) {
  auto* rename = new Commands::RenameMap();
  rename->mapName = "Nowhere";
  Run(rename);
  EXPECT_EQ(models_.name, L"Nowhere");
  EXPECT_EQ(models_.abbreviation, L"");
}

}  // namespace
}  // namespace MapCommandsTest
