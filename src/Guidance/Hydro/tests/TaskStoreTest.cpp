/*
 * Saves tasks as folders of shapefiles, loads them through a second Station over the same
 * directory and compares the two in grid coordinates, since each load picks its own origin. Hooks
 * on the store make a write fail, replace the folder swap or kill the process, to show that an
 * existing task is replaced whole or not at all. Other tests hand the store foreign, outdated or
 * badly named tasks and check that a refusal leaves the state in memory alone. The rest covers the
 * export of the recorded path, the cutting of names and the folder listings.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "Fakes.h"
#include "Guidance/Hydro/TaskFiles.h"
#include "Guidance/Hydro/TaskListings.h"
#include "Guidance/Hydro/TaskStore.h"
#include "Guidance/Shapefiles/ShapeFile.h"
#include "Utils/Text/TextConversion.h"

using HydroGuidance::Curve;
using Yt::YVector3f;

namespace fs = std::filesystem;

namespace {

constexpr double kLat0 = 0.9, kLon0 = 0.2;

// One engine state and its store over a temporary guidance folder.
struct Station {
  // The callbacks hold this object's address, so a Station must stay where it was built: as a
  // local variable or behind a pointer, never copied or moved.
  explicit Station(const HydroGuidance::IConversion& grid, const std::string& folder)
      : state(grid, ecef, records), store(state, grid, folder) {
    store.showMessage = [this](const std::wstring& m) { messages.push_back(m); };
    store.setLastProject = [this](const std::wstring& n) { lastProject = n; };
  }
  // The state is built from ecef and records, and the store from the state, so the declaration
  // order has to stay.
  HydroTest::Ecef ecef;
  HydroGuidance::FixRecords records;
  HydroGuidance::GuidanceState state;
  HydroGuidance::TaskStore store;
  std::vector<std::wstring> messages;
  std::wstring lastProject;
};

// Gives each test a fresh temporary root with one Station. The guidance folder below the root is
// named but not created, so a test also sees the store make it.
class HydroTaskStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-hydro-task-XXXXXX";
    root_ = ::mkdtemp(pattern);
    folder_ = root_ + "/Guidance";
    station_ = std::make_unique<Station>(grid_, folder_);
  }
  void TearDown() override {
    // The Station goes before the folder its store works in.
    station_.reset();
    fs::remove_all(root_);
  }

  // The points are local to whatever origin the state has, not grid coordinates.
  static Curve Line(std::initializer_list<YVector3f> points, const wchar_t* name, bool displayed = true) {
    Curve c;
    c.points = points;
    c.name = name;
    c.displayed = displayed;
    return c;
  }
  // A task of every kind, far from the grid's zero so the origin matters.
  void FillTask(HydroGuidance::GuidanceState& s) {
    s.origin = {1000, 2000, 5};
    s.originLevel = 5;
    s.task.AddTrack(Line({{0, 0, 1}, {50, 0, 1}, {60, 10, 2}}, L"Трасса 1"));
    s.task.AddTrack(Line({{5, 5, 0}, {5, 40, 0}}, L"", false));
    s.task.AddPipe(Line({{-3, -3, 0}, {-30, -3, 0}}, L"pipe"));
    s.task.AddBorder(Line({{0, -10, 0}, {100, -10, 0}}, L"border"));
    // A failed ASSERT in a helper leaves only the helper, so the calling test would go on with a
    // partly filled task. The calls after this one index snakes[0] and depend on it.
    ASSERT_EQ(s.task.MakeSnake({{{0, 0, 0}, {40, 0, 0}, {40, 12, 0}}}, 4, L"S", 0), 0);
    s.task.snakes[0].reversed = true;
    s.task.snakes[0].displayed = false;
    s.task.AddSpecialPoint({true, {7, 8, 3}, L"buoy"});
    // Together the points cover a shown and named element as well as a hidden and unnamed one, so
    // a flag or name lost in the files shows up.
    s.task.AddSpecialPoint({false, {-7, 8, 0}, L""});
    s.vesselPosition = {3, 4, 0};
  }
  // What a folder holds, names only.
  std::set<std::string> Listing(const std::string& folder) const {
    // directory_iterator throws when the folder is missing, so a test that expects an empty
    // listing also proves that the folder exists.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }
  void WriteGeneral(const std::string& folder, double version) {
    fs::create_directories(folder);
    // The table goes out of scope at the return, so its file is closed before a test loads the
    // task.
    auto table = Shapefiles::AttributeTable::Create(folder + "/generalData");
    const int field = table.AddField("SHP VER", FTDouble, 10, 10);
    table.WriteDouble(0, field, version);
  }

  HydroTest::FlatGrid grid_{kLat0, kLon0};
  std::string root_, folder_;
  std::unique_ptr<Station> station_;
};

// What a command prints (standard error too).
std::string Output(const std::string& command) {
  std::string text;
  // If the command cannot be started the result is empty, and the searches for expected text then
  // fail.
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
  ::pclose(pipe);
  return text;
}

// Snake passes are laid out at local height 0, so their heights follow the origin: x/y only.
void ExpectSameCurves(const std::vector<Curve>& a, const Yt::YVector3d& originA, const std::vector<Curve>& b,
                      const Yt::YVector3d& originB, bool withHeight = true) {
  // The sizes are asserted before anything is indexed, because EXPECT would go on and read past
  // the shorter list.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].name, b[i].name);
    EXPECT_EQ(a[i].displayed, b[i].displayed);
    ASSERT_EQ(a[i].points.size(), b[i].points.size());
    for (std::size_t k = 0; k < a[i].points.size(); ++k) {
      // Local coordinates of two states differ with their origins, so only origin plus local can
      // be compared. The tolerance of a millimetre allows for the local parts being floats.
      EXPECT_NEAR(originA.x + a[i].points[k].x, originB.x + b[i].points[k].x, 1e-3);
      EXPECT_NEAR(originA.y + a[i].points[k].y, originB.y + b[i].points[k].y, 1e-3);
      if (withHeight) {
        EXPECT_NEAR(originA.z + a[i].points[k].z, originB.z + b[i].points[k].z, 1e-3);
      }
    }
  }
}

TEST_F(HydroTaskStoreTest, SavedTaskLoadsBackWithEveryListNameAndFlag) {
  auto& saved = station_->state;
  FillTask(saved);
  ASSERT_TRUE(station_->store.SaveTask(L"T1")) << (station_->messages.empty() ? "" : Util::WideToUtf8(station_->messages[0]));
  EXPECT_EQ(station_->lastProject, L"T1");
  EXPECT_EQ(Listing(folder_), (std::set<std::string>{"T1"}));  // no scratch folder left
  // Each list is its .shp, .shx and .dbf, the general table a .dbf alone: nothing else.
  std::set<std::string> expected{"generalData.dbf"};
  for (const char* list : {"tracks", "pipes", "borders", "snakes", "specialPoints"})
    for (const char* extension : {".shp", ".shx", ".dbf"}) expected.insert(std::string(list) + extension);
  EXPECT_EQ(Listing(folder_ + "/T1"), expected);

  // A separate state, so whatever is found in it after the load came from the files.
  Station other(grid_, folder_);
  // With the origin still at zero this is grid position (1, 1). The load moves the origin to x
  // 1000, so the vessel's local x has to become -999 for it to stay in place.
  other.state.vesselPosition = {1, 1, 0};
  ASSERT_TRUE(other.store.LoadTask(L"T1"));
  const auto& loaded = other.state;
  EXPECT_EQ(loaded.taskName, L"T1");
  EXPECT_EQ(other.lastProject, L"T1");
  // The first vertex read is the new origin.
  EXPECT_NEAR(loaded.origin.x, 1000, 1e-3);
  EXPECT_NEAR(loaded.origin.y, 2000, 1e-3);
  // The load sets the level along with the origin.
  EXPECT_EQ(loaded.originLevel, 5);
  ExpectSameCurves(saved.task.tracks, saved.origin, loaded.task.tracks, loaded.origin);
  ExpectSameCurves(saved.task.pipes, saved.origin, loaded.task.pipes, loaded.origin);
  ExpectSameCurves(saved.task.borders, saved.origin, loaded.task.borders, loaded.origin);
  ASSERT_EQ(loaded.task.snakes.size(), 1u);
  EXPECT_EQ(loaded.task.snakes[0].name, L"S");
  EXPECT_TRUE(loaded.task.snakes[0].reversed);
  EXPECT_FALSE(loaded.task.snakes[0].displayed);
  EXPECT_FLOAT_EQ(loaded.task.snakes[0].step, 4);
  // The last argument leaves the heights out of the comparison.
  ExpectSameCurves(saved.task.snakes[0].tracks, saved.origin, loaded.task.snakes[0].tracks, loaded.origin, false);
  ASSERT_EQ(loaded.task.specialPoints.size(), 2u);
  EXPECT_EQ(loaded.task.specialPoints[0].name, L"buoy");
  EXPECT_FALSE(loaded.task.specialPoints[1].displayed);
  // Local height 3 over the saved origin's 5. The loaded parts differ, but their sum does not.
  EXPECT_NEAR(loaded.task.specialPoints[0].position.z + loaded.origin.z, 8, 1e-3);
  // The vessel stays where it was in the grid.
  EXPECT_NEAR(loaded.origin.x + loaded.vesselPosition.x, 1, 1e-3);

  // GDAL reads the files with their 3D types, field widths and UTF-8 names.
  if (std::system("command -v ogrinfo > /dev/null") == 0) {
    const std::string task = folder_ + "/T1/";
    std::string text = Output("ogrinfo -ro -al -so '" + task + "tracks.shp'");
    EXPECT_NE(text.find("3D Line String"), std::string::npos) << text;
    EXPECT_NE(text.find("NAME: String (128.0)"), std::string::npos) << text;
    EXPECT_NE(text.find("DISPLAYED: Integer (1.0)"), std::string::npos) << text;
    // The names are UTF-8 bytes; with no code page file GDAL has to be told so.
    EXPECT_NE(Output("ogrinfo --config SHAPE_ENCODING UTF-8 -ro -al -q '" + task + "tracks.shp'")
                  .find("NAME (String) = Трасса 1"),
              std::string::npos);
    text = Output("ogrinfo -ro -al -so '" + task + "snakes.shp'");
    EXPECT_NE(text.find("STEP: Real (20.20)"), std::string::npos) << text;
    EXPECT_NE(text.find("REVERSED: Integer (1.0)"), std::string::npos) << text;
    EXPECT_NE(Output("ogrinfo -ro -al -so '" + task + "specialPoints.shp'").find("3D Point"), std::string::npos);
    text = Output("ogrinfo -ro -al '" + task + "generalData.dbf'");
    EXPECT_NE(text.find("SHP VER: Real (10.10)"), std::string::npos) << text;
    // The field is ten characters wide and 3.00999999 fills it. These are the first ten characters
    // of 3.01 held as a float, 3.0099999905, so the text falls just below 3.01.
    EXPECT_NE(text.find("SHP VER (Real) = 3.00999999"), std::string::npos) << text;
  }
}

TEST_F(HydroTaskStoreTest, EmptyTaskAndAResaveWithEmptiedLists) {
  FillTask(station_->state);
  ASSERT_TRUE(station_->store.SaveTask(L"T"));
  station_->state.task.Clear();
  // The second save replaces the folder as a whole. Writing into the old one would leave the files
  // of lists that are now empty, and a load would bring them back.
  ASSERT_TRUE(station_->store.SaveTask(L"T"));
  // The old lists' files are gone with the old folder.
  EXPECT_EQ(Listing(folder_ + "/T"), (std::set<std::string>{"generalData.dbf"}));
  EXPECT_EQ(Listing(folder_), (std::set<std::string>{"T"}));
  Station other(grid_, folder_);
  // The receiving state is filled first, so the empty lists below show that the load cleared them
  // and not that they were empty all along.
  FillTask(other.state);
  ASSERT_TRUE(other.store.LoadTask(L"T"));
  EXPECT_TRUE(other.state.task.tracks.empty());
  EXPECT_TRUE(other.state.task.snakes.empty());
  EXPECT_TRUE(other.state.task.specialPoints.empty());
}

TEST_F(HydroTaskStoreTest, VersionRuleComparesWholeNumbers) {
  const struct {
    double version;
    // Only the part before the point counts: 3.0 and 3.5 both pass as 3, while 2.99 is 2 and too
    // old even though it is only 0.01 away.
    const wchar_t* message;
  } cases[] = {{3.5, nullptr}, {3.0, nullptr}, {4.0, L"Can't read: task files version too new"},
               {2.99, L"Can't read: task files version too old"}};
  for (const auto& c : cases) {
    // A general table alone makes a loadable task; list files that are not there mean empty lists.
    WriteGeneral(folder_ + "/V", c.version);
    // Messages pile up in the Station, and the comparison below is with the whole vector.
    station_->messages.clear();
    EXPECT_EQ(station_->store.LoadTask(L"V"), c.message == nullptr) << c.version;
    if (c.message != nullptr) {
      EXPECT_EQ(station_->messages, std::vector<std::wstring>{c.message});
    }
    fs::remove_all(folder_ + "/V");
  }
  fs::create_directories(folder_ + "/NoGeneral");
  EXPECT_FALSE(station_->store.LoadTask(L"NoGeneral"));
  EXPECT_EQ(station_->messages.back(), L"Failed to open general pdb file");
  // The version field without its record reads as version 0.
  fs::create_directories(folder_ + "/NoRecord");
  // The unnamed table is closed at the end of this statement, with its field defined and no record
  // written.
  Shapefiles::AttributeTable::Create(folder_ + "/NoRecord/generalData").AddField("SHP VER", FTDouble, 10, 10);
  station_->messages.clear();
  EXPECT_FALSE(station_->store.LoadTask(L"NoRecord"));
  EXPECT_EQ(station_->messages, std::vector<std::wstring>{L"Can't read: task files version too old"});
}

TEST_F(HydroTaskStoreTest, ForeignFilesLoadWithDefaultsOrFailWithoutTouchingTheTask) {
  // Tracks without "DISPLAYED" and with one record fewer than shapes.
  WriteGeneral(folder_ + "/F", 3.01);
  {
    // The inner scope closes both files before the store opens them. The test would otherwise read
    // what is still being written.
    auto shapes = Shapefiles::ShapeFile::Create(folder_ + "/F/tracks", SHPT_ARC);
    auto table = Shapefiles::AttributeTable::Create(folder_ + "/F/tracks");
    const int name = table.AddField("NAME", FTString, 128, 0);
    // x is longitude and y latitude, in degrees. Two shapes are written, but only record 0 gets a
    // name.
    for (int i = 0; i < 2; ++i) shapes.WriteSimple(SHPT_ARC, {15.0, 15.001}, {51.5 + i * 0.001, 51.5});
    table.WriteString(0, name, "first");
  }
  ASSERT_TRUE(station_->store.LoadTask(L"F"));
  ASSERT_EQ(station_->state.task.tracks.size(), 2u);
  EXPECT_EQ(station_->state.task.tracks[0].name, L"first");
  EXPECT_EQ(station_->state.task.tracks[1].name, L"");
  // When the table has no such column at all, every element counts as displayed, the one without a
  // record too.
  EXPECT_TRUE(station_->state.task.tracks[0].displayed);
  EXPECT_TRUE(station_->state.task.tracks[1].displayed);

  // Tracks of points: refused, and the task in memory stays as it was.
  WriteGeneral(folder_ + "/P", 3.01);
  {
    // The task has a valid version, so the refusal can only come from the shape type of its
    // tracks.
    auto shapes = Shapefiles::ShapeFile::Create(folder_ + "/P/tracks", SHPT_POINT);
    auto table = Shapefiles::AttributeTable::Create(folder_ + "/P/tracks");
    table.AddField("NAME", FTString, 128, 0);
    shapes.WriteSimple(SHPT_POINT, {15.0}, {51.5});
  }
  EXPECT_FALSE(station_->store.LoadTask(L"P"));
  EXPECT_EQ(station_->messages.back(), L"Failed to read tracks");
  EXPECT_EQ(station_->state.task.tracks.size(), 2u);
  // The name is still that of the last task that loaded, so a failed load changes neither the
  // lists nor the name.
  EXPECT_EQ(station_->state.taskName, L"F");

  // With "DISPLAYED" in the table, a shape past its last record reads 0: hidden, like an element
  // saved hidden.
  WriteGeneral(folder_ + "/H", 3.01);
  {
    auto shapes = Shapefiles::ShapeFile::Create(folder_ + "/H/specialPoints", SHPT_POINT);
    auto table = Shapefiles::AttributeTable::Create(folder_ + "/H/specialPoints");
    table.AddField("NAME", FTString, 128, 0);
    const int displayed = table.AddField("DISPLAYED", FTInteger, 1, 0);
    for (int i = 0; i < 2; ++i) shapes.WriteSimple(SHPT_POINT, {15.0}, {51.5 + i * 0.001});
    // Only record 0 is written, and its name is left blank. The second shape has no record at all.
    table.WriteInteger(0, displayed, 1);
  }
  ASSERT_TRUE(station_->store.LoadTask(L"H"));
  ASSERT_EQ(station_->state.task.specialPoints.size(), 2u);
  EXPECT_TRUE(station_->state.task.specialPoints[0].displayed);
  EXPECT_FALSE(station_->state.task.specialPoints[1].displayed);
  EXPECT_EQ(station_->state.task.specialPoints[1].name, L"");
}

TEST_F(HydroTaskStoreTest, NamesThatAreNotOneComponentAreRefusedBeforeAnythingIsTouched) {
  // Created beforehand so that the listing at the end can be read and shown to be empty.
  fs::create_directories(folder_);
  // Lies next to the guidance folder, where a name such as ".." would lead, so a delete or save
  // that climbed out would show here.
  std::ofstream(root_ + "/keep.txt") << "data";
  const struct {
    std::wstring name;
    const wchar_t* message;
  } cases[] = {{L"", L"Task name can't be empty"},     {L"..", L"Invalid task name"},
               {L".", L"Invalid task name"},           {L"a/b", L"Invalid task name"},
               {L"..\\x", L"Invalid task name"},       {L"c:x", L"Invalid task name"},
               {std::wstring(L"a\0b", 3), L"Invalid task name"}, {L".save-x", L"Invalid task name"}};
  FillTask(station_->state);
  for (const auto& c : cases) {
    // Save, load and delete must all refuse with the same single message, so the check on names
    // comes ahead of whatever else each of them does.
    for (int op = 0; op < 3; ++op) {
      station_->messages.clear();
      HydroGuidance::TaskStore& store = station_->store;
      const bool done = op == 0 ? store.SaveTask(c.name) : op == 1 ? store.LoadTask(c.name) : store.DeleteTask(c.name);
      EXPECT_FALSE(done);
      EXPECT_EQ(station_->messages, std::vector<std::wstring>{c.message}) << op;
    }
  }
  EXPECT_TRUE(Listing(folder_).empty());
  EXPECT_EQ(Listing(root_), (std::set<std::string>{"Guidance", "keep.txt"}));
  // A long name is the file system's to refuse, not the store's.
  const std::wstring longName(200, L'n');
  EXPECT_TRUE(HydroGuidance::IsValidTaskName(longName));
  station_->messages.clear();
  ASSERT_TRUE(station_->store.SaveTask(longName)) << (station_->messages.empty() ? L"" : station_->messages.back());
  EXPECT_TRUE(station_->store.LoadTask(longName));
  EXPECT_EQ(station_->state.taskName, longName);
}

TEST_F(HydroTaskStoreTest, AFailedSaveAtAnyWriteKeepsThePreviousTask) {
  FillTask(station_->state);
  ASSERT_TRUE(station_->store.SaveTask(L"T"));
  // The task on disk has two tracks and the one in memory now three, so the count after a load
  // tells which version survived.
  station_->state.task.AddTrack(Line({{0, 0, 0}, {1, 1, 0}}, L"new"));
  // Six writes: the five lists, all of them filled here, and the general table. Failing each in
  // turn covers a stop before the first file as well as one before the last.
  for (int failAt = 1; failAt <= 6; ++failAt) {
    int writes = 0;
    // Returning false makes that one write fail. The counter belongs to this pass, so the hook has
    // to be set anew for each save.
    station_->store.beforeWrite = [&] { return ++writes != failAt; };
    station_->messages.clear();
    EXPECT_FALSE(station_->store.SaveTask(L"T")) << failAt;
    EXPECT_EQ(station_->messages.size(), 1u);
    // The unfinished folder is gone as well, not just the old task kept.
    EXPECT_EQ(Listing(folder_), (std::set<std::string>{"T"})) << failAt;
    Station other(grid_, folder_);
    // Read from disk by a fresh Station, since the state in memory has three tracks either way.
    ASSERT_TRUE(other.store.LoadTask(L"T")) << failAt;
    EXPECT_EQ(other.state.task.tracks.size(), 2u) << failAt;
  }
}

// A volume without the one-step swap (a vfat or exfat card answers EINVAL) still takes a save over
// an existing task; any other refusal of the swap keeps the old task.
TEST_F(HydroTaskStoreTest, ASaveOverATaskOnAVolumeWithoutTheSwapRenamesInstead) {
  FillTask(station_->state);
  ASSERT_TRUE(station_->store.SaveTask(L"T"));
  station_->state.task.AddTrack(Line({{0, 0, 0}, {1, 1, 0}}, L"new"));
  // EIO comes first because it must leave the two old tracks on disk; once the EINVAL case has
  // saved, the folder holds three.
  const struct {
    int answer;
    bool saved;
    std::size_t tracks;
  } cases[] = {{EIO, false, 2}, {EINVAL, true, 3}};
  for (const auto& c : cases) {
    // Stands in for the swap and does nothing but return an errno value, so the folders are
    // untouched when the store decides how to go on.
    station_->store.exchangeFolders = [&](const std::string&, const std::string&) { return c.answer; };
    station_->messages.clear();
    EXPECT_EQ(station_->store.SaveTask(L"T"), c.saved) << c.answer;
    if (!c.saved) {
      EXPECT_EQ(station_->messages, std::vector<std::wstring>{L"Can't rewrite existing task"});
    }
    EXPECT_EQ(Listing(folder_), (std::set<std::string>{"T"})) << c.answer;
    Station other(grid_, folder_);
    ASSERT_TRUE(other.store.LoadTask(L"T")) << c.answer;
    EXPECT_EQ(other.state.task.tracks.size(), c.tracks) << c.answer;
  }
}

TEST_F(HydroTaskStoreTest, ASaveKilledHalfWayLeavesThePreviousTaskAndTheNextSaveTidiesUp) {
  FillTask(station_->state);
  ASSERT_TRUE(station_->store.SaveTask(L"T"));
  station_->state.task.AddTrack(Line({{0, 0, 0}, {1, 1, 0}}, L"new"));
  // The child gets its own copy of the Station, and only the file system is shared. The hook set
  // there therefore never reaches the parent's store.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int writes = 0;
    station_->store.beforeWrite = [&] {
      // SIGKILL runs no destructors or handlers, so the scratch folder stays behind as after a
      // power cut. Two writes have been let through by then.
      if (++writes == 3) ::kill(::getpid(), SIGKILL);
      return true;
    };
    // Should the save return after all, _exit ends the child without running the fixture's
    // TearDown, which would delete the folder the parent still needs. The exit is then a normal
    // one and the WIFSIGNALED check fails.
    station_->store.SaveTask(L"T");
    ::_exit(0);
  }
  int status = 0;
  // Waiting first makes sure the child has stopped touching the folder before it is read.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  Station other(grid_, folder_);
  ASSERT_TRUE(other.store.LoadTask(L"T"));
  EXPECT_EQ(other.state.task.tracks.size(), 2u);
  EXPECT_EQ(Listing(folder_).size(), 2u);  // the task and the killed save's folder
  // The parent's state still has the third track, and its store has no hook, so this save
  // completes and also removes the killed save's folder.
  ASSERT_TRUE(station_->store.SaveTask(L"T"));
  EXPECT_EQ(Listing(folder_), (std::set<std::string>{"T"}));
  ASSERT_TRUE(other.store.LoadTask(L"T"));
  EXPECT_EQ(other.state.task.tracks.size(), 3u);
}

TEST_F(HydroTaskStoreTest, AConversionThatFailsWritesNothing) {
  // Declared before the Station that is built on it, so it is destroyed after it.
  HydroTest::FailingGrid failing;
  Station broken(failing, folder_);
  FillTask(broken.state);
  EXPECT_FALSE(broken.store.SaveTask(L"T"));
  // The tracks are the first list to meet the failing conversion, and the save stops there with
  // one message.
  EXPECT_EQ(broken.messages, std::vector<std::wstring>{L"Failed to save tracks"});
  EXPECT_TRUE(Listing(folder_).empty());
}

TEST_F(HydroTaskStoreTest, DeleteRemovesTheFolderAndNeedsTheGuidanceFolder) {
  // SetUp only names the guidance folder; it first exists after the save below.
  EXPECT_FALSE(station_->store.DeleteTask(L"T"));
  EXPECT_EQ(station_->messages.back(), L"There's no Guidance dir at all");
  ASSERT_TRUE(station_->store.SaveTask(L"T"));
  EXPECT_TRUE(station_->store.DeleteTask(L"T"));
  EXPECT_TRUE(Listing(folder_).empty());
  // With the guidance folder present, deleting a task that is not there counts as done, whereas
  // loading it is an error.
  EXPECT_TRUE(station_->store.DeleteTask(L"T"));  // already gone
  EXPECT_FALSE(station_->store.LoadTask(L"T"));
  EXPECT_EQ(station_->messages.back(), L"No such task exists");
}

TEST_F(HydroTaskStoreTest, RecordedPathIsExportedOldestFirst) {
  HydroGuidance::RecordedPath path(4);
  // The conversion, the origin that local positions are added to, and the origin's level.
  const HydroGuidance::FileFrame frame{grid_, {1000, 2000, 0}, 5};
  // An empty path is refused and not written as an empty file.
  EXPECT_FALSE(HydroGuidance::ExportRecordedPath(path, root_ + "/path", frame));
  // Six points go into a ring of four, so those numbered 0 and 1 are overwritten. The points lie
  // 10 apart, well over the spacing of 1 given to Append, so none is dropped.
  for (int i = 0; i < 6; ++i) {
    HydroGuidance::PathPoint p;
    p.position = {static_cast<float>(i * 10), 0, 0};
    p.time = 1700000000 + i;
    p.solutionType = i % 5;
    p.angle1 = 0.5f;
    path.Append(p, 1);
  }
  ASSERT_TRUE(HydroGuidance::ExportRecordedPath(path, root_ + "/path", frame));
  auto shapes = Shapefiles::ShapeFile::OpenForReading(root_ + "/path");
  auto table = Shapefiles::AttributeTable::OpenForReading(root_ + "/path");
  ASSERT_TRUE(shapes && table);
  EXPECT_EQ(shapes.Type(), SHPT_POINTZ);
  ASSERT_EQ(shapes.Count(), 4);  // the ring keeps the newest four
  // Ten characters are the most a dbf field name can hold, which is why this one ends in "_T".
  const int solution = table.FieldIndex("SOLUTION_T"), time = table.FieldIndex("TIMESTAMP");
  ASSERT_GE(solution, 0);
  for (int i = 0; i < 4; ++i) {
    // Record 0 is point 2, the oldest one left, so the types read 2, 3, 4, 0 from points 2 to 5.
    EXPECT_EQ(table.ReadInteger(i, solution), (i + 2) % 5);
    EXPECT_EQ(table.ReadDouble(i, time), 1700000002.0 + i);
    EXPECT_NEAR(table.ReadDouble(i, table.FieldIndex("ANGLE1")), 0.5, 1e-6);
  }
  // Level 0 means no origin yet, so the reader sets one itself. The position is therefore checked
  // as origin plus local: the newest point, 5, lies at 1000 + 50.
  HydroGuidance::FileFrame back{grid_, {}, 0};
  std::vector<HydroGuidance::SpecialPoint> points;
  ASSERT_TRUE(HydroGuidance::ReadSpecialPointShapefile(points, root_ + "/path", back));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_NEAR(back.origin.x + points[3].position.x, 1050, 1e-3);
}

TEST(HydroTaskFilesTest, NamesAreCutAtACharacterBoundary) {
  const std::string two = "\xD0\xB9";  // one two-byte character
  // 127 letters and one two-byte character make 129 bytes. A limit of 128 would split that
  // character, so it is dropped whole and 127 bytes remain; at 129 everything fits.
  std::string text(127, 'a');
  text += two;
  EXPECT_EQ(HydroGuidance::CutUtf8(text, 128), std::string(127, 'a'));
  EXPECT_EQ(HydroGuidance::CutUtf8(text, 129), text);
  EXPECT_EQ(HydroGuidance::CutUtf8("abc", 2), "ab");
}

}  // namespace

namespace {

TEST_F(HydroTaskStoreTest, ListingsKeepTheFileSystemsOrderAndOnlyLowerCaseShx) {
  fs::create_directories(root_ + "/files/x.shx");  // a folder, whatever its name
  fs::create_directories(root_ + "/files/sub");
  // "B.SHX" and "c.shx.bak" must not be listed, the first for its upper case and the second
  // because the extension is not at the end.
  for (const char* file : {"a.shp", "a.shx", "a.dbf", "B.SHX", "c.shx.bak", ".shx"})
    std::ofstream(root_ + "/files/" + file) << "x";
  const auto entries = HydroGuidance::ListShapefileFolder(Util::Utf8ToWide(root_ + "/files"));
  std::vector<std::wstring> shown;
  for (const auto& e : entries) shown.push_back(e.display);
  // The folders (the way up among them, where the file system gives it; "." left out) and the
  // ".shx" files as the file system enumerates them; a file named just ".shx" is a shapefile
  // without a name.
  std::vector<std::wstring> expected;
  // The expected list is read with readdir because directory_iterator leaves out "..", which
  // belongs in it. The deleter closes the directory even when an ASSERT leaves the test early.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir((root_ + "/files").c_str()), ::closedir);
  ASSERT_TRUE(dir);
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    const bool folder = fs::is_directory(root_ + "/files/" + name);
    if (folder && name != ".") expected.push_back(Util::Utf8ToWide("[" + name + "]"));
    // Four characters are the length of ".shx", so "a.shx" shows as "a" and ".shx" as an empty
    // name.
    if (!folder && (name == "a.shx" || name == ".shx")) expected.push_back(Util::Utf8ToWide(name.substr(0, name.size() - 4)));
  }
  EXPECT_EQ(shown, expected);
  // Three folders, the way up included, and two shapefiles.
  EXPECT_EQ(shown.size(), 5u);
  EXPECT_NE(std::find(shown.begin(), shown.end(), L"[..]"), shown.end()) << "the way up, as the file system lists it";
  for (const auto& e : entries) {
    if (e.display != L"a") continue;
    // The entry is the full path without an extension, though only the bare name is shown.
    EXPECT_EQ(e.entry, Util::Utf8ToWide(root_ + "/files/a"));
    EXPECT_EQ(e.kind, HydroGuidance::FolderEntry::kShapefile);
  }
  EXPECT_TRUE(HydroGuidance::ListShapefileFolder(Util::Utf8ToWide(root_ + "/none")).empty());

  ASSERT_TRUE(station_->store.SaveTask(L"beta"));
  ASSERT_TRUE(station_->store.SaveTask(L"Alpha"));
  // Made after both saves, since a save clears away what an interrupted one left behind.
  fs::create_directories(folder_ + "/.save-stale");
  fs::create_directories(folder_ + "/copied:in");  // no name a save makes, still a folder to list
  std::ofstream(folder_ + "/notes.txt") << "x";
  const auto tasks = HydroGuidance::ListTaskFolders(Util::Utf8ToWide(folder_), L"beta");
  std::vector<std::wstring> folders;
  // Lists the unchanged folder a second time, so the names are compared in the file system's order
  // and not sorted.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name != ".save-stale") folders.push_back(Util::Utf8ToWide(name));
  }
  EXPECT_EQ(tasks.names, folders);
  ASSERT_EQ(tasks.names.size(), 3u);
  // lastRow is signed because -1 stands for no match; the cast is good only for a row that was
  // found.
  EXPECT_EQ(tasks.names[static_cast<std::size_t>(tasks.lastRow)], L"beta");
  // The last task's name is matched with its case, so "BETA" does not select "beta".
  EXPECT_EQ(HydroGuidance::ListTaskFolders(Util::Utf8ToWide(folder_), L"BETA").lastRow, -1);
}

}  // namespace
