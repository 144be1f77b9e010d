/*
 * Converts between booleans and the on/off texts and reads or writes setting objects, with the
 * smart-pointer overloads passing on to the raw-pointer ones. A null object reads as empty text
 * and so as false, and a write to it does nothing.
 */
#include "Settings/Views/ValueTextFunctions.h"

#include "Settings/Objects/ValueTexts.h"

namespace Settings {

const char* const kNullId = "NULL_ID";

const std::wstring& BoolToValueText(bool value) { return value ? OnText() : OffText(); }

bool ValueTextToBool(const std::wstring& text) { return text == OnText(); }

std::wstring GetObjectValue(ISettingObject* object) { return object ? object->GetValue() : std::wstring(); }
std::wstring GetObjectValue(const SettingObjectPtr& object) { return GetObjectValue(object.get()); }

bool GetObjectBool(ISettingObject* object) { return ValueTextToBool(GetObjectValue(object)); }
bool GetObjectBool(const SettingObjectPtr& object) { return GetObjectBool(object.get()); }

void SetObjectValue(ISettingObject* object, const std::wstring& text, int mode) {
  if (object) object->SetValue(text.c_str(), mode);
}
void SetObjectValue(SettingObjectPtr object, const std::wstring& text, int mode) {
  SetObjectValue(object.get(), text, mode);
}

// A null object counts as not default. Otherwise the texts themselves are compared, so "1.0" and
// "1" differ.
bool IsDefaultValue(ISettingObject* object) { return object && object->GetValue() == object->GetDefault(); }
bool IsDefaultValue(const SettingObjectPtr& object) { return IsDefaultValue(object.get()); }

bool IsNullId(const std::string& id) { return id == kNullId; }

}  // namespace Settings
