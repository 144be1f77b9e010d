/*
 * Checks the map helpers against an in-memory source of maps, layers and points, and the removal
 * of receiver log files against a recording receiver. Both work through an installed interface
 * pointer, so the tests also cover what the helpers answer when none is installed. A lookup that
 * finds nothing must leave the caller's output as it was, which the tests show by filling it
 * beforehand.
 */
#include "Core/Maps/MapHelpers.h"

#include "Coordinates/CoordPoint.h"
#include "Core/Maps/ReceiverLogFiles.h"
#include "Core/tests/FakeMapQueries.h"

#include <gtest/gtest.h>

namespace CoreTest {
namespace {

class MapHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { Core::SetMapQueries(&maps); }
  void TearDown() override { Core::SetMapQueries(nullptr); }
  FakeMapQueries maps;
};

TEST_F(MapHelpersTest, CurrentMapAndNames) {
  EXPECT_TRUE(GetCurrentMapId().is_nil());
  EXPECT_EQ(GetCurrentMapName(), L"");
  maps.hasCurrentMap = true;
  maps.currentMap = {MakeId(1), L"Field 7"};
  EXPECT_EQ(GetCurrentMapId(), MakeId(1));
  EXPECT_EQ(GetCurrentMapName(), L"Field 7");
  // This map is known but is not the current one, so finding it proves that the lookup goes beyond
  // the current map.
  maps.maps[MakeId(9)] = {MakeId(9), L"Other"};
  std::wstring name = L"kept";
  EXPECT_FALSE(GetMapNameById(MakeId(3), name));
  EXPECT_EQ(name, L"kept");
  EXPECT_TRUE(GetMapNameById(MakeId(9), name));
  EXPECT_EQ(name, L"Other");
  // The fake still has a current map, so the empty name comes from the missing source alone.
  Core::SetMapQueries(nullptr);
  EXPECT_EQ(GetCurrentMapName(), L"");
}

TEST_F(MapHelpersTest, LayerTypeOfShape) {
  EXPECT_EQ(GetLayerTypeOfShape(boost::uuids::uuid{}), -1);
  // A nil id is answered before the source is asked, hence no query is counted.
  EXPECT_EQ(maps.queries, 0);
  EXPECT_EQ(GetLayerTypeOfShape(MakeId(5)), -1);  // in no layer
  // The shape now points to layer 50, which has no record yet. That is an error, unlike a shape in
  // no layer, which gives -1.
  maps.shapeLayers[MakeId(5)] = MakeId(50);
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check
          // the type.
          GetLayerTypeOfShape(MakeId(5));
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "Can't read layer information");
          throw;
        }
      },
      std::runtime_error);
  maps.layers.push_back({MakeId(50), L"Points", 3});
  EXPECT_EQ(GetLayerTypeOfShape(MakeId(5)), 3);
}

TEST_F(MapHelpersTest, PointCoordinates) {
  CoordPoint point;
  point.SetLatitude(1).SetLongitude(2).SetHeight(3);
  EXPECT_FALSE(LoadPointCoordinates(boost::uuids::uuid{}, point));
  EXPECT_FALSE(LoadPointCoordinates(MakeId(7), point));
  EXPECT_EQ(point.GetLatitude(), 1);
  Core::PointCoordinateRecord record;
  record.values[0] = 47.5;
  record.values[1] = 19.25;
  record.values[2] = 120.0;
  // The id made from 0x10 has the bytes 10 to 1F in ascending order, which the expected key shows
  // in braces and upper case.
  record.systemId = MakeId(0x10);
  maps.points[MakeId(7)] = record;
  ASSERT_TRUE(LoadPointCoordinates(MakeId(7), point));
  EXPECT_EQ(point.GetLatitude(), 47.5);
  EXPECT_EQ(point.GetLongitude(), 19.25);
  EXPECT_EQ(point.GetHeight(), 120.0);
  EXPECT_EQ(point.Keys.first, L"{10111213-1415-1617-1819-1A1B1C1D1E1F}");
  EXPECT_EQ(point.Keys.second, L"$");
}

class RecordingLogFiles : public Core::IReceiverLogFiles {
 public:
  int RemoveLogFile(const std::string& name, int timeoutMs) override {
    requests.push_back(name);
    lastTimeout = timeoutMs;
    // A result of 1 is what the helper takes as a confirmed removal; 0 makes it return false.
    return name == "held.bwx" ? 1 : 0;
  }
  std::vector<std::string> requests;
  int lastTimeout = 0;
};

TEST(ReceiverLogFiles, RemovesOnlyWhatTheReceiverConfirms) {
  EXPECT_FALSE(Core::RemoveReceiverLogFile(L"held.bwx"));  // no receiver
  RecordingLogFiles files;
  Core::SetReceiverLogFiles(&files);
  EXPECT_TRUE(Core::RemoveReceiverLogFile(L"held.bwx"));
  EXPECT_EQ(files.lastTimeout, 3000);
  EXPECT_FALSE(Core::RemoveReceiverLogFile(L"other.bwx"));
  // Names that would leave the log folder or split the command never reach the receiver.
  for (const wchar_t* name : {L"../boot.bin", L"a:b", L"x,y", L"", L".."})
    EXPECT_FALSE(Core::RemoveReceiverLogFile(name));
  // Eight calls were made: one without a receiver, two with usable names and five with refused
  // ones. Just the two usable names arrive.
  EXPECT_EQ(files.requests, (std::vector<std::string>{"held.bwx", "other.bwx"}));
  // The receiver is a local object, so its pointer must be cleared before the test returns.
  Core::SetReceiverLogFiles(nullptr);
}

}  // namespace
}  // namespace CoreTest
