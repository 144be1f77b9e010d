/*
 * Loads a value at its first access and turns a real change into one registration or notification.
 * A write compares and stores under the object's lock, then tells the unit of work, or the
 * observers directly when there is none.
 */
#include "Settings/Objects/SettingObject.h"

#include "Settings/Interfaces/ICore_ObjectPersistence.h"
#include "Settings/Interfaces/ICore_UnitOfWork.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingState.h"

namespace Settings {

SettingObject::SettingObject() = default;
SettingObject::~SettingObject() = default;

// Called with the lock held. loaded_ is set even when loading fails or there is no persistence, so
// later accesses do not try again.
void SettingObject::EnsureLoaded() {
  if (loaded_) return;
  if (Persistence()) Persistence()->Load(this);
  loaded_ = true;
}

std::wstring SettingObject::GetValue() {
  ScopedLock lock(*this);
  EnsureLoaded();
  return HeldValue();
}

void SettingObject::SetValue(const wchar_t* text, int mode) {
  const std::wstring newValue(text ? text : L"");
  {
    ScopedLock lock(*this);
    EnsureLoaded();
    if (newValue == HeldValue()) return;
    if (State() && !State()->IsEnabled(GetId())) return;
    StoreValue(newValue);
    // The value and the mark change together, so a reload sees either the old value or the mark.
    BeginEdit();
  }
  // Ends the edit on every way out, an exception included, and only after the registration below.
  struct EditEnd {
    SettingObject& object;
    ~EditEnd() { object.EndEdit(); }
  } editEnd{*this};
  if (UnitOfWork()) {
    UnitOfWork()->RegisterChange(this, mode);
  } else if (Observers()) {
    Observers()->Notify(this);
  }
}

void SettingObject::ReloadValue() {
  std::wstring stored;
  {
    ScopedLock lock(*this);
    if (!Persistence() || !Persistence()->ReadStored(this, stored)) return;
  }
  // Outside the block: the lock is recursive, so a call inside would keep it held while the change
  // is passed on.
  SetValue(stored.c_str(), kDeferChange);
}

}  // namespace Settings
