#pragma once
// The key layouts read from their table (KeyLayouts.txt, built into the program): the rows of
// every layout by layout id and keyboard language. Read once, on first use; a table that does not
// parse is a build fault, reported with its line.

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "KeyboardCore/Keys/CKP4KeySet.h"

namespace KP4Keyboard {

struct KeyEntry {
  std::wstring keyId;
  bool image = false;
  int imageId = -1;  // -1: from the key id
  bool hasLabel = false;
  std::wstring label;
  KeyColour colour = kWhiteKey;
  float width = 1, height = 1, spaceBefore = 0, spaceAfter = 0;
  CKP4KeySwitch keySwitch;
};

struct LayoutEntry {
  std::vector<std::vector<KeyEntry>> rows;  // always four
  int topRowsOf = 0;                        // 7 or 8: rows 0 and 1 come from that page
  int nationalSymbolsOf = -1;               // the language whose 12/13 follow pages 7/8
};

// Keys of the layout map: (layout id, language); the language page is (kLanguagePage, 0), the
// calculator (kCalculatorKeys, 0).
constexpr int kLanguagePage = 100;
constexpr int kCalculatorKeys = 101;
using LayoutTable = std::map<std::pair<int, int>, LayoutEntry>;

// Throws std::runtime_error naming the line that does not parse.
LayoutTable ParseLayoutTable(const std::wstring& text);
const LayoutTable& GetLayoutTable();

// A key set from a table entry; null when the table has no such layout.
KeySetPtr BuildFromTable(int layoutId, int language);
// Rows 0 and 1 of a symbol page (7 or 8) in a key set of four rows; null for another page.
KeySetPtr BuildTopRowsFromTable(int page);

}  // namespace KP4Keyboard
