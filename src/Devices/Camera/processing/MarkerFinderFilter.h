#pragma once

// Finds the most compact red patch of an image (pixel count over border-pixel count, over the
// 4-connected patches of the red mask) and reports its bounding box.

#include <cstdint>

#include "Devices/Camera/processing/MarkerColorFilter.h"

struct MarkerResult {
  int centreX = 0;
  int centreY = 0;
  int width = 0;
  int height = 0;
  int frameStamp = 0;
};

class CMarkerFinderFilter : public CImageFilter {
 public:
  // 1 and the result set when a patch was found; 0 and the result kept otherwise. The
  // destination and the channel selector are not used.
  int ApplyToPixels(std::uint8_t* source, std::uint8_t* destination, unsigned& width, unsigned& height,
                    unsigned& stride, int& channels) override;
  virtual int FindMarker(CameraImage& image);
  virtual int FindMarker(std::uint8_t* source, unsigned width, unsigned height, unsigned stride);

  const MarkerResult& Result() const { return result_; }

 private:
  MarkerResult result_;
  CMarkerColorFilter colour_;
};
