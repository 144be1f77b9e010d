#pragma once
// The look of the calculator's controls by key id; an id without an entry is shown and enabled
// with its colour untouched.

#include <map>
#include <string>

#include "Calculator/CalculatorKeys.h"

namespace KP4Calculator {

enum ButtonColour : int { kColourUnchanged = 0, kColourFinished = 1, kColourTyping = 2 };

struct CalculatorButtonState {
  bool shown = true;
  bool enabled = true;
  int colour = kColourUnchanged;
  bool operator==(const CalculatorButtonState& other) const {
    return shown == other.shown && enabled == other.enabled && colour == other.colour;
  }
};

class ButtonStateMap {
 public:
  ButtonStateMap() { ResetToInitial(); }

  void Set(const std::wstring& key, bool shown, bool enabled, int colour = kColourUnchanged);
  void SetAll(const KeySet& keys, bool shown, bool enabled);
  // Only Value1 (being typed) and the Memory key usable, "=" greyed out.
  void ResetToInitial();
  // Null when the key has no entry.
  const CalculatorButtonState* Find(const std::wstring& key) const;
  // The entry, or the look of a key without one.
  CalculatorButtonState Get(const std::wstring& key) const;

 private:
  std::map<std::wstring, CalculatorButtonState> states_;
};

}  // namespace KP4Calculator
