#include "Survey/Media/MapAccessResourceRegister.h"

#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ResourceObject.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStorage.h"

namespace Media {

namespace {

using namespace _MapAnticorruptionLayer_;

// Takes one path out of the map's pending files, keeping the others in their order. A map
// command, so it runs under the map access's lock like the commands that fill and drain the list.
class RemovePendingFileCommand : public SqlStore::SqlStoreCommand {
 public:
  explicit RemovePendingFileCommand(std::wstring path) : path_(std::move(path)) {}
  bool Execute() override {
    auto store = SqlStore::GetMapsDbManager();
    if (!store) return false;
    std::vector<MapsDb::PendingFile> kept;
    bool found = false;
    for (const MapsDb::PendingFile& file : store->PendingFiles()) {
      if (file.path == path_) {
        found = true;
      } else {
        kept.push_back(file);
      }
    }
    if (!found) return false;
    store->ClearPendingFiles();
    for (const MapsDb::PendingFile& file : kept) store->AddPendingFile(file);
    return true;
  }

 private:
  std::wstring path_;
};

GUID CurrentActionObject() {
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  return action ? action->GetObjectId() : GUID{};
}

IResourceCommands* Commands() {
  auto factory = MapAccess::GetMapCommandFactory();
  return factory ? factory->GetResourceCommands() : nullptr;
}

}  // namespace

MapAccessResourceRegister::MapAccessResourceRegister(std::function<GUID()> owner)
    : owner_(owner ? std::move(owner) : std::function<GUID()>(&CurrentActionObject)) {}

// While the survey engine has its map, its pending list is reached through the survey's store, so
// a withdrawal from the long-task thread and the point's attachment on the survey's thread take
// the same lock.
bool MapAccessResourceRegister::QueueResourceFile(const std::wstring& path, int objectType, int storePlace) {
  if (SURVEY::GetSurveyEnvironment().map != nullptr) {
    SURVEY::QueuePendingResource(path, objectType, storePlace);
    return true;
  }
  IResourceCommands* commands = Commands();
  return commands != nullptr &&
         MapAccess::ExecuteMapCommand(commands->AddPendingResource(path, objectType, storePlace));
}

bool MapAccessResourceRegister::AddResourceObject(const std::wstring& name, int objectType,
                                                  const std::wstring& path, int storePlace) {
  IResourceCommands* commands = Commands();
  if (commands == nullptr) return false;
  const GUID owner = owner_();
  ResourceObject resource;
  resource.Name.Set(name);
  resource.OType.Set(static_cast<_DB_Specs_::EMapObjectType>(objectType));
  resource.Path.Set(path);
  resource.ObjID.Set(ToUuid(owner));
  resource.StorePlace.Set(static_cast<_DB_Specs_::EResourceStorePlace>(storePlace));
  return MapAccess::ExecuteMapCommand(commands->AddResource_CurMap(resource));
}

void MapAccessResourceRegister::WithdrawResourceFile(const std::wstring& path) {
  IResourceCommands* commands = Commands();
  if (commands == nullptr) return;
  if (SURVEY::GetSurveyEnvironment().map != nullptr) {
    if (SURVEY::RemovePendingResource(path)) return;
  } else if (MapAccess::ExecuteMapCommand(boost::make_shared<RemovePendingFileCommand>(path))) {
    return;
  }
  // The point was stored before the write failed: its row for the file goes. An earlier point of
  // the same name has a row of the same path, and its file is still there (only this write
  // failed); the row of the point being stored is the newest one.
  bool found = false;
  GUID newest{};
  double newestTime = 0.0;
  for (const int type : {kPhotoObjectType, kVoiceObjectType}) {
    ShapesFilterCriteria filter;
    filter.currentMapOnly = true;
    filter.objectType = type;
    boost::shared_ptr<std::vector<ResourceObject>> listed;
    if (!MapAccess::ExecuteMapCommand(commands->ReadResources(filter, &listed)) || !listed) continue;
    for (const ResourceObject& entry : *listed) {
      boost::shared_ptr<ResourceObject> whole;
      const GUID id = ToGuid(entry.ID.Value);
      if (!MapAccess::ExecuteMapCommand(commands->ReadResource(id, &whole)) || !whole || whole->Path.Value != path)
        continue;
      if (!found || whole->CTime.Value >= newestTime) {
        found = true;
        newest = id;
        newestTime = whole->CTime.Value;
      }
    }
  }
  if (found) MapAccess::ExecuteMapCommand(commands->DeleteResource(newest));
}

}  // namespace Media
