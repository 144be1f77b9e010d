#pragma once
// Setting objects by id, fetched from the settings model on the first request and kept. It has no
// lock of its own: one owner, one thread. Readers convert texts themselves; GetInt and GetDouble
// give 2147483647 and NaN for a text that is not a number.

#include <map>
#include <string>

#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {
class ISettingObjectModel;
}

class SettingViewCache {
 public:
  // Without a model the program's current model is asked (the shared dummy when there is none).
  explicit SettingViewCache(Settings::ISettingObjectModel* model = nullptr) : model_(model) {}

  Settings::SettingObjectPtr Get(const std::string& id);
  // True for "on".
  bool GetBool(const std::string& id);
  std::wstring GetString(const std::string& id);
  int GetInt(const std::string& id);
  double GetDouble(const std::string& id);
  std::size_t GetCachedCount() const { return objects_.size(); }

 private:
  Settings::ISettingObjectModel* model_;
  std::map<std::string, Settings::SettingObjectPtr> objects_;
};
