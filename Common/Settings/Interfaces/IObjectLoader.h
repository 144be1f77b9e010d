#pragma once
// Where objects get other setting objects from (the settings model implements it).

#include <string>

#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {

class IObjectLoader {
 public:
  // Never null: an id that nobody registered gives the shared dummy object.
  virtual SettingObjectPtr GetObject(const std::string& id) = 0;
  // The value text of an id as stored in the named settings group.
  virtual std::wstring GetGroupValue(const std::string& id, const std::wstring& group) = 0;

 protected:
  ~IObjectLoader() = default;
};

}  // namespace Settings
