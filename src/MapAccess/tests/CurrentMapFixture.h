#pragma once
// The start-up over a temporary data folder (the SQL stores, or the domain model when the test
// asks for it), one map "Site" current, and helpers that make shapes through the commands as the
// survey does.

#include <boost/make_shared.hpp>

#include "MapAccess/IdentifierForms.h"
#include "MapAccessFixture.h"

namespace MapAccessTest {

using namespace _MapAnticorruptionLayer_;

class CurrentMapTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    if (OnDomainSide()) {
      StartNew();
    } else {
      StartOld();
    }
    factory = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Site", L"S")));
    boost::shared_ptr<std::vector<LayerObject>> layers;
    ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    ASSERT_EQ(10u, layers->size());
    layer0 = layers->front().ID.Value;
  }

  virtual bool OnDomainSide() const { return false; }

  static bool Run(const MapCommandPtr& command) { return MapAccess::ExecuteMapCommand(command); }

  // Runs the command without publishing and hands back what it recorded.
  DatabaseEvents EventsOf(const MapCommandPtr& command, bool* result = nullptr) {
    command->SetContext(context.get());
    const bool done = command->Execute();
    if (result != nullptr) *result = done;
    return command->GetEvents();
  }

  boost::shared_ptr<ShapeObject> NewShape(_DB_Specs_::EMapObjectType type, const std::wstring& name,
                                          int coordinates = 0) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(type);
    shape->Name.Set(name);
    shape->Layer.Set(layer0);
    for (int i = 0; i < coordinates; ++i) {
      CoordObject c;
      c.R1.Set(47.0 + i);
      c.R2.Set(19.0);
      c.R3.Set(100.0);
      c.CoordsType.Set(_DB_Specs_::e_Survey);
      shape->Coords.Value.push_back(c);
    }
    return shape;
  }

  uuid AddShape(_DB_Specs_::EMapObjectType type, const std::wstring& name, int coordinates = 0) {
    uuid id{};
    EXPECT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(NewShape(type, name, coordinates), &id)));
    return id;
  }

  void Link(const uuid& point, const uuid& set) {
    EXPECT_TRUE(Run(factory->GetShapeCommands()->LinkPointToTheEndOfPolyShape_CurMap(point, set)));
  }

  // The current map as the commands read it, on either side.
  boost::shared_ptr<MapObject> CurrentMap() {
    boost::shared_ptr<MapObject> map;
    EXPECT_TRUE(Run(factory->GetCurMapCommands()->ReadCurMap(&map)));
    return map;
  }
  uuid CurrentMapId() {
    const auto map = CurrentMap();
    return map ? map->ID.Value : uuid{};
  }
  std::filesystem::path SiteFile() const { return MapFileIn(MapsRoot() / "Site"); }

  boost::shared_ptr<CommandFactoryX> factory;
  uuid layer0{};
};

}  // namespace MapAccessTest
