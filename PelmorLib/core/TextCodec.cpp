/*
 * Converts between UTF-8 and wide text one code point at a time, and folds ASCII case. The strict
 * converters stop at the first bad unit and clear their output, while the replacing one
 * substitutes and goes on. Decoding validates inside decodeOne, but encodeOne trusts its argument,
 * so its callers test the range first.
 */
#include "core/TextCodec.h"

#include <cstdint>

namespace SpacialReferencing::Text {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Bytes after the lead have the form 10xxxxxx.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one sequence starting at text[i]; advances i. False on any malformed sequence.
bool decodeOne(std::string_view text, std::size_t& i, char32_t& codePoint) {
  // char may be signed, so without the cast a byte such as 0xE2 could be negative and pass the
  // ASCII test.
  const auto lead = static_cast<unsigned char>(text[i]);
  int extra = 0;
  // The smallest code point that needs this length. The bytes C0 80 decode to 0, which is below
  // 0x80, so this overlong form is refused.
  char32_t minimum = 0;
  if (lead < 0x80) {
    codePoint = lead;
    ++i;
    return true;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    minimum = 0x80;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    minimum = 0x800;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    minimum = 0x10000;
    codePoint = lead & 0x07;
  } else {
    return false;
  }
  // i is below the size, so the subtraction cannot wrap. Two bytes left for a lead with extra = 2
  // is one too few: 2 <= 2 fails.
  if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
  for (int k = 1; k <= extra; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if (!isContinuation(byte)) return false;
    // Each byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  if (codePoint < minimum || codePoint > kMaxCodePoint || isSurrogate(codePoint)) return false;
  i += extra + 1;
  return true;
}

// Splits the value into six-bit groups from the top: 0xE9 becomes C3 A9.
void encodeOne(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

bool utf8ToWide(std::string_view text, std::wstring& out) {
  out.clear();
  // Each code point takes at least one byte, so this capacity is enough.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    if (!decodeOne(text, i, c)) {
      out.clear();
      return false;
    }
    out.push_back(static_cast<wchar_t>(c));
  }
  return true;
}

bool wideToUtf8(std::wstring_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (wchar_t w : text) {
    // A negative wchar_t becomes a huge unsigned value here and so fails the range test.
    const auto c = static_cast<char32_t>(static_cast<std::uint32_t>(w));
    if (c > kMaxCodePoint || isSurrogate(c)) {
      out.clear();
      return false;
    }
    encodeOne(c, out);
  }
  return true;
}

std::string wideToUtf8Replacing(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    const auto c = static_cast<char32_t>(static_cast<std::uint32_t>(w));
    encodeOne(c > kMaxCodePoint || isSurrogate(c) ? char32_t{0xFFFD} : c, out);
  }
  return out;
}

std::string toUpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Plain range tests keep the result independent of the locale and leave UTF-8 bytes of 0x80
    // and above untouched.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool equalsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  // Equal lengths are also what makes indexing b by a's range valid below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace SpacialReferencing::Text
