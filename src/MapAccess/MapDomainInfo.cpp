#include "MapAccess/MapDomainInfo.h"

#include <boost/make_shared.hpp>

namespace _Map_Domain_Model_ {

MapDomainInfo::MapDomainInfo(bool isOldUormUsed)
    : factory_(boost::make_shared<_MapAnticorruptionLayer_::CommandFactoryX>(isOldUormUsed)) {}

bool MapDomainInfo::Execute(const _MapAnticorruptionLayer_::MapCommandPtr& command) {
  std::lock_guard<std::recursive_mutex> lock(executeLock_);
  command->SetContext(this);
  // An exception leaves here before anything is published.
  const bool done = command->Execute();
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
  Controller().SetBaseFolder(dataFolder);
  Controller().Initialize(std::wstring(), receiverFileManager_);
}

}  // namespace _Map_Domain_Model_
