#include "MapAccess/MapDataAccess.h"

#include <mutex>

#include <boost/make_shared.hpp>

#include "MapAccess/ReceiverFileManager.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapTableMapping/Code/CodeStorage.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Registry/RegistryAccess.h"
#include "Utils/Registry/RegistryKey.h"
#include "Utils/Text/TextConversion.h"

namespace MapAccess {

namespace {

std::mutex& ContextLock() {
  static std::mutex lock;
  return lock;
}

boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo>& Context() {
  static boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> context;
  return context;
}

std::wstring SettingText(const char* id) { return Settings::GetObjectById(id)->GetValue(); }

Util::StringListWithPolicy MapsFolderOn(Util::StringListWithPolicy::Policy policy) {
  Util::StringListWithPolicy folder(policy);
  folder.Append(L"YQ Data");
  folder.Append(L"Maps");
  return folder;
}

void WriteVersion(Util::RegistryKey& key, const wchar_t* name, const std::string& version) {
  // An empty version is not written; a failed write changes nothing else.
  if (!version.empty()) key.SetString(name, Util::Utf8ToWide(version));
}

}  // namespace

MapDataAccessSettings ReadMapDataAccessSettings() {
  MapDataAccessSettings settings;
  // A boolean setting is on only when it reads "on"; any other text selects the domain model.
  // Without a settings model (the tools that write maps beside the program) the flag is its
  // catalogue default, "on", so they write through the stores the program reads by default.
  settings.isOldUormUsed = Settings::GetSettingObjectModel()
                               ? SettingText("Stng/Common/UormSelector/IsOldUormUsed") == L"on"
                               : true;
  settings.organization = SettingText("Stng/Common/System/Organization");
  settings.division = SettingText("Stng/Common/System/Division");
  settings.operatorName = SettingText("Stng/Common/System/Operator");
  settings.receiverName = SettingText("Stng/Gnss/ReceiverName");
  return settings;
}

void InitOldMapStore(std::shared_ptr<MapsDb::IReceiverFileManager> receiverFileManager,
                     const std::wstring& dataDirectory, const std::wstring& storageCardDataFolder) {
  auto store = std::make_shared<MapsDb::MapsStore>();
  MapsDb::MapsStoreHolder::Set(nullptr);
  MapsDb::MapsStoreHolder::Set(store);
  store->SetReceiverFileManager(std::move(receiverFileManager));
  store->OpenAtDataFolder(dataDirectory);
  if (!storageCardDataFolder.empty()) store->SetResourceRoot(storageCardDataFolder);

  Util::RegistryKey key(Util::kProgramRegistryKey, Registry::Root::LocalMachine);
  if (!key.IsOpen()) return;
  WriteVersion(key, L"MapDBVersion", store->CurrentMap().CurrentVersion());
  WriteVersion(key, L"GeneralMapsDBVersion", store->General().CurrentVersion());
}

boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> InitMapDataAccess(const MapDataAccessSettings& settings) {
  auto context = boost::make_shared<_Map_Domain_Model_::MapDomainInfo>(settings.isOldUormUsed);
  auto receiverFiles = std::make_shared<MapsDbHelpers::ReceiverFileManager>(settings.receiverFiles);
  if (settings.isOldUormUsed) {
    InitOldMapStore(receiverFiles, Util::GetDataDirectory(), settings.storageCardDataFolder);
  } else {
    // No SQL store under the domain model: its resource and spectrum slots, which run the SQL
    // store's commands, find none and refuse. A store left from an earlier start-up in this
    // process would let them write into a map the domain model no longer holds current.
    MapsDb::MapsStoreHolder::Set(nullptr);
    context->Initialize(Util::GetDataDirectory(), MapsFolderOn(Util::StringListWithPolicy::Policy::Nand),
                        MapsFolderOn(Util::StringListWithPolicy::Policy::SDCard), receiverFiles);
  }
  _CodeAttrNS_::SetDataDirectory(Util::GetDataDirectory());
  CodeDB::SetDataDirectory(Util::GetDataDirectory());
  {
    std::lock_guard<std::mutex> lock(ContextLock());
    Context() = context;
  }

  // The values are written into the map data as they stand; a map that refuses one is not a
  // reason to stop the start-up.
  auto* metaData = context->GetCommandFactory()->GetMetaDataCommands();
  context->Execute(metaData->SetOrganization(settings.organization));
  context->Execute(metaData->SetDivision(settings.division));
  context->Execute(metaData->SetOperator(settings.operatorName));
  context->Execute(metaData->SetReceiverName(settings.receiverName));
  return context;
}

void CloseMapDataAccess() {
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> released;
  std::lock_guard<std::mutex> lock(ContextLock());
  released.swap(Context());
}

boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> GetMapDomainInfo() {
  std::lock_guard<std::mutex> lock(ContextLock());
  return Context();
}

boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> GetMapCommandFactory() {
  auto context = GetMapDomainInfo();
  return context ? context->GetCommandFactory() : nullptr;
}

bool ExecuteMapCommand(const _MapAnticorruptionLayer_::MapCommandPtr& command) {
  auto context = GetMapDomainInfo();
  return context && context->Execute(command);
}

std::uint64_t CurrentMapGeneration() {
  const std::shared_ptr<MapsDb::MapsStore> store = MapsDb::MapsStoreHolder::Get();
  return store ? store->GetCurrentMapGeneration() : 0;
}

}  // namespace MapAccess
