#pragma once
// One choice of a choice list: the item name that the setting holds when the choice is taken, its
// unit kind, and the texts shown for it. A plain value, fixed at construction.

#include <string>

#include "Settings/Interfaces/ISettingView.h"

namespace Settings {

class ValueEnumerator : public IValueEnumerator {
 public:
  ValueEnumerator(const wchar_t* name, int unitKind, const std::wstring& caption,
                  const std::wstring& parentCaption);

  const wchar_t* GetName() const override { return name_.c_str(); }
  int GetUnitKind() const override { return unitKind_; }
  const wchar_t* GetCaption() const override { return caption_.c_str(); }
  const wchar_t* GetParentCaption() const override { return parentCaption_.c_str(); }

 private:
  std::wstring name_;
  int unitKind_;
  std::wstring caption_;
  std::wstring parentCaption_;
};

}  // namespace Settings
