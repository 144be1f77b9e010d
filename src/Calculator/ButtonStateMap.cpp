#include "Calculator/ButtonStateMap.h"

namespace KP4Calculator {

void ButtonStateMap::Set(const std::wstring& key, bool shown, bool enabled, int colour) {
  states_[key] = CalculatorButtonState{shown, enabled, colour};
}

void ButtonStateMap::SetAll(const KeySet& keys, bool shown, bool enabled) {
  for (const std::wstring& key : keys) Set(key, shown, enabled);
}

void ButtonStateMap::ResetToInitial() {
  states_.clear();
  Set(L"Value1", true, true, kColourTyping);
  Set(L"Value2", false, false);
  Set(L"Value3", false, false);
  Set(L"Memory", true, true);
  Set(L"=", true, false);
}

const CalculatorButtonState* ButtonStateMap::Find(const std::wstring& key) const {
  const auto found = states_.find(key);
  return found == states_.end() ? nullptr : &found->second;
}

CalculatorButtonState ButtonStateMap::Get(const std::wstring& key) const {
  const CalculatorButtonState* state = Find(key);
  return state ? *state : CalculatorButtonState{};
}

}  // namespace KP4Calculator
