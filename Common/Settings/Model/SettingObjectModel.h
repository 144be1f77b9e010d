#pragma once
// The settings model: the one owner of all setting objects and of the framework's parts (object
// factory, setting database, object persistence, observer handler, unit of work, object cache,
// mapper model with its factory, setting state). An object is made on its first request and kept
// until the model is destroyed; an id that nobody registered gives the shared dummy.
//
// Locks: model lock, then cache lock; object code never runs under the cache lock. Creation,
// group switching, the device-settings file and GetGroupValue hold the model lock; the observers
// that a group switch or a reload tells run after it has been released.
//
// Objects held elsewhere when the model is destroyed are disconnected first: they keep their last
// value, writes reach nobody, and their last release does not touch the destroyed model. Mappers
// still queued then find no model (SettingMapper::GetModel is null).

#include <memory>
#include <set>
#include <string>

#include "Settings/Factory/SettingObjectFactory.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Mappers/MapperModel.h"
#include "Settings/Observers/ObserverHandler.h"
#include "Settings/Persistence/ObjectPersistence.h"
#include "Settings/Persistence/SettingDB_Ini.h"
#include "Settings/State/SaveSwitchFollower.h"
#include "Settings/State/SettingState.h"
#include "Settings/UnitOfWork/UnitOfWork.h"
#include "Utils/Generic/TSynch.h"

namespace Util {
class ICommandHandler;
}

namespace Settings {

class BaseSettingObject;
class ObjectCache;

class SettingObjectModel : public Dll::Object,
                           public ISettingObjectModel,
                           public Util::TSynch<SettingObjectModel> {
 public:
  // Opens the settings of dataFolder (empty: the program's data folder) with group "F2" current.
  explicit SettingObjectModel(Util::ICommandHandler* mapperHandler,
                              const std::string& dataFolder = std::string());
  SettingObjectModel(const SettingObjectModel&) = delete;
  SettingObjectModel& operator=(const SettingObjectModel&) = delete;

  SettingObjectPtr GetObject(const std::string& id) override;
  // The value text of id in the named group (stored text or default). No object enters the cache
  // and the current group is the same when it returns; an object that is not a value object is
  // read as a temporary one while the group is current for a moment, under the model lock.
  std::wstring GetGroupValue(const std::string& id, const std::wstring& group) override;
  std::wstring GetCurrentGroup() override;
  void SetCurrentGroup(const std::wstring& group) override;
  void SetSaveTemporary(bool save) override;
  void SetSaveCustom(bool save) override;
  void CommitChanges(bool commit) override;
  bool SaveTo(const std::wstring& path) override;
  bool LoadFrom(const std::wstring& path) override;
  void ResetToDefaults(bool runMappersAtOnce) override;
  void UseDeviceSettingsFile(const std::string& directory, const std::string& name) override;
  void DropDeviceSettingsFile() override;
  IMapperModel* GetMapperModel() override;
  IObserverHandler* GetObserverHandler() override;
  ISettingState* GetState() override;
  Factory::ISettingObjectFactory* GetObjectFactory() override;
  Factory::ISettingMapperFactory* GetMapperFactory() override;

  // Detaches the mapper handler, then commits: pending changes are written, no mapper runs.
  void Shutdown();
  // ResetToDefaults, but the kept settings never pass through their defaults: their stored values
  // stay and their mappers do not run, so a link or a name they carry is never dropped midway
  // (the automation's factory reset keeps the link its answer goes out on).
  void ResetToDefaultsKeeping(const std::set<std::string>& keptIds, bool runMappersAtOnce);

  // For the run-time creation of custom objects and items.
  ICore_UnitOfWork* GetUnitOfWork() { return &unitOfWork_; }
  ICore_ObjectPersistence* GetPersistence() { return &persistence_; }
  ICore_ObserverHandler* GetCoreObserverHandler() { return &observers_; }
  SettingObjectPtr FindObject(const std::string& id);
  // Enters an object made elsewhere (no release handler); returns the entry the cache kept, which
  // is an earlier object of the same id if there is one.
  SettingObjectPtr AddObject(ISettingObject* object, bool keepAlive);
  // Later lookups no longer find the object; the model still holds it until it is destroyed.
  void RemoveObject(const std::string& id);
  // Connects an object made elsewhere to the model's parts, with its item dependency.
  void ConnectObject(BaseSettingObject& object);

  SettingDB_Ini& Database() { return database_; }
  UnitOfWork& Work() { return unitOfWork_; }
  MapperModel& Mappers() { return mappers_; }
  size_t LiveObjectCount();

 protected:
  ~SettingObjectModel() override;

 private:
  using IdPredicate = ObserverHandler::IdPredicate;

  BaseSettingObject* CreateConnected(const std::string& id);
  std::wstring ReadGroupValue(const std::string& id, const std::wstring& group);
  std::wstring ReadInGroup(const std::string& id, const std::wstring& group);
  // Loads every live object that the predicate selects (called under the model lock).
  void ReloadWhere(const IdPredicate& selects);
  // The same for a switch of the receiver's file: an edit still waiting for its commit is newer
  // than either file and stays in memory, to be written into the file now in use.
  void ReloadDeviceIdsKeepingPending();
  SettingBatch NonDefaultStoredSettings();

  SettingObjectFactory factory_;
  SettingDB_Ini database_;
  ObjectPersistence persistence_;
  ObserverHandler observers_;
  UnitOfWork unitOfWork_;
  std::shared_ptr<ObjectCache> cache_;
  MapperModel mappers_;
  SettingState state_;
  // The two save switches follow their settings from construction to destruction.
  SaveSwitchFollower saveSwitches_{state_};
};

// A new model over the program's data folder; destroyed by its Release.
ISettingObjectModel* CreateSettingObjectModel(Util::ICommandHandler* mapperHandler);
// Shutdown of a SettingObjectModel; any other model is left alone.
void CloseSettingObjectModel(ISettingObjectModel* model);

}  // namespace Settings
