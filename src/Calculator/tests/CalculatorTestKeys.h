/*
 * Splits a key string and sends its parts through a real controller, so tests see state and looks
 * together. Successive presses on one rig continue the same calculation.
 */
#pragma once
// Key sequences for the calculator tests: "2|+|3|=" runs the keys 2, +, 3 and = in turn.

#include <sstream>
#include <string>
#include <vector>

#include "Calculator/HandlersSwitcher.h"

namespace KP4Calculator {

// An empty string gives no keys at all.
inline std::vector<std::wstring> SplitKeys(const std::wstring& keys) {
  std::vector<std::wstring> out;
  std::wstringstream in(keys);
  std::wstring key;
  while (std::getline(in, key, L'|')) out.push_back(key);
  return out;
}

struct CalculatorRig {
  CalculatorState state;
  // Must stay declared before the controller, whose initialiser binds to it.
  ButtonStateMap buttons;
  CalculatorController controller{buttons};
  CalculatorRig& Press(const std::wstring& keys) {
    for (const std::wstring& key : SplitKeys(keys)) controller.ProcessKey(key, state);
    return *this;
  }
  CalculatorButtonState Look(const std::wstring& key) const { return buttons.Get(key); }
};

}  // namespace KP4Calculator
