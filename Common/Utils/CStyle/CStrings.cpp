#include "Utils/CStyle/CStrings.h"

#include "Utils/CStyle/ResultCodes.h"
#include "Utils/Text/TextConversion.h"

#include <boost/locale/encoding_utf.hpp>

#include <cstring>
#include <cwchar>

namespace Util {
namespace {

template <typename Char>
std::size_t Length(const Char* text) {
  std::size_t n = 0;
  while (text[n] != Char(0)) ++n;
  return n;
}

template <typename Char>
int Copy(Char* buffer, int capacity, const Char* text) {
  if (buffer == nullptr || text == nullptr || capacity < 1) return kResultInvalidArgument;
  const std::size_t length = Length(text);
  const std::size_t room = static_cast<std::size_t>(capacity) - 1;
  const std::size_t n = length < room ? length : room;
  std::copy(text, text + n, buffer);
  buffer[n] = Char(0);
  return length > room ? kResultTruncated : kResultOk;
}

template <typename Unit, typename Char>
int Compare(const Char* first, const Char* second, int count) {
  if (first == nullptr || second == nullptr || count < 1) return kResultInvalidArgument;
  for (int i = 0; i < count; ++i) {
    const Unit a = static_cast<Unit>(first[i]);
    const Unit b = static_cast<Unit>(second[i]);
    if (a < b) return kResultLess;
    if (a > b) return kResultGreater;
    if (a == 0) return kResultOk;
  }
  return kResultInvalidArgument;
}

template <typename Char>
int Join(Char* buffer, int capacity, const Char* const* texts, int count, Char separator) {
  if (buffer == nullptr || capacity < 1 || texts == nullptr || count < 1) return kResultInvalidArgument;
  std::basic_string<Char> joined;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && separator != Char(0)) joined += separator;
    if (texts[i] != nullptr) joined += texts[i];
  }
  return Copy(buffer, capacity, joined.c_str());
}

template <typename To, typename From>
bool ConvertUtf(const From* text, std::basic_string<To>& out) {
  try {
    out = boost::locale::conv::utf_to_utf<To>(text, boost::locale::conv::stop);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

int CStr_Copy(char* buffer, int capacity, const char* text) { return Copy(buffer, capacity, text); }
int CStr_CopyW(wchar_t* buffer, int capacity, const wchar_t* text) { return Copy(buffer, capacity, text); }

int CStr_Compare(const char* first, const char* second, int count) {
  return Compare<signed char>(first, second, count);
}

int CStr_CompareW(const wchar_t* first, const wchar_t* second, int count) {
  return Compare<std::uint32_t>(first, second, count);
}

int CStr_Join(char* buffer, int capacity, const char* const* texts, int count, char separator) {
  return Join(buffer, capacity, texts, count, separator);
}

int CStr_JoinW(wchar_t* buffer, int capacity, const wchar_t* const* texts, int count, wchar_t separator) {
  return Join(buffer, capacity, texts, count, separator);
}

int CStr_SplitW(const wchar_t* text, wchar_t separator, wchar_t* rows, int rowCount, int rowLength) {
  if (text == nullptr || rows == nullptr || rowCount < 1 || rowLength < 1) return kResultInvalidArgument;
  auto row = [&](int index) { return rows + static_cast<std::size_t>(index) * rowLength; };
  auto emptyFrom = [&](int index) {
    for (int r = index; r < rowCount; ++r) row(r)[0] = L'\0';
  };
  int current = 0;
  int column = 0;
  for (const wchar_t* p = text; *p != L'\0'; ++p) {
    if (*p == separator) {
      row(current)[column] = L'\0';
      if (++current >= rowCount) return kResultTruncated;
      column = 0;
      continue;
    }
    if (column >= rowLength - 1) {
      row(current)[column] = L'\0';
      emptyFrom(current + 1);
      return kResultTruncated;
    }
    row(current)[column++] = *p;
  }
  row(current)[column] = L'\0';
  emptyFrom(current + 1);
  return kResultOk;
}

int CStr_ToWide(wchar_t* buffer, int capacity, const char* text, unsigned) {
  if (buffer == nullptr || text == nullptr || capacity <= 0) return kResultInvalidArgument;
  std::wstring wide;
  if (!ConvertUtf(text, wide) || wide.size() + 1 > static_cast<std::size_t>(capacity)) return kResultFailed;
  std::wmemcpy(buffer, wide.c_str(), wide.size() + 1);
  return kResultOk;
}

int CStr_ToWideAlloc(wchar_t** out, const char* text, unsigned) {
  if (out == nullptr) return kResultInvalidArgument;
  *out = nullptr;
  if (text == nullptr) return kResultOk;
  std::wstring wide;
  if (!ConvertUtf(text, wide)) return kResultFailed;
  *out = new wchar_t[wide.size() + 1 + 4]();
  std::wmemcpy(*out, wide.c_str(), wide.size() + 1);
  return kResultOk;
}

int CStr_ToNarrowAlloc(char** out, const wchar_t* text, unsigned) {
  if (out == nullptr) return kResultInvalidArgument;
  *out = nullptr;
  if (text == nullptr) return kResultOk;
  std::string narrow;
  if (!ConvertUtf(text, narrow)) return kResultFailed;
  *out = new char[narrow.size() + 1];
  std::memcpy(*out, narrow.c_str(), narrow.size() + 1);
  return kResultOk;
}

int CStr_ToWideString(std::wstring& out, const char* text, unsigned codePage) {
  wchar_t* wide = nullptr;
  if (CStr_ToWideAlloc(&wide, text, codePage) != kResultOk) {
    out.clear();
    return kResultFailed;
  }
  out = wide != nullptr ? wide : L"";
  delete[] wide;
  return kResultOk;
}

int CStr_ToNarrowString(std::string& out, const wchar_t* text, unsigned codePage) {
  char* narrow = nullptr;
  if (CStr_ToNarrowAlloc(&narrow, text, codePage) != kResultOk) {
    out.clear();
    return kResultFailed;
  }
  out = narrow != nullptr ? narrow : "";
  delete[] narrow;
  return kResultOk;
}

int CStr_WideToUtf8String(const std::wstring& text, std::string& out) {
  out = WideToUtf8(text);
  return kResultOk;
}

int CStr_Utf8ToWideString(const std::string& text, std::wstring& out) {
  out = Utf8ToWide(text);
  return kResultOk;
}

}  // namespace Util
