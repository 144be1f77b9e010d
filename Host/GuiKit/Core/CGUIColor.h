#pragma once
// The kit's 32-bit colour packs as 0xAARRGGBB, the same order as the program's own packing.

#include <cstdint>

struct CGUIColor {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr CGUIColor() = default;
  constexpr CGUIColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  constexpr uint32_t Pack() const {
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
  }
  static constexpr CGUIColor Unpack(uint32_t argb) {
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
  }
  constexpr bool operator==(const CGUIColor& o) const { return Pack() == o.Pack(); }
};
