#pragma once
// The one context of the map data access: it owns the command factory, runs every map command and
// publishes the command's database events to the subscribers (the map screen model, the survey
// manager), in order, also when the command failed.
//
// Commands come from the GUI thread and from the map loader's thread; one lock serialises their
// runs (a handler that runs a further command from within a raise is on the same thread and
// passes). An exception of a command or of a handler leaves Execute to its caller: a command's
// exception publishes none of its events, a handler's ends the raise.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IMapAccessCommand.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/ShapeObject.h"
#include "MapDatabase/Repositories/GeneralMapDBRepo.h"
#include "MapDatabase/Repositories/MapDBRepo.h"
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

  // The domain-model side's start-up: the data folder whose "Maps" both sides share, the two maps
  // folder lists and the receiver file manager. The general maps database is opened first
  // (`OpenGeneralDatabase`), then the controller opens every registered map.
  void Initialize(const std::wstring& dataFolder, const Util::StringListWithPolicy& internalMapsFolder,
                  const Util::StringListWithPolicy& storageCardMapsFolder,
                  std::shared_ptr<MapsDb::IReceiverFileManager> receiverFileManager);

  // The maps root and its four folders made where missing, then "GenMapsData.db3" in it opened
  // into the context's general repository; a file that was not there before gets the general
  // schema, and a failure of that answers false. False when a folder cannot be made.
  bool OpenGeneralDatabase();

  // State of the commands that work on the context.
  const Util::StringListWithPolicy& InternalMapsFolder() const { return internalMapsFolder_; }
  const Util::StringListWithPolicy& StorageCardMapsFolder() const { return storageCardMapsFolder_; }
  const std::shared_ptr<MapsDb::IReceiverFileManager>& ReceiverFileManager() const { return receiverFileManager_; }
  // "Organization", "Division", "Operator", "ReceiverName", "SystemID" (UTF-8 values).
  const std::map<std::string, std::string>& MetaData() const { return metaData_; }

  // --- the domain side's maps: the controller's open maps and its current map ---
  using Repository = boost::shared_ptr<::MapDomainModel::MapDBRepo>;
  using RepositoryTest = boost::function<bool(Repository)>;
  ::MapDomainModel::MapManagerController& Controller() const { return *factory_->Controller(); }
  std::string CurrentMapName() const;
  // Empty when no map of that name is open.
  Repository FindOpenedMap(const std::string& name) const;
  Repository CurrentMapRepository() const;
  // The current map first, then the other open maps in name order, until the test answers true.
  bool ForCurrentMapThenOthers(const RepositoryTest& test) const;
  // A new map in its own folder with its layers, made current and given the metadata set so far;
  // false for a map that is already open (nothing changes then).
  bool CreateMap(const std::string& name, const std::string& briefName);
  // The ten layers of the current map; false without one, or for a map of another number of layers.
  bool ReadLayers(boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>>* out) const;
  // The shape with its coordinates, members and attributes into the current map, all or nothing.
  bool AddShapeWithChildren(const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape);
  // From the open maps, current map first, with the lists the flags ask for.
  bool ReadShapeEx(const boost::uuids::uuid& id, boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>* out,
                   bool withCoords, bool withComponents, bool withCodeAttributes) const;

  // The value is kept for maps made later and written into every open map; false when a map
  // refused it (the others still have it).
  bool SetMetaDataParameter(const std::string& name, const std::string& value);
  bool SetOrganization(const std::string& value) { return SetMetaDataParameter("Organization", value); }
  bool SetDivision(const std::string& value) { return SetMetaDataParameter("Division", value); }
  bool SetOperator(const std::string& value) { return SetMetaDataParameter("Operator", value); }
  bool SetReceiverName(const std::string& value) { return SetMetaDataParameter("ReceiverName", value); }
  bool SetSystemID(const std::string& value) { return SetMetaDataParameter("SystemID", value); }
  bool WriteMetaDataTo(const Repository& repository) const;

 private:
  Util::StringListWithPolicy internalMapsFolder_{Util::StringListWithPolicy::Policy::Nand};
  Util::StringListWithPolicy storageCardMapsFolder_{Util::StringListWithPolicy::Policy::SDCard};
  std::map<std::string, std::string> metaData_;
  std::shared_ptr<MapsDb::IReceiverFileManager> receiverFileManager_;
  std::wstring mapsRootFolder_;
  boost::shared_ptr<::MapDomainModel::GeneralMapDBRepo> generalRepository_;
  boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> factory_;
  EventHandling::TEventWithParameter<const EventPtr&, std::mutex> databaseEvent_;
  std::recursive_mutex executeLock_;
};

}  // namespace _Map_Domain_Model_
