/*
 * Keeps a run-time setting's text in step with an optional attached property. The first read or
 * write loads the stored text or takes the default and hands it to the property; from then on the
 * property's text is what a read returns. Writes go to the unit of work when the setting is
 * persistent and straight to the observers otherwise, while changes raised by the property go only
 * to observers.
 */
#include "Settings/Objects/CustomStngObject.h"

#include "Settings/Interfaces/ICore_ObjectPersistence.h"
#include "Settings/Interfaces/ICore_UnitOfWork.h"
#include "Settings/Interfaces/ICustomProperty.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingState.h"

namespace Settings {

CustomStngObject::CustomStngObject() = default;
CustomStngObject::~CustomStngObject() = default;

// SetValue calls this with the lock already held, so the lock has to be re-entrant.
void CustomStngObject::SetDefault(const wchar_t* text) {
  ScopedLock lock(*this);
  SimpleSettingObject::SetDefault(text);
  defaultSet_ = true;
}

// Callers hold the object's lock, so the check and the set of the flag cannot interleave between
// threads.
void CustomStngObject::InitializeOnce() {
  if (initialized_) return;
  if (IsPersistent() && Persistence()) {
    Persistence()->Load(this);
  } else {
    StoreValue(GetDefault());
  }
  if (property_) property_->InitFromSettingText(HeldValue());
  // Only once both sides hold the text: a load or property that threw is tried again next time.
  initialized_ = true;
}

std::wstring CustomStngObject::GetValue() {
  ScopedLock lock(*this);
  InitializeOnce();
  if (property_) {
    std::wstring text;
    property_->GetSettingText(text);
    StoreValue(text);
  }
  return HeldValue();
}

void CustomStngObject::SetValue(const wchar_t* text, int mode) {
  const std::wstring newValue(text ? text : L"");
  bool persistent = false;
  {
    ScopedLock lock(*this);
    InitializeOnce();
    // Comes before the equality test, so that a first text equal to the held one is still recorded
    // as default. A first write of "5" makes "5" the default; a later "7" leaves it.
    if (!defaultSet_) SetDefault(newValue.c_str());
    if (newValue == HeldValue()) return;
    StoreValue(newValue);
    if (property_) property_->SetFromSettingText(newValue);
    persistent = IsPersistent();
  }
  if (persistent && UnitOfWork()) {
    UnitOfWork()->RegisterChange(this, mode);
  } else if (Observers()) {
    Observers()->Notify(this);
  }
}

void CustomStngObject::SetEnabled(bool enabled) {
  // The state is updated before the property, so a change the property raises in answer finds both
  // sides equal and does not set the state again.
  BaseSettingObject::SetEnabled(enabled);
  ICustomProperty* property = nullptr;
  {
    ScopedLock lock(*this);
    property = property_;
  }
  if (property) property->SetEnabled(enabled);
}

bool CustomStngObject::IsEnabled() {
  ICustomProperty* property = nullptr;
  {
    ScopedLock lock(*this);
    property = property_;
  }
  if (!property) return BaseSettingObject::IsEnabled();
  const bool enabled = property->IsEnabled();
  // The property decides, and the state is only brought into line; a plain read must not set off
  // observers.
  SetEnabledSilently(enabled);
  return enabled;
}

// Left empty so that a reload keeps the text held in memory.
void CustomStngObject::ReloadValue() {}

void CustomStngObject::AttachProperty(ICustomProperty* property) {
  ScopedLock lock(*this);
  if (property_) property_->Unsubscribe(this);
  property_ = property;
  if (!property_) return;
  std::weak_ptr<int> alive = alive_;
  property_->Subscribe(
      [this, alive](int) {
        if (alive.lock()) OnPropertyChanged();
      },
      this);
  // Makes the next access push the setting's text into the new property. Detaching returns earlier
  // and so keeps the last text.
  initialized_ = false;
}

void CustomStngObject::AttachPropertyAndInit(ICustomProperty* property) {
  ScopedLock lock(*this);
  AttachProperty(property);
  InitializeOnce();
}

void CustomStngObject::OnPropertyChanged() {
  ICustomProperty* property = nullptr;
  {
    ScopedLock lock(*this);
    property = property_;
  }
  if (!property) return;
  const bool enabled = property->IsEnabled();
  if (enabled != BaseSettingObject::IsEnabled()) {
    // The base version is called on purpose: this class's own SetEnabled would write the change
    // back to the property it came from.
    BaseSettingObject::SetEnabled(enabled);
    return;
  }
  std::wstring text;
  property->GetSettingText(text);
  // SetValue stores its text before setting the property, so the echo of that write finds equal
  // text here and observers are not told twice.
  if (text == HeldValue()) return;
  StoreValue(text);
  if (Observers()) Observers()->Notify(this);
}

}  // namespace Settings
