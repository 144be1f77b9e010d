#include "RecordingFactories.h"

#include <gtest/gtest.h>

#include <map>

#include "Quillet/Quillet.h"

namespace Quillet::Testing {

void RecordingBuilder::SetDefault(const wchar_t* text) {
  calls.push_back("SetDefault");
  defaultText = text;
}

void RecordingBuilder::SetUnitKind(int kind) {
  calls.push_back("SetUnitKind");
  unitKind = kind;
}

void RecordingBuilder::SetValueType(int type) {
  calls.push_back("SetValueType");
  valueType = type;
}

void RecordingObjectFactory::Register(const char* const& id, Settings::SettingObjectCreator creator) {
  registrations.push_back({id, creator});
}

Settings::ISimpleSettingObjectBuilder* RecordingObjectFactory::CreateSimple() {
  if (giveNoBuilder) return nullptr;
  builders.push_back(std::make_unique<RecordingBuilder>());
  return builders.back().get();
}

Settings::BasicEnumeratorClass* RecordingObjectFactory::CreateEnumItem(const std::string& parentId,
                                                                       const wchar_t* itemName) {
  // Real items need the settings model; the request is what the catalogue decides.
  itemRequests.push_back({parentId, itemName});
  return nullptr;
}

void RecordingViewFactory::Register(const char* const& id, Settings::SettingViewCreator creator,
                                    int viewKind) {
  registrations.push_back({id, creator, viewKind});
}

Settings::ISettingView* RecordingViewFactory::CreateView() {
  createdViews.push_back(new FakeView);
  return createdViews.back();
}

namespace {

std::vector<RecordedKey> Record() {
  RecordingObjectFactory objects;
  RecordingViewFactory views;
  Quillet_FillSettingObjectFactory(&objects, &views);

  std::vector<RecordedKey> keys;
  std::map<std::string, std::size_t> indexOf;
  for (const auto& registration : objects.registrations) {
    indexOf[registration.id] = keys.size();
    RecordedKey key;
    key.id = registration.id;
    key.creator = registration.creator;
    const std::size_t builtBefore = objects.builders.size();
    const std::size_t itemsBefore = objects.itemRequests.size();
    Settings::ISettingObjectBuilderBase* made = registration.creator();
    if (objects.builders.size() > builtBefore) {
      const RecordingBuilder& builder = *objects.builders.back();
      EXPECT_EQ(made, static_cast<const Settings::ISettingObjectBuilderBase*>(&builder)) << key.id;
      key.defaultText = builder.defaultText;
      key.unitKind = builder.unitKind;
      key.valueType = builder.valueType;
      key.builderCalls = builder.calls;
    } else if (objects.itemRequests.size() > itemsBefore) {
      EXPECT_EQ(made, nullptr) << key.id;
      key.isItem = true;
      key.item = objects.itemRequests.back();
    } else {
      ADD_FAILURE() << "creator of " << key.id << " asked the factory for nothing";
    }
    keys.push_back(std::move(key));
  }
  for (const auto& registration : views.registrations) {
    const auto found = indexOf.find(registration.id);
    if (found == indexOf.end()) {
      ADD_FAILURE() << "view of unregistered key " << registration.id;
      continue;
    }
    keys[found->second].viewKinds.push_back(registration.kind);
  }
  return keys;
}

}  // namespace

const std::vector<RecordedKey>& RecordedCatalogue() {
  static const std::vector<RecordedKey> keys = Record();
  return keys;
}

const RecordedKey& FindKey(const std::string& id) {
  static const RecordedKey missing;
  for (const auto& key : RecordedCatalogue())
    if (key.id == id) return key;
  ADD_FAILURE() << "no key " << id;
  return missing;
}

}  // namespace Quillet::Testing
