// Model colours made for light rows, shown on the dark themes' rows.

#include <gtest/gtest.h>

#include "Controls/Base/ReadableColour.h"

namespace {

const StyleColor kWhiteText{255, 255, 255, 255};
const StyleColor kDarkText{16, 18, 20, 255};

TEST(ReadableColour, DarkColoursAreLightenedOnDarkRowsKeepingTheirHue) {
  for (const StyleColor colour : {StyleColor{192, 0, 0, 255}, StyleColor{0, 0, 255, 255}, StyleColor{128, 128, 128, 255},
                                  StyleColor{200, 5, 5, 200}, StyleColor{0, 0, 0, 255}}) {
    const StyleColor shown = ReadableOn(colour, kWhiteText);
    EXPECT_GE(RelativeLuminance(shown), kLeastLuminanceOnDark);
    EXPECT_LT(RelativeLuminance(shown), 0.6) << "lightened no further than needed";
    EXPECT_EQ(shown.opacity, colour.opacity);
    // The strongest channel stays the strongest: red stays reddish, blue bluish.
    if (colour.red > colour.blue) {
      EXPECT_GT(shown.red, shown.blue);
    }
    if (colour.blue > colour.red) {
      EXPECT_GT(shown.blue, shown.red);
    }
  }
}

TEST(ReadableColour, LightColoursAndLightRowsKeepTheModelsColour) {
  const StyleColor green{25, 255, 25, 255};
  EXPECT_EQ(ReadableOn(green, kWhiteText), green);
  const StyleColor red{192, 0, 0, 255};
  EXPECT_EQ(ReadableOn(red, kDarkText), red);
}

}  // namespace
