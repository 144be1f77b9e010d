/*
 * Accepts a text by its length and its digits alone; the characters around the digits are not
 * checked.
 */
#include "ScreenModel/Instruments/LaserMeterReading.h"

namespace SCREEN_MODEL {

bool HoldsReadingWord(const std::string& text) {
  if (text.size() < kMeterReadingLength) return false;
  for (std::size_t i = 7; i <= 14; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

}  // namespace SCREEN_MODEL
