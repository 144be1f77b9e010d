// The map helpers over a real map database: a maps store on a temporary data folder with a
// current map, its layers and a point with coordinates; the database file is read back with the
// sqlite3 program.

#include "Core/Maps/MapsStoreQueries.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Coordinates/CoordPoint.h"
#include "Core/Maps/MapHelpers.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/tests/CoreTestKit.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"

namespace CoreTest {
namespace {

class MapsStoreQueriesTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    ASSERT_EQ(MapsDb::Result::Ok, store.OpenAtDataFolder(Path("maps-data") + L"/"));
    ASSERT_EQ(MapsDb::Result::Ok, store.CreateCurrentMap(L"Field 7"));
    Core::SetMapQueries(&queries);
  }
  void TearDown() override {
    Core::SetMapQueries(nullptr);
    if (store.CurrentMap().IsOpen()) store.CurrentMap().Close();
    store.General().Close();
    CoreSettingsTest::TearDown();
  }
  // Output of the sqlite3 program over the current map's file.
  std::string Sqlite(const std::string& sql) {
    const std::string file = Host("maps-data/Maps/Field 7/data.db3");
    const std::string out = Host("sqlite.txt");
    const std::string command = "sqlite3 '" + file + "' \"" + sql + "\" > '" + out + "'";
    if (std::system(command.c_str()) != 0) return "sqlite3 failed";
    return Read("sqlite.txt");
  }

  // Point "P1" at (47.5, 19.25, 120) on layer 0 of the current map.
  void AddPoint(MapsDb::MapsDbLayerRecord& layer, MapsDb::MapsDbShapeRecord& shape) {
    MapsDb::MapDb& map = store.CurrentMap();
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

  MapsDb::MapsStore store;
  Core::MapsStoreQueries queries{store};
};

TEST_F(MapsStoreQueriesTest, CurrentMapLayersAndPoints) {
  EXPECT_EQ(GetCurrentMapName(), L"Field 7");
  EXPECT_EQ(GetCurrentMapId(), store.CurrentMap().MapId().ToUuid());
  std::wstring name;
  EXPECT_TRUE(GetMapNameById(GetCurrentMapId(), name));
  EXPECT_EQ(name, L"Field 7");

  MapsDb::MapDb& map = store.CurrentMap();
  MapsDb::MapsDbLayerRecord layer;
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_NO_FATAL_FAILURE(AddPoint(layer, shape));

  EXPECT_EQ(GetLayerTypeOfShape(shape.ID().ToUuid()), layer.LayerType());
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
TEST_F(MapsStoreQueriesTest, APointIsReadFromItsOwnMap) {
  MapsDb::MapsDbLayerRecord layer;
  MapsDb::MapsDbShapeRecord shape;
  ASSERT_NO_FATAL_FAILURE(AddPoint(layer, shape));
  ASSERT_EQ(MapsDb::Result::Ok, store.CreateCurrentMap(L"Field 8"));
  ASSERT_EQ(GetCurrentMapName(), L"Field 8");
  CoordPoint point;
  ASSERT_TRUE(LoadPointCoordinates(shape.ID().ToUuid(), point));
  EXPECT_EQ(point.GetLatitude(), 47.5);
  EXPECT_EQ(point.GetLongitude(), 19.25);
  EXPECT_EQ(point.GetHeight(), 120.0);
  EXPECT_FALSE(LoadPointCoordinates(MapsDb::Guid::New().ToUuid(), point));
}

}  // namespace
}  // namespace CoreTest
