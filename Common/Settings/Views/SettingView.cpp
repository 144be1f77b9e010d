#include "Settings/Views/SettingView.h"

#include <typeinfo>

namespace Settings {
namespace {

std::wstring Text(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }

}  // namespace

SettingView::SettingView() = default;

SettingView::SettingView(const SettingView& other)
    : Dll::IObject(),
      Dll::Object(),
      ISettingView(),
      shortName_(other.shortName_),
      caption_(other.caption_),
      kind_(other.kind_),
      items_(other.items_),
      columnCount_(other.columnCount_),
      columnWidth_(other.columnWidth_),
      format_(other.format_),
      editorScreenId_(other.editorScreenId_) {}

SettingView::~SettingView() = default;

const IValueEnumerator* SettingView::GetItem(int index) const {
  if (index < 0 || index >= GetItemCount()) return nullptr;
  return &items_[static_cast<size_t>(index)];
}

const IValueEnumerator* SettingView::FindItem(const wchar_t* name) const {
  const std::wstring wanted = Text(name);
  for (const ValueEnumerator& item : items_) {
    if (wanted == item.GetName()) return &item;
  }
  return nullptr;
}

void SettingView::SetShortName(const wchar_t* text) { shortName_ = Text(text); }
void SettingView::SetCaption(const wchar_t* text) { caption_ = Text(text); }
void SettingView::SetFormat(const wchar_t* text) { format_ = Text(text); }

void SettingView::AddItem(const IValueEnumerator* item) {
  const auto* value = dynamic_cast<const ValueEnumerator*>(item);
  if (!value) throw std::bad_cast();
  items_.push_back(*value);
}

}  // namespace Settings
