/*
 * Checks CameraImage's pixel store and its drawing calls: when the store grows, where single
 * pixels land, and how lines, outlines and fills are clipped. Tests draw with WhitePen or a colour
 * of their own, then compare the set of non-black pixels from SetPixels with the expected points.
 * An image has a visible width and height inside a stride and row count, and several cases depend
 * on that difference.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "Devices/Camera/processing/CameraImage.h"

namespace {

using Points = std::set<std::pair<int, int>>;

// Scans the whole stride and every row, so a stray write into the padding shows up too. A pixel
// drawn in black cannot be told from an untouched one.
Points SetPixels(const CameraImage& image) {
  Points points;
  for (int y = 0; y < image.Rows(); ++y) {
    for (int x = 0; x < image.Stride(); ++x) {
      if (image.GetPixel(x, y) != CameraImage::Colour{0, 0, 0}) points.insert({x, y});
    }
  }
  return points;
}

// Stride and rows equal the visible size, so these images have no padding.
CameraImage WhitePen(int width, int height) {
  CameraImage image(width, height, width, height);
  image.SetDrawingColour({255, 255, 255});
  return image;
}

TEST(CameraImageTest, NewImageIsBlackAndFormatOnlyGrowsTheStore) {
  CameraImage image(4, 3, 4, 3);
  EXPECT_EQ(image.StorePixels(), 12u);
  EXPECT_TRUE(SetPixels(image).empty());
  image.SetPixel(1, 1, 9, 8, 7);
  image.SetFormat(2, 2, 2, 2);
  EXPECT_EQ(image.StorePixels(), 12u);  // never shrinks
  image.SetFormat(8, 8, 8, 8);
  EXPECT_EQ(image.StorePixels(), 64u);
  // Byte 15 was the red of (1, 1) under stride 4. Under the new stride 8 the same store pixel,
  // number 5, is read as (5, 0), so growing does not rearrange the picture.
  EXPECT_EQ(image.Pixels()[(1 * 4 + 1) * 3], 9);  // kept bytes stay where they were in the store
}

TEST(CameraImageTest, SetPixelWritesNothingOutsideTheStore) {
  CameraImage image = WhitePen(4, 4);
  image.SetPixel(-1, 0);
  image.SetPixel(0, -1);
  image.SetPixel(-1, 1);  // would be index stride - 1 in 32-bit arithmetic
  // Index 4 x 4 + 0 = 16 is the first one past the 16-pixel store.
  image.SetPixel(0, 4);
  EXPECT_TRUE(SetPixels(image).empty());
  image.SetPixel(4, 0);  // beyond the stride lands in the next row
  EXPECT_EQ(SetPixels(image), (Points{{0, 1}}));
}

TEST(CameraImageTest, DrawLineDrawsBothEndsAndMovesTheStart) {
  CameraImage image = WhitePen(8, 8);
  CameraImage::Line line{0, 0, 5, 2};
  image.DrawLine(line);
  // Each row is 2x / 5 rounded: x = 2 gives 0.8 and so row 1, x = 4 gives 1.6 and so row 2.
  EXPECT_EQ(SetPixels(image), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
  // The line is passed by reference and used up: its start now equals its end, so a caller who
  // needs the old start must keep a copy.
  EXPECT_EQ(line.x0, 5);
  EXPECT_EQ(line.y0, 2);
}

TEST(CameraImageTest, DrawRectOutlinesAndClips) {
  {
    CameraImage image = WhitePen(64, 64);
    // Sizes count pixels, so the last column is 10 + 5 - 1 = 14 and the last row 13.
    image.DrawRect(10, 10, 5, 4);
    Points expected;
    for (int x = 10; x <= 14; ++x) expected.insert({x, 10}), expected.insert({x, 13});
    for (int y = 11; y <= 12; ++y) expected.insert({10, y}), expected.insert({14, y});
    EXPECT_EQ(SetPixels(image), expected);
  }
  {
    CameraImage image = WhitePen(1024, 16);
    image.DrawRect(0, 0, 2000, 10);
    const Points points = SetPixels(image);
    EXPECT_TRUE(points.count({1022, 0}) && points.count({1022, 9}) && points.count({1022, 5}));
    // An outline cut at the right gets its edge at column 1022, and column 1023 stays black.
    EXPECT_FALSE(points.count({1023, 0}));
    EXPECT_TRUE(points.count({0, 9}) && points.count({0, 5}));
  }
  {
    CameraImage image = WhitePen(32, 32);
    // Covers -5 to 4 on both axes. The cut sides are drawn along row 0 and column 0, which leaves
    // a closed 5 x 5 outline.
    image.DrawRect(-5, -5, 10, 10);
    Points expected;
    for (int i = 0; i < 5; ++i) expected.insert({i, 0}), expected.insert({i, 4}), expected.insert({0, i}),
        expected.insert({4, i});
    EXPECT_EQ(SetPixels(image), expected);
  }
  {
    CameraImage image = WhitePen(32, 32);
    image.DrawRect(2, 2, 3, 2);
    EXPECT_EQ(SetPixels(image), (Points{{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}));
  }
  {
    CameraImage image = WhitePen(32, 32);
    image.DrawRect(8, 8, -3, -2);  // turned around to (5, 6) 3 x 2
    EXPECT_EQ(SetPixels(image), (Points{{5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}}));
  }
}

TEST(CameraImageTest, EmptyRectanglesDrawNothing) {
  CameraImage image = WhitePen(16, 16);
  image.DrawRect(1, 1, 0, 5);
  image.DrawRect(1, 1, 5, 0);
  image.FillRect(1, 1, 0, 5);
  image.FillRect(1, 1, 5, 0);
  // Starts one column past the right edge, so nothing is pulled back to column 15.
  image.DrawRect(16, 0, 3, 3);
  EXPECT_TRUE(SetPixels(image).empty());
}

TEST(CameraImageTest, FillRectAndClearCoverTheirArea) {
  CameraImage image(4, 4, 8, 8);
  image.SetDrawingColour({1, 2, 3});
  image.FillRect(1, 1, 2, 2);
  EXPECT_EQ(SetPixels(image), (Points{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  // Above the top and taller than the image, yet ending above the last rows: the fill ends with
  // the rectangle (rows -2 to 1), not with the image's bottom.
  CameraImage tall(4, 4, 4, 4);
  tall.SetDrawingColour({1, 2, 3});
  tall.FillRect(0, -2, 1, 4);
  EXPECT_EQ(SetPixels(tall), (Points{{0, 0}, {0, 1}}));
  // Clear paints the current drawing colour, not black.
  image.Clear();
  EXPECT_EQ(SetPixels(image).size(), 64u);  // the padding too
  EXPECT_EQ(image.GetPixel(7, 7), (CameraImage::Colour{1, 2, 3}));
}

TEST(CameraImageTest, SharedStoreAndDeepCopy) {
  CameraImage owner(4, 4, 4, 4);
  CameraImage view(owner, 2, 2, 2, 2);
  view.SetDrawingColour({5, 5, 5});
  // Row 0 has the same index under the view's stride 2 and the owner's 4. In row 1 they would
  // part: the view's (0, 1) is index 2, the owner's (2, 0).
  view.SetPixel(1, 0);
  EXPECT_EQ(owner.GetPixel(1, 0), (CameraImage::Colour{5, 5, 5}));
  CameraImage copy(owner);
  copy.SetPixel(0, 0, 7, 7, 7);
  EXPECT_EQ(owner.GetPixel(0, 0), (CameraImage::Colour{0, 0, 0}));
}

}  // namespace
