#pragma once
// The answer of the transformation-list tool cut into one entry per offered transformation. Each
// entry's script is a complete TRANSFORM_LIST holding the answer's root start tag and only that
// transformation, marked selected, so that it can be built on its own or stored as a favourite.

#include <string>
#include <vector>

struct TransformEntry {
  std::wstring name = L"UNKNOWN";
  std::wstring script;
  // The grid and geoid files the script names (values of attributes whose names end in FILE), in
  // document order, exactly as the script writes them. Whoever opens one checks the name itself:
  // PelmorLib refuses names that leave its data folder, and the transformation screen names a
  // file it cannot find there.
  std::vector<std::wstring> files;
  bool selected = false;
};

using TransformEntryList = std::vector<TransformEntry>;

// Appends the entries of an answer text; entries completed before a parse error stay, and the
// error is not reported: the list is all a caller learns.
void ParseTransformList(const std::wstring& text, TransformEntryList& list);
// The first selected entry, else the first, else a default entry.
TransformEntry GetSelectedTransform(const TransformEntryList& list);
// "&" "\"" "'" "<" ">" as XML entities; every other character stays.
std::wstring XmlEscape(const std::wstring& text);
