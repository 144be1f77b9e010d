/*
 * Cuts a descriptor into a 6-character head and its field texts and hands both to the derived
 * format's Parse, which alone decides whether the head is known.
 */
#include "Core/DataFormats/BaseFormat.h"

namespace DataFormats {

const wchar_t* const kVersion1Head = L"VER01:";
const wchar_t* const kVersion2Head = L"VER02:";
const wchar_t* const kVersion3Head = L"VER03:";

namespace {
// The three version heads all have this length; the cut goes by position, so a head of another
// length would not be separated properly.
constexpr std::size_t kHeadLength = 6;
}

bool BaseFormat::FromString(const std::wstring& descriptor) {
  std::wstring head;
  FieldList fields;
  if (!SplitHead(descriptor, head, fields)) return false;
  return Parse(head, fields);
}

FieldList Split(const std::wstring& text, wchar_t separator) {
  FieldList pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::wstring::npos) break;
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

bool SplitHead(const std::wstring& descriptor, std::wstring& head, FieldList& fields) {
  head.clear();
  fields.clear();
  if (descriptor.empty()) return true;
  if (descriptor.size() < kHeadLength) return false;
  head = descriptor.substr(0, kHeadLength);
  // A bare "VER01:" leaves an empty rest, which Split turns into one empty field, so fields stays
  // empty only for an empty descriptor.
  fields = Split(descriptor.substr(kHeadLength), L';');
  return true;
}

bool SplitKeyValue(const std::wstring& field, std::wstring& key, std::wstring& value) {
  const FieldList parts = Split(field, L'=');
  if (parts.size() != 2) return false;
  key = parts[0];
  value = parts[1];
  return true;
}

}  // namespace DataFormats
