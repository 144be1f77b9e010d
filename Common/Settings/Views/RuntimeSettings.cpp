#include "Settings/Views/RuntimeSettings.h"

#include <memory>
#include <typeinfo>

#include "Settings/Model/SettingObjectModel.h"
#include "Settings/Objects/BasicEnumeratorClass.h"
#include "Settings/Objects/CustomStngObject.h"
#include "Settings/Views/SettingView.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {
namespace {

const char* const kCustomPrefix = "Stng/__Custom__/";

SettingObjectModel& ModelOf(ISettingObjectModel* model) {
  auto* settings = dynamic_cast<SettingObjectModel*>(model);
  if (!settings) throw std::bad_cast();
  return *settings;
}

}  // namespace

std::string MakeCustomId(const std::string& name) { return kCustomPrefix + name; }

SettingObjectPtr FindCustomObject(ISettingObjectModel* model, const std::string& name) {
  return ModelOf(model).FindObject(MakeCustomId(name));
}

SettingObjectPtr RegisterObject(ISettingObjectModel* model, BaseSettingObject* object) {
  SettingObjectModel& settings = ModelOf(model);
  if (!object) return SettingObjectPtr();
  SettingObjectPtr held(object);
  settings.ConnectObject(*object);
  return settings.AddObject(object, true);
}

SettingObjectPtr CreateCustomObject(ISettingObjectModel* model, const std::string& name) {
  SettingObjectModel& settings = ModelOf(model);
  if (SettingObjectPtr existing = settings.FindObject(MakeCustomId(name))) return existing;
  auto* object = new CustomStngObject();
  SettingObjectPtr held(object);
  object->SetId(MakeCustomId(name));
  return RegisterObject(model, object);
}

SettingObjectPtr CreateCustomSetting(ISettingObjectModel* model, ISettingViewModel* views,
                                     const std::string& sourceId, const std::string& name,
                                     ICustomProperty* property) {
  SettingObjectPtr made = CreateCustomObject(model, name);
  auto* custom = dynamic_cast<CustomStngObject*>(made.get());
  if (!custom) return made;
  SettingObjectPtr source = ModelOf(model).GetObject(sourceId);
  custom->SetUnitKind(source->GetUnitKind());
  custom->SetValueType(source->GetValueType());
  custom->SetDefault(source->GetValue().c_str());
  custom->AttachProperty(property);
  if (views) views->CreateViewsFor(sourceId, made->GetId());
  return made;
}

SettingObjectPtr CloneEnumerationItem(ISettingObjectModel* model, const std::string& parentId,
                                      const std::string& itemId) {
  SettingObjectPtr source = ModelOf(model).GetObject(itemId);
  auto* item = dynamic_cast<BasicEnumeratorClass*>(source.get());
  if (!item) return SettingObjectPtr();
  auto* clone = new BasicEnumeratorClass(parentId, item->GetItemName().c_str());
  SettingObjectPtr held(clone);
  // From the item's name, never from the source id cut at its last "/": a name may hold "/".
  clone->SetId(parentId + "/" + Util::WideToUtf8(item->GetItemName()));
  return RegisterObject(model, clone);
}

void ForgetObject(ISettingObjectModel* model, const SettingObjectPtr& object) {
  if (object) ModelOf(model).RemoveObject(object->GetId());
}

void AttachCustomProperty(const SettingObjectPtr& object, ICustomProperty* property) {
  if (!object || (object->GetFlags() & kCustomSetting) == 0) return;
  if (auto* custom = dynamic_cast<CustomStngObject*>(object.get())) custom->AttachPropertyAndInit(property);
}

void SetCustomDefault(const SettingObjectPtr& object, const std::wstring& text) {
  if (auto* custom = dynamic_cast<CustomStngObject*>(object.get())) custom->SetDefault(text.c_str());
}

void AddViewForObject(ISettingViewModel* views, const SettingObjectPtr& object, const SettingViewPtr& view) {
  if (views && object) views->AddView(object->GetId(), view);
}

SettingViewPtr GetOrCreateView(ISettingViewModel* views, const SettingObjectPtr& object, int kind,
                               int lookupFirst) {
  if (!views || !object) return SettingViewPtr();
  if (lookupFirst == 1) {
    if (SettingViewPtr found = views->GetView(object->GetId(), kind)) return found;
  }
  SettingViewPtr view(static_cast<ISettingView*>(new SettingView()));
  view->SetKind(kind);
  views->AddView(object->GetId(), view);
  return view;
}

SettingViewPtr CloneView(const SettingViewPtr& view, int kind) {
  const auto* source = dynamic_cast<const SettingView*>(view.get());
  if (!source) throw std::bad_cast();
  SettingViewPtr copy(static_cast<ISettingView*>(new SettingView(*source)));
  copy->SetKind(kind);
  return copy;
}

}  // namespace Settings
