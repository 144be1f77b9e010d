#pragma once
// A maps store opened on a data folder of its own, and a check that every database file left in
// that folder is intact.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace MapsDbTest {

class MapsStoreTest : public ::testing::Test {
 protected:
  // The program makes its data folder before it opens the store; the store makes the maps root.
  void SetUp() override {
    std::filesystem::create_directory(temp.Path() / "Data");
    ASSERT_EQ(MapsDb::Result::Ok, store.OpenAtDataFolder(temp.Wide("Data") + L"/"));
  }
  void TearDown() override {
    if (store.CurrentMap().IsOpen()) store.CurrentMap().Close();
    store.General().Close();
    ExpectEveryDatabaseIntact();
    // The stores answer with their results alone: none writes a line to the log.
    EXPECT_EQ(L"", log.Text());
    // Opening the store made its temporary folder the process's resource root; the folder goes
    // with the test, so the next test starts without a root as the program does.
    MapsDb::SetResourceRoot(L"");
  }

  void ExpectEveryDatabaseIntact() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path())) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || (name != "data.db" && name != "data.db3" && name != "GenMapsData.db3")) continue;
      FileLook look(entry.path());
      EXPECT_TRUE(look.Consistent()) << entry.path();
    }
  }

  std::filesystem::path Root() const { return temp.Path() / "Data" / "Maps"; }
  std::filesystem::path GeneralFile() const { return Root() / "GenMapsData.db3"; }
  long long GeneralCount(const std::string& sql) {
    FileLook look(GeneralFile());
    return look.Int(sql);
  }
  MapsDb::Guid AddPoint(MapsDb::MapDb& map, const std::wstring& name, int layerNumber = 0) {
    MapsDb::MapsDbLayerRecord layer;
    EXPECT_EQ(MapsDb::Result::Ok, map.GetLayerByNumber(layer, layerNumber));
    MapsDb::MapsDbShapeRecord shape;
    shape.SetType(1);
    shape.SetName(name);
    shape.layer = layer.ID();
    EXPECT_EQ(MapsDb::Result::Ok, map.AddShape(shape, true));
    return shape.ID();
  }

  TestSupport::LogCapture log{Util::LogMapsDatabase};
  TempFolder temp;
  MapsDb::MapsStore store;
};

}  // namespace MapsDbTest
