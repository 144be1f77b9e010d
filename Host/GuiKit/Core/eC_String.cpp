/*
 * Keeps text as UTF-16 units and converts at the edges: the constructors bring bytes, UTF-8 or
 * wide text into units_, and ToWide, ToUtf8 and ToSingleByte build new strings from it. Wide text
 * is the stepping stone in both directions between UTF-8 and UTF-16. A null pointer gives the
 * empty text.
 */
#include "GuiKit/Core/eC_String.h"

#include <climits>
#include <cstring>
#include <ostream>

#include "Utils/Text/TextConversion.h"

namespace {

// The bytes must be unsigned: 0xE9 becomes unit 0x00E9, where a negative char would sign-extend to
// 0xFFE9.
std::u16string FromBytes(const unsigned char* bytes, std::size_t length) {
  std::u16string units;
  units.reserve(length);
  for (std::size_t i = 0; i < length; ++i) units.push_back(char16_t{bytes[i]});
  return units;
}

}  // namespace

eC_String::eC_String(const char* text) {
  if (text) units_ = FromBytes(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}

eC_String::eC_String(const std::string& text, Encoding encoding)
    : eC_String(text.data(), text.size(), encoding) {}

eC_String::eC_String(const void* buffer, std::size_t length, Encoding encoding) {
  if (!buffer || length == 0) return;
  switch (encoding) {
    case SingleByte:
      units_ = FromBytes(static_cast<const unsigned char*>(buffer), length);
      break;
    case Utf8:
      units_ = Util::ToUtf16(Util::Utf8ToWide(std::string(static_cast<const char*>(buffer), length)));
      break;
    case Utf16:
      // Here length counts units, so length * 2 bytes are read, in the machine's own byte order.
      units_.assign(static_cast<const char16_t*>(buffer), length);
      break;
  }
}

eC_String::eC_String(const char16_t* text) {
  if (text) units_ = text;
}

eC_String::eC_String(std::u16string text) : units_(std::move(text)) {}

eC_String::eC_String(const wchar_t* text) {
  if (text) units_ = Util::ToUtf16(text);
}

eC_String::eC_String(const std::wstring& text) : units_(Util::ToUtf16(text)) {}

eC_String eC_String::FromInt(long long value) { return eC_String(std::to_string(value)); }

std::wstring eC_String::ToWide() const { return Util::FromUtf16(units_); }

std::string eC_String::ToUtf8() const { return Util::WideToUtf8(ToWide()); }

std::string eC_String::ToSingleByte() const {
  std::string bytes;
  bytes.reserve(units_.size());
  for (char16_t unit : units_) {
    // A character beyond U+FFFF is two surrogates, both above 255, so it vanishes whole.
    if (unit < 256) bytes.push_back(static_cast<char>(unit));
  }
  return bytes;
}

int eC_String::ToInt() const {
  std::size_t i = 0;
  while (i < units_.size() && (units_[i] == u' ' || units_[i] == u'\t')) ++i;
  bool negative = false;
  if (i < units_.size() && (units_[i] == u'+' || units_[i] == u'-')) negative = units_[i++] == u'-';
  long long value = 0;
  for (; i < units_.size() && units_[i] >= u'0' && units_[i] <= u'9'; ++i) {
    value = value * 10 + (units_[i] - u'0');
    // Stopping once past INT_MAX + 1 keeps value far from overflowing, yet lets "-2147483648"
    // through exactly; "2147483648" is left for the clamp below.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::ostream& operator<<(std::ostream& out, const eC_String& text) { return out << text.ToUtf8(); }
