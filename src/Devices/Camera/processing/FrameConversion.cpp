#include "Devices/Camera/processing/FrameConversion.h"

#include <algorithm>
#include <array>
#include <cstddef>

int NextPowerOfTwo(int n) {
  if (n <= 0) return 0;
  int p = 1;
  while (p < n) p <<= 1;
  return p;
}

CameraImage::Colour YuvToRgb(std::uint8_t y, std::uint8_t u, std::uint8_t v) {
  const int c = y - 16;
  const int d = u - 128;
  const int e = v - 128;
  auto clamp = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
  return {clamp((298 * c + 409 * e + 128) >> 8), clamp((298 * c - 100 * d - 208 * e + 128) >> 8),
          clamp((298 * c + 516 * d + 128) >> 8)};
}

namespace {

// The terms of YuvToRgb by byte value, before the shift: a frame of a million pixels converts on
// the GUI thread every tick, where the per-pixel products were most of the picture's cost.
struct YuvTerms {
  std::array<int, 256> y{}, rFromV{}, gFromU{}, gFromV{}, bFromU{};
  YuvTerms() {
    for (int i = 0; i < 256; ++i) {
      y[i] = 298 * (i - 16) + 128;
      rFromV[i] = 409 * (i - 128);
      gFromU[i] = -100 * (i - 128);
      gFromV[i] = -208 * (i - 128);
      bFromU[i] = 516 * (i - 128);
    }
  }
};

inline std::uint8_t Clamped(int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); }

// The frame's pixels into rows of pitch pixels of Bytes bytes each (red, green, blue, then 255
// for a fourth byte). Pixels k (even) and k + 1 share the chroma bytes 2k + 1 (U) and 2k + 3 (V),
// whatever row they are on. A frame shorter than its rectangle converts what it holds; the rest
// stays as it was.
template <int Bytes>
void ConvertPixels(const CameraSnapshot& frame, int width, int height, std::size_t pitch, std::uint8_t* out) {
  static const YuvTerms terms;
  const std::uint8_t* bytes = frame.buffer.data();
  const std::size_t available = frame.buffer.size();
  std::size_t k = 0;
  for (int row = 0; row < height; ++row) {
    std::uint8_t* p = out + static_cast<std::size_t>(row) * pitch * Bytes;
    for (int column = 0; column < width; ++column, ++k, p += Bytes) {
      const std::size_t u = (k % 2 == 0) ? 2 * k + 1 : 2 * k - 1;
      const std::size_t v = u + 2;
      if (v >= available) return;
      const int y = terms.y[bytes[2 * k]];
      const std::uint8_t uByte = bytes[u], vByte = bytes[v];
      p[0] = Clamped(y + terms.rFromV[vByte]);
      p[1] = Clamped(y + terms.gFromU[uByte] + terms.gFromV[vByte]);
      p[2] = Clamped(y + terms.bFromU[uByte]);
      if constexpr (Bytes == 4) p[3] = 255;
    }
  }
}

int FrameWidth(const CameraSnapshot& frame) { return std::max(0, frame.right - frame.left); }
int FrameHeight(const CameraSnapshot& frame) { return std::max(0, frame.bottom - frame.top); }

}  // namespace

CameraImage* FrameToImage(const CameraSnapshot& frame, bool pad, CameraImage* image) {
  const int width = FrameWidth(frame);
  const int height = FrameHeight(frame);
  const int stride = pad ? NextPowerOfTwo(width) : width;
  const int rows = pad ? NextPowerOfTwo(height) : height;
  if (image == nullptr) {
    image = new CameraImage(width, height, stride, rows);
  } else {
    image->SetFormat(width, height, stride, rows);
  }
  image->SetSensorFlag(frame.sensorIndex != 0);
  image->SetFrameNumber(frame.frameNumber);
  ConvertPixels<3>(frame, width, height, static_cast<std::size_t>(stride), image->Pixels());
  return image;
}

void FrameToOpaqueRgba(const CameraSnapshot& frame, std::vector<std::uint8_t>& pixels, int& width, int& height) {
  width = FrameWidth(frame);
  height = FrameHeight(frame);
  // Black, opaque: what a short frame leaves unconverted, as in a fresh picture.
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  ConvertPixels<4>(frame, width, height, static_cast<std::size_t>(width), pixels.data());
}
