// The map helpers as the program answers them, through the access commands of the map data
// access over a real map database: the start-up's maps store on a temporary data folder with a
// current map, its layers and a point with coordinates; the database file is read back with the
// sqlite3 program.

#include "Core/Maps/MapCommandQueries.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Coordinates/CoordPoint.h"
#include "Core/Maps/MapHelpers.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/tests/CoreTestKit.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"

namespace CoreTest {
namespace {

class MapCommandQueriesTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    // The program's start-up with its default, the SQL stores, over the test's data folder.
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings{});
    ASSERT_NE(MapsDb::MapsStoreHolder::Get(), nullptr);
    ASSERT_EQ(MapsDb::Result::Ok, Store().CreateCurrentMap(L"Field 7"));
    Core::SetMapQueries(&queries);
  }
  void TearDown() override {
    Core::SetMapQueries(nullptr);
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    CoreSettingsTest::TearDown();
  }
  static MapsDb::MapsStore& Store() { return *MapsDb::MapsStoreHolder::Get(); }
  // Output of the sqlite3 program over the current map's file.
  std::string Sqlite(const std::string& sql) {
    const std::string file = Host("data/Maps/Field 7/data.db");
    const std::string out = Host("sqlite.txt");
    const std::string command = "sqlite3 '" + file + "' \"" + sql + "\" > '" + out + "'";
    if (std::system(command.c_str()) != 0) return "sqlite3 failed";
    return Read("sqlite.txt");
  }

  // Point "P1" at (47.5, 19.25, 120) on layer 0 of the current map.
  void AddPoint(MapsDb::MapsDbLayerRecord& layer, MapsDb::MapsDbShapeRecord& shape) {
    MapsDb::MapDb& map = Store().CurrentMap();
    ASSERT_EQ(MapsDb::Result::Ok, map.GetLayerByNumber(layer, 0));
    shape.SetType(1);
    shape.SetName(L"P1");
    shape.layer = layer.ID();
    MapsDb::MapsDbCoordRecord coordinate;
    coordinate.r = {47.5, 19.25, 120.0};
    coordinate.coordSysId = MapsDb::Wgs84GeodeticId();
    coordinate.SetCoordsType(2);
    shape.coordinates.push_back(coordinate);
    ASSERT_EQ(MapsDb::Result::Ok, map.AddShape(shape, true));
  }

  Core::MapCommandQueries queries;
};

TEST_F(MapCommandQueriesTest, CurrentMapLayersAndPoints) {
  EXPECT_EQ(GetCurrentMapName(), L"Field 7");
  EXPECT_EQ(GetCurrentMapId(), Store().CurrentMap().MapId().ToUuid());

  MapsDb::MapDb& map = Store().CurrentMap();
  MapsDb::MapsDbLayerRecord layer;
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_NO_FATAL_FAILURE(AddPoint(layer, shape));
  // The map is found by an object it holds.
  std::wstring name;
  EXPECT_TRUE(GetMapNameById(shape.ID().ToUuid(), name));
  EXPECT_EQ(name, L"Field 7");
  name = L"kept";
  EXPECT_FALSE(GetMapNameById(MapsDb::Guid::New().ToUuid(), name));
  EXPECT_EQ(name, L"kept");

  // The layer type is the stored column, whichever value it holds.
  layer.SetLayerType(0);
  ASSERT_EQ(MapsDb::Result::Ok, map.UpdateLayer(layer));
  EXPECT_EQ(GetLayerTypeOfShape(shape.ID().ToUuid()), 0);
  layer.SetLayerType(1);
  ASSERT_EQ(MapsDb::Result::Ok, map.UpdateLayer(layer));
  EXPECT_EQ(GetLayerTypeOfShape(shape.ID().ToUuid()), 1);
  EXPECT_EQ(GetLayerTypeOfShape(MapsDb::Guid::New().ToUuid()), -1);
  CoordPoint point;
  ASSERT_TRUE(LoadPointCoordinates(shape.ID().ToUuid(), point));
  EXPECT_EQ(point.GetLatitude(), 47.5);
  EXPECT_EQ(point.GetHeight(), 120.0);
  EXPECT_EQ(point.Keys.first, UuidToWString(MapsDb::Wgs84GeodeticId().ToUuid()));

  // The layer choices match the database file as sqlite3 reads it.
  Settings::SettingObjectPtr choice = GetOrCreateMapLayerIndexObject("layers", L"");
  const Settings::SettingViewPtr view =
      Settings::GetSettingViewModel()->GetView(choice->GetId().Text(), Settings::kPresetListView);
  ASSERT_TRUE(view);
  std::string captions;
  for (int i = 0; i < view->GetItemCount(); ++i) captions += Util::WideToUtf8(view->GetItem(i)->GetCaption()) + "\n";
  EXPECT_EQ(captions, Sqlite("SELECT Name FROM Layers ORDER BY LayerNum"));
  EXPECT_EQ(view->GetItemCount(), 10);

  // The media folders of the map kinds are the map's own resource folders.
  const std::wstring pictures = GetMapResourceFolder(kMediaBottomCameraPhoto);
  std::wstring expected;
  ASSERT_EQ(MapsDb::Result::Ok, map.GetResourceFolder(MapsDb::ObjectType::Picture, expected));
  EXPECT_EQ(pictures, expected);
  EXPECT_TRUE(std::filesystem::is_directory(Util::WideToUtf8(pictures)));
}

// A point keeps its coordinates when another map becomes the current one.
TEST_F(MapCommandQueriesTest, APointIsReadFromItsOwnMap) {
  MapsDb::MapsDbLayerRecord layer;
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_NO_FATAL_FAILURE(AddPoint(layer, shape));
  ASSERT_EQ(MapsDb::Result::Ok, Store().CreateCurrentMap(L"Field 8"));
  ASSERT_EQ(GetCurrentMapName(), L"Field 8");
  CoordPoint point;
  ASSERT_TRUE(LoadPointCoordinates(shape.ID().ToUuid(), point));
  EXPECT_EQ(point.GetLatitude(), 47.5);
  EXPECT_EQ(point.GetLongitude(), 19.25);
  EXPECT_EQ(point.GetHeight(), 120.0);
  EXPECT_FALSE(LoadPointCoordinates(MapsDb::Guid::New().ToUuid(), point));
}

// The answers come through the map data access: once it is closed nothing is read, though the
// maps store is still open.
TEST_F(MapCommandQueriesTest, NothingIsReadWithoutTheMapDataAccess) {
  MapsDb::MapsDbLayerRecord layer;
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_NO_FATAL_FAILURE(AddPoint(layer, shape));
  MapAccess::CloseMapDataAccess();
  ASSERT_TRUE(Store().CurrentMap().IsOpen());
  EXPECT_EQ(GetCurrentMapName(), L"");
  EXPECT_TRUE(GetCurrentMapId().is_nil());
  EXPECT_EQ(GetLayerTypeOfShape(shape.ID().ToUuid()), -1);
  CoordPoint point;
  point.SetLatitude(1.0);
  EXPECT_FALSE(LoadPointCoordinates(shape.ID().ToUuid(), point));
  EXPECT_EQ(point.GetLatitude(), 1.0);
}

}  // namespace
}  // namespace CoreTest
