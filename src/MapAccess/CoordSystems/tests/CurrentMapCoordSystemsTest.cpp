// The current map's coordinate systems against a manager whose favourites the test sets up.

#include <gtest/gtest.h>

#include "CurrentMapFixture.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"

namespace {

using namespace MapAccessTest;

CoordinateSystemFavorite Favorite(const std::wstring& sys, const std::wstring& type, const std::wstring& script,
                                  bool selected) {
  CoordinateSystemFavorite favorite;
  favorite.systemId = sys;
  favorite.compoundName = sys + L" name";
  favorite.typeText = type;
  favorite.xmlScript = script;
  favorite.selected = selected;
  return favorite;
}

class CurrentMapCoordSystemsTest : public CurrentMapTest {
 protected:
  void SetUp() override {
    setenv("YQ_GEODATA_DIR", (temp.Path() / "geodata").c_str(), 1);
    CurrentMapTest::SetUp();
    manager = std::make_unique<CoordinateSystemsManager>();
  }
  void TearDown() override {
    manager.reset();
    CurrentMapTest::TearDown();
  }

  uuid MapSystem() {
    uuid id{};
    Run(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&id));
    return id;
  }
  boost::shared_ptr<CoordSysObject> Stored(const uuid& id) {
    boost::shared_ptr<CoordSysObject> record;
    Run(factory->GetCoordSysCommands()->ReadCoordSys_CurMap(id, &record));
    return record;
  }

  std::unique_ptr<CoordinateSystemsManager> manager;
};

TEST_F(CurrentMapCoordSystemsTest, SelectedFavouriteBecomesTheMapsSystem) {
  EXPECT_FALSE(AddCoordSysToCurMap(*manager));  // no favourite selected
  manager->GetFavorites().push_back(Favorite(L"CSG_GRID_A", L"GRID", L"", true));
  EXPECT_FALSE(AddCoordSysToCurMap(*manager));  // selected, but no script
  manager->GetFavorites().back().xmlScript = L"<script>a</script>";
  ASSERT_TRUE(AddCoordSysToCurMap(*manager));
  const auto stored = Stored(MapSystem());
  ASSERT_TRUE(stored);
  EXPECT_EQ(L"CSG_GRID_A", stored->Sys.Value);
  EXPECT_EQ(_DB_Specs_::GRID, stored->CoordSysType.Value);
  EXPECT_EQ(L"<script>a</script>", stored->Transform.Value);
}

TEST_F(CurrentMapCoordSystemsTest, LayerGetsACopyOfTheSelectedFavourite) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers));
  LayerObject layer = layers->at(3);
  EXPECT_FALSE(AssignSelectedCoordSysToLayer(*manager, nullptr));
  manager->GetFavorites().push_back(Favorite(L"CSG_GRID_B", L"GRID", L"<s/>", true));
  ASSERT_TRUE(AssignSelectedCoordSysToLayer(*manager, &layer));
  boost::shared_ptr<LayerObject> read;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayer(ToGuid(layer.ID.Value), &read)));
  EXPECT_EQ(L"CSG_GRID_B", Stored(read->CoordSysID.Value)->Sys.Value);
  EXPECT_EQ(ToGuid(read->CoordSysID.Value), GetLayerCoordSysID(ToGuid(layer.ID.Value)));
  EXPECT_EQ(GUID{}, GetLayerCoordSysID(GUID{}));
  EXPECT_EQ(GUID{}, GetLayerCoordSysID(ToGuid(uuid{{5, 5}})));
  EXPECT_FALSE(AssignSelectedCoordSysToLayers(*manager));  // false by contract, work done
}

// The edit-layer round: the layer's own system is selected on the way in, and only another
// selected favourite changes the layer on the way out.
TEST_F(CurrentMapCoordSystemsTest, LayerSystemSelectedAsFavouriteAndChangedOnlyByAnother) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers));
  LayerObject layer = layers->at(1);
  manager->GetFavorites().push_back(Favorite(L"CSG_GRID_A", L"GRID", L"<a/>", true));
  manager->GetFavorites().push_back(Favorite(L"CSG_GRID_B", L"GRID", L"<b/>", false));
  EXPECT_FALSE(SelectLayerCoordSystemAsFavorite(*manager, LayerObject()));  // no system of its own
  ASSERT_TRUE(AssignSelectedCoordSysToLayer(*manager, &layer));
  const uuid first = layer.CoordSysID.Value;

  manager->SelectFavorite(1);
  ASSERT_TRUE(SelectLayerCoordSystemAsFavorite(*manager, layer));
  EXPECT_EQ(0u, manager->FindSelectedFavorite());
  EXPECT_FALSE(SetLayerCoordSystemFromFavorite(*manager, layer));  // the same system: nothing written
  EXPECT_EQ(first, layer.CoordSysID.Value);

  manager->SelectFavorite(1);
  ASSERT_TRUE(SetLayerCoordSystemFromFavorite(*manager, layer));
  EXPECT_EQ(ToGuid(layer.CoordSysID.Value), GetLayerCoordSysID(ToGuid(layer.ID.Value)));
  EXPECT_EQ(L"CSG_GRID_B", Stored(layer.CoordSysID.Value)->Sys.Value);
  // The layer's slot takes the new system at once; the other slots stay.
  EXPECT_EQ(L"CSG_GRID_B name", manager->GetSlot(1).GetName());
  EXPECT_NE(L"CSG_GRID_B name", manager->GetSlot(2).GetName());

  // A stored system no favourite has becomes a selected favourite.
  manager->GetFavorites().erase(manager->GetFavorites().begin() + 1);
  manager->SelectFavorite(0);
  ASSERT_TRUE(SelectLayerCoordSystemAsFavorite(*manager, layer));
  ASSERT_EQ(2u, manager->GetFavorites().size());
  EXPECT_EQ(L"CSG_GRID_B", manager->GetFavorites()[manager->FindSelectedFavorite()].systemId);
  EXPECT_EQ(L"<b/>", manager->GetFavorites()[manager->FindSelectedFavorite()].xmlScript);

  // The map's own system follows the same rule.
  manager->SelectFavorite(0);
  ASSERT_TRUE(SetMapCoordSystemFromFavorite(*manager));
  EXPECT_EQ(L"CSG_GRID_A", Stored(MapSystem())->Sys.Value);
  EXPECT_FALSE(SetMapCoordSystemFromFavorite(*manager));
}

TEST_F(CurrentMapCoordSystemsTest, SyncAdoptsStoredScriptsAndAddsUnknownSystemsAsFavourites) {
  // The map's own system (WGS 84 with its script) matches a favourite without script.
  const auto own = Stored(MapSystem());
  ASSERT_TRUE(own);
  ASSERT_FALSE(own->Transform.Value.empty());
  CoordinateSystemFavorite wgs = Favorite(own->Sys.Value, L"GEODETIC", L"<old/>", false);
  wgs.systemZone = own->Zone.Value;
  wgs.verticalId = own->VSys.Value;
  wgs.verticalZone = own->VZone.Value;
  manager->GetFavorites().push_back(Favorite(L"CSG_OTHER", L"GRID", L"<o/>", true));
  manager->GetFavorites().push_back(wgs);
  ASSERT_TRUE(SyncCurMapCoordSystems(*manager));
  ASSERT_EQ(2u, manager->GetFavorites().size());
  EXPECT_EQ(own->Transform.Value, manager->GetFavorites()[1].xmlScript);
  EXPECT_TRUE(manager->GetFavorites()[1].selected);
  EXPECT_FALSE(manager->GetFavorites()[0].selected);

  // Without a matching favourite the stored system joins the favourites, selected.
  manager->GetFavorites().erase(manager->GetFavorites().begin() + 1);
  manager->GetFavorites()[0].selected = true;
  ASSERT_TRUE(SyncCurMapCoordSystems(*manager));
  const auto added =
      manager->FindFavorite(own->Sys.Value, own->Zone.Value, own->VSys.Value, own->VZone.Value);
  ASSERT_LT(added, manager->GetFavorites().size());
  EXPECT_TRUE(manager->GetFavorites()[added].selected);
  EXPECT_EQ(CoordSysTypeName(own->CoordSysType.Value), manager->GetFavorites()[added].typeText);
}

// With the domain model chosen: a start-up runs the start command and the connection check before
// the map's systems are taken over, as the program's map loading does; the check finds the marked
// map open and every layer's slot takes the layer's stored system.
class DomainStartCoordSystemsTest : public CurrentMapCoordSystemsTest {
 protected:
  bool OnDomainSide() const override { return true; }
};

TEST_F(DomainStartCoordSystemsTest, TheStartOpensTheMapSoTheLayersSlotsTakeTheirStoredSystems) {
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
  StartNew();
  factory = MapAccess::GetMapCommandFactory();
  ASSERT_NE(0, manager->GetSlot(3).GetFlag());

  ASSERT_TRUE(Run(factory->GetCurMapCommands()->InitMapOnStart()));
  bool connected = false;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->CheckConnection_CurMap(&connected)));
  ASSERT_TRUE(connected);
  ASSERT_TRUE(SyncCurMapCoordSystems(*manager));
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  for (unsigned slot : {0u, 3u, 9u}) {
    const auto stored = Stored(layers->at(slot).CoordSysID.Value);
    ASSERT_TRUE(stored) << slot;
    EXPECT_EQ(0, manager->GetSlot(slot).GetFlag()) << slot;
    EXPECT_EQ(stored->Name.Value, manager->GetSlot(slot).GetName()) << slot;
  }
}

TEST_F(CurrentMapCoordSystemsTest, DescriptionsCarryTheStoredTypeNameAndIdentifier) {
  const uuid id = MapSystem();
  CoordinateSystem description;
  ReadCoordSysDescription(ToGuid(id), description);
  const auto stored = Stored(id);
  EXPECT_EQ(stored->Name.Value, description.GetName());
  EXPECT_EQ(ToGuid(id), description.GetId());
  // Stored GEODETIC (1) is the description's type 2.
  EXPECT_EQ(_DB_Specs_::GEODETIC, stored->CoordSysType.Value);
  EXPECT_EQ(2, description.GetType());

  const CoordinateSystem unknown = CreateCoordSysDescription(GUID{});
  EXPECT_EQ(L"Unknown", unknown.GetName());
  EXPECT_EQ(0, unknown.GetType());
  EXPECT_FALSE(unknown.HasTransformation());
}

}  // namespace

#include "Coordinates/Systems/SystemConversion.h"
#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"

namespace {

TEST_F(CurrentMapCoordSystemsTest, ReaderAnswersWhetherTheMapHoldsTheSystem) {
  _MapAnticorruptionLayer_::MapCoordSysDescriptionReader reader;
  CoordinateSystem system;
  EXPECT_FALSE(reader.ReadCoordSysDescription(ToGuid(uuid{{3, 3}}), system));
  EXPECT_EQ(L"Unknown", system.GetName());
  EXPECT_TRUE(reader.ReadCoordSysDescription(ToGuid(MapSystem()), system));
  EXPECT_EQ(ToGuid(MapSystem()), system.GetId());

  // A stored system whose script builds no transformation reads as none: its name is "Unknown".
  manager->GetFavorites().push_back(Favorite(L"CSG_GRID_A", L"GRID", L"<script>a</script>", true));
  ASSERT_TRUE(AddCoordSysToCurMap(*manager));
  ASSERT_TRUE(Stored(MapSystem()));
  CoordinateSystem unbuilt;
  EXPECT_FALSE(reader.ReadCoordSysDescription(ToGuid(MapSystem()), unbuilt));
  EXPECT_EQ(L"Unknown", GetCoordinateSystemName(reader, ToGuid(MapSystem())));
}

}  // namespace
