/*
 * Opens a maps store over a new folder for each test, installs it as the survey's environment and
 * takes everything down again, checking the database file before the folder goes. Tests write
 * through the survey and read back with Text and Count, which use a connection of their own and so
 * see only committed data.
 */
#pragma once
// A fresh current map ("data.db" with its ten layers) in a temporary data folder, behind the
// survey's map store, and SQLite looks into the file.

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Survey/SurveyMapStore.h"
#include "SurveyTestKit.h"

namespace SurveyTest {

class MapFixture : public SurveyEnvironmentTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/yq-survey-XXXXXX";
    root_ = ::mkdtemp(pattern);
    std::filesystem::create_directory(root_ + "/Data");
    ASSERT_EQ(MapsDb::Result::Ok, maps_.OpenAtDataFolder(Util::Utf8ToWide(root_ + "/Data/")));
    ASSERT_EQ(MapsDb::Result::Ok, maps_.CreateCurrentMap(L"Survey"));
    store_ = std::make_unique<SURVEY::MapDbSurveyStore>(maps_);
    Install(store_.get(), store_.get());
    settings.Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
    settings.Set("Stng/Common/Survey/PointSurvey/Name", L"P1");
    settings.Set("Stng/Common/Survey/ParcelSurvey/Name", L"V1");
    settings.Set("Stng/Common/Survey/ParcelSurvey/ParcelName", L"Parcel1");
  }
  void TearDown() override {
    // The environment was given plain pointers to the store, so it is taken down before the store
    // is freed.
    SurveyEnvironmentTest::TearDown();
    store_.reset();
    if (maps_.CurrentMap().IsOpen()) maps_.CurrentMap().Close();
    maps_.General().Close();
    // Runs after the maps are closed and before the folder is removed, so it judges the file as
    // left on disk.
    EXPECT_EQ(Text("PRAGMA integrity_check"), "ok");
    if (const char* keep = std::getenv("YQ_TEST_KEEP_DIR"); keep != nullptr && *keep != '\0') {
      const std::string target = std::string(keep) + "/" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-Maps";
      std::filesystem::remove_all(target);
      std::filesystem::copy(root_ + "/Data/Maps", target, std::filesystem::copy_options::recursive);
    }
    std::filesystem::remove_all(root_);
  }

  std::string MapFile() const { return root_ + "/Data/Maps/" + mapName_ + "/data.db"; }

  // The first column of the first row, as text.
  std::string Text(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(MapFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    // Stays empty when the open or the query fails, when there is no row and when the value is
    // NULL.
    std::string result;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW &&
        sqlite3_column_text(s, 0) != nullptr)
      result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return result;
  }
  // An empty text counts as 0.
  long long Count(const std::string& sql) { return std::atoll(Text(sql).c_str()); }

  std::string root_;
  // Has to match the name given to CreateCurrentMap, because MapFile builds its path from it.
  std::string mapName_ = "Survey";
  MapsDb::MapsStore maps_;
  std::unique_ptr<SURVEY::MapDbSurveyStore> store_;
};

}  // namespace SurveyTest
