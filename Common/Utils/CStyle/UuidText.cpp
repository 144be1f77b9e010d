/*
 * Turns identifiers into lower-case text, plain or in braces, and reads them back. Output goes
 * through LowerText and then into a new array or the caller's buffer. Input is first cut down to
 * the part between the braces, and Parse then decides whether that part is an identifier. Arrays
 * from the Uuid_ToString functions belong to the caller until passed to the matching
 * Uuid_FreeString function.
 */
#include "Utils/CStyle/UuidText.h"

#include "Utils/CStyle/CStrings.h"
#include "Utils/CStyle/ResultCodes.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

#include <cwctype>

namespace Util {
namespace {

// 36 characters, two braces and the terminator: 36 + 2 + 1 = 39.
constexpr int kBracedCapacity = 39;
constexpr std::size_t kMaxInner = 62;
constexpr std::size_t kWorkBuffer = 64;

std::wstring LowerText(const UUID& uuid) {
  std::wstring text = GuidToWString(uuid);
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

bool IsZero(const GUID& guid) { return guid == GUID{}; }

// The 36-character text must read back; the all-zero identifier only from its own text.
int Parse(UUID* uuid, const std::wstring& inner) {
  const GUID parsed = StringToGuid(inner.size() == 36 ? inner : std::wstring());
  // Returning before the assignment leaves the caller's identifier unchanged when the text is
  // refused.
  if (IsZero(parsed) && inner != L"00000000-0000-0000-0000-000000000000") return kResultFailed;
  *uuid = parsed;
  return kResultOk;
}

// Text without an opening brace comes back whole and skips the length limit. What follows the
// closing brace is ignored: in "{abc}x" the brace is found at 4, so 3 characters from position 1
// give "abc". With no closing brace the rest of the text is taken.
std::wstring InnerText(const std::wstring& text, int& result) {
  result = kResultOk;
  if (text.empty() || text[0] != L'{') return text;
  const auto close = text.find(L'}');
  std::wstring inner = text.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
  if (inner.size() > kMaxInner) result = kResultIdentifierTooLong;
  return inner;
}

}  // namespace

int Uuid_ToStringA(const UUID* uuid, char** text) {
  if (uuid == nullptr || text == nullptr) return kResultInvalidArgument;
  // The array comes from new[], which is what the delete[] in Uuid_FreeStringA needs.
  return CStr_ToNarrowAlloc(text, LowerText(*uuid).c_str(), kCodePageUtf8);
}

int Uuid_ToStringW(const UUID* uuid, wchar_t** text) {
  if (uuid == nullptr || text == nullptr) return kResultInvalidArgument;
  const std::wstring lower = LowerText(*uuid);
  *text = new wchar_t[lower.size() + 1];
  std::copy(lower.c_str(), lower.c_str() + lower.size() + 1, *text);
  return kResultOk;
}

int Uuid_FreeStringA(char** text) {
  if (text == nullptr) return kResultInvalidArgument;
  // delete[] accepts null, and clearing the pointer afterwards makes a second call harmless.
  delete[] * text;
  *text = nullptr;
  return kResultOk;
}

int Uuid_FreeStringW(wchar_t** text) {
  if (text == nullptr) return kResultInvalidArgument;
  delete[] * text;
  *text = nullptr;
  return kResultOk;
}

int Uuid_ToBracedTextA(const UUID* uuid, char* buffer, int capacity) {
  if (buffer == nullptr || capacity <= 0) return kResultInvalidArgument;
  if (capacity < kBracedCapacity) return kResultTruncated;
  if (uuid == nullptr) return kResultFailed;
  return CStr_Copy(buffer, capacity, WideToUtf8(L"{" + LowerText(*uuid) + L"}").c_str());
}

int Uuid_ToBracedTextW(const UUID* uuid, wchar_t* buffer, int capacity) {
  if (buffer == nullptr || capacity <= 0) return kResultInvalidArgument;
  if (capacity < kBracedCapacity) return kResultTruncated;
  if (uuid == nullptr) return kResultFailed;
  return CStr_CopyW(buffer, capacity, (L"{" + LowerText(*uuid) + L"}").c_str());
}

int Uuid_FromTextA(UUID* uuid, const char* text) {
  if (uuid == nullptr || text == nullptr) return kResultInvalidArgument;
  const std::string narrow = text;
  std::string inner = narrow;
  if (!narrow.empty() && narrow[0] == '{') {
    const auto close = narrow.find('}');
    inner = narrow.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    // Counted in UTF-8 bytes here, before widening; InnerText counts wide characters.
    if (inner.size() > kMaxInner) return kResultIdentifierTooLong;
  }
  const std::wstring wide = Utf8ToWide(inner);
  // An empty result from a text that was not empty is taken as a failed conversion.
  if (wide.size() >= kWorkBuffer || (wide.empty() && !inner.empty())) return kResultFailed;
  return Parse(uuid, wide);
}

int Uuid_FromTextW(UUID* uuid, const wchar_t* text) {
  if (uuid == nullptr || text == nullptr) return kResultInvalidArgument;
  int result = kResultOk;
  const std::wstring inner = InnerText(text, result);
  if (result != kResultOk) return result;
  return Parse(uuid, inner);
}

void Uuid_Copy(UUID* target, const UUID* source) {
  if (target != nullptr && source != nullptr) *target = *source;
}

}  // namespace Util
