// Factories that record what the catalogue registers and what its creators ask for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Settings/Interfaces/SettingFactoryInterfaces.h"
#include "Settings/Views/ValueEnumerator.h"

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

// Every call the view creators make, in order, into the view factory, its views and the translator.
using CallLog = std::vector<std::string>;

// A view that keeps what it is told (a copy of each item, as the real view does) and logs each call.
class RecordingView : public Settings::ISettingView {
 public:
  explicit RecordingView(CallLog* log) : log_(log) {}
  const wchar_t* GetShortName() const override { return shortName_.c_str(); }
  const wchar_t* GetCaption() const override { return caption_.c_str(); }
  int GetKind() const override { return kind_; }
  int GetColumnCount() const override { return columns_; }
  int GetItemCount() const override { return static_cast<int>(items_.size()); }
  const Settings::IValueEnumerator* GetItem(int index) const override;
  const Settings::IValueEnumerator* FindItem(const wchar_t* name) const override;
  double GetColumnWidth() const override { return width_; }
  const wchar_t* GetFormat() const override { return format_.c_str(); }
  int GetEditorScreenId() const override { return editorScreen_; }
  void SetShortName(const wchar_t* text) override;
  void SetCaption(const wchar_t* text) override;
  void AddItem(const Settings::IValueEnumerator* item) override;
  void SetColumnCount(int count) override;
  void SetColumnWidth(double width) override;
  void SetFormat(const wchar_t* text) override;
  void SetKind(int kind) override { kind_ = kind; }
  void SetEditorScreenId(int id) override { editorScreen_ = id; }

 private:
  CallLog* log_;
  std::wstring shortName_;
  std::wstring caption_;
  std::wstring format_;
  int kind_ = 0;
  int columns_ = 1;
  double width_ = 1.0;
  int editorScreen_ = -1;
  std::vector<Settings::ValueEnumerator> items_;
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
  Settings::IValueEnumerator* CreateValueEnumerator(const wchar_t* itemName, int unitKind,
                                                    const wchar_t* caption,
                                                    const wchar_t* parentCaption) override;

  std::vector<Registration> registrations;
  std::vector<Settings::ISettingView*> createdViews;  // not owned: the views go to the caller
  CallLog calls;
};

// A translator that logs each call into a call log and answers "<source>" unchanged, or, when a
// prefix is set, the prefix followed by the source (as a language file would give other texts).
Settings::SettingsTranslator RecordingTranslator(CallLog* log, std::wstring prefix = L"");

// A call of the log as it reads: Translate("Setup Name"|Stng::Setup::SetupName) and the like.
std::string Narrow(const std::wstring& text);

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
