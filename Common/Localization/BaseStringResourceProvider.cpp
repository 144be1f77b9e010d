/*
 * Looks up texts under an escaped key and restores their line breaks, and announces a language
 * change before and after loading.
 */
#include "Localization/BaseStringResourceProvider.h"

#include <boost/algorithm/string/replace.hpp>

namespace Localization {

std::wstring EscapeLineBreaks(const std::wstring& text) { return boost::algorithm::replace_all_copy(text, L"\n", L"\\n"); }

std::wstring UnescapeLineBreaks(const std::wstring& text) {
  return boost::algorithm::replace_all_copy(text, L"\\n", L"\n");
}

IStdTextResourceItem* BaseStringResourceProvider::GetTextResource(const wchar_t* text, const wchar_t* context) {
  const std::wstring source = text != nullptr ? text : L"";
  StdTextResourceItem* item = FindTextResource(EscapeLineBreaks(source).c_str(), context != nullptr ? context : L"");
  // An entry without a text shows the source text, so the result is empty only for an empty
  // source.
  if (item->Text().empty()) item->Text() = source;
  item->Text() = UnescapeLineBreaks(item->Text());
  item->Hint() = UnescapeLineBreaks(item->Hint());
  return item;
}

void BaseStringResourceProvider::SetLanguage(const wchar_t* language) {
  const std::wstring name = language != nullptr ? language : L"";
  // The name starts empty, so null or an empty name does nothing before the first real language.
  if (name == language_) return;
  changing_.Raise();
  language_ = name;
  LoadLanguage(language_.c_str());
  changed_.Raise();
}

}  // namespace Localization
