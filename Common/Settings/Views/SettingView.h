#pragma once
// A setting's display description for one view kind. Views have no lock: a view is handed out
// only after its creator has filled it; later changes are serialised by their callers.
//
// Items: AddItem stores a copy of a ValueEnumerator; the caller keeps its own item and deletes it
// (the one rule for items in the whole program).

#include <string>
#include <vector>

#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Views/ValueEnumerator.h"
#include "Utils/Library/DllObject.h"

namespace Settings {

class SettingView : public virtual Dll::Object, public virtual ISettingView {
 public:
  // Empty texts, kind 0, no items, one column of width 1.0, editor screen -1.
  SettingView();
  SettingView(const SettingView& other);
  ~SettingView() override;
  SettingView& operator=(const SettingView&) = delete;

  const wchar_t* GetShortName() const override { return shortName_.c_str(); }
  const wchar_t* GetCaption() const override { return caption_.c_str(); }
  int GetKind() const override { return kind_; }
  int GetColumnCount() const override { return columnCount_; }
  int GetItemCount() const override { return static_cast<int>(items_.size()); }
  const IValueEnumerator* GetItem(int index) const override;
  const IValueEnumerator* FindItem(const wchar_t* name) const override;
  double GetColumnWidth() const override { return columnWidth_; }
  const wchar_t* GetFormat() const override { return format_.c_str(); }
  int GetEditorScreenId() const override { return editorScreenId_; }
  void SetShortName(const wchar_t* text) override;
  void SetCaption(const wchar_t* text) override;
  // Throws std::bad_cast for an item that is not a ValueEnumerator (null included).
  void AddItem(const IValueEnumerator* item) override;
  void SetColumnCount(int count) override { columnCount_ = count; }
  void SetColumnWidth(double width) override { columnWidth_ = width; }
  void SetFormat(const wchar_t* text) override;
  void SetKind(int kind) override { kind_ = kind; }
  void SetEditorScreenId(int id) override { editorScreenId_ = id; }

 private:
  std::wstring shortName_;
  std::wstring caption_;
  int kind_ = 0;
  std::vector<ValueEnumerator> items_;
  int columnCount_ = 1;
  double columnWidth_ = 1.0;
  std::wstring format_;
  int editorScreenId_ = -1;
};

}  // namespace Settings
