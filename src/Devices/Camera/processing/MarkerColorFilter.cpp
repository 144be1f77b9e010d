/*
 * Finds marker-coloured pixels in RGB rows by two methods. The fixed red test either paints
 * matching pixels green or fills a 0/1 mask. The classifier instead measures the picture's own
 * colour balance in a band of rows near the top and marks pixels whose channel ratios exceed that
 * balance by a factor. Masks hold one byte per pixel and are indexed with the image's stride.
 */
#include "Devices/Camera/processing/MarkerColorFilter.h"

#include <cstddef>

namespace {
// The band covers rows 3 to 5 and is read without a further height check, so kMinimumSize must not
// drop below 6.
constexpr unsigned kBandFirstRow = 3;
constexpr unsigned kBandRows = 3;
constexpr int kRedFloor = 80;

std::size_t Index(unsigned x, unsigned y, unsigned stride) {
  return static_cast<std::size_t>(y) * stride + x;
}

// Ratios in double: a zero denominator under a non-zero numerator is infinite and passes, 0/0 is
// not a number and fails, as the strict comparison gives by itself.
bool Dominates(double value, double otherA, double otherB, double thresholdA, double thresholdB) {
  return value / otherA > thresholdA && value / otherB > thresholdB;
}
}  // namespace

bool CMarkerColorFilter::IsRedPixel(const std::uint8_t* rgb) {
  const int r = rgb[0], g = rgb[1], b = rgb[2];
  // The shift makes 9/8 of the other channel, rounded down: with g = 80 the limit is 90, so r = 90
  // fails and r = 91 passes if blue allows it.
  return r > kRedFloor && r > ((9 * g) >> 3) && r > ((9 * b) >> 3);
}

int CMarkerColorFilter::ApplyToPixels(std::uint8_t* source, std::uint8_t* destination, unsigned& width,
                                      unsigned& height, unsigned& stride, int& /*channels*/) {
  std::uint8_t* out = destination != nullptr ? destination : source;
  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      const std::size_t i = 3 * Index(x, y, stride);
      // Pixels that are not red are skipped, not copied, so a separate destination keeps its
      // earlier content there.
      if (!IsRedPixel(source + i)) continue;
      out[i] = 0;
      out[i + 1] = 255;
      out[i + 2] = 0;
    }
  }
  return 1;
}

int CMarkerColorFilter::ApplyAllChannels(CameraImage& input, CameraImage* output) {
  int channels = kAllChannels;
  return Apply(input, output, channels);
}

int CMarkerColorFilter::MakeRedMask(const std::uint8_t* source, std::vector<std::uint8_t>& mask,
                                    unsigned width, unsigned height, unsigned stride) {
  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      const std::size_t i = Index(x, y, stride);
      // The mask has to reach the last row at stride spacing; entries in the row padding are not
      // written.
      mask[i] = IsRedPixel(source + 3 * i) ? 1 : 0;
    }
  }
  return 1;
}

int CMarkerColorFilter::ClassifyDominantChannel(const std::uint8_t* source, std::vector<std::uint8_t>& mask,
                                                unsigned& width, unsigned& height, unsigned& stride,
                                                bool& red, bool& green, bool& blue) {
  // Each return of 0 in this method comes before the first write, so the mask is then unchanged.
  if (!red && !green && !blue) return 0;
  if (width < kMinimumSize || height < kMinimumSize) return 0;

  double sumR = 0, sumG = 0, sumB = 0;
  for (unsigned y = kBandFirstRow; y < kBandFirstRow + kBandRows; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      const std::uint8_t* p = source + 3 * Index(x, y, stride);
      sumR += p[0];
      sumG += p[1];
      sumB += p[2];
    }
  }
  // Every sum serves as a divisor below, so a band lacking one channel entirely gives no usable
  // thresholds.
  if (sumR == 0 || sumG == 0 || sumB == 0) return 0;

  // Ratios of sums equal ratios of means, as all three cover the same pixels. If the band averages
  // red 100 and green 50, a pixel's red/green ratio must exceed 2 * kDominanceFactor.
  const double tRG = kDominanceFactor * sumR / sumG, tRB = kDominanceFactor * sumR / sumB;
  const double tGR = kDominanceFactor * sumG / sumR, tGB = kDominanceFactor * sumG / sumB;
  const double tBR = kDominanceFactor * sumB / sumR, tBG = kDominanceFactor * sumB / sumG;

  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      const std::size_t i = Index(x, y, stride);
      const double r = source[3 * i], g = source[3 * i + 1], b = source[3 * i + 2];
      std::uint8_t cls = kNoClass;
      // Tested in the order red, green, blue, and the first match decides; a colour not asked for
      // is passed over.
      if (red && Dominates(r, g, b, tRG, tRB)) {
        cls = kRed;
      } else if (green && Dominates(g, r, b, tGR, tGB)) {
        cls = kGreen;
      } else if (blue && Dominates(b, r, g, tBR, tBG)) {
        cls = kBlue;
      }
      // Written for unmatched pixels too, so no class from an earlier run remains within the
      // width.
      mask[i] = cls;
    }
  }
  return 1;
}
