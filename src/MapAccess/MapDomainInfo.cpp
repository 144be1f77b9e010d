/*
 * Runs map commands one at a time on this context and passes their recorded events to the
 * subscribers while the lock is still held. The start-up stores the folders and the receiver file
 * manager, opens the general maps database and only then lets the controller initialise.
 */
#include "MapAccess/MapDomainInfo.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>

#include <filesystem>
#include <system_error>

namespace _Map_Domain_Model_ {

MapDomainInfo::MapDomainInfo(bool isOldUormUsed)
    : factory_(boost::make_shared<_MapAnticorruptionLayer_::CommandFactoryX>(isOldUormUsed)) {}

bool MapDomainInfo::Execute(const _MapAnticorruptionLayer_::MapCommandPtr& command) {
  std::lock_guard<std::recursive_mutex> lock(executeLock_);
  command->SetContext(this);
  // An exception leaves here before anything is published.
  const bool done = command->Execute();
  // Kept in a local list, so a handler that runs another command does not change the list being
  // walked. Such a nested run raises its own events before the remaining ones here.
  const _MapAnticorruptionLayer_::DatabaseEvents events = command->GetEvents();
  for (const auto& event : events) databaseEvent_.Raise(event);
  return done;
}

void MapDomainInfo::SubscribeDatabaseEvent(const DatabaseEventHandler& handler, EventHandling::EventKey key) {
  databaseEvent_.Subscribe(handler, key);
}

int MapDomainInfo::UnsubscribeDatabaseEvent(EventHandling::EventKey key) { return databaseEvent_.Unsubscribe(key); }

bool MapDomainInfo::IsSubscribedToDatabaseEvent(EventHandling::EventKey key) const {
  return databaseEvent_.IsSubscribed(key);
}

void MapDomainInfo::Initialize(const std::wstring& dataFolder, const Util::StringListWithPolicy& internalMapsFolder,
                               const Util::StringListWithPolicy& storageCardMapsFolder,
                               std::shared_ptr<MapsDb::IReceiverFileManager> receiverFileManager) {
  receiverFileManager_ = std::move(receiverFileManager);
  internalMapsFolder_ = internalMapsFolder;
  storageCardMapsFolder_ = storageCardMapsFolder;
  // OpenGeneralDatabase builds its paths from this root, so it is set first.
  mapsRootFolder_ = dataFolder + L"/Maps";
  // Before the controller reads the list of maps from it: a missing file gets its tables first.
  OpenGeneralDatabase();
  Controller().SetBaseFolder(dataFolder);
  // The member is passed because the parameter was moved from above and is empty by now.
  Controller().Initialize(std::wstring(), receiverFileManager_);
}

bool MapDomainInfo::OpenGeneralDatabase() {
  const std::filesystem::path root(Util::WideToUtf8(mapsRootFolder_));
  std::error_code error;
  std::filesystem::create_directories(root, error);
  // create_directories also answers false for a folder that is already there, so this check
  // decides instead.
  bool folders = std::filesystem::is_directory(root, error);
  for (const std::wstring& sub : MapsDb::GeneralSubFolders()) {
    const std::filesystem::path folder = root / Util::WideToUtf8(sub);
    std::filesystem::create_directory(folder, error);
    folders = std::filesystem::is_directory(folder, error) && folders;
  }
  if (!folders) return false;
  // Asked before the repository connects, because a file made by opening it would pass as an
  // existing one and not get its tables.
  const bool existed = std::filesystem::exists(root / Util::WideToUtf8(MapsDb::kGeneralFileName), error);
  generalRepository_ = boost::make_shared<::MapDomainModel::GeneralMapDBRepo>(::MapDomainModel::GeneralDataFile(mapsRootFolder_));
  generalRepository_->GetConnection();
  return existed || generalRepository_->CreateSchema(MapsDb::GeneralCreationStatements());
}

}  // namespace _Map_Domain_Model_
