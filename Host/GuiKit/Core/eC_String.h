#pragma once
// The kit's text: UTF-16 code units. Built from a byte or code-unit buffer with an explicit
// encoding; handed out as UTF-16, UTF-8, wide text, or a lossy single-byte copy.

#include <cstddef>
#include <iosfwd>
#include <string>

class eC_String {
 public:
  // The selector values are the ones callers pass as plain numbers.
  enum Encoding { SingleByte = 0, Utf8 = 1, Utf16 = 2 };

  eC_String() = default;
  // A zero-terminated byte text; each byte is one character (ISO 8859-1).
  eC_String(const char* text);  // NOLINT(google-explicit-constructor): literals convert freely
  eC_String(const std::string& text, Encoding encoding = SingleByte);
  // `length` counts bytes for SingleByte/Utf8 and 16-bit units for Utf16; malformed UTF-8
  // gives the empty text.
  eC_String(const void* buffer, std::size_t length, Encoding encoding);
  eC_String(const char16_t* text);      // NOLINT(google-explicit-constructor)
  eC_String(std::u16string text);       // NOLINT(google-explicit-constructor)
  eC_String(const wchar_t* text);       // NOLINT(google-explicit-constructor)
  eC_String(const std::wstring& text);  // NOLINT(google-explicit-constructor)

  static eC_String FromInt(long long value);

  const std::u16string& ToUtf16() const { return units_; }
  std::wstring ToWide() const;
  std::string ToUtf8() const;
  // Characters below 256 become one byte each; every other character is dropped.
  std::string ToSingleByte() const;
  // Leading blanks, an optional sign, then decimal digits up to the first other character;
  // 0 when there are none. Out-of-range values saturate.
  int ToInt() const;

  std::size_t GetLength() const { return units_.size(); }
  bool IsEmpty() const { return units_.empty(); }

  eC_String& operator+=(const eC_String& o) {
    units_ += o.units_;
    return *this;
  }
  friend eC_String operator+(eC_String a, const eC_String& b) { return a += b; }
  friend bool operator==(const eC_String& a, const eC_String& b) { return a.units_ == b.units_; }
  friend bool operator!=(const eC_String& a, const eC_String& b) { return !(a == b); }
  friend bool operator<(const eC_String& a, const eC_String& b) { return a.units_ < b.units_; }

 private:
  std::u16string units_;
};

std::ostream& operator<<(std::ostream& out, const eC_String& text);  // as UTF-8
