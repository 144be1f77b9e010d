/*
 * Looks up each setting id once and answers later reads from the kept object, whose value is still
 * asked for anew on every call.
 */
#include "DeviceManager/SettingViewCache.h"

#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Generic/WideToInt.h"

Settings::SettingObjectPtr SettingViewCache::Get(const std::string& id) {
  auto found = objects_.find(id);
  if (found != objects_.end()) return found->second;
  Settings::SettingObjectPtr object = model_ ? model_->GetObject(id) : Settings::GetObjectById(id);
  // An id the given model does not have falls back to the program-wide lookup.
  if (!object) object = Settings::GetObjectById(id);
  // The result is kept even when null, so a failed lookup is not repeated; GetString then gives an
  // empty text.
  objects_.emplace(id, object);
  return object;
}

bool SettingViewCache::GetBool(const std::string& id) { return GetString(id) == L"on"; }

std::wstring SettingViewCache::GetString(const std::string& id) {
  Settings::SettingObjectPtr object = Get(id);
  return object ? object->GetValue() : std::wstring();
}

int SettingViewCache::GetInt(const std::string& id) { return Util::WideToInt(GetString(id)); }

double SettingViewCache::GetDouble(const std::string& id) { return WStringToDouble(GetString(id)); }
