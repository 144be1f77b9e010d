#include "Settings/Factory/SettingObjectFactory.h"

#include <memory>
#include <typeinfo>

#include "Settings/Objects/SettingObject.h"

namespace Settings {
namespace {

class BadCast : public std::bad_cast {
 public:
  const char* what() const noexcept override { return "bad cast"; }
};

}  // namespace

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
  std::unique_ptr<ISettingObjectBuilderBase> made(found->second());
  auto* object = dynamic_cast<BaseSettingObject*>(made.get());
  if (!object) throw BadCast();
  made.release();
  object->SetId(id);
  return object;
}

bool SettingObjectFactory::IsRegistered(const std::string& id) const { return creators_.count(id) != 0; }

}  // namespace Settings
