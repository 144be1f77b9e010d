#include "Settings/Model/SettingObjectModel.h"

#include <vector>

#include "Settings/Model/ObjectCache.h"
#include "Settings/Objects/BasicEnumeratorClass.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Settings/Objects/SimpleSettingObject.h"
#include "Settings/Objects/ValueTexts.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {
namespace {

int Flags(const std::string& id) { return BaseSettingObject::FlagsForId(id); }

bool IsGroupDependent(const std::string& id) {
  return (Flags(id) & (kCommonSetting | kTemporarySetting)) == 0;
}
bool IsNotTemporary(const std::string& id) { return (Flags(id) & kTemporarySetting) == 0; }
bool IsDeviceId(const std::string& id) { return (Flags(id) & kDeviceSetting) != 0; }

}  // namespace

const wchar_t* const kDefaultSettingsGroup = L"F2";

bool IsSettingsGroupName(const std::wstring& group) {
  return group.size() == 2 && group[0] == L'F' && group[1] >= L'1' && group[1] <= L'5';
}

SettingObjectModel::SettingObjectModel(Util::ICommandHandler* mapperHandler, const std::string& dataFolder)
    : cache_(std::make_shared<ObjectCache>()) {
  mappers_.Initialize(mapperHandler, this, &state_);
  unitOfWork_.SetCollaborators(&persistence_, &observers_, &mappers_, &state_);
  observers_.SetModel(this);
  state_.Initialize(this, &observers_);
  saveSwitches_.Follow(observers_);
  const std::string folder = dataFolder.empty() ? Util::WideToUtf8(Util::GetDataDirectory()) : dataFolder;
  database_.Open(folder);
  persistence_.SetDatabase(&database_);
  database_.SetCurrentGroup(kDefaultSettingsGroup);
}

SettingObjectModel::~SettingObjectModel() {
  saveSwitches_.Stop(observers_);
  mappers_.DetachCommandHandler();
  mappers_.DisconnectModel();
  for (const SettingObjectPtr& object : cache_->KeptAlive()) {
    if (auto* base = dynamic_cast<BaseSettingObject*>(object.get()))
      base->Connect(nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  cache_->ReleaseAll();
}

BaseSettingObject* SettingObjectModel::CreateConnected(const std::string& id) {
  BaseSettingObject* made = factory_.Create(id);
  if (!made) return nullptr;
  ConnectObject(*made);
  const std::weak_ptr<ObjectCache> cache = cache_;
  made->SetReleaseHandler([cache, made](const TObjectId<std::string>& releasedId) {
    if (std::shared_ptr<ObjectCache> alive = cache.lock()) alive->RemoveIfCurrent(releasedId, made);
  });
  return made;
}

void SettingObjectModel::ConnectObject(BaseSettingObject& object) {
  object.Connect(this, &state_, &persistence_, &observers_, &unitOfWork_);
  if (object.HasParent()) observers_.AddDependency(object.GetParentId(), object.GetId());
}

SettingObjectPtr SettingObjectModel::GetObject(const std::string& id) {
  if (SettingObjectPtr found = cache_->Find(id)) return found;
  ScopedLock lock(*this);
  if (SettingObjectPtr found = cache_->Find(id)) return found;
  BaseSettingObject* made = CreateConnected(id);
  if (!made) return GetDummySettingObject();
  return cache_->Insert(made, true);
}

SettingObjectPtr SettingObjectModel::FindObject(const std::string& id) { return cache_->Find(id); }

SettingObjectPtr SettingObjectModel::AddObject(ISettingObject* object, bool keepAlive) {
  return cache_->Insert(object, keepAlive);
}

void SettingObjectModel::RemoveObject(const std::string& id) { cache_->Remove(id); }

size_t SettingObjectModel::LiveObjectCount() { return cache_->Size(); }

std::wstring SettingObjectModel::GetGroupValue(const std::string& id, const std::wstring& group) {
  ScopedLock lock(*this);
  return ReadGroupValue(id, group);
}

std::wstring SettingObjectModel::ReadGroupValue(const std::string& id, const std::wstring& group) {
  // A short-lived object of the id, never connected: it only tells the kind and the default. The
  // cache is not asked: an object the factory does not make (a run-time setting) lives only in
  // the current group and has no value in another.
  BaseSettingObject* made = factory_.Create(id);
  if (!made) return std::wstring();
  SettingObjectPtr object(made);
  if (auto* item = dynamic_cast<BasicEnumeratorClass*>(object.get())) {
    const bool selected = ReadGroupValue(item->GetParentId(), group) == item->GetItemName();
    return selected ? OnText() : OffText();
  }
  if (!dynamic_cast<SimpleSettingObject*>(object.get())) return ReadInGroup(id, group);
  std::wstring value;
  if (database_.GetGroupValue(id, object->GetFlags(), group, value)) return value;
  return object->GetDefault();
}

std::wstring SettingObjectModel::ReadInGroup(const std::string& id, const std::wstring& group) {
  // Such an object works its value out itself, from whatever group is current: a temporary one,
  // kept out of the cache, is asked while the database stands on the group. The model lock keeps
  // every other creation out until the old group is back.
  struct GroupSwitch {
    SettingDB_Ini& database;
    const std::wstring previous;
    const bool switched;
    GroupSwitch(SettingDB_Ini& db, const std::wstring& group)
        : database(db), previous(db.GetCurrentGroup()), switched(previous != group) {
      if (switched) database.SetCurrentGroup(group);
    }
    ~GroupSwitch() {
      if (switched) database.SetCurrentGroup(previous);
    }
  } groupSwitch(database_, group);
  const SettingObjectPtr temporary(CreateConnected(id));
  return temporary ? temporary->GetValue() : std::wstring();
}

std::wstring SettingObjectModel::GetCurrentGroup() {
  const std::wstring group = database_.GetCurrentGroup();
  if (!group.empty()) return group;
  database_.SetCurrentGroup(kDefaultSettingsGroup);
  return kDefaultSettingsGroup;
}

void SettingObjectModel::ReloadWhere(const IdPredicate& selects) {
  cache_->ForEach([this, &selects](ISettingObject* object) {
    if (selects(object->GetId())) persistence_.Load(object);
  });
}

void SettingObjectModel::ReloadDeviceIdsKeepingPending() {
  // The unit of work's lock is held over the whole walk, so no change registers between an
  // object's pending check and its load; an edit whose value is set but not yet registered is
  // checked and left alone under the object's own lock, which the load takes again.
  UnitOfWork::ScopedLock pendingLock(unitOfWork_);
  cache_->ForEach([this](ISettingObject* object) {
    if (!IsDeviceId(object->GetId()) || unitOfWork_.IsPending(object)) return;
    auto* valueObject = dynamic_cast<SimpleSettingObject*>(object);
    if (!valueObject) return;
    SimpleSettingObject::ScopedLock editLock(*valueObject);
    if (!valueObject->IsEditUnderWay()) persistence_.Load(object);
  });
}

void SettingObjectModel::SetCurrentGroup(const std::wstring& group) {
  if (!IsSettingsGroupName(group)) {
    Util::Log(L"Settings group refused: " + group);
    return;
  }
  {
    ScopedLock lock(*this);
    if (database_.GetCurrentGroup() == group) return;
    CommitChanges(false);
    database_.SetCurrentGroup(group);
    ReloadWhere(IsGroupDependent);
  }
  observers_.NotifyWhere(IsGroupDependent);
}

void SettingObjectModel::SetSaveTemporary(bool save) { state_.SetSaveTemporary(save); }
void SettingObjectModel::SetSaveCustom(bool save) { state_.SetSaveCustom(save); }

void SettingObjectModel::CommitChanges(bool commit) {
  if (commit) {
    unitOfWork_.Commit();
  } else {
    unitOfWork_.Rollback();
  }
}

bool SettingObjectModel::SaveTo(const std::wstring& path) {
  try {
    CommitChanges(true);
    return database_.SaveTo(path);
  } catch (...) {
    return false;
  }
}

SettingBatch SettingObjectModel::NonDefaultStoredSettings() {
  std::set<std::string> ids;
  database_.GetStoredIds(ids);
  SettingBatch settings;
  for (const std::string& id : ids) {
    SettingObjectPtr object = GetObject(id);
    if (IsDummySettingObject(object.get())) continue;
    if (object->GetValue() != object->GetDefault()) settings.insert(object);
  }
  return settings;
}

bool SettingObjectModel::LoadFrom(const std::wstring& path) {
  try {
    CommitChanges(false);
    SettingBatch settings = NonDefaultStoredSettings();
    std::set<std::string> fileIds;
    bool loaded = false;
    {
      ScopedLock lock(*this);
      // A file that could not be read still reloads and maps: the old non-default set is applied
      // again, so the devices follow what the settings hold, whatever the answer.
      loaded = database_.LoadFrom(path, &fileIds);
      ReloadWhere(IsNotTemporary);
    }
    observers_.NotifyWhere(IsNotTemporary);
    for (const std::string& id : fileIds) {
      SettingObjectPtr object = GetObject(id);
      if (!IsDummySettingObject(object.get())) settings.insert(object);
    }
    if (!settings.empty()) mappers_.ExecuteChanged(settings, false);
    return loaded;
  } catch (...) {
    return false;
  }
}

void SettingObjectModel::ResetToDefaults(bool runMappersAtOnce) { ResetToDefaultsKeeping({}, runMappersAtOnce); }

void SettingObjectModel::ResetToDefaultsKeeping(const std::set<std::string>& keptIds, bool runMappersAtOnce) {
  try {
    CommitChanges(false);
    SettingBatch settings = NonDefaultStoredSettings();
    struct KeptValue {
      std::string id;
      int flags;
      std::wstring text;
    };
    std::vector<KeptValue> kept;
    for (const std::string& id : keptIds) {
      const SettingObjectPtr object = GetObject(id);
      if (IsDummySettingObject(object.get())) continue;
      settings.erase(object);
      std::wstring text;
      if (database_.GetValue(id, object->GetFlags(), text)) kept.push_back({id, object->GetFlags(), text});
    }
    {
      ScopedLock lock(*this);
      database_.Clear();
      for (const KeptValue& value : kept) database_.SetValue(value.id, value.text, value.flags);
      // A failed write leaves the kept values in memory; the caller writes them back and stores them.
      if (!kept.empty()) database_.SaveFiles();
      ReloadWhere(IsNotTemporary);
    }
    observers_.NotifyWhere(IsNotTemporary);
    if (!settings.empty()) mappers_.ExecuteChanged(settings, runMappersAtOnce);
  } catch (...) {
    // A reset reports nothing: what was reset before the failure stays reset.
  }
}

void SettingObjectModel::UseDeviceSettingsFile(const std::string& directory, const std::string& name) {
  {
    ScopedLock lock(*this);
    if (database_.GetDeviceSettingsFileName() == name) return;
    database_.UseDeviceSettingsFile(directory, name);
    ReloadDeviceIdsKeepingPending();
  }
  observers_.NotifyWhere(IsDeviceId);
}

void SettingObjectModel::DropDeviceSettingsFile() {
  {
    ScopedLock lock(*this);
    if (!database_.HasDeviceSettingsFile()) return;
    database_.DropDeviceSettingsFile();
    ReloadDeviceIdsKeepingPending();
  }
  observers_.NotifyWhere(IsDeviceId);
}

IMapperModel* SettingObjectModel::GetMapperModel() { return &mappers_; }
IObserverHandler* SettingObjectModel::GetObserverHandler() { return &observers_; }
ISettingState* SettingObjectModel::GetState() { return &state_; }
Factory::ISettingObjectFactory* SettingObjectModel::GetObjectFactory() { return &factory_; }
Factory::ISettingMapperFactory* SettingObjectModel::GetMapperFactory() { return &mappers_.GetFactory(); }

void SettingObjectModel::Shutdown() {
  mappers_.DetachCommandHandler();
  CommitChanges(true);
}

ISettingObjectModel* CreateSettingObjectModel(Util::ICommandHandler* mapperHandler) {
  return new SettingObjectModel(mapperHandler);
}

void CloseSettingObjectModel(ISettingObjectModel* model) {
  if (auto* settings = dynamic_cast<SettingObjectModel*>(model)) settings->Shutdown();
}

}  // namespace Settings
