#pragma once
// Message templates with "%1%", "%2%", ... placeholders (boost.format syntax), through which
// visible and logged texts are composed. Errors are boost.format's: a template that cannot be
// parsed throws at construction, an argument too many at operator%, a missing one at Str.

#include "Utils/Formats/FormatBounds.h"

#include <boost/format.hpp>

#include <string>

namespace Util {

class FormattedStringBuilder {
 public:
  // Templates come from language files: their widths and precisions are bounded first.
  explicit FormattedStringBuilder(const wchar_t* format)
      : format_(BoundedFormatText(std::wstring(format != nullptr ? format : L""), "message template")) {}
  FormattedStringBuilder(const FormattedStringBuilder&) = default;
  virtual ~FormattedStringBuilder() = default;

  FormattedStringBuilder& operator%(const std::wstring& argument) {
    format_ % argument;
    return *this;
  }
  std::wstring Str() const { return format_.str(); }
  // The text in UTF-8.
  void ToString(std::string& out) const;

 private:
  boost::wformat format_;
};

}  // namespace Util
