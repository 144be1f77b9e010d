/*
 * Copies and converts texts into caller-owned fixed buffers and measures the room they need.
 * Conversions build the whole result first and copy it only when it fits with its terminator, so a
 * text is never cut short. The count outputs start at zero and stay there on failure, so they can
 * be read whatever the return value.
 */
#include "MapDatabase/Stores/StoreTexts.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {

int CopyNarrowText(const char* text, char* buffer, int size, int& length) {
  length = 0;
  if (text == nullptr) {
    if (buffer != nullptr && size >= 1) buffer[0] = '\0';
    return 1;
  }
  if (buffer == nullptr || size < 1) return 0;
  const std::size_t n = std::strlen(text);
  // A text of 3 bytes needs size 4; with size 3 the buffer stays untouched.
  if (n + 1 > static_cast<std::size_t>(size)) return 0;
  std::memcpy(buffer, text, n + 1);
  length = static_cast<int>(n);
  return 1;
}

int WideToUtf8Text(const wchar_t* text, char* buffer, int size, int& written) {
  written = 0;
  // Zero bytes written marks a null text, since an empty one still counts 1 for its terminator.
  if (text == nullptr) return 1;
  if (buffer == nullptr || size < 1) return 0;
  const std::wstring wide(text);
  const std::string utf8 = Util::WideToUtf8(wide);
  // The conversion answers an empty text for input it cannot convert.
  if (utf8.empty() && !wide.empty()) return 0;
  if (utf8.size() + 1 > static_cast<std::size_t>(size)) return 0;
  std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
  written = static_cast<int>(utf8.size() + 1);
  return 1;
}

int Utf8ToWideText(const char* text, int n, wchar_t* buffer, int m, int& consumed) {
  consumed = 0;
  if (text == nullptr || buffer == nullptr || m < 1) return 0;
  std::size_t length = 0;
  if (n < 0) {
    length = std::strlen(text);
  } else {
    // The search stops after n bytes, so an unterminated record is not read past its end: "ab"
    // with its terminator passes with n = 3 and fails with n = 2.
    const void* end = std::memchr(text, '\0', static_cast<std::size_t>(n));
    if (end == nullptr) return 0;
    length = static_cast<std::size_t>(static_cast<const char*>(end) - text);
  }
  const std::string utf8(text, length);
  const std::wstring wide = Util::Utf8ToWide(utf8);
  if (wide.empty() && !utf8.empty()) return 0;
  if (wide.size() + 1 > static_cast<std::size_t>(m)) return 0;
  std::copy(wide.begin(), wide.end(), buffer);
  buffer[wide.size()] = L'\0';
  // Counts source bytes, not wide characters, so it gives the offset just past this text in a
  // record; one two-byte letter gives 3.
  consumed = static_cast<int>(length + 1);
  return 1;
}

int WideUnitsForUtf8(const char* text) {
  if (text == nullptr) return 1;
  return static_cast<int>(Util::Utf8ToWide(text).size() + 1);
}

int Utf8BytesForWide(const wchar_t* text) {
  if (text == nullptr) return 0;
  const std::wstring wide(text);
  const std::string utf8 = Util::WideToUtf8(wide);
  if (utf8.empty() && !wide.empty()) return -1;
  return static_cast<int>(utf8.size() + 1);
}

int CompareTexts(const std::string& a, const std::string& b, std::size_t n) {
  return CompareTextA(a.c_str(), b.c_str(), n);
}

std::uint16_t WriteUInt16(std::uint8_t* out, std::uint16_t value, bool bigEndian) {
  // Shifting makes the result independent of the machine's byte order: 0x1234 is stored as 12 34
  // when bigEndian, otherwise as 34 12.
  const std::uint8_t high = static_cast<std::uint8_t>(value >> 8);
  const std::uint8_t low = static_cast<std::uint8_t>(value & 0xFF);
  out[0] = bigEndian ? high : low;
  out[1] = bigEndian ? low : high;
  return value;
}

int GetDefaultDataFolder(wchar_t* buffer, int size) {
  static const wchar_t kFolder[] = L"\\Mounted Volume\\YQ Data";
  if (buffer == nullptr || size < 1) return Result::BadArgument;
  const std::size_t n = std::wcslen(kFolder);
  if (n + 1 > static_cast<std::size_t>(size)) {
    // The size check above guarantees room for this terminator, so the buffer holds a valid text
    // even on failure.
    buffer[0] = L'\0';
    return Result::TooLong;
  }
  std::wmemcpy(buffer, kFolder, n + 1);
  return Result::Ok;
}

}  // namespace MapsDb
