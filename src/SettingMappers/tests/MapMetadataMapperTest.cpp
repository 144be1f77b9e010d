// The survey metadata settings changed after the start: their mappers write the new values into
// the current map, as the start-up wrote the values it found.

#include <gtest/gtest.h>

#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "ModelTestKit.h"
#include "Paths/TempRoots.h"
#include "Quillet/Quillet.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace SettingMappers {
namespace {

// Runs the settings model, its registered mappers and the map store together in a temporary data
// folder, to prove that a metadata setting changed later ends up in the current map. SetUp builds
// the settings model first, then map access with one map; the test stores a setting, drains the
// queue by hand and reads the map back.
class MapMetadataMapperTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Set("YQ_REGISTRY_FILE", Host("registry.txt"));
    // The roots are read again only after the variables above are set, so that the paths follow
    // the temporary folder.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &queue_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, &RegisterSettingMappers);
    context_ = MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings{});
    auto factory = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory->GetMapCommands()->AddMap(L"Site", L"S")));
  }
  void TearDown() override {
    // Taken down in the reverse of SetUp: the map side goes first, the settings model last.
    context_.reset();
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    Settings::CloseSettingsModel();
    ::unsetenv("YQ_REGISTRY_FILE");
    TempRootsTest::TearDown();
  }

  // The settings model holds this queue's address, so it has to live until CloseSettingsModel.
  SettingsTest::ManualQueue queue_;
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> context_;
};

TEST_F(MapMetadataMapperTest, AChangedMetadataSettingReachesTheCurrentMap) {
  using Getter = int (MapsDb::SqlDb::*)(std::wstring&);
  struct Case {
    const char* id;
    Getter read;
  };
  const Case cases[] = {
      {"Stng/Common/System/Organization", &MapsDb::SqlDb::GetOrganization},
      {"Stng/Common/System/Division", &MapsDb::SqlDb::GetDivision},
      {"Stng/Common/System/Operator", &MapsDb::SqlDb::GetOperator},
      {"Stng/Gnss/ReceiverName", &MapsDb::SqlDb::GetReceiverName},
  };
  for (const Case& c : cases) {
    // Dropping the five characters of "Stng/" gives, for the first case, "Zoë
    // Common/System/Organization": a different text per setting, so a mapper writing to the wrong
    // field shows up, with one non-ASCII letter to test the conversion.
    const std::wstring value = L"Zo\u00eb " + Util::Utf8ToWide(c.id).substr(5);
    Settings::SetValueTextById(c.id, value, 1);
    // These mappers are queued, so without this the map would still hold its earlier value.
    queue_.RunAll();
    std::wstring stored;
    MapsDb::SqlDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
    EXPECT_EQ(0, (map.*c.read)(stored)) << c.id;
    EXPECT_EQ(value, stored) << c.id;
  }
}

}  // namespace
}  // namespace SettingMappers
