/*
 * Pins down how a colour filter picks marker pixels: a yes or no on three bytes, a class number
 * per pixel in a mask, and green paint on a whole image. The classifying tests share a fixture
 * whose rows run past the visible width and whose mask starts at 77, which is no class number, so
 * stray writes show. Classify makes a fresh filter per call, while pixels and mask live on in the
 * fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Devices/Camera/processing/MarkerColorFilter.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

TEST(MarkerColorFilterTest, RedPixelBounds) {
  struct Case {
    Rgb pixel;
    bool red;
  };
  // Both limits are strict: red must be above 80 and above (9 * other) >> 3 for green and for
  // blue. With 80 in the other channel the limit is 720 >> 3 = 90, so 90 fails and 91 passes.
  const Case cases[] = {
      {{80, 0, 0}, false}, {{81, 0, 0}, true},   {{90, 80, 0}, false},
      {{91, 80, 0}, true}, {{91, 0, 80}, true},  {{90, 0, 80}, false},
      {{255, 226, 0}, true}, {{255, 227, 0}, false},  // (9 * 226) >> 3 = 254, (9 * 227) >> 3 = 255
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CMarkerColorFilter::IsRedPixel(c.pixel.data()), c.red)
        << int(c.pixel[0]) << "," << int(c.pixel[1]) << "," << int(c.pixel[2]);
  }
}

// A 12 x 12 image in a 16-wide store, grey band, with test pixels on row 8.
struct Fixture {
  static constexpr unsigned kSize = 12, kStride = 16;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kStride * kSize * 3, 120);
  std::vector<std::uint8_t> mask = std::vector<std::uint8_t>(kStride * kSize, 77);
  void Set(unsigned x, unsigned y, Rgb rgb) {
    // Rows are 16 pixels apart, not 12: pixel (1, 8) starts at byte 3 * (8 * 16 + 1) = 387.
    for (int c = 0; c < 3; ++c) pixels[3 * (y * kStride + x) + c] = rgb[c];
  }
  int Classify(bool red, bool green, bool blue, unsigned width = kSize, unsigned height = kSize) {
    unsigned stride = kStride;
    CMarkerColorFilter filter;
    return filter.ClassifyDominantChannel(pixels.data(), mask, width, height, stride, red, green, blue);
  }
  std::uint8_t At(unsigned x, unsigned y) const { return mask[y * kStride + x]; }
};

TEST(MarkerColorFilterTest, ClassifiesRelativeToTheBand) {
  Fixture f;
  f.Set(0, 8, {200, 100, 100});
  f.Set(1, 8, {200, 160, 100});  // 200 / 160 = 1.25, not above 1.35
  f.Set(2, 8, {50, 0, 0});       // both ratios infinite
  f.Set(3, 8, {0, 0, 0});        // 0 / 0 fails
  f.Set(4, 8, {20, 200, 20});
  f.Set(5, 8, {10, 10, 200});
  ASSERT_EQ(f.Classify(true, false, false), 1);
  EXPECT_EQ(f.At(0, 8), 1);
  EXPECT_EQ(f.At(1, 8), 0);
  EXPECT_EQ(f.At(2, 8), 1);
  EXPECT_EQ(f.At(3, 8), 0);
  EXPECT_EQ(f.At(4, 8), 0);  // green, but that class is off
  EXPECT_EQ(f.At(7, 7), 0);
  EXPECT_EQ(f.At(Fixture::kSize, 8), 77);  // padding of the row untouched

  // The mask still holds the red result here, so the 0 at (0, 8) shows that a new run overwrites
  // old classes.
  ASSERT_EQ(f.Classify(false, true, false), 1);
  EXPECT_EQ(f.At(0, 8), 0);
  EXPECT_EQ(f.At(4, 8), 2);

  ASSERT_EQ(f.Classify(true, true, true), 1);
  EXPECT_EQ(f.At(0, 8), 1);
  EXPECT_EQ(f.At(4, 8), 2);
  EXPECT_EQ(f.At(5, 8), 3);
  EXPECT_EQ(f.At(6, 8), 0);  // the band's own grey
}

TEST(MarkerColorFilterTest, ClassificationRefusalsLeaveTheMask) {
  Fixture f;
  EXPECT_EQ(f.Classify(false, false, false), 0);
  EXPECT_EQ(f.Classify(true, true, true, 9, Fixture::kSize), 0);
  EXPECT_EQ(f.Classify(true, true, true, Fixture::kSize, 9), 0);
  // Rows 3 to 5 lie in the reference band. Zero blue there is refused even though red alone is
  // asked for.
  for (unsigned x = 0; x < Fixture::kSize; ++x) {
    for (unsigned y = 3; y <= 5; ++y) f.Set(x, y, {100, 100, 0});  // no blue in the band
  }
  EXPECT_EQ(f.Classify(true, false, false), 0);
  for (std::uint8_t m : f.mask) ASSERT_EQ(m, 77);
}

TEST(MarkerColorFilterTest, RedMaskAndApplyToImages) {
  CameraImage input(4, 2, 8, 2);
  input.SetPixel(1, 0, 200, 10, 10);
  input.SetPixel(3, 1, 81, 0, 0);
  input.SetPixel(5, 1, 200, 0, 0);  // in the padding: never looked at
  input.SetPixel(2, 1, 50, 60, 70);
  input.SetSensorFlag(true);
  input.SetFrameNumber(42);

  CMarkerColorFilter filter;
  std::vector<std::uint8_t> mask(16, 9);
  EXPECT_EQ(filter.MakeRedMask(input.Pixels(), mask, 4, 2, 8), 1);
  // Entry 1 * 8 + 3 = 11 is the red pixel (3, 1); the four 9s ending each row are padding.
  EXPECT_EQ(mask, (std::vector<std::uint8_t>{0, 1, 0, 0, 9, 9, 9, 9, 0, 0, 0, 1, 9, 9, 9, 9}));

  CameraImage output(1, 1, 1, 1);
  output.SetPixel(0, 0, 1, 2, 3);
  EXPECT_EQ(filter.ApplyAllChannels(input, &output), 1);
  EXPECT_EQ(output.Width(), 4);
  EXPECT_EQ(output.Stride(), 8);
  EXPECT_TRUE(output.SensorFlag());
  EXPECT_EQ(output.FrameNumber(), 42);
  EXPECT_EQ(output.GetPixel(1, 0), (CameraImage::Colour{0, 255, 0}));
  EXPECT_EQ(output.GetPixel(3, 1), (CameraImage::Colour{0, 255, 0}));
  EXPECT_EQ(output.Pixels()[0], 1);  // non-marker pixels are not copied
  EXPECT_EQ(input.GetPixel(1, 0), (CameraImage::Colour{200, 10, 10}));

  // With no output the filter paints the input itself; the check above showed that a given output
  // leaves it alone.
  EXPECT_EQ(filter.ApplyAllChannels(input, nullptr), 1);
  EXPECT_EQ(input.GetPixel(1, 0), (CameraImage::Colour{0, 255, 0}));
  EXPECT_EQ(input.GetPixel(2, 1), (CameraImage::Colour{50, 60, 70}));
  EXPECT_EQ(input.GetPixel(5, 1), (CameraImage::Colour{200, 0, 0}));
}

}  // namespace
