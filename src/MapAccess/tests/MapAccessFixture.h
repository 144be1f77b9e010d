#pragma once
// A data folder of its own for each test (device root, data folder and registry file inside it),
// the start-up run over it, and a check that every database file left behind is intact.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace MapAccessTest {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("YQ_DEVICE_ROOT", (temp.Path() / "device").c_str(), 1);
    setenv("YQ_DATA_DIR", DataFolder().c_str(), 1);
    setenv("YQ_REGISTRY_FILE", RegistryFile().c_str(), 1);
    setenv("YQ_SDCARD_ROOT", (temp.Path() / "card").c_str(), 1);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  void TearDown() override {
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    ExpectEveryDatabaseIntact();
  }

  // Set where the maps' files were written by the repository and since renamed to the SQL store's
  // "data.db".
  bool mapsByRepository = false;

  void ExpectEveryDatabaseIntact() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path())) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".db3" && extension != ".db")) continue;
      MapsDbTest::FileLook look(entry.path());
      // A map's "data.db3" is the repository's, whose connection leaves foreign keys off: rows a
      // removed shape leaves behind, and a coordinate's nil system, are no damage of the file.
      const auto name = entry.path().filename();
      if (name == "data.db3" || (mapsByRepository && name == "data.db")) {
        EXPECT_EQ("ok", look.Text("PRAGMA integrity_check")) << entry.path();
      } else {
        EXPECT_TRUE(look.Consistent()) << entry.path();
      }
    }
  }

  // The start-up with the SQL stores and the program's default metadata.
  void StartOld() {
    MapAccess::MapDataAccessSettings settings;
    context = MapAccess::InitMapDataAccess(settings);
  }

  // The start-up with "Stng/Common/UormSelector/IsOldUormUsed" off: the domain model (and the SQL
  // store for the resource and spectrum slots) over the same data folder.
  void StartNew() {
    MapAccess::MapDataAccessSettings settings;
    settings.isOldUormUsed = false;
    context = MapAccess::InitMapDataAccess(settings);
  }

  MapsDb::MapsStore& Store() { return *MapsDb::MapsStoreHolder::Get(); }

  std::filesystem::path DataFolder() const { return temp.Path() / "data"; }
  std::filesystem::path MapsRoot() const { return DataFolder() / "Maps"; }
  // A map folder's file: the SQL store's "data.db", or the domain side's "data.db3".
  static std::filesystem::path MapFileIn(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::exists(folder / "data.db", error) ? folder / "data.db" : folder / "data.db3";
  }
  std::filesystem::path GeneralFile() const { return MapsRoot() / "GenMapsData.db3"; }
  std::filesystem::path RegistryFile() const { return temp.Path() / "registry.txt"; }

  MapsDbTest::TempFolder temp;
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> context;
};

}  // namespace MapAccessTest
