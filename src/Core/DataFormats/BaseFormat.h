#pragma once
// A display-format descriptor: a version head ("VER01:", "VER02:", "VER03:") followed by fields
// separated by ";". Formats are plain values built on the stack by their users; parsing never
// throws and answers false for text it cannot read.

#include <string>
#include <vector>

namespace DataFormats {

using FieldList = std::vector<std::wstring>;

class BaseFormat {
 public:
  // Splits the descriptor and parses it; false (values kept) when it cannot be split.
  bool FromString(const std::wstring& descriptor);
  virtual bool Parse(const std::wstring& head, const FieldList& fields) = 0;

 protected:
  BaseFormat() = default;
  BaseFormat(const BaseFormat&) = default;
  BaseFormat& operator=(const BaseFormat&) = default;
  ~BaseFormat() = default;
};

// The pieces between the occurrences of separator, empty ones included; never an empty list.
FieldList Split(const std::wstring& text, wchar_t separator);
// An empty descriptor: true, empty head, no fields. Fewer than 6 characters: false. Otherwise the
// first 6 characters and the rest split at ";".
bool SplitHead(const std::wstring& descriptor, std::wstring& head, FieldList& fields);
// Splits "key=value"; false unless the field has exactly one "=".
bool SplitKeyValue(const std::wstring& field, std::wstring& key, std::wstring& value);

extern const wchar_t* const kVersion1Head;  // "VER01:"
extern const wchar_t* const kVersion2Head;  // "VER02:"
extern const wchar_t* const kVersion3Head;  // "VER03:"

}  // namespace DataFormats
