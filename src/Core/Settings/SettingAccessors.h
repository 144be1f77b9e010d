#pragma once
// The free functions by which every part of the program reads, tests, writes and observes a
// setting by its id. Nothing is cached: the model and the object are looked up on every call, so
// an accessor always sees the model's current object. An id the model does not know reaches the
// model's shared dummy object: it reads as the empty text and false and ignores writes. None of
// these functions throws.

#include <string>

#include "GuiKit/Core/eC_String.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Model/SettingsAccess.h"

namespace Settings {

class IMapperModel;
class IObserverHandler;
class ISettingObjectModel;
class ISettingViewModel;

// Null while no settings model exists.
ISettingObjectModel* GetObjectModel();
ISettingViewModel* GetViewModel();
IObserverHandler* GetObserverHandler();
IMapperModel* GetMapperModel();

std::wstring GetValueTextById(const std::string& id);
// True exactly when the value text is "on".
bool GetValueBoolById(const std::string& id);
bool IsValueTextById(const std::string& id, const std::wstring& text);
bool IsDefaultValueById(const std::string& id);
void SetEnabledById(const std::string& id, bool enabled);
// The value in another settings group; the current group is left as it is.
std::wstring GetValueTextInGroupById(const std::string& id, const std::wstring& group);

// Typed readings of the value text: an integer that is not exactly one reads as 2147483647, a real
// that is not a number as NaN.
int GetValueIntById(const std::string& id);
double GetValueDoubleById(const std::string& id);

template <class T>
T GetValue(const std::string& id);
template <>
inline int GetValue<int>(const std::string& id) {
  return GetValueIntById(id);
}
template <>
inline double GetValue<double>(const std::string& id) {
  return GetValueDoubleById(id);
}
// The text as it stands; an empty text reads as an empty string.
template <>
inline std::wstring GetValue<std::wstring>(const std::string& id) {
  return GetValueTextById(id);
}
template <>
inline eC_String GetValue<eC_String>(const std::string& id) {
  eC_String text;
  const std::wstring value = GetValueTextById(id);
  if (!value.empty()) text = eC_String(value);
  return text;
}
template <class T>
void SetValue(const std::string& id, const T& value, int mode) {
  SetValueByKey(id.c_str(), value, mode);
}
// Text needs no conversion: it is written as given, the flags passed through.
template <>
inline void SetValue<std::wstring>(const std::string& id, const std::wstring& value, int mode) {
  SetValueTextById(id, value, mode);
}
// The switch texts "on" / "off".
template <>
inline void SetValue<bool>(const std::string& id, const bool& value, int mode) {
  SetValueByKey(id.c_str(), value, mode);
}
// Literals and narrow texts are written as text, never through the number cast; narrow text is
// UTF-8. A null pointer writes the empty text.
void SetValueText(const std::string& id, const wchar_t* value, int mode);
void SetValueText(const std::string& id, const std::string& utf8, int mode);
template <>
inline void SetValue<const wchar_t*>(const std::string& id, const wchar_t* const& value, int mode) {
  SetValueText(id, value, mode);
}
template <>
inline void SetValue<const char*>(const std::string& id, const char* const& value, int mode) {
  SetValueText(id, std::string(value ? value : ""), mode);
}
template <>
inline void SetValue<std::string>(const std::string& id, const std::string& value, int mode) {
  SetValueText(id, value, mode);
}

}  // namespace Settings
