/*
 * Wraps the strict converters for C callers, returning a malloc block that the caller owns and
 * releases with unicodeFree. Null comes back for null input, malformed text or a failed
 * allocation; empty text gives a block holding just the terminator.
 */
#include "PelmorLib/TextConversion.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "core/TextCodec.h"

using SpacialReferencing::Text::utf8ToWide;
using SpacialReferencing::Text::wideToUtf8;

extern "C" {

wchar_t* utf8ToUnicode(const char* text) {
  if (text == nullptr) return nullptr;
  std::wstring wide;
  if (!utf8ToWide(text, wide)) return nullptr;
  auto* block = static_cast<wchar_t*>(std::malloc((wide.size() + 1) * sizeof(wchar_t)));
  if (block == nullptr) return nullptr;
  // The extra element copies the terminator.
  std::wmemcpy(block, wide.c_str(), wide.size() + 1);
  return block;
}

char* unicodeToUtf8(const wchar_t* text) {
  if (text == nullptr) return nullptr;
  std::string utf8;
  if (!wideToUtf8(text, utf8)) return nullptr;
  auto* block = static_cast<char*>(std::malloc(utf8.size() + 1));
  if (block == nullptr) return nullptr;
  std::memcpy(block, utf8.c_str(), utf8.size() + 1);
  return block;
}

void unicodeFree(void* text) { std::free(text); }

}  // extern "C"
