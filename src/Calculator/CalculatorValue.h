#pragma once
// One register of the calculator: the text on its display (the first character is the sign
// position, a space for plus), the number it stands for, and whether that number was read yet.

#include <string>

namespace KP4Calculator {

struct CalculatorValue {
  std::wstring text = L" 0";
  double value = 0;
  bool parsed = false;

  void Reset();
  // Reads the text once; a text that is no number gives NaN.
  void Parse();
  // Writes the value: 14 significant digits in fixed notation, scientific from 1e9 and up to
  // 0.001 (a NaN too, which reads "nan").
  void Format();
  // NaN counts as finite: it is no overflow.
  bool IsFinite() const;
};

// Leading and trailing spaces and tabs removed.
std::wstring TrimBlanks(const std::wstring& text);
// The value as a display text (see CalculatorValue::Format).
std::wstring FormatCalculatorNumber(double value);

}  // namespace KP4Calculator
