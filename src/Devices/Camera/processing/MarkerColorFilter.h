#pragma once

// Recognises the red markers of the calibration target. Two tests:
// - `IsRedPixel`: a fixed rule (red above 80 and above nine eighths of green and of blue), used to
//   paint markers green and to build a 0/1 mask;
// - `ClassifyDominantChannel`: relative to the colour balance of the image itself, taken from a
//   reference band (rows 3 to 5): a pixel belongs to a class when its share of that channel
//   exceeds the band's share by more than 35 %.
// Masks hold one byte per store pixel (index y * stride + x); the caller sizes them.

#include <cstdint>
#include <vector>

#include "Devices/Camera/processing/ImageFilter.h"

class CMarkerColorFilter : public CImageFilter {
 public:
  enum MaskClass : std::uint8_t { kNoClass = 0, kRed = 1, kGreen = 2, kBlue = 3 };
  // The smallest accepted width and height of the classification.
  static constexpr unsigned kMinimumSize = 10;
  static constexpr double kDominanceFactor = 1.35;

  static bool IsRedPixel(const std::uint8_t* rgb);

  // Marker pixels become (0, 255, 0); others are left as they are. The selector is ignored.
  int ApplyToPixels(std::uint8_t* source, std::uint8_t* destination, unsigned& width,
                    unsigned& height, unsigned& stride, int& channels) override;
  virtual int ApplyAllChannels(CameraImage& input, CameraImage* output);
  virtual int MakeRedMask(const std::uint8_t* source, std::vector<std::uint8_t>& mask, unsigned width,
                          unsigned height, unsigned stride);
  // Returns 0 and leaves the mask when no class is on, the image is under 10 x 10 or a band sum
  // is 0; 1 when the mask is filled.
  virtual int ClassifyDominantChannel(const std::uint8_t* source, std::vector<std::uint8_t>& mask,
                                      unsigned& width, unsigned& height, unsigned& stride, bool& red,
                                      bool& green, bool& blue);
};
