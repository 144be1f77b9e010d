// Factories that record what the catalogue registers and what its creators ask for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Settings/Interfaces/SettingFactoryInterfaces.h"

namespace Quillet::Testing {

// A value object that records the builder calls in the order they came.
class RecordingBuilder : public Settings::ISimpleSettingObjectBuilder {
 public:
  void SetDefault(const wchar_t* text) override;
  void SetUnitKind(int kind) override;
  void SetValueType(int type) override;

  std::vector<std::string> calls;
  std::wstring defaultText;
  int unitKind = -1;
  int valueType = -1;
};

struct ItemRequest {
  std::string parentId;
  std::wstring itemName;
};

class RecordingObjectFactory : public Settings::Factory::ISettingObjectFactory {
 public:
  struct Registration {
    std::string id;
    Settings::SettingObjectCreator creator;
  };

  void Register(const char* const& id, Settings::SettingObjectCreator creator) override;
  Settings::ISimpleSettingObjectBuilder* CreateSimple() override;
  Settings::BasicEnumeratorClass* CreateEnumItem(const std::string& parentId,
                                                 const wchar_t* itemName) override;

  std::vector<Registration> registrations;
  std::vector<std::unique_ptr<RecordingBuilder>> builders;  // every CreateSimple, in order
  std::vector<ItemRequest> itemRequests;                    // every CreateEnumItem, in order
  bool giveNoBuilder = false;
};

// A view that only keeps what it is told.
class FakeView : public Settings::ISettingView {
 public:
  const wchar_t* GetShortName() const override { return L""; }
  const wchar_t* GetCaption() const override { return L""; }
  int GetKind() const override { return kind_; }
  int GetColumnCount() const override { return 1; }
  int GetItemCount() const override { return 0; }
  const Settings::IValueEnumerator* GetItem(int) const override { return nullptr; }
  const Settings::IValueEnumerator* FindItem(const wchar_t*) const override { return nullptr; }
  double GetColumnWidth() const override { return 1.0; }
  const wchar_t* GetFormat() const override { return L""; }
  int GetEditorScreenId() const override { return 0; }
  void SetShortName(const wchar_t*) override {}
  void SetCaption(const wchar_t*) override {}
  void AddItem(const Settings::IValueEnumerator*) override {}
  void SetColumnCount(int) override {}
  void SetColumnWidth(double) override {}
  void SetFormat(const wchar_t*) override {}
  void SetKind(int kind) override { kind_ = kind; }
  void SetEditorScreenId(int) override {}

 private:
  int kind_ = 0;
};

class RecordingViewFactory : public Settings::Factory::ISettingViewFactory {
 public:
  struct Registration {
    std::string id;
    Settings::SettingViewCreator creator;
    int kind;
  };

  void Register(const char* const& id, Settings::SettingViewCreator creator, int viewKind) override;
  Settings::ISettingView* CreateView() override;
  Settings::IValueEnumerator* CreateValueEnumerator(const wchar_t*, int, const wchar_t*,
                                                    const wchar_t*) override {
    return nullptr;
  }

  std::vector<Registration> registrations;
  std::vector<Settings::ISettingView*> createdViews;  // not owned: the views go to the caller
};

// One registered key with what its creator made.
struct RecordedKey {
  std::string id;
  Settings::SettingObjectCreator creator = nullptr;
  bool isItem = false;
  std::wstring defaultText;  // settings
  int unitKind = -1;         // settings
  int valueType = -1;        // settings
  std::vector<std::string> builderCalls;
  ItemRequest item;            // items
  std::vector<int> viewKinds;  // in registration order
};

// The whole catalogue as the export registers it into recording factories, with every object
// creator run once. Made once per test program; the factories it used are gone afterwards, so a
// test that runs creators fills its own factories first.
const std::vector<RecordedKey>& RecordedCatalogue();

// The recorded key of an id; fails the test (and returns an empty key) when it is missing.
const RecordedKey& FindKey(const std::string& id);

}  // namespace Quillet::Testing
