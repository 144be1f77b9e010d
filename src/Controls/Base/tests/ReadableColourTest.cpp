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

TEST(ReadableColour, AColourIsMovedOnlyAsFarAsItsBackgroundNeeds) {
  const StyleColor panel{0x2e, 0x33, 0x38, 255}, light{0xc6, 0xca, 0xcd, 255};
  const struct {
    StyleColor colour, background;
  } cases[] = {{{0, 0, 0, 255}, panel}, {{0, 0, 198, 255}, panel}, {{255, 0, 0, 128}, panel}, {{255, 255, 0, 255}, light}};
  for (const auto& c : cases) {
    const StyleColor shown = ReadableAgainst(c.colour, c.background, 4.5);
    EXPECT_GE(ContrastRatio(shown, c.background), 4.5);
    EXPECT_EQ(c.colour.opacity, shown.opacity);
    // One step less would not read: towards white on the dark panel, towards black on the light.
    const bool up = shown.red >= c.colour.red && shown.green >= c.colour.green && shown.blue >= c.colour.blue;
    EXPECT_EQ(c.background.red < 0x80, up);
    const auto back = [&](uint8_t now, uint8_t was) {
      return static_cast<uint8_t>(now == was ? now : (now > was ? now - 3 : now + 3));
    };
    const StyleColor less{back(shown.red, c.colour.red), back(shown.green, c.colour.green),
                          back(shown.blue, c.colour.blue), shown.opacity};
    EXPECT_LT(ContrastRatio(less, c.background), 4.5);
  }
  const StyleColor readable{0, 0, 198, 255};
  EXPECT_EQ(ReadableAgainst(readable, StyleColor{255, 255, 255, 255}, 4.5), readable);
}

}  // namespace
