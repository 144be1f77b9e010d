#pragma once
// The one context of the map data access: it owns the command factory, runs every map command and
// publishes the command's database events to the subscribers (the map screen model, the survey
// manager), in order, also when the command failed.
//
// Commands come from the GUI thread and from the map loader's thread; one lock serialises their
// runs (a handler that runs a further command from within a raise is on the same thread and
// passes). Neither a command nor a handler can throw through Execute: a throwing command counts as
// failed, a throwing handler is logged and the others are still called.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IMapAccessCommand.h"
#include "MapDatabase/Maps/IReceiverFileManager.h"
#include "Utils/Events/TEvent.h"
#include "Utils/Storage/StringListWithPolicy.h"

namespace _Map_Domain_Model_ {

class MapDomainInfo {
 public:
  using EventPtr = boost::shared_ptr<_MapAnticorruptionLayer_::IDatabaseEvent>;
  using DatabaseEventHandler = boost::function<void(const EventPtr&)>;

  // The value of "Stng/Common/UormSelector/IsOldUormUsed": true selects the SQL stores.
  explicit MapDomainInfo(bool isOldUormUsed);
  MapDomainInfo(const MapDomainInfo&) = delete;
  MapDomainInfo& operator=(const MapDomainInfo&) = delete;

  // SetContext, Execute, then each recorded event raised in order; the command's result.
  bool Execute(const _MapAnticorruptionLayer_::MapCommandPtr& command);

  // A key already subscribed keeps its handler. Subscribers key by their own address.
  void SubscribeDatabaseEvent(const DatabaseEventHandler& handler, EventHandling::EventKey key);
  int UnsubscribeDatabaseEvent(EventHandling::EventKey key);
  bool IsSubscribedToDatabaseEvent(EventHandling::EventKey key) const;

  boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> GetCommandFactory() const { return factory_; }

  // The domain-model side's start-up: the two maps folders and the receiver file manager.
  void Initialize(const Util::StringListWithPolicy& internalMapsFolder,
                  const Util::StringListWithPolicy& storageCardMapsFolder,
                  std::shared_ptr<MapsDb::IReceiverFileManager> receiverFileManager);

  // State of the commands that work on the context.
  const Util::StringListWithPolicy& InternalMapsFolder() const { return internalMapsFolder_; }
  const Util::StringListWithPolicy& StorageCardMapsFolder() const { return storageCardMapsFolder_; }
  const std::shared_ptr<MapsDb::IReceiverFileManager>& ReceiverFileManager() const { return receiverFileManager_; }
  std::string& CurrentMapName() { return currentMapName_; }
  // "Organization", "Division", "Operator", "ReceiverName", "SystemID" (UTF-8 values).
  std::map<std::string, std::string>& MetaData() { return metaData_; }

 private:
  void Publish(const EventPtr& event);

  Util::StringListWithPolicy internalMapsFolder_{Util::StringListWithPolicy::Policy::Nand};
  Util::StringListWithPolicy storageCardMapsFolder_{Util::StringListWithPolicy::Policy::SDCard};
  std::string currentMapName_;
  std::map<std::string, std::string> metaData_;
  std::shared_ptr<MapsDb::IReceiverFileManager> receiverFileManager_;
  boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> factory_;
  EventHandling::TEventWithParameter<const EventPtr&, std::mutex> databaseEvent_;
  std::recursive_mutex executeLock_;
};

}  // namespace _Map_Domain_Model_
