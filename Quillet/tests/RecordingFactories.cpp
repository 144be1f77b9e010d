/*
 * Turns requests to the settings factories, views and translator into data a test can compare.
 * Registrations, builders and item requests land in the object factory's vectors, while view calls
 * become text lines in one shared log, which keeps their order across factory, view and
 * translator. Record fills both factories, runs the object creators while those factories are
 * alive and folds the results into plain keys. RecordedCatalogue caches those keys and FindKey
 * searches them.
 */
#include "RecordingFactories.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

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
  // Leaves before anything is stored, so a refused request does not change the size of builders.
  if (giveNoBuilder) return nullptr;
  // Held by unique_ptr so the returned address stays valid while the vector grows; the factory
  // keeps ownership, so the caller must not delete it.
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

std::string Narrow(const std::wstring& text) {
  std::string out;
  // Each unit from 0x80 up becomes one question mark, so two different non-ASCII texts of equal
  // length can read the same in the log.
  for (wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

const Settings::IValueEnumerator* RecordingView::GetItem(int index) const {
  // The range is checked before the cast, since -1 would turn into a huge unsigned index. The
  // pointer aims into items_, so a later AddItem may invalidate it.
  return index >= 0 && index < GetItemCount() ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

const Settings::IValueEnumerator* RecordingView::FindItem(const wchar_t* name) const {
  for (const auto& item : items_)
    if (std::wstring(item.GetName()) == name) return &item;
  return nullptr;
}

void RecordingView::SetShortName(const wchar_t* text) {
  log_->push_back("SetShortName(" + Narrow(text) + ")");
  shortName_ = text;
}

void RecordingView::SetCaption(const wchar_t* text) {
  log_->push_back("SetCaption(" + Narrow(text) + ")");
  caption_ = text;
}

void RecordingView::AddItem(const Settings::IValueEnumerator* item) {
  log_->push_back("AddItem(" + Narrow(item->GetName()) + ")");
  items_.emplace_back(item->GetName(), item->GetUnitKind(), item->GetCaption(), item->GetParentCaption());
}

void RecordingView::SetColumnCount(int count) {
  log_->push_back("SetColumnCount(" + std::to_string(count) + ")");
  columns_ = count;
}

void RecordingView::SetColumnWidth(double width) {
  // A stream prints 1.0 as 1 and 0.24 as 0.24, where std::to_string would give 1.000000 and
  // 0.240000; the expected logs rely on the short form.
  std::ostringstream text;
  text << "SetColumnWidth(" << width << ")";
  log_->push_back(text.str());
  width_ = width;
}

void RecordingView::SetFormat(const wchar_t* text) {
  log_->push_back("SetFormat(" + Narrow(text) + ")");
  format_ = text;
}

Settings::ISettingView* RecordingViewFactory::CreateView() {
  calls.push_back("CreateView");
  // The view writes into this factory's calls, so the factory must outlive it. The stored pointer
  // dangles once the caller deletes the view.
  createdViews.push_back(new RecordingView(&calls));
  return createdViews.back();
}

Settings::IValueEnumerator* RecordingViewFactory::CreateValueEnumerator(const wchar_t* itemName, int unitKind,
                                                                        const wchar_t* caption,
                                                                        const wchar_t* parentCaption) {
  calls.push_back("CreateValueEnumerator(" + Narrow(itemName) + "," + std::to_string(unitKind) + "," +
                  Narrow(caption) + "," + Narrow(parentCaption) + ")");
  return new Settings::ValueEnumerator(itemName, unitKind, caption, parentCaption);
}

Settings::SettingsTranslator RecordingTranslator(CallLog* log, std::wstring prefix) {
  // Copies the prefix but only borrows the log, which must outlive the translator and its copies.
  return [log, prefix](const wchar_t* source, const wchar_t* context) -> Dll::ITString<wchar_t>* {
    log->push_back("Translate(" + Narrow(source) + "|" + Narrow(context) + ")");
    return new Dll::TString<wchar_t>((prefix + source).c_str());
  };
}

namespace {

std::vector<RecordedKey> Record() {
  RecordingObjectFactory objects;
  RecordingViewFactory views;
  Quillet_FillSettingObjectFactory(&objects, &views);

  std::vector<RecordedKey> keys;
  std::map<std::string, std::size_t> indexOf;
  for (const auto& registration : objects.registrations) {
    // The current size is the position this key will take at the push below; should an id repeat,
    // the later entry receives the views.
    indexOf[registration.id] = keys.size();
    RecordedKey key;
    key.id = registration.id;
    key.creator = registration.creator;
    // The vector that grows tells a setting from an item: 5 builders before the creator runs and 6
    // after means a setting.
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
  // Built on first use, so failures raised inside Record are reported by whichever test asks
  // first.
  static const std::vector<RecordedKey> keys = Record();
  return keys;
}

const RecordedKey& FindKey(const std::string& id) {
  // Static because a reference to it is returned.
  static const RecordedKey missing;
  for (const auto& key : RecordedCatalogue())
    if (key.id == id) return key;
  ADD_FAILURE() << "no key " << id;
  return missing;
}

}  // namespace Quillet::Testing
