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

}  // namespace Settings
