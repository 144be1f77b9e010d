// The join of the general maps file: the maps that hold objects within a time span, as one
// statement over Maps and Objects that SQLite prepares on a file the SQL store made.

#include "MapDatabase/Repositories/GeneralMapDBRepo.h"
#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/tests/TestSupport.h"
#include "Orm/tests/TestSupport.h"

#include <gtest/gtest.h>

namespace MapTableMappingTest {
namespace {

TEST(GeneralMapsJoin, SelectsTheMapColumnsOnlyAndBoundsTheObjectTimeUpperThenLower) {
  MapsDbTest::TempFolder temp;
  MapsDb::GeneralMapsDb store;
  ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(temp.Wide()));
  ASSERT_EQ(MapsDb::Result::Ok, store.Create());
  store.Close();
  auto db = OrmTest::OpenDb((temp.Path() / "GenMapsData.db3").string());
  ASSERT_TRUE(db);
  OrmTest::RecordingConnection recording(db);
  EXPECT_TRUE(MapDomainModel::ReadMapsWithObjectsBetween(recording, 0.0, 0.0).empty());
  ASSERT_EQ(1u, recording.texts.size());
  const std::string text = recording.texts[0];
  EXPECT_EQ(
      "SELECT [map].[ATime] as [map.ATime], [map].[BriefName] as [map.BriefName], [map].[CTime] as [map.CTime], "
      "[map].[CentreR1] as [map.CentreR1], [map].[CentreR2] as [map.CentreR2], [map].[CoordSysID] as "
      "[map.CoordSysID], [map].[Current] as [map.Current], [map].[ID] as [map.ID], [map].[MapType] as "
      "[map.MapType], [map].[Name] as [map.Name], [map].[Scale] as [map.Scale] from [Maps] [map] inner join "
      "[Objects] [obj] on ([map].[ID]=[obj].[MapID]) where [obj].[CTime]<? AND [obj].[CTime]>?",
      text);
  EXPECT_TRUE(db->CreateCommand(text)) << db->GetLastError();
}

}  // namespace
}  // namespace MapTableMappingTest
