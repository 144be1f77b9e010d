#pragma once

// Convolution of an RGB image with an integer kernel of odd size, the image mirrored at its
// borders, divided by a one-byte divisor. The kernel is [column][row]: the weight of
// [kx + dx][ky + dy] applies to the pixel dx columns and dy rows away.

#include <cstdint>
#include <memory>
#include <vector>

#include "Devices/Camera/processing/ImageFilter.h"

class CLinearFilter : public CImageFilter {
 public:
  // Channel selector values: one channel, or kAllChannels; others change nothing.
  enum Channel { kRedChannel = 0, kGreenChannel = 1, kBlueChannel = 2 };

  // Weights 0; the divisor is the kernel's cell count kept in one byte (odd, so never 0).
  CLinearFilter(int& kx, int& ky);

  static std::unique_ptr<CLinearFilter> CreateBox(int kx, int ky);
  // 5 x 5, divisor 1; the weights add up to -1.
  static std::unique_ptr<CLinearFilter> CreateEdgeKernel();

  // Without a destination the result is copied back over the source.
  int ApplyToPixels(std::uint8_t* source, std::uint8_t* destination, unsigned& width, unsigned& height,
                    unsigned& stride, int& channels) override;

  int HalfWidth() const { return kx_; }
  int HalfHeight() const { return ky_; }
  std::uint8_t Divisor() const { return divisor_; }
  void SetDivisor(std::uint8_t divisor) { divisor_ = divisor; }
  int& Weight(int column, int row) { return kernel_[column][row]; }

 private:
  int kx_;
  int ky_;
  int kernelWidth_;
  int kernelHeight_;
  std::vector<std::vector<int>> kernel_;
  std::uint8_t divisor_;
};

// Black and white edges: the edge kernel on all three channels, then every pixel with a channel
// below 250 black.
class CBWEdgesFilter : public CImageFilter {
 public:
  static constexpr std::uint8_t kEdgeLevel = 250;

  CBWEdgesFilter();
  int ApplyToPixels(std::uint8_t* source, std::uint8_t* destination, unsigned& width, unsigned& height,
                    unsigned& stride, int& channels) override;
  virtual int ApplyAllChannels(CameraImage& input, CameraImage* output);

 private:
  std::unique_ptr<CLinearFilter> edges_;
};
