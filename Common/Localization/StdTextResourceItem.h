#pragma once
// One looked-up text and its hint; the pointers it hands out live as long as the item.

#include <string>

#include "Localization/IStringResourceProvider.h"

namespace Localization {

class StdTextResourceItem : public Dll::Object, public IStdTextResourceItem {
 public:
  StdTextResourceItem(std::wstring text, std::wstring hint) : text_(std::move(text)), hint_(std::move(hint)) {}

  const wchar_t* GetText() const override { return text_.c_str(); }
  const wchar_t* GetHint() const override { return hint_.c_str(); }
  std::wstring& Text() { return text_; }
  std::wstring& Hint() { return hint_; }

 protected:
  ~StdTextResourceItem() override = default;

 private:
  std::wstring text_;
  std::wstring hint_;
};

}  // namespace Localization
