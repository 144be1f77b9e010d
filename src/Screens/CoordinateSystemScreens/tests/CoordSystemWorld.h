/*
 * Builds a throwaway catalogue and starts the coordinate-system screens on it. Small helpers
 * return insert statements, CatalogueSql joins them after the schema, and SetUp runs the script
 * into an SQLite file below a temporary root. The database path, the manager the screens use and
 * the selection memory are shared by the whole process, so SetUp puts them in place before the
 * first screen shows and TearDown undoes them. Tests then move with Open or Run and look at the
 * outcome through Shown and Memory.
 */
#pragma once
// A screen world over a small catalogue of our own, a coordinate-systems manager in temporary
// folder roots, and a fresh selection state.

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CatalogueSchemaSql.h"
#include "CoordinateSystemDB/CSDataBase.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace CoordSystemTest {

// The inserts name no columns, so the number and order of values must follow the schema's tables.
// A group's visible name is a separate Name row.
inline std::string Group(const std::string& id, const std::string& parent) {
  return "insert into CoordinateSystemGroups values('" + id + "', '" + parent + "', '', 0, '', '', '');\n";
}
// The base system is the last argument but the third column, ahead of the type.
inline std::string System(const std::string& id, const std::string& zone, const std::string& type,
                          const std::string& group, const std::string& base = "") {
  return "insert into CoordinateSystems values('" + id + "', '" + zone + "', '" + base + "', '', '" + type +
         "', '', '', '', '', '" + group + "', '', 0, 'EPSG', '', '');\n";
}
// Zones get their names here too: "31N" has a row of its own beside CSP_UTM.
inline std::string Name(const std::string& id, const std::string& name, const std::string& language = "en-US") {
  return "insert into LocalizedNames values('" + id + "', '" + language + "', '" + name + "');\n";
}
// Writes two rows under one id: the transformation from CSG_WGS_84 to the vertical system, and its
// model file parameter, GEO_EGM.geo for GEO_EGM.
inline std::string Geoid(const std::string& id, const std::string& vertical) {
  return "insert into Transformations values('" + id + "', 'MDL_GEOGRAPHIC3D_GEOID', 'CSG_WGS_84', '', '', '', '', '', '" +
         vertical + "', '', '', 0, 0, '', '', '');\n" + "insert into TransformationValues values('" + id +
         "', 'MDL_GEOGRAPHIC3D_GEOID', 'PAR_GEOID_MODEL_FILE', 0, '" + id + ".geo', 0);\n";
}

// GRP_SEVEN: 7 groups and 5 listed systems (plus a vertical one); GRP_TEN, GRP_ELEVEN: 10 and 11
// systems; GRP_WORLD: 12 groups; GRP_CONTINENTS: 2 groups.
inline std::string CatalogueSql() {
  // The schema must come first, since the inserts need its tables.
  std::string sql = kCatalogueSchemaSql;
  sql += Group("GRP_ROOT", "") + Group("GRP_WORLD", "GRP_ROOT") + Group("GRP_CONTINENTS", "GRP_ROOT");
  for (int i = 1; i <= 12; ++i) {
    // Counting from 101 to 112 keeps three digits, so sorting as text gives the numeric order.
    const std::string id = "GRP_W" + std::to_string(100 + i);
    sql += Group(id, "GRP_WORLD") + Name(id, "World " + std::to_string(100 + i));
  }
  sql += Group("GRP_EUROPE", "GRP_CONTINENTS") + Name("GRP_EUROPE", "Europe");
  sql += Group("GRP_ASIA", "GRP_CONTINENTS") + Name("GRP_ASIA", "Asia");
  sql += Group("GRP_SEVEN", "GRP_EUROPE") + Name("GRP_SEVEN", "Seven");
  // By UTF-16 units these sort as Beta, Delta, Gamma, Zet, Zeta, alpha, beta, which differs from
  // the order of insertion.
  const char* groupNames[] = {"Zeta", "alpha", "Zet", "Beta", "beta", "Gamma", "Delta"};
  for (int i = 0; i < 7; ++i) {
    const std::string id = "GRP_G" + std::to_string(i);
    sql += Group(id, "GRP_SEVEN") + Name(id, groupNames[i]);
  }
  sql += System("CSG_WGS_84", "", "GEODETIC", "GRP_SEVEN") + Name("CSG_WGS_84", "WGS 84");
  sql += System("CSE_WGS_84", "", "ECEF", "GRP_SEVEN") + Name("CSE_WGS_84", "WGS 84 (ECEF)");
  sql += System("CSP_UTM", "31N", "GRID", "GRP_SEVEN", "CSG_WGS_84") + Name("CSP_UTM", "UTM") + Name("31N", "zone 31N");
  sql += System("CSL_SITE", "", "LOCAL", "GRP_SEVEN") + Name("CSL_SITE", "Site grid");
  sql += System("CSX_ODD", "", "Odd", "GRP_SEVEN") + Name("CSX_ODD", "Odd kind");
  // The two vertical systems come on top of the five others in this group; the compound model
  // loads them as its height systems.
  sql += System("CSV_EGM", "", "VERTICAL", "GRP_SEVEN") + Name("CSV_EGM", "EGM height");
  sql += System("CSV_NAP", "", "VERTICAL", "GRP_SEVEN") + Name("CSV_NAP", "Amsterdam height");
  sql += Geoid("GEO_EGM", "CSV_EGM") + Name("GEO_EGM", "EGM geoid");
  sql += Geoid("GEO_NAP", "CSV_NAP") + Name("GEO_NAP", "NAP geoid");
  sql += Geoid("GEO_NONE", "CSV_OTHER") + Name("GEO_NONE", "Lone geoid");
  // The first pair spells out its type so that the second can be a plain braced list. These groups
  // and their systems get no Name rows.
  for (const auto& [group, count] : {std::pair<std::string, int>{"GRP_TEN", 10}, {"GRP_ELEVEN", 11}}) {
    sql += Group(group, "GRP_ASIA");
    for (int i = 0; i < count; ++i) sql += System("CSP_" + group + std::to_string(i), "", "GRID", group);
  }
  sql += Group("GRP_EMPTY", "GRP_ASIA");
  return sql;
}

// A derived fixture that overrides SetUp must call this one first, before it registers or opens
// screens.
class CoordSystemWorld : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/yq-crs-XXXXXX";
    root_ = ::mkdtemp(pattern);
    for (const auto& [name, folder] : {std::pair<const char*, const char*>{"YQ_DEVICE_ROOT", "/device"},
                                       {"YQ_PROGRAM_DIR", "/program"}, {"YQ_DATA_DIR", "/data"},
                                       {"YQ_GEODATA_DIR", "/geodata"}}) {
      ::setenv(name, (root_ + folder).c_str(), 1);
      std::filesystem::create_directories(root_ + folder);
    }
    // Must follow the changes to the environment, here and in TearDown, so that the paths are
    // taken from the new values.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    const std::string catalogue = root_ + "/geodata/CoordinateSystemDB.db3";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(catalogue.c_str(), &db), SQLITE_OK);
    const int rc = sqlite3_exec(db, CatalogueSql().c_str(), nullptr, nullptr, nullptr);
    // Closed before the result is checked, because a failed assertion returns at once and would
    // leave the file open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
    CoordinateSystemCommunication::CSDataBase::SetPath(std::filesystem::path(catalogue).wstring().c_str());
    CoordinateSystemCommunication::CSDataBase::Release();
    manager_cs_ = std::make_unique<CoordinateSystemsManager>();
    CoordSystemScreens::UseManager(manager_cs_.get());
    CoordSystems::ResetCoordSystemMemStorage();
    // Comes after the catalogue and manager are ready, so that no screen starts without them.
    ScreenWorldTest::SetUp();
    static_cast<void>(RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0));
    manager_->SwitchToScreen(168, nullptr, 0);
  }
  void TearDown() override {
    ScreenWorldTest::TearDown();
    // The screens hold a plain pointer, so it is cleared before the manager is destroyed. The
    // database is likewise released before its folder is removed.
    CoordSystemScreens::UseManager(nullptr);
    manager_cs_.reset();
    CoordSystems::ResetCoordSystemMemStorage();
    CoordinateSystemCommunication::CSDataBase::Release();
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR", "YQ_GEODATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  MemStorage& Memory() { return CoordSystems::GetCoordSystemMemStorage(); }
  void Open(int screenId) {
    manager_->SwitchToScreen(screenId, nullptr, 1);
    RunSlide();
  }
  // A command may itself change the screen, as saving does, so the slide is run after the queue is
  // idle.
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
    RunSlide();
  }
  template <class T>
  T* Shown() {
    // Gives null when the current screen is of another type, so tests check the result before
    // using it.
    return dynamic_cast<T*>(Current());
  }

  std::string root_;
  std::unique_ptr<CoordinateSystemsManager> manager_cs_;
};

}  // namespace CoordSystemTest
