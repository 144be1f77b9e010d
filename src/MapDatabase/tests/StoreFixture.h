/*
 * Builds a gtest fixture that starts each test with a freshly created map in its own temporary
 * folder. SetUp adds the layer through the store, inserts the shapes with plain SQL, and attaches
 * the listener last, so its events begin with what the test itself does. Callbacks append one text
 * line each in call order, while the coordinate system ones return preset answers instead.
 * TearDown closes the map and then requires an empty log.
 */
#pragma once
// An open new map with one layer and two shapes, and a listener that records what it is told.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace MapsDbTest {

class RecordingListener : public MapsDb::IMapDbListener {
 public:
  int ObjectAdded(const MapsDb::MapsDbRecord& r, const MapsDb::Guid&) override {
    return Note("added", r.ID());
  }
  int ObjectDeleted(const MapsDb::Guid& id, const MapsDb::Guid&) override { return Note("deleted", id); }
  int ObjectsOfTypeDeleted(int type, const MapsDb::Guid&) override {
    events.push_back("typeDeleted " + std::to_string(type));
    return 0;
  }
  int ObjectsDeleted(const std::vector<MapsDb::Guid>& ids, const MapsDb::Guid&) override {
    events.push_back("listDeleted " + std::to_string(ids.size()));
    return 0;
  }
  int ObjectChanged(const MapsDb::MapsDbRecord& r, const MapsDb::Guid&) override {
    return Note("changed", r.ID());
  }
  int ResourceDeleted(const MapsDb::MapsDbResourceRecord& r, const MapsDb::Guid&) override {
    return Note("resourceDeleted", r.ID());
  }
  int DeleteFile(int place, const std::wstring&) override {
    events.push_back("deleteFile " + std::to_string(place));
    return 0;
  }
  // Answers 19 to every lookup and leaves the record as the caller passed it.
  int GetCoordSys(MapsDb::MapsDbCoordSysRecord&, const MapsDb::Guid&) override { return 19; }
  int GetCoordSysList(std::vector<MapsDb::MapsDbRecord>&, const std::wstring*, const std::wstring*,
                      const std::wstring*, const std::wstring*, const std::wstring*) override {
    return 0;
  }
  int InsertCoordSys(MapsDb::MapsDbCoordSysRecord& r) override {
    // A nil generalId keeps the caller's ID. Otherwise the ID is replaced even when insertResult
    // reports a failure.
    if (!generalId.IsNil()) r.SetID(generalId);
    return insertResult;
  }
  int UpdateCoordSys(const MapsDb::MapsDbCoordSysRecord&) override { return updateResult; }

  std::vector<std::string> events;
  MapsDb::Guid generalId;
  int insertResult = 0;
  int updateResult = 0;

 private:
  int Note(const char* what, const MapsDb::Guid& id) {
    events.push_back(std::string(what) + " " + id.ToString());
    return 0;
  }
};

class OpenMap : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(MapsDb::Result::Ok, map.SetFolder(temp.Wide("Field")));
    ASSERT_EQ(MapsDb::Result::Ok, map.Create());
    MapsDb::MapsDbLayerRecord layer;
    layer.coordSysId = MapsDb::Wgs84GeodeticId();
    layer.layerNum = 1;
    ASSERT_EQ(MapsDb::Result::Ok, map.AddLayer(layer, true));
    layerId = layer.ID();
    shapeA = AddShape("A");
    shapeB = AddShape("B");
    map.SetListener(&listener);
  }
  void TearDown() override {
    if (map.IsOpen()) map.Close();
    // The stores answer with their results alone: none writes a line to the log.
    EXPECT_EQ(L"", log.Text());
  }

  // Writes the row past the store's own methods. The name goes between quotes unescaped, so it
  // must not contain a single quote. The ID comes back even if the insert failed, because
  // EXPECT_EQ does not stop the test.
  MapsDb::Guid AddShape(const std::string& name) {
    const MapsDb::Guid id = MapsDb::Guid::New();
    EXPECT_EQ(MapsDb::Result::Ok,
              map.ExecuteSql("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(id) + ",'" + name +
                             "',0,1," + BlobLiteral(layerId) + ",NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
    return id;
  }

  // Reads the first column of the first row. No row gives -1, which keeps it apart from a real
  // count of 0.
  long long Count(const std::string& sql) {
    MapsDb::Statement s;
    EXPECT_EQ(MapsDb::Result::Ok, s.Prepare(map.Connection(), sql, map.LastSqliteSlot())) << sql;
    return s.Step() == SQLITE_ROW ? s.ColumnInt(0) : -1;
  }

  bool Consistent() {
    MapsDb::Statement s;
    s.Prepare(map.Connection(), "PRAGMA integrity_check", map.LastSqliteSlot());
    // SQLite's integrity_check does not cover foreign keys, so they are counted separately.
    return s.Step() == SQLITE_ROW && s.ColumnUtf8(0) == "ok" && map.CountForeignKeyViolations() == 0;
  }

  // Members are destroyed in reverse order: the map goes before the folder that holds its file.
  TestSupport::LogCapture log{Util::LogMapsDatabase};
  TempFolder temp;
  MapsDb::MapDb map;
  RecordingListener listener;
  MapsDb::Guid layerId;
  MapsDb::Guid shapeA;
  MapsDb::Guid shapeB;
};

}  // namespace MapsDbTest
