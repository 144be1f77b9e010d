#pragma once
// A decoded kit image: the requested pixel format and the pixels. The graphics wrapper's
// image record derives from it and adds the texture.

#include <cstdint>
#include <vector>

struct CGUIImageData {
  // The one pixel format of kit images: 32 bits, bytes in the order red, green, blue, alpha.
  static constexpr int kFormatRGBA32 = 32;

  int format = kFormatRGBA32;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes, top row first

  CGUIImageData() = default;
  CGUIImageData(const CGUIImageData&) = default;
  CGUIImageData& operator=(const CGUIImageData&) = default;
  virtual ~CGUIImageData() = default;
};
