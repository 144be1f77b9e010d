/*
 * Shrinks a picture by blending, for each output pixel, the four texels around its sample point.
 * Taps works out the positions and weights once per column and once per row, and ScaleAsDrawn
 * combines them in integer arithmetic. The picture is replaced only after the whole result is
 * built, since the source is read until the last row.
 */
#include "Controls/Camera/PreviewScaling.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace CameraViews {
namespace {

// Where the filter reads for each of `drawn` pixels over a picture side of `side` texels: the
// first texel and the weight of the next one, in 256ths.
struct Tap {
  int first = 0;
  int next = 0;
  int weight = 0;
};

// Needs drawn between 1 and side: the step is then at least 1, which keeps every sample point
// between 0 and side - 1. With side 4 and drawn 2 the step is 2 and the points are 0.5 and 2.5,
// giving texels 0 and 1, then 2 and 3, each with weight 128.
std::vector<Tap> Taps(int side, int drawn) {
  std::vector<Tap> taps(static_cast<std::size_t>(drawn));
  const double step = static_cast<double>(side) / drawn;
  for (int i = 0; i < drawn; ++i) {
    // The pixel centre's texture coordinate, less half a texel: the filter's sample point.
    const double at = (i + 0.5) * step - 0.5;
    const double whole = std::floor(at);
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.first = static_cast<int>(whole);
    // The last texel is its own neighbour, so no read passes the picture's edge.
    tap.next = tap.first + 1 < side ? tap.first + 1 : tap.first;
    tap.weight = static_cast<int>(std::lround((at - whole) * 256.0));
  }
  return taps;
}

}  // namespace

bool ScaleAsDrawn(PreviewPicture& picture, int width, int height) {
  if (width <= 0 || height <= 0 || width > picture.width || height > picture.height ||
      picture.rgba.size() < static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4)
    return false;
  // An equal size counts as success without copying, as each tap would fall exactly on a texel.
  if (width == picture.width && height == picture.height) return true;
  const std::vector<Tap> columns = Taps(picture.width, width);
  const std::vector<Tap> rows = Taps(picture.height, height);
  std::vector<std::uint8_t> scaled(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
  std::uint8_t* out = scaled.data();
  for (const Tap& row : rows) {
    const std::uint8_t* upper = picture.rgba.data() + static_cast<std::size_t>(row.first) * stride;
    const std::uint8_t* lower = picture.rgba.data() + static_cast<std::size_t>(row.next) * stride;
    const int below = row.weight, above = 256 - row.weight;
    for (const Tap& column : columns) {
      const std::size_t left = static_cast<std::size_t>(column.first) * 4;
      const std::size_t right = static_cast<std::size_t>(column.next) * 4;
      const int east = column.weight, west = 256 - column.weight;
      for (int c = 0; c < 3; ++c) {
        const int top = upper[left + c] * west + upper[right + c] * east;
        const int bottom = lower[left + c] * west + lower[right + c] * east;
        // The weights of each axis add up to 256, so the sum is scaled by 65536; adding 32768
        // rounds to nearest. Four texels of 255 give 255 again, so the result fits a byte.
        out[c] = static_cast<std::uint8_t>((top * above + bottom * below + 32768) >> 16);
      }
      out[3] = 255;
      out += 4;
    }
  }
  picture.rgba = std::move(scaled);
  picture.width = width;
  picture.height = height;
  return true;
}

}  // namespace CameraViews
