#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "Devices/Camera/processing/LinearFilter.h"

namespace {

CameraImage Uniform(int w, int h, CameraImage::Colour c) {
  CameraImage image(w, h, w + 3, h);
  image.SetDrawingColour(c);
  image.Clear();
  return image;
}

TEST(LinearFilterTest, BoxKernelsAndDivisors) {
  EXPECT_EQ(CLinearFilter::CreateBox(0, 0)->Divisor(), 1);
  EXPECT_EQ(CLinearFilter::CreateBox(1, 1)->Divisor(), 9);
  // 17 x 17 = 289 kept in one byte.
  EXPECT_EQ(CLinearFilter::CreateBox(8, 8)->Divisor(), 33);
  EXPECT_EQ(CLinearFilter::CreateBox(2, 1)->Divisor(), 15);

  // A uniform image stays uniform, borders included (mirroring reads image pixels only).
  CameraImage image = Uniform(7, 5, {10, 120, 250});
  CameraImage out;
  int all = CImageFilter::kAllChannels;
  ASSERT_EQ(CLinearFilter::CreateBox(1, 1)->Apply(image, &out, all), 1);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) EXPECT_EQ(out.GetPixel(x, y), (CameraImage::Colour{10, 120, 250})) << x << "," << y;
  }
  // The wrapped divisor caps every sum at 33 x 255: no channel overflows.
  CameraImage white = Uniform(20, 20, {255, 255, 255});
  ASSERT_EQ(CLinearFilter::CreateBox(8, 8)->Apply(white, &out, all), 1);
  EXPECT_EQ(out.GetPixel(10, 10), (CameraImage::Colour{255, 255, 255}));
}

TEST(LinearFilterTest, MirroredBordersAndChannelSelection) {
  // One bright column at x = 0: a 3 x 1 box at x = 0 reads x = 1, 0 and the mirrored 1.
  CameraImage image = Uniform(4, 3, {0, 0, 0});
  for (int y = 0; y < 3; ++y) image.SetPixel(0, y, 90, 90, 90);
  auto box = CLinearFilter::CreateBox(1, 0);
  CameraImage out = Uniform(4, 3, {7, 7, 7});
  int green = CLinearFilter::kGreenChannel;
  box->Apply(image, &out, green);
  EXPECT_EQ(out.GetPixel(0, 1), (CameraImage::Colour{7, 30, 7}));
  EXPECT_EQ(out.GetPixel(1, 1), (CameraImage::Colour{7, 30, 7}));
  EXPECT_EQ(out.GetPixel(2, 1), (CameraImage::Colour{7, 0, 7}));
  // An unknown selector writes nothing.
  int none = 7;
  CameraImage untouched = Uniform(4, 3, {7, 7, 7});
  box->Apply(image, &untouched, none);
  EXPECT_EQ(untouched.GetPixel(0, 0), (CameraImage::Colour{7, 7, 7}));
  // In place: the result replaces the source only after the whole pass.
  int all = CImageFilter::kAllChannels;
  box->Apply(image, nullptr, all);
  EXPECT_EQ(image.GetPixel(0, 0), (CameraImage::Colour{30, 30, 30}));
  EXPECT_EQ(image.GetPixel(1, 0), (CameraImage::Colour{30, 30, 30}));
  EXPECT_EQ(image.GetPixel(3, 2), (CameraImage::Colour{0, 0, 0}));
  // A kernel wider than the image, mirrored once, reaches into the row padding (stride 5) and
  // the previous row; only indices outside the store are skipped.
  CameraImage narrow = Uniform(2, 2, {0, 0, 0});
  narrow.SetPixel(0, 0, 70, 70, 70);
  narrow.SetPixel(1, 0, 7, 7, 7);
  std::uint8_t* store = narrow.Pixels();
  for (int i : {2, 3, 4}) store[3 * i] = store[3 * i + 1] = store[3 * i + 2] = 14;  // row 0 padding
  CLinearFilter::CreateBox(3, 0)->Apply(narrow, &out, all);
  // Row 0, column 0: columns 3 and 2 (padding, 14 each), 1, 0, 1; -2 and -3 lie before the store.
  EXPECT_EQ(out.GetPixel(0, 0), (CameraImage::Colour{16, 16, 16}));
  // Row 1, column 1: columns 4, 3, 0, 1, 0 of its own row (all 0); columns 2 and 3 mirror to
  // -1 and -2, which fall back into the previous row's padding (14 each).
  EXPECT_EQ(out.GetPixel(1, 1), (CameraImage::Colour{4, 4, 4}));
}

TEST(LinearFilterTest, EdgeKernelAndBlackAndWhiteEdges) {
  auto edge = CLinearFilter::CreateEdgeKernel();
  EXPECT_EQ(edge->Divisor(), 1);
  int sum = 0;
  for (int c = 0; c < 5; ++c) {
    for (int r = 0; r < 5; ++r) sum += edge->Weight(c, r);
  }
  EXPECT_EQ(sum, -1);
  EXPECT_EQ(edge->Weight(2, 2), -145);
  EXPECT_EQ(edge->Weight(1, 4), 8);

  // Uniform: every sum is at most zero, so the edge picture is all black.
  CameraImage image = Uniform(9, 9, {200, 200, 200});
  CBWEdgesFilter bw;
  CameraImage out;
  ASSERT_EQ(bw.ApplyAllChannels(image, &out), 1);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) ASSERT_EQ(out.GetPixel(x, y), (CameraImage::Colour{0, 0, 0}));
  }
  // A dark pixel in a bright field: the dip itself becomes white, its bright neighbours black.
  CameraImage spot = Uniform(9, 9, {255, 255, 255});
  spot.SetPixel(4, 4, 0, 0, 0);
  bw.ApplyAllChannels(spot, &out);
  EXPECT_EQ(out.GetPixel(4, 3), (CameraImage::Colour{0, 0, 0}));
  EXPECT_EQ(out.GetPixel(4, 4), (CameraImage::Colour{255, 255, 255}));
  // Only the corner weight 3 of the centre pixel of a 5 x 5 image reads (0, 0): a blue of 83
  // gives (255, 255, 249), which turns black; 84 gives 252 and stays.
  for (const auto& [blue, expected] : {std::pair<int, int>{83, 0}, {84, 252}}) {
    CameraImage corner = Uniform(5, 5, {0, 0, 0});
    corner.SetPixel(0, 0, 255, 255, static_cast<std::uint8_t>(blue));
    bw.ApplyAllChannels(corner, &out);
    EXPECT_EQ(out.GetPixel(2, 2)[2], expected) << blue;
  }
}

}  // namespace
