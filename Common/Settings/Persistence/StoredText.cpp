/*
 * Turns values into one-line stored text and back, with the marker at the start as the sign that
 * decoding is needed.
 */
#include "Settings/Persistence/StoredText.h"

#include <cwchar>

namespace Settings {

const wchar_t* const kEscapedTextMarker = L"_(*esc*)_";

namespace {

bool BeginsWithMarker(const std::wstring& text) {
  return text.compare(0, std::wcslen(kEscapedTextMarker), kEscapedTextMarker) == 0;
}

}  // namespace

std::wstring ToStoredText(const std::wstring& value) {
  // A value starting with the marker is escaped too, or reading would decode it. A backslash alone
  // needs no escape: "a\b" is stored as it stands.
  if (value.find_first_of(L"\r\n") == std::wstring::npos && !BeginsWithMarker(value)) return value;
  std::wstring stored(kEscapedTextMarker);
  for (wchar_t c : value) {
    switch (c) {
      case L'\\':
        stored += L"\\\\";
        break;
      case L'\n':
        stored += L"\\n";
        break;
      case L'\r':
        stored += L"\\r";
        break;
      default:
        stored += c;
    }
  }
  return stored;
}

std::wstring FromStoredText(const std::wstring& stored) {
  if (!BeginsWithMarker(stored)) return stored;
  std::wstring value;
  for (std::size_t i = std::wcslen(kEscapedTextMarker); i < stored.size(); ++i) {
    const wchar_t c = stored[i];
    // A lone backslash at the very end has no partner and is kept.
    if (c != L'\\' || i + 1 == stored.size()) {
      value += c;
      continue;
    }
    const wchar_t next = stored[++i];
    if (next == L'n') {
      value += L'\n';
    } else if (next == L'r') {
      value += L'\r';
    } else {
      // Turns "\\" back into one backslash; before any other character the backslash is dropped.
      value += next;
    }
  }
  return value;
}

}  // namespace Settings
