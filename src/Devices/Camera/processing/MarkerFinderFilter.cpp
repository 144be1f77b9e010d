/*
 * Labels the 4-connected patches of the red mask by flood fill and keeps the bounding box of the
 * patch with the best score. Both FindMarker overloads only prepare arguments for ApplyToPixels,
 * which builds the mask through colour_, scans it row by row and writes result_. The fill leaves
 * its marks in a local mask.
 */
#include "Devices/Camera/processing/MarkerFinderFilter.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace {
constexpr std::uint8_t kRed = 1;
constexpr std::uint8_t kSeen = 2;
}  // namespace

int CMarkerFinderFilter::ApplyToPixels(std::uint8_t* source, std::uint8_t* /*destination*/, unsigned& width,
                                       unsigned& height, unsigned& stride, int& /*channels*/) {
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(stride) * height, 0);
  colour_.MakeRedMask(source, mask, width, height, stride);
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  // Rows step by stride while the fill is bounded by w, so a column between width and stride never
  // joins a patch.
  const auto at = [&](int x, int y) -> std::uint8_t& { return mask[static_cast<std::size_t>(y) * stride + x]; };
  double bestScore = -100;
  int bestMinX = 0, bestMaxX = 0, bestMinY = 0, bestMaxY = 0;
  std::deque<std::pair<int, int>> pending;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y) != kRed) continue;
      // Marked when queued, not when taken out; otherwise two neighbours could queue the same
      // pixel and it would be counted twice.
      at(x, y) = kSeen;
      pending.emplace_back(x, y);
      int minX = x, maxX = x, minY = y, maxY = y;
      long pixels = 0, border = 0;
      while (!pending.empty()) {
        const auto [px, py] = pending.front();
        pending.pop_front();
        minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
        ++pixels;
        bool onBorder = false;
        const int around[4][2] = {{px - 1, py}, {px, py - 1}, {px + 1, py}, {px, py + 1}};
        for (const auto& n : around) {
          if (n[0] < 0 || n[0] >= w || n[1] < 0 || n[1] >= h) {
            onBorder = true;
            continue;
          }
          std::uint8_t& m = at(n[0], n[1]);
          // The image edge and a 0 count as outside, kSeen does not: a seen neighbour belongs to
          // this same patch.
          if (m == 0) onBorder = true;
          if (m == kRed) {
            m = kSeen;
            pending.emplace_back(n[0], n[1]);
          }
        }
        if (onBorder) ++border;
      }
      // A 3 x 3 square has 9 pixels, 8 of them on the border, and scores 1.125; a single pixel
      // scores 1.
      const double score = border == 0 ? static_cast<double>(pixels) : static_cast<double>(pixels) / border;
      // On a tie the patch met first in row order stays.
      if (score > bestScore) {
        bestScore = score;
        bestMinX = minX, bestMaxX = maxX, bestMinY = minY, bestMaxY = maxY;
      }
    }
  }
  if (bestScore <= 0) return 0;
  // Width and height are differences of inclusive bounds: columns 10 to 19 give width 9 and centre
  // 10 + (9 >> 1) = 14.
  result_.centreX = bestMinX + ((bestMaxX - bestMinX) >> 1);
  result_.centreY = bestMinY + ((bestMaxY - bestMinY) >> 1);
  result_.width = bestMaxX - bestMinX;
  result_.height = bestMaxY - bestMinY;
  return 1;
}

int CMarkerFinderFilter::FindMarker(CameraImage& image) {
  unsigned width = static_cast<unsigned>(image.Width()), height = static_cast<unsigned>(image.Height());
  unsigned stride = static_cast<unsigned>(image.Stride());
  int all = kAllChannels;
  return ApplyToPixels(image.Pixels(), nullptr, width, height, stride, all);
}

int CMarkerFinderFilter::FindMarker(std::uint8_t* source, unsigned width, unsigned height, unsigned stride) {
  int all = kAllChannels;
  return ApplyToPixels(source, nullptr, width, height, stride, all);
}
