#pragma once
// The number format of a descriptor: sign wanted, integer and fraction digit limits, and an
// optional range. "VER01:" reads a digit pattern ("+" sign, "#" optional digit, "0" required digit,
// "." switches to the fraction), "VER02:" key fields, "VER03:" a symmetric range.

#include "Core/DataFormats/BaseFormat.h"

namespace DataFormats {

// The fraction limit: 10 to this power must fit the 32-bit scale.
constexpr int kMaxFractionDigits = 9;

class NumberFormat : public BaseFormat {
 public:
  NumberFormat() = default;
  bool Parse(const std::wstring& head, const FieldList& fields) override;

  bool sign = true;
  int integerMinLength = 1;
  int integerMaxLength = 9;
  int fractionMinLength = 1;
  int fractionMaxLength = 9;
  bool hasMinimum = false;
  double minimum = 0.0;
  bool hasMaximum = false;
  double maximum = 0.0;

 private:
  void Reset();
  bool ParseKeyField(const std::wstring& field);
  void ParsePattern(const std::wstring& pattern);
};

}  // namespace DataFormats
