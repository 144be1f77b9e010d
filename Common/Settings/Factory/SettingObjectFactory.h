#pragma once
// The registry of object creators per setting id, and the maker of the value objects and
// enumeration items that creators hand back. Filled once at start-up, read afterwards under the
// settings model's lock; it keeps no objects.

#include <map>
#include <string>

#include "Settings/Interfaces/SettingFactoryInterfaces.h"

namespace Settings {

class BaseSettingObject;

class SettingObjectFactory : public Factory::ISettingObjectFactory {
 public:
  void Register(const char* const& id, SettingObjectCreator creator) override;
  ISimpleSettingObjectBuilder* CreateSimple() override;
  BasicEnumeratorClass* CreateEnumItem(const std::string& parentId, const wchar_t* itemName) override;
  virtual ~SettingObjectFactory();

  // A new object of the id with its id set, or null for an unregistered id. Throws std::bad_cast
  // when the creator gives no setting object. The reference count is left at 0.
  BaseSettingObject* Create(const std::string& id) const;

 private:
  std::map<std::string, SettingObjectCreator> creators_;
};

}  // namespace Settings
