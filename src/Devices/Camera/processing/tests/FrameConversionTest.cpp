/*
 * Checks the conversion of packed YUYV camera frames to RGB images and to opaque RGBA bytes. Frame
 * builds flat frames, while other tests fill the buffer by hand or with repeatable pseudo-random
 * bytes. YuvToRgb is first pinned to known colours and then serves as the reference for whole
 * frames, and FrameToImage's result is in turn the reference for FrameToOpaqueRgba.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "Devices/Camera/processing/FrameConversion.h"

namespace {

// Luma sits in the even bytes; the odd bytes alternate U and V by the pixel's number in the whole
// frame, not in its row. The buffer is larger than the pixels need, and the rest stays zero.
CameraSnapshot Frame(int width, int height, std::uint8_t y, std::uint8_t u, std::uint8_t v) {
  CameraSnapshot frame;
  frame.right = width;
  frame.bottom = height;
  frame.buffer.assign(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height + 1) * 2, 0);
  for (int k = 0; k < width * height; ++k) {
    frame.buffer[2 * k] = y;
    frame.buffer[2 * k + 1] = (k % 2 == 0) ? u : v;
  }
  return frame;
}

TEST(FrameConversionTest, YuvToRgbReferencePoints) {
  // Luma 16 is black and 235 white. In the third case luma 128 alone gives 130, seen in blue, and
  // V at 32 above neutral raises red by 52 and lowers green by 26. The last two cases lie outside
  // the nominal range and check clamping at 0 and 255.
  const std::tuple<int, int, int, CameraImage::Colour> cases[] = {
      {16, 128, 128, {0, 0, 0}},
      {235, 128, 128, {255, 255, 255}},
      {128, 128, 160, {182, 104, 130}},
      {0, 0, 0, {0, 135, 0}},
      {255, 255, 255, {255, 125, 255}},
  };
  for (const auto& [y, u, v, rgb] : cases) {
    EXPECT_EQ(YuvToRgb(static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(v)), rgb)
        << y << " " << u << " " << v;
  }
}

TEST(FrameConversionTest, NextPowerOfTwo) {
  // Exact powers stay as they are, and 0 stays 0 instead of becoming 1.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {400, 512}, {768, 1024}, {1024, 1024}};
  for (const auto& [n, p] : cases) EXPECT_EQ(NextPowerOfTwo(n), p) << n;
}

TEST(FrameConversionTest, FormatsWithAndWithoutPadding) {
  const std::tuple<int, int, bool, int, int> cases[] = {
      {1024, 768, true, 1024, 1024}, {400, 400, true, 512, 512}, {1024, 768, false, 1024, 768}};
  // Padding rounds each side up on its own: 1024 x 768 becomes 1024 x 1024, not a larger square.
  for (const auto& [w, h, pad, stride, rows] : cases) {
    CameraSnapshot frame = Frame(w, h, 16, 128, 128);
    frame.sensorIndex = 1;
    frame.frameNumber = 42;
    // With no image to reuse, the call returns a new one that the caller must delete.
    std::unique_ptr<CameraImage> image(FrameToImage(frame, pad, nullptr));
    EXPECT_EQ(image->Width(), w);
    EXPECT_EQ(image->Height(), h);
    EXPECT_EQ(image->Stride(), stride);
    EXPECT_EQ(image->Rows(), rows);
    EXPECT_TRUE(image->SensorFlag());
    EXPECT_EQ(image->FrameNumber(), 42);
  }
}

TEST(FrameConversionTest, PixelPairsShareChromaAndLandAtTheStride) {
  CameraSnapshot frame;
  frame.right = 2;
  frame.bottom = 2;
  // Row 0: white then a red-ish pixel sharing U=128, V=160; row 1: black pair.
  frame.buffer = {235, 128, 128, 160, 16, 128, 16, 128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  CameraImage reused(1, 1, 1, 1);
  // The passed image is reformatted and returned, so this pointer must not be deleted.
  CameraImage* image = FrameToImage(frame, true, &reused);
  ASSERT_EQ(image, &reused);
  EXPECT_EQ(image->Stride(), 2);
  EXPECT_EQ(image->GetPixel(1, 0), YuvToRgb(128, 128, 160));
  // The white pixel takes V = 160 from its neighbour's bytes, so it is not pure white.
  EXPECT_EQ(image->GetPixel(0, 0), YuvToRgb(235, 128, 160));
  EXPECT_EQ(image->GetPixel(0, 1), (CameraImage::Colour{0, 0, 0}));
  EXPECT_FALSE(image->SensorFlag());
}

// Every pixel of a frame of arbitrary bytes, with an odd width so that pixel pairs cross rows, is
// what YuvToRgb gives for its own luma and its pair's chroma.
TEST(FrameConversionTest, EveryPixelIsYuvToRgbOfItsBytes) {
  CameraSnapshot frame;
  frame.right = 37;
  frame.bottom = 11;
  const std::size_t pixels = 37 * 11;
  // The pixel count, 407, is odd, so the last pixel has no partner. It is number 406 and takes V
  // from byte 815, which the two extra bytes provide.
  frame.buffer.resize(pixels * 2 + 2);
  std::uint32_t seed = 12345;
  for (std::uint8_t& byte : frame.buffer) {
    // The unsigned product wraps by definition, so the bytes are the same on every run. The top
    // byte is used because the low bits of such a generator repeat quickly.
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(seed >> 24);
  }
  std::unique_ptr<CameraImage> image(FrameToImage(frame, true, nullptr));
  for (std::size_t k = 0; k < pixels; ++k) {
    // Pixel 36 ends row 0 and pixel 37 starts row 1, yet both use U at byte 73 and V at byte 75.
    const std::size_t u = (k % 2 == 0) ? 2 * k + 1 : 2 * k - 1;
    const int x = static_cast<int>(k % 37), y = static_cast<int>(k / 37);
    ASSERT_EQ(image->GetPixel(x, y), YuvToRgb(frame.buffer[2 * k], frame.buffer[u], frame.buffer[u + 2])) << k;
  }
}

TEST(FrameConversionTest, ShortBufferIsNeverReadPast) {
  CameraSnapshot frame;
  frame.right = 64;
  frame.bottom = 64;
  // Ten bytes hold five pixels of the 4096. The image still gets its full size, and pixel 10,
  // whose luma would be byte 20, stays black.
  frame.buffer.assign(10, 200);
  std::unique_ptr<CameraImage> image(FrameToImage(frame, false, nullptr));
  EXPECT_EQ(image->Width(), 64);
  EXPECT_NE(image->GetPixel(0, 0), (CameraImage::Colour{0, 0, 0}));
  EXPECT_EQ(image->GetPixel(10, 0), (CameraImage::Colour{0, 0, 0}));
}

// The preview's packed pixels: the same colours as the padded image, opaque, with no padding
// between rows; a short frame leaves opaque black.
TEST(FrameConversionTest, OpaqueRgbaIsTheImagesColoursPacked) {
  CameraSnapshot frame;
  frame.right = 5;
  frame.bottom = 3;
  frame.buffer.resize(5 * 3 * 2 + 2);
  std::uint32_t seed = 777;
  for (std::uint8_t& byte : frame.buffer) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(seed >> 24);
  }
  std::unique_ptr<CameraImage> image(FrameToImage(frame, true, nullptr));
  std::vector<std::uint8_t> rgba(3, 9);  // an earlier, smaller picture
  int width = 0, height = 0;
  FrameToOpaqueRgba(frame, rgba, width, height);
  ASSERT_EQ(width, 5);
  ASSERT_EQ(height, 3);
  ASSERT_EQ(rgba.size(), 5u * 3u * 4u);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      // Rows follow each other every 5 pixels here, while the padded image has a stride of 8.
      const std::uint8_t* p = &rgba[static_cast<std::size_t>(y * 5 + x) * 4];
      EXPECT_EQ((CameraImage::Colour{p[0], p[1], p[2]}), image->GetPixel(x, y)) << x << ", " << y;
      EXPECT_EQ(p[3], 255) << x << ", " << y;
    }

  // The vector still holds the colours of the first call, so the last pixel is black only if the
  // short frame's missing part is overwritten.
  frame.buffer.resize(10);
  FrameToOpaqueRgba(frame, rgba, width, height);
  const std::uint8_t* last = &rgba[rgba.size() - 4];
  EXPECT_EQ(std::vector<std::uint8_t>(last, last + 4), (std::vector<std::uint8_t>{0, 0, 0, 255}));
}

}  // namespace
