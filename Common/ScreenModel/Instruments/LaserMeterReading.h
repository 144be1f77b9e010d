#pragma once
// A laser distance meter's reading: at least 16 characters, the sign at position 6 ("-" negative,
// anything else positive), eight decimal digits at 7-14, the rest not examined. The value is in
// millimetres.

#include <string>

namespace SCREEN_MODEL {

constexpr std::size_t kMeterReadingLength = 16;

// False, `millimetres` untouched, for a shorter text or a non-digit among the eight.
bool ParseMeterReading(const std::string& text, double& millimetres);

}  // namespace SCREEN_MODEL
