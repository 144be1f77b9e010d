#include "Utils/Text/TextConversion.h"

#include <boost/locale/encoding_utf.hpp>

namespace Util {
namespace {

template <typename To, typename From>
std::basic_string<To> Convert(const std::basic_string<From>& text) {
  const auto end = text.find(From(0));
  const std::basic_string<From> head = end == std::basic_string<From>::npos ? text : text.substr(0, end);
  if (head.empty()) return {};
  try {
    return boost::locale::conv::utf_to_utf<To>(head, boost::locale::conv::stop);
  } catch (...) {
    return {};
  }
}

}  // namespace

std::wstring Utf8ToWide(const std::string& utf8) { return Convert<wchar_t>(utf8); }
std::string WideToUtf8(const std::wstring& wide) { return Convert<char>(wide); }
std::u16string ToUtf16(const std::wstring& wide) { return Convert<char16_t>(wide); }
std::wstring FromUtf16(const std::u16string& utf16) { return Convert<wchar_t>(utf16); }

}  // namespace Util
