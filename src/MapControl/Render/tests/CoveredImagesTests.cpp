/*
 * Checks which images of a frame may be skipped because nothing of them would show. Each test
 * hands a list in drawing order and a screen size to one static call and compares the answer, one
 * flag per image at the same index. Coverage is judged by pixel centres, and several later opaque
 * images may hide an earlier one together.
 */
#include "MapControl/Render/CoveredImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using MapControl::CoveredImages;
using Image = CoveredImages::Image;

// Each case: the images in drawing order on a 100 x 60 screen, and which may be left out.
struct Case {
  const char* what;
  // Left, top, right, bottom, then whether the image is opaque. Edges 10 to 50 take in the centres
  // 10.5 to 49.5, so columns 10 to 49; a cover ending at 49.4 misses column 49.
  std::vector<Image> images;
  std::vector<bool> covered;
};

TEST(CoveredImages, LeavesOutOnlyImagesWhosePixelsAllGetPaintedOverOrLieOffScreen) {
  const float nan = std::nanf("");
  // A centre exactly on an edge counts against skipping: at 50.5 the lower image may touch column
  // 50, yet the upper one is not relied on to paint it.
  const std::vector<Case> cases = {
      {"an opaque image over a smaller one", {{10, 10, 50, 40, true}, {0, 0, 60, 50, true}}, {true, false}},
      {"a translucent image hides nothing", {{10, 10, 50, 40, true}, {0, 0, 60, 50, false}}, {false, false}},
      {"nothing hides an image drawn after it", {{0, 0, 60, 50, true}, {10, 10, 50, 40, true}}, {false, false}},
      {"one column left over", {{10, 10, 50, 40, true}, {0, 0, 49.4f, 50, true}}, {false, false}},
      {"a column whose centre only touches the edge", {{10, 10, 50.5f, 40, true}, {0, 0, 50.5f, 50, true}},
       {false, false}},
      {"edges between the same pixels", {{10.2f, 10, 50.3f, 40, true}, {10.1f, 9, 50.4f, 41, true}}, {true, false}},
      // A coarse tile under four finer ones whose edges meet inside it, the finer ones drawn later.
      {"four quadrants hide their parent",
       {{0.3f, 0.3f, 80.3f, 50.3f, true},
        {0.3f, 0.3f, 40.3f, 25.3f, true},
        {40.3f, 0.3f, 80.3f, 25.3f, true},
        {0.3f, 25.3f, 40.3f, 50.3f, true},
        {40.3f, 25.3f, 80.3f, 50.3f, true}},
       {true, false, false, false, false}},
      {"three quadrants do not", {{0.3f, 0.3f, 80.3f, 50.3f, true}, {0.3f, 0.3f, 40.3f, 25.3f, true},
                                  {40.3f, 0.3f, 80.3f, 25.3f, true}, {0.3f, 25.3f, 40.3f, 50.3f, true}},
       {false, false, false, false}},
      {"only the part on the screen must be hidden", {{-500, -500, 500, 500, true}, {-1, -1, 101, 61, true}},
       {true, false}},
      {"off the screen, in any corner", {{100.6f, 0, 200, 60, false}, {-50, -50, -0.6f, 0, false}, {0, 60.6f, 10, 90, false}},
       {true, true, true}},
      {"flipped corners", {{50, 40, 10, 10, true}, {60, 50, 0, 0, true}}, {true, false}},
      {"no size, no pixels", {{nan, 0, 10, 10, false}, {20, 20, 20, 20, false}}, {true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(CoveredImages::Find(c.images, 100, 60), c.covered) << c.what;
}

TEST(CoveredImages, AWideScreenIsCoveredAcrossItsWords) {
  // 200 columns: rows of four words; an image spanning 63..130 under one spanning 60..140.
  const std::vector<bool> covered = CoveredImages::Find({{63.5f, 1, 130.5f, 2, true}, {60, 0, 140, 3, true}}, 200, 3);
  // Columns 63 to 130 touch three 64-bit words: the last bit of the first, the whole second and
  // the start of the third.
  EXPECT_EQ(covered, (std::vector<bool>{true, false}));
  const std::vector<bool> gap =
      CoveredImages::Find({{0, 0, 200, 3, true}, {0, 0, 64, 3, true}, {65, 0, 200, 3, true}}, 200, 3);
  // The two covers paint columns 0 to 63 and 65 to 199, so column 64, the first bit of the second
  // word, still shows the image below.
  EXPECT_EQ(gap, (std::vector<bool>{false, false, false}));
}

}  // namespace
