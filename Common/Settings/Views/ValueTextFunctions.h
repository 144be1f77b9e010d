#pragma once
// Reading and writing setting values as text and as booleans ("on" / "off").

#include <string>

#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {

// The id that names no setting: a control bound to it is bound to nothing.
extern const char* const kNullId;  // "NULL_ID"

const std::wstring& BoolToValueText(bool value);
// True exactly for "on".
bool ValueTextToBool(const std::wstring& text);

std::wstring GetObjectValue(const SettingObjectPtr& object);
std::wstring GetObjectValue(ISettingObject* object);
bool GetObjectBool(const SettingObjectPtr& object);
bool GetObjectBool(ISettingObject* object);
void SetObjectValue(SettingObjectPtr object, const std::wstring& text, int mode);
void SetObjectValue(ISettingObject* object, const std::wstring& text, int mode);
bool IsDefaultValue(const SettingObjectPtr& object);
bool IsDefaultValue(ISettingObject* object);
bool IsNullId(const std::string& id);

}  // namespace Settings
