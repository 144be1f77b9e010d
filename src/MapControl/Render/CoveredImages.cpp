#include "CoveredImages.h"

#include <algorithm>
#include <cmath>

namespace MapControl {
namespace {

// llvmpipe snaps vertices to 1/256 px; a pixel whose centre lies within this margin of an edge may
// go either way, so it counts as drawn for the image left out and as not drawn for the one that
// covers it.
constexpr float kMargin = 1.0f / 64.0f;

struct Span {
  int x0, y0, x1, y1;  // pixels [x0, x1) x [y0, y1)
  bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
};

// The pixels whose centres lie inside the rectangle grown by `grow` (shrunk when negative).
Span PixelsOf(const CoveredImages::Image& image, float grow, int width, int height) {
  const float left = std::min(image.left, image.right) - grow, right = std::max(image.left, image.right) + grow;
  const float top = std::min(image.top, image.bottom) - grow, bottom = std::max(image.top, image.bottom) + grow;
  if (!(left <= right) || !(top <= bottom)) return {0, 0, 0, 0};  // NaN, or shrunk to nothing
  const auto first = [](float edge, int limit) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), 0.0f, static_cast<float>(limit)));
  };
  const auto end = [](float edge, int limit) {
    return static_cast<int>(std::clamp(std::floor(edge - 0.5f) + 1.0f, 0.0f, static_cast<float>(limit)));
  };
  return {first(left, width), first(top, height), end(right, width), end(bottom, height)};
}

class Coverage {
 public:
  Coverage(int width, int height) : words_((static_cast<std::size_t>(width) + 63) / 64), bits_(words_ * height) {}

  bool Covers(const Span& s) const {
    for (int y = s.y0; y < s.y1; ++y)
      if (!Row(y, s, [](std::uint64_t& word, std::uint64_t mask) { return (word & mask) == mask; })) return false;
    return true;
  }
  void Add(const Span& s) {
    for (int y = s.y0; y < s.y1; ++y)
      Row(y, s, [](std::uint64_t& word, std::uint64_t mask) {
        word |= mask;
        return true;
      });
  }

 private:
  // Applies `visit` to the words of row y that the span's columns touch, with the mask of those
  // columns; stops at the first false.
  template <class Visit>
  bool Row(int y, const Span& s, Visit visit) const {
    auto* row = const_cast<std::uint64_t*>(&bits_[static_cast<std::size_t>(y) * words_]);
    for (int x = s.x0; x < s.x1;) {
      const int word = x / 64, bit = x % 64;
      const int count = std::min(64 - bit, s.x1 - x);
      const std::uint64_t mask = (count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1)) << bit;
      if (!visit(row[word], mask)) return false;
      x += count;
    }
    return true;
  }

  std::size_t words_;
  std::vector<std::uint64_t> bits_;
};

}  // namespace

std::vector<bool> CoveredImages::Find(const std::vector<Image>& images, int width, int height) {
  std::vector<bool> covered(images.size(), false);
  if (width <= 0 || height <= 0) return covered;
  Coverage coverage(width, height);
  // From the last image drawn back to the first: what is covered is what the later ones paint.
  for (std::size_t i = images.size(); i-- > 0;) {
    const Span reach = PixelsOf(images[i], kMargin, width, height);
    if (reach.IsEmpty() || coverage.Covers(reach)) {
      covered[i] = true;
      continue;
    }
    if (!images[i].opaque) continue;
    const Span painted = PixelsOf(images[i], -kMargin, width, height);
    if (!painted.IsEmpty()) coverage.Add(painted);
  }
  return covered;
}

}  // namespace MapControl
