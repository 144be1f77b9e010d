/*
 * Convolves RGB pixels with an integer kernel and builds an edge picture on top of that.
 * CLinearFilter sums the weighted neighbours of each pixel per channel, clamps the sum and divides
 * it; its factories supply an averaging and an edge kernel. CBWEdgesFilter runs the edge kernel
 * and then blackens what is not bright enough. Both read the neighbourhood from unmodified source
 * pixels, which is why in-place work goes through a scratch buffer.
 */
#include "Devices/Camera/processing/LinearFilter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

CLinearFilter::CLinearFilter(int& kx, int& ky)
    : kx_(kx),
      ky_(ky),
      kernelWidth_(2 * kx + 1),
      kernelHeight_(2 * ky + 1),
      kernel_(static_cast<std::size_t>(kernelWidth_), std::vector<int>(static_cast<std::size_t>(kernelHeight_), 0)),
      divisor_(static_cast<std::uint8_t>(kernelWidth_ * kernelHeight_)) {}

// All weights 1 over a divisor equal to the cell count gives the mean: kx = ky = 1 sums nine
// pixels and divides by 9.
std::unique_ptr<CLinearFilter> CLinearFilter::CreateBox(int kx, int ky) {
  auto filter = std::make_unique<CLinearFilter>(kx, ky);
  for (auto& column : filter->kernel_) std::fill(column.begin(), column.end(), 1);
  return filter;
}

std::unique_ptr<CLinearFilter> CLinearFilter::CreateEdgeKernel() {
  // A named variable, because the constructor takes non-const references.
  int k = 2;
  auto filter = std::make_unique<CLinearFilter>(k, k);
  // Each inner list is a column. An even area of 200 sums to -200 and clamps to 0, while a pixel
  // of 198 surrounded by 200 gives 144 * 200 - 145 * 198 = 90, so only pixels darker than their
  // surroundings light up.
  filter->kernel_ = {{3, 6, 5, 6, 3}, {6, 7, 8, 7, 8}, {5, 8, -145, 8, 5}, {6, 7, 8, 7, 8}, {3, 6, 5, 6, 3}};
  filter->divisor_ = 1;
  return filter;
}

int CLinearFilter::ApplyToPixels(std::uint8_t* source, std::uint8_t* destination, unsigned& width, unsigned& height,
                                 unsigned& stride, int& channels) {
  const std::size_t store = static_cast<std::size_t>(stride) * height * 3;
  std::vector<std::uint8_t> scratch;
  std::uint8_t* out = destination;
  if (out == nullptr) {
    // Starting from a full copy lets row padding and unselected channels survive the copy back at
    // the end.
    scratch.assign(source, source + store);
    out = scratch.data();
  }
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  const bool all = channels == kAllChannels;
  const long cap = static_cast<long>(divisor_) * 255;
  const long pixelCount = static_cast<long>(stride) * static_cast<long>(height);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      long sum[3] = {0, 0, 0};
      for (int dy = -ky_; dy <= ky_; ++dy) {
        int row = y + dy;
        // Mirrors around the pixel itself: for y = 0 and dy = -1 the row becomes 1. Columns work
        // the same way.
        if (row < 0 || row >= h) row = y - dy;
        for (int dx = -kx_; dx <= kx_; ++dx) {
          int column = x + dx;
          if (column < 0 || column >= w) column = x - dx;
          // Mirrored once only: a kernel larger than the image may still reach past it, into the
          // row padding or a neighbouring row; only what lies outside the store is skipped.
          const long index = static_cast<long>(row) * static_cast<long>(stride) + column;
          if (index < 0 || index >= pixelCount) continue;
          const std::uint8_t* p = source + 3 * static_cast<std::size_t>(index);
          const int weight = kernel_[kx_ + dx][ky_ + dy];
          if (all) {
            for (int k = 0; k < 3; ++k) sum[k] += weight * p[k];
          } else if (channels >= 0 && channels < 3) {
            sum[channels] += weight * p[channels];
          }
        }
      }
      std::uint8_t* q = out + 3 * (static_cast<std::size_t>(y) * stride + x);
      for (int k = 0; k < 3; ++k) {
        // Unselected channels are not written, so a separate destination keeps whatever it held
        // there.
        if (!all && k != channels) continue;
        // Clamping before the division keeps the quotient within a byte: with divisor 9 the cap is
        // 2295, and a sum of 3000 yields 255.
        q[k] = static_cast<std::uint8_t>(std::clamp(sum[k], 0L, cap) / divisor_);
      }
    }
  }
  if (destination == nullptr) std::memcpy(source, scratch.data(), store);
  return 1;
}

CBWEdgesFilter::CBWEdgesFilter() : edges_(CLinearFilter::CreateEdgeKernel()) {}

int CBWEdgesFilter::ApplyToPixels(std::uint8_t* source, std::uint8_t* destination, unsigned& width, unsigned& height,
                                  unsigned& stride, int& /*channels*/) {
  // The caller's selector is ignored, because the threshold below needs all three channels
  // filtered.
  int all = kAllChannels;
  const int result = edges_->ApplyToPixels(source, destination, width, height, stride, all);
  if (result == 0 || height == 0) return result;
  std::uint8_t* out = destination != nullptr ? destination : source;
  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      std::uint8_t* p = out + 3 * (static_cast<std::size_t>(y) * stride + x);
      // One weak channel is enough: 255, 255, 249 turns black, while 250, 250, 250 stays as it is.
      if (p[0] < kEdgeLevel || p[1] < kEdgeLevel || p[2] < kEdgeLevel) p[0] = p[1] = p[2] = 0;
    }
  }
  return result;
}

int CBWEdgesFilter::ApplyAllChannels(CameraImage& input, CameraImage* output) {
  int all = kAllChannels;
  return Apply(input, output, all);
}
