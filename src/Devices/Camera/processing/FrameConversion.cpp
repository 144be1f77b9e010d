#include "Camera/processing/FrameConversion.h"

#include <algorithm>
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

CameraImage* FrameToImage(const CameraSnapshot& frame, bool pad, CameraImage* image) {
  const int width = std::max(0, frame.right - frame.left);
  const int height = std::max(0, frame.bottom - frame.top);
  const int stride = pad ? NextPowerOfTwo(width) : width;
  const int rows = pad ? NextPowerOfTwo(height) : height;
  if (image == nullptr) {
    image = new CameraImage(width, height, stride, rows);
  } else {
    image->SetFormat(width, height, stride, rows);
  }
  image->SetSensorFlag(frame.sensorIndex != 0);
  image->SetFrameNumber(frame.frameNumber);

  const std::uint8_t* bytes = frame.buffer.data();
  const std::size_t available = frame.buffer.size();
  std::uint8_t* out = image->Pixels();
  // A frame shorter than its rectangle converts what it holds; the rest stays as it was.
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::size_t k = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(column);
      const std::size_t u = (k % 2 == 0) ? 2 * k + 1 : 2 * k - 1;
      const std::size_t v = u + 2;
      if (v >= available) return image;
      const CameraImage::Colour rgb = YuvToRgb(bytes[2 * k], bytes[u], bytes[v]);
      std::uint8_t* p = out + (static_cast<std::size_t>(row) * static_cast<std::size_t>(stride) +
                               static_cast<std::size_t>(column)) * 3;
      p[0] = rgb[0];
      p[1] = rgb[1];
      p[2] = rgb[2];
    }
  }
  return image;
}
