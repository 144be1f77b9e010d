#include "MapAccess/MapDomainInfo.h"

#include <algorithm>
#include <exception>

#include <boost/make_shared.hpp>

namespace _Map_Domain_Model_ {

MapDomainInfo::MapDomainInfo(bool isOldUormUsed)
    : factory_(boost::make_shared<_MapAnticorruptionLayer_::CommandFactoryX>(isOldUormUsed)) {}

bool MapDomainInfo::Execute(const _MapAnticorruptionLayer_::MapCommandPtr& command) {
  if (!command) return false;
  std::lock_guard<std::recursive_mutex> lock(executeLock_);
  command->SetContext(this);
  // No caller of a command is ready for an exception (on the GUI thread it would end the program),
  // so a command that throws has failed.
  bool done = false;
  try {
    done = command->Execute();
  } catch (...) {
  }
  // What the command recorded before it failed still happened, so it is still published.
  _MapAnticorruptionLayer_::DatabaseEvents events;
  try {
    events = command->GetEvents();
  } catch (...) {
  }
  for (const auto& event : events) Publish(event);
  return done;
}

void MapDomainInfo::Publish(const EventPtr& event) {
  if (!holdStarts_.empty()) {
    heldEvents_.push_back(event);
    return;
  }
  databaseEvent_.Raise(event);
}

void MapDomainInfo::HoldEvents() { holdStarts_.push_back(heldEvents_.size()); }

void MapDomainInfo::EndEventHold(bool publish) {
  if (holdStarts_.empty()) return;
  const std::size_t start = holdStarts_.back();
  holdStarts_.pop_back();
  if (!publish) heldEvents_.resize(std::min(start, heldEvents_.size()));
  if (!holdStarts_.empty()) return;
  std::vector<EventPtr> held;
  held.swap(heldEvents_);
  if (!publish) return;
  for (const auto& event : held) Publish(event);
}

void MapDomainInfo::SubscribeDatabaseEvent(const DatabaseEventHandler& handler, EventHandling::EventKey key) {
  // Each handler is guarded on its own, so one subscriber's failure does not keep the event from
  // the others.
  databaseEvent_.Subscribe(
      [handler](const EventPtr& event) {
        try {
          handler(event);
        } catch (...) {
        }
      },
      key);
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
  Controller().Initialize(dataFolder, receiverFileManager_);
}

}  // namespace _Map_Domain_Model_
