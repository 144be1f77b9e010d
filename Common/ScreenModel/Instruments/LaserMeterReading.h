#pragma once
// A laser distance meter's reading word: at least 16 characters with eight decimal digits at
// positions 7-14 (MapAccess::ParseDistanceReading reads its value, in millimetres).

#include <string>

namespace SCREEN_MODEL {

constexpr std::size_t kMeterReadingLength = 16;

// Whether the text begins with a complete reading word: one that ParseDistanceReading takes.
bool HoldsReadingWord(const std::string& text);

}  // namespace SCREEN_MODEL
