#pragma once
// The colour of a satellite symbol by its state kind: 0 blue, 1 green, 2 red, 3 grey, any other
// kind black.

#include <cstdint>

struct SatelliteColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline SatelliteColor SatelliteStateColor(int kind) {
  switch (kind) {
    case 0:
      return {0, 0, 255};
    case 1:
      return {0, 192, 0};
    case 2:
      return {192, 0, 0};
    case 3:
      return {128, 128, 128};
    default:
      return {0, 0, 0};
  }
}
