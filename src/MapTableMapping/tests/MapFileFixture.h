#pragma once
// A real "data.db" made by the SQL store's schema in a temporary folder, opened a second time
// through the mapping library's connection (foreign keys on, as every connection of both
// implementations), with a recording decorator for statement texts and binds.

#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/tests/TestSupport.h"
#include "Orm/Sqlite/DbWrapper.h"
#include "Orm/tests/TestSupport.h"
#include "Shell.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <boost/uuid/random_generator.hpp>

#include <memory>
#include <string>

namespace MapTableMappingTest {

inline boost::uuids::uuid NewId() {
  static boost::uuids::random_generator generate;
  return generate();
}

class MapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(temp.Wide("Field")));
    ASSERT_EQ(MapsDb::Result::Ok, store.Create());
    file = temp.Path() / "Field" / "data.db";
    Reopen();
  }
  void TearDown() override {
    recorder.reset();
    orm.reset();
    if (store.IsOpen()) store.Close();
  }

  void Reopen() {
    recorder.reset();
    orm = OrmTest::OpenDb(file.string());
    ASSERT_TRUE(orm);
    ASSERT_TRUE(orm->ExecuteSql("PRAGMA foreign_keys = ON"));
    recorder = std::make_unique<OrmTest::RecordingConnection>(orm);
  }

  // Another program's view of the file.
  MapsDbTest::FileLook Look() { return MapsDbTest::FileLook(file); }

  // The whole content as sqlite3 prints it.
  std::string Dump() { return Shell("sqlite3 '" + file.string() + "' .dump"); }

  MapsDbTest::TempFolder temp;
  MapsDb::MapDb store;
  std::filesystem::path file;
  boost::shared_ptr<uorm::sqlite::DbWrapper> orm;
  std::unique_ptr<OrmTest::RecordingConnection> recorder;
};

}  // namespace MapTableMappingTest
