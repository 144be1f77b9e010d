#include "Settings/State/SettingState.h"

#include "Settings/Interfaces/IObjectLoader.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Objects/BaseSettingObject.h"

namespace Settings {

SettingState::SettingState() = default;
SettingState::~SettingState() = default;

void SettingState::Initialize(IObjectLoader* loader, ICore_ObserverHandler* handler) {
  ScopedLock lock(*this);
  loader_ = loader;
  observers_ = handler;
}

void SettingState::NotifyId(const std::string& id) {
  if (!loader_ || !observers_) return;
  SettingObjectPtr object = loader_->GetObject(id);
  if (object) observers_->Notify(object.get());
}

void SettingState::EnableAll(bool notify) {
  std::set<std::string> wereDisabled;
  {
    ScopedLock lock(*this);
    wereDisabled.swap(disabled_);
  }
  if (!notify) return;
  for (const std::string& id : wereDisabled) NotifyId(id);
}

void SettingState::SetEnabled(const TObjectId<std::string>& id, bool enabled, bool notify) {
  {
    ScopedLock lock(*this);
    if (enabled) {
      disabled_.erase(id);
    } else {
      disabled_.insert(id);
    }
  }
  // Told even when nothing changed: a control may need to show the state again.
  if (notify) NotifyId(id);
}

bool SettingState::IsEnabled(const TObjectId<std::string>& id) {
  ScopedLock lock(*this);
  return disabled_.count(id) == 0;
}

void SettingState::SetPersistent(const TObjectId<std::string>& id, bool persistent) {
  ScopedLock lock(*this);
  if (persistent) {
    persistent_.insert(id);
  } else {
    persistent_.erase(id);
  }
}

bool SettingState::IsPersistent(const TObjectId<std::string>& id) {
  {
    ScopedLock lock(*this);
    if (persistent_.count(id) != 0) return true;
  }
  const int flags = BaseSettingObject::FlagsForId(id);
  if ((flags & kTemporarySetting) && !saveTemporary_) return false;
  if ((flags & kCustomSetting) && !saveCustom_) return false;
  return true;
}

}  // namespace Settings
