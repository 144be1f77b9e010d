#pragma once
// Small text and number helpers: trimming blanks, hexadecimal digits and the tolerant comparison
// of real numbers.

#include <cstdint>
#include <string>

namespace Util {

// Removes leading and trailing blanks and tabs; a text of only those becomes empty.
void Trim(std::string& text);

// The value's upper-case hexadecimal digits, without prefix or leading zeros: "1A2B", "0".
std::string ToUpperHex(std::uint32_t value);

// Both NaN: true; one NaN: false; otherwise |a - b| <= max(|a|, |b|) * 2.220446049250313e-13
// (1000 machine epsilons relative to the larger value), so nothing equals a different value
// near zero.
bool AreNearlyEqual(const double& a, const double& b);

// The names other parts of the program use for the same comparison.
inline bool IsNearlyEqual(double a, double b) { return AreNearlyEqual(a, b); }
inline bool IsApproximatelyEqual(double a, double b) { return AreNearlyEqual(a, b); }
inline bool DoublesEqual(double a, double b) { return AreNearlyEqual(a, b); }

}  // namespace Util
