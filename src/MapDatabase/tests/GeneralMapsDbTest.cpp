// The general file: what the index's deletes answer on a store that is not open, and the
// choice of the current map.
#include <gtest/gtest.h>

#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;

// With a transaction the BEGIN is refused as "not open"; without one the delete itself fails.
TEST(GeneralIndex, DeletesOnAClosedStoreAnswerByTheirTransactionFlag) {
  GeneralMapsDb general;
  const Guid map = Guid::New();
  const std::vector<Guid> ids = {Guid::New()};
  struct Case {
    bool useTransaction;
    int expected;
  };
  for (const Case c : {Case{true, Result::NotOpen}, Case{false, Result::SqliteFailed}}) {
    EXPECT_EQ(c.expected, general.DeleteObjectIndexList(ids, map, c.useTransaction)) << c.useTransaction;
    EXPECT_EQ(c.expected, general.DeleteObjectIndexOfType(7, &map, c.useTransaction)) << c.useTransaction;
    EXPECT_EQ(c.expected, general.DeleteObjectIndexOfType(7, nullptr, c.useTransaction)) << c.useTransaction;
  }
  EXPECT_EQ(Result::Ok, general.DeleteObjectIndexList({}, map, false)) << "an empty list is done at once";
}

// An object the index does not hold is not found, the nil identifier included.
TEST(GeneralIndex, AnObjectNotIndexedIsNotFound) {
  TempFolder temp;
  GeneralMapsDb general;
  ASSERT_EQ(Result::Ok, general.SetFolder(temp.Wide()));
  ASSERT_EQ(Result::Ok, general.Create());
  MapsDbRecord record;
  EXPECT_EQ(Result::NotFound, general.ReadObjectIndex(record, Guid::New()));
  EXPECT_EQ(Result::NotFound, general.ReadObjectIndex(record, Guid{}));
}

// Clearing the others and marking the chosen one are two writes: when marking fails, no map is
// current (the next start then opens the first map by name).
TEST(GeneralMaps, AFailedChoiceLeavesNoMapCurrent) {
  TempFolder temp;
  GeneralMapsDb general;
  ASSERT_EQ(Result::Ok, general.SetFolder(temp.Wide()));
  ASSERT_EQ(Result::Ok, general.Create());
  MapRow rows[2];
  const wchar_t* names[2] = {L"A", L"B"};
  for (int i = 0; i < 2; ++i) {
    rows[i].id = Guid::New();
    rows[i].name = names[i];
    rows[i].mapType = 1;
    rows[i].coordSysId = Wgs84GeodeticId();
    ASSERT_EQ(Result::Ok, general.InsertMap(rows[i]));
  }
  ASSERT_EQ(Result::Ok, general.SetCurrentMap(rows[0].id));
  ASSERT_EQ(Result::Ok, general.ExecuteSql("CREATE TRIGGER refuse BEFORE UPDATE OF Current ON Maps "
                                           "WHEN CAST(NEW.Current AS INTEGER)=1 BEGIN SELECT RAISE(ABORT,'refused'); END"));
  EXPECT_EQ(Result::SqliteFailed, general.SetCurrentMap(rows[1].id));
  MapRow current;
  EXPECT_EQ(Result::NotFound, general.ReadCurrentMap(current));
  general.Close();
}

// The general file holds the identifiers every map follows; it does not change one of its own.
TEST(GeneralMaps, RefusesToChangeACoordinateSystemIdentifier) {
  TempFolder temp;
  GeneralMapsDb general;
  ASSERT_EQ(Result::Ok, general.SetFolder(temp.Wide()));
  ASSERT_EQ(Result::Ok, general.Create());
  ASSERT_EQ(Result::Ok, general.AddDefaultCoordSys());
  const Guid newId = Guid::New();
  EXPECT_EQ(Result::SqliteFailed, general.ChangeCoordSysId(Wgs84GeodeticId(), newId, true));
  MapsDbCoordSysRecord kept;
  EXPECT_EQ(Result::Ok, general.GetCoordSys(kept, Wgs84GeodeticId()));
  EXPECT_EQ(Result::NotFound, general.GetCoordSys(kept, newId));
  EXPECT_FALSE(general.InTransaction());
  general.Close();
}

}  // namespace
}  // namespace MapsDbTest
