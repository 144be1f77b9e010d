#include "Utils/Text/GuidConversion.h"

#include "Utils/Text/TextConversion.h"

#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <cwchar>

namespace Util {
namespace {

constexpr std::size_t kTextLength = 36;

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

bool IsDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// Reads the 36-character 8-4-4-4-12 text into 16 bytes in text order.
bool ParseTextBytes(const std::wstring& text, std::uint8_t (&bytes)[16]) {
  if (text.size() != kTextLength) return false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < kTextLength;) {
    if (IsDashPosition(i)) {
      if (text[i] != L'-') return false;
      ++i;
      continue;
    }
    const int high = HexValue(text[i]);
    const int low = HexValue(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes[out++] = static_cast<std::uint8_t>(high * 16 + low);
    i += 2;
  }
  return true;
}

void BytesToGuid(const std::uint8_t (&bytes)[16], GUID& guid) {
  guid.Data1 = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
               (std::uint32_t(bytes[2]) << 8) | bytes[3];
  guid.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  guid.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  std::copy(bytes + 8, bytes + 16, guid.Data4);
}

bool IsBraced(const std::wstring& text) {
  return !text.empty() && text.front() == L'{' && text.back() == L'}';
}

}  // namespace

std::wstring GuidToWString(const GUID& guid) {
  wchar_t buffer[kTextLength + 1];
  std::swprintf(buffer, kTextLength + 1, L"%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  return buffer;
}

std::wstring GuidToBracedWString(const GUID& guid) { return L"{" + GuidToWString(guid) + L"}"; }

std::string GuidToString(const GUID& guid) { return WideToUtf8(GuidToWString(guid)); }

GUID StringToGuid(const std::wstring& text) {
  GUID result{};
  if (text.size() < kTextLength) return result;
  // Only a text of exactly braces around 36 characters parses; an unbalanced brace is wrapped
  // once more and so rejected.
  const std::wstring braced = IsBraced(text) ? text : L"{" + text + L"}";
  if (braced.size() != kTextLength + 2) return result;
  std::uint8_t bytes[16];
  if (!ParseTextBytes(braced.substr(1, kTextLength), bytes)) return result;
  BytesToGuid(bytes, result);
  return result;
}

GUID SwapGuidByteOrder(const GUID& guid) {
  std::uint8_t bytes[16];
  std::memcpy(bytes, &guid, sizeof(bytes));
  std::reverse(bytes, bytes + 4);
  std::reverse(bytes + 4, bytes + 6);
  std::reverse(bytes + 6, bytes + 8);
  GUID result;
  std::memcpy(&result, bytes, sizeof(result));
  return result;
}

boost::uuids::uuid WStringToUuid(const std::wstring& text) {
  boost::uuids::uuid result{};
  if (text.size() < 2) return result;
  const std::wstring inner = IsBraced(text) ? text.substr(1, text.size() - 2) : text;
  std::uint8_t bytes[16];
  if (!ParseTextBytes(inner, bytes)) return result;
  std::copy(bytes, bytes + 16, result.begin());
  return result;
}

boost::uuids::uuid GuidToUuid(const GUID& guid) { return WStringToUuid(GuidToWString(guid)); }

std::string UuidToString(const boost::uuids::uuid& uuid) { return boost::uuids::to_string(uuid); }

GUID UuidToGuidByText(const boost::uuids::uuid& uuid) {
  return StringToGuid(L"{" + Utf8ToWide(UuidToString(uuid)) + L"}");
}

}  // namespace Util
