#pragma once
// The real settings model over a temporary data folder, the program's map data access over the
// same folder with one current map "Site" (ten layers), and a model storage of the test's own.

#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/tests/ModelSettingsFixture.h"

namespace ScreenModelsTest {

using namespace _MapAnticorruptionLayer_;

class ProgramModelsTest : public ScreenModelTest::ModelSettingsTest {
 protected:
  void SetUp() override {
    ModelSettingsTest::SetUp();
    Set("YQ_REGISTRY_FILE", Host("registry.txt"));
    Util::ReloadFolderRoots();
    storage_ = std::make_unique<ModelStorage>(Settings::GetSettingObjectModel());
  }
  void TearDown() override {
    storage_.reset();
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    ::unsetenv("YQ_REGISTRY_FILE");
    ModelSettingsTest::TearDown();
  }

  // The map access with the current map "Site"; its ten layers in layer-set order.
  void StartMap() {
    MapAccess::MapDataAccessSettings settings;
    MapAccess::InitMapDataAccess(settings);
    factory_ = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
    layers_ = ReadLayers();
    ASSERT_EQ(layers_.size(), 10u);
  }
  std::vector<LayerObject> ReadLayers() {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    if (!MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers)
      return {};
    return *layers;
  }
  boost::uuids::uuid AddPoint(const std::wstring& name, std::size_t layer) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(name);
    shape->Layer.Set(layers_.at(layer).ID.Value);
    CoordObject c;
    c.R1.Set(47.0);
    c.R2.Set(19.0);
    c.R3.Set(100.0);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  // A restart: the models and the settings go and come back; the map data stay.
  void Restart() {
    storage_.reset();
    CloseSettings();
    OpenSettings();
    storage_ = std::make_unique<ModelStorage>(Settings::GetSettingObjectModel());
  }
  template <class T>
  T* Model() {
    return SCREEN_MODEL::GetScreenModel<T>(*storage_);
  }

  std::unique_ptr<ModelStorage> storage_;
  boost::shared_ptr<CommandFactoryX> factory_;
  std::vector<LayerObject> layers_;
};

}  // namespace ScreenModelsTest
