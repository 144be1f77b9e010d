#pragma once
// The key ids of the calculator's key groups, as its key set and its displays post them.

#include <set>
#include <string>

namespace KP4Calculator {

using KeySet = std::set<std::wstring>;

const KeySet& DigitKeys();      // "0" to "9", ".", "+/-"
const KeySet& OneParamKeys();   // the eleven functions of one argument
const KeySet& TwoParamKeys();   // "+", "-", "x", "/"
const KeySet& AllKeys();        // the three above, the displays and the task keys (35 ids)

inline bool Contains(const KeySet& keys, const std::wstring& key) { return keys.count(key) != 0; }

}  // namespace KP4Calculator
