#include "Localization/FormatTranslated.h"

#include <boost/format.hpp>

#include "Localization/TranslatedText.h"
#include "Utils/Formats/FormatBounds.h"

namespace Localization {

namespace {

// A number takes the form its placeholder asks for ("%1$02d", "%1$.1f") where it is the format's
// only value. Where more values follow, the builder's text arguments carry them all, so the
// number goes in as its plain decimal text.
template <class Number>
GuilianiStringBuilder WithNumber(const TranslatedText& format, Number argument) {
  boost::wformat whole(Util::BoundedFormatText(format.Text.ToWide(), "translated format"));
  if (whole.expected_args() > 1) return FormatTranslated(format, (boost::wformat(L"%1%") % argument).str());
  const std::wstring filled = (whole % argument).str();
  // The builder reads its text as a format again: a per cent sign of the result stays one.
  std::wstring escaped;
  for (const wchar_t c : filled) {
    escaped += c;
    if (c == L'%') escaped += L'%';
  }
  return GuilianiStringBuilder(eC_String(escaped), format.Hint, format.Context);
}

}  // namespace

GuilianiStringBuilder FormatTranslated(const TranslatedText& format, const std::wstring& argument) {
  GuilianiStringBuilder builder = GuilianiStringBuilder::FromTranslatedText(format);
  builder % argument;
  return builder;
}

GuilianiStringBuilder FormatTranslated(const TranslatedText& format, const eC_String& argument) {
  return FormatTranslated(format, argument.ToWide());
}

GuilianiStringBuilder FormatTranslated(const TranslatedText& format, long long argument) {
  return WithNumber(format, argument);
}

GuilianiStringBuilder FormatTranslated(const TranslatedText& format, double argument) {
  return WithNumber(format, argument);
}

}  // namespace Localization
