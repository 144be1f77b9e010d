#include "Settings/Factory/SettingObjectFactory.h"

#include <memory>

#include "Settings/Factory/TakeCreatedAs.h"
#include "Settings/Objects/SettingObject.h"

namespace Settings {

SettingObjectFactory::~SettingObjectFactory() = default;

void SettingObjectFactory::Register(const char* const& id, SettingObjectCreator creator) {
  if (!id) return;
  creators_[std::string(id)] = creator;
}

ISimpleSettingObjectBuilder* SettingObjectFactory::CreateSimple() { return new SettingObject(); }

BasicEnumeratorClass* SettingObjectFactory::CreateEnumItem(const std::string& parentId,
                                                           const wchar_t* itemName) {
  return new BasicEnumeratorClass(parentId, itemName);
}

BaseSettingObject* SettingObjectFactory::Create(const std::string& id) const {
  auto found = creators_.find(id);
  if (found == creators_.end() || !found->second) return nullptr;
  auto* object =
      TakeCreatedAs<BaseSettingObject>(std::unique_ptr<ISettingObjectBuilderBase>(found->second()));
  object->SetId(id);
  return object;
}

}  // namespace Settings
