#include "Utils/Formats/PrintfBounds.h"

#include "Utils/Logging/Log.h"

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <set>

namespace Util {
namespace {

constexpr wchar_t kFlags[] = L"-+ #0";
// A bad text is usually formatted again and again; one line for each is enough, and the memory
// for the texts already told stays small.
constexpr std::size_t kMaxToldTexts = 64;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The digits from `pos` on as a number that stops growing past the bound (so no overflow).
int ReadBoundedNumber(const std::wstring& text, std::size_t& pos, int bound, bool& clamped) {
  int value = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    if (value <= bound) value = value * 10 + (text[pos] - L'0');
  }
  if (value > bound) {
    clamped = true;
    return bound;
  }
  return value;
}

void TellClampedOnce(const std::wstring& body) {
  static std::mutex lock;
  static std::set<std::wstring> told;
  {
    std::lock_guard<std::mutex> guard(lock);
    if (told.size() >= kMaxToldTexts || !told.insert(body).second) return;
  }
  Log(L"format placeholder clamped to width " + std::to_wstring(kMaxPrintfWidth) + L" and precision " +
      std::to_wstring(kMaxPrintfPrecision) + L": %" + body.substr(0, 40));
}

}  // namespace

std::wstring BoundedPrintfConversion(const std::wstring& placeholderBody, wchar_t conversion) {
  std::wstring spec = L"%";
  std::size_t pos = 0;
  while (pos < placeholderBody.size() && std::wcschr(kFlags, placeholderBody[pos]) != nullptr &&
         placeholderBody[pos] != L'\0') {
    spec += placeholderBody[pos++];
  }
  bool clamped = false;
  if (pos < placeholderBody.size() && IsDigit(placeholderBody[pos])) {
    spec += std::to_wstring(ReadBoundedNumber(placeholderBody, pos, kMaxPrintfWidth, clamped));
  }
  if (pos < placeholderBody.size() && placeholderBody[pos] == L'.') {
    ++pos;
    spec += L'.';
    if (pos < placeholderBody.size() && IsDigit(placeholderBody[pos])) {
      spec += std::to_wstring(ReadBoundedNumber(placeholderBody, pos, kMaxPrintfPrecision, clamped));
    }
  }
  if (clamped) TellClampedOnce(placeholderBody);
  spec += conversion;
  return spec;
}

int BoundedPrecision(int digits) { return std::clamp(digits, 0, kMaxPrintfPrecision); }

}  // namespace Util
