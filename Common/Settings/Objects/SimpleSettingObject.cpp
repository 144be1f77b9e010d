/*
 * Keeps a setting's text, default and edit count behind one recursive lock, which lets a derived
 * class hold the lock across several of these calls. An edit is bracketed by BeginEdit and
 * EndEdit, and counts as under way until the two balance.
 */
#include "Settings/Objects/SimpleSettingObject.h"

namespace Settings {

SimpleSettingObject::SimpleSettingObject() = default;
SimpleSettingObject::~SimpleSettingObject() = default;

void SimpleSettingObject::SetDefault(const wchar_t* text) {
  ScopedLock lock(*this);
  default_ = text ? text : L"";
}

// Written and read without the lock, so unit kind and value type are to be set before other
// threads can see the object.
void SimpleSettingObject::SetUnitKind(int kind) { unitKind_ = kind; }
void SimpleSettingObject::SetValueType(int type) { valueType_ = type; }

// The default is fixed by the builder before the object is handed out, so it is read unlocked.
const std::wstring& SimpleSettingObject::GetDefault() const { return default_; }

std::wstring SimpleSettingObject::GetValue() { return HeldValue(); }

void SimpleSettingObject::SetValue(const wchar_t* text, int /*mode*/) { StoreValue(text ? text : L""); }

int SimpleSettingObject::GetValueType() const { return valueType_; }
int SimpleSettingObject::GetUnitKind() const { return unitKind_; }

void SimpleSettingObject::StoreValue(const std::wstring& text) {
  ScopedLock lock(*this);
  value_ = text;
}

bool SimpleSettingObject::IsEditUnderWay() const {
  ScopedLock lock(*this);
  return editsUnderWay_ > 0;
}

void SimpleSettingObject::BeginEdit() {
  ScopedLock lock(*this);
  ++editsUnderWay_;
}

void SimpleSettingObject::EndEdit() {
  ScopedLock lock(*this);
  --editsUnderWay_;
}

// Returns a copy: a reference would be read after the lock is gone, while another thread may be
// storing.
std::wstring SimpleSettingObject::HeldValue() const {
  ScopedLock lock(*this);
  return value_;
}

}  // namespace Settings
