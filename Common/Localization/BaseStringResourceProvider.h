#pragma once
// What both providers share: the current language, the two language events and the escaping of
// line breaks (a line break is looked up as backslash + "n" and handed out as a real one).

#include <string>

#include "Localization/IStringResourceProvider.h"
#include "Localization/StdTextResourceItem.h"

namespace Localization {

// Every line break written as backslash + "n", and back.
std::wstring EscapeLineBreaks(const std::wstring& text);
std::wstring UnescapeLineBreaks(const std::wstring& text);

class BaseStringResourceProvider : public IStringResourceProvider {
 public:
  IStdTextResourceItem* GetTextResource(const wchar_t* text, const wchar_t* context) override;
  const wchar_t* GetLanguage() const override { return language_.c_str(); }
  // The same language again does nothing; any other raises LanguageChanging, stores the name,
  // loads it and raises LanguageChanged.
  void SetLanguage(const wchar_t* language) override;
  LanguageEvent& LanguageChanged() override { return changed_; }
  LanguageEvent& LanguageChanging() override { return changing_; }
  ~BaseStringResourceProvider() override = default;

 protected:
  virtual void LoadLanguage(const wchar_t* language) = 0;
  // A new item for the escaped key; text = the key and no hint when there is no entry.
  virtual StdTextResourceItem* FindTextResource(const wchar_t* key, const wchar_t* context) = 0;

 private:
  LanguageEvent changed_;
  LanguageEvent changing_;
  std::wstring language_;
};

}  // namespace Localization
