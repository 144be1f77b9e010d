#include "Core/Settings/SettingAccessors.h"

#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Generic/WideToInt.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {

ISettingObjectModel* GetObjectModel() { return GetSettingObjectModel(); }

ISettingViewModel* GetViewModel() { return GetSettingViewModel(); }

IObserverHandler* GetObserverHandler() {
  ISettingObjectModel* model = GetSettingObjectModel();
  return model ? model->GetObserverHandler() : nullptr;
}

IMapperModel* GetMapperModel() {
  ISettingObjectModel* model = GetSettingObjectModel();
  return model ? model->GetMapperModel() : nullptr;
}

std::wstring GetValueTextById(const std::string& id) { return GetObjectById(id)->GetValue(); }

void SetValueText(const std::string& id, const wchar_t* value, int mode) {
  SetValueTextById(id, value ? std::wstring(value) : std::wstring(), mode);
}

void SetValueText(const std::string& id, const std::string& utf8, int mode) {
  SetValueTextById(id, Util::Utf8ToWide(utf8), mode);
}

bool GetValueBoolById(const std::string& id) { return ValueTextToBool(GetValueTextById(id)); }

bool IsValueTextById(const std::string& id, const std::wstring& text) { return GetValueTextById(id) == text; }

bool IsDefaultValueById(const std::string& id) {
  const SettingObjectPtr object = GetObjectById(id);
  return object->GetValue() == object->GetDefault();
}

void SetEnabledById(const std::string& id, bool enabled) { GetObjectById(id)->SetEnabled(enabled); }

std::wstring GetValueTextInGroupById(const std::string& id, const std::wstring& group) {
  ISettingObjectModel* model = GetSettingObjectModel();
  return model ? model->GetGroupValue(id, group) : std::wstring();
}

int GetValueIntById(const std::string& id) { return Util::WideToInt(GetValueTextById(id)); }

double GetValueDoubleById(const std::string& id) { return WStringToDouble(GetValueTextById(id)); }

}  // namespace Settings
