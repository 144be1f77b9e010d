#include "Utils/Text/TextConversion.h"

#include <boost/lexical_cast.hpp>
#include <boost/locale/encoding_utf.hpp>

#include <cstdlib>
#include <cstring>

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

template <typename To, typename From>
To* ConvertAlloc(const From* text) {
  if (text == nullptr) return nullptr;
  std::basic_string<To> converted;
  try {
    converted = boost::locale::conv::utf_to_utf<To>(std::basic_string<From>(text), boost::locale::conv::stop);
  } catch (...) {
    return nullptr;
  }
  const std::size_t bytes = (converted.size() + 1) * sizeof(To);
  auto* result = static_cast<To*>(std::malloc(bytes));
  if (result == nullptr) return nullptr;
  std::memcpy(result, converted.c_str(), bytes);
  return result;
}

}  // namespace

std::wstring Utf8ToWide(const std::string& utf8) { return Convert<wchar_t>(utf8); }
std::string WideToUtf8(const std::wstring& wide) { return Convert<char>(wide); }
std::u16string ToUtf16(const std::wstring& wide) { return Convert<char16_t>(wide); }
std::wstring FromUtf16(const std::u16string& utf16) { return Convert<wchar_t>(utf16); }

wchar_t* Utf8ToWideAlloc(const char* utf8) { return ConvertAlloc<wchar_t>(utf8); }
char* WideToUtf8Alloc(const wchar_t* wide) { return ConvertAlloc<char>(wide); }

std::string ToString(double value) {
  try {
    return boost::lexical_cast<std::string>(value);
  } catch (...) {
    return {};
  }
}

std::wstring ToWString(double value) { return Utf8ToWide(ToString(value)); }

}  // namespace Util
