// The start-up over an empty data folder and the map reads end to end over real map folders.

#include <fstream>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "MapAccess/IdentifierForms.h"
#include "MapAccessFixture.h"
#include "MapTableMapping/Code/CodeStorage.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "Utils/Registry/RegistryAccess.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Mjd.h"
#include "Utils/tests/Support/FoldersCountAsMounted.h"

namespace {

using namespace _MapAnticorruptionLayer_;
using MapAccess::ExecuteMapCommand;
using MapAccess::GetMapCommandFactory;

// Adds helpers that go round the commands: points are written straight through the store and
// registry values are read directly, so the reads under test are checked against data they did not
// produce.
class MapReadsTest : public MapAccessTest::DataFolderTest {
 protected:
  // Needs an open current map with a layer number 0. The checks are EXPECT because the ASSERT
  // macros return without a value and cannot be used in a function that returns one. The
  // identifier is read from the record after the insert.
  MapsDb::Guid AddPoint(const std::wstring& name, double ctime = 0.0) {
    MapsDb::MapDb& map = Store().CurrentMap();
    MapsDb::MapsDbLayerRecord layer;
    EXPECT_EQ(MapsDb::Result::Ok, map.GetLayerByNumber(layer, 0));
    MapsDb::MapsDbShapeRecord shape;
    shape.SetType(1);
    shape.SetName(name);
    // A ctime of 0.0 means that the caller does not care, and the record's time is then not set
    // here.
    if (ctime != 0.0) shape.SetCTime(ctime);
    shape.layer = layer.ID();
    EXPECT_EQ(MapsDb::Result::Ok, map.AddShape(shape, true));
    return shape.ID();
  }

  // The status of the read is not passed on; a caller sees a failed read only as a text that
  // differs from the one it expects.
  std::wstring RegistryValue(const wchar_t* name) {
    Registry::Value value;
    Util::ProgramRegistryStore().GetValue(Registry::Root::LocalMachine, Util::kProgramRegistryKey, name, value);
    return value.text;
  }
};

TEST_F(MapReadsTest, StartUpMakesTheMapsRootAndWritesBothVersions) {
  StartOld();
  EXPECT_TRUE(std::filesystem::is_regular_file(GeneralFile()));
  EXPECT_EQ(L"121107", RegistryValue(L"MapDBVersion"));
  EXPECT_EQ(L"120517", RegistryValue(L"GeneralMapsDBVersion"));
  // Read back from the file itself, as another process would.
  Registry::Store fromFile(RegistryFile().string());
  Registry::Value value;
  EXPECT_EQ(Registry::Status::Ok,
            fromFile.GetValue(Registry::Root::LocalMachine, L"Software\\KELVO GNSS\\KP4", L"MapDBVersion", value));
  ASSERT_TRUE(GetMapCommandFactory());
  EXPECT_TRUE(GetMapCommandFactory()->IsOldUormUsed());
  // The file may be absent after the start-up, but if the name exists it has to be a regular file.
  EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder() / "CodeAttr.db3") ||
              !std::filesystem::exists(DataFolder() / "CodeAttr.db3"));
  // Both code databases live in the data folder the start-up was given.
  EXPECT_EQ(std::filesystem::path(CodeDB::GetDatabasePath()),
            std::filesystem::path(_CodeAttrNS_::GetDatabasePath()).parent_path() / "Code.db3");
  // Both paths are normalised as text, without looking at the disk, so a dot or a doubled
  // separator does not make equal folders differ.
  EXPECT_EQ(std::filesystem::path(CodeDB::GetDatabasePath()).parent_path().lexically_normal(),
            DataFolder().lexically_normal());
}

TEST(MapDataAccessSettingsTest, WithoutASettingsModelTheFlagIsItsCatalogueDefault) {
  // No settings model here (as in the tools that write maps): the flag's default, "on".
  EXPECT_TRUE(MapAccess::ReadMapDataAccessSettings().isOldUormUsed);
}

// The SQL side is started first on purpose of the check: a store is already installed when the
// second start-up runs, and that start-up has to take it away.
TEST_F(MapReadsTest, DomainSideInstallsNoSqlStore_AndOpensTheMapsFolder) {
  StartOld();
  MapAccess::MapDataAccessSettings settings;
  settings.isOldUormUsed = false;
  context = MapAccess::InitMapDataAccess(settings);
  EXPECT_FALSE(MapsDb::MapsStoreHolder::Get());
  EXPECT_FALSE(context->GetCommandFactory()->IsOldUormUsed());
  // The folder is described by its components and a policy rather than by a finished path. The
  // internal and the card folder have equal components, so the policy is what marks the card.
  const std::vector<std::wstring> components = {L"YQ Data", L"Maps"};
  EXPECT_EQ(components, context->InternalMapsFolder().GetComponents());
  EXPECT_EQ(components, context->StorageCardMapsFolder().GetComponents());
  EXPECT_EQ(Util::StringListWithPolicy::Policy::SDCard, context->StorageCardMapsFolder().GetPolicy());
  EXPECT_TRUE(context->ReceiverFileManager());
  // The controller is ready for its first command: the start map goes into the maps folder.
  ASSERT_TRUE(context->Controller().InitCurMap());
  // The domain side names its map file data.db3, where the SQL store uses data.db.
  EXPECT_TRUE(std::filesystem::is_regular_file(MapsRoot() / "new map" / "data.db3"));
  EXPECT_TRUE(std::filesystem::is_regular_file(GeneralFile()));
}

// The card's data folder comes as the device names it (the core registry finds it); the card
// resources' rows hold the same text, so a renamed map takes its card folder and its card rows
// along. Without a folder handed in, the SQL stores keep no card root, card or not.
TEST_F(MapReadsTest, TheCardDataFolderHandedInIsTheResourceRoot_AndARenameMovesTheCardResources) {
  namespace fs = std::filesystem;
  // Must stay alive until the end of the test, because both start-ups and the rename work on the
  // card folder.
  const TestSupport::FoldersCountAsMounted mounted;
  // Only the data folder is made, not Maps inside it, so the check after the first start-up can
  // tell whether that start-up created a card root.
  fs::create_directories(temp.Path() / "card" / "YQ Data");
  StartOld();
  EXPECT_FALSE(fs::exists(temp.Path() / "card" / "YQ Data" / "Maps")) << "no card root without one handed in";
  // Closing and then emptying the holder is the same sequence as in TearDown; it lets the second
  // start-up begin without the first one's store.
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);

  MapAccess::MapDataAccessSettings settings;
  settings.storageCardDataFolder = L"Storage Card\\YQ Data";
  context = MapAccess::InitMapDataAccess(settings);
  // The root is kept as text: the folder as handed in, backslash included, with "/Maps" added. The
  // rows' paths begin with exactly this text.
  EXPECT_EQ(L"Storage Card\\YQ Data/Maps", Store().GetResourceRoot());
  ASSERT_EQ(MapsDb::Result::Ok, Store().CreateCurrentMap(L"Site"));
  const fs::path cardMaps = temp.Path() / "card" / "YQ Data" / "Maps";

  // A photo on the card, in its folder and with its row as the media folders write them.
  fs::create_directories(cardMaps / "Site" / "Pictures");
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before the map is renamed.
  std::ofstream(cardMaps / "Site" / "Pictures" / "a.jpg") << "jpg";
  MapsDb::MapsDbResourceRecord photo;
  photo.path = L"Storage Card\\YQ Data/Maps/Site/Pictures/a.jpg";
  photo.SetStorePlace(MapsDb::StorePlace::ResourceRoot);
  ASSERT_EQ(MapsDb::Result::Ok, Store().CurrentMap().InsertResource(photo, true));

  // The map being renamed is the open one, so afterwards CurrentMap is used again to look up the
  // same row by its identifier.
  ASSERT_EQ(MapsDb::Result::Ok, Store().RenameMap(L"Site", L"North", nullptr));
  EXPECT_FALSE(fs::exists(cardMaps / "Site"));
  EXPECT_TRUE(fs::is_regular_file(cardMaps / "North" / "Pictures" / "a.jpg"));
  MapsDb::MapsDbResourceRecord back;
  ASSERT_EQ(MapsDb::Result::Ok, Store().CurrentMap().GetResource(back, photo.ID()));
  // Only the map's part of the path changes, from Site to North; the prefix with its mixed
  // separators and the rest stay as they were.
  EXPECT_EQ(L"Storage Card\\YQ Data/Maps/North/Pictures/a.jpg", back.path);
}

TEST_F(MapReadsTest, TheStartUpsMetadataReachesTheMapOpenedAfterIt_AndMapsMadeLater) {
  StartOld();
  ASSERT_EQ(MapsDb::Result::Ok, Store().CreateCurrentMap(L"Site"));
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);

  // The start-up writes the metadata before any map is open; the map opened next holds it.
  MapAccess::MapDataAccessSettings settings;
  settings.organization = L"Survey Co";
  settings.operatorName = L"Anna";
  context = MapAccess::InitMapDataAccess(settings);
  // No map is open yet, so the values found in Site further down must have been kept from the
  // start-up until the map was opened.
  ASSERT_FALSE(Store().CurrentMap().IsOpen());
  auto factory = GetMapCommandFactory();
  ASSERT_TRUE(ExecuteMapCommand(factory->GetCurMapCommands()->InitMapOnStart()));
  ASSERT_EQ(L"Site", Store().CurrentMap().Name());
  std::wstring text;
  ASSERT_EQ(MapsDb::Result::Ok, Store().CurrentMap().GetOrganization(text));
  EXPECT_EQ(L"Survey Co", text);
  ASSERT_EQ(MapsDb::Result::Ok, Store().CurrentMap().GetOperator(text));
  EXPECT_EQ(L"Anna", text);

  // Adding a map also makes it the current one, which is why the next checks read from Later and
  // no longer from Site.
  ASSERT_TRUE(ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Later", L"LT")));
  ASSERT_EQ(L"Later", Store().CurrentMap().Name());
  ASSERT_EQ(MapsDb::Result::Ok, Store().CurrentMap().GetOperator(text));
  EXPECT_EQ(L"Anna", text);
}

TEST_F(MapReadsTest, MapListCurrentMapAndMapOfAnObject) {
  StartOld();
  auto factory = GetMapCommandFactory();
  boost::shared_ptr<std::vector<MapObject>> maps;
  ASSERT_TRUE(ExecuteMapCommand(factory->GetMapCommands()->ReadMapsX(&maps)));
  ASSERT_TRUE(maps);
  EXPECT_TRUE(maps->empty());

  // The holder starts with an object in it. With no map open the read still succeeds, and the
  // object it leaves has a nil identifier and an empty name.
  boost::shared_ptr<MapObject> current = boost::make_shared<MapObject>();
  ASSERT_TRUE(ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&current)));
  EXPECT_TRUE(current->ID.Value.is_nil());
  EXPECT_TRUE(current->Name.Value.empty());

  ASSERT_EQ(MapsDb::Result::Ok, Store().CreateCurrentMap(L"Beta"));
  // Created after Beta, so Alpha is the current map and receives the point, yet it comes first in
  // the list: the list does not follow the order of creation.
  ASSERT_EQ(MapsDb::Result::Ok, Store().CreateCurrentMap(L"Alpha"));
  const MapsDb::Guid point = AddPoint(L"P1");

  ASSERT_TRUE(ExecuteMapCommand(factory->GetMapCommands()->ReadMapsX(&maps)));
  ASSERT_EQ(2u, maps->size());
  EXPECT_EQ(L"Alpha", (*maps)[0].Name.Value);
  EXPECT_EQ(L"Beta", (*maps)[1].Name.Value);
  EXPECT_EQ(Loaded, (*maps)[0].Name.GetState());

  ASSERT_TRUE(ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&current)));
  EXPECT_EQ(L"Alpha", current->Name.Value);
  EXPECT_TRUE(current->Name.Flag);
  EXPECT_EQ(Store().CurrentMap().MapId().ToUuid(), current->ID.Value);

  // The object's identifier crosses the slot in GUID order.
  boost::shared_ptr<MapObject> owner;
  ASSERT_TRUE(ExecuteMapCommand(factory->GetCurMapCommands()->ReadMap_byObjID(point.ToGUID(), &owner)));
  EXPECT_EQ(L"Alpha", owner->Name.Value);
  // The holder still has Alpha from the read before; a failed read must clear it so that the
  // caller cannot take the old map for the answer.
  EXPECT_FALSE(ExecuteMapCommand(factory->GetCurMapCommands()->ReadMap_byObjID(GUID{}, &owner)));
  EXPECT_FALSE(owner);

  boost::shared_ptr<MapObject> byName;
  ASSERT_TRUE(ExecuteMapCommand(factory->GetCurMapCommands()->ReadMap_byName(L"Beta", &byName)));
  EXPECT_EQ(L"Beta", byName->Name.Value);
  EXPECT_FALSE(ExecuteMapCommand(factory->GetCurMapCommands()->ReadMap_byName(L"", &byName)));
  EXPECT_FALSE(byName);
  EXPECT_FALSE(ExecuteMapCommand(factory->GetCurMapCommands()->ReadMap_byName(L"Gamma", &byName)));
}

// The start of the period counts and its end does not: of 60000.0, 60000.5 and 60001.0 the first
// two are found. Both lie in the one map Site, so the list has an entry for each object and not
// for each map.
TEST_F(MapReadsTest, ModifiedMapsCountEachObjectInTheHalfOpenPeriod) {
  StartOld();
  ASSERT_EQ(MapsDb::Result::Ok, Store().CreateCurrentMap(L"Site"));
  AddPoint(L"A", 60000.0);
  AddPoint(L"B", 60000.5);
  AddPoint(L"C", 60001.0);
  auto* maps = GetMapCommandFactory()->GetMapCommands();
  boost::shared_ptr<std::vector<MapObject>> found;
  ASSERT_TRUE(ExecuteMapCommand(maps->ReadModifiedMaps(60000.0, 60001.0, &found)));
  EXPECT_EQ(2u, found->size());
  // With equal bounds the period is empty, so even the point at exactly 60000.0 is not found; the
  // read succeeds with an empty list.
  ASSERT_TRUE(ExecuteMapCommand(maps->ReadModifiedMaps(60000.0, 60000.0, &found)));
  EXPECT_TRUE(found->empty());
}

}  // namespace
