/*
 * Presents one choice of an enumerated setting as an on/off setting by comparing its item name
 * with the parent's text. Reads, writes and reloads are passed to the parent, which is looked up
 * on each call and replaced by the shared dummy if there is none.
 */
#include "Settings/Objects/BasicEnumeratorClass.h"

#include "Settings/Interfaces/IObjectLoader.h"
#include "Settings/Interfaces/ISettingState.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Settings/Objects/ValueTexts.h"

namespace Settings {

BasicEnumeratorClass::BasicEnumeratorClass(const std::string& parentId, const wchar_t* itemName)
    : itemName_(itemName ? itemName : L""), parentId_(parentId) {}

BasicEnumeratorClass::~BasicEnumeratorClass() = default;

SettingObjectPtr BasicEnumeratorClass::Parent() const {
  if (!Loader()) return GetDummySettingObject();
  SettingObjectPtr parent = Loader()->GetObject(parentId_);
  return parent ? parent : GetDummySettingObject();
}

// If the parent's default is "A", item "A" answers on and item "B" off.
const std::wstring& BasicEnumeratorClass::GetDefault() const {
  return Parent()->GetDefault() == itemName_ ? OnText() : OffText();
}

std::wstring BasicEnumeratorClass::GetValue() {
  return Parent()->GetValue() == itemName_ ? OnText() : OffText();
}

void BasicEnumeratorClass::SetValue(const wchar_t* text, int mode) {
  // An item is switched off only by switching another one on.
  if (!text || OnText() != text) return;
  Parent()->SetValue(itemName_.c_str(), mode);
}

// A disabled parent disables the item whatever the item's own state says, while the parent's state
// leaves the item's own entry untouched.
bool BasicEnumeratorClass::IsEnabled() {
  const bool ownEnabled = State() ? State()->IsEnabled(GetId()) : true;
  return ownEnabled && Parent()->IsEnabled();
}

void BasicEnumeratorClass::ReloadValue() { Parent()->ReloadValue(); }
bool BasicEnumeratorClass::HasParent() const { return true; }
const std::string& BasicEnumeratorClass::GetParentId() const { return parentId_; }

}  // namespace Settings
