// The fixture of the view-table tests: the catalogue registered into recording factories, views
// made the way the main program makes them, and a table of expected views checked field by field.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quillet/Quillet.h"
#include "RecordingFactories.h"

namespace Quillet::Testing {

using ViewPtr = std::unique_ptr<Settings::ISettingView>;

// One expected view.
struct SpotView {
  const char* id;
  int kind;
  const wchar_t* caption;
  const wchar_t* shortName;
  const wchar_t* format;
  int columns;
  double width;
  const char* context;  // of every translation the view makes
  // "name=caption@unit[/parent caption]" of the first, second and last item (of the first alone
  // when there is one)
  std::vector<std::wstring> items;
  int itemCount;
};

class TableViews : public testing::Test {
 protected:
  void SetUp() override { Quillet_FillSettingObjectFactory(&objects_, &views_); }

  Settings::SettingViewCreator CreatorOf(const std::string& id, int kind) const {
    for (const auto& registration : views_.registrations)
      if (registration.id == id && registration.kind == kind) return registration.creator;
    ADD_FAILURE() << "not registered: " << id << " " << kind;
    return nullptr;
  }

  // The view of (id, kind) as the main program makes it: the creator, then the registered kind.
  ViewPtr Make(const std::string& id, int kind, const Settings::SettingsTranslator& translate) {
    Settings::SettingViewCreator creator = CreatorOf(id, kind);
    if (creator == nullptr) return ViewPtr(views_.CreateView());
    ViewPtr view(creator(translate));
    view->SetKind(kind);
    return view;
  }
  ViewPtr Make(const std::string& id, int kind) { return Make(id, kind, translate_); }

  void CheckSpot(const SpotView& spot);

  RecordingObjectFactory objects_;
  RecordingViewFactory views_;
  Settings::SettingsTranslator translate_ = RecordingTranslator(&views_.calls);
};

inline std::wstring Describe(const Settings::IValueEnumerator& item) {
  std::wstring text =
      std::wstring(item.GetName()) + L"=" + item.GetCaption() + L"@" + std::to_wstring(item.GetUnitKind());
  if (*item.GetParentCaption() != L'\0') text += std::wstring(L"/") + item.GetParentCaption();
  return text;
}

inline void TableViews::CheckSpot(const SpotView& spot) {
  SCOPED_TRACE(std::string(spot.id) + " " + std::to_string(spot.kind));
  views_.calls.clear();
  const ViewPtr view = Make(spot.id, spot.kind);
  EXPECT_EQ(view->GetKind(), spot.kind);
  EXPECT_STREQ(view->GetCaption(), spot.caption);
  EXPECT_STREQ(view->GetShortName(), spot.shortName);
  EXPECT_STREQ(view->GetFormat(), spot.format);
  EXPECT_EQ(view->GetColumnCount(), spot.columns);
  EXPECT_DOUBLE_EQ(view->GetColumnWidth(), spot.width);
  EXPECT_EQ(view->GetEditorScreenId(), -1);
  ASSERT_EQ(view->GetItemCount(), spot.itemCount);
  if (spot.itemCount > 0) {
    EXPECT_EQ(Describe(*view->GetItem(0)), spot.items.front());
  }
  if (spot.itemCount > 1) {
    ASSERT_EQ(spot.items.size(), spot.itemCount == 2 ? 2u : 3u);
    EXPECT_EQ(Describe(*view->GetItem(1)), spot.items[1]);
    EXPECT_EQ(Describe(*view->GetItem(spot.itemCount - 1)), spot.items.back());
  }
  int translations = 0;
  for (const auto& call : views_.calls) {
    if (call.rfind("Translate(", 0) != 0) continue;
    ++translations;
    EXPECT_EQ(call.substr(call.find('|') + 1), std::string(spot.context) + ")");
  }
  EXPECT_EQ(translations, (spot.kind == 16 ? 0 : 1) + 2 * spot.itemCount);
}

}  // namespace Quillet::Testing
