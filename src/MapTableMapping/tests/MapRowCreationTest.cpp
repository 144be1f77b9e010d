// A map row added by the repository: its identifier and its two times, and the refusal of a second
// row of the same name.

#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace MapTableMappingTest {
namespace {
using MapDomainModel::MapDBRepo;
using MapDomainModel::MapStructure::Map;

TEST(MapRowCreation, ANilIdGetsARandomIdAndEachTimeIsReadFromTheClockOnItsOwn) {
  MapsDbTest::TempFolder temp;
  const boost::uuids::uuid system = [&] {
    MapDBRepo made(MapDomainModel::MapDataFile(temp.Wide("Site")));
    EXPECT_TRUE(made.CreateNewMap("Site", "S"));
    return made.ReadFirstMap()->GetCoordSysID();
  }();

  // 2000-01-01 00:00 UTC, then 2000-03-01 12:00 UTC.
  const std::vector<double> clock = {51544.0, 51604.5};
  std::size_t reads = 0;
  MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Site")), [&] { return clock[std::min(reads++, clock.size() - 1)]; });
  Map map("Second", "2");
  map.SetCoordSysID(system);
  ASSERT_TRUE(repo.AddMap(map));
  EXPECT_EQ(2u, reads);
  EXPECT_EQ(boost::uuids::uuid::version_random_number_based, map.GetID().version());
  EXPECT_EQ(51544.0, map.GetCTime());
  EXPECT_EQ(51604.5, map.GetATime());
  MapsDbTest::FileLook look(temp.Path() / "Site" / "data.db3");
  EXPECT_EQ("51544.0|51604.5", look.Text("SELECT CTime || '|' || ATime FROM Maps WHERE Name = 'Second'"));

  // The unique name refuses a second row of it; the table keeps the first one alone.
  Map again("Second", "again");
  again.SetCoordSysID(system);
  EXPECT_FALSE(repo.AddMap(again));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM Maps WHERE Name = 'Second'"));
  EXPECT_EQ("2", look.Text("SELECT BriefName FROM Maps WHERE Name = 'Second'"));
}

// A creation that fails after its file was made is rolled back whole and says nothing: the file
// stays, empty, and the next creation of the map makes it. A map's existing file refuses the
// creation and keeps what it held.
TEST(MapRowCreation, AFailedCreationIsRolledBackSilentlyAndTheFileStaysForTheNextOne) {
  MapsDbTest::TempFolder temp;
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  {
    // A time the Maps row cannot hold (NaN is stored as NULL) fails the map's row.
    MapDBRepo failing(MapDomainModel::MapDataFile(temp.Wide("Site")), [] { return std::numeric_limits<double>::quiet_NaN(); });
    EXPECT_FALSE(failing.CreateNewMap("Site", "S"));
    // The repository makes the map in the folder it was given: the rule for a map's folder name
    // is the map manager's, checked before a repository is made.
    MapDBRepo dotted(MapDomainModel::MapDataFile(temp.Wide(".hidden")));
    EXPECT_TRUE(dotted.CreateNewMap(".hidden", "H"));
  }
  EXPECT_EQ(L"", log.Text());
  const auto file = temp.Path() / "Site" / "data.db3";
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(0, MapsDbTest::FileLook(file).Int("SELECT count(*) FROM sqlite_master"));

  {
    MapDBRepo again(MapDomainModel::MapDataFile(temp.Wide("Site")));
    ASSERT_TRUE(again.CreateNewMap("Site", "S"));
  }
  MapsDbTest::FileLook look(file);
  EXPECT_EQ(10, look.Int("SELECT count(*) FROM Layers"));
  MapDBRepo twice(MapDomainModel::MapDataFile(temp.Wide("Site")));
  EXPECT_FALSE(twice.CreateNewMap("Site", "S"));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM Maps"));
  EXPECT_EQ(10, look.Int("SELECT count(*) FROM Layers"));
}

}  // namespace
}  // namespace MapTableMappingTest
