#include "ScreenModel/Instruments/LaserMeterReading.h"

namespace SCREEN_MODEL {

bool ParseMeterReading(const std::string& text, double& millimetres) {
  if (text.size() < kMeterReadingLength) return false;
  long value = 0;
  for (std::size_t i = 7; i <= 14; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  millimetres = static_cast<double>(text[6] == '-' ? -value : value);
  return true;
}

}  // namespace SCREEN_MODEL
