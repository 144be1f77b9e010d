#pragma once
// PNG and JPEG coding between file bytes and RGBA pixels, top row first. The one place that
// talks to libpng and libjpeg; the image library and the kit's decoders build on it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ImageCodec {

struct RgbaPixels {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
  bool hasAlpha = false;      // the source carried an alpha channel
};

bool IsPng(const uint8_t* bytes, std::size_t size);
bool IsJpeg(const uint8_t* bytes, std::size_t size);

// Decoders answer false for bytes they cannot read; `out` is then unspecified.
bool DecodePng(const uint8_t* bytes, std::size_t size, RgbaPixels& out);
bool DecodeJpeg(const uint8_t* bytes, std::size_t size, RgbaPixels& out);
// Writes RGBA, or RGB when `withAlpha` is false.
bool EncodePng(const RgbaPixels& pixels, bool withAlpha, std::vector<uint8_t>& out);
// Alpha is dropped; quality 1 to 100.
bool EncodeJpeg(const RgbaPixels& pixels, int quality, std::vector<uint8_t>& out);

}  // namespace ImageCodec
