#pragma once

// Pixel operators over camera images. `Apply` prepares the optional output (the input's format,
// sensor flag and frame number, no pixels copied) and hands the raw rows to `ApplyToPixels`;
// without an output the filter works in place on the input's store.

#include <cstdint>

#include "Devices/Camera/processing/CameraImage.h"

class CImageFilter {
 public:
  // The channel selector value that means all three channels.
  static constexpr int kAllChannels = 3;

  virtual ~CImageFilter() = default;
  // The input is changed only when no output is given (an in-place filter).
  virtual int Apply(CameraImage& input, CameraImage* output, int& channels);
  // destination == nullptr: work on source. Returns 1 when done.
  virtual int ApplyToPixels(std::uint8_t* source, std::uint8_t* destination, unsigned& width,
                            unsigned& height, unsigned& stride, int& channels) = 0;
};
