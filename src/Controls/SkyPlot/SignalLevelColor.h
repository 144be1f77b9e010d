#pragma once
// The colour of a satellite's signal-quality level, as the status bar's satellite symbols show
// it: 0 blue, 1 green, 2 red, 3 grey, each opaque; any other level all four bytes 0 (transparent).

#include <cstdint>

struct SatelliteColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};

inline SatelliteColor GetSignalLevelColor(int level) {
  switch (level) {
    case 0:
      return {0, 0, 255, 255};
    case 1:
      return {0, 192, 0, 255};
    case 2:
      return {192, 0, 0, 255};
    case 3:
      return {128, 128, 128, 255};
    default:
      return {0, 0, 0, 0};
  }
}
