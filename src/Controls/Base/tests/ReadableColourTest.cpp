// Model colours made for light rows, shown on the dark themes' rows.

#include <gtest/gtest.h>

#include "Controls/Base/ReadableColour.h"

namespace {

// ReadableOn is given the row's text colour, not its background: white text stands for a dark row
// and dark text for a light one.
const StyleColor kWhiteText = StyleColor::FromStyle({255, 255, 255, 255});
const StyleColor kDarkText = StyleColor::FromStyle({16, 18, 20, 255});

TEST(ReadableColour, DarkColoursAreLightenedOnDarkRowsKeepingTheirHue) {
  // Red, blue, grey, a translucent red and black. Grey and black have equal channels, so for them
  // neither of the channel order checks at the end of the loop applies.
  for (const StyleColor colour :
       {StyleColor::FromStyle({192, 0, 0, 255}), StyleColor::FromStyle({0, 0, 255, 255}),
        StyleColor::FromStyle({128, 128, 128, 255}), StyleColor::FromStyle({200, 5, 5, 200}),
        StyleColor::FromStyle({0, 0, 0, 255})}) {
    const StyleColor shown = ReadableOn(colour, kWhiteText);
    EXPECT_GE(RelativeLuminance(shown), kLeastLuminanceOnDark);
    // Plain white would also meet the lower bound, so this upper bound is what catches a colour
    // lightened too far.
    EXPECT_LT(RelativeLuminance(shown), 0.6) << "lightened no further than needed";
    EXPECT_EQ(shown.GetOpacity(), colour.GetOpacity());
    // The strongest channel stays the strongest: red stays reddish, blue bluish.
    if (colour.GetRed() > colour.GetBlue()) {
      EXPECT_GT(shown.GetRed(), shown.GetBlue());
    }
    if (colour.GetBlue() > colour.GetRed()) {
      EXPECT_GT(shown.GetBlue(), shown.GetRed());
    }
  }
}

TEST(ReadableColour, LightColoursAndLightRowsKeepTheModelsColour) {
  const StyleColor green = StyleColor::FromStyle({25, 255, 25, 255});
  // Nearly pure green is already bright, with a relative luminance of about 0.72, so it comes back
  // unchanged even on a dark row.
  EXPECT_EQ(ReadableOn(green, kWhiteText), green);
  const StyleColor red = StyleColor::FromStyle({192, 0, 0, 255});
  EXPECT_EQ(ReadableOn(red, kDarkText), red);
}

TEST(ReadableColour, AColourIsMovedOnlyAsFarAsItsBackgroundNeeds) {
  const StyleColor panel = StyleColor::FromStyle({0x2e, 0x33, 0x38, 255}),
                   light = StyleColor::FromStyle({0xc6, 0xca, 0xcd, 255});
  const struct {
    StyleColor colour, background;
  } cases[] = {{StyleColor::FromStyle({0, 0, 0, 255}), panel},
               {StyleColor::FromStyle({0, 0, 198, 255}), panel},
               {StyleColor::FromStyle({255, 0, 0, 128}), panel},
               {StyleColor::FromStyle({255, 255, 0, 255}), light}};
  for (const auto& c : cases) {
    const StyleColor shown = ReadableAgainst(c.colour, c.background, 4.5);
    EXPECT_GE(ContrastRatio(shown, c.background), 4.5);
    EXPECT_EQ(c.colour.GetOpacity(), shown.GetOpacity());
    // One step less would not read: towards white on the dark panel, towards black on the light.
    const bool up = shown.GetRed() >= c.colour.GetRed() && shown.GetGreen() >= c.colour.GetGreen() &&
                    shown.GetBlue() >= c.colour.GetBlue();
    // No channel below its original value counts as a move up. The panel's red, 0x2e, is under
    // 0x80 and expects that; the light background's 0xc6 expects the opposite.
    EXPECT_EQ(c.background.GetRed() < 0x80, up);
    // Takes a changed channel three levels back towards its original and leaves an unchanged one
    // alone: 0 raised to 90 gives 87, while 198 still at 198 stays.
    const auto back = [&](uint8_t now, uint8_t was) {
      return static_cast<uint8_t>(now == was ? now : (now > was ? now - 3 : now + 3));
    };
    StyleColor less = shown;
    less.SetRed(back(shown.GetRed(), c.colour.GetRed()));
    less.SetGreen(back(shown.GetGreen(), c.colour.GetGreen()));
    less.SetBlue(back(shown.GetBlue(), c.colour.GetBlue()));
    // The colour moved slightly back must miss the ratio, which shows that the result stopped
    // close to the first readable colour.
    EXPECT_LT(ContrastRatio(less, c.background), 4.5);
  }
  // This blue is moved on the dark panel above, but on white it already exceeds 4.5 and must come
  // back exactly as it was.
  const StyleColor readable = StyleColor::FromStyle({0, 0, 198, 255});
  EXPECT_EQ(ReadableAgainst(readable, StyleColor::FromStyle({255, 255, 255, 255}), 4.5), readable);
}

}  // namespace
